/*
 * Checks the compound file container in memory: one test writes streams and reads them back by
 * path, the other hands the reader bytes it must refuse.
 */
#include "platform/excel/crypto/CompoundFile.h"

#include "TestPackages.h"
#include "platform/excel/crypto/CryptoError.h"

#include <gtest/gtest.h>

using namespace platform::excel::crypto;

TEST(CompoundFile, keepsStreamsOfNestedStoragesLargeAndSmall)
{
    // Small streams live in the mini stream, large ones in ordinary sectors.
    const QByteArray small = "abc";
    // The sizes lie on both sides of the format's usual limit of 4096 bytes for the mini stream.
    const QByteArray large = cryptotest::patternBytes(70000);
    CompoundFile::Writer w;
    w.addStream(QStringLiteral("Top"), small);
    // The path alone creates the storages a and b; they are not added separately.
    w.addStream(QStringLiteral("a/b/Deep"), large);
    w.addStream(QStringLiteral("a/Empty"), QByteArray());
    const QByteArray bytes = w.finish();
    ASSERT_TRUE(CompoundFile::hasSignature(bytes));

    const CompoundFile::Reader r(bytes);
    EXPECT_EQ(r.stream(QStringLiteral("Top")), small);
    EXPECT_EQ(r.stream(QStringLiteral("a/b/Deep")), large);
    // stream returns an optional, so this also tells an empty stream, which exists, from a missing
    // one.
    EXPECT_EQ(r.stream(QStringLiteral("a/Empty")), QByteArray());
    EXPECT_FALSE(r.stream(QStringLiteral("a/b")).has_value()) << "a storage is not a stream";
    EXPECT_FALSE(r.stream(QStringLiteral("Missing")).has_value());
    EXPECT_FALSE(r.stream(QStringLiteral("Top/Below")).has_value());
}

TEST(CompoundFile, refusesBytesThatAreNoCompoundFile)
{
    // These bytes begin like a ZIP archive, so the signature already fails.
    EXPECT_THROW(CompoundFile::Reader(QByteArray("PK\x03\x04")), CryptoError);
    // The signature alone with a broken header.
    EXPECT_THROW(CompoundFile::Reader(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"
                                                 "broken",
                                                 14)),
                 CryptoError);
}
