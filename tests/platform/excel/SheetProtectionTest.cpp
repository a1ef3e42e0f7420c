#include "platform/excel/SheetProtection.h"

#include <gtest/gtest.h>

using platform::excel::sheetProtectionHash;

TEST(SheetProtection, hashesPasswordsWithTheStandardSixteenBitHash)
{
    // Reference values of the standard hash.
    EXPECT_EQ(sheetProtectionHash(QStringLiteral("test")), QStringLiteral("CBEB"));
    EXPECT_EQ(sheetProtectionHash(QStringLiteral("password")), QStringLiteral("83AF"));
    EXPECT_EQ(sheetProtectionHash(QString()), QString());
}

TEST(SheetProtection, differentPasswordsGiveDifferentHashes)
{
    EXPECT_NE(sheetProtectionHash(QStringLiteral("abc")), sheetProtectionHash(QStringLiteral("abd")));
    EXPECT_NE(sheetProtectionHash(QStringLiteral("ab")), sheetProtectionHash(QStringLiteral("ba")));
}
