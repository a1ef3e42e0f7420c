#include "plan/design/DesignStore.h"

#include "plan/design/DesignListText.h"
#include "plan/design/Utf8KeyIndex.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/Database.h"
#include "platform/db/DatabasePool.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Seams.h"
#include "platform/boundary/FailedOperation.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace plenora {

using platform::boundary::failedOperation;

namespace {

Q_LOGGING_CATEGORY(lcStore, "plenora.design.store")

using platform::db::Database;
using platform::db::Recordset;

// The set plans live in a second file, attached to the connection of the
// first under this name so that one transaction covers both.
const QString SetPlanAlias = QStringLiteral("setplan");

// The listing with the set plans of each design in the same statement (their
// totals joined by the separator bound first; no set plan gives NULL), so that
// the list is one read of both files however many designs it holds. Row 0 of
// set plan 1 names the main product: joined on its key, a design without any
// row listed with none, one whose rows lack row 0 not listed. %1 is where the
// main product is read from (below).
const QString SelectListing =
    QStringLiteral("SELECT b.ID, b.UPDATEDATE, b.HIHOKENSHANAME, b.SEX, b.BIRTHDAY, b.YEARSOLD, b.CALDATE, "
                   "d.HOKENKIND, b.HARAIKOMIHOUHOU, b.HOKENTOT, "
                   "(SELECT group_concat(COALESCE(s.HOKENTOT, ''), ?) FROM setplan.T_HokenInfoSetPlanBase AS s "
                   "WHERE s.ID = b.ID AND s.UPDATEID = b.UPDATEID) "
                   "FROM T_HokenInfoBase AS b LEFT JOIN T_HokenInfoDetail AS d%1 "
                   "ON b.ID = d.ID AND b.UPDATEID = d.UPDATEID AND d.IDXNO = 0 "
                   "WHERE b.UPDATEID = ? AND (d.ID IS NOT NULL OR NOT EXISTS (SELECT 1 FROM T_HokenInfoDetail AS x "
                   "WHERE x.ID = b.ID AND x.UPDATEID = b.UPDATEID)) "
                   "ORDER BY b.UPDATEDATE DESC");
// Stores made by installations of this version index the rows 0 on their own
// with their product (T_HokenInfoDetail_MainProduct, install/schema): the
// listing then reads the main products from that small index instead of
// visiting the key and the row of every design's row 0, about half the pages
// of a listing. The engine's planner prefers the unique key for the join, so
// the index is named where the file has it; a store of an earlier
// installation is listed through the key as before.
const QString MainProductIndex = QStringLiteral("T_HokenInfoDetail_MainProduct");
const QString SelectListingByMainProduct = SelectListing.arg(QStringLiteral(" INDEXED BY ") + MainProductIndex);
const QString SelectListingByKey = SelectListing.arg(QString());
const QString SelectHasIndex =
    QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE");
// The listing of a store of this version in three reads, each walking one
// index or table once in its own order: the main products (the rows 0) and
// the set-plan totals of the owner's designs first, into tables by save name,
// then the designs in the listing's order. Joined in the statement, the
// product and the set plans of each design were looked up in the middle of
// the designs' pages, which from some 20,000 designs on no longer stay in the
// page cache together: every look-up read and decrypted its pages again.
const QString SelectMainProducts = QStringLiteral("SELECT ID, HOKENKIND FROM T_HokenInfoDetail INDEXED BY ")
                                   + MainProductIndex + QStringLiteral(" WHERE IDXNO = 0 AND UPDATEID = ?");
const QString SelectSetPlanTotals =
    QStringLiteral("SELECT ID, HOKENTOT FROM setplan.T_HokenInfoSetPlanBase WHERE UPDATEID = ?");
// The designs in the order of their index (T_HokenInfoBase_Listing): the
// last saved first, and of one second the last stored row first.
const QString SelectDesigns =
    QStringLiteral("SELECT ID, UPDATEDATE, HIHOKENSHANAME, SEX, BIRTHDAY, YEARSOLD, CALDATE, HARAIKOMIHOUHOU, "
                   "HOKENTOT, rowid FROM T_HokenInfoBase WHERE UPDATEID = ? ORDER BY UPDATEDATE DESC");
// The same reads for one design, whose line the program's own write changed.
const QString SelectMainProductOf = SelectMainProducts + QStringLiteral(" AND ID = ?");
const QString SelectSetPlanTotalsOf = SelectSetPlanTotals + QStringLiteral(" AND ID = ?");
const QString SelectDesignOf =
    QStringLiteral("SELECT ID, UPDATEDATE, HIHOKENSHANAME, SEX, BIRTHDAY, YEARSOLD, CALDATE, HARAIKOMIHOUHOU, "
                   "HOKENTOT, rowid FROM T_HokenInfoBase WHERE UPDATEID = ? AND ID = ?");
// A design without a row 0 is listed only when it has no row at all.
const QString SelectHasRows = QStringLiteral("SELECT count(*) FROM T_HokenInfoDetail WHERE ID = ? AND UPDATEID = ?");
// Between the set-plan totals of a listing row: a control character that no
// formatted amount holds.
const QString TotalSeparator = QString(QChar(0x1f));
const QString SelectExists = QStringLiteral("SELECT ID, UPDATEID FROM T_HokenInfoBase WHERE ID = ? AND UPDATEID = ?");

const QString InsertBase = QStringLiteral(
    "INSERT INTO T_HokenInfoBase (ID, ZOKUGARA, KEIYAKUSHANAME, KEIYAKUSHANAMEKANA, HIHOKENSHANAME, "
    "HIHOKENSHANAMEKANA, SEX, BIRTHDAY, YEARSOLD, CALDATE, ZEIRITU, YURYOU, TEMP1, TEMP2, HARAIKOMIHOUHOU, "
    "BEFORECNT, SYOKAISUM, MAESUM, HOKENTOT, BUNYA, TOOLID, CREATEID, CREATEDATE, UPDATEID, UPDATEDATE) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString UpdateBase = QStringLiteral(
    "UPDATE T_HokenInfoBase SET ZOKUGARA = ?, KEIYAKUSHANAME = ?, KEIYAKUSHANAMEKANA = ?, HIHOKENSHANAME = ?, "
    "HIHOKENSHANAMEKANA = ?, SEX = ?, BIRTHDAY = ?, YEARSOLD = ?, CALDATE = ?, ZEIRITU = ?, YURYOU = ?, "
    "TEMP1 = ?, TEMP2 = ?, HARAIKOMIHOUHOU = ?, BEFORECNT = ?, SYOKAISUM = ?, MAESUM = ?, HOKENTOT = ?, "
    "BUNYA = ?, TOOLID = ?, UPDATEDATE = ? WHERE ID = ? AND UPDATEID = ?");
const QString InsertDetail = QStringLiteral(
    "INSERT INTO T_HokenInfoDetail (ID, IDXNO, HOKENKIND, HOKENTYPE, HOKENTERM, HARAITERM, HOKENSUM, KINGAKU, "
    "CREATEID, CREATEDATE, UPDATEID, UPDATEDATE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString InsertSetPlanBase = QStringLiteral(
    "INSERT INTO setplan.T_HokenInfoSetPlanBase (ID, SETPLAN, YURYOU, HARAIKOMIHOUHOU, BEFORECNT, SYOKAISUM, "
    "MAESUM, HOKENTOT, BUNYA, TOOLID, CREDITCARD, CREATEID, CREATEDATE, UPDATEID, UPDATEDATE) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString InsertSetPlanDetail =
    QStringLiteral("INSERT INTO setplan.T_HokenInfoSetPlanDetail (ID, IDXNO, SETPLAN, HOKENKIND, HOKENTYPE, HOKENTERM, "
                   "HARAITERM, HOKENSUM, KINGAKU, CREATEID, CREATEDATE, UPDATEID, UPDATEDATE) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString DeleteBase = QStringLiteral("DELETE FROM T_HokenInfoBase WHERE ID = ? AND UPDATEID = ?");
const QString DeleteDetail = QStringLiteral("DELETE FROM T_HokenInfoDetail WHERE ID = ? AND UPDATEID = ?");
const QString DeleteSetPlanBase =
    QStringLiteral("DELETE FROM setplan.T_HokenInfoSetPlanBase WHERE ID = ? AND UPDATEID = ?");
const QString DeleteSetPlanDetail =
    QStringLiteral("DELETE FROM setplan.T_HokenInfoSetPlanDetail WHERE ID = ? AND UPDATEID = ?");

const QString SelectBase = QStringLiteral(
    "SELECT ZOKUGARA, KEIYAKUSHANAME, KEIYAKUSHANAMEKANA, HIHOKENSHANAME, HIHOKENSHANAMEKANA, SEX, YEARSOLD, "
    "BIRTHDAY, CALDATE, ZEIRITU, YURYOU, TEMP1, TEMP2, HARAIKOMIHOUHOU, BEFORECNT, SYOKAISUM, MAESUM, HOKENTOT, "
    "BUNYA, TOOLID FROM T_HokenInfoBase WHERE ID = ? AND UPDATEID = ?");
const QString SelectSetPlanBases =
    QStringLiteral("SELECT SETPLAN, HARAIKOMIHOUHOU, BEFORECNT, CREDITCARD, SYOKAISUM, MAESUM, HOKENTOT "
                   "FROM setplan.T_HokenInfoSetPlanBase WHERE ID = ? AND UPDATEID = ? ORDER BY SETPLAN");
const QString SelectDetails =
    QStringLiteral("SELECT IDXNO, HOKENKIND, HOKENTYPE, HOKENTERM, HARAITERM, HOKENSUM, KINGAKU "
                   "FROM T_HokenInfoDetail WHERE ID = ? AND UPDATEID = ? ORDER BY IDXNO");
const QString SelectSetPlanDetails =
    QStringLiteral("SELECT SETPLAN, IDXNO, HOKENKIND, HOKENTYPE, HOKENTERM, HARAITERM, HOKENSUM, KINGAKU "
                   "FROM setplan.T_HokenInfoSetPlanDetail WHERE ID = ? AND UPDATEID = ? ORDER BY SETPLAN, IDXNO");

// The pages a listing reads stay decrypted in the connection's cache for the
// next listing: up to 16 MiB a file (about 10,000 designs).
const QString CacheSize = QStringLiteral("PRAGMA cache_size = -16384");
const QString SetPlanCacheSize = QStringLiteral("PRAGMA setplan.cache_size = -16384");

// A design's row of SelectDesigns as far as the listing's order goes.
struct DesignOrder
{
    qint64 row = 0;
    QByteArrayView date; // the UPDATEDATE's bytes, valid during the row
    bool nullDate = false;
    bool ordered = false; // false: a date that is neither a text nor NULL
};

// Where a line stands in the listing's order: its design's UPDATEDATE (a
// text, as bytes in KeptListing::dates, or NULL, which comes last) and its
// row, the later row first among designs of one second.
struct LineOrder
{
    qint64 row = 0;
    qsizetype dateAt = 0;
    qsizetype dateBytes = 0;
    bool nullDate = false;
};

// The last listing of this thread, handed out again while the store's files
// hold the same (Database::contentMark: nothing written through the kept
// connection, nothing committed by another): a later opening of the dialog
// reads no row again. It is the lines of one owner's designs, as the dialog
// holds them while it is open (some 25 MB for 100,000 designs), with
// their order.
struct KeptListing
{
    std::weak_ptr<const Database> db;
    QByteArray mark;
    QString ownerId;
    bool byMainProduct = false;
    QStringList lines;
    QStringList ids;
    QStringList names;
    // The order of each line, for the program's own writes to put a line in
    // its place (empty when the listing was read without it).
    std::vector<LineOrder> order;
    std::string dates;

    bool isOf(const std::shared_ptr<Database> &connection) const { return connection && db.lock() == connection; }
};

KeptListing &keptListing()
{
    thread_local KeptListing listing;
    return listing;
}

// The listing being read ahead for this thread (DesignStore::listAhead), on
// the store's connection lent to another thread; it becomes the kept listing
// at the next opening of the store, once the connection is back.
std::shared_future<KeptListing> &aheadListing()
{
    thread_local std::shared_future<KeptListing> listing;
    return listing;
}

// The listing read ahead, when it is finished, as the kept listing: only a
// listing of `db` counts, and a failure ahead is forgotten.
void takeAheadListing(const std::shared_ptr<Database> &db)
{
    std::shared_future<KeptListing> &ahead = aheadListing();
    if (!ahead.valid() || ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    try {
        if (ahead.get().isOf(db))
            keptListing() = ahead.get();
    } catch (const std::exception &) {
        // Read again by the listing that needs it, which reports its failure.
    }
    ahead = {};
}

// Whether the set-plan file is attached to the store's connection and still
// the file at its path.
bool setPlansAttached(const Database &db) { return db.isAttached(SetPlanAlias) && !db.fileHasMoved(SetPlanAlias); }

// Attaches the set-plan file to the store's connection (again, when an
// earlier one has moved) through `attach`, which throws when it cannot.
void attachSetPlans(Database &db, const std::function<void(Database &)> &attach)
{
    if (db.isAttached(SetPlanAlias))
        db.detach(SetPlanAlias);
    attach(db);
    db.execute(CacheSize);
    db.execute(SetPlanCacheSize);
}

// InsurancePlan.mdb with InsuranceSetPlan.mdb attached: the connection kept
// for the file for the whole run (waited for while it is lent to a listing
// read ahead). The set-plan file is attached to it once, and again when the
// file was deleted or replaced meanwhile.
std::shared_ptr<Database> openStore()
{
    const CLS_SYSTEM system;
    std::shared_ptr<Database> db;
    if (!system.setKeptDatabase(db, QStringLiteral("InsurancePlan"), QStringLiteral(" ")))
        throw std::runtime_error("InsurancePlan cannot be opened");
    takeAheadListing(db);
    if (setPlansAttached(*db))
        return db;
    // A file attached again starts its data version anew: the kept listing
    // is of the files as they were.
    keptListing() = KeptListing{};
    attachSetPlans(*db, [&system](Database &plan) {
        if (!system.attachDatabase(plan, SetPlanAlias, QStringLiteral("InsuranceSetPlan")))
            throw std::runtime_error("InsuranceSetPlan cannot be attached");
    });
    return db;
}

// One stamp for every date column of an operation.
QString timeStamp() { return platform::ui::seams().clock().now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")); }

// A stored text column: NULL is no text, and the load fails on it.
QString text(const Recordset &rs, int column)
{
    const QVariant v = rs.field(column);
    if (!v.isValid())
        throw std::runtime_error("a stored text is null");
    return v.toString();
}

qint64 wholeNumber(const Recordset &rs, int column)
{
    bool ok = false;
    const qint64 n = rs.field(column).toString().trimmed().toLongLong(&ok);
    if (!ok)
        throw std::runtime_error("a stored number is not a whole number");
    return n;
}

// A total as the listing adds it: thousands separators dropped, a text that is
// no whole number counts 0.
template <class View>
qint64 totalOf(View value)
{
    // As if the commas were removed and the rest read as a whole number with
    // spaces around it: read in place, the listing adds up thousands of them.
    const auto skipped = [](QChar c) { return c == u',' || c.isSpace(); };
    // (QChar(value[i]) below: the view is of UTF-16 or of ASCII.)
    qsizetype begin = 0, end = value.size();
    while (begin < end && skipped(value[begin]))
        ++begin;
    while (end > begin && skipped(value[end - 1]))
        --end;
    bool negative = false;
    if (begin < end && (value[begin] == u'-' || value[begin] == u'+'))
        negative = value[begin++] == u'-';
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    quint64 magnitude = 0;
    bool digits = false;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c(value[i]);
        if (c == u',')
            continue;
        if (c < u'0' || c > u'9')
            return 0;
        const quint64 digit = quint64(c.unicode() - u'0');
        if (magnitude > (limit - digit) / 10)
            return 0;
        magnitude = magnitude * 10 + digit;
        digits = true;
    }
    if (!digits)
        return 0;
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

// The bytes of a stored text when every one is ASCII: then they are its
// characters as they are.
std::optional<QLatin1StringView> asciiOf(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (uchar(c) >= 0x80)
            return std::nullopt;
    return QLatin1StringView(bytes.data(), bytes.size());
}

// The bytes of field `index` of a row as a key: a text's own, otherwise
// those of its text (in `scratch`).
QByteArrayView keyOf(const platform::db::RowView &row, int index, QByteArray &scratch)
{
    const QByteArrayView bytes = row.utf8(index);
    if (!bytes.isNull())
        return bytes;
    scratch = row.text(index).toUtf8();
    return scratch;
}

// The total in field `index` of a listing's row, read in place.
qint64 totalOf(const platform::db::RowView &row, int index)
{
    const QByteArrayView bytes = row.utf8(index);
    if (const auto ascii = bytes.isNull() ? std::nullopt : asciiOf(bytes))
        return totalOf(*ascii);
    const QString text = row.text(index);
    return totalOf(QStringView(text));
}

// A text of a listing's row that only its line shows, in memory that every
// row reuses while no line holds it past its row: RowView::text as it is,
// converted in place where it is ASCII.
class TextBuffer
{
public:
    const QString &of(const platform::db::RowView &row, int index)
    {
        const QByteArrayView bytes = row.utf8(index);
        const auto ascii = bytes.isNull() ? std::nullopt : asciiOf(bytes);
        // Held elsewhere (or no memory yet): a text of its own.
        if (!ascii || !m_text.isDetached()) {
            m_text = row.text(index);
            return m_text;
        }
        m_text.resize(ascii->size());
        char16_t *out = reinterpret_cast<char16_t *>(m_text.data());
        for (const char c : *ascii)
            *out++ = char16_t(uchar(c));
        return m_text;
    }

private:
    QString m_text;
};

// The texts of a column that holds few of them (the products, the payment
// methods), each made once and shared by every line that shows it.
class FewTexts
{
public:
    const QString &of(const platform::db::RowView &row, int index, QByteArray &scratch)
    {
        return at(numberOf(row, index, scratch));
    }
    // The number of the field's text, the first distinct text numbered 0.
    qsizetype numberOf(const platform::db::RowView &row, int index, QByteArray &scratch)
    {
        const qsizetype n = m_numbers.insert(keyOf(row, index, scratch));
        if (n == m_texts.size())
            m_texts << row.text(index);
        return n;
    }
    const QString &at(qsizetype number) const { return m_texts[number]; }

private:
    Utf8KeyIndex m_numbers;
    QStringList m_texts;
};

QVariantList rowValues(const QString &name, int row, const SetPlanRecord &plan)
{
    const std::size_t r = std::size_t(row);
    return {name,
            row,
            plan.hokenKind[r],
            plan.hokenType[r],
            plan.hokenTerm[r],
            plan.haraiTerm[r],
            plan.hokenSum[r],
            plan.kingaku[r]};
}

// The values of the base row from ZOKUGARA to TOOLID, names masked.
QVariantList baseValues(const CLS_HOSYOU_INFO &record, const SetPlanRecord &plan1)
{
    using design_text::F_MaskName;
    return {record.zokugara(),
            F_MaskName(record.keiyakushaName()),
            F_MaskName(record.keiyakushaNameKana()),
            F_MaskName(record.hihokenshaName()),
            F_MaskName(record.hihokenshaNameKana()),
            record.sex(),
            record.birthday(),
            record.yearsOld(),
            record.calDate(),
            record.zeiRitu(),
            record.yuryou(),
            plan1.creditChk ? 1 : 0,
            record.yearkinBarai(),
            plan1.haraikomihouhou,
            plan1.beforeCnt,
            plan1.syokaiSum,
            plan1.maeSum,
            plan1.hokenTot,
            record.bunya(),
            record.toolID()};
}

// Rows of a set-plan record up to its first row without a product.
int rowCount(const SetPlanRecord &plan)
{
    int n = 0;
    while (n < kHosyouRowCount && !plan.hokenKind[std::size_t(n)].isEmpty())
        ++n;
    return n;
}

void insertRows(Database &db, const QString &name, const QString &ownerId, const QString &stamp,
                const SetPlanRecords &setPlans, const DesignStore::CalculatedFlags &calculated,
                const CLS_HOSYOU_INFO &record)
{
    // Set plan 3 is stored only after set plan 2.
    for (int n = 2; n <= 3; ++n) {
        if (!calculated[std::size_t(n)])
            break;
        const SetPlanRecord &plan = setPlans[std::size_t(n - 1)];
        db.execute(InsertSetPlanBase,
                   {name, n, record.yuryou(), plan.haraikomihouhou, plan.beforeCnt, plan.syokaiSum, plan.maeSum,
                    plan.hokenTot, record.bunya(), record.toolID(), plan.creditChk, ownerId, stamp, ownerId, stamp});
        for (int r = 0; r < rowCount(plan); ++r) {
            QVariantList values = rowValues(name, r, plan);
            values.insert(2, n);
            values << ownerId << stamp << ownerId << stamp;
            db.execute(InsertSetPlanDetail, values);
        }
    }
    const SetPlanRecord &plan1 = setPlans[0];
    for (int r = 0; r < rowCount(plan1); ++r) {
        QVariantList values = rowValues(name, r, plan1);
        values << ownerId << stamp << ownerId << stamp;
        db.execute(InsertDetail, values);
    }
}

// The listing of a store of this version (SelectMainProducts,
// SelectSetPlanTotals, SelectDesigns), in one read transaction so that the
// three reads see the same files. `add` takes each line in the listing's
// order with its row of SelectDesigns; a design without a row 0 is looked up
// on its own. With `onlyId`: the line of that design alone, if it is listed.
template <class Add>
void listByReads(Database &db, const QString &ownerId, const Add &add, const QString *onlyId = nullptr)
{
    const QVariantList params = onlyId ? QVariantList{ownerId, *onlyId} : QVariantList{ownerId};
    const bool ownTransaction = !db.inTransaction();
    if (ownTransaction)
        db.execute(QStringLiteral("BEGIN"));
    struct Read
    {
        Database &db;
        bool open;
        ~Read()
        {
            if (open && db.inTransaction()) {
                try {
                    db.execute(QStringLiteral("COMMIT"));
                } catch (const std::exception &) {
                    // Nothing was written; the read ends with the connection.
                }
            }
        }
    } read{db, ownTransaction};

    // Each design of a row 0 or a set plan numbered by its save name's bytes:
    // its main product (its number in `productTexts`; -1 for none) and the sum of its
    // set plans' totals (none without a set plan).
    Utf8KeyIndex ids;
    std::vector<qsizetype> productOf;
    std::vector<std::optional<qint64>> setPlanTotalOf;
    const auto numberOf = [&](QByteArrayView id) {
        const qsizetype n = ids.insert(id);
        if (std::size_t(n) == productOf.size()) {
            productOf.push_back(-1);
            setPlanTotalOf.emplace_back();
        }
        return std::size_t(n);
    };
    // The texts of the products, shared by the designs.
    FewTexts productTexts;
    QByteArray scratch;
    db.forEachRow(onlyId ? SelectMainProductOf : SelectMainProducts, params, [&](const platform::db::RowView &row) {
        if (row.isNull(0))
            return;
        const std::size_t n = numberOf(keyOf(row, 0, scratch));
        productOf[n] = productTexts.numberOf(row, 1, scratch);
    });
    db.forEachRow(onlyId ? SelectSetPlanTotalsOf : SelectSetPlanTotals, params, [&](const platform::db::RowView &row) {
        if (row.isNull(0))
            return;
        std::optional<qint64> &sum = setPlanTotalOf[numberOf(keyOf(row, 0, scratch))];
        sum = sum.value_or(0) + totalOf(row, 1);
    });
    // The columns read in place where they are ASCII, as nearly all are: the
    // texts only the line shows go through buffers the rows share.
    TextBuffer updateDate, birthday, yearsOld, calDate;
    FewTexts paymentMethods;
    db.forEachRow(onlyId ? SelectDesignOf : SelectDesigns, params, [&](const platform::db::RowView &row) {
        if (row.isNull(0))
            throw std::runtime_error("a stored text is null");
        // Asked before the date is read as a text.
        const bool nullDate = row.isNull(1);
        const bool ordered = nullDate || row.isText(1);
        const qsizetype n = ids.find(keyOf(row, 0, scratch));
        design_text::ListLine line;
        line.id = row.text(0);
        if (n >= 0 && productOf[std::size_t(n)] >= 0)
            line.mainProduct = productTexts.at(productOf[std::size_t(n)]);
        else if (db.openRecordset(SelectHasRows, {line.id, ownerId}).field(0).toInt() > 0)
            return;
        line.updateDate = updateDate.of(row, 1);
        line.hihoName = row.text(2);
        line.sex = row.field(3).toInt();
        line.birthday = birthday.of(row, 4);
        line.yearsOld = yearsOld.of(row, 5);
        line.calDate = calDate.of(row, 6);
        line.haraikomihouhou = paymentMethods.of(row, 7, scratch);
        line.total = totalOf(row, 8);
        if (n >= 0 && setPlanTotalOf[std::size_t(n)]) {
            line.hasSetPlans = true;
            line.total += *setPlanTotalOf[std::size_t(n)];
        }
        add(line, DesignOrder{row.field(9).toLongLong(), row.utf8(1), nullDate, ordered});
    });
}

// The order of the line of `design` appended to the listing's; a date that
// is neither a text nor NULL (a number, which sorts before every text) leaves
// it unpaired, and the listing then without order (see readListing).
void addOrder(KeptListing &listing, const DesignOrder &design)
{
    if (!design.ordered)
        return;
    listing.order.push_back(
        LineOrder{design.row, qsizetype(listing.dates.size()), design.date.size(), design.nullDate});
    listing.dates.append(design.date.data(), std::size_t(design.date.size()));
}

std::atomic<int> listingsRead{0};

// Whether the store has the index of the rows 0 with their product. Asked at
// every listing: the schema is in memory, and the file may have been
// replaced by one of an earlier installation meanwhile.
bool hasMainProductIndex(Database &db)
{
    return db.openRecordset(SelectHasIndex, {MainProductIndex}).field(0).toInt() > 0;
}

// Reads the listing of `ownerId`'s designs from the store's connection into
// `listing` (its lines, save names and names; none for no design), marked
// with what the files held before the read. On a failure `listing` holds
// the lines read before it.
void readListing(const std::shared_ptr<Database> &db, const QString &ownerId, KeptListing &listing)
{
    ++listingsRead;
    listing.db = db;
    listing.ownerId = ownerId;
    listing.mark = db->contentMark();
    listing.byMainProduct = hasMainProductIndex(*db);
    const auto add = [&](const design_text::ListLine &line, const DesignOrder &order) {
        listing.lines << design_text::listLine(line);
        listing.ids << line.id;
        listing.names << line.hihoName;
        addOrder(listing, order);
    };
    // The columns from the save name to the design's own total, from
    // column `at` on.
    const auto designColumns = [](const platform::db::RowView &row, int at) {
        design_text::ListLine line;
        if (row.isNull(at))
            throw std::runtime_error("a stored text is null");
        line.id = row.text(at);
        line.updateDate = row.text(at + 1);
        line.hihoName = row.text(at + 2);
        line.sex = row.field(at + 3).toInt();
        line.birthday = row.text(at + 4);
        line.yearsOld = row.text(at + 5);
        line.calDate = row.text(at + 6);
        return line;
    };
    if (listing.byMainProduct) {
        listByReads(*db, ownerId, add);
        if (listing.order.size() != std::size_t(listing.lines.size()))
            listing.order.clear();
        return;
    }
    db->forEachRow(SelectListingByKey, {TotalSeparator, ownerId}, [&](const platform::db::RowView &row) {
        design_text::ListLine line = designColumns(row, 0);
        line.mainProduct = row.text(7);
        line.haraikomihouhou = row.text(8);
        line.total = totalOf(row.text(9));
        line.hasSetPlans = !row.isNull(10);
        if (line.hasSetPlans) {
            const QString totals = row.text(10);
            for (const QStringView total : QStringView(totals).split(TotalSeparator))
                line.total += totalOf(total);
        }
        add(line, DesignOrder{});
    });
}

// The lines of `listing` appended to the dialog's, the save names and names
// in place of its own unless no design is listed.
void handOut(const KeptListing &listing, QStringList &lines, QStringList &strIdList, QStringList &strHihoNameList)
{
    // The caller's list shares the kept one when it holds nothing yet.
    if (lines.isEmpty())
        lines = listing.lines;
    else
        lines += listing.lines;
    if (!listing.ids.isEmpty()) {
        strIdList = listing.ids;
        strHihoNameList = listing.names;
    }
}

// Whether `listing` is the listing of `ownerId` that the files of `db` hold.
bool isCurrent(const KeptListing &listing, const std::shared_ptr<Database> &db, const QString &ownerId)
{
    return listing.isOf(db) && listing.ownerId == ownerId && listing.mark == db->contentMark()
           && listing.byMainProduct == hasMainProductIndex(*db);
}

} // namespace

bool DesignStore::F_LoadDesignList(const QString &ownerId, QStringList &lines, QStringList &strIdList,
                                   QStringList &strHihoNameList) const
{
    KeptListing read;
    try {
        const std::shared_ptr<Database> db = openStore();
        KeptListing &kept = keptListing();
        if (!isCurrent(kept, db, ownerId)) {
            kept = KeptListing{};
            readListing(db, ownerId, read);
            kept = std::move(read);
        }
        handOut(kept, lines, strIdList, strHihoNameList);
        return true;
    } catch (const std::exception &e) {
        // The lines read before the failure are listed.
        handOut(read, lines, strIdList, strHihoNameList);
        failedOperation(lcStore, e, "listing failed:");
        platform::ui::msgBox(QStringLiteral("データ読込に失敗しました。\nDBの設定を確認してください。"),
                             platform::ui::MsgButtons::OK, platform::ui::MsgIcon::Critical,
                             QStringLiteral("DB接続エラー"));
        return false;
    }
}

namespace {

// Whether `a` comes before `b` in the listing: the later date first (any
// text before NULL, texts compared byte by byte as the engine compares
// them), then the later row.
bool comesBefore(const KeptListing &kept, const LineOrder &a, const LineOrder &b)
{
    if (a.nullDate != b.nullDate)
        return !a.nullDate;
    if (!a.nullDate) {
        const QByteArrayView first(kept.dates.data() + a.dateAt, a.dateBytes);
        const QByteArrayView second(kept.dates.data() + b.dateAt, b.dateBytes);
        if (const int order = first.compare(second); order != 0)
            return order > 0;
    }
    return a.row > b.row;
}

// What the store's connection held before the program's own write, for the
// kept listing to follow it.
struct BeforeOwnWrite
{
    QByteArray othersMark;
    bool keptCurrent = false;

    explicit BeforeOwnWrite(const std::shared_ptr<Database> &db)
        : othersMark(db->othersMark())
        , keptCurrent(keptListing().isOf(db) && keptListing().mark == db->contentMark())
    {
    }
};

// Brings the kept listing up to the program's own write of design `name`,
// committed through `db`: the design's line dropped, then read again and put
// where the listing's order puts it, as a listing of all would show it. A
// listing of another owner is not changed by it. The kept listing is
// dropped (the next listing reads all) when it was not current before the
// write, when another connection committed meanwhile, or when it cannot be
// followed.
void followOwnWrite(const std::shared_ptr<Database> &db, const QString &name, const QString &ownerId,
                    const BeforeOwnWrite &before)
{
    KeptListing &kept = keptListing();
    try {
        if (!before.keptCurrent)
            return;
        if (kept.ownerId == ownerId) {
            if (kept.order.size() != std::size_t(kept.lines.size()))
                throw std::runtime_error("a listing without its order");
            if (const qsizetype at = kept.ids.indexOf(name); at >= 0) {
                kept.lines.removeAt(at);
                kept.ids.removeAt(at);
                kept.names.removeAt(at);
                kept.order.erase(kept.order.begin() + at);
            }
            listByReads(
                *db, ownerId,
                [&](const design_text::ListLine &line, const DesignOrder &design) {
                    if (!design.ordered)
                        throw std::runtime_error("a date that is no text");
                    addOrder(kept, design);
                    const LineOrder order = kept.order.back();
                    kept.order.pop_back();
                    const auto place =
                        std::partition_point(kept.order.begin(), kept.order.end(),
                                             [&](const LineOrder &other) { return comesBefore(kept, other, order); });
                    const qsizetype at = place - kept.order.begin();
                    kept.order.insert(place, order);
                    kept.lines.insert(at, design_text::listLine(line));
                    kept.ids.insert(at, line.id);
                    kept.names.insert(at, line.hihoName);
                },
                &name);
        }
        const QByteArray mark = db->contentMark();
        if (db->othersMark() != before.othersMark)
            throw std::runtime_error("changed by another connection meanwhile");
        kept.mark = mark;
    } catch (const std::exception &) {
        kept = KeptListing{};
    }
}

} // namespace

int DesignStore::listingReads() { return listingsRead; }

void DesignStore::listAhead(const QString &ownerId)
{
    try {
        // One read ahead at a time: the one started is still to be taken.
        if (aheadListing().valid())
            return;
        const CLS_SYSTEM system;
        const auto plan = system.databaseFile(QStringLiteral("InsurancePlan"), QStringLiteral(" "));
        const auto setPlans = system.databaseFile(QStringLiteral("InsuranceSetPlan"), QStringLiteral(" "));
        if (!plan || !setPlans)
            return;
        auto listing = std::make_shared<std::promise<KeptListing>>();
        std::shared_future<KeptListing> ahead = listing->get_future().share();
        // The kept listing goes along (its lines shared, not copied): when the
        // files still hold it, it is handed back as it is.
        const auto readAhead = [listing, ownerId, setPlans = *setPlans,
                                known = keptListing()](const std::shared_ptr<Database> &db) {
            try {
                // A file attached again starts its data version anew.
                const bool attachedAgain = !setPlansAttached(*db);
                if (attachedAgain)
                    attachSetPlans(*db, [&setPlans](Database &store) {
                        store.attach(SetPlanAlias, setPlans.path, setPlans.password);
                    });
                if (!attachedAgain && isCurrent(known, db, ownerId)) {
                    listing->set_value(known);
                    return;
                }
                KeptListing read;
                readListing(db, ownerId, read);
                listing->set_value(std::move(read));
            } catch (...) {
                listing->set_exception(std::current_exception());
                throw;
            }
        };
        if (platform::db::DatabasePool::workAhead(plan->path, plan->password, readAhead))
            aheadListing() = std::move(ahead);
    } catch (const std::exception &e) {
        // Read by the dialog itself when it lists.
        failedOperation(lcStore, e, "listing ahead failed:");
    }
}

void DesignStore::listAheadAfter(int ms, const QString &ownerId)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QTimer::singleShot(ms, app, [ownerId] { listAhead(ownerId); });
}

std::optional<bool> DesignStore::existsDesign(const QString &name, const QString &ownerId) const
{
    try {
        std::shared_ptr<Database> db;
        if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("InsurancePlan"), QStringLiteral(" ")))
            throw std::runtime_error("InsurancePlan cannot be opened");
        return !db->openRecordset(SelectExists, {name, ownerId}).eof();
    } catch (const std::exception &e) {
        failedOperation(lcStore, e, "existence test failed:");
        return std::nullopt;
    }
}

bool DesignStore::F_ExistsDesign(const QString &name, const QString &ownerId) const
{
    return existsDesign(name, ownerId).value_or(false);
}

bool DesignStore::F_InsertDesign(const QString &name, const QString &ownerId, const CLS_HOSYOU_INFO &record,
                                 const SetPlanRecords &setPlans, const CalculatedFlags &calculated) const
{
    return write(Write::Insert, name, ownerId, record, setPlans, calculated);
}

bool DesignStore::F_UpdateDesign(const QString &name, const QString &ownerId, const CLS_HOSYOU_INFO &record,
                                 const SetPlanRecords &setPlans, const CalculatedFlags &calculated) const
{
    return write(Write::Update, name, ownerId, record, setPlans, calculated);
}

bool DesignStore::write(Write kind, const QString &name, const QString &ownerId, const CLS_HOSYOU_INFO &record,
                        const SetPlanRecords &setPlans, const CalculatedFlags &calculated) const
{
    try {
        const QString stamp = timeStamp();
        const std::shared_ptr<Database> kept = openStore();
        const BeforeOwnWrite before(kept);
        Database &db = *kept;
        platform::db::Transaction transaction(db);
        QVariantList values = baseValues(record, setPlans[0]);
        if (kind == Write::Insert) {
            values.prepend(name);
            values << ownerId << stamp << ownerId << stamp;
            db.execute(InsertBase, values);
        } else {
            values << stamp << name << ownerId;
            if (db.execute(UpdateBase, values) != 1)
                throw std::runtime_error("the design to overwrite is not stored");
            db.execute(DeleteSetPlanBase, {name, ownerId});
            db.execute(DeleteSetPlanDetail, {name, ownerId});
            db.execute(DeleteDetail, {name, ownerId});
        }
        insertRows(db, name, ownerId, stamp, setPlans, calculated, record);
        transaction.commit();
        followOwnWrite(kept, name, ownerId, before);
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcStore, e, (kind == Write::Insert ? "insert failed:" : "overwrite failed:"));
    }
}

bool DesignStore::F_DeleteDesign(const QString &name, const QString &ownerId) const
{
    try {
        const std::shared_ptr<Database> kept = openStore();
        const BeforeOwnWrite before(kept);
        Database &db = *kept;
        platform::db::Transaction transaction(db);
        for (const QString &sql : {DeleteBase, DeleteDetail, DeleteSetPlanBase, DeleteSetPlanDetail})
            db.execute(sql, {name, ownerId});
        transaction.commit();
        followOwnWrite(kept, name, ownerId, before);
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcStore, e, "delete failed:");
    }
}

void DesignStore::ClearHosyouInfo(CLS_HOSYOU_INFO &cHoInfo)
{
    const QString empty;
    cHoInfo.setZokugara(empty);
    cHoInfo.setKeiyakushaName(empty);
    cHoInfo.setKeiyakushaNameKana(empty);
    cHoInfo.setHihokenshaName(empty);
    cHoInfo.setHihokenshaNameKana(empty);
    cHoInfo.setBirthday(empty);
    cHoInfo.setCalDate(empty);
    cHoInfo.setZeiRitu(empty);
    cHoInfo.setYuryou(empty);
    cHoInfo.setYearkinBarai(empty);
    cHoInfo.setHaraikomihouhou(empty);
    cHoInfo.setBeforeCnt(empty);
    cHoInfo.setSyokaiSum(empty);
    cHoInfo.setMaeSum(empty);
    cHoInfo.setHokenTot(empty);
    cHoInfo.setBunya(empty);
    cHoInfo.setToolID(empty);
    cHoInfo.setSex(0);
    cHoInfo.setYearsOld(0);
    cHoInfo.setCreditChk(QStringLiteral("0"));
    for (int r = 0; r < CLS_HOSYOU_INFO::RowCount; ++r) {
        cHoInfo.setHokenKind(r, empty);
        cHoInfo.setHokenType(r, empty);
        cHoInfo.setHokenTerm(r, empty);
        cHoInfo.setHaraiTerm(r, empty);
        cHoInfo.setHokenSum(r, empty);
        cHoInfo.setKingaku(r, empty);
    }
}

bool DesignStore::F_LoadDesign(const QString &name, const QString &ownerId, CLS_HOSYOU_INFO &record,
                               SetPlanRecords &setPlans) const
{
    try {
        const std::shared_ptr<Database> kept = openStore();
        Database &db = *kept;
        ClearHosyouInfo(record);
        Recordset base = db.openRecordset(SelectBase, {name, ownerId});
        if (base.eof())
            throw std::runtime_error("no stored design of the pair");
        record.setZokugara(text(base, 0));
        record.setKeiyakushaName(text(base, 1));
        record.setKeiyakushaNameKana(text(base, 2));
        record.setHihokenshaName(text(base, 3));
        record.setHihokenshaNameKana(text(base, 4));
        record.setSex(qint16(wholeNumber(base, 5)));
        record.setYearsOld(qint16(wholeNumber(base, 6)));
        record.setBirthday(text(base, 7));
        record.setCalDate(text(base, 8));
        record.setZeiRitu(text(base, 9));
        record.setYuryou(text(base, 10));
        record.setCreditChk(QString::number(wholeNumber(base, 11)));
        // A design saved before the annuity rider was stored has none.
        record.setYearkinBarai(base.field(12).isValid() ? base.field(12).toString() : QStringLiteral("なし"));
        record.setHaraikomihouhou(text(base, 13));
        record.setBeforeCnt(text(base, 14));
        record.setSyokaiSum(text(base, 15));
        record.setMaeSum(text(base, 16));
        record.setHokenTot(text(base, 17));
        record.setBunya(text(base, 18));
        record.setToolID(text(base, 19));

        setPlans = SetPlanRecords{};
        int k = 1;
        for (Recordset plans = db.openRecordset(SelectSetPlanBases, {name, ownerId}); !plans.eof();
             plans.moveNext(), ++k) {
            if (k > 3)
                throw std::runtime_error("more than three stored set plans");
            SetPlanRecord &plan = setPlans[std::size_t(k)];
            plan.haraikomihouhou = text(plans, 1);
            plan.beforeCnt = text(plans, 2);
            plan.creditChk = plans.field(3).toBool();
            plan.syokaiSum = text(plans, 4);
            plan.maeSum = text(plans, 5);
            plan.hokenTot = text(plans, 6);
        }

        int row = 0;
        for (Recordset details = db.openRecordset(SelectDetails, {name, ownerId});
             !details.eof() && row < CLS_HOSYOU_INFO::RowCount; details.moveNext(), ++row) {
            record.setHokenKind(row, text(details, 1));
            record.setHokenType(row, text(details, 2));
            record.setHokenTerm(row, text(details, 3));
            record.setHaraiTerm(row, text(details, 4));
            record.setHokenSum(row, text(details, 5));
            record.setKingaku(row, text(details, 6));
        }

        for (Recordset details = db.openRecordset(SelectSetPlanDetails, {name, ownerId}); !details.eof();
             details.moveNext()) {
            const qint64 plan = wholeNumber(details, 0);
            const qint64 idx = wholeNumber(details, 1);
            if (plan < 2 || plan > 4 || idx < 0 || idx >= kHosyouRowCount)
                throw std::runtime_error("a stored set-plan row out of range");
            SetPlanRecord &target = setPlans[std::size_t(plan - 1)];
            const std::size_t r = std::size_t(idx);
            target.hokenKind[r] = text(details, 2);
            target.hokenType[r] = text(details, 3);
            target.hokenTerm[r] = text(details, 4);
            target.haraiTerm[r] = text(details, 5);
            target.hokenSum[r] = text(details, 6);
            target.kingaku[r] = text(details, 7);
        }
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcStore, e, "load failed:");
    }
}

} // namespace plenora
