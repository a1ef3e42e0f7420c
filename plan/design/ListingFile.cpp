#include "plan/design/ListingFile.h"

#include "plan/design/DesignStore.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/KeyDerivation.h"
#include "platform/db/SealedFile.h"
#include "platform/db/WriteMark.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QSet>

#include <cstring>
#include <future>
#include <mutex>
#include <vector>

namespace plenora {

namespace design_store {

namespace {

// The tables each file's mark covers: what the listing reads.
const QStringList PlanTables = {QStringLiteral("T_HokenInfoBase"), QStringLiteral("T_HokenInfoDetail")};
const QStringList SetPlanTables = {QStringLiteral("T_HokenInfoSetPlanBase")};
// The key of their rows, as the history keeps it: the owner first, so that
// a computer asks for its own designs' writes only.
const QStringList DesignKey = {QStringLiteral("UPDATEID"), QStringLiteral("ID")};

// The first bytes of a kept listing's content; another layout gets another
// (a listing kept by an earlier version in its own layout is not used).
const QByteArray LayoutMark = QByteArrayLiteral("plenora design listing 4");

// The content of a kept listing, in the processor's own order (the file is
// read by the machine that wrote it; one of another order fails its checks
// as any damaged one): its head of numbers of 8 bytes, texts as their count
// of UTF-16 units and the units, bytes as their count and themselves; then
// each list of texts as the count of every text's units (4 bytes each) and
// all their units one after the other, so that a listing is read back with
// one copy of each text, straight from the decrypted file into its memory.
struct Layout
{
    QByteArray content;

    void number(quint64 n) { content.append(reinterpret_cast<const char *>(&n), sizeof n); }
    void count(quint32 n) { content.append(reinterpret_cast<const char *>(&n), sizeof n); }
    void units(const QString &t)
    {
        content.append(reinterpret_cast<const char *>(t.utf16()), t.size() * qsizetype(sizeof(char16_t)));
    }
    void text(const QString &t)
    {
        number(quint64(t.size()));
        units(t);
    }
    void bytes(QByteArrayView b)
    {
        number(quint64(b.size()));
        content.append(b);
    }
    // Texts of at most 2^31 units each.
    void texts(const QStringList &list)
    {
        for (const QString &t : list)
            count(quint32(t.size()));
        for (const QString &t : list)
            units(t);
    }
};

// Reads a Layout back from the sealed file as it is decrypted; `ok` turns
// false at the first field that does not fit in what is left, and every later
// field is then empty. Nothing read counts before the file's seal is checked
// (SealedFile::Reader::finish).
struct Reader
{
    platform::db::SealedFile::Reader &in;
    bool ok = true;

    template <class T>
    T value()
    {
        T n{};
        if (!ok || !in.read(&n, sizeof n))
            fail();
        return ok ? n : T{};
    }
    quint64 number() { return value<quint64>(); }
    // A count of items of at least `least` bytes each that what is left can hold.
    quint64 count(quint64 least)
    {
        const quint64 n = number();
        return ok && n <= quint64(in.left()) / least ? n : fail();
    }
    QString units(quint64 units)
    {
        if (!ok || units > quint64(in.left()) / sizeof(char16_t))
            return fail(), QString();
        if (units == 0)
            return QString();
        QString t(qsizetype(units), Qt::Uninitialized);
        if (!in.read(t.data(), qint64(units * sizeof(char16_t))))
            return fail(), QString();
        return t;
    }
    QString text() { return units(number()); }
    QByteArray bytes()
    {
        const quint64 size = number();
        if (!ok || size > quint64(in.left()))
            return fail(), QByteArray();
        QByteArray b(qsizetype(size), Qt::Uninitialized);
        if (!in.read(b.data(), qint64(size)))
            return fail(), QByteArray();
        return b;
    }
    // `n` texts, as Layout::texts wrote them.
    QStringList texts(quint64 n)
    {
        std::vector<quint32> sizes(ok ? std::size_t(n) : 0);
        if (!ok || n > quint64(in.left()) / sizeof(quint32) || !in.read(sizes.data(), qint64(n * sizeof(quint32))))
            return fail(), QStringList();
        QStringList list;
        list.reserve(qsizetype(n));
        for (std::size_t i = 0; i < sizes.size() && ok; ++i)
            list.append(units(sizes[i]));
        return list;
    }
    quint64 fail()
    {
        ok = false;
        return 0;
    }
};

// A date of the listing's order as the kept file holds it: the count of its
// bytes, this bit set for a NULL one.
constexpr quint32 NullDate = 0x80000000u;

// The names of the kept listings' files begin so.
const QString ListingFilePrefix = QStringLiteral("design-listing-");

std::mutex folderMutex;
QString keptFolder;

QString folderOfListings()
{
    std::lock_guard lock(folderMutex);
    return keptFolder;
}

// The sealing started last by this thread, waited for by the next and by
// the thread's end.
std::future<void> &lastSealing()
{
    thread_local std::future<void> sealing;
    return sealing;
}

} // namespace

std::optional<ListingPlace> listingPlace(const QString &storePath, const QString &password, const QString &ownerId)
{
    const QString folder = folderOfListings();
    if (folder.isEmpty() || password.isEmpty())
        return std::nullopt;
    ListingPlace place;
    place.folder = folder;
    place.storePath = QFileInfo(storePath).absoluteFilePath();
    place.ownerId = ownerId;
    const QByteArray of = place.storePath.toUtf8() + '\n' + ownerId.toUtf8();
    place.name = ListingFilePrefix
                 + QString::fromLatin1(QCryptographicHash::hash(of, QCryptographicHash::Sha256).toHex().left(32));
    // A key of the listing's own, from the store's key: whoever can read the
    // kept listing could read the store itself.
    place.key = QMessageAuthenticationCode::hash("plenora design listing key\n" + of,
                                                 QByteArray::fromHex(platform::db::KeyDerivation::hexKey(password)),
                                                 QCryptographicHash::Sha256);
    return place;
}

std::optional<ListingPlace> listingPlaceOf(const QString &ownerId)
{
    if (folderOfListings().isEmpty())
        return std::nullopt;
    try {
        const auto plan = CLS_SYSTEM().databaseFile(QStringLiteral("InsurancePlan"), QStringLiteral(" "));
        if (!plan)
            return std::nullopt;
        return listingPlace(plan->path, plan->password, ownerId);
    } catch (const std::exception &) {
        // Listed from the files, and kept by none.
        return std::nullopt;
    }
}

std::optional<ListingMarks> listingMark(Database &db)
{
    const auto plan = platform::db::WriteMark::stateOf(db, QStringLiteral("main"), PlanTables);
    const auto setPlans = platform::db::WriteMark::stateOf(db, SetPlanAlias, SetPlanTables);
    if (!plan || !setPlans)
        return std::nullopt;
    return ListingMarks{*plan, *setPlans};
}

void keepListingMark(Database &db)
{
    using platform::db::WriteMark;
    if (!WriteMark::stateOf(db, QStringLiteral("main"), PlanTables))
        WriteMark::keep(db, QStringLiteral("main"), PlanTables, DesignKey);
    if (!WriteMark::stateOf(db, SetPlanAlias, SetPlanTables))
        WriteMark::keep(db, SetPlanAlias, SetPlanTables, DesignKey);
}

std::optional<QStringList> designsWrittenSince(Database &db, const ListingMarks &since, const QString &ownerId)
{
    using platform::db::WriteMark;
    struct File
    {
        QString schema;
        const QStringList &tables;
        const WriteMark::State &since;
    };
    const File files[] = {{QStringLiteral("main"), PlanTables, since.plan},
                          {SetPlanAlias, SetPlanTables, since.setPlans}};
    QStringList names;
    QSet<QString> named;
    for (const File &file : files) {
        const auto written = WriteMark::writtenSince(db, file.schema, file.tables, file.since, ownerId);
        if (!written)
            return std::nullopt;
        for (const WriteMark::Written &row : *written) {
            // The design it is now, and the one it was before its key changed.
            for (const QVariantList *key : {&row.key, &row.was}) {
                if (key->size() != DesignKey.size() || key->value(0) != QVariant(ownerId))
                    continue;
                if (key->value(1).typeId() != QMetaType::QString)
                    return std::nullopt;
                const QString name = key->value(1).toString();
                if (!named.contains(name)) {
                    named.insert(name);
                    names << name;
                }
            }
        }
    }
    return names;
}

bool sealListing(const ListingPlace &place, const KeptListing &listing, const ListingMarks &marks)
{
    Layout out;
    const qsizetype lines = listing.lines.size();
    if (listing.ids.size() != lines || listing.names.size() != lines
        || (!listing.order.empty() && listing.order.size() != std::size_t(lines)))
        return false;
    out.bytes(LayoutMark);
    out.text(place.storePath);
    out.text(place.ownerId);
    for (const platform::db::WriteMark::State *state : {&marks.plan, &marks.setPlans}) {
        out.bytes(state->mark);
        out.number(quint64(state->last));
    }
    out.number(quint64(lines));
    for (const QStringList *texts : {&listing.lines, &listing.ids, &listing.names})
        out.texts(*texts);
    // The order: each line's row, then its date's size, then the dates' bytes
    // in the lines' order.
    out.number(quint64(listing.order.size()));
    for (const LineOrder &order : listing.order)
        out.number(quint64(order.row));
    for (const LineOrder &order : listing.order)
        out.count(quint32(order.dateBytes) | (order.nullDate ? NullDate : 0));
    for (const LineOrder &order : listing.order)
        out.content.append(listing.dates.data() + order.dateAt, order.dateBytes);
    return platform::db::SealedFile::keep(place.folder, place.name, place.key, out.content);
}

void sealListingLater(const ListingPlace &place, const KeptListing &listing, const ListingMarks &marks)
{
    std::future<void> &last = lastSealing();
    if (last.valid())
        last.wait();
    // The copy shares the lines with the caller's listing.
    KeptListing copy;
    copy.lines = listing.lines;
    copy.ids = listing.ids;
    copy.names = listing.names;
    copy.order = listing.order;
    copy.dates = listing.dates;
    last = std::async(std::launch::async, [place, copy = std::move(copy), marks] { sealListing(place, copy, marks); });
}

void waitForSealing()
{
    if (std::future<void> &last = lastSealing(); last.valid())
        last.wait();
}

bool unsealListing(const ListingPlace &place, const std::function<bool(const ListingMarks &)> &accept,
                   KeptListing &listing)
{
    // What this thread kept last is in the file first.
    waitForSealing();
    platform::db::SealedFile::Reader file(place.folder, place.name, place.key);
    Reader in{file};
    if (in.bytes() != LayoutMark || in.text() != place.storePath || in.text() != place.ownerId || !in.ok)
        return false;
    ListingMarks marks;
    for (platform::db::WriteMark::State *state : {&marks.plan, &marks.setPlans}) {
        state->mark = in.bytes();
        state->last = qint64(in.number());
    }
    if (!in.ok || !accept(marks))
        return false;
    KeptListing read;
    // Each line has at least the three counts of its texts.
    const quint64 lines = in.count(3 * sizeof(quint32));
    read.lines = in.texts(lines);
    read.ids = in.texts(lines);
    read.names = in.texts(lines);
    const quint64 orders = in.count(sizeof(quint64) + sizeof(quint32));
    if (!in.ok || (orders != 0 && orders != lines))
        return false;
    read.order.resize(orders);
    for (LineOrder &order : read.order)
        order.row = qint64(in.number());
    qsizetype dateAt = 0;
    for (LineOrder &order : read.order) {
        const quint32 date = in.value<quint32>();
        order.dateAt = dateAt;
        order.dateBytes = qsizetype(date & ~NullDate);
        order.nullDate = (date & NullDate) != 0;
        dateAt += order.dateBytes;
    }
    if (!in.ok || dateAt > file.left())
        return false;
    read.dates.resize(std::size_t(dateAt));
    if (!file.read(read.dates.data(), dateAt) || !file.finish())
        return false;
    listing.lines = std::move(read.lines);
    listing.ids = std::move(read.ids);
    listing.names = std::move(read.names);
    listing.order = std::move(read.order);
    listing.dates = std::move(read.dates);
    return true;
}

} // namespace design_store

void DesignStore::keepListingsIn(const QString &folder)
{
    std::lock_guard lock(design_store::folderMutex);
    design_store::keptFolder = folder;
}

} // namespace plenora
