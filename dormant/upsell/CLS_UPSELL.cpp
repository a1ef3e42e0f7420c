/*
 * Serves the upsell customer lists from one open database, whose tables carry the state from call
 * to call. ZOVFunc_ChangeLinkDir checks the start password and attaches a data set as L1001 to
 * L1006; the filter in W0002 then selects the customers of the list W0001, and the sort keys in
 * W0003 renumber it. List, filter and sort order can be saved in the data set and loaded again.
 * For the illustration tool the marked customers go to W0005 and are completed from the attached
 * plan. Some operations answer false on failure, others throw.
 */
#include "dormant/upsell/CLS_UPSELL.h"

#include "dormant/upsell/StartPassword.h"
#include "dormant/upsell/UpsellTables.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Transaction.h"
#include "platform/db/Values.h"
#include "platform/fs/SafeFile.h"
#include "platform/settings/Settings.h"
#include "platform/text/CodePage.h"
#include "platform/text/Rounding.h"
#include "platform/text/TextError.h"
#include "platform/ui/Seams.h"
#include "platform/boundary/FailedOperation.h"

#include <QDir>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <limits>

namespace plenora {

using platform::boundary::failedOperation;

using platform::db::Database;
using platform::db::DbError;
using platform::db::Recordset;
using platform::db::Transaction;

namespace {

Q_LOGGING_CATEGORY(lcUpsell, "plenora.dormant.upsell")

const QString Selected = QStringLiteral("選");
// A full-width blank and not an empty text. The filter writer also appends it to the plan name and
// the type texts; trimBlanks takes it off again before a type is compared.
const QString NotSelected = QStringLiteral("　");
const QString EraDate = QStringLiteral("ggge年mm月dd日");

// The run tool id's per-person suffix and the selection limit of one linkage.
constexpr qint64 MaxLinkedCustomers = 300;

// A data set's password lives this many days before the next login renews it;
// the start password as long before it must be changed.
constexpr int PasswordLifeDays = 60;

// Leading and trailing blanks, half-width and full-width alike.
QString trimBlanks(const QString &text)
{
    // `begin` and `end` enclose the part to keep, `end` excluded. In a text of blanks only,
    // `begin` runs up to `end` and the answer is empty; blanks between other characters stay.
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\u3000'; };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// Slot `index` (from 1) of a caller's array.
QString &slot(QStringList &array, qint64 index)
{
    // The callers count from 1, so slot 0 stays unused and an array for n entries needs n + 1
    // slots. An array that is too small throws; it is not enlarged.
    if (index < 0 || index >= array.size())
        throw UpsellError(UpsellError::Code::ArrayTooSmall,
                          QStringLiteral("array of %1 slots too small for entry %2").arg(array.size()).arg(index));
    return array[index];
}

QString upsellFolder()
{
    QString dir;
    // An unknown folder is answered as an empty text, which the callers test before they build a
    // path from it.
    if (!CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("UpsellData"), dir))
        return QString();
    return dir;
}

// The files of a data set: its main file and its name file (the scrambled
// reversed name), under the upsell folder's "Data".
QString dataSetFile(const QString &folder, const QString &dataSetName, bool nameFile)
{
    const CLS_COMMON common;
    const QString scrambled = common.ZOVFunc_EnCrypt(nameFile ? common.ZOVFunc_TurnOver(dataSetName) : dataSetName);
    return folder + QStringLiteral("/Data/") + scrambled + QStringLiteral(".mdb");
}

QString prefixed(const QString &prefix, const QStringList &suffixes)
{
    QStringList names;
    for (const QString &s : suffixes)
        names.append(prefix + s);
    return names.join(QStringLiteral(", "));
}

// "W0001_KOKYAKU_ID, W0001_SENTAKU, …": the 19 list columns under `prefix`.
QString customerList(const QString &prefix) { return prefixed(prefix, upsell::customerColumns()); }

// The list columns taken from the data set: every L1001 column of the same
// suffix, the mark from `markColumn`, the name from L1006.
QString customerSource(const QString &markColumn)
{
    // Goes through the columns in the same order as customerList, because INSERT … SELECT pairs
    // the two lists by position. A column added on one side only would shift each value after it.
    QStringList names;
    for (const QString &suffix : upsell::customerColumns()) {
        if (suffix == u"HIHOKENSHA_SHIMEI")
            names.append(QStringLiteral("L1006.T1006_HIHOKENSHA_SHIMEI"));
        else if (suffix == u"SENTAKU")
            names.append(markColumn);
        else
            names.append(QStringLiteral("L1001.T1001_") + suffix);
    }
    return names.join(QStringLiteral(", "));
}

// A period of whole calendar months as years × 100 + months, the months
// taking the sign of the period (−15 months is −103).
qint32 periodForm(qint64 months) { return qint32((months / 12) * 100 + months % 12); }

qint64 monthsBetween(const QDate &from, const QDate &to)
{
    // Counts calendar months and ignores the day: from 31 January to 1 February is 1. November
    // 2010 to February 2012 gives 24 - 9 = 15, which periodForm turns into 103. An end before the
    // start gives a negative number.
    return qint64(to.year() - from.year()) * 12 + (to.month() - from.month());
}

// The last day on which the insured keeps the insurance age of `day`. The
// insurance age is the age in completed years, one more once more than six
// months have passed since the last birthday; so it rises on the day after
// the half-year point, and this is the next half-year point on or after `day`.
QDate insuranceAgeDeadline(const QDate &birth, const QDate &day, qint16 completedAge)
{
    // `completedAge` has to be the age in completed years on `day`, or the wrong birthday is
    // taken. Born on 10 March 1970, aged 39: for 1 May 2009 the answer is 10 September 2009, for 1
    // October 2009 it is 10 September 2010. Where the target month is shorter, addMonths takes its
    // last day.
    const QDate lastBirthday = birth.addYears(completedAge);
    const QDate halfYear = lastBirthday.addMonths(6);
    return halfYear >= day ? halfYear : lastBirthday.addYears(1).addMonths(6);
}

// Empties the customer list and numbers it from 1 again; throws on failure
// (the operations that run it inside their own transaction).
void emptyCustomerList(Database &db)
{
    // Pages and marks address the customers by W0001_ID, so a new fill has to start at 1 and leave
    // no gaps. Emptying the table without resetting its counter would break that.
    db.execute(QStringLiteral("DELETE FROM W0001"));
    db.resetAutoNumber(QStringLiteral("W0001"));
}

qint32 highestListId(Database &db, bool &empty)
{
    // Max over an empty table still answers one row, holding NULL, so the field can be read
    // without testing for the end. As the list is numbered from 1 without gaps, the highest number
    // is also the count of customers.
    const QVariant highest = db.openRecordset(QStringLiteral("SELECT Max(W0001_ID) FROM W0001")).field(0);
    empty = !highest.isValid();
    return empty ? 0 : qint32(highest.toLongLong());
}

// A bound of the filter: the trimmed number, or the default for a value never written.
qint64 numberBound(const QVariant &stored, const QString &fallback, const QString &what)
{
    if (!stored.isValid())
        return fallback.toLongLong();
    try {
        return platform::text::cLng(trimBlanks(stored.toString()));
    } catch (const platform::text::TextError &) {
        throw UpsellError(UpsellError::Code::BadFilterBound, QStringLiteral("filter bound %1 is no number").arg(what));
    }
}

// A year-month bound: both parts Null give the default; one of them alone is
// an error. The lower bound is the first day of that month, the upper the
// last; a month outside 1 … 12 carries into the neighbouring years.
QDate dateBound(const QVariant &year, const QVariant &month, const QString &fallback, bool upper, const QString &what)
{
    // Two parts that were never written mean that the user set no bound on this side, and the
    // item's default date is used.
    if (!year.isValid() && !month.isValid())
        return QDate::fromString(fallback, Qt::ISODate);
    if (!year.isValid() || !month.isValid())
        throw UpsellError(UpsellError::Code::BadFilterBound,
                          QStringLiteral("filter bound %1 has a year or a month only").arg(what));
    qint16 y = 0, m = 0;
    try {
        y = platform::text::cInt(trimBlanks(year.toString()));
        m = platform::text::cInt(trimBlanks(month.toString()));
    } catch (const platform::text::TextError &) {
        throw UpsellError(UpsellError::Code::BadFilterBound, QStringLiteral("filter bound %1 is no number").arg(what));
    }
    // Month 1 is the first of January, so m - 1 months are added: month 13 of 2009 is January 2010
    // and month 0 is December 2008. The upper bound steps one month on and one day back: 2009 and
    // 2 give 28 February 2009, with no table of month lengths.
    const QDate first = QDate(y, 1, 1).addMonths(m - 1);
    const QDate bound = upper ? first.addMonths(1).addDays(-1) : first;
    if (!bound.isValid())
        throw UpsellError(UpsellError::Code::BadFilterBound, QStringLiteral("filter bound %1 is no date").arg(what));
    return bound;
}

qint64 periodBound(const QVariant &year, const QVariant &month, const QString &fallback, const QString &what)
{
    if (!year.isValid() && !month.isValid())
        return fallback.toLongLong();
    if (!year.isValid() || !month.isValid())
        throw UpsellError(UpsellError::Code::BadFilterBound,
                          QStringLiteral("filter bound %1 has a year or a month only").arg(what));
    // Years × 100 + months, the form in which periodForm stores periods: 3 years and 4 months are
    // 304. Both parts are present here, so the empty fallbacks are not used.
    const qint64 value = numberBound(year, QString(), what) * 100 + numberBound(month, QString(), what);
    // The sum is formed in 64 bits, so a large year shows up in this test instead of wrapping
    // around.
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw UpsellError(UpsellError::Code::BadFilterBound, QStringLiteral("filter bound %1 out of range").arg(what));
    return value;
}

QString boolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

namespace {

QString reasonOf(UpsellError::Code code)
{
    switch (code) {
    case UpsellError::Code::ArrayTooSmall: return QStringLiteral("array too small");
    case UpsellError::Code::BadFilterBound: return QStringLiteral("bad filter bound");
    case UpsellError::Code::MissingValue: return QStringLiteral("missing value");
    case UpsellError::Code::UnknownHeading: return QStringLiteral("unknown sort heading");
    case UpsellError::Code::NoListNumberLeft: return QStringLiteral("no list number left");
    case UpsellError::Code::NoFolder: return QStringLiteral("no upsell folder");
    }
    return QStringLiteral("error");
}

} // namespace

UpsellError::UpsellError(Code code, const QString &context)
    : LayerError(reasonOf(code), context, context.toStdString())
    , m_code(code)
{
}

Database openUpsellDatabase()
{
    // The password is read before the folder is looked up. Unlike most look-ups of the folder
    // here, an unknown one throws, since there is no connection to hand back.
    const QString password = platform::settings::Settings::current().upsellMdbPassword();
    const QString folder = upsellFolder();
    if (folder.isEmpty())
        throw UpsellError(UpsellError::Code::NoFolder,
                          QStringLiteral("the upsell folder (category UpsellData) is not known"));
    Database db = Database::open(folder + QStringLiteral("/System.mdb"), password);
    // The list, the sort buffer and the sorts of their copies run through
    // thousands of rows: a larger page cache and sorts in memory keep a
    // re-sort of a large data set from spilling to temporary files.
    db.execute(QStringLiteral("PRAGMA cache_size = -16384"));
    // Both settings belong to the connection and not to the file, so they are made at each
    // opening. A negative cache size counts in KiB: 16384 of them are 16 MiB.
    db.execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
    return db;
}

// ---- start password and data-set passwords -----------------------------------

void CLS_UPSELL::ZOVFunc_ChkKidoPassword(Database &Mydb, const QString &strPassword, const QDateTime &dtDate,
                                         qint16 &intFlag) const
{
    // The answers in `intFlag`: 0 accepted, 1 correct but expired, 2 wrong, 3 wrong and now
    // locked, 4 already locked. An empty entry is answered as wrong but not counted as a failure.
    if (trimBlanks(strPassword).isEmpty()) {
        intFlag = 2;
        return;
    }
    Recordset rs = Mydb.openRecordset(
        QStringLiteral("SELECT T0002_PASSWORD, T0002_DATE, T0002_LOCK_CNT, T0002_LOCK_FLAG FROM T0002 LIMIT 1"));
    if (rs.eof()) {
        intFlag = 2;
        return;
    }
    // The lock is tested before the password, so that even the correct password does not open a
    // locked entry.
    if (platform::db::asBool(rs.field(3))) {
        intFlag = 4;
        return;
    }
    const QString stored = rs.field(0).toString();
    if (upsell::StartPassword::matches(stored, strPassword)) {
        const QDate setOn = platform::db::asDate(rs.field(1));
        if (!setOn.isValid())
            throw UpsellError(UpsellError::Code::MissingValue, QStringLiteral("the start password has no date"));
        // Set on 1 January 2009, the password is good until midnight at the start of 2 March, 60
        // days later, and expired from then on. This return comes before the updates, so the
        // failure count and the stored form stay as they are.
        if (QDateTime(setOn.addDays(PasswordLifeDays), QTime(0, 0)) < dtDate) {
            intFlag = 1;
            return;
        }
        // A password still kept in the old scrambled form is stored hashed
        // from its first successful use on.
        if (upsell::StartPassword::isLegacy(stored))
            Mydb.execute(QStringLiteral("UPDATE T0002 SET T0002_LOCK_CNT = 0, T0002_PASSWORD = ?"),
                         {upsell::StartPassword::hash(strPassword)});
        else
            Mydb.execute(QStringLiteral("UPDATE T0002 SET T0002_LOCK_CNT = 0"));
        intFlag = 0;
        return;
    }
    // One statement raises the count and locks at the fifth failure, so two
    // checks at once cannot both count from the same value.
    Mydb.execute(QStringLiteral("UPDATE T0002 SET T0002_LOCK_CNT = T0002_LOCK_CNT + 1, "
                                "T0002_LOCK_FLAG = IIf(T0002_LOCK_CNT + 1 >= 5, True, T0002_LOCK_FLAG)"));
    // Both expressions of the UPDATE see the count as it was before, which is why the lock
    // compares count + 1: with 4 stored, the count becomes 5 and the lock is set. That fifth
    // failure answers 3, the earlier ones 2, and later tries stop at the lock with 4.
    const qint64 failures =
        Mydb.openRecordset(QStringLiteral("SELECT T0002_LOCK_CNT FROM T0002 LIMIT 1")).field(0).toLongLong();
    intFlag = failures >= 5 ? 3 : 2;
}

bool CLS_UPSELL::ZOVFunc_ChgKidoPassword(Database &Mydb, const QString &strOldPassword, const QString &strNewPassword,
                                         const QDateTime &dtDate) const
{
    try {
        qint16 flag = -1;
        ZOVFunc_ChkKidoPassword(Mydb, strOldPassword, dtDate, flag);
        // The change goes through for an expired password only: a wrong or locked one is refused,
        // and so is one that is still good. A wrong old password counts toward the lock like any
        // other failed check.
        if (flag != 1)
            return false;
        // The new date starts the next 60 days. It is stored as a plain day, the form that the
        // check reads back.
        Mydb.execute(QStringLiteral("UPDATE T0002 SET T0002_PASSWORD = ?, T0002_DATE = ?, T0002_LOCK_CNT = 0, "
                                    "T0002_LOCK_FLAG = False"),
                     {upsell::StartPassword::hash(strNewPassword), dtDate.date()});
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "start password not changed:");
    }
}

void CLS_UPSELL::ZOVFunc_ResetKidoPassword(Database &Mydb) const
{
    try {
        // Clears the count and leaves the lock flag alone, so a locked start password stays
        // locked.
        Mydb.execute(QStringLiteral("UPDATE T0002 SET T0002_LOCK_CNT = 0"));
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "failure count not reset:");
    }
}

void CLS_UPSELL::ZOVFunc_ResetWorkTable(Database &Mydb) const
{
    // Each table has its own try, so a failure at one still lets the others be emptied. The
    // numbering of W0001 is not touched here; the operations that fill the list reset it
    // themselves.
    for (const char *table : {"W0001", "W0002", "W0003", "W0004"}) {
        try {
            Mydb.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        } catch (const std::exception &e) {
            failedOperation(lcUpsell, e, "work table", table, "not emptied:");
        }
    }
}

void CLS_UPSELL::ZOVFunc_ChgDBPassword(Database &Mydb, const QDateTime &dtDate) const
{
    const QString folder = upsellFolder();
    if (folder.isEmpty())
        return;
    const CLS_COMMON common;
    try {
        Recordset rs = Mydb.openRecordset(
            QStringLiteral("SELECT T0001_DATA_DIR, T0001_PASSWORD, T0001_PASSDATE FROM T0001 ORDER BY rowid"));
        // The files must be free before their keys change.
        Mydb.detachLinks();
        for (; !rs.eof(); rs.moveNext()) {
            const QVariant passDate = rs.field(2);
            // The date is stored either with a time or as a plain day; the plain day counts from
            // midnight.
            QDateTime setAt = QDateTime::fromString(passDate.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!setAt.isValid())
                setAt = QDateTime(platform::db::asDate(passDate), QTime(0, 0));
            // Due once 60 full days have passed: `setAt` must not be later than dtDate minus 60
            // days. A row without a readable date is passed over and keeps its password.
            if (!setAt.isValid() || setAt > dtDate.addDays(-PasswordLifeDays))
                continue;
            const QString name = rs.field(0).toString();
            const QString oldPassword = common.ZOVFunc_DeCrypt(rs.field(1).toString());
            const QString newPassword = ZOVFunc_GetRandom(8);
            const QString mainFile = dataSetFile(folder, name, false);
            const QString nameFile = dataSetFile(folder, name, true);
            // The connection lives inside the lambda only, so it is gone before the next step
            // opens the same file exclusively.
            auto rekey = [](const QString &path, const QString &from, const QString &to) {
                Database db = Database::openExclusive(path, from);
                db.rekey(to);
            };
            // Both files and then the stored password, or none of them.
            rekey(mainFile, oldPassword, newPassword);
            // When the name file fails, the main file gets its old password back. Both files are
            // opened with the one password stored in T0001, so they must not differ.
            try {
                rekey(nameFile, oldPassword, newPassword);
            } catch (...) {
                rekey(mainFile, newPassword, oldPassword);
                throw;
            }
            // The stored password is the only record of the new key. If it cannot be written, both
            // files return to the old one before the error goes on. That error also ends the loop:
            // data sets done earlier keep their new passwords, later ones keep their old ones.
            try {
                Mydb.execute(QStringLiteral("UPDATE T0001 SET T0001_PASSWORD = ?, T0001_PASSDATE = ? "
                                            "WHERE T0001_DATA_DIR = ?"),
                             {common.ZOVFunc_EnCrypt(newPassword), dtDate, name});
            } catch (...) {
                rekey(nameFile, newPassword, oldPassword);
                rekey(mainFile, newPassword, oldPassword);
                throw;
            }
        }
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "data-set password renewal stopped:");
    }
    // Stands outside the first try, so the links that were detached above are attached again after
    // a failed renewal as well.
    try {
        Mydb.refreshLinks();
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "links not attached again:");
    }
}

QString CLS_UPSELL::ZOVFunc_GetRandom(qint32 lNumber) const
{
    static const QString characters = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QString text;
    // `bounded` gives an index from 0 to 61, one for each of the 62 characters. It draws on the
    // system's random source, as suits a password. A length of 0 or less gives an empty text.
    for (qint32 k = 0; k < lNumber; ++k)
        text += characters[qsizetype(QRandomGenerator::system()->bounded(quint32(characters.size())))];
    return text;
}

// ---- customer list, pages and marks -------------------------------------------

bool CLS_UPSELL::ZOVFunc_SetWorkTableDataSet(Database &Mydb, qint32 lOnePageNum, qint32 &lDataCnt,
                                             qint32 &lPageCnt) const
{
    try {
        QString where;
        QVariantList params;
        // Called before the transaction opens, so a bad filter bound throws while the list is
        // still untouched. `where` has to start empty, because it is left as it is when W0002
        // holds no row; the query then takes every customer that has a name in L1006.
        ZOVFunc_GetKensakuJyoken(Mydb, where, params);
        // Emptied and filled in one transaction: one write of the file, and
        // a failing fill leaves the list as it was.
        Transaction t(Mydb);
        emptyCustomerList(Mydb);
        Mydb.execute(QStringLiteral("INSERT INTO W0001 (") + customerList(QStringLiteral("W0001_"))
                         + QStringLiteral(") SELECT ") + customerSource(QStringLiteral("L1001.T1001_SENTAKU"))
                         + QStringLiteral(" FROM L1001 INNER JOIN L1006 ON L1001.T1001_KOKYAKU_ID = "
                                          "L1006.T1006_KOKYAKU_ID ")
                         + where + QStringLiteral(" ORDER BY L1001.T1001_KOKYAKU_ID"),
                     params);
        bool empty = false;
        // The rows number themselves in the order of the customer ids, so the highest number is
        // the count of customers found.
        const qint32 rows = highestListId(Mydb, empty);
        // No customer matching, or no page size: the list stays as filled.
        t.commit();
        if (empty || lOnePageNum == 0)
            return false;
        // 101 customers on pages of 20 make 6 pages, the last one with a single row. The two
        // counts are set on success only; a caller that gets false must not use them.
        lPageCnt = qint32(platform::text::quotientRoundedUp(rows, lOnePageNum));
        lDataCnt = rows;
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "customer list not built:");
    }
}

bool CLS_UPSELL::ZOVFunc_SetPageData(Database &Mydb, Recordset &Myrs, qint32 lPageNumber, qint32 l1PageRow) const
{
    // Page 3 of 20 rows covers the numbers 41 to 60. The limits are worked out in 64 bits and
    // refused outside 32 bits, and they fit the pages only as long as W0001_ID has no gaps.
    const qint64 lower = (qint64(lPageNumber) - 1) * l1PageRow + 1;
    const qint64 upper = qint64(lPageNumber) * l1PageRow;
    constexpr qint64 min32 = std::numeric_limits<qint32>::min(), max32 = std::numeric_limits<qint32>::max();
    if (lower < min32 || lower > max32 || upper < min32 || upper > max32)
        return false;
    try {
        // The formatted columns keep their own names, so the caller finds them under the same name
        // as in the table. A period is stored as years × 100 + months, and the mask splits it: 304
        // shows as 03年04ヶ月.
        Myrs = Mydb.openRecordset(
            QStringLiteral(
                "SELECT W0001_ID, W0001_SENTAKU, W0001_HIHOKENSHA_SHIMEI, W0001_HIHOKENSHA_SEIBETSU, "
                "Format(W0001_HIHOKENSHA_SEINENGAPPI, 'ggge年mm月dd日') AS W0001_HIHOKENSHA_SEINENGAPPI, "
                "W0001_HIHOKENSHA_MANNENREI, "
                "Format(W0001_HIHOKENSHA_HOKENNENREI_YUKOKIGEN, 'mm月dd日') AS W0001_HIHOKENSHA_HOKENNENREI_YUKOKIGEN, "
                "Format(W0001_KEIYAKU_KEIYAKUBI, 'ggge年mm月dd日') AS W0001_KEIYAKU_KEIYAKUBI, "
                "Format(W0001_KEIYAKU_KEIKAGENGETSU, '00年00ヶ月') AS W0001_KEIYAKU_KEIKAGENGETSU, "
                "Format(W0001_KEIYAKU_MANKIBI, 'ggge年mm月dd日') AS W0001_KEIYAKU_MANKIBI, "
                "Format(W0001_KEIYAKU_ZANNENGETSU, '00年00ヶ月') AS W0001_KEIYAKU_ZANNENGETSU, "
                "W0001_KEIYAKU_HOKENSHURUI, W0001_HOKENKIKAN, W0001_HOKENKINGAKU, W0001_NYUINNICHIGAKU, "
                "W0001_HOKENRYO, W0001_KEIYAKUKEITAI, W0001_KEIYAKUSHA_SHIMEI, W0001_HOKENGAISHA "
                "FROM W0001 WHERE W0001_ID >= ? AND W0001_ID <= ? ORDER BY W0001_ID"),
            {lower, upper});
        return !Myrs.eof();
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "page not read:");
    }
}

void CLS_UPSELL::ZOVFunc_ResetW0001(Database &Mydb) const
{
    const QString folder = upsellFolder();
    try {
        // Unlike emptyCustomerList, this reports a failure and does not throw, so the caller does
        // not learn of it.
        Mydb.execute(QStringLiteral("DELETE FROM W0001"));
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "customer list not emptied:");
    }
    // Without the folder the numbering is left as it is.
    if (folder.isEmpty())
        return;
    try {
        Mydb.resetAutoNumber(QStringLiteral("W0001"));
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "customer list numbering not reset:");
    }
}

void CLS_UPSELL::ZOVFunc_SetSentakuSet(Database &Mydb, qint32 lStart, qint32 lEnd, bool bSentakuFlag) const
{
    try {
        // Both ends belong to the range, and a start above the end marks nothing. The marks change
        // in the list only; they reach the data set when ZOVFunc_SaveKokyakujyoho stores the list.
        Mydb.execute(QStringLiteral("UPDATE W0001 SET W0001_SENTAKU = ? WHERE W0001_ID >= ? AND W0001_ID <= ?"),
                     {bSentakuFlag ? Selected : NotSelected, lStart, lEnd});
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "marks not set:");
    }
}

void CLS_UPSELL::ZOVFunc_Saikeisan(Database &Mydb, const QDate &dtDate, qint32 lSanshoDataID) const
{
    const CLS_GAMEN_MULTI multi;
    Recordset rs = Mydb.openRecordset(QStringLiteral("SELECT * FROM L1001 ORDER BY T1001_KOKYAKU_ID"));
    if (!rs.eof()) {
        // One transaction for speed; a failing customer still leaves those
        // before it recalculated, as a customer-by-customer run would.
        Transaction t(Mydb);
        try {
            for (; !rs.eof(); rs.moveNext()) {
                const QVariant customer = rs.field(QStringLiteral("T1001_KOKYAKU_ID"));
                const QDate birth = platform::db::asDate(rs.field(QStringLiteral("T1001_HIHOKENSHA_SEINENGAPPI")));
                const QDate contract = platform::db::asDate(rs.field(QStringLiteral("T1001_KEIYAKU_KEIYAKUBI")));
                const QDate expiry = platform::db::asDate(rs.field(QStringLiteral("T1001_KEIYAKU_MANKIBI")));
                // The figures below need all three dates, so a customer lacking one stops the run
                // with an error that names the customer.
                if (!birth.isValid() || !contract.isValid() || !expiry.isValid())
                    throw UpsellError(
                        UpsellError::Code::MissingValue,
                        QStringLiteral("customer %1 lacks a birth, contract or expiry date").arg(customer.toString()));
                const qint16 age = multi.ZOVFunc_CalcInsage(birth, dtDate);
                const qint32 elapsed = periodForm(monthsBetween(contract, dtDate));
                // An expiry in the year 9999 is not counted out: from 2009 it would come to about
                // 799000, too long for the 00年00ヶ月 mask of the page. The fixed 9912 is stored
                // instead.
                const qint32 remaining = expiry.year() == 9999 ? 9912 : periodForm(monthsBetween(dtDate, expiry));
                const QDate deadline = insuranceAgeDeadline(birth, dtDate, age);
                // One list serves both updates, so their placeholders have to keep the same order,
                // with the customer id last for the WHERE. The data set and the current list
                // change together, and a customer who is not in the list simply matches no row
                // there.
                const QVariantList values = {age, elapsed, remaining, deadline, customer};
                Mydb.execute(QStringLiteral("UPDATE L1001 SET T1001_HIHOKENSHA_MANNENREI = ?, "
                                            "T1001_KEIYAKU_KEIKAGENGETSU = ?, T1001_KEIYAKU_ZANNENGETSU = ?, "
                                            "T1001_HIHOKENSHA_HOKENNENREI_YUKOKIGEN = ? WHERE T1001_KOKYAKU_ID = ?"),
                             values);
                Mydb.execute(QStringLiteral("UPDATE W0001 SET W0001_HIHOKENSHA_MANNENREI = ?, "
                                            "W0001_KEIYAKU_KEIKAGENGETSU = ?, W0001_KEIYAKU_ZANNENGETSU = ?, "
                                            "W0001_HIHOKENSHA_HOKENNENREI_YUKOKIGEN = ? WHERE W0001_KOKYAKU_ID = ?"),
                             values);
            }
        } catch (...) {
            // Keeps the customers finished so far and passes the error on. The calculation day in
            // T0001 is not written in that case, so the data set does not count as recalculated.
            t.commit();
            throw;
        }
        Mydb.execute(QStringLiteral("UPDATE T0001 SET T0001_KEISAN_JIKKOBI = ? WHERE T0001_ID = ?"),
                     {dtDate, lSanshoDataID});
        t.commit();
        return;
    }
    // A data set without customers has nothing to compute but still records the day of the
    // calculation.
    Mydb.execute(QStringLiteral("UPDATE T0001 SET T0001_KEISAN_JIKKOBI = ? WHERE T0001_ID = ?"),
                 {dtDate, lSanshoDataID});
}

bool CLS_UPSELL::ZOVFunc_GetSanshoList(Database &Mydb, Recordset &Myrs) const
{
    try {
        Myrs = Mydb.openRecordset(
            QStringLiteral("SELECT T0001_ID, '' AS T0001_KARA, T0001_HOZON_MEISHO, "
                           "Format(T0001_YOMIKOMIBI, 'ggge年mm月dd日') AS T0001_YOMIKOMIBI, T0001_KENSU, "
                           "Format(T0001_KEISAN_JIKKOBI, 'ggge年mm月dd日') AS T0001_KEISAN_JIKKOBI FROM T0001 "
                           "WHERE T0001_ID > 0 ORDER BY T0001_ID"));
        // False stands for an empty result as well as for a failure, and the caller cannot tell
        // the two apart by the answer.
        return !Myrs.eof();
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "data sets not listed:");
    }
}

bool CLS_UPSELL::ZOVFunc_GetSanshoData(Database &Mydb, qint32 lID, QString &strHozonmeisho, QDate &dtKeisanbi,
                                       QString &strFileName, bool &bRecalcWorningFlag) const
{
    try {
        Recordset rs = Mydb.openRecordset(QStringLiteral("SELECT T0001_HOZON_MEISHO, T0001_KEISAN_JIKKOBI, "
                                                         "T0001_DATA_DIR FROM T0001 WHERE T0001_ID = ?"),
                                          {lID});
        if (rs.eof())
            return false;
        // The results are filled one after another, so a later missing value can leave the name
        // already set while the answer is false. They are to be used after true only.
        if (!rs.field(0).isValid())
            return false;
        strHozonmeisho = rs.field(0).toString();
        const QDate day = platform::db::asDate(rs.field(1));
        if (!day.isValid())
            return false;
        dtKeisanbi = day;
        if (!rs.field(2).isValid())
            return false;
        strFileName = rs.field(2).toString();
        // The warning starts one month after the calculation: done on 10 March, it is still off on
        // 10 April and on from 11 April. The day comes from the clock seam, not from a parameter.
        bRecalcWorningFlag = dtKeisanbi.addMonths(1) < platform::ui::seams().clock().today();
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "data set not read:");
    }
}

bool CLS_UPSELL::ZOVFunc_ChangeLinkDir(Database &Mydb, const QString &strFileName, const QDateTime &dtDate,
                                       const QString &strPassword) const
{
    try {
        const QString folder = upsellFolder();
        if (folder.isEmpty())
            return false;
        qint16 flag = -1;
        // Only the answer 0 goes on. An expired password is refused too, and a wrong one counts
        // toward the lock.
        ZOVFunc_ChkKidoPassword(Mydb, strPassword, dtDate, flag);
        if (flag != 0)
            return false;
        Recordset rs = Mydb.openRecordset(QStringLiteral("SELECT T0001_PASSWORD FROM T0001 WHERE T0001_DATA_DIR = ?"),
                                          {strFileName});
        // A data set name without a row in T0001 is tried with an empty password.
        const QString password = rs.eof() ? QString() : CLS_COMMON().ZOVFunc_DeCrypt(rs.field(0).toString());
        const QString mainFile = dataSetFile(folder, strFileName, false);
        // The tables 1001 to 1005 lie in the main file. The names are in 1006, which lies in a
        // file of its own, and both files open with the same password.
        for (const char *table : {"1001", "1002", "1003", "1004", "1005"})
            Mydb.setLink(QStringLiteral("L") + QString::fromLatin1(table), mainFile,
                         QStringLiteral("T") + QString::fromLatin1(table), password);
        Mydb.setLink(QStringLiteral("L1006"), dataSetFile(folder, strFileName, true), QStringLiteral("T1006"),
                     password);
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "data set not linked:");
    }
}

// ---- sort order -------------------------------------------------------------

void CLS_UPSELL::ZOVFunc_SetNarabikaeList(Database &Mydb, const QString &strNarabikaeKomoku1,
                                          const QString &strNarabikaeJyun1, const QString &strNarabikaeKomoku2,
                                          const QString &strNarabikaeJyun2, const QString &strNarabikaeKomoku3,
                                          const QString &strNarabikaeJyun3, const QString &strNarabikaeKomoku4,
                                          const QString &strNarabikaeJyun4, const QString &strNarabikaeKomoku5,
                                          const QString &strNarabikaeJyun5) const
{
    const std::pair<const QString *, const QString *> keys[] = {
        {&strNarabikaeKomoku1, &strNarabikaeJyun1}, {&strNarabikaeKomoku2, &strNarabikaeJyun2},
        {&strNarabikaeKomoku3, &strNarabikaeJyun3}, {&strNarabikaeKomoku4, &strNarabikaeJyun4},
        {&strNarabikaeKomoku5, &strNarabikaeJyun5},
    };
    Mydb.execute(QStringLiteral("DELETE FROM W0003"));
    // The position counts only the headings that are filled in: with the first and the third
    // given, they are stored as 1 and 2.
    qint32 position = 1;
    for (const auto &[heading, direction] : keys) {
        const QString trimmed = trimBlanks(*heading);
        if (trimmed.isEmpty())
            continue;
        Mydb.execute(QStringLiteral("INSERT INTO W0003 (W0003_NARABIKAE_ID, W0003_NARABIKAE_KOMOKU, "
                                    "W0003_NARABIKAE_JYUNBAN) VALUES (?, ?, ?)"),
                     {position++, trimmed, trimBlanks(*direction)});
    }
}

void CLS_UPSELL::ZOVFunc_SetNarabikae(Database &Mydb) const
{
    Recordset rs = Mydb.openRecordset(QStringLiteral(
        "SELECT W0003_NARABIKAE_KOMOKU, W0003_NARABIKAE_JYUNBAN FROM W0003 ORDER BY W0003_NARABIKAE_ID"));
    QStringList order;
    for (; !rs.eof(); rs.moveNext()) {
        const QString heading = trimBlanks(rs.field(0).toString());
        if (heading.isEmpty())
            continue;
        // The heading is translated through a fixed table and never placed in the SQL itself; a
        // heading the table does not know throws before the list is touched.
        const QString column = ZOVFunc_ChgSheetKomokuToTableKomoku(heading);
        if (column.isEmpty())
            throw UpsellError(UpsellError::Code::UnknownHeading,
                              QStringLiteral("no list column for the sort heading ") + heading.left(40));
        // Only the exact text 降順 sorts downward; any other direction, an empty one included, sorts
        // upward.
        order.append(column + (rs.field(1).toString() == u"降順" ? QStringLiteral(" DESC") : QString()));
    }
    // Rows equal in every key keep their order.
    order.append(QStringLiteral("W0001_ID"));
    // The renumbering runs whole or not at all: the list keeps its order,
    // numbers and marks when a step fails.
    Transaction t(Mydb);
    // The sorted rows go through W0004 because W0001_ID is handed out on insertion: the list can
    // only be renumbered by emptying it and filling it again in the new order.
    Mydb.execute(QStringLiteral("DELETE FROM W0004"));
    Mydb.execute(QStringLiteral("INSERT INTO W0004 (") + customerList(QStringLiteral("W0004_"))
                 + QStringLiteral(") SELECT ") + customerList(QStringLiteral("W0001_"))
                 + QStringLiteral(" FROM W0001 ORDER BY ") + order.join(QStringLiteral(", ")));
    emptyCustomerList(Mydb);
    // The rowid of W0004 follows the order of insertion, so reading by it repeats the sort and the
    // new W0001_ID runs from 1 in that order. The marks are among the copied columns and move with
    // their customers.
    Mydb.execute(QStringLiteral("INSERT INTO W0001 (") + customerList(QStringLiteral("W0001_"))
                 + QStringLiteral(") SELECT ") + customerList(QStringLiteral("W0004_"))
                 + QStringLiteral(" FROM W0004 ORDER BY rowid"));
    t.commit();
}

QString CLS_UPSELL::ZOVFunc_ChgSheetKomokuToTableKomoku(const QString &strKomokumeisho) const
{
    // The heading has to match exactly, so the caller trims it first. An empty answer means that
    // it is unknown.
    for (const upsell::SortHeading &h : upsell::sortHeadings()) {
        if (h.heading == strKomokumeisho)
            return h.column;
    }
    return QString();
}

// ---- filter -----------------------------------------------------------------

void CLS_UPSELL::ZOVFunc_SetShiborilimiList(Database &Mydb, const UpsellFilter &filter) const
{
    using K = upsell::FilterItemKind;
    // W0002 holds one row at most, the current filter. It is replaced as a whole, so nothing of
    // the filter before it remains.
    Mydb.execute(QStringLiteral("DELETE FROM W0002"));
    QStringList columns;
    QVariantList values;
    for (const upsell::FilterItem &item : upsell::filterItems()) {
        // The plan name and its form carry no flag and are written in every case; they describe
        // the filter and do not select customers.
        if (item.kind == K::Plan) {
            columns << QStringLiteral("W0002_SHISAKUMEISHO") << QStringLiteral("W0002_SHISAKUKEITAI");
            values << filter.strPlan + NotSelected << filter.strPlanKeitai;
            continue;
        }
        // `flag` and `values` are pointers to members of UpsellFilter, so one loop serves each
        // item. An item that is switched off is left out of the INSERT together with its values.
        if (!(filter.*item.flag))
            continue;
        columns << QStringLiteral("W0002_") + item.name + QStringLiteral("_FLAG");
        values << true;
        for (qsizetype k = 0; k < item.values.size(); ++k) {
            const QString &value = filter.*item.values[k];
            const QString column = QStringLiteral("W0002_") + item.valueSuffixes[k];
            if (item.kind == K::Text) {
                // The sex and the contract form are written as they are, even empty.
                columns << column;
                values << value;
            } else if (!trimBlanks(value).isEmpty()) {
                // An empty bound gets no column, so it reads back as NULL, and the bound functions
                // then use the item's default. Written as an empty text, it would be taken for an
                // entered value.
                columns << column;
                values << (item.kind == K::TypeText ? value + NotSelected : value);
            }
        }
    }
    // One placeholder per column; the values are bound in the same order in which the columns were
    // collected.
    QStringList marks;
    for (qsizetype k = 0; k < columns.size(); ++k)
        marks << QStringLiteral("?");
    Mydb.execute(QStringLiteral("INSERT INTO W0002 (") + columns.join(QStringLiteral(", "))
                     + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + u')',
                 values);
}

void CLS_UPSELL::ZOVFunc_GetKensakuJyoken(Database &Mydb, QString &strSQLText, QVariantList &params) const
{
    using K = upsell::FilterItemKind;
    // Columns and comparisons come from the fixed item table and the entered values go into
    // `params`, so the filter text carries no user input. Without a filter row `params` is empty
    // and the text stays as the caller passed it.
    params.clear();
    Recordset rs = Mydb.openRecordset(QStringLiteral("SELECT * FROM W0002 LIMIT 1"));
    if (rs.eof())
        return;
    QStringList comparisons;
    for (const upsell::FilterItem &item : upsell::filterItems()) {
        if (item.kind == K::Plan
            || !platform::db::asBool(rs.field(QStringLiteral("W0002_") + item.name + QStringLiteral("_FLAG"))))
            continue;
        auto value = [&](int k) { return rs.field(QStringLiteral("W0002_") + item.valueSuffixes[k]); };
        const QString &column = item.customerColumn;
        switch (item.kind) {
        case K::Plan: break;
        case K::Text:
        case K::TypeText:
            // Trimmed here, because a type text is stored with a full-width blank at its end and
            // would otherwise equal no customer's value.
            comparisons << column + QStringLiteral(" = ?");
            params << trimBlanks(value(0).toString());
            break;
        case K::Month:
            // strftime gives the month as the text "03"; the cast makes it 3, so it compares as a
            // number. Both comparisons must hold, so a range from 11 to 2 finds nobody and does
            // not run over the turn of the year.
            comparisons << QStringLiteral("CAST(strftime('%m', ") + column + QStringLiteral(") AS INTEGER) >= ?")
                        << QStringLiteral("CAST(strftime('%m', ") + column + QStringLiteral(") AS INTEGER) <= ?");
            // The lower bound has to come before the upper one, in the order of the two
            // placeholders just added.
            params << numberBound(value(0), item.lowerDefault, item.name)
                   << numberBound(value(1), item.upperDefault, item.name);
            break;
        case K::Number:
            comparisons << column + QStringLiteral(" >= ?") << column + QStringLiteral(" <= ?");
            params << numberBound(value(0), item.lowerDefault, item.name)
                   << numberBound(value(1), item.upperDefault, item.name);
            break;
        case K::YearMonthDate:
            // Compared as whole days.
            comparisons << QStringLiteral("date(") + column + QStringLiteral(") >= ?")
                        << QStringLiteral("date(") + column + QStringLiteral(") <= ?");
            // The values 0 and 1 are year and month of the lower bound, 2 and 3 those of the upper
            // one. From 2008/4 to 2009/2 the days 1 April 2008 to 28 February 2009 are included.
            params << dateBound(value(0), value(1), item.lowerDefault, false, item.name)
                   << dateBound(value(2), value(3), item.upperDefault, true, item.name);
            break;
        case K::YearMonthPeriod:
            // Years × 100 + months keeps periods in their order, so whole numbers can be compared:
            // 2 years to 3 years 6 months is 200 to 306.
            comparisons << column + QStringLiteral(" >= ?") << column + QStringLiteral(" <= ?");
            params << periodBound(value(0), value(1), item.lowerDefault, item.name)
                   << periodBound(value(2), value(3), item.upperDefault, item.name);
            break;
        }
    }
    // With a filter row but no active item the text is empty, and the list takes its customers
    // without a condition.
    strSQLText =
        comparisons.isEmpty() ? QString() : QStringLiteral("WHERE ") + comparisons.join(QStringLiteral(" AND "));
}

// An empty W0002 means no filter, not a filter that finds nobody.
void CLS_UPSELL::ZOVFunc_ResetW0002(Database &Mydb) const { Mydb.execute(QStringLiteral("DELETE FROM W0002")); }

void CLS_UPSELL::ZOVFunc_GetShohinMeisho(Database &Mydb, qint32 &lInsCnt, QStringList &strInsName) const
{
    Recordset rs = Mydb.openRecordset(
        QStringLiteral("SELECT T1001_KEIYAKU_HOKENSHURUI FROM L1001 GROUP BY T1001_KEIYAKU_HOKENSHURUI"));
    // A data set without customers leaves the caller's count and names as they were; the count is
    // not set to 0.
    if (rs.eof())
        return;
    lInsCnt = 0;
    for (; !rs.eof(); rs.moveNext()) {
        ++lInsCnt;
        if (!rs.field(0).isValid())
            throw UpsellError(UpsellError::Code::MissingValue, QStringLiteral("an insurance type without a value"));
        // GROUP BY gives each type once. The names start at slot 1, so the array needs one slot
        // more than there are types.
        slot(strInsName, lInsCnt) = trimBlanks(rs.field(0).toString());
    }
}

void CLS_UPSELL::ZOVFunc_GetNarabikaeList(Database &Mydb, QStringList &strNarabikaeKomoku,
                                          QStringList &strNarabikaeJyun) const
{
    Recordset rs = Mydb.openRecordset(QStringLiteral(
        "SELECT W0003_NARABIKAE_KOMOKU, W0003_NARABIKAE_JYUNBAN FROM W0003 ORDER BY W0003_NARABIKAE_ID"));
    // Key n goes to slot n of both arrays, heading and direction side by side. Slots behind the
    // last key keep what the caller had in them.
    for (qint64 n = 1; !rs.eof(); rs.moveNext(), ++n) {
        if (!rs.field(0).isValid() || !rs.field(1).isValid())
            throw UpsellError(UpsellError::Code::MissingValue, QStringLiteral("a sort key without a value"));
        slot(strNarabikaeKomoku, n) = rs.field(0).toString();
        slot(strNarabikaeJyun, n) = rs.field(1).toString();
    }
}

void CLS_UPSELL::ZOVFunc_GetShiborilimiList(Database &Mydb, UpsellFilter &filter) const
{
    Recordset rs = Mydb.openRecordset(QStringLiteral("SELECT * FROM W0002 LIMIT 1"));
    for (const upsell::FilterItem &item : upsell::filterItems()) {
        // An item without a flag has a null member pointer, which must not be applied. Without a
        // filter row the flags are cleared and the texts emptied, so nothing of an earlier filter
        // stays in the caller's structure.
        if (item.flag)
            filter.*item.flag =
                !rs.eof()
                && platform::db::asBool(rs.field(QStringLiteral("W0002_") + item.name + QStringLiteral("_FLAG")));
        for (qsizetype k = 0; k < item.values.size(); ++k)
            filter.*item.values[k] =
                rs.eof() ? QString() : rs.field(QStringLiteral("W0002_") + item.valueSuffixes[k]).toString();
    }
}

// ---- plans ------------------------------------------------------------------

void CLS_UPSELL::ZOVFunc_GetPlanMeisho(QStringList &strPlanMeisho, qint32 &lPlanCnt) const
{
    const QString folder = upsellFolder();
    if (folder.isEmpty())
        return;
    // The count is cleared only once the folder is known; with an unknown folder the caller keeps
    // its old count.
    lPlanCnt = 0;
    try {
        // Symbolic links are left out, so a plan is a real file in the folder. The order is
        // whatever the file system gives.
        const QStringList files =
            QDir(folder + QStringLiteral("/Plan"))
                .entryList({QStringLiteral("*.mdb")}, QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
        for (const QString &file : files) {
            if (file == u"Dummy.mdb")
                continue;
            ++lPlanCnt;
            // The name without its four characters ".mdb" is what ZOVFunc_ChangePlanLinkDir
            // expects back.
            slot(strPlanMeisho, lPlanCnt) = file.left(file.size() - 4);
        }
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "plans listed in part:");
    }
}

bool CLS_UPSELL::ZOVFunc_ChangePlanLinkDir(Database &Mydb, const QString &strFileName) const
{
    // The plan files share the upsell database password; without it there is
    // nothing to attach, and the caller learns which setting is missing.
    const QString password = platform::settings::Settings::current().upsellMdbPassword();
    try {
        const QString folder = upsellFolder();
        if (folder.isEmpty())
            return false;
        // Only a plan that the listing offers: a name is never a path.
        const qsizetype files = QDir(folder + QStringLiteral("/Plan")).entryList({QStringLiteral("*.mdb")}).size();
        // Sized by the count of .mdb files plus the unused slot 0. The listing leaves some files
        // out but adds none, so the array is large enough.
        QStringList plans(files + 1);
        qint32 count = 0;
        ZOVFunc_GetPlanMeisho(plans, count);
        // The comparison covers the slots 1 to `count`, the names actually listed. A name with a
        // folder part equals none of them and is refused.
        if (strFileName.isEmpty() || !plans.mid(1, count).contains(strFileName))
            return false;
        const QString file = folder + QStringLiteral("/Plan/") + strFileName + QStringLiteral(".mdb");
        Mydb.setLink(QStringLiteral("L2001"), file, QStringLiteral("T2001"), password);
        Mydb.setLink(QStringLiteral("L2002"), file, QStringLiteral("T2002"), password);
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "plan not attached:");
    }
}

void CLS_UPSELL::ZOVFunc_SetPlanJyoken(Database &Mydb) const
{
    try {
        Mydb.execute(QStringLiteral("DELETE FROM W0002"));
        // The plan has to be attached as L2001 before. Both column lists come from the same
        // function and differ in the prefix only, so each column meets its counterpart by
        // position.
        Mydb.execute(QStringLiteral("INSERT INTO W0002 (") + upsell::filterColumnList(QStringLiteral("W0002_"))
                     + QStringLiteral(") SELECT ") + upsell::filterColumnList(QStringLiteral("T2001_"))
                     + QStringLiteral(" FROM L2001"));
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "plan filter not loaded:");
    }
}

void CLS_UPSELL::ZOVFunc_GetPlanHokenshurui(Database &Mydb, QString &strHokenshurui) const
{
    Recordset rs = Mydb.openRecordset(QStringLiteral("SELECT T2001_HOKENSHURUI FROM L2001"));
    // A plan without a row leaves the caller's text unchanged, whereas a row without a type is an
    // error.
    if (rs.eof())
        return;
    if (!rs.field(0).isValid())
        throw UpsellError(UpsellError::Code::MissingValue, QStringLiteral("the plan has no insurance type"));
    strHokenshurui = trimBlanks(rs.field(0).toString());
}

// ---- saved lists ------------------------------------------------------------

bool CLS_UPSELL::ZOVFunc_SaveList(Database &Mydb, const QString &strHozonmeisho, const QDateTime &dtDate,
                                  const QString &strPlan, const QString &strPlanKeitai, qint32 &lID) const
{
    try {
        // The first of the save steps: it gives out the list number `lID`, the highest one plus 1,
        // under which the customers, the sort order and the filter are stored afterwards. The
        // first list of a data set gets 1.
        const QVariant highest = Mydb.openRecordset(QStringLiteral("SELECT Max(T1002_HOZON_ID) FROM L1002")).field(0);
        if (highest.isValid() && highest.toLongLong() >= std::numeric_limits<qint32>::max())
            throw UpsellError(UpsellError::Code::NoListNumberLeft, QStringLiteral("no list number left"));
        lID = highest.isValid() ? qint32(highest.toLongLong() + 1) : 1;
        bool empty = false;
        const qint32 count = highestListId(Mydb, empty);
        // An empty customer list is not saved. `lID` is already set by then, so only an answer of
        // true makes it a valid list number.
        if (empty)
            return false;
        // A time of exactly midnight is stored as a plain day, any other with its time.
        const QVariant day = dtDate.time() == QTime(0, 0) ? QVariant(dtDate.date()) : QVariant(dtDate);
        Mydb.execute(QStringLiteral("INSERT INTO L1002 (T1002_HOZON_ID, T1002_HOZONMEISHO, T1002_HOZONBI, "
                                    "T1002_KENSU, T1002_SHISAKU, T1002_SHISAKUKEITAI) VALUES (?, ?, ?, ?, ?, ?)"),
                     {lID, strHozonmeisho, day, count, strPlan, strPlanKeitai});
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "list header not saved:");
    }
}

bool CLS_UPSELL::ZOVFunc_SaveKokyakujyoho(Database &Mydb, qint32 lID) const
{
    try {
        // Stores the position, the customer id and the mark, not the customer's data.
        // ZOVFunc_LoadKokyakujyoho fetches the data from L1001 and L1006 again, so a loaded list
        // shows their current state.
        Mydb.execute(QStringLiteral("INSERT INTO L1003 (T1003_HOZON_ID, T1003_ID, T1003_KOKYAKU_ID, T1003_SENTAKU) "
                                    "SELECT ?, W0001_ID, W0001_KOKYAKU_ID, W0001_SENTAKU FROM W0001 ORDER BY W0001_ID"),
                     {lID});
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "list customers not saved:");
    }
}

bool CLS_UPSELL::ZOVFunc_SaveNarabikae(Database &Mydb, qint32 lID) const
{
    try {
        // The headings are saved as shown on the sheet and not as column names; they are
        // translated when the sort is applied.
        Mydb.execute(QStringLiteral("INSERT INTO L1005 (T1005_HOZON_ID, T1005_NARABIKAE_ID, T1005_NARABIKAE_KOMOKU, "
                                    "T1005_NARABIKAE_JYUNBAN) SELECT ?, W0003_NARABIKAE_ID, W0003_NARABIKAE_KOMOKU, "
                                    "W0003_NARABIKAE_JYUNBAN FROM W0003 ORDER BY W0003_NARABIKAE_ID"),
                     {lID});
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "list sort order not saved:");
    }
}

bool CLS_UPSELL::ZOVFunc_SaveShiborikomijyoken(Database &Mydb, qint32 lID) const
{
    try {
        // Without a filter row this inserts nothing and still answers true; loading that list
        // later leaves W0002 empty, which again means no filter.
        Mydb.execute(QStringLiteral("INSERT INTO L1004 (T1004_HOZON_ID, ")
                         + upsell::filterColumnList(QStringLiteral("T1004_")) + QStringLiteral(") SELECT ?, ")
                         + upsell::filterColumnList(QStringLiteral("W0002_")) + QStringLiteral(" FROM W0002"),
                     {lID});
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "list filter not saved:");
    }
}

bool CLS_UPSELL::ZOVFunc_GetYomikomiList(Database &Mydb, Recordset &Myrs) const
{
    try {
        Myrs = Mydb.openRecordset(
            QStringLiteral("SELECT T1002_HOZON_ID, '' AS T1002_KARA, T1002_HOZONMEISHO, "
                           "Format(T1002_HOZONBI, 'ggge年mm月dd日') AS T1002_HOZONBI, T1002_KENSU, T1002_SHISAKU "
                           "FROM L1002 ORDER BY T1002_HOZON_ID"));
        return !Myrs.eof();
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "saved lists not read:");
    }
}

bool CLS_UPSELL::ZOVFunc_LoadKokyakujyoho(Database &Mydb, qint32 lOnePageCnt, qint32 lID, qint32 &lDataCnt,
                                          qint32 &lPageCnt) const
{
    try {
        // The current list stays whole unless the saved one loads whole.
        Transaction t(Mydb);
        emptyCustomerList(Mydb);
        // The inner joins drop saved customers that the data set no longer holds. The rows follow
        // their saved positions but are numbered anew from 1, so the list has no gaps.
        Mydb.execute(QStringLiteral("INSERT INTO W0001 (") + customerList(QStringLiteral("W0001_"))
                         + QStringLiteral(") SELECT ") + customerSource(QStringLiteral("L1003.T1003_SENTAKU"))
                         + QStringLiteral(" FROM (L1001 INNER JOIN L1006 ON L1001.T1001_KOKYAKU_ID = "
                                          "L1006.T1006_KOKYAKU_ID) INNER JOIN L1003 ON L1006.T1006_KOKYAKU_ID = "
                                          "L1003.T1003_KOKYAKU_ID WHERE L1003.T1003_HOZON_ID = ? "
                                          "ORDER BY L1003.T1003_ID"),
                     {lID});
        bool empty = false;
        const qint32 rows = highestListId(Mydb, empty);
        // Leaving before the commit undoes the emptying and the fill, so the list shown before
        // stays. ZOVFunc_SetWorkTableDataSet differs here: it commits first and leaves the list
        // empty when nobody matches.
        if (empty || lOnePageCnt == 0)
            return false;
        t.commit();
        lPageCnt = qint32(platform::text::quotientRoundedUp(rows, lOnePageCnt));
        lDataCnt = rows;
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "saved list not loaded:");
    }
}

bool CLS_UPSELL::ZOVFunc_LoadNarabikae(Database &Mydb, qint32 lID) const
{
    try {
        Mydb.execute(QStringLiteral("DELETE FROM W0003"));
        // Loads the keys only and does not sort; the saved customers already come back in their
        // saved order.
        Mydb.execute(QStringLiteral("INSERT INTO W0003 (W0003_NARABIKAE_ID, W0003_NARABIKAE_KOMOKU, "
                                    "W0003_NARABIKAE_JYUNBAN) SELECT T1005_NARABIKAE_ID, T1005_NARABIKAE_KOMOKU, "
                                    "T1005_NARABIKAE_JYUNBAN FROM L1005 WHERE T1005_HOZON_ID = ? "
                                    "ORDER BY T1005_NARABIKAE_ID"),
                     {lID});
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "saved sort order not loaded:");
    }
}

bool CLS_UPSELL::ZOVFunc_LoadShiborikomijyoken(Database &Mydb, qint32 lID) const
{
    try {
        Mydb.execute(QStringLiteral("DELETE FROM W0002"));
        // A list that was saved without a filter has no row in L1004, and W0002 then stays empty.
        Mydb.execute(QStringLiteral("INSERT INTO W0002 (") + upsell::filterColumnList(QStringLiteral("W0002_"))
                         + QStringLiteral(") SELECT ") + upsell::filterColumnList(QStringLiteral("T1004_"))
                         + QStringLiteral(" FROM L1004 WHERE T1004_HOZON_ID = ?"),
                     {lID});
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "saved filter not loaded:");
    }
}

// ---- illustration linkage -----------------------------------------------------

bool CLS_UPSELL::ZOVFunc_ChkSekkeishoRendo(Database &Mydb, QString &strText) const
{
    // Counts the marked customers of the whole list, not of the page on view.
    const qint64 count =
        Mydb.openRecordset(QStringLiteral("SELECT count(*) FROM W0001 WHERE W0001_SENTAKU = ?"), {Selected})
            .field(0)
            .toLongLong();
    if (count == 0) {
        strText = QStringLiteral("1件も選択されていません。");
        return false;
    }
    // The limit itself is allowed: 300 pass and 301 are refused. `strText` holds the message for
    // the user on refusal and is emptied on success.
    if (count > MaxLinkedCustomers) {
        strText = QStringLiteral("Plenora2008は一度に300件までしか設計できません。") + QChar(10)
                  + QStringLiteral("選択数を300以下にしてください。");
        return false;
    }
    strText.clear();
    return true;
}

QString CLS_UPSELL::ZOVFunc_ChkSekkeishoDir(Database &Mydb) const
{
    Recordset rs = Mydb.openRecordset(QStringLiteral("SELECT T2001_TOOLNAME FROM L2001"));
    // Without a plan row the answer is the text FALSE and not a truth value; the caller has to
    // compare it as text.
    if (rs.eof())
        return QStringLiteral("FALSE");
    if (!rs.field(0).isValid())
        throw UpsellError(UpsellError::Code::MissingValue, QStringLiteral("the plan names no illustration tool"));
    return rs.field(0).toString();
}

bool CLS_UPSELL::ZOVFunc_SetRendoTable(Database &Mydb) const
{
    try {
        Mydb.execute(QStringLiteral("DELETE FROM W0005"));
        // W0005_ID takes over the list number, so the linked persons keep the order of the list,
        // with gaps where customers are not marked. Only the first character of the sex is kept:
        // 男性 becomes 男.
        Mydb.execute(QStringLiteral("INSERT INTO W0005 (W0005_ID, W0005_HIHOKENSHA_SHIMEI, W0005_HIHOKENSHA_SEIBETSU, "
                                    "W0005_HIHOKENSHA_SEINENGAPPI, W0005_KEIYAKUSHA_SHIMEI, "
                                    "W0005_HIHOKENSHA_MANNENREI) SELECT W0001_ID, W0001_HIHOKENSHA_SHIMEI, "
                                    "substr(W0001_HIHOKENSHA_SEIBETSU, 1, 1), W0001_HIHOKENSHA_SEINENGAPPI, "
                                    "W0001_KEIYAKUSHA_SHIMEI, W0001_HIHOKENSHA_MANNENREI FROM W0001 "
                                    "WHERE W0001_SENTAKU = ? ORDER BY W0001_ID"),
                     {Selected});
        // Without a plan row the answer is false, yet W0005 already holds the marked customers,
        // with no plan values.
        Recordset plan = Mydb.openRecordset(QStringLiteral("SELECT * FROM L2002 ORDER BY rowid"));
        if (plan.eof())
            return false;
        // Each plan row writes over the customers it fits, so the last fitting
        // row wins. A row without a sex bound fits both sexes.
        for (; !plan.eof(); plan.moveNext()) {
            auto f = [&plan](const char *column) { return plan.field(QString::fromLatin1(column)); };
            // Cut to one character to match the form in which W0005 holds the sex.
            const QString sex = trimBlanks(f("T2002_SEX_FROM").toString()).left(1);
            // `sex` is bound twice: once to see whether it is empty, once to compare it. With one
            // row for ages 20 to 60 and a later one for 50 to 70, a person of 55 ends up with the
            // values of the later one. A person whom no row fits keeps the columns as the INSERT
            // left them.
            Mydb.execute(QStringLiteral("UPDATE W0005 SET W0005_PSKUBUN = ?, W0005_HOKENRYO = ?, W0005_ZENNOKAISU = ?, "
                                        "W0005_1_KATAMEISHO = ?, W0005_1_HOKENKIKAN = ?, W0005_1_HARAIKOMIKIKAN = ?, "
                                        "W0005_1_HOKENKINGAKU = ? WHERE W0005_HIHOKENSHA_MANNENREI >= ? AND "
                                        "W0005_HIHOKENSHA_MANNENREI <= ? AND (? = '' OR "
                                        "W0005_HIHOKENSHA_SEIBETSU = ?)"),
                         {f("T2002_PSKUBUN"), f("T2002_HOKENRYO"), f("T2002_ZENNOKAISU"), f("T2002_1_KATAMEISHO"),
                          f("T2002_1_HOKENKIKAN"), f("T2002_1_HARAIKOMIKIKAN"), f("T2002_1_HOKENKINGAKU"),
                          f("T2002_AGE_FROM"), f("T2002_AGE_TO"), sex, sex});
        }
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "linkage table not filled:");
    }
}

bool CLS_UPSELL::ZOVFunc_CreateIniFile(const QString &strToolDir, const QString &strKeiyakushaKubun, bool bGassanKubun,
                                       bool bHihokenshaJyoho) const
{
    QString path;
    if (!CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("UpSellFlag"), path))
        return false;
    // A line break inside a value would add a line the tool reads as another entry.
    for (const QString &value : {strToolDir, strKeiyakushaKubun}) {
        if (value.contains(u'\r') || value.contains(u'\n')) {
            qCWarning(lcUpsell) << "hand-over file refused: a value holds a line break";
            return false;
        }
    }
    const QString crlf = QStringLiteral("\r\n");
    // The first line is the bare tool folder; the three lines below start with labels padded to
    // one width, so their colons stand in the same place. Each line, the last included, ends in CR
    // LF.
    const QString text = strToolDir + crlf + QStringLiteral("KEIYAKUSHAKUBUN:") + strKeiyakushaKubun + crlf
                         + QStringLiteral("GASSANKUBUN    :") + boolText(bGassanKubun) + crlf
                         + QStringLiteral("HIHOKENSHAJYOHO:") + boolText(bHihokenshaJyoho) + crlf;
    // The illustration tool reads the file in the system code page; a text
    // the code page cannot carry refuses the file rather than a "?".
    try {
        // The text is converted before replaceFile is entered, so one that cannot be converted
        // leaves an existing file as it is.
        platform::fs::replaceFile(path, platform::text::toCp932(text));
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcUpsell, e, "hand-over file not written:");
    }
}

void CLS_UPSELL::ZOVFunc_GetRendoHihodata(Database &Mydb, Recordset &Myrs) const
{
    try {
        // The readers of W0005 all sort by W0005_ID, so row n of each result belongs to the same
        // person. After a failure `Myrs` is left as the caller passed it.
        Myrs = Mydb.openRecordset(QStringLiteral("SELECT W0005_HIHOKENSHA_SHIMEI, W0005_HIHOKENSHA_SEIBETSU, "
                                                 "W0005_HIHOKENSHA_SEINENGAPPI FROM W0005 ORDER BY W0005_ID"));
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "linked persons not read:");
    }
}

void CLS_UPSELL::ZOVFunc_GetRendoHaraikatadata(Database &Mydb, Recordset &Myrs, QString &strHaraikata) const
{
    try {
        // The payment method comes from the first plan row alone and holds for all linked persons;
        // without a row the caller's text stays.
        Recordset plan = Mydb.openRecordset(QStringLiteral("SELECT T2002_HARAIKATA FROM L2002 ORDER BY rowid"));
        if (!plan.eof())
            strHaraikata = plan.field(0).toString();
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "plan payment method not read:");
    }
    // A try of its own, so the advance payments are read even if the payment method could not be.
    try {
        Myrs = Mydb.openRecordset(QStringLiteral("SELECT W0005_ZENNOKAISU FROM W0005 ORDER BY W0005_ID"));
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "linked advance payments not read:");
    }
}

void CLS_UPSELL::ZOVFunc_GetRendoInsdata(Database &Mydb, Recordset &Myrs, qint16 intInsNum) const
{
    try {
        const QString group = QStringLiteral("W0005_") + QString::number(intInsNum) + u'_';
        QStringList columns;
        // The number picks one group of columns: 1 gives W0005_1_KATAMEISHO and the three that
        // belong to it. A column name cannot be bound as a parameter, so each one is checked
        // before it enters the SQL. ZOVFunc_SetRendoTable fills group 1 only.
        for (const char *part : {"KATAMEISHO", "HOKENKIKAN", "HARAIKOMIKIKAN", "HOKENKINGAKU"})
            columns << platform::db::Identifier::checked(group + QString::fromLatin1(part));
        Myrs = Mydb.openRecordset(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
                                  + QStringLiteral(" FROM W0005 ORDER BY W0005_ID"));
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "linked product", intInsNum, "not read:");
    }
}

void CLS_UPSELL::ZOVFunc_GetRendoKeiyakushadata(Database &Mydb, Recordset &Myrs,
                                                const QString &strKeiyakushaKubun) const
{
    // KOJIN takes the insured's own name as the contractor, HOJIN the name of the contractor. With
    // any other value the function returns without touching `Myrs`.
    QString column;
    if (strKeiyakushaKubun == u"KOJIN")
        column = QStringLiteral("W0005_HIHOKENSHA_SHIMEI");
    else if (strKeiyakushaKubun == u"HOJIN")
        column = QStringLiteral("W0005_KEIYAKUSHA_SHIMEI");
    else
        return;
    try {
        Myrs = Mydb.openRecordset(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM W0005 ORDER BY W0005_ID"));
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "linked contractors not read:");
    }
}

void CLS_UPSELL::ZOVFunc_DelRendoData(Database &Mydb) const
{
    try {
        Mydb.execute(QStringLiteral("DELETE FROM W0005"));
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "linkage table not emptied:");
    }
}

namespace {

// The design work tables that a run's tool id covers, in the order they switch.
const char *const DesignTables[] = {"T_HihokenshaJyoho", "T_SekkeiJyoho", "T_SuiiJyoho", "T_HaraizumishisanJyoho",
                                    "T_NenkinbaraiJyoho"};

void switchToolIds(const QString &strToolId, bool perPerson)
{
    // An empty run id would be the prefix of every tool id.
    if (strToolId.isEmpty())
        return;
    std::shared_ptr<Database> db;
    // Without the work tables nothing is switched, and the caller is not told.
    if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("WorkTable"), QStringLiteral(" ")))
        return;
    try {
        // All five tables or none, so that no design is left half switched.
        Transaction t(*db);
        for (const char *table : DesignTables) {
            const QString name = QString::fromLatin1(table);
            // With run id A1, person 7 gets A1007. The way back compares the first two characters
            // of each id with A1 and cuts A1007 to A1 again.
            if (perPerson)
                db->execute(QStringLiteral("UPDATE ") + name
                                + QStringLiteral(" SET Id_Tool = Id_Tool & Format(Id_Hihokensha, '000') "
                                                 "WHERE Id_Tool = ?"),
                            {strToolId});
            else
                // A prefix test on the text itself: a tool id is never a pattern.
                db->execute(QStringLiteral("UPDATE ") + name
                                + QStringLiteral(" SET Id_Tool = ? WHERE substr(Id_Tool, 1, length(?)) = ?"),
                            {strToolId, strToolId, strToolId});
        }
        t.commit();
    } catch (const std::exception &e) {
        failedOperation(lcUpsell, e, "tool ids not switched:");
    }
}

} // namespace

// The sheet writers select their rows by an exact Id_Tool, so after this switch an id such as
// A1007 stands for a design with one person. ZOVFunc_SetRendoTable and the list tables are not
// affected.
void CLS_UPSELL::ChgToolIdForUpsellBefore(const QString &strToolId) const { switchToolIds(strToolId, true); }

// Takes the same run id as the call before it, without a person's suffix, and joins the persons
// under that id again.
void CLS_UPSELL::ChgToolIdForUpsellAfter(const QString &strToolId) const { switchToolIds(strToolId, false); }

} // namespace plenora
