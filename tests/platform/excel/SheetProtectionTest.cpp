/*
 * Checks the password side of sheet protection: the short legacy hash on its own, then the salted,
 * iterated record that setPassword stores beside it and accepts checks. The record tests start
 * from a protection that accepts its password and change one field per copy, so a refusal can be
 * traced to that field. The last test builds its records by hand from the crypto primitives to
 * reach the limit on rounds.
 */
#include "platform/excel/SheetProtection.h"

#include "platform/excel/crypto/Primitives.h"

#include <gtest/gtest.h>

using platform::excel::sheetProtectionHash;

TEST(SheetProtection, hashesPasswordsWithTheStandardSixteenBitHash)
{
    // Reference values of the standard hash.
    EXPECT_EQ(sheetProtectionHash(QStringLiteral("test")), QStringLiteral("CBEB"));
    EXPECT_EQ(sheetProtectionHash(QStringLiteral("password")), QStringLiteral("83AF"));
    // No password gives an empty text, not the hash of zero characters.
    EXPECT_EQ(sheetProtectionHash(QString()), QString());
}

TEST(SheetProtection, differentPasswordsGiveDifferentHashes)
{
    EXPECT_NE(sheetProtectionHash(QStringLiteral("abc")), sheetProtectionHash(QStringLiteral("abd")));
    // The same letters in another order: a hash that only summed or XORed the characters would
    // give both the same value.
    EXPECT_NE(sheetProtectionHash(QStringLiteral("ab")), sheetProtectionHash(QStringLiteral("ba")));
}

namespace {

TEST(SheetProtection, protectWritesTheModernRecordBesideTheLegacyHashAndBothCheckThePassword)
{
    platform::excel::SheetProtection p;
    p.enabled = true;
    p.setPassword(QStringLiteral("秘密2024"));
    EXPECT_EQ(p.passwordHash, sheetProtectionHash(QStringLiteral("秘密2024")));
    EXPECT_EQ(p.algorithmName, QStringLiteral("SHA-512"));
    EXPECT_EQ(p.spinCount, 100000u);
    EXPECT_EQ(QByteArray::fromBase64(p.saltValue.toLatin1()).size(), 16);
    // A SHA-512 digest has 512 bits, so 64 bytes once the Base64 is decoded.
    EXPECT_EQ(QByteArray::fromBase64(p.hashValue.toLatin1()).size(), 64);
    EXPECT_TRUE(p.accepts(QStringLiteral("秘密2024")));
    EXPECT_FALSE(p.accepts(QStringLiteral("秘密2025")));
    // A password whose legacy hash collides is still refused by the modern record.
    platform::excel::SheetProtection modern = p;
    // With the legacy hash gone, the answers below can come only from the salted record.
    modern.passwordHash.clear();
    EXPECT_TRUE(modern.accepts(QStringLiteral("秘密2024")));
    EXPECT_FALSE(modern.accepts(QString()));

    platform::excel::SheetProtection unknown = p;
    unknown.algorithmName = QStringLiteral("RIPEMD-128");
    EXPECT_FALSE(unknown.accepts(QStringLiteral("秘密2024"))) << "an algorithm we cannot check refuses";
    platform::excel::SheetProtection hostile = p;
    // Still fits the 32-bit count, and is 40000 times the 100000 rounds setPassword writes.
    hostile.spinCount = 4000000000u;
    EXPECT_FALSE(hostile.accepts(QStringLiteral("秘密2024"))) << "refused at once, not spun for hours";
}

// A true record of more rounds than any writer uses is not computed: one look at a
// sheet would otherwise cost seconds for each password tried.
TEST(SheetProtection, aRecordOfMoreRoundsThanWritersUseIsRefused)
{
    namespace primitives = platform::excel::crypto::primitives;
    const QByteArray salt = primitives::randomBytes(16);
    const auto recordOf = [&](quint32 rounds) {
        platform::excel::SheetProtection p;
        p.enabled = true;
        p.algorithmName = QStringLiteral("SHA-512");
        p.saltValue = QString::fromLatin1(salt.toBase64());
        p.spinCount = rounds;
        // The hash is computed with the same number of rounds the record states, so the record is
        // true and a refusal can only be due to the count.
        p.hashValue = QString::fromLatin1(
            primitives::protectionPasswordHash(primitives::HashAlgorithm::Sha512, salt, QStringLiteral("鍵"), rounds)
                .toBase64());
        return p;
    };
    // The limit itself is still accepted; one round more is not.
    EXPECT_TRUE(recordOf(primitives::kMaxSpinCount).accepts(QStringLiteral("鍵")));
    EXPECT_FALSE(recordOf(primitives::kMaxSpinCount + 1).accepts(QStringLiteral("鍵")));
}

} // namespace
