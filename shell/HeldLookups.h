#pragma once

#include <QHash>
#include <QString>

#include <any>
#include <optional>

namespace plenora {

// The look-ups of one user action, each answered once. Every look-up of the
// installation's own tables reads them anew, so that a changed row counts at
// the next call; an action that asks the same many times over (a saved
// design written into the coverage screen asks for each line's product code
// and its database at every list it fills) holds the answers for as long as
// it runs, on its own thread:
//
//   const HeldLookups held;   // the action's look-ups from here on
//   writeIntoScreen(...);
//
// A look-up that takes part (SystemResolver::setKeptDatabase, the product
// and type codes of the screen's rules) asks `find` first and gives what it
// found to `keep`; without a scope on the thread `find` finds nothing and
// `keep` keeps nothing. Failures are never kept: they are asked again.
// Scopes nest; the answers go with the outermost. Main thread or any one
// thread: each thread has its own.
class HeldLookups
{
public:
    HeldLookups();
    ~HeldLookups();
    HeldLookups(const HeldLookups &) = delete;
    HeldLookups &operator=(const HeldLookups &) = delete;

    // Whether a scope lives on this thread.
    static bool active();

    // The answer kept under `key` on this thread, if any (and of type T).
    template <class T>
    static std::optional<T> find(const QString &key)
    {
        const std::any *answer = findAny(key);
        if (!answer)
            return std::nullopt;
        if (const T *value = std::any_cast<T>(answer))
            return *value;
        return std::nullopt;
    }

    // Keeps `answer` under `key` until this thread's outermost scope ends.
    template <class T>
    static void keep(const QString &key, T answer)
    {
        keepAny(key, std::any(std::move(answer)));
    }

private:
    static const std::any *findAny(const QString &key);
    static void keepAny(const QString &key, std::any answer);

    bool m_outermost = false;
};

} // namespace plenora
