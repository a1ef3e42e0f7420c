// The numbering of save names by their bytes that the saved-design listing
// looks its products and set plans up in.
#include "plan/design/Utf8KeyIndex.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using plenora::Utf8KeyIndex;

// Each new key gets the next number, a key inserted again its own; keys that
// are prefixes of each other, the empty key, bytes that are no text and keys
// of one length and hash, short and long ones are all told apart, also once the index has grown
// over many keys, and after room was made for more keys than it holds.
TEST(Utf8KeyIndex, numbersEachKeyOnceAndFindsOnlyThoseInserted)
{
    Utf8KeyIndex index;
    EXPECT_EQ(index.find("設計1"), -1);
    // Keys held in their slot and longer ones: 16 bytes, 17 bytes differing
    // in their last byte only, 18 bytes of six characters.
    const std::vector<QByteArray> keys = {"設計1",
                                          "設計10",
                                          "設計",
                                          "",
                                          QByteArray("\0\xff", 2),
                                          "a",
                                          "b",
                                          "0123456789abcdef",
                                          "0123456789abcdefg",
                                          "0123456789abcdefh",
                                          "とても長い名前"};
    for (qsizetype n = 0; n < qsizetype(keys.size()); ++n)
        EXPECT_EQ(index.insert(keys[std::size_t(n)]), n) << keys[std::size_t(n)].toStdString();
    for (qsizetype n = 0; n < qsizetype(keys.size()); ++n) {
        EXPECT_EQ(index.insert(keys[std::size_t(n)]), n);
        EXPECT_EQ(index.find(keys[std::size_t(n)]), n);
    }
    EXPECT_EQ(index.find("設計100"), -1);
    EXPECT_EQ(index.find(QByteArray("\0", 1)), -1);
    EXPECT_EQ(index.size(), qsizetype(keys.size()));

    // Room made for the keys below: the keys so far keep their numbers.
    index.reserve(10000);
    for (qsizetype n = 0; n < qsizetype(keys.size()); ++n)
        EXPECT_EQ(index.find(keys[std::size_t(n)]), n);
    // Enough keys to grow the table beyond that many times over.
    const qsizetype before = index.size();
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(index.insert(QByteArray("設計") + QByteArray::number(i) + "#" + QByteArray::number(i % 7)),
                  before + i);
    for (int i = 0; i < 20000; i += 97)
        EXPECT_EQ(index.find(QByteArray("設計") + QByteArray::number(i) + "#" + QByteArray::number(i % 7)), before + i);
    EXPECT_EQ(index.find("設計1#2"), -1);
    for (qsizetype n = 0; n < qsizetype(keys.size()); ++n)
        EXPECT_EQ(index.find(keys[std::size_t(n)]), n);
    EXPECT_EQ(index.size(), before + 20000);
}
