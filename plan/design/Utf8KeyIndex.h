#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <string>
#include <vector>

namespace plenora {

// Numbers texts by their UTF-8 bytes, as the engine hands them out: the first
// key inserted gets 0, the next new one 1, and so on. For the joins of the
// saved-design listing, which look up some 100,000 save names without
// turning each into a QString: a look-up compares a key's bytes only where
// the full hash matches, and the keys lie in one buffer, so that filling and
// dropping the index costs a few allocations in all.
//
//   Utf8KeyIndex ids;
//   const qsizetype n = ids.insert(row.utf8(0));
//   if (ids.find(other) == n) ...
class Utf8KeyIndex
{
public:
    // The number of `key`, a new one when it has none yet.
    qsizetype insert(QByteArrayView key);
    // The number of `key`, -1 when it has none.
    qsizetype find(QByteArrayView key) const;
    // How many keys are numbered.
    qsizetype size() const { return qsizetype(m_starts.size()) - 1; }

private:
    struct Slot
    {
        std::size_t hash = 0;
        qsizetype number = -1; // -1: an empty slot
    };
    QByteArrayView keyOf(qsizetype number) const;
    // The slot of `key` (hash `hash`): its own, or the empty one it would take.
    std::size_t slotOf(QByteArrayView key, std::size_t hash) const;
    void grow();

    std::vector<Slot> m_slots;          // a power of two, at most half full
    std::vector<qsizetype> m_starts{0}; // key n is m_bytes[m_starts[n], m_starts[n + 1])
    std::string m_bytes;
};

} // namespace plenora
