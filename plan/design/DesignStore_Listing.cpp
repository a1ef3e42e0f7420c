#include "plan/design/DesignStore.h"
#include "plan/design/DesignStoreParts.h"

#include "plan/design/DatesInRowOrder.h"
#include "plan/design/DesignListText.h"
#include "plan/design/ListingFile.h"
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

#include <QHash>
#include <QSet>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace plenora {

using platform::boundary::failedOperation;

namespace design_store {

namespace {

using platform::db::Recordset;

// The listing with the set plans of each design in the same statement (their
// totals joined by the separator bound first; no set plan gives NULL), so that
// the list is one read of both files however many designs it holds. Row 0 of
// set plan 1 names the main product: joined on its key, a design without any
// row listed with none, one whose rows lack row 0 not listed. For a store of
// an earlier installation, which lacks the listing's indexes (below).
const QString SelectListingByKey =
    QStringLiteral("SELECT b.ID, b.UPDATEDATE, b.HIHOKENSHANAME, b.SEX, b.BIRTHDAY, b.YEARSOLD, b.CALDATE, "
                   "d.HOKENKIND, b.HARAIKOMIHOUHOU, b.HOKENTOT, "
                   "(SELECT group_concat(COALESCE(s.HOKENTOT, ''), ?) FROM setplan.T_HokenInfoSetPlanBase AS s "
                   "WHERE s.ID = b.ID AND s.UPDATEID = b.UPDATEID) "
                   "FROM T_HokenInfoBase AS b LEFT JOIN T_HokenInfoDetail AS d "
                   "ON b.ID = d.ID AND b.UPDATEID = d.UPDATEID AND d.IDXNO = 0 "
                   "WHERE b.UPDATEID = ? AND (d.ID IS NOT NULL OR NOT EXISTS (SELECT 1 FROM T_HokenInfoDetail AS x "
                   "WHERE x.ID = b.ID AND x.UPDATEID = b.UPDATEID)) "
                   "ORDER BY b.UPDATEDATE DESC");
// Stores made by installations of this version index the rows 0 on their own
// with their product (T_HokenInfoDetail_MainProduct, install/schema): the
// listing then reads the main products from that small index instead of
// visiting the key and the row of every design's row 0, about half the pages
// of a listing. The engine's planner prefers the unique key, so the index is
// named in the statement; a store of an earlier installation is listed
// through the key as before. They also hold the columns of the dated
// designs' lines in an index of their own (T_HokenInfoBase_ListingLines),
// read in place of the designs' rows where the file has it.
const QString MainProductIndex = QStringLiteral("T_HokenInfoDetail_MainProduct");
const QString ListingLinesIndex = QStringLiteral("T_HokenInfoBase_ListingLines");
const QString SelectListingIndexes =
    QStringLiteral("SELECT (SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE), "
                   "(SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE)");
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
const QString SelectDesignColumns =
    QStringLiteral("SELECT ID, UPDATEDATE, HIHOKENSHANAME, SEX, BIRTHDAY, YEARSOLD, CALDATE, HARAIKOMIHOUHOU, "
                   "HOKENTOT, rowid FROM T_HokenInfoBase WHERE UPDATEID = ?");
const QString SelectDesigns = SelectDesignColumns + QStringLiteral(" ORDER BY UPDATEDATE DESC");
// The same in two parts of the index, the designs of a date and later
// ones, and the earlier ones, then those without a date (each part in the
// index's order, the later row first among designs of one date).
const QString SelectDesignsFrom =
    SelectDesignColumns + QStringLiteral(" AND UPDATEDATE >= ? ORDER BY UPDATEDATE DESC, rowid DESC");
const QString SelectDesignsBefore =
    SelectDesignColumns + QStringLiteral(" AND UPDATEDATE < ? ORDER BY UPDATEDATE DESC, rowid DESC");
const QString SelectUndatedDesigns =
    SelectDesignColumns + QStringLiteral(" AND UPDATEDATE IS NULL ORDER BY rowid DESC");
// The dated designs' columns from the index of the lines alone, the later
// date first, of all dated designs or of the two parts. Among designs of one
// date the index holds them by save name: readDesigns puts them back in the
// order of their rows. (The designs without a date, which the index does not
// hold, are read by SelectUndatedDesigns.)
const QString SelectLineColumns =
    QStringLiteral("SELECT ID, UPDATEDATE, HIHOKENSHANAME, SEX, BIRTHDAY, YEARSOLD, CALDATE, HARAIKOMIHOUHOU, "
                   "HOKENTOT, rowid FROM T_HokenInfoBase INDEXED BY ")
    + ListingLinesIndex + QStringLiteral(" WHERE UPDATEID = ?");
const QString SelectDatedLines =
    SelectLineColumns + QStringLiteral(" AND UPDATEDATE IS NOT NULL ORDER BY UPDATEDATE DESC");
const QString SelectLinesFrom = SelectLineColumns + QStringLiteral(" AND UPDATEDATE >= ? ORDER BY UPDATEDATE DESC");
const QString SelectLinesBefore = SelectLineColumns + QStringLiteral(" AND UPDATEDATE < ? ORDER BY UPDATEDATE DESC");
// The first and the last row of the designs' table (each one step down its
// b-tree), and the date of the first row from a row on: the designs are
// mostly stored in the order of their dates, so the date of the middle row
// parts them in two of about the same size.
const QString SelectRowRange =
    QStringLiteral("SELECT (SELECT min(rowid) FROM T_HokenInfoBase), (SELECT max(rowid) FROM T_HokenInfoBase)");
const QString SelectDateFromRow =
    QStringLiteral("SELECT UPDATEDATE FROM T_HokenInfoBase WHERE rowid >= ? ORDER BY rowid LIMIT 1");
// The same reads for one design, whose line the program's own write changed.
const QString SelectMainProductOf = SelectMainProducts + QStringLiteral(" AND ID = ?");
const QString SelectSetPlanTotalsOf = SelectSetPlanTotals + QStringLiteral(" AND ID = ?");
const QString SelectDesignOf = SelectDesignColumns + QStringLiteral(" AND ID = ?");
// A design without a row 0 is listed only when it has no row at all.
const QString SelectHasRows = QStringLiteral("SELECT count(*) FROM T_HokenInfoDetail WHERE ID = ? AND UPDATEID = ?");
// The save names of the owner's dated designs in the listing's order, the
// later date first and of one date the later row first, so many from so
// many on (the parameters after the owner), with the kind of their date: the index of the dates holds
// them in that order (the undated ones at its end), so the engine walks it
// from its top and reads no more of it than it hands out: no sort.
const QString SelectFirstDatedDesigns =
    QStringLiteral("SELECT ID, typeof(UPDATEDATE) FROM T_HokenInfoBase INDEXED BY T_HokenInfoBase_Listing "
                   "WHERE UPDATEID = ? AND UPDATEDATE IS NOT NULL ORDER BY UPDATEDATE DESC, rowid DESC "
                   "LIMIT ? OFFSET ?");
// Between the set-plan totals of a listing row: a control character that no
// formatted amount holds.
const QString TotalSeparator = QString(QChar(0x1f));

// The designs' file and its password, for a second connection to it.
struct ListingSource
{
    QString path;
    QString password;
};

// Where a listing read from the files finds its second connection, asked
// only when the files are read.
using SourceOf = std::function<std::optional<ListingSource>()>;

// The designs' file of this installation, nothing when it cannot be had
// (the listing is then read on the store's connection alone).
std::optional<ListingSource> listingSource()
{
    const auto plan = CLS_SYSTEM().databaseFile(QStringLiteral("InsurancePlan"), QStringLiteral(" "));
    if (!plan)
        return std::nullopt;
    return ListingSource{plan->path, plan->password};
}

// The listing being read ahead for this thread (DesignStore::listAhead), on
// the store's connection lent to another thread; it becomes the kept listing
// at the next opening of the store, once the connection is back.
std::shared_future<KeptListing> &aheadListing()
{
    thread_local std::shared_future<KeptListing> listing;
    return listing;
}

// What a read ahead started now waits for first (holdReadsAheadUntil).
std::mutex readsAheadHoldLock;
std::shared_future<void> readsAheadHold;

std::shared_future<void> readAheadHold()
{
    const std::lock_guard<std::mutex> lock(readsAheadHoldLock);
    return readsAheadHold;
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
        // A whole number (the ages are stored as such): its digits written
        // here, not made a text by the engine first.
        if (m_text.isDetached() && !row.isText(index) && !row.isNull(index)) {
            const QVariant value = row.field(index);
            if (value.typeId() == QMetaType::LongLong) {
                char digits[24];
                const auto end = std::to_chars(std::begin(digits), std::end(digits), value.toLongLong()).ptr;
                return ofAscii(QLatin1StringView(digits, end - digits));
            }
        }
        const QByteArrayView bytes = row.utf8(index);
        const auto ascii = bytes.isNull() ? std::nullopt : asciiOf(bytes);
        // Held elsewhere (or no memory yet): a text of its own.
        if (!ascii || !m_text.isDetached()) {
            m_text = row.text(index);
            return m_text;
        }
        return ofAscii(*ascii);
    }

private:
    const QString &ofAscii(QLatin1StringView ascii)
    {
        m_text.resize(ascii.size());
        char16_t *out = reinterpret_cast<char16_t *>(m_text.data());
        for (const char c : ascii)
            *out++ = char16_t(uchar(c));
        return m_text;
    }

    QString m_text;
};

// The texts of a column that holds few of them (the products, the payment
// methods), each made once and shared by every line that shows it; a text
// that is the one of the row before is not looked up again.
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
        const QByteArrayView key = keyOf(row, index, scratch);
        if (m_last >= 0 && key == QByteArrayView(m_lastKey))
            return m_last;
        const qsizetype n = m_numbers.insert(key);
        if (n == m_texts.size())
            m_texts << row.text(index);
        m_lastKey = key.toByteArray();
        m_last = n;
        return n;
    }
    const QString &at(qsizetype number) const { return m_texts[number]; }

private:
    Utf8KeyIndex m_numbers;
    QStringList m_texts;
    QByteArray m_lastKey;
    qsizetype m_last = -1;
};

// Commits the read transaction a reader began, on every way out.
struct ReadTransaction
{
    Database &db;
    bool open;
    explicit ReadTransaction(Database &database)
        : db(database)
        , open(!database.inTransaction())
    {
        if (open)
            db.execute(QStringLiteral("BEGIN"));
    }
    ~ReadTransaction()
    {
        if (open && db.inTransaction()) {
            try {
                db.execute(QStringLiteral("COMMIT"));
            } catch (const std::exception &) {
                // Nothing was written; the read ends with the connection.
            }
        }
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;
};

// The main products of the owner's designs (their rows 0) by save name, each
// as its number in `texts`, the texts shared by the designs.
struct MainProducts
{
    Utf8KeyIndex ids;
    std::vector<qsizetype> productOf;
    FewTexts texts;

    // The product of design `id`, null for a design without a row 0.
    const QString *of(const Utf8KeyIndex::Key &id) const
    {
        const qsizetype n = ids.find(id);
        return n >= 0 ? &texts.at(productOf[std::size_t(n)]) : nullptr;
    }
};

// The sum of the set plans' totals of each of the owner's designs that has
// set plans, by save name.
struct SetPlanTotals
{
    Utf8KeyIndex ids;
    std::vector<qint64> sumOf;

    std::optional<qint64> of(const Utf8KeyIndex::Key &id) const
    {
        const qsizetype n = ids.find(id);
        return n >= 0 ? std::optional<qint64>(sumOf[std::size_t(n)]) : std::nullopt;
    }
};

void readMainProducts(Database &db, const QString &sql, const QVariantList &params, MainProducts &products)
{
    QByteArray scratch;
    db.forEachRow(sql, params, [&](const platform::db::RowView &row) {
        if (row.isNull(0))
            return;
        const std::size_t n = std::size_t(products.ids.insert(keyOf(row, 0, scratch)));
        const qsizetype text = products.texts.numberOf(row, 1, scratch);
        if (n == products.productOf.size())
            products.productOf.push_back(text);
        else
            products.productOf[n] = text;
    });
}

void readSetPlanTotals(Database &db, const QString &sql, const QVariantList &params, SetPlanTotals &setPlans)
{
    QByteArray scratch;
    db.forEachRow(sql, params, [&](const platform::db::RowView &row) {
        if (row.isNull(0))
            return;
        const std::size_t n = std::size_t(setPlans.ids.insert(keyOf(row, 0, scratch)));
        if (n == setPlans.sumOf.size())
            setPlans.sumOf.push_back(0);
        setPlans.sumOf[n] += totalOf(row, 1);
    });
}

// How the designs of one date come from a read of the designs: in the order
// of their rows (the index of the dates, the table), or by save name (the
// index of the lines), to be put back in that order.
enum class OfADate { InRowOrder, BySaveName };

// Hands `add` each design of `sql` (the columns of SelectDesigns) with its
// line in the order of the rows, the main product and the set plans' totals
// taken from those read before; a design without a row 0 is looked up on its
// own, and listed only when it has no row at all. The lines are made as the
// rows are read.
template <class Add>
void readDesigns(Database &db, const QString &sql, const QVariantList &params, const QString &ownerId,
                 const MainProducts &products, const SetPlanTotals &setPlans, OfADate ofADate, const Add &add)
{
    // The columns read in place where they are ASCII, as nearly all are: the
    // texts only the line shows go through buffers the rows share.
    TextBuffer updateDate, birthday, yearsOld, calDate;
    FewTexts paymentMethods;
    QByteArray scratch;
    design_text::ListLineMaker lines;
    DatesInRowOrder inRowOrder;
    db.forEachRow(sql, params, [&](const platform::db::RowView &row) {
        if (row.isNull(0))
            throw std::runtime_error("a stored text is null");
        // Asked before the date is read as a text.
        const bool nullDate = row.isNull(1);
        const bool ordered = nullDate || row.isText(1);
        // Both looked up while the key's bytes are the row's.
        const Utf8KeyIndex::Key id(keyOf(row, 0, scratch));
        const QString *product = products.of(id);
        const std::optional<qint64> setPlanTotal = setPlans.of(id);
        design_text::ListLine line;
        line.id = row.text(0);
        if (product)
            line.mainProduct = *product;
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
        if (setPlanTotal) {
            line.hasSetPlans = true;
            line.total += *setPlanTotal;
        }
        ListedDesign design{lines.make(line), std::move(line.id), std::move(line.hihoName)};
        DesignOrder order{row.field(9).toLongLong(), row.utf8(1), nullDate, ordered, {}};
        if (ofADate == OfADate::InRowOrder) {
            add(design, order);
            return;
        }
        if (!ordered)
            order.other = row.field(1);
        inRowOrder.add(std::move(design), order, add);
    });
    inRowOrder.handOut(add);
}

// How many designs the designs' table holds at most, by the span of its
// rows (other owners' and deleted rows counted): room made for that many
// before a listing (up to a bound, a store with rows far apart growing its
// tables as it reads).
qsizetype designsAtMost(const Recordset &rowRange)
{
    constexpr qint64 Bound = 1 << 18;
    if (rowRange.field(0).isNull())
        return 0;
    return qsizetype(std::clamp<qint64>(rowRange.field(1).toLongLong() - rowRange.field(0).toLongLong() + 1, 0, Bound));
}

// Room for `designs` save names in the tables read before the designs.
void reserve(MainProducts &products, SetPlanTotals &setPlans, qsizetype designs)
{
    products.ids.reserve(designs);
    products.productOf.reserve(std::size_t(designs));
    setPlans.ids.reserve(designs);
    setPlans.sumOf.reserve(std::size_t(designs));
}

// The listing of a store of this version (SelectMainProducts,
// SelectSetPlanTotals, then the designs: SelectDesigns, or with the index
// of the lines SelectDatedLines and SelectUndatedDesigns), in one read
// transaction so that the reads see the same files. `add` takes each line in
// the listing's order with its order. With `onlyId`: the line of that design
// alone, if it is listed (read through the table's key).
template <class Add>
void listByReads(Database &db, const QString &ownerId, bool byLines, const Add &add, const QString *onlyId = nullptr)
{
    const QVariantList params = onlyId ? QVariantList{ownerId, *onlyId} : QVariantList{ownerId};
    const ReadTransaction read(db);
    MainProducts products;
    SetPlanTotals setPlans;
    if (!onlyId)
        reserve(products, setPlans, designsAtMost(db.openRecordset(SelectRowRange)));
    readMainProducts(db, onlyId ? SelectMainProductOf : SelectMainProducts, params, products);
    readSetPlanTotals(db, onlyId ? SelectSetPlanTotalsOf : SelectSetPlanTotals, params, setPlans);
    if (onlyId) {
        readDesigns(db, SelectDesignOf, params, ownerId, products, setPlans, OfADate::InRowOrder, add);
    } else if (byLines) {
        readDesigns(db, SelectDatedLines, params, ownerId, products, setPlans, OfADate::BySaveName, add);
        readDesigns(db, SelectUndatedDesigns, params, ownerId, products, setPlans, OfADate::InRowOrder, add);
    } else {
        readDesigns(db, SelectDesigns, params, ownerId, products, setPlans, OfADate::InRowOrder, add);
    }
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
std::atomic<int> listingsReadInTwo{0};

// Appends a design read from the files (its texts moved), with its save name,
// name and order.
void appendLine(KeptListing &listing, ListedDesign &design, const DesignOrder &order)
{
    listing.lines << std::move(design.line);
    listing.ids << std::move(design.id);
    listing.names << std::move(design.name);
    addOrder(listing, order);
}

// Room for `designs` lines in `listing`.
void reserveLines(KeptListing &listing, qsizetype designs)
{
    listing.lines.reserve(designs);
    listing.ids.reserve(designs);
    listing.names.reserve(designs);
    listing.order.reserve(std::size_t(designs));
    listing.dates.reserve(std::size_t(designs) * 19); // "yyyy/MM/dd hh:mm:ss"
}

// The lines of `part` moved to the end of the listing's, with their order.
void appendPart(KeptListing &listing, KeptListing &&part)
{
    listing.lines.append(std::move(part.lines));
    listing.ids.append(std::move(part.ids));
    listing.names.append(std::move(part.names));
    const qsizetype datesAt = qsizetype(listing.dates.size());
    for (const LineOrder &order : part.order)
        listing.order.push_back(LineOrder{order.row, datesAt + order.dateAt, order.dateBytes, order.nullDate});
    listing.dates += part.dates;
}

// Below this span of rows the designs are read on one connection: a second
// connection's opening and thread cost more than half of such a read.
constexpr qint64 RowsReadInTwo = 2000;

// Reads the listing of a store of this version in two parts at once: the
// designs of the middle row's date and later ones on `db` (in the read
// transaction of the caller, or one of its own), the earlier and the undated
// ones on a second connection to the same file on a thread of its own, each
// part in the listing's order, one after the other into `listing` (the dated
// designs from the index of the lines when `listing` is of a store that has
// it). The set plans' totals are read on `db`, the main products on the
// second connection, meanwhile. False, with nothing in `listing`, when the designs are too few
// to part or the middle row has no date: the caller then reads them on `db`
// alone. Whatever the second connection cannot read (it cannot be opened, or
// a writer waits for the end of this read) is read on `db` after its part.
bool readInTwo(Database &db, const ListingSource &source, const QString &ownerId, KeptListing &listing)
{
    // The designs file's read lock is taken here first and held to the end:
    // the second connection, reading while it is held, sees the very file
    // this one sees (no program can commit to it meanwhile).
    const ReadTransaction read(db);
    const Recordset range = db.openRecordset(SelectRowRange);
    const qint64 first = range.field(0).toLongLong(), last = range.field(1).toLongLong();
    if (range.field(0).isNull() || last - first < RowsReadInTwo)
        return false;
    const QVariant parting = db.openRecordset(SelectDateFromRow, {first + (last - first) / 2}).field(0);
    if (parting.typeId() != QMetaType::QString)
        return false;
    const QVariantList params{ownerId};
    const bool byLines = listing.byListingLines;
    const OfADate ofADate = byLines ? OfADate::BySaveName : OfADate::InRowOrder;
    MainProducts products;
    SetPlanTotals setPlans;
    const qsizetype designs = designsAtMost(range);
    reserve(products, setPlans, designs);
    KeptListing earlier;
    reserveLines(listing, designs / 2);
    reserveLines(earlier, designs / 2);
    bool earlierRead = false;
    std::promise<bool> productsRead;
    std::future<bool> productsDone = productsRead.get_future();
    std::promise<void> setPlansRead;
    std::future<void> setPlansDone = setPlansRead.get_future();
    std::atomic<bool> stop{false};
    // The designs before the parting date, then the undated ones.
    const auto readEarlier = [&](Database &on) {
        const auto add = [&earlier](ListedDesign &design, const DesignOrder &order) {
            appendLine(earlier, design, order);
        };
        readDesigns(on, byLines ? SelectLinesBefore : SelectDesignsBefore, {ownerId, parting}, ownerId, products,
                    setPlans, ofADate, add);
        readDesigns(on, SelectUndatedDesigns, params, ownerId, products, setPlans, OfADate::InRowOrder, add);
    };
    const auto readOther = [&] {
        bool productsTold = false;
        try {
            // It waits for no lock: a writer waiting for the end of this read
            // would otherwise wait for it in turn.
            Database other = Database::open(source.path, source.password, 0);
            other.stopWhen(&stop);
            const ReadTransaction otherRead(other);
            readMainProducts(other, SelectMainProducts, params, products);
            productsTold = true;
            productsRead.set_value(true);
            setPlansDone.wait();
            if (stop)
                return;
            readEarlier(other);
            earlierRead = true;
        } catch (...) {
            // Read on the first connection instead.
            if (!productsTold)
                productsRead.set_value(false);
        }
    };
    std::thread reader;
    try {
        reader = std::thread(readOther);
    } catch (const std::system_error &) {
        return false;
    }
    // On every way out the second read is stopped and waited for.
    struct Joined
    {
        std::thread &reader;
        std::atomic<bool> &stop;
        std::promise<void> &setPlansRead;
        bool told = false;
        void tell()
        {
            setPlansRead.set_value();
            told = true;
        }
        ~Joined()
        {
            if (!reader.joinable())
                return;
            stop = true;
            if (!told)
                setPlansRead.set_value();
            reader.join();
        }
    } joined{reader, stop, setPlansRead};
    readSetPlanTotals(db, SelectSetPlanTotals, params, setPlans);
    joined.tell();
    if (!productsDone.get()) {
        products = MainProducts{};
        readMainProducts(db, SelectMainProducts, params, products);
    }
    readDesigns(db, byLines ? SelectLinesFrom : SelectDesignsFrom, {ownerId, parting}, ownerId, products, setPlans,
                ofADate,
                [&listing](ListedDesign &design, const DesignOrder &order) { appendLine(listing, design, order); });
    reader.join();
    if (!earlierRead) {
        earlier = KeptListing{};
        readEarlier(db);
    }
    appendPart(listing, std::move(earlier));
    ++listingsReadInTwo;
    return true;
}

// Which of the listing's indexes the store has: the one of the rows 0 with
// their product, and the one of the lines. Asked at every listing: the schema
// is in memory, and the file may have been replaced by one of an earlier
// installation meanwhile.
struct ListingIndexes
{
    bool mainProducts = false;
    bool lines = false;
};

ListingIndexes listingIndexesOf(Database &db)
{
    const Recordset found = db.openRecordset(SelectListingIndexes, {MainProductIndex, ListingLinesIndex});
    return ListingIndexes{found.field(0).toInt() > 0, found.field(1).toInt() > 0};
}

// Whether `listing` was read with the indexes the store has.
bool sameIndexes(const KeptListing &listing, const ListingIndexes &indexes)
{
    return listing.byMainProduct == indexes.mainProducts && listing.byListingLines == indexes.lines;
}

// The write marks of the listing's tables, nothing when they cannot be read.
std::optional<ListingMarks> markOf(Database &db)
{
    try {
        return listingMark(db);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// Reads the listing of `ownerId`'s designs from the store's files into
// `listing` (its lines, save names and names; none for no design), marked
// with what the files held before the read. On a failure `listing` holds
// the lines read before it.
void readFiles(Database &db, const QString &ownerId, KeptListing &listing, const SourceOf &sourceOf)
{
    ++listingsRead;
    const auto add = [&](ListedDesign &design, const DesignOrder &order) { appendLine(listing, design, order); };
    if (listing.byMainProduct) {
        const std::optional<ListingSource> source = sourceOf ? sourceOf() : std::nullopt;
        if (!source || !readInTwo(db, *source, ownerId, listing))
            listByReads(db, ownerId, listing.byListingLines, add);
        if (listing.order.size() != std::size_t(listing.lines.size()))
            listing.order.clear();
        return;
    }
    design_text::ListLineMaker lines;
    db.forEachRow(SelectListingByKey, {TotalSeparator, ownerId}, [&](const platform::db::RowView &row) {
        design_text::ListLine line;
        if (row.isNull(0))
            throw std::runtime_error("a stored text is null");
        line.id = row.text(0);
        line.updateDate = row.text(1);
        line.hihoName = row.text(2);
        line.sex = row.field(3).toInt();
        line.birthday = row.text(4);
        line.yearsOld = row.text(5);
        line.calDate = row.text(6);
        line.mainProduct = row.text(7);
        line.haraikomihouhou = row.text(8);
        line.total = totalOf(row.text(9));
        line.hasSetPlans = !row.isNull(10);
        if (line.hasSetPlans) {
            const QString totals = row.text(10);
            for (const QStringView total : QStringView(totals).split(TotalSeparator))
                line.total += totalOf(total);
        }
        ListedDesign design{lines.make(line), line.id, line.hihoName};
        add(design, DesignOrder{});
    });
}

// How a listing read from the files is kept for the next run.
enum class Seal { Here, Later };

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

// Up to this many designs' lines are each found by a search of the listing;
// the lines of more are dropped in one pass over it.
constexpr qsizetype NamesSearchedOneByOne = 16;

// Brings `kept`, a listing of `ownerId` with its order, up to what the files
// of `db` hold for the designs `names`: their lines dropped, then each read
// again on its own and put where the listing's order puts it, as a listing
// of all would show it (a design no longer stored, or no longer listed,
// stays out). Throws when a line cannot be placed (a listing without its
// order, a date that is no text) or a read fails; `kept` is then partly
// brought up.
void relist(Database &db, KeptListing &kept, const QString &ownerId, const QStringList &names)
{
    if (names.isEmpty())
        return;
    if (kept.order.size() != std::size_t(kept.lines.size()))
        throw std::runtime_error("a listing without its order");
    const auto drop = [&kept](qsizetype at) {
        kept.lines.removeAt(at);
        kept.ids.removeAt(at);
        kept.names.removeAt(at);
        kept.order.erase(kept.order.begin() + at);
    };
    if (names.size() <= NamesSearchedOneByOne) {
        for (const QString &name : names)
            if (const qsizetype at = kept.ids.indexOf(name); at >= 0)
                drop(at);
    } else {
        const QSet<QString> dropped(names.begin(), names.end());
        qsizetype to = 0;
        for (qsizetype from = 0; from < kept.ids.size(); ++from) {
            if (dropped.contains(kept.ids[from]))
                continue;
            if (to != from) {
                kept.lines[to] = std::move(kept.lines[from]);
                kept.ids[to] = std::move(kept.ids[from]);
                kept.names[to] = std::move(kept.names[from]);
                kept.order[std::size_t(to)] = kept.order[std::size_t(from)];
            }
            ++to;
        }
        kept.lines.resize(to);
        kept.ids.resize(to);
        kept.names.resize(to);
        kept.order.resize(std::size_t(to));
    }
    for (const QString &name : names) {
        listByReads(
            db, ownerId, false,
            [&](const ListedDesign &line, const DesignOrder &design) {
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
                kept.lines.insert(at, line.line);
                kept.ids.insert(at, line.id);
                kept.names.insert(at, line.name);
            },
            &name);
    }
}

// Above this many of the owner's designs written since a kept listing, the
// listing is read from the files: each design read on its own, its line put
// in its place among 100,000, costs about 0.08 ms on the bench machine (256
// of them some 20 ms), a read of all 120 to 230 ms, and a listing asked at
// once is to stay within about 60 ms.
constexpr qsizetype MostDesignsRelisted = 256;

// How the listing kept at a place was taken.
enum class FromKept {
    // Not at all: the listing is to be read from the files.
    No,
    // As it was kept: the files' marks are the ones it was kept under.
    AsItWas,
    // Brought up to the files: the histories of their writes told which of
    // the owner's designs other programs wrote since, and those were read.
    Followed
};

// The listing kept at `place` into `listing` (its owner and indexes set),
// while `marks` are the marks of the files of `db` read in the transaction
// of the listing: as it was kept while they are those it was kept under,
// otherwise brought up to the files where their histories tell what
// changed. On No `listing` holds no line.
FromKept fromKeptListing(Database &db, const ListingPlace &place, const ListingMarks &marks, KeptListing &listing)
{
    std::optional<QStringList> written;
    const auto accept = [&](const ListingMarks &kept) {
        if (kept == marks)
            return true;
        // A design's line is read on its own through the listing's indexes.
        if (!listing.byMainProduct)
            return false;
        try {
            written = designsWrittenSince(db, kept, listing.ownerId);
        } catch (const std::exception &) {
            return false;
        }
        return written && written->size() <= MostDesignsRelisted;
    };
    if (!unsealListing(place, accept, listing))
        return FromKept::No;
    if (!written)
        return FromKept::AsItWas;
    try {
        relist(db, listing, listing.ownerId, *written);
        return FromKept::Followed;
    } catch (const std::exception &) {
        listing.lines.clear();
        listing.ids.clear();
        listing.names.clear();
        listing.order.clear();
        listing.dates.clear();
        return FromKept::No;
    }
}

// Reads the listing of `ownerId`'s designs from the store's connection into
// `listing`, marked with what the files held before the read: from the
// listing kept at `place` by an earlier run while both files' write marks
// are the ones it was kept under, or brought up from it to what the files'
// histories of their writes tell was written since, otherwise from the
// files (and then kept at `place`, on this thread or after it; one brought
// up is kept after it). The files are first made to keep their marks where
// they do not yet (a write, once for each file). On a failure `listing`
// holds the lines read before it. `sourceOf` tells where a second
// connection to the designs' file is opened from, for a read in two parts
// at once.
void readListing(const std::shared_ptr<Database> &db, const QString &ownerId, KeptListing &listing,
                 const std::optional<ListingPlace> &place, Seal seal, const SourceOf &sourceOf)
{
    listing.db = db;
    listing.ownerId = ownerId;
    // Files that kept no marks until now (or lost a trigger) are read: what
    // was kept for them may be of an earlier content.
    const bool marked = place && markOf(*db);
    if (place && !marked) {
        try {
            keepListingMark(*db);
        } catch (const std::exception &e) {
            // Listed as before, and kept by none.
            failedOperation(lcStore, e, "the listing's write marks cannot be kept:");
        }
    }
    std::optional<ListingMarks> marks;
    FromKept fromKept = FromKept::No;
    {
        // The marks, the content mark and the listing of one moment.
        const ReadTransaction read(*db);
        if (place)
            marks = markOf(*db);
        listing.mark = db->contentMark();
        const ListingIndexes indexes = listingIndexesOf(*db);
        listing.byMainProduct = indexes.mainProducts;
        listing.byListingLines = indexes.lines;
        if (marked && marks)
            fromKept = fromKeptListing(*db, *place, *marks, listing);
        if (fromKept == FromKept::AsItWas)
            return;
        if (fromKept == FromKept::No)
            readFiles(*db, ownerId, listing, sourceOf);
    }
    if (!marks)
        return;
    if (seal == Seal::Here && fromKept == FromKept::No)
        sealListing(*place, listing, *marks);
    else
        sealListingLater(*place, listing, *marks);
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
           && sameIndexes(listing, listingIndexesOf(*db));
}

// Designs without a row 0 that have rows are not listed: the first lines
// pass over them, but not over more than this many save names for each line
// asked (a store of such designs is listed whole instead).
constexpr int FirstLinesReadAtMost = 4;

// The first `count` lines of the listing of `ownerId` from `db`, one design
// after the other in the listing's order (see F_LoadFirstLines), into
// `first`; false, with `first` partly filled, when they are not to be had.
bool readFirstLines(Database &db, const QString &ownerId, int count, KeptListing &first)
{
    const ReadTransaction read(db);
    const ListingIndexes indexes = listingIndexesOf(db);
    if (!indexes.mainProducts || !indexes.lines)
        return false;
    const auto add = [&first](const ListedDesign &design, const DesignOrder &) {
        first.lines << design.line;
        first.ids << design.id;
        first.names << design.name;
    };
    qsizetype passed = 0;
    while (first.lines.size() < count) {
        const qsizetype wanted = count - first.lines.size();
        if (passed + wanted > qsizetype(count) * FirstLinesReadAtMost)
            return false;
        qsizetype named = 0;
        for (Recordset designs = db.openRecordset(SelectFirstDatedDesigns, {ownerId, wanted, passed}); !designs.eof();
             designs.moveNext()) {
            ++named;
            const QVariant id = designs.field(0);
            // A number or bytes sort apart from the texts.
            if (id.typeId() != QMetaType::QString || designs.field(1).toString() != u"text")
                return false;
            const QString name = id.toString();
            listByReads(db, ownerId, false, add, &name);
        }
        // Fewer dated designs than asked: the undated ones would follow.
        if (named < wanted)
            return false;
        passed += named;
    }
    return true;
}

} // namespace

KeptListing &keptListing()
{
    thread_local KeptListing listing;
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

void holdReadsAheadUntil(std::shared_future<void> released)
{
    const std::lock_guard<std::mutex> lock(readsAheadHoldLock);
    readsAheadHold = std::move(released);
}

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
        if (kept.ownerId == ownerId)
            relist(*db, kept, ownerId, {name});
        const std::optional<ListingPlace> place = kept.ownerId == ownerId ? listingPlaceOf(ownerId) : std::nullopt;
        const std::optional<ListingMarks> keptMark = place ? markOf(*db) : std::nullopt;
        const QByteArray mark = db->contentMark();
        if (db->othersMark() != before.othersMark)
            throw std::runtime_error("changed by another connection meanwhile");
        kept.mark = mark;
        // The next run lists what this one does now.
        if (keptMark)
            sealListingLater(*place, kept, *keptMark);
    } catch (const std::exception &) {
        kept = KeptListing{};
    }
}

} // namespace design_store

using namespace design_store;

bool DesignStore::F_LoadDesignList(const QString &ownerId, QStringList &lines, QStringList &strIdList,
                                   QStringList &strHihoNameList) const
{
    KeptListing read;
    try {
        const std::shared_ptr<Database> db = openStore();
        KeptListing &kept = keptListing();
        if (!isCurrent(kept, db, ownerId)) {
            kept = KeptListing{};
            readListing(db, ownerId, read, listingPlaceOf(ownerId), Seal::Later, listingSource);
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

bool DesignStore::F_LoadFirstLines(const QString &ownerId, int count, QStringList &lines, QStringList &strIdList,
                                   QStringList &strHihoNameList) const
{
    lines.clear();
    strIdList.clear();
    strHihoNameList.clear();
    if (count <= 0)
        return false;
    try {
        const CLS_SYSTEM system;
        const auto plan = system.databaseFile(QStringLiteral("InsurancePlan"), QStringLiteral(" "));
        const auto setPlans = system.databaseFile(QStringLiteral("InsuranceSetPlan"), QStringLiteral(" "));
        if (!plan || !setPlans)
            return false;
        // It waits for no lock: a writer under way makes the dialog wait
        // for the whole listing, as it would have without the first lines.
        Database db = Database::open(plan->path, plan->password, 0);
        db.attach(SetPlanAlias, setPlans->path, setPlans->password);
        KeptListing first;
        if (!readFirstLines(db, ownerId, count, first))
            return false;
        lines = std::move(first.lines);
        strIdList = std::move(first.ids);
        strHihoNameList = std::move(first.names);
        return true;
    } catch (const std::exception &e) {
        // The whole listing is waited for, and reports its own failure.
        failedOperation(lcStore, e, "the listing's first lines failed:");
        return false;
    }
}

bool DesignStore::listingAheadDone()
{
    const std::shared_future<KeptListing> &ahead = aheadListing();
    return !ahead.valid() || ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool DesignStore::listingAtHand(const QString &ownerId)
{
    if (!listingAheadDone())
        return false;
    try {
        {
            // (Let go before the read ahead below borrows the connection.)
            const std::shared_ptr<Database> db = openStore();
            if (isCurrent(keptListing(), db, ownerId))
                return true;
        }
        listAhead(ownerId);
    } catch (const std::exception &) {
        // The listing itself reports the store that cannot be opened.
        return true;
    }
    return listingAheadDone();
}

int DesignStore::listingReads() { return listingsRead; }

int DesignStore::listingReadsInTwo() { return listingsReadInTwo; }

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
        const auto readAhead = [listing, ownerId, plan = *plan, setPlans = *setPlans, known = keptListing(),
                                hold = readAheadHold()](const std::shared_ptr<Database> &db) {
            try {
                if (hold.valid())
                    hold.wait();
                // The kept listing's place (its key derived from the store's)
                // on this thread: the start calls this while the menu paints.
                std::optional<ListingPlace> place;
                try {
                    place = listingPlace(plan.path, plan.password, ownerId);
                } catch (const std::exception &) {
                    // Listed from the files, and kept by none.
                }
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
                readListing(db, ownerId, read, place, Seal::Here, [&plan] {
                    return std::optional<ListingSource>(ListingSource{plan.path, plan.password});
                });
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

} // namespace plenora
