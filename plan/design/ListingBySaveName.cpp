#include "plan/design/ListingBySaveName.h"

#include "plan/design/DesignListText.h"
#include "plan/design/ListingColumns.h"
#include "plan/design/Utf8KeyIndex.h"

#include "platform/db/Database.h"
#include "platform/db/RowReader.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace plenora::design_store {

const QString ListingBySaveNameIndex = QStringLiteral("T_HokenInfoBase_ListingBySaveName");

namespace {

using platform::db::RowReader;
using platform::db::RowView;

// The three reads, each in the order of the save names, up or down.
const QString SelectDesignsBySaveName =
    QStringLiteral("SELECT ID, UPDATEDATE, HIHOKENSHANAME, SEX, BIRTHDAY, YEARSOLD, CALDATE, HARAIKOMIHOUHOU, "
                   "HOKENTOT, rowid FROM T_HokenInfoBase INDEXED BY ")
    + ListingBySaveNameIndex + QStringLiteral(" WHERE UPDATEID = ? ORDER BY ID");
const QString SelectMainProductsBySaveName =
    QStringLiteral("SELECT ID, HOKENKIND FROM T_HokenInfoDetail INDEXED BY T_HokenInfoDetail_MainProduct "
                   "WHERE IDXNO = 0 AND UPDATEID = ? ORDER BY ID");
const QString SelectSetPlanTotalsBySaveName =
    QStringLiteral("SELECT ID, HOKENTOT FROM setplan.T_HokenInfoSetPlanBase WHERE UPDATEID = ? ORDER BY ID");
const QString Descending = QStringLiteral(" DESC");

// The store's connection reads alone up to this many designs; a second
// connection is opened only for a store with more.
constexpr int DesignsReadAlone = 2000;
// How many designs a part reads between two looks at where the other one
// stands.
constexpr int DesignsBetweenLooks = 32;
// How many of the first part's last designs are looked up to find those the
// second part read as well: far more than the parts can read past each other
// (about three times DesignsBetweenLooks).
constexpr std::size_t LastDesignsCompared = 4096;

// Texts in the engine's order of texts (BINARY): their bytes, then the
// shorter first.
int compareBytes(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    if (common > 0)
        if (const int order = std::memcmp(a.data(), b.data(), std::size_t(common)); order != 0)
            return order;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The bytes of field `index`, a text: anything else is not merged by.
QByteArrayView textOf(const RowView &row, int index)
{
    if (!row.isText(index))
        throw NotListedBySaveName();
    return row.utf8(index);
}

// A date of the store's own form "yyyy/MM/dd hh:mm:ss" as the number of its
// digits, which orders such dates as their texts; nothing for another text.
std::optional<quint64> plainDate(QByteArrayView date)
{
    static constexpr char Form[] = "0000/00/00 00:00:00";
    if (date.size() != qsizetype(sizeof(Form) - 1))
        return std::nullopt;
    quint64 number = 0;
    for (qsizetype i = 0; i < date.size(); ++i) {
        const char c = date[i];
        if (Form[i] != '0') {
            if (c != Form[i])
                return std::nullopt;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + quint64(c - '0');
    }
    return number;
}

// The columns of one kind made for the texts of a listing, each once while
// the texts stay few: the last few thousand kept by their bytes, then
// forgotten (birth dates may all differ), the one of the line before looked
// at first.
class RepeatedColumns
{
public:
    explicit RepeatedColumns(design_text::RepeatedColumn which)
        : m_which(which)
    {
    }

    // The column of field `index` of `row`.
    const QString &of(const RowView &row, int index)
    {
        const QByteArrayView bytes = row.utf8(index);
        if (bytes.isNull())
            return row.isNull(index) ? ofKey(QByteArrayView("", 0), row, index) : uncached(row, index);
        if (m_which != design_text::RepeatedColumn::UpdateDay)
            return ofKey(bytes, row, index);
        // The day, the first ten characters: ten bytes where they are ASCII.
        const QByteArrayView day = bytes.first(std::min<qsizetype>(bytes.size(), 10));
        if (!asciiOf(day))
            return uncached(row, index);
        return ofKey(day, row, index);
    }

    // The column of an empty text.
    const QString &empty()
    {
        if (m_empty.isNull())
            m_empty = design_text::repeatedColumn(m_which, QString());
        return m_empty;
    }

private:
    static constexpr qsizetype Kept = 4096;

    const QString &ofKey(QByteArrayView key, const RowView &row, int index)
    {
        if (m_last >= 0 && key == QByteArrayView(m_lastKey))
            return m_made[std::size_t(m_last)];
        if (m_keys.size() >= Kept) {
            m_keys = Utf8KeyIndex{};
            m_made.clear();
        }
        const qsizetype n = m_keys.insert(key);
        if (std::size_t(n) == m_made.size())
            m_made.push_back(design_text::repeatedColumn(m_which, row.text(index)));
        m_lastKey.assign(key.data(), std::size_t(key.size()));
        m_last = n;
        return m_made[std::size_t(n)];
    }

    const QString &uncached(const RowView &row, int index)
    {
        m_uncached = design_text::repeatedColumn(m_which, row.text(index));
        m_last = -1;
        return m_uncached;
    }

    design_text::RepeatedColumn m_which;
    Utf8KeyIndex m_keys;
    std::vector<QString> m_made;
    std::string m_lastKey;
    qsizetype m_last = -1;
    QString m_uncached;
    QString m_empty;
};

// Where a line goes in the listing's order: its date (bytes in the part's
// dates, or NULL, which comes last) and its row.
struct Entry
{
    quint64 plain = 0; // the date's digits, where `isPlain`
    qint64 row = 0;
    std::size_t line = 0; // the line's place in the part
    std::size_t dateAt = 0;
    qsizetype dateBytes = 0;
    bool nullDate = false;
    bool isPlain = false;
};

// The designs one part read, in the order it read them, then in the
// listing's order (`entries` sorted).
struct Part
{
    QStringList lines;
    QStringList ids;
    QStringList names;
    std::vector<Entry> entries;
    std::string dates;
    // The save name of the last design read.
    std::string last;
    bool hasLast = false;
    // Stopped where the other part had been.
    bool met = false;

    QByteArrayView dateOf(const Entry &entry) const
    {
        return QByteArrayView(dates.data() + entry.dateAt, entry.dateBytes);
    }
};

// Whether `a` of `pa` comes before `b` of `pb` in the listing: the later date
// first (texts byte by byte, NULL last), then the later row.
bool comesBefore(const Part &pa, const Entry &a, const Part &pb, const Entry &b)
{
    if (a.nullDate != b.nullDate)
        return !a.nullDate;
    if (!a.nullDate) {
        if (a.isPlain && b.isPlain) {
            if (a.plain != b.plain)
                return a.plain > b.plain;
        } else if (const int order = compareBytes(pa.dateOf(a), pb.dateOf(b)); order != 0) {
            return order > 0;
        }
    }
    return a.row > b.row;
}

// Where the two parts stand: the save name each read last, told now and then
// by each, and whether one failed (the other then reads to its end).
class Meeting
{
public:
    // Tells that part `side` read up to `part.last`; true with the other
    // part's last save name in `other` when it has read one and not failed.
    bool tell(int side, const Part &part, std::string &other)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (part.hasLast) {
            m_last[side] = part.last;
            m_has[side] = true;
        }
        if (m_failed[1 - side] || !m_has[1 - side])
            return false;
        other = m_last[1 - side];
        return true;
    }

    void fail(int side)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_failed[side] = true;
    }

private:
    std::mutex m_mutex;
    std::string m_last[2];
    bool m_has[2] = {false, false};
    bool m_failed[2] = {false, false};
};

// Reads the designs of `ownerId` on `db` into `part`, up from the first save
// name or down from the last, with their main products and set plans, until
// the end or until it comes to a save name the other part of `meeting` read
// already. With `startOther`, the part reads alone up to DesignsReadAlone
// designs, then calls it, and meets the other part only once it has told
// that the other part was started.
void readPart(Database &db, const QString &ownerId, bool down, Meeting &meeting, int side, Part &part,
              const std::function<bool()> &startOther = {})
{
    const QString order = down ? Descending : QString();
    const QVariantList owner{ownerId};
    RowReader designs(db, SelectDesignsBySaveName + order, owner);
    RowReader products(db, SelectMainProductsBySaveName + order, owner);
    RowReader setPlans(db, SelectSetPlanTotalsBySaveName + order, owner);
    // Each read's current save name, taken once a step.
    QByteArrayView productId, setPlanId;
    bool product = false, setPlan = false;
    const auto nextProduct = [&] {
        product = products.next();
        productId = product ? textOf(products.row(), 0) : QByteArrayView();
    };
    const auto nextSetPlan = [&] {
        setPlan = setPlans.next();
        setPlanId = setPlan ? textOf(setPlans.row(), 0) : QByteArrayView();
    };
    nextProduct();
    nextSetPlan();
    // Whether save name `a` comes before `b` in this part's order.
    const auto before = [down](QByteArrayView a, QByteArrayView b) {
        const int order = compareBytes(a, b);
        return down ? order > 0 : order < 0;
    };
    std::string other;
    bool meets = !startOther, otherKnown = false;
    int sinceLook = 0, read = 0;
    using design_text::RepeatedColumn;
    RepeatedColumns days(RepeatedColumn::UpdateDay), birthdays(RepeatedColumn::Birthday),
        calDates(RepeatedColumn::CalDate), mainProducts(RepeatedColumn::MainProduct),
        payments(RepeatedColumn::PaymentMethod);
    TextBuffer yearsOld;
    design_text::ListLine line;
    while (designs.next()) {
        const RowView &row = designs.row();
        const QByteArrayView id = textOf(row, 0);
        if (meets) {
            if (++sinceLook >= DesignsBetweenLooks || (otherKnown && !before(id, other))) {
                otherKnown = meeting.tell(side, part, other);
                sinceLook = 0;
            }
            // Every design from here on was read by the other part.
            if (otherKnown && !before(id, other)) {
                part.met = true;
                break;
            }
        } else if (++read == DesignsReadAlone) {
            meets = startOther();
        }
        while (product && before(productId, id))
            nextProduct();
        const bool hasProduct = product && productId == id;
        while (setPlan && before(setPlanId, id))
            nextSetPlan();
        qint64 setPlanTotal = 0;
        bool hasSetPlans = false;
        while (setPlan && setPlanId == id) {
            hasSetPlans = true;
            setPlanTotal += totalOf(setPlans.row(), 1);
            nextSetPlan();
        }
        line.id = QString::fromUtf8(id);
        const bool listed = hasProduct || !hasProductRows(db, line.id, ownerId);
        if (listed) {
            Entry entry;
            entry.row = row.field(9).toLongLong();
            entry.line = std::size_t(part.lines.size());
            entry.nullDate = row.isNull(1);
            if (!entry.nullDate) {
                const QByteArrayView date = textOf(row, 1);
                entry.dateAt = part.dates.size();
                entry.dateBytes = date.size();
                part.dates.append(date.data(), std::size_t(date.size()));
                if (const auto plain = plainDate(date)) {
                    entry.plain = *plain;
                    entry.isPlain = true;
                }
            }
            design_text::MadeColumns made;
            made.updateDay = &days.of(row, 1);
            made.birthday = &birthdays.of(row, 4);
            made.calDate = &calDates.of(row, 6);
            made.mainProduct = hasProduct ? &mainProducts.of(products.row(), 1) : &mainProducts.empty();
            made.payment = &payments.of(row, 7);
            line.hihoName = row.text(2);
            line.sex = row.field(3).toInt();
            line.yearsOld = yearsOld.of(row, 5);
            line.total = totalOf(row, 8) + setPlanTotal;
            line.hasSetPlans = hasSetPlans;
            part.lines << design_text::listLine(line, made);
            // The buffer's memory is its own again for the next row.
            line.yearsOld = QString();
            part.ids << std::move(line.id);
            part.names << std::move(line.hihoName);
            part.entries.push_back(entry);
        }
        part.last.assign(id.data(), std::size_t(id.size()));
        part.hasLast = true;
    }
    if (meets)
        meeting.tell(side, part, other);
}

// The part's entries in the listing's order.
void sortPart(Part &part)
{
    std::sort(part.entries.begin(), part.entries.end(),
              [&part](const Entry &a, const Entry &b) { return comesBefore(part, a, part, b); });
}

// Appends the line of `entry` of `part` (its texts moved) to `listing`.
void appendLine(KeptListing &listing, Part &part, const Entry &entry)
{
    listing.lines << std::move(part.lines[qsizetype(entry.line)]);
    listing.ids << std::move(part.ids[qsizetype(entry.line)]);
    listing.names << std::move(part.names[qsizetype(entry.line)]);
    listing.order.push_back(
        LineOrder{entry.row, qsizetype(listing.dates.size()), entry.nullDate ? 0 : entry.dateBytes, entry.nullDate});
    if (!entry.nullDate) {
        const QByteArrayView date = part.dateOf(entry);
        listing.dates.append(date.data(), std::size_t(date.size()));
    }
}

// The lines of both parts, each sorted, into `listing` in the listing's
// order; of the second part's, those of the rows `skipped` (sorted) are
// left out.
void merge(KeptListing &listing, Part &first, Part &second, const std::vector<qint64> &skipped)
{
    const std::size_t count = first.entries.size() + second.entries.size();
    listing.lines.reserve(qsizetype(count));
    listing.ids.reserve(qsizetype(count));
    listing.names.reserve(qsizetype(count));
    listing.order.reserve(count);
    listing.dates.reserve(first.dates.size() + second.dates.size());
    auto a = first.entries.cbegin(), b = second.entries.cbegin();
    while (a != first.entries.cend() || b != second.entries.cend()) {
        if (b != second.entries.cend() && std::binary_search(skipped.begin(), skipped.end(), b->row)) {
            ++b;
            continue;
        }
        if (b == second.entries.cend() || (a != first.entries.cend() && comesBefore(first, *a, second, *b)))
            appendLine(listing, first, *a++);
        else
            appendLine(listing, second, *b++);
    }
}

} // namespace

bool readBySaveName(Database &db, const QString &ownerId, const std::optional<ListingSource> &source,
                    KeptListing &listing)
{
    // The read lock of both files is taken by the first reads of this
    // connection and held to the end: the second connection, reading while
    // it is held, sees the very files this one sees.
    const ReadTransaction read(db);
    Meeting meeting;
    Part first, second;
    std::atomic<bool> stop{false};
    const auto readSecond = [&] {
        try {
            // It waits for no lock: a writer waiting for the end of this read
            // would otherwise wait for it in turn.
            Database other = Database::open(source->path, source->password, 0);
            other.stopWhen(&stop);
            other.attach(SetPlanAlias, source->setPlansPath, source->setPlansPassword);
            const ReadTransaction otherRead(other);
            readPart(other, ownerId, true, meeting, 1, second);
        } catch (...) {
            // What it did not read, the first part reads; what it read
            // stands.
            meeting.fail(1);
        }
        sortPart(second);
    };
    std::thread reader;
    // On every way out the second part is stopped and waited for.
    struct Joined
    {
        std::thread &reader;
        std::atomic<bool> &stop;
        ~Joined()
        {
            if (!reader.joinable())
                return;
            stop = true;
            reader.join();
        }
    } joined{reader, stop};
    const auto startSecond = [&] {
        if (!source)
            return false;
        try {
            reader = std::thread(readSecond);
            return true;
        } catch (const std::system_error &) {
            return false;
        }
    };
    readPart(db, ownerId, false, meeting, 0, first, startSecond);
    // The rows of the first part's last designs, among which are all those
    // the second part read as well.
    std::vector<qint64> both;
    if (first.met) {
        const std::size_t from = first.entries.size() - std::min(first.entries.size(), LastDesignsCompared);
        for (std::size_t i = from; i < first.entries.size(); ++i)
            both.push_back(first.entries[i].row);
        std::sort(both.begin(), both.end());
    }
    // A first part that read to the end read every design: the second part
    // is of no use.
    if (!first.met)
        stop = true;
    sortPart(first);
    if (reader.joinable())
        reader.join();
    if (!first.met)
        second = Part{};
    merge(listing, first, second, both);
    return first.met;
}

} // namespace plenora::design_store
