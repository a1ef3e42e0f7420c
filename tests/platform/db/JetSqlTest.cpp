/*
 * Checks that Jet SQL gives Jet's results when it is run through Database. A table of expressions
 * is evaluated against the single row of one shared database, which is built once and then only
 * read, so the cases do not depend on their order. The other tests build a database of their own
 * for whole statements, or call translateJetSql and jetLike directly where no database is needed
 * to see the outcome.
 */
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/JetFunctions.h"
#include "platform/db/JetSql.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::db::Database;
using platform::db::DbError;

namespace {

struct ExprCase
{
    // Used as the end of the test's name, so it must be unique and made of ASCII letters, digits
    // or underscores.
    const char *name;
    const char *expression; // Jet SQL, evaluated on the one row of t
    QVariant expected;      // invalid: NULL
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of ExprCase. A
// failing case is then shown as its SQL text instead of the raw bytes of the struct.
void PrintTo(const ExprCase &c, std::ostream *os) { *os << c.expression; }

class JetExpression : public ::testing::TestWithParam<ExprCase>
{
protected:
    // Runs once before the first case, not once per case, which is why the folder and the database
    // are static pointers. A case that changed the row would change the result of those after it.
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        s_db = new Database(Database::create(s_dir->filePath(QStringLiteral("jet.mdb")), QString()));
        // The expected values below rest on this row. Flag holds -1, Jet's True, so a comparison
        // with True must not simply test for 1; Nothing is the NULL operand; Amount is 2.5 so that
        // rounding to no decimals shows which way a half goes (3). Id_Tool has four digits between
        // two letters, which is what 'T####H' needs.
        s_db->executeScript(
            QStringLiteral("CREATE TABLE t ([Year] INTEGER, [Month] INTEGER, Name TEXT, Flag BOOLEAN, Off BOOLEAN,"
                           " Nothing TEXT, Amount REAL, Id_Tool TEXT);"
                           "INSERT INTO t VALUES (3, 4, 'abc', -1, 0, NULL, 2.5, 'T0001H');"));
    }
    static void TearDownTestSuite()
    {
        // The database file lies in the temporary folder, so the connection goes before the folder
        // is removed.
        delete s_db;
        delete s_dir;
    }
    static QTemporaryDir *s_dir;
    static Database *s_db;
};

QTemporaryDir *JetExpression::s_dir = nullptr;
Database *JetExpression::s_db = nullptr;

TEST_P(JetExpression, evaluatesAsJetDoes)
{
    const ExprCase &c = GetParam();
    // The expression is spliced in as the only column and named r. With [Month] = 4,
    // "Format([Month],'00')" runs as "SELECT Format([Month],'00') AS r FROM t" and gives "04". As
    // t has one row, the recordset can be read without moving.
    const QString sql = QStringLiteral("SELECT ") + QString::fromUtf8(c.expression) + QStringLiteral(" AS r FROM t");
    const QVariant got = s_db->openRecordset(sql).field(QStringLiteral("r"));
    // NULL is expected as an invalid QVariant. It is settled here, because the comparison below
    // would treat it as a number.
    if (!c.expected.isValid()) {
        EXPECT_FALSE(got.isValid()) << got.toString().toStdString();
        return;
    }
    // An invalid QVariant converts to "" and to 0, so without this stop a NULL would pass for the
    // empty text of "Nz(Nothing)" or the 0 of "Nz(Nothing, 0)".
    ASSERT_TRUE(got.isValid());
    // The type of the expected value picks the comparison. Numbers are compared as doubles, so an
    // expected 1 accepts an integer or a floating-point result, while "[Year] / 2" must really
    // give 1.5 and not a truncated 1.
    if (c.expected.typeId() == QMetaType::QString)
        EXPECT_EQ(got.toString(), c.expected.toString());
    else
        EXPECT_DOUBLE_EQ(got.toDouble(), c.expected.toDouble());
}

// clang-format off
const ExprCase exprCases[] = {
    // "&" joins texts; a NULL side counts as empty; numbers join as their text.
    {"concatPeriodLabel", "[Year] & '-' & Month", QStringLiteral("3-4")},
    {"concatWithNullSide", "Name & Nothing & 'x'", QStringLiteral("abcx")},
    {"concatAllNullIsNull", "Nothing & Nothing", QVariant()},
    {"concatDouble", "Amount & ''", QStringLiteral("2.5")},
    // Arithmetic binds tighter than "&", "&" tighter than comparisons.
    {"concatAfterArithmetic", "[Year] + 2 - 1 & 'x'", QStringLiteral("4x")},
    {"concatBeforeComparison", "IIf([Year] & 'x' = '3x', 1, 0)", 1},
    {"concatInsideFunctionArguments", "Nz(Nothing & Nothing, 'none')", QStringLiteral("none")},
    {"concatInParentheses", "('<' & ([Year] * 2) & '>')", QStringLiteral("<6>")},
    {"doubleQuotedString", "\"it's\" & Name", QStringLiteral("it'sabc")},
    {"ampersandInsideStringIsText", "'a & b'", QStringLiteral("a & b")},
    // IIf, Nz, Int.
    {"iifTrue", "IIf(Flag, 'yes', 'no')", QStringLiteral("yes")},
    {"iifFalse", "IIf(Off, 'yes', 'no')", QStringLiteral("no")},
    {"iifNullIsFalse", "IIf(Nothing, 'yes', 'no')", QStringLiteral("no")},
    {"nzNullToDefault", "Nz(Nothing, 0)", 0},
    {"nzKeepsValue", "Nz(Name, 'x')", QStringLiteral("abc")},
    {"nzWithoutDefaultIsEmptyText", "Nz(Nothing)", QStringLiteral("")},
    {"intFloorsPositive", "Int(2.7)", 2},
    {"intFloorsNegativeDownwards", "Int(-2.5)", -3},
    {"intOfNullIsNull", "Int(Nothing)", QVariant()},
    {"intOfNumberText", "Int('7.9')", 7},
    // Jet's "/" divides in floating point; Mod is the remainder.
    {"divisionIsFloatingPoint", "[Year] / 2", 1.5},
    {"divisionChain", "12 / [Year] / 8", 0.5},
    {"modOperator", "7 Mod [Year]", 1},
    // Booleans: any non-zero value is True.
    {"equalsTrueOnMinusOne", "IIf(Flag = True, 1, 0)", 1},
    {"equalsFalseOnZero", "IIf(Off = False, 1, 0)", 1},
    {"notEqualsTrue", "IIf(Off <> True, 1, 0)", 1},
    {"trueOnTheLeft", "IIf(True = Flag, 1, 0)", 1},
    {"bareTrueIsOne", "True", 1},
    // Like with Jet's wildcards, without regard to case.
    {"likeStar", "Id_Tool Like 'T0001*'", 1},
    {"likeQuestionMark", "Name Like 'a?c'", 1},
    {"likeQuestionMarkNeedsOneChar", "Name Like 'abc?'", 0},
    {"likeDigit", "Id_Tool Like 'T####H'", 1},
    {"likeDigitRefusesLetter", "Name Like '#bc'", 0},
    {"likeCharList", "Name Like '[xa]b[!d]'", 1},
    {"likeRange", "Name Like '[a-c]*'", 1},
    {"likeIgnoresCase", "Name Like 'ABC'", 1},
    {"likePercentIsLiteral", "Name Like 'a%'", 0},
    {"likeBracketedWildcardIsLiteral", "'a*c' Like 'a[*]c'", 1},
    {"likeNullIsNull", "Nothing Like '*'", QVariant()},
    // Format as the runtime formats, also inside a concatenation.
    {"formatTwoDigits", "Format([Month],'00')", QStringLiteral("04")},
    {"formatPeriodLabel", "[Year] & '-' & Format([Month],'00')", QStringLiteral("3-04")},
    {"formatThousands", "Format(1234567, '#,##0')", QStringLiteral("1,234,567")},
    {"formatRoundsHalfUp", "Format(Amount, '0')", QStringLiteral("3")},
    {"formatEraFirstDay", "Format(#2019/05/01#, 'ggge年m月d日')", QStringLiteral("令和1年5月1日")},
    {"formatEraLongForm", "Format(#1989/01/08#, 'GGGEE年M月D日')", QStringLiteral("平成01年1月8日")},
    {"formatNullIsNull", "Format(Nothing, '00')", QVariant()},
    // The list tool's display forms: era dates of stored date and date-time
    // texts with two-digit month and day, and a period number 503 read as
    // 5 years 3 months.
    {"formatEraTwoDigits", "Format('2012-04-01', 'ggge年mm月dd日')", QStringLiteral("平成24年04月01日")},
    {"formatEraOfDateTimeText", "Format('2019-05-07 13:45:00', 'ggge年mm月dd日')", QStringLiteral("令和1年05月07日")},
    {"formatEraLastHeiseiDay", "Format('2019-04-30', 'ggge年mm月dd日')", QStringLiteral("平成31年04月30日")},
    {"formatMonthDayOnly", "Format('2026-03-09', 'mm月dd日')", QStringLiteral("03月09日")},
    {"formatPeriodNumber", "Format(503, '00年00ヶ月')", QStringLiteral("05年03ヶ月")},
    {"formatLongPeriodNumber", "Format(1811, '00年00ヶ月')", QStringLiteral("18年11ヶ月")},
    // Date literals become the stored ISO text.
    {"dateLiteralYearFirst", "#2026/12/15#", QStringLiteral("2026-12-15")},
    {"dateLiteralMonthFirst", "#12/5/2026#", QStringLiteral("2026-12-05")},
    {"dateLiteralWithTime", "#2026-12-15 9:05:00#", QStringLiteral("2026-12-15 09:05:00")},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(JetSql, JetExpression, ::testing::ValuesIn(exprCases),
                         [](const auto &p) { return std::string(p.param.name); });

// The pattern comes as a bound value and is not part of the SQL text, so its star has to be
// understood when the rows are matched and cannot be rewritten beforehand.
TEST(JetSql, likeParameterWithStarSelectsByPrefix)
{
    QTemporaryDir dir;
    Database db = Database::create(dir.filePath(QStringLiteral("w.mdb")), QString());
    db.executeScript(QStringLiteral("CREATE TABLE T_HihokenshaJyoho (Id_Tool TEXT);"
                                    "INSERT INTO T_HihokenshaJyoho VALUES ('A001'), ('A001H'), ('B001');"));
    auto rs = db.openRecordset(QStringLiteral("SELECT count(*) FROM T_HihokenshaJyoho WHERE Id_Tool LIKE ?"),
                               {QStringLiteral("A001*")});
    // 'A001' counts as well as 'A001H', because the star also stands for no characters; 'B001'
    // does not.
    EXPECT_EQ(rs.field(0).toInt(), 2);
}

// Brings together what the expression cases test singly: a label joined from a number and a
// formatted month, an alias, bound values and arithmetic in the WHERE clause.
TEST(JetSql, valueTableStatementWithLabelColumn)
{
    QTemporaryDir dir;
    Database db = Database::create(dir.filePath(QStringLiteral("w.mdb")), QString());
    // The rows are inserted out of period order, and the last two must drop out: one has another
    // Id_Hihokensha, the other another Id_Tool.
    db.executeScript(
        QStringLiteral("CREATE TABLE T_SuiiJyoho (Id_Tool TEXT, Id_Hihokensha INTEGER, [Year] INTEGER, [Month] INTEGER,"
                       " Hokenkingaku INTEGER);"
                       "INSERT INTO T_SuiiJyoho VALUES ('MKT1101', 0, 2, 11, 100), ('MKT1101', 0, 1, 3, 50),"
                       " ('MKT1101', 1, 1, 1, 7), ('MKT1102', 0, 1, 1, 9);"));
    // The year and month are turned into a running month number: 1-03 gives (1 - 1) * 12 + 3 = 3
    // and 2-11 gives (2 - 1) * 12 + 11 = 23. Both reach the bound of 1.
    auto rs = db.openRecordset(QStringLiteral("SELECT [Year] & '-' & Format([Month],'00') AS Dummy1, Hokenkingaku "
                                              "FROM T_SuiiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = 0 AND "
                                              "([Year] - 1) * 12 + [Month] >= ? ORDER BY [Year], [Month]"),
                               {QStringLiteral("MKT1101"), 1});
    // The reads below use columns 0 and 1, so the test stops here if the count differs.
    ASSERT_EQ(rs.fieldCount(), 2);
    EXPECT_EQ(rs.fieldName(0), QStringLiteral("Dummy1"));
    // ORDER BY puts year 1 first although it was inserted second, and the month is padded to two
    // digits.
    EXPECT_EQ(rs.field(QStringLiteral("Dummy1")).toString(), QStringLiteral("1-03"));
    rs.moveNext();
    EXPECT_EQ(rs.field(0).toString(), QStringLiteral("2-11"));
    EXPECT_EQ(rs.field(1).toLongLong(), 100);
    rs.moveNext();
    // Moving on from the last matching row leads to eof, which also shows that the other two rows
    // were left out.
    EXPECT_TRUE(rs.eof());
}

// The errors come from the translation itself, before a database is involved: an unclosed text,
// parenthesis or bracket, a closing parenthesis too many, month 13 in a date literal, and "&" with
// nothing on its right.
TEST(JetSql, malformedStatementsAreRefused)
{
    for (const char *bad :
         {"SELECT 'open", "SELECT (1", "SELECT 1)", "SELECT #2026/13/01#", "SELECT [open", "SELECT 1 & "}) {
        EXPECT_THROW(platform::db::translateJetSql(QString::fromUtf8(bad)), DbError) << bad;
    }
    // A character list left open in a pattern is an error too, not a mere failure to match.
    EXPECT_THROW(platform::db::jetLike(QStringLiteral("a"), QStringLiteral("[a")), DbError);
}

// Nothing here is special to Jet, so the text must come back character for character. The "?" has
// to keep its place because the values are bound by position.
TEST(JetSql, bracketedNamesAndParametersPassThrough)
{
    EXPECT_EQ(platform::db::translateJetSql(
                  QStringLiteral("SELECT [Year] FROM [T_SuiiJyoho] WHERE Id_Tool = ? AND [Month] = 12")),
              QStringLiteral("SELECT [Year] FROM [T_SuiiJyoho] WHERE Id_Tool = ? AND [Month] = 12"));
}

} // namespace
