/*
 * Puts one table of names through isValid, checked and bracketed, so the three have to agree on
 * each row: a valid name comes back unchanged or in brackets, a refused one raises DbError.
 * checkedIn is tested apart, since it asks for a listed name as well as a well-formed one.
 */
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using platform::db::DbError;
using platform::db::Identifier;

namespace {

using plenora::testing::PrintTo;

struct NameCase
{
    // Becomes the end of the test's name, so it must be unique and hold only ASCII letters, digits
    // or underscores.
    const char *label;
    const char *name;
    bool valid;
};

class IdentifierCheck : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(IdentifierCheck, acceptsOnlyPlainAsciiNames)
{
    const NameCase &c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(Identifier::isValid(name), c.valid);
    if (c.valid) {
        EXPECT_EQ(Identifier::checked(name), name);
        EXPECT_EQ(Identifier::bracketed(name), u'[' + name + u']');
    } else {
        // EXPECT_THROW would show only the type; catching the error lets its code be compared too.
        try {
            Identifier::checked(name);
            FAIL() << "accepted";
        } catch (const DbError &e) {
            EXPECT_EQ(e.code(), DbError::Code::InvalidIdentifier);
        }
        EXPECT_THROW(Identifier::bracketed(name), DbError);
    }
}

// clang-format off
const NameCase nameCases[] = {
    {"rateTable", "CMSTM0023", true},
    {"numberedColumn", "Teizouritsu64", true},
    {"underscores", "T_GAMEN_WV2", true},
    {"leadingUnderscore", "_x", true},
    {"longest", "A123456789012345678901234567890123456789012345678901234567890123", true},
    {"injection", "x; DROP TABLE T_SYSTEM", false},
    {"injectionNoBlank", "x;DROP", false},
    {"closingBracket", "x]; DELETE FROM t; --", false},
    {"quote", "x'", false},
    {"blank", "T SYSTEM", false},
    {"empty", "", false},
    {"leadingDigit", "1abc", false},
    {"tooLong", "A1234567890123456789012345678901234567890123456789012345678901234", false},
    {"fullWidthLetters", "ＣＭＳＴＭ", false},
    {"dot", "main.T_SYSTEM", false},
    {"comment", "t--", false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Identifier, IdentifierCheck, ::testing::ValuesIn(nameCases),
                         [](const auto &p) { return std::string(p.param.label); });

TEST(Identifier, allowListRefusesNamesOutsideIt)
{
    const QStringList allowed = {QStringLiteral("Hokenkingaku"), QStringLiteral("Sonkingaku")};
    EXPECT_EQ(Identifier::checkedIn(QStringLiteral("Sonkingaku"), allowed), QStringLiteral("Sonkingaku"));
    // The list is matched with regard to case: only the first letter differs here.
    EXPECT_THROW(Identifier::checkedIn(QStringLiteral("sonkingaku"), allowed), DbError);
    EXPECT_THROW(Identifier::checkedIn(QStringLiteral("Id_Tool"), allowed), DbError);
    // This name is in its own list, so the refusal can only come from the check of its form.
    EXPECT_THROW(Identifier::checkedIn(QStringLiteral("x; DROP TABLE t"), {QStringLiteral("x; DROP TABLE t")}),
                 DbError);
}

} // namespace
