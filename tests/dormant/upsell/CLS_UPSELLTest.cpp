/*
 * Runs the upsell module against the fixture's demo database and checks its results mostly by
 * reading tables back with plain SQL. Work flows through a few shared tables: the filter row in
 * W0002 decides which linked customers from L1001 enter the list W0001, the sort keys in W0003
 * renumber that list, and its marked rows are copied to W0005 for the illustration tool. Order
 * therefore matters: linkDemoDataSet comes before anything that reads L1001, buildList before
 * marks, sorting or saving, and ZOVFunc_ChangePlanLinkDir before the plan's own data is used. The
 * last test walks that whole path in one session, from login to hand-over.
 */
#include "tests/dormant/upsell/UpsellFixture.h"

#include "dormant/upsell/StartPassword.h"
#include "dormant/upsell/demo/UpsellDemo.h"
#include "dormant/upsell/UpsellTables.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/text/CodePage.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/db/Values.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsError.h"
#include "tests/support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <limits>

using platform::db::Database;
using platform::db::Recordset;
using plenora::UpsellFilter;

namespace {

using plenora::testing::PrintTo;

// Matches the password row T0002 that the fixture sets up. The login cases spell the text out
// instead, because they vary its letter case and blanks.
const QString Demo = plenora::DemoStartPassword;

// Takes whole hours and defaults to midnight, so tests that pass just a date compare full days.
QDateTime at(int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

// Returns the first field of the first row as a number, so it also serves for single values such
// as T0002_LOCK_CNT or Min(W0001_ID). The query must yield a row; a NULL field reads as 0.
qint64 count(Database &db, const QString &sql, const QVariantList &params = {})
{
    return db.openRecordset(sql, params).field(0).toLongLong();
}

// ---- start password -----------------------------------------------------------

struct LoginStep
{
    // UTF-8 text, decoded with fromUtf8, so full-width letters and blanks reach the check
    // unchanged.
    const char *typed;
    // The cases show these values: 0 accepted, 2 refused, 3 for the failure that sets the lock, 4
    // for the right password while locked. An expired password gives 1, which has its own test
    // below.
    int flag;     // the outcome
    // Checked after each step, not just at the end. A blank entry leaves it as it was, and an
    // accepted password sets it back to 0.
    int failures; // T0002_LOCK_CNT afterwards
    bool locked;  // T0002_LOCK_FLAG afterwards
};

// The steps of a case run in order against the same T0002 row, so each expected count builds on
// the step before. Five wrong entries give 1, 2, 3, 4, 5, and the fifth returns 3 instead of 2.
struct LoginCase
{
    // Becomes part of the test's name, so it may hold letters, digits and underscores and must be
    // unique among the cases.
    const char *name;
    QList<LoginStep> steps;
};

// Uses WithParamInterface rather than TestWithParam, because UpsellFixture already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class UpsellLogin : public UpsellFixture, public ::testing::WithParamInterface<LoginCase>
{
};

// Each sequence of checks on the demo start password, on the day it was set.
TEST_P(UpsellLogin, outcomesCountFailuresAndLock)
{
    for (const LoginStep &step : GetParam().steps) {
        // Reset for each step, so a check that leaves the flag unset fails here instead of passing
        // with the previous step's outcome.
        qint16 flag = -1;
        upsell.ZOVFunc_ChkKidoPassword(*db, QString::fromUtf8(step.typed), at(2026, 12, 16, 9), flag);
        // Read back from the table after each check, since the count and the lock have to outlive
        // the call that changed them.
        Recordset rs = db->openRecordset(QStringLiteral("SELECT T0002_LOCK_CNT, T0002_LOCK_FLAG FROM T0002"));
        EXPECT_EQ(flag, step.flag) << step.typed;
        EXPECT_EQ(rs.field(0).toInt(), step.failures) << step.typed;
        // Any nonzero value counts as locked, so the test does not depend on how the database
        // stores a true value.
        EXPECT_EQ(rs.field(1).toInt() != 0, step.locked) << step.typed;
    }
}

// clang-format off
const LoginCase loginCases[] = {
    {"rightPassword", {{"Upsell-Demo1", 0, 0, false}}},
    {"blankAndSpacesAreRefusedWithoutCounting", {{"", 2, 0, false}, {"  　 ", 2, 0, false}}},
    {"letterCaseAndBlanksCount", {{"upsell-demo1", 2, 1, false}, {" Upsell-Demo1", 2, 2, false},
                                  {"Ｕpsell-Demo1", 2, 3, false}}},
    {"rightAfterFourFailuresResetsTheCount", {{"x", 2, 1, false}, {"x", 2, 2, false}, {"x", 2, 3, false},
                                              {"x", 2, 4, false}, {"Upsell-Demo1", 0, 0, false}}},
    {"fifthFailureLocksAndLockedRefusesEvenTheRightOne",
     {{"x", 2, 1, false}, {"x", 2, 2, false}, {"x", 2, 3, false}, {"x", 2, 4, false}, {"x", 3, 5, true},
      {"Upsell-Demo1", 4, 5, true}, {"  ", 2, 5, true}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, UpsellLogin, ::testing::ValuesIn(loginCases),
                         [](const auto &p) { return std::string(p.param.name); });

// Day 60 is still valid and day 61 is not: from 1 April, 31 May is 60 days on and gives 0, while 1
// June is 61 days on and gives 1. A change is then accepted only with the right old password after
// that period.
TEST_F(UpsellFixture, startPasswordExpiresAfterSixtyDaysAndChangesOnlyThen)
{
    // Moves just the date and leaves the stored password alone, so both checks below differ in
    // nothing but the age of the password.
    db->execute(QStringLiteral("UPDATE T0002 SET T0002_DATE = '2026-04-01'"));
    qint16 flag = -1;
    upsell.ZOVFunc_ChkKidoPassword(*db, Demo, at(2026, 5, 31), flag);
    EXPECT_EQ(flag, 0);
    upsell.ZOVFunc_ChkKidoPassword(*db, Demo, at(2026, 6, 1), flag);
    EXPECT_EQ(flag, 1);

    // Within its period a right old password changes nothing but the count.
    EXPECT_FALSE(upsell.ZOVFunc_ChgKidoPassword(*db, Demo, QStringLiteral("new"), at(2026, 5, 1)));
    // The period is over on 2 June, so the refusal comes from the wrong old password. It is
    // counted like a failed login, which the next line sees as 1.
    EXPECT_FALSE(upsell.ZOVFunc_ChgKidoPassword(*db, QStringLiteral("wrong"), QStringLiteral("new"), at(2026, 6, 2)));
    EXPECT_EQ(count(*db, QStringLiteral("SELECT T0002_LOCK_CNT FROM T0002")), 1);
    // A successful change writes three things together: the new hash, the day without its time of
    // 15:00, and a failure count of 0.
    ASSERT_TRUE(upsell.ZOVFunc_ChgKidoPassword(*db, Demo, QStringLiteral("Next-Pass9"), at(2026, 6, 2, 15)));
    Recordset rs = db->openRecordset(QStringLiteral("SELECT T0002_PASSWORD, T0002_DATE, T0002_LOCK_CNT FROM T0002"));
    // Stored as a salted hash, never as the password or its scrambled form.
    const QString stored = rs.field(0).toString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_FALSE(stored.contains(QStringLiteral("Next-Pass9")));
    // A reversible scrambled form would pass the two checks above as well, so it is ruled out on
    // its own.
    EXPECT_NE(stored, plenora::CLS_COMMON().ZOVFunc_EnCrypt(QStringLiteral("Next-Pass9")));
    EXPECT_EQ(rs.field(1).toString(), QStringLiteral("2026-06-02"));
    EXPECT_EQ(rs.field(2).toInt(), 0);
    // One day after the change the new password gives 0 and not 1, so the period counts from the
    // new date.
    upsell.ZOVFunc_ChkKidoPassword(*db, QStringLiteral("Next-Pass9"), at(2026, 6, 3), flag);
    EXPECT_EQ(flag, 0);
    // The replaced password is now an ordinary wrong one.
    upsell.ZOVFunc_ChkKidoPassword(*db, Demo, at(2026, 6, 3), flag);
    EXPECT_EQ(flag, 2);
}

// A row may still hold the password in the form made by ZOVFunc_EnCrypt. The first successful
// check accepts it and rewrites the row as a hash, so later checks take the hashed path.
TEST_F(UpsellFixture, scrambledStartPasswordIsAcceptedOnceAndStoredHashed)
{
    // Puts the row into the scrambled form while keeping its date, so expiry plays no part in the
    // outcomes below.
    db->execute(QStringLiteral("UPDATE T0002 SET T0002_PASSWORD = ?"),
                {plenora::CLS_COMMON().ZOVFunc_EnCrypt(QStringLiteral("old-Pass"))});
    qint16 flag = -1;
    // Differs from the stored password in one letter's case: the comparison is exact for the
    // scrambled form too, and a refusal does not stop the right entry that follows.
    upsell.ZOVFunc_ChkKidoPassword(*db, QStringLiteral("old-pass"), at(2026, 12, 16), flag);
    EXPECT_EQ(flag, 2);
    upsell.ZOVFunc_ChkKidoPassword(*db, QStringLiteral("old-Pass"), at(2026, 12, 16), flag);
    EXPECT_EQ(flag, 0);
    const QString stored = db->openRecordset(QStringLiteral("SELECT T0002_PASSWORD FROM T0002")).field(0).toString();
    // The successful check itself replaced the stored value; no call to change the password was
    // made.
    EXPECT_FALSE(plenora::upsell::StartPassword::isLegacy(stored));
    // The same password again, this time compared with the hash that the previous check wrote.
    upsell.ZOVFunc_ChkKidoPassword(*db, QStringLiteral("old-Pass"), at(2026, 12, 16), flag);
    EXPECT_EQ(flag, 0);
    // Without a start-password row nothing is accepted.
    db->execute(QStringLiteral("DELETE FROM T0002"));
    // A missing row gives the same outcome as a wrong password, not an error.
    upsell.ZOVFunc_ChkKidoPassword(*db, QStringLiteral("old-Pass"), at(2026, 12, 16), flag);
    EXPECT_EQ(flag, 2);
}

TEST(UpsellRandom, drawsLettersAndDigitsOfTheAskedLength)
{
    const plenora::CLS_UPSELL upsell;
    // Anchored at both ends, so a text of the wrong length fails as well as one with a character
    // outside the 62 letters and digits.
    static const QRegularExpression alphabet(QStringLiteral("^[0-9A-Za-z]{8}$"));
    QSet<QString> seen;
    for (int k = 0; k < 50; ++k) {
        const QString text = upsell.ZOVFunc_GetRandom(8);
        EXPECT_TRUE(alphabet.match(text).hasMatch()) << text.toStdString();
        seen.insert(text);
    }
    // Requires 50 different texts. With 62 characters in 8 places there are about 2.2e14 texts,
    // and 50 draws form 1225 pairs, so a repeat among evenly spread draws is practically ruled
    // out.
    EXPECT_EQ(seen.size(), 50);
    // A length of zero or less yields an empty text rather than an error. QString comparison
    // treats null and empty as equal, so either would pass.
    EXPECT_EQ(upsell.ZOVFunc_GetRandom(0), QString());
    EXPECT_EQ(upsell.ZOVFunc_GetRandom(-3), QString());
}

// ---- data-set passwords and links ---------------------------------------------

class UpsellDataSet : public UpsellFixture
{
protected:
    // T0001 keeps the data set's password scrambled; this returns the plain text that
    // Database::open expects. It reads the row with ID 1, the demo data set.
    QString storedPassword()
    {
        return plenora::CLS_COMMON().ZOVFunc_DeCrypt(
            db->openRecordset(QStringLiteral("SELECT T0001_PASSWORD FROM T0001 WHERE T0001_ID = 1"))
                .field(0)
                .toString());
    }
    // A data set consists of two files in the Data folder that share one password. The customer
    // file is named after the scrambled data set name; with names set to true, the name is first
    // passed through ZOVFunc_TurnOver, which gives the path of the name file.
    QString dataFile(bool names) const
    {
        const plenora::CLS_COMMON c;
        const QString name = names ? c.ZOVFunc_TurnOver(plenora::DemoDataSetName) : plenora::DemoDataSetName;
        return upsellFolder() + QStringLiteral("/Data/") + c.ZOVFunc_EnCrypt(name) + QStringLiteral(".mdb");
    }
    // Tries the password by really opening the file. Any DbError counts as false whatever its
    // cause, so a false result says most beside a true one for the same path.
    static bool opens(const QString &path, const QString &password)
    {
        try {
            // The opened database is a temporary that ends with this statement, so the probe keeps
            // no connection that could get in the way of a later re-keying.
            Database::open(path, password);
            return true;
        } catch (const platform::db::DbError &) {
            return false;
        }
    }
};

// Renewal has to change three places alike: the scrambled password in T0001, the customer file and
// the name file. If they drifted apart, the data set could no longer be linked.
TEST_F(UpsellDataSet, passwordIsRenewedFromItsSixtiethDayAndTheDataSetRelinksWithIt)
{
    const QString old = storedPassword();
    // The demo password was set 61 days ago at 9:00; 59 days is not enough.
    upsell.ZOVFunc_ChgDBPassword(*db, at(2026, 12, 14, 9));
    EXPECT_EQ(storedPassword(), old);
    // With Today as 16 December, the password set on 16 October is 61 days old and is replaced.
    upsell.ZOVFunc_ChgDBPassword(*db, QDateTime(Today, QTime(9, 30)));
    const QString renewed = storedPassword();
    EXPECT_NE(renewed, old);
    EXPECT_EQ(renewed.size(), 8);
    // Unlike the start password's date, this stamp keeps the time of day.
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT T0001_PASSDATE FROM T0001")).field(0).toString(),
              QStringLiteral("2026-12-16 09:30:00"));
    EXPECT_TRUE(opens(dataFile(false), renewed));
    EXPECT_TRUE(opens(dataFile(true), renewed));
    // The old password has to fail, otherwise the two successes above could come from files that
    // accept any password.
    EXPECT_FALSE(opens(dataFile(false), old));

    linkDemoDataSet();
    // The join reaches the full customer count only if both links, customers and names, work with
    // the renewed password.
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM L1001 INNER JOIN L1006 ON "
                                        "L1001.T1001_KOKYAKU_ID = L1006.T1006_KOKYAKU_ID")),
              plenora::DemoCustomerCount);
    // A wrong start password relinks nothing.
    EXPECT_FALSE(upsell.ZOVFunc_ChangeLinkDir(*db, plenora::DemoDataSetName, QDateTime(Today, QTime(11, 0)),
                                              QStringLiteral("wrong")));
}

// The two files cannot be re-keyed in one step, so a failure on the second must undo the first.
// The test then repeats the renewal without the obstacle.
TEST_F(UpsellDataSet, renewalFailingOnTheNameFileLeavesBothFilesWithTheOldPassword)
{
    const QString old = storedPassword();
    {
        // Another connection holds the name file: it cannot be re-keyed now.
        Database holder = Database::openExclusive(dataFile(true), old);
        // Reports the failure neither by a return value nor by an exception; the unchanged
        // passwords below are the evidence.
        upsell.ZOVFunc_ChgDBPassword(*db, QDateTime(Today, QTime(9, 30)));
    }
    EXPECT_EQ(storedPassword(), old);
    // The customer file itself is free, so this checks that it is on the old password again, in
    // step with T0001.
    EXPECT_TRUE(opens(dataFile(false), old));
    EXPECT_TRUE(opens(dataFile(true), old));
    // The next login renews it.
    upsell.ZOVFunc_ChgDBPassword(*db, QDateTime(Today, QTime(9, 40)));
    // The exclusive connection ended with the block above, and the failed attempt left the
    // password due, so the same call now succeeds.
    EXPECT_NE(storedPassword(), old);
    EXPECT_TRUE(opens(dataFile(true), storedPassword()));
}

TEST_F(UpsellDataSet, listOfDataSetsAndTheStaleRecalculationWarning)
{
    // A row with ID 0 can be read through ZOVFunc_GetSanshoData but must not show up in the list
    // of data sets.
    db->execute(QStringLiteral("INSERT INTO T0001 (T0001_ID, T0001_HOZON_MEISHO, T0001_KEISAN_JIKKOBI, "
                               "T0001_DATA_DIR) VALUES (0, 'hidden', '2026-11-15', 'ZERO')"));
    Recordset rs;
    ASSERT_TRUE(upsell.ZOVFunc_GetSanshoList(*db, rs));
    EXPECT_EQ(rs.field(0).toInt(), 1);
    EXPECT_EQ(rs.field(1).toString(), QString());
    EXPECT_EQ(rs.field(2).toString(), QStringLiteral("デモ顧客リスト"));
    // Stored as 2026-10-16 and shown in era form: 2026 is year 8 of Reiwa, since 2019 is year 1.
    EXPECT_EQ(rs.field(3).toString(), QStringLiteral("令和8年10月16日"));
    EXPECT_EQ(rs.field(4).toInt(), plenora::DemoCustomerCount);
    // The list ends after the demo data set, which shows that row 0 was left out.
    rs.moveNext();
    EXPECT_TRUE(rs.eof());

    // Recalculated 15 November: the warning comes from 16 December on.
    QString name, file;
    QDate day;
    bool stale = true;
    // Takes no day; staleness is judged against the current day. One calendar month is the limit:
    // 15 November plus a month lies before 16 December and warns, 16 November plus a month is that
    // very day and does not.
    ASSERT_TRUE(upsell.ZOVFunc_GetSanshoData(*db, 0, name, day, file, stale));
    EXPECT_EQ(name, QStringLiteral("hidden"));
    EXPECT_EQ(file, QStringLiteral("ZERO"));
    EXPECT_TRUE(stale);
    db->execute(QStringLiteral("UPDATE T0001 SET T0001_KEISAN_JIKKOBI = '2026-11-16' WHERE T0001_ID = 0"));
    ASSERT_TRUE(upsell.ZOVFunc_GetSanshoData(*db, 0, name, day, file, stale));
    EXPECT_FALSE(stale);
    // An unknown ID returns false.
    EXPECT_FALSE(upsell.ZOVFunc_GetSanshoData(*db, 7, name, day, file, stale));
}

// ---- recalculation --------------------------------------------------------------

struct RecalcCase
{
    const char *name;
    // The last date is the day of the recalculation; ages and both periods are measured from it.
    QDate birth, contract, expiry, day;
    // Both periods are years times 100 plus months. From January 2010 to April 2011 is 15 months,
    // so 103; the day of the month is ignored. A contract past its expiry gives the same form with
    // a minus sign, -103, and an expiry in the year 9999 gives 9912.
    int age, elapsed, remaining;
    // The next day after the recalculation that lies six months past a birthday. For a birth on 10
    // June and a recalculation on 1 April 2011 that is 10 December 2011.
    QDate deadline;
};

class UpsellRecalc : public UpsellFixture, public ::testing::WithParamInterface<RecalcCase>
{
};

// Replaces the dates of customer 1, recalculates, and expects the same four results in the linked
// data set and in the work list.
TEST_P(UpsellRecalc, agesAndPeriodsByCalendarMonth)
{
    const RecalcCase &c = GetParam();
    linkDemoDataSet();
    buildList();
    // Runs after buildList, so the dates change in the data set alone. Correct results in W0001
    // therefore have to come from the data set's dates, not from the list's own copies.
    db->execute(QStringLiteral("UPDATE L1001 SET T1001_HIHOKENSHA_SEINENGAPPI = ?, T1001_KEIYAKU_KEIYAKUBI = ?, "
                               "T1001_KEIYAKU_MANKIBI = ? WHERE T1001_KOKYAKU_ID = 1"),
                {c.birth, c.contract, c.expiry});
    upsell.ZOVFunc_Saikeisan(*db, c.day, 1);
    for (const QString &table : {QStringLiteral("T1001"), QStringLiteral("W0001")}) {
        // The linked table is called L1001 but its columns keep the prefix T1001, while W0001 uses
        // one name for both. The query needs the prefix and the table name separately for that
        // reason.
        const QString from = table == u"T1001" ? QStringLiteral("L1001") : QStringLiteral("W0001");
        Recordset rs = db->openRecordset(
            QStringLiteral("SELECT %1_HIHOKENSHA_MANNENREI, %1_KEIYAKU_KEIKAGENGETSU, %1_KEIYAKU_ZANNENGETSU, "
                           "%1_HIHOKENSHA_HOKENNENREI_YUKOKIGEN FROM %2 WHERE %1_KOKYAKU_ID = 1")
                .arg(table, from));
        EXPECT_EQ(rs.field(0).toInt(), c.age) << table.toStdString();
        EXPECT_EQ(rs.field(1).toInt(), c.elapsed) << table.toStdString();
        EXPECT_EQ(rs.field(2).toInt(), c.remaining) << table.toStdString();
        EXPECT_EQ(rs.field(3).toString(), c.deadline.toString(Qt::ISODate)) << table.toStdString();
    }
    // A completed run stamps its day on the data set, which is what the stale warning is later
    // judged by.
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT T0001_KEISAN_JIKKOBI FROM T0001")).field(0).toString(),
              c.day.toString(Qt::ISODate));
}

// clang-format off
const RecalcCase recalcCases[] = {
    {"elapsedFifteenMonthsRemainingNineteenYears", QDate(1970, 6, 10), QDate(2010, 1, 31), QDate(2030, 3, 31),
     QDate(2011, 4, 1), 40, 103, 1811, QDate(2011, 12, 10)},
    {"wholeLifeRemainsNinetyNineTwelve", QDate(1970, 1, 10), QDate(2010, 1, 31), QDate(9999, 12, 31),
     QDate(2011, 4, 1), 41, 103, 9912, QDate(2011, 7, 10)},
    {"expiredContractGoesNegative", QDate(1980, 4, 1), QDate(2005, 1, 1), QDate(2010, 1, 1),
     QDate(2011, 4, 1), 31, 603, -103, QDate(2011, 10, 1)},
    {"dayBeforeBirthdayKeepsTheAge", QDate(1970, 4, 2), QDate(2010, 4, 2), QDate(2030, 4, 2),
     QDate(2011, 4, 1), 40, 100, 1900, QDate(2011, 10, 2)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, UpsellRecalc, ::testing::ValuesIn(recalcCases),
                         [](const auto &p) { return std::string(p.param.name); });

// Recalculation is not all or nothing: customers are written one by one, and an exception leaves
// the earlier ones updated. The missing date stamp marks the run as incomplete.
TEST_F(UpsellFixture, recalculationStopsAtACustomerWithoutDatesKeepingThoseBefore)
{
    linkDemoDataSet();
    // Customer 5 has customers on both sides, so the test can tell work done before the failure
    // from the end of a full run.
    db->execute(QStringLiteral("UPDATE L1001 SET T1001_KEIYAKU_MANKIBI = NULL WHERE T1001_KOKYAKU_ID = 5"));
    EXPECT_THROW(upsell.ZOVFunc_Saikeisan(*db, QDate(2027, 6, 1), 1), std::exception);
    const QDate birth1 = platform::db::asDate(
        db->openRecordset(QStringLiteral("SELECT T1001_HIHOKENSHA_SEINENGAPPI FROM L1001 WHERE T1001_KOKYAKU_ID = 1"))
            .field(0));
    const int age1 = int(count(*db, QStringLiteral("SELECT T1001_HIHOKENSHA_MANNENREI FROM L1001 "
                                                   "WHERE T1001_KOKYAKU_ID = 1")));
    // The expected age is worked out from the birth date for 1 June 2027, so it matches only if
    // customer 1 was already written when customer 5 failed.
    EXPECT_EQ(age1, plenora::CLS_GAMEN_MULTI().ZOVFunc_CalcInsage(birth1, QDate(2027, 6, 1)));
    // Customer 6 comes after the failure: still as of the read-in day; no stamp.
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT T0001_KEISAN_JIKKOBI FROM T0001")).field(0).toString(),
              QStringLiteral("2026-10-16"));
}

// ---- list, pages and marks --------------------------------------------------------

TEST_F(UpsellFixture, listIsNumberedInCustomerOrderAndReadByPages)
{
    linkDemoDataSet();
    // A customer without a name row is not listed.
    db->execute(QStringLiteral("DELETE FROM L1006 WHERE T1006_KOKYAKU_ID = 10"));
    // Starting values that no list can produce, so the checks below prove that the call filled
    // them.
    qint32 rows = -1, pages = -1;
    ASSERT_TRUE(upsell.ZOVFunc_SetWorkTableDataSet(*db, 20, rows, pages));
    EXPECT_EQ(rows, 59);
    // The last page may be partly filled: 59 rows at 20 to a page make 20, 20 and 19.
    EXPECT_EQ(pages, 3);
    const QStringList ids = listColumn(QStringLiteral("W0001_KOKYAKU_ID"));
    EXPECT_FALSE(ids.contains(QStringLiteral("10")));
    EXPECT_EQ(ids.first(), QStringLiteral("1"));
    // Shows numeric order: sorted as text, 9 would come after 60.
    EXPECT_EQ(ids.last(), QStringLiteral("60"));

    Recordset page;
    ASSERT_TRUE(upsell.ZOVFunc_SetPageData(*db, page, 3, 20));
    // Page 3 starts at row (3 - 1) * 20 + 1 = 41, which leaves 19 rows up to row 59.
    EXPECT_EQ(page.field(QStringLiteral("W0001_ID")).toInt(), 41);
    int shown = 0;
    for (Recordset r = page; !r.eof(); r.moveNext())
        ++shown;
    EXPECT_EQ(shown, 19);
    // A page past the end returns false instead of an empty page.
    EXPECT_FALSE(upsell.ZOVFunc_SetPageData(*db, page, 4, 20));
    // With this page size, page 2 would start at row 2147483648, one more than a qint32 can hold.
    // The call has to refuse it rather than wrap round to a row that exists.
    EXPECT_FALSE(upsell.ZOVFunc_SetPageData(*db, page, 2, std::numeric_limits<qint32>::max()));

    // The display form of a row: era dates, month and day, periods.
    db->execute(QStringLiteral("UPDATE W0001 SET W0001_HIHOKENSHA_SEINENGAPPI = '1989-01-08', "
                               "W0001_HIHOKENSHA_HOKENNENREI_YUKOKIGEN = '2027-03-09', "
                               "W0001_KEIYAKU_KEIKAGENGETSU = 503, W0001_KEIYAKU_ZANNENGETSU = 9912, "
                               "W0001_KEIYAKU_KEIYAKUBI = '2019-05-01' WHERE W0001_ID = 1"));
    ASSERT_TRUE(upsell.ZOVFunc_SetPageData(*db, page, 1, 20));
    // The first day of the Heisei era, just as 1 May 2019 below is the first of Reiwa. Both must
    // give year 1 of the new era, not the last year of the one before.
    EXPECT_EQ(page.field(4).toString(), QStringLiteral("平成1年01月08日"));
    // The deadline is shown as month and day, without its year.
    EXPECT_EQ(page.field(6).toString(), QStringLiteral("03月09日"));
    EXPECT_EQ(page.field(7).toString(), QStringLiteral("令和1年05月01日"));
    // 503 splits into 503 / 100 = 5 years and 503 % 100 = 3 months, each padded to two digits. The
    // 9912 of a whole-life contract becomes 99 years 12 months in the same way.
    EXPECT_EQ(page.field(8).toString(), QStringLiteral("05年03ヶ月"));
    EXPECT_EQ(page.field(10).toString(), QStringLiteral("99年12ヶ月"));
    EXPECT_EQ(page.fieldCount(), 19);

    // A rebuild numbers from 1 again.
    ASSERT_TRUE(upsell.ZOVFunc_SetWorkTableDataSet(*db, 0, rows, pages) == false);
    // A page size of 0 makes the call return false, yet the list has been rebuilt and its row
    // count reported.
    EXPECT_EQ(rows, 59);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT Min(W0001_ID) FROM W0001")), 1);
}

TEST_F(UpsellFixture, marksFollowRangesAndTheListTakesTheDataSetsMarks)
{
    linkDemoDataSet();
    buildList();
    // The demo data set marks customers 3, 7 and 12.
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM W0001 WHERE W0001_SENTAKU = '選'")), 3);
    // A range whose start lies after its end marks nothing and is not swapped round; the count
    // stays at 3.
    upsell.ZOVFunc_SetSentakuSet(*db, 5, 3, true);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM W0001 WHERE W0001_SENTAKU = '選'")), 3);
    upsell.ZOVFunc_SetSentakuSet(*db, 20, 29, true);
    // Rows 20 to 29 add ten marks to the data set's three, none of which lies in that range.
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM W0001 WHERE W0001_SENTAKU = '選'")), 13);
    upsell.ZOVFunc_SetSentakuSet(*db, 1, 25, false);
    // Rows 26 to 29 stay marked; every other row is unmarked with a full-width blank.
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM W0001 WHERE W0001_SENTAKU = '選'")), 4);
    // The remaining 60 - 4 = 56 rows. Unmarked is a full-width blank, so code that looks for
    // unmarked rows must compare with that and not with an empty text.
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM W0001 WHERE W0001_SENTAKU = ?"), {QStringLiteral("　")}),
              56);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM W0001 WHERE W0001_SENTAKU = ''")), 0);
    upsell.ZOVFunc_ResetWorkTable(*db);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM W0001")), 0);
}

// ---- filter ---------------------------------------------------------------------------

struct FilterCase
{
    // Used as the test's name, under the same limits as in LoginCase.
    const char *name;
    // Changes a filter in which strPlan is already set, so each case also shows that the plan name
    // adds no condition of its own.
    std::function<void(UpsellFilter &)> set;
    // The exact clause, including WHERE, or an empty text when no item is switched on. Values
    // stand in it as question marks and arrive through params.
    QString sql;
    QVariantList params;
};

class UpsellFilterCondition : public UpsellFixture, public ::testing::WithParamInterface<FilterCase>
{
};

// The filter goes to ZOVFunc_SetShiborilimiList and the condition comes from
// ZOVFunc_GetKensakuJyoken, so it is built from the stored W0002 row and not from the struct.
TEST_P(UpsellFilterCondition, becomesBoundComparisons)
{
    UpsellFilter f;
    f.strPlan = QStringLiteral("P");
    GetParam().set(f);
    upsell.ZOVFunc_SetShiborilimiList(*db, f);
    // A text that must be replaced, even in the case where the condition is empty.
    QString sql = QStringLiteral("untouched");
    QVariantList params;
    upsell.ZOVFunc_GetKensakuJyoken(*db, sql, params);
    EXPECT_EQ(sql, GetParam().sql);
    // An assertion and not an expectation, because the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(params.size(), GetParam().params.size());
    for (qsizetype k = 0; k < params.size(); ++k)
        EXPECT_EQ(params[k].toString(), GetParam().params[k].toString()) << k;
}

// clang-format off
const FilterCase filterCases[] = {
    {"noItemOnGivesNoCondition", [](UpsellFilter &f) { f.strMannenreiFrom = QStringLiteral("40"); }, QString(), {}},
    {"birthMonthWithoutBounds", [](UpsellFilter &f) { f.bTanjyozuki = true; },
     QStringLiteral("WHERE CAST(strftime('%m', T1001_HIHOKENSHA_SEINENGAPPI) AS INTEGER) >= ? AND "
                    "CAST(strftime('%m', T1001_HIHOKENSHA_SEINENGAPPI) AS INTEGER) <= ?"), {1, 12}},
    {"ageLowerBoundOnly", [](UpsellFilter &f) { f.bMannenrei = true; f.strMannenreiFrom = QStringLiteral(" 40 "); },
     QStringLiteral("WHERE T1001_HIHOKENSHA_MANNENREI >= ? AND T1001_HIHOKENSHA_MANNENREI <= ?"), {40, 99}},
    {"contractDatesFromFirstToLastDay", [](UpsellFilter &f) {
         // Bounds are typed as year and month and widened to whole months: April 2010 starts on
         // its first day, and February 2012 ends on the 29th because it is a leap year.
         f.bKeiyakubi = true; f.strKeiyakubiFromYear = QStringLiteral("2010"); f.strKeiyakubiFromMonth = QStringLiteral("4");
         f.strKeiyakubiToYear = QStringLiteral("2012"); f.strKeiyakubiToMonth = QStringLiteral("2"); },
     QStringLiteral("WHERE date(T1001_KEIYAKU_KEIYAKUBI) >= ? AND date(T1001_KEIYAKU_KEIYAKUBI) <= ?"),
     {QStringLiteral("2010-04-01"), QStringLiteral("2012-02-29")}},
    {"monthThirteenCarriesIntoTheNextYear", [](UpsellFilter &f) {
         // Month 13 of 2020 is counted on to January 2021. The missing upper bound becomes the
         // last day of the year 9999, so the clause keeps both comparisons.
         f.bManryobi = true; f.strManryobiFromYear = QStringLiteral("2020"); f.strManryobiFromMonth = QStringLiteral("13"); },
     QStringLiteral("WHERE date(T1001_KEIYAKU_MANKIBI) >= ? AND date(T1001_KEIYAKU_MANKIBI) <= ?"),
     {QStringLiteral("2021-01-01"), QStringLiteral("9999-12-31")}},
    {"elapsedPeriodAsYearsTimesHundred", [](UpsellFilter &f) {
         // Typed years and months become the stored form of the period: 1 * 100 + 6 = 106 and 5 *
         // 100 + 0 = 500.
         f.bKeikanensu = true; f.strKeikanensuFromYear = QStringLiteral("1"); f.strKeikanensuFromMonth = QStringLiteral("6");
         f.strKeikanensuToYear = QStringLiteral("5"); f.strKeikanensuToMonth = QStringLiteral("0"); },
     QStringLiteral("WHERE T1001_KEIYAKU_KEIKAGENGETSU >= ? AND T1001_KEIYAKU_KEIKAGENGETSU <= ?"), {106, 500}},
    {"deathBenefitUpperBoundOnly", [](UpsellFilter &f) {
         // A missing lower bound becomes 0, so the clause still has two parameters.
         f.bHokenkingaku = true; f.strHokenkingakuTo = QStringLiteral("10000000"); },
     QStringLiteral("WHERE T1001_HOKENKINGAKU >= ? AND T1001_HOKENKINGAKU <= ?"), {0, 10000000}},
    {"typeAndSexAndFormInTableOrder", [](UpsellFilter &f) {
         // Set here as form, type and sex, but the clause names them as sex, type and form: the
         // order is fixed and does not follow the order of setting. Sex is switched on without a
         // value and still gives a comparison.
         f.bKeiyakukeitai = true; f.strKeiyakukeitai = QStringLiteral("個人");
         f.bHokenshurui = true; f.strHokenshurui = QStringLiteral("定期保険");
         f.bSeibetsu = true; },
     QStringLiteral("WHERE T1001_HIHOKENSHA_SEIBETSU = ? AND T1001_KEIYAKU_HOKENSHURUI = ? AND T1001_KEIYAKUKEITAI = ?"),
     {QString(), QStringLiteral("定期保険"), QStringLiteral("個人")}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, UpsellFilterCondition, ::testing::ValuesIn(filterCases),
                         [](const auto &p) { return std::string(p.param.name); });

// Covers what survives a round trip through the W0002 row, and how stored bounds that cannot be
// read are reported.
TEST_F(UpsellFixture, filterRowKeepsWhatWasTypedAndRefusesBadBounds)
{
    UpsellFilter f;
    f.strPlan = QStringLiteral("プランA");
    f.strPlanKeitai = QStringLiteral("個人");
    f.bHokenshurui = true;
    f.strHokenshurui = QStringLiteral("定期保険");
    // The bound is filled in while its item is off. It is not kept: the filter read back below has
    // no lower age bound.
    f.bMannenrei = false;
    f.strMannenreiFrom = QStringLiteral("30");
    upsell.ZOVFunc_SetShiborilimiList(*db, f);
    UpsellFilter back;
    // Must be gone after reading, which shows that the call overwrites fields that have no stored
    // value instead of skipping them.
    back.strMannenreiFrom = QStringLiteral("stale");
    upsell.ZOVFunc_GetShiborilimiList(*db, back);
    // Stored text comes back with a full-width blank at its end. Code that compares these fields
    // has to allow for it; the condition itself binds the insurance type without the blank.
    EXPECT_EQ(back.strPlan, QStringLiteral("プランA　"));
    EXPECT_EQ(back.strHokenshurui, QStringLiteral("定期保険　"));
    EXPECT_TRUE(back.bHokenshurui);
    EXPECT_FALSE(back.bMannenrei);
    EXPECT_EQ(back.strMannenreiFrom, QString());

    // Letters as an age, or a year without its month, make the condition fail.
    QString sql;
    QVariantList params;
    // Written straight into the row, so the bad bound is met when the condition is built, not when
    // a filter is saved.
    db->execute(QStringLiteral("UPDATE W0002 SET W0002_MANNENREI_FLAG = 1, W0002_MANNENREI_FROM = 'abc'"));
    EXPECT_THROW(upsell.ZOVFunc_GetKensakuJyoken(*db, sql, params), plenora::UpsellError);
    // A layer error of its kind, whose message is what failed.
    try {
        // Called again to look into the exception, which EXPECT_THROW does not hand over.
        upsell.ZOVFunc_GetKensakuJyoken(*db, sql, params);
        ADD_FAILURE() << "no UpsellError";
    } catch (const platform::boundary::LayerError &error) {
        // Caught as the general LayerError on purpose: code that knows only the base class must
        // still be able to reach the specific type and its code.
        const auto *upsellError = dynamic_cast<const plenora::UpsellError *>(&error);
        ASSERT_NE(upsellError, nullptr);
        EXPECT_EQ(upsellError->code(), plenora::UpsellError::Code::BadFilterBound);
        EXPECT_EQ(error.reason(), QStringLiteral("bad filter bound"));
        EXPECT_TRUE(error.context().startsWith(QStringLiteral("filter bound "))) << error.what();
        EXPECT_EQ(QString::fromUtf8(error.what()), error.context());
    }
    // Switches the age item off first, so the incomplete contract date is the one bad bound left
    // to cause the error.
    db->execute(QStringLiteral("UPDATE W0002 SET W0002_MANNENREI_FLAG = 0, W0002_KEIYAKUBI_FLAG = 1, "
                               "W0002_KEIYAKUBI_FROM_NEN = '2010'"));
    EXPECT_THROW(upsell.ZOVFunc_GetKensakuJyoken(*db, sql, params), plenora::UpsellError);
    linkDemoDataSet();
    qint32 rows = 0, pages = 0;
    // The same bad filter that makes ZOVFunc_GetKensakuJyoken throw is reported here as a plain
    // false.
    EXPECT_FALSE(upsell.ZOVFunc_SetWorkTableDataSet(*db, 20, rows, pages));

    // Clears the filter row; reading it afterwards gives empty texts and switched-off items.
    upsell.ZOVFunc_ResetW0002(*db);
    upsell.ZOVFunc_GetShiborilimiList(*db, back);
    EXPECT_EQ(back.strPlan, QString());
    EXPECT_FALSE(back.bHokenshurui);
}

TEST_F(UpsellFixture, filterOnAgeAndTypeSelectsTheMatchingCustomers)
{
    linkDemoDataSet();
    UpsellFilter f;
    f.bMannenrei = true;
    f.strMannenreiFrom = QStringLiteral("40");
    f.strMannenreiTo = QStringLiteral("60");
    f.bHokenshurui = true;
    f.strHokenshurui = QStringLiteral("定期保険");
    upsell.ZOVFunc_SetShiborilimiList(*db, f);
    // Counted directly in the linked table with literal conditions, so the expected number does
    // not depend on the filter code under test.
    const qint64 expected =
        count(*db, QStringLiteral("SELECT count(*) FROM L1001 WHERE T1001_HIHOKENSHA_MANNENREI BETWEEN 40 AND 60 "
                                  "AND T1001_KEIYAKU_HOKENSHURUI = '定期保険'"));
    // Without at least one match, the loop over the insurance types below would pass with nothing
    // checked.
    ASSERT_GT(expected, 0);
    EXPECT_EQ(buildList(), expected);
    for (const QString &type : listColumn(QStringLiteral("W0001_KEIYAKU_HOKENSHURUI")))
        EXPECT_EQ(type, QStringLiteral("定期保険"));

    // Nobody matches: False and an empty list.
    f.strMannenreiFrom = QStringLiteral("99");
    // The upper bound of 60 is still set, so the range runs from 99 to 60 and can match nobody.
    upsell.ZOVFunc_SetShiborilimiList(*db, f);
    qint32 rows = -1, pages = -1;
    EXPECT_FALSE(upsell.ZOVFunc_SetWorkTableDataSet(*db, 20, rows, pages));
    // When nothing matches, the row count is not set to 0 but left alone; callers have to go by
    // the return value.
    EXPECT_EQ(rows, -1);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM W0001")), 0);

    // The insurance types of the data set, for the filter's list.
    QStringList types(10);
    qint32 typeCount = 0;
    upsell.ZOVFunc_GetShohinMeisho(*db, typeCount, types);
    EXPECT_EQ(typeCount, 5);
    EXPECT_TRUE(types.contains(QStringLiteral("終身保険")));
    // Room for 3 where the data set has 5 types: the caller supplies the space, and a list that is
    // too short raises an error instead of being cut off or extended.
    QStringList tooSmall(3);
    EXPECT_THROW(upsell.ZOVFunc_GetShohinMeisho(*db, typeCount, tooSmall), plenora::UpsellError);
}

// ---- sort order ---------------------------------------------------------------------

TEST(UpsellHeadings, everyHeadingNamesAListColumnAndOthersNone)
{
    const plenora::CLS_UPSELL upsell;
    // Walks the heading table itself, so a heading added later is checked without a change to this
    // loop.
    for (const plenora::upsell::SortHeading &h : plenora::upsell::sortHeadings()) {
        EXPECT_EQ(upsell.ZOVFunc_ChgSheetKomokuToTableKomoku(h.heading), h.column);
        EXPECT_TRUE(h.column.startsWith(QStringLiteral("W0001_")));
    }
    // A heading added to or removed from the table changes this number, and a filter column the
    // one below.
    EXPECT_EQ(plenora::upsell::sortHeadings().size(), 19);
    EXPECT_EQ(upsell.ZOVFunc_ChgSheetKomokuToTableKomoku(QStringLiteral("法／個")), QString());
    // The lookup is exact and does not trim. Blanks around a heading are removed earlier, when
    // ZOVFunc_SetNarabikaeList stores the keys.
    EXPECT_EQ(upsell.ZOVFunc_ChgSheetKomokuToTableKomoku(QStringLiteral(" 氏名")), QString());
    EXPECT_EQ(plenora::upsell::filterColumns().size(), 48);
}

TEST_F(UpsellFixture, sortRenumbersTheListAndMarksTravelWithTheirRows)
{
    linkDemoDataSet();
    buildList();
    // Takes five pairs of heading and order. The first pair has a blank heading and is dropped
    // together with its order, so the age heading moves up to key 1, with its surrounding blanks
    // removed.
    upsell.ZOVFunc_SetNarabikaeList(*db, QStringLiteral("　"), QStringLiteral("降順"), QStringLiteral(" 満年齢 "),
                                    QStringLiteral("降順"), QStringLiteral("契約日"), QStringLiteral("昇順"), QString(),
                                    QString(), QString(), QString());
    Recordset keys = db->openRecordset(QStringLiteral("SELECT * FROM W0003 ORDER BY W0003_NARABIKAE_ID"));
    EXPECT_EQ(keys.field(0).toInt(), 1);
    EXPECT_EQ(keys.field(1).toString(), QStringLiteral("満年齢"));
    EXPECT_EQ(keys.field(2).toString(), QStringLiteral("降順"));
    // Key n is returned at index n, so five keys need six places. Index 2 therefore holds the
    // contract date, which was passed as the third pair.
    QStringList komoku(6), jyun(6);
    upsell.ZOVFunc_GetNarabikaeList(*db, komoku, jyun);
    EXPECT_EQ(komoku[2], QStringLiteral("契約日"));
    EXPECT_EQ(jyun[2], QStringLiteral("昇順"));

    // Applies the stored keys by giving the rows new numbers; readers of the list see the order
    // through W0001_ID.
    upsell.ZOVFunc_SetNarabikae(*db);
    const QStringList ages = listColumn(QStringLiteral("W0001_HIHOKENSHA_MANNENREI"));
    for (qsizetype k = 1; k < ages.size(); ++k)
        EXPECT_GE(ages[k - 1].toInt(), ages[k].toInt());
    EXPECT_EQ(listColumn(QStringLiteral("W0001_ID")).first(), QStringLiteral("1"));
    // The numbers again run from 1 to 60 without a gap, which paging and range marks rely on.
    EXPECT_EQ(listColumn(QStringLiteral("W0001_ID")).last(), QStringLiteral("60"));
    // Customer 7 keeps its mark under its new number.
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT W0001_SENTAKU FROM W0001 WHERE W0001_KOKYAKU_ID = 7"))
                  .field(0)
                  .toString(),
              QStringLiteral("選"));

    // Periods sort as numbers: 1 year 11 months before 2 years.
    db->execute(QStringLiteral("UPDATE W0001 SET W0001_KEIYAKU_KEIKAGENGETSU = 200 WHERE W0001_KOKYAKU_ID = 1"));
    db->execute(QStringLiteral("UPDATE W0001 SET W0001_KEIYAKU_KEIKAGENGETSU = 111 WHERE W0001_KOKYAKU_ID = 2"));
    // A heading without an order sorts ascending, so customer 2 with 111 comes before customer 1
    // with 200.
    upsell.ZOVFunc_SetNarabikaeList(*db, QStringLiteral("経過年月"), QString(), QString(), QString(), QString(),
                                    QString(), QString(), QString(), QString(), QString());
    upsell.ZOVFunc_SetNarabikae(*db);
    const QStringList ids = listColumn(QStringLiteral("W0001_KOKYAKU_ID"));
    EXPECT_LT(ids.indexOf(QStringLiteral("2")), ids.indexOf(QStringLiteral("1")));
}

// Sorting renumbers the whole list, so a failure must leave the former numbers, customers and
// marks exactly as they were.
TEST_F(UpsellFixture, failingSortKeepsTheListItsNumbersAndItsMarks)
{
    linkDemoDataSet();
    buildList();
    upsell.ZOVFunc_SetSentakuSet(*db, 30, 32, true);
    // listColumn accepts an SQL expression as well as a column name. This one joins number,
    // customer and mark, so a single comparison covers all three.
    const QStringList before = listColumn(QStringLiteral("W0001_ID & ':' & W0001_KOKYAKU_ID & W0001_SENTAKU"));
    // Inserted directly, as a heading that belongs to no list column; the sort finds out when it
    // looks the key up.
    db->execute(QStringLiteral("INSERT INTO W0003 VALUES (1, 'no such heading', '')"));
    EXPECT_THROW(upsell.ZOVFunc_SetNarabikae(*db), std::exception);
    EXPECT_EQ(listColumn(QStringLiteral("W0001_ID & ':' & W0001_KOKYAKU_ID & W0001_SENTAKU")), before);
}

// ---- saved lists --------------------------------------------------------------------

TEST_F(UpsellFixture, savedListComesBackWithItsOrderMarksSortAndFilter)
{
    linkDemoDataSet();
    UpsellFilter f;
    f.bKeiyakukeitai = true;
    f.strKeiyakukeitai = QStringLiteral("個人");
    upsell.ZOVFunc_SetShiborilimiList(*db, f);
    const qint32 rows = buildList();
    upsell.ZOVFunc_SetNarabikaeList(*db, QStringLiteral("氏名"), QStringLiteral("降順"), QStringLiteral("ID"),
                                    QString(), QString(), QString(), QString(), QString(), QString(), QString());
    upsell.ZOVFunc_SetNarabikae(*db);
    upsell.ZOVFunc_SetSentakuSet(*db, 1, 2, true);
    // Taken after sorting and marking. Each entry is the customer number followed by the
    // one-character mark, and its position stands for the row's place in the list.
    const QStringList order = listColumn(QStringLiteral("W0001_KOKYAKU_ID & W0001_SENTAKU"));

    qint32 id = 0;
    // Creates the list's entry and returns its number in id. The three calls below store the rows,
    // the sort keys and the filter under that number, so this one has to come first.
    ASSERT_TRUE(upsell.ZOVFunc_SaveList(*db, QStringLiteral("個人の一覧"), at(2012, 4, 1), QStringLiteral("P"),
                                        QStringLiteral("個人"), id));
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(upsell.ZOVFunc_SaveKokyakujyoho(*db, id));
    EXPECT_TRUE(upsell.ZOVFunc_SaveNarabikae(*db, id));
    EXPECT_TRUE(upsell.ZOVFunc_SaveShiborikomijyoken(*db, id));
    Recordset saved;
    ASSERT_TRUE(upsell.ZOVFunc_GetYomikomiList(*db, saved));
    EXPECT_EQ(saved.field(2).toString(), QStringLiteral("個人の一覧"));
    // 2012 is year 24 of Heisei, since 1989 is year 1.
    EXPECT_EQ(saved.field(3).toString(), QStringLiteral("平成24年04月01日"));
    EXPECT_EQ(saved.field(4).toInt(), rows);

    // Everything else changes; a customer leaves the data set.
    upsell.ZOVFunc_ResetWorkTable(*db);
    // Removes the sixth customer in the saved order. The last character of the entry is the mark
    // and is cut off to leave the number.
    db->execute(QStringLiteral("DELETE FROM L1001 WHERE T1001_KOKYAKU_ID = ?"),
                {order[5].left(order[5].size() - 1).toInt()});
    qint32 count1 = 0, pages = 0;
    // Brings back the rows alone; sort keys and filter have their own calls. A saved customer who
    // is no longer in the data set is left out.
    ASSERT_TRUE(upsell.ZOVFunc_LoadKokyakujyoho(*db, 10, id, count1, pages));
    EXPECT_TRUE(upsell.ZOVFunc_LoadNarabikae(*db, id));
    EXPECT_TRUE(upsell.ZOVFunc_LoadShiborikomijyoken(*db, id));
    EXPECT_EQ(count1, rows - 1);
    // Rounds up to whole pages of 10: 25 rows would give (25 + 9) / 10 = 3.
    EXPECT_EQ(pages, (rows - 1 + 9) / 10);
    QStringList expected = order;
    expected.removeAt(5);
    // The other customers keep their saved order and marks, and the row numbers close up over the
    // missing one.
    EXPECT_EQ(listColumn(QStringLiteral("W0001_KOKYAKU_ID & W0001_SENTAKU")), expected);
    EXPECT_EQ(listColumn(QStringLiteral("W0001_ID")).last(), QString::number(rows - 1));
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM W0003")), 2);
    UpsellFilter back;
    upsell.ZOVFunc_GetShiborilimiList(*db, back);
    EXPECT_TRUE(back.bKeiyakukeitai);
    EXPECT_EQ(back.strKeiyakukeitai, QStringLiteral("個人"));

    // The next list gets the next number; an unknown list leaves the work list whole.
    ASSERT_TRUE(upsell.ZOVFunc_SaveList(*db, QStringLiteral("二つ目"), at(2012, 4, 2), QString(), QString(), id));
    EXPECT_EQ(id, 2);
    // The list number is checked before the work list is replaced, so an unknown number returns
    // false and the current rows stay.
    EXPECT_FALSE(upsell.ZOVFunc_LoadKokyakujyoho(*db, 10, 99, count1, pages));
    EXPECT_EQ(listColumn(QStringLiteral("W0001_KOKYAKU_ID & W0001_SENTAKU")), expected);
    // An empty work list cannot be saved, which the next line expects as a false.
    upsell.ZOVFunc_ResetW0001(*db);
    EXPECT_FALSE(upsell.ZOVFunc_SaveList(*db, QStringLiteral("空"), at(2012, 4, 3), QString(), QString(), id));
}

// ---- plans ---------------------------------------------------------------------------

TEST_F(UpsellFixture, plansAreListedWithoutDummyAttachedByListedNameOnly)
{
    QStringList plans(5);
    qint32 planCount = -1;
    upsell.ZOVFunc_GetPlanMeisho(plans, planCount);
    EXPECT_EQ(planCount, 1);
    // Plan names start at index 1, so a list of 5 has room for four plans.
    EXPECT_EQ(plans[1], plenora::DemoPlanName);

    // The Dummy plan exists as a name to skip: it is neither listed nor accepted here.
    EXPECT_FALSE(upsell.ZOVFunc_ChangePlanLinkDir(*db, QStringLiteral("Dummy")));
    // The name is compared with the listed plans and not merely joined to a path, so a relative
    // path is refused like any unknown name.
    EXPECT_FALSE(upsell.ZOVFunc_ChangePlanLinkDir(*db, QStringLiteral("../System")));
    EXPECT_FALSE(upsell.ZOVFunc_ChangePlanLinkDir(*db, QStringLiteral("NoSuchPlan")));
    // Before a plan is attached the answer is the text FALSE, not an empty text or a Boolean.
    EXPECT_EQ(upsell.ZOVFunc_ChkSekkeishoDir(*db), QStringLiteral("FALSE"));
    ASSERT_TRUE(upsell.ZOVFunc_ChangePlanLinkDir(*db, plenora::DemoPlanName));
    // Attaching the plan that is already attached succeeds too, so callers need not check first.
    EXPECT_TRUE(upsell.ZOVFunc_ChangePlanLinkDir(*db, plenora::DemoPlanName));
    EXPECT_EQ(upsell.ZOVFunc_ChkSekkeishoDir(*db), QStringLiteral("Plenora2012"));

    QString type = QStringLiteral("unchanged");
    upsell.ZOVFunc_GetPlanHokenshurui(*db, type);
    EXPECT_EQ(type, QStringLiteral("終身保険"));
    // Copies the attached plan's customer conditions into the filter row, so a plan must be
    // attached by now. They describe whom to offer the plan to: this whole-life plan looks for
    // customers with term insurance.
    upsell.ZOVFunc_SetPlanJyoken(*db);
    UpsellFilter f;
    upsell.ZOVFunc_GetShiborilimiList(*db, f);
    EXPECT_EQ(f.strPlan, plenora::DemoPlanName);
    EXPECT_TRUE(f.bMannenrei);
    EXPECT_EQ(f.strMannenreiTo, QStringLiteral("65"));
    EXPECT_EQ(f.strHokenshurui, QStringLiteral("定期保険　"));

    // The plan filter builds the list of term customers aged 30 to 65.
    linkDemoDataSet();
    const qint64 expected =
        count(*db, QStringLiteral("SELECT count(*) FROM L1001 WHERE T1001_HIHOKENSHA_MANNENREI BETWEEN 30 AND 65 "
                                  "AND T1001_KEIYAKU_HOKENSHURUI = '定期保険'"));
    // Nothing was typed into the filter here; the list is built purely from the conditions the
    // plan supplied.
    EXPECT_EQ(buildList(), expected);
}

TEST_F(UpsellFixture, withoutTheSettingTheDatabaseAndThePlansNameTheMissingKey)
{
    // Puts settings without the password in place. The fixture's database is already open, so the
    // second call still gets as far as the plan's own file.
    platform::settings::Settings::setCurrent(platform::settings::Settings::defaults());
    for (auto call : std::initializer_list<std::function<void()>>{
             [] { plenora::openUpsellDatabase(); },
             [this] { upsell.ZOVFunc_ChangePlanLinkDir(*db, plenora::DemoPlanName); }}) {
        try {
            call();
            // Records the failure without leaving the loop, so the second call is tried even if
            // the first raises no error.
            ADD_FAILURE() << "no error";
        } catch (const platform::settings::SettingsError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("UpsellMdbPassword")));
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("PLENORA_UPSELL_MDB_PASSWORD")));
        }
    }
}

// ---- illustration linkage -----------------------------------------------------------

TEST_F(UpsellFixture, linkageCheckAllowsOneToThreeHundredMarkedCustomers)
{
    linkDemoDataSet();
    buildList();
    QString text;
    // Clears the data set's own marks as well, so the check starts from no marked customer at all.
    upsell.ZOVFunc_SetSentakuSet(*db, 1, 60, false);
    EXPECT_FALSE(upsell.ZOVFunc_ChkSekkeishoRendo(*db, text));
    EXPECT_EQ(text, QStringLiteral("1件も選択されていません。"));
    // 300 rows pass, 301 do not.
    QList<QVariantList> marked;
    // Customer numbers 1001 to 1300 do not collide with the demo customers 1 to 60.
    for (int k = 1; k <= 300; ++k)
        marked.append({1000 + k, QStringLiteral("選")});
    {
        // One transaction around the batch; the rows count only once it is committed.
        platform::db::Transaction t(*db);
        db->executeMany(QStringLiteral("INSERT INTO W0001 (W0001_KOKYAKU_ID, W0001_SENTAKU) VALUES (?, ?)"), marked);
        t.commit();
    }
    EXPECT_TRUE(upsell.ZOVFunc_ChkSekkeishoRendo(*db, text));
    // On success the message from the refused check above is cleared, so an empty text goes with
    // true.
    EXPECT_EQ(text, QString());
    // One of the demo rows is marked on top of the 300, which makes 301.
    upsell.ZOVFunc_SetSentakuSet(*db, 1, 1, true);
    EXPECT_FALSE(upsell.ZOVFunc_ChkSekkeishoRendo(*db, text));
    EXPECT_EQ(text,
              QStringLiteral("Plenora2008は一度に300件までしか設計できません。\n選択数を300以下にしてください。"));
}

TEST_F(UpsellFixture, linkageTableTakesTheLastFittingPlanRowAndReadersFollowIt)
{
    linkDemoDataSet();
    buildList();
    // The plan rows in L2002 are reached through the plan's link, so this has to come before the
    // table is filled.
    ASSERT_TRUE(upsell.ZOVFunc_ChangePlanLinkDir(*db, plenora::DemoPlanName));
    // Removes all marks, so the linkage table receives exactly the four persons set up below.
    upsell.ZOVFunc_SetSentakuSet(*db, 1, 60, false);
    // Four persons: a man of 35, a woman of 35, a woman of 55 and a man of 80.
    const QList<QVariantList> people = {{1, 35, QStringLiteral("男性")},
                                        {2, 35, QStringLiteral("女性")},
                                        {3, 55, QStringLiteral("女性")},
                                        {4, 80, QStringLiteral("男性")}};
    for (const QVariantList &p : people)
        db->execute(QStringLiteral("UPDATE W0001 SET W0001_SENTAKU = '選', W0001_HIHOKENSHA_MANNENREI = ?, "
                                   "W0001_HIHOKENSHA_SEIBETSU = ? WHERE W0001_ID = ?"),
                    {p[1], p[2], p[0]});
    ASSERT_TRUE(upsell.ZOVFunc_SetRendoTable(*db));
    Recordset rs = db->openRecordset(QStringLiteral(
        "SELECT W0005_ID, W0005_HIHOKENSHA_SEIBETSU, W0005_1_HOKENKINGAKU FROM W0005 ORDER BY W0005_ID"));
    // Sex is shortened from two characters to one on the way. The sum comes from the last plan row
    // that fits age and sex; no row fits the man of 80, yet he is kept, with an empty sum.
    const QList<std::pair<QString, QVariant>> expected = {{QStringLiteral("男"), 10000000},
                                                          {QStringLiteral("女"), 8000000},
                                                          {QStringLiteral("女"), 5000000},
                                                          {QStringLiteral("男"), QVariant()}};
    for (const auto &[sex, sum] : expected) {
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.field(1).toString(), sex);
        EXPECT_EQ(rs.field(2), sum) << rs.field(0).toInt();
        rs.moveNext();
    }
    Recordset readers;
    QString payment;
    upsell.ZOVFunc_GetRendoHaraikatadata(*db, readers, payment);
    EXPECT_EQ(payment, QStringLiteral("月払（口座振替）"));
    upsell.ZOVFunc_GetRendoInsdata(*db, readers, 1);
    EXPECT_EQ(readers.fieldName(0), QStringLiteral("W0005_1_KATAMEISHO"));
    // Number 7 gives the same first column as number 1 and no error.
    upsell.ZOVFunc_GetRendoInsdata(*db, readers, 7);
    EXPECT_EQ(readers.fieldName(0), QStringLiteral("W0005_1_KATAMEISHO"));
    upsell.ZOVFunc_GetRendoKeiyakushadata(*db, readers, QStringLiteral("HOJIN"));
    EXPECT_EQ(readers.fieldName(0), QStringLiteral("W0005_KEIYAKUSHA_SHIMEI"));
    // Both kinds of contractor lead with the contractor's name, and lower-case letters are
    // accepted.
    upsell.ZOVFunc_GetRendoKeiyakushadata(*db, readers, QStringLiteral("kojin"));
    EXPECT_EQ(readers.fieldName(0), QStringLiteral("W0005_KEIYAKUSHA_SHIMEI"));
    upsell.ZOVFunc_GetRendoHihodata(*db, readers);
    EXPECT_EQ(readers.fieldCount(), 3);
    upsell.ZOVFunc_DelRendoData(*db);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM W0005")), 0);

    // Without plan rows the customers come without plan values.
    db->execute(QStringLiteral("DELETE FROM L2002"));
    // Returns false, but the four customers are written all the same; the result tells whether
    // plan values were found, not whether the table was filled.
    EXPECT_FALSE(upsell.ZOVFunc_SetRendoTable(*db));
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM W0005 WHERE W0005_PSKUBUN IS NULL")), 4);
}

TEST_F(UpsellFixture, handOverFileHoldsFourFixedLinesAndRefusesLineBreaks)
{
    QString path;
    // The path is looked up by its key, the same file that ZOVFunc_CreateIniFile writes without
    // being given a path.
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("UpSellFlag"), path));
    ASSERT_TRUE(upsell.ZOVFunc_CreateIniFile(QStringLiteral("/opt/ツール"), QStringLiteral("HOJIN"), true, false));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // In the system code page, which the illustration tool reads it in.
    EXPECT_EQ(file.readAll(),
              platform::text::toCp932(QStringLiteral("/opt/ツール\r\nKEIYAKUSHAKUBUN:HOJIN\r\n"
                                                     "GASSANKUBUN    :True\r\nHIHOKENSHAJYOHO:False\r\n")));
    file.close();
    // A folder the code page cannot carry is refused, the file kept.
    EXPECT_FALSE(upsell.ZOVFunc_CreateIniFile(QStringLiteral("/opt/𠮷"), QStringLiteral("KOJIN"), false, false));
    // The tool reads the file line by line, so a folder holding a line break would turn four lines
    // into five. The text is refused as a whole, not shortened.
    EXPECT_FALSE(upsell.ZOVFunc_CreateIniFile(QStringLiteral("/opt/x\r\nGASSANKUBUN    :False"),
                                              QStringLiteral("KOJIN"), false, false));
    // A line feed on its own is enough for a refusal, and the rule covers the contractor kind as
    // well as the folder.
    EXPECT_FALSE(upsell.ZOVFunc_CreateIniFile(QStringLiteral("/opt/x"), QStringLiteral("KOJIN\n"), false, false));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // None of the three refused calls touched the file: it still begins with the folder of the
    // first, successful one.
    EXPECT_TRUE(file.readAll().startsWith(platform::text::toCp932(QStringLiteral("/opt/ツール\r\n"))));
}

TEST_F(UpsellFixture, toolIdSwitchGivesEachPersonItsOwnIdAndBack)
{
    std::optional<Database> work;
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(work, QStringLiteral("WorkTable"), QStringLiteral(" ")));
    // Two persons under one tool id and one under another, which has to keep its id throughout.
    for (const auto &[tool, person] : QList<std::pair<QString, int>>{
             {QStringLiteral("MKT1204"), 1}, {QStringLiteral("MKT1204"), 12}, {QStringLiteral("MKT1101"), 1}}) {
        work->execute(QStringLiteral("INSERT INTO T_HihokenshaJyoho (Id_Tool, Id_Hihokensha) VALUES (?, ?)"),
                      {tool, person});
        work->execute(QStringLiteral("INSERT INTO T_NenkinbaraiJyoho (Id_Tool, Id_Hihokensha, Id_Nenkin) "
                                     "VALUES (?, ?, 'CV1')"),
                      {tool, person});
    }
    // Returns the tool ids of a table in sorted order, so the comparison does not depend on the
    // order of insertion. A table name cannot be bound as a parameter, so it is joined into the
    // text; the callers pass fixed names.
    auto ids = [&](const char *table) {
        QStringList out;
        for (Recordset rs = work->openRecordset(QStringLiteral("SELECT Id_Tool FROM ") + QString::fromLatin1(table)
                                                + QStringLiteral(" ORDER BY Id_Tool"));
             !rs.eof(); rs.moveNext())
            out.append(rs.field(0).toString());
        return out;
    };
    // Appends the person's number with three digits: person 1 becomes 001 and person 12 becomes
    // 012. Both tables have to change alike, or annuity rows would lose their person.
    upsell.ChgToolIdForUpsellBefore(QStringLiteral("MKT1204"));
    const QStringList switched = {QStringLiteral("MKT1101"), QStringLiteral("MKT1204001"),
                                  QStringLiteral("MKT1204012")};
    EXPECT_EQ(ids("T_HihokenshaJyoho"), switched);
    EXPECT_EQ(ids("T_NenkinbaraiJyoho"), switched);
    // Takes the plain tool id, not a switched one, and removes the three digits from the ids that
    // belong to it.
    upsell.ChgToolIdForUpsellAfter(QStringLiteral("MKT1204"));
    const QStringList back = {QStringLiteral("MKT1101"), QStringLiteral("MKT1204"), QStringLiteral("MKT1204")};
    EXPECT_EQ(ids("T_HihokenshaJyoho"), back);
    EXPECT_EQ(ids("T_NenkinbaraiJyoho"), back);
    // A tool id is no pattern: "MKT1*" matches only itself.
    upsell.ChgToolIdForUpsellAfter(QStringLiteral("MKT1*"));
    EXPECT_EQ(ids("T_HihokenshaJyoho"), back);
}

} // namespace

namespace {

// One operator's session on the demo folder, in the order the tool runs it.
TEST_F(UpsellFixture, operatorSessionFromLoginToTheHandOver)
{
    // One moment for the whole session, so that login, renewal and linking agree on the day.
    const QDateTime now(Today, QTime(10, 0));
    qint16 flag = -1;
    upsell.ZOVFunc_ChkKidoPassword(*db, Demo, now, flag);
    ASSERT_EQ(flag, 0);
    // The demo data set's password is 61 days old: the login renews it.
    const QString before = db->openRecordset(QStringLiteral("SELECT T0001_PASSWORD FROM T0001")).field(0).toString();
    // Has to come before ZOVFunc_ChangeLinkDir: the renewal re-keys the files, and the links must
    // be made with the password that is then valid.
    upsell.ZOVFunc_ChgDBPassword(*db, now);
    EXPECT_NE(db->openRecordset(QStringLiteral("SELECT T0001_PASSWORD FROM T0001")).field(0).toString(), before);

    Recordset sets;
    ASSERT_TRUE(upsell.ZOVFunc_GetSanshoList(*db, sets));
    QString name, file;
    QDate recalculated;
    bool stale = false;
    ASSERT_TRUE(upsell.ZOVFunc_GetSanshoData(*db, sets.field(0).toInt(), name, recalculated, file, stale));
    EXPECT_TRUE(stale);
    // Uses the folder name that ZOVFunc_GetSanshoData just returned and asks for the start
    // password once more.
    ASSERT_TRUE(upsell.ZOVFunc_ChangeLinkDir(*db, file, now, Demo));
    // Runs before the filter, because the age bounds are compared with the ages stored in the data
    // set and these are as of the last recalculation.
    upsell.ZOVFunc_Saikeisan(*db, Today, sets.field(0).toInt());
    ASSERT_TRUE(upsell.ZOVFunc_GetSanshoData(*db, 1, name, recalculated, file, stale));
    EXPECT_FALSE(stale);

    UpsellFilter f;
    f.bMannenrei = true;
    f.strMannenreiFrom = QStringLiteral("30");
    f.strMannenreiTo = QStringLiteral("70");
    f.bHokenshurui = true;
    f.strHokenshurui = QStringLiteral("終身保険");
    upsell.ZOVFunc_SetShiborilimiList(*db, f);
    qint32 rows = 0, pages = 0;
    ASSERT_TRUE(upsell.ZOVFunc_SetWorkTableDataSet(*db, 4, rows, pages));
    EXPECT_EQ(rows, count(*db, QStringLiteral("SELECT count(*) FROM L1001 WHERE T1001_KEIYAKU_HOKENSHURUI = "
                                              "'終身保険' AND T1001_HIHOKENSHA_MANNENREI BETWEEN 30 AND 70")));
    upsell.ZOVFunc_SetNarabikaeList(*db, QStringLiteral("生年月日"), QString(), QString(), QString(), QString(),
                                    QString(), QString(), QString(), QString(), QString());
    upsell.ZOVFunc_SetNarabikae(*db);
    Recordset page;
    ASSERT_TRUE(upsell.ZOVFunc_SetPageData(*db, page, 1, 4));
    // Marks by row number, so it follows the sort: the marks go to the first two customers by date
    // of birth.
    upsell.ZOVFunc_SetSentakuSet(*db, 1, 2, true);

    qint32 id = 0;
    ASSERT_TRUE(upsell.ZOVFunc_SaveList(*db, QStringLiteral("終身"), now, QString(), QString(), id));
    ASSERT_TRUE(upsell.ZOVFunc_SaveKokyakujyoho(*db, id));
    // Taken before the reset, to be compared with the list after loading. The session must go on
    // with the same order and marks.
    const QStringList saved = listColumn(QStringLiteral("W0001_KOKYAKU_ID & W0001_SENTAKU"));
    upsell.ZOVFunc_ResetWorkTable(*db);
    ASSERT_TRUE(upsell.ZOVFunc_LoadKokyakujyoho(*db, 4, id, rows, pages));
    EXPECT_EQ(listColumn(QStringLiteral("W0001_KOKYAKU_ID & W0001_SENTAKU")), saved);

    ASSERT_TRUE(upsell.ZOVFunc_ChangePlanLinkDir(*db, plenora::DemoPlanName));
    QString text;
    // Needs between 1 and 300 marked rows. The two marks have just come back from the saved list,
    // so a load without marks would stop the session here.
    ASSERT_TRUE(upsell.ZOVFunc_ChkSekkeishoRendo(*db, text));
    const QString tool = upsell.ZOVFunc_ChkSekkeishoDir(*db);
    ASSERT_TRUE(upsell.ZOVFunc_SetRendoTable(*db));
    // Written after the linkage table is filled. The folder in its first line is the one found
    // through the attached plan.
    ASSERT_TRUE(upsell.ZOVFunc_CreateIniFile(tool, QStringLiteral("KOJIN"), false, true));
    Recordset persons;
    upsell.ZOVFunc_GetRendoKeiyakushadata(*db, persons, QStringLiteral("KOJIN"));
    int handed = 0;
    for (; !persons.eof(); persons.moveNext())
        ++handed;
    // The two customers marked in rows 1 and 2, after saving, reset, loading and the copy to
    // W0005.
    EXPECT_EQ(handed, 2);
    upsell.ZOVFunc_DelRendoData(*db);
}

} // namespace
