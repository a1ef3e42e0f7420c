#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plenora {

// Numbers texts by their UTF-8 bytes, as the engine hands them out: the first
// key inserted gets 0, the next new one 1, and so on. For the joins of the
// saved-design listing, which look up some 100,000 save names without
// turning each into a QString: a look-up compares a key's bytes only where
// its hash and length match, both held in the slot with the key's place, so
// that a look-up touches the slot and the key's bytes alone; the keys lie in
// one buffer, so that filling and dropping the index costs a few allocations
// in all.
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
    qsizetype size() const { return m_count; }

private:
    struct Slot
    {
        std::uint32_t hash = 0;
        std::uint32_t length = 0;
        std::uint32_t at = 0;     // the key is m_bytes[at, at + length)
        std::int32_t number = -1; // -1: an empty slot
    };
    static std::uint32_t hashOf(QByteArrayView key);
    // The slot of `key` (hash `hash`): its own, or the empty one it would take.
    std::size_t slotOf(QByteArrayView key, std::uint32_t hash) const;
    void grow();

    std::vector<Slot> m_slots; // a power of two, at most half full
    std::string m_bytes;
    qsizetype m_count = 0;
};

} // namespace plenora
