/*
 * Keeps look-up answers in a per-thread map that exists only while a scope lives, so a null
 * `t_held` means nothing is held.
 */
#include "shell/HeldLookups.h"

namespace plenora {

namespace {

struct Held
{
    QHash<QString, std::any> answers;
};

thread_local Held *t_held = nullptr;

} // namespace

HeldLookups::HeldLookups()
{
    if (!t_held) {
        t_held = new Held;
        m_outermost = true;
    }
}

HeldLookups::~HeldLookups()
{
    if (m_outermost) {
        delete t_held;
        t_held = nullptr;
    }
}

bool HeldLookups::active() { return t_held != nullptr; }

const std::any *HeldLookups::findAny(const QString &key)
{
    if (!t_held)
        return nullptr;
    const auto found = t_held->answers.constFind(key);
    // Points into the map itself, valid only until the next insert or the scope's end; `find`
    // copies the value at once.
    return found == t_held->answers.cend() ? nullptr : &found.value();
}

void HeldLookups::keepAny(const QString &key, std::any answer)
{
    if (t_held)
        t_held->answers.insert(key, std::move(answer));
}

} // namespace plenora
