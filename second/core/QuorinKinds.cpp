/*
 * Keeps one table for the whole process, from kind code to the factories of that kind's writer,
 * screen and batch writer. Registration merges factories into an entry, and look-up hands out a
 * pointer to the entry itself.
 */
#include "second/core/QuorinKinds.h"

#include <map>

namespace quorin {

namespace {
std::map<QString, QuorinKinds::Entry> &registry()
{
    static std::map<QString, QuorinKinds::Entry> entries;
    return entries;
}
} // namespace

const QStringList &QuorinKinds::codes()
{
    static const QStringList kinds{QStringLiteral("WT2"), QStringLiteral("WS2"), QStringLiteral("WV2"),
                                   QStringLiteral("WU1"), QStringLiteral("CS3"), QStringLiteral("DI2"),
                                   QStringLiteral("TF1")};
    return kinds;
}

bool QuorinKinds::isKind(const QString &code) { return codes().contains(code, Qt::CaseSensitive); }

void QuorinKinds::registerKind(const QString &code, WriterFactory writer, ScreenFactory screen, BatchFactory batch)
{
    // Creates the entry when the code is new, even if all three factories are null; find then
    // returns an entry with empty parts. The code is not compared with codes().
    Entry &entry = registry()[code];
    if (writer)
        entry.writer = std::move(writer);
    if (screen)
        entry.screen = std::move(screen);
    if (batch)
        entry.batch = std::move(batch);
}

const QuorinKinds::Entry *QuorinKinds::find(const QString &code)
{
    const auto it = registry().find(code);
    // The pointer refers to a map node, so it survives later registrations but not clear().
    return it == registry().end() ? nullptr : &it->second;
}

void QuorinKinds::clear() { registry().clear(); }

} // namespace quorin
