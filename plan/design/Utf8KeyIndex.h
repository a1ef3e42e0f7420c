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
// its hash and length match, both held in the slot with the key's place. A
// key of up to 16 bytes (a save name of five characters of three bytes, or
// of sixteen ASCII ones) is held in its slot itself, so that its look-up
// touches one slot of 32 bytes and nothing else; a longer one lies in one
// buffer of all such keys, so that filling and dropping the index costs a few
// allocations in all.
//
//   Utf8KeyIndex ids;
//   const qsizetype n = ids.insert(row.utf8(0));
//   if (ids.find(other) == n) ...
//   const Utf8KeyIndex::Key key(other); // hashed once for several indexes
//   if (ids.find(key) == n && names.find(key) >= 0) ...
class Utf8KeyIndex
{
public:
    // A key with its hash, for looking it up in more than one index.
    class Key
    {
    public:
        explicit Key(QByteArrayView bytes);

    private:
        friend class Utf8KeyIndex;
        QByteArrayView m_bytes;
        std::uint32_t m_hash;
    };

    // The number of `key`, a new one when it has none yet.
    qsizetype insert(QByteArrayView key);
    // The number of `key`, -1 when it has none.
    qsizetype find(QByteArrayView key) const { return find(Key(key)); }
    qsizetype find(const Key &key) const;
    // How many keys are numbered.
    qsizetype size() const { return m_count; }
    // Room for `keys` keys, so that numbering that many grows no table of
    // slots on the way.
    void reserve(qsizetype keys);

private:
    static constexpr std::size_t HeldInSlot = 16;
    struct alignas(32) Slot
    {
        std::uint32_t hash = 0;
        std::uint32_t length = 0;
        std::int32_t number = -1; // -1: an empty slot
        std::uint32_t at = 0;     // a long key is m_bytes[at, at + length)
        char held[HeldInSlot] = {};
    };
    static std::uint32_t hashOf(QByteArrayView key);
    // The slot of `key`: its own, or the empty one it would take.
    std::size_t slotOf(const Key &key) const;
    void grow();
    // The slots `size` (a power of two) with the keys numbered so far.
    void rehash(std::size_t size);

    std::vector<Slot> m_slots; // a power of two, at most half full
    std::string m_bytes;
    qsizetype m_count = 0;
};

} // namespace plenora
