#include "plan/design/ListingFile.h"

#include "plan/design/DesignStore.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/KeyDerivation.h"
#include "platform/db/SealedFile.h"
#include "platform/db/WriteMark.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMessageAuthenticationCode>

#include <cstring>
#include <future>
#include <mutex>

namespace plenora {

namespace design_store {

namespace {

// The tables each file's mark covers: what the listing reads.
const QStringList PlanTables = {QStringLiteral("T_HokenInfoBase"), QStringLiteral("T_HokenInfoDetail")};
const QStringList SetPlanTables = {QStringLiteral("T_HokenInfoSetPlanBase")};

// The first bytes of a kept listing's content; another layout gets another.
const QByteArray LayoutMark = QByteArrayLiteral("plenora design listing 2");

// The content of a kept listing: numbers of 8 bytes, texts as their count of
// UTF-16 units and the units, bytes as their count and themselves, all in the
// processor's own order (the file is read by the machine that wrote it; one of
// another order fails its checks as any damaged one), so that a listing is
// read back with one copy of each text.
struct Layout
{
    QByteArray content;

    void number(quint64 n) { content.append(reinterpret_cast<const char *>(&n), sizeof n); }
    void text(const QString &t)
    {
        number(quint64(t.size()));
        content.append(reinterpret_cast<const char *>(t.utf16()), t.size() * qsizetype(sizeof(char16_t)));
    }
    // (Filled to an even length, so that the texts after stay aligned.)
    void bytes(const QByteArray &b)
    {
        number(quint64(b.size()));
        content.append(b);
        if (b.size() % 2 != 0)
            content.append('\0');
    }
};

// Reads a Layout back; `ok` turns false at the first field that does not fit
// in what is left, and every later field is then empty.
struct Reader
{
    QByteArrayView rest;
    bool ok = true;

    quint64 number()
    {
        quint64 n = 0;
        if (!ok || rest.size() < qsizetype(sizeof n))
            return fail();
        std::memcpy(&n, rest.data(), sizeof n);
        rest = rest.sliced(sizeof n);
        return n;
    }
    // A count of items of at least `least` bytes each that what is left can hold.
    quint64 count(quint64 least)
    {
        const quint64 n = number();
        return n <= quint64(rest.size()) / least ? n : fail();
    }
    QString text()
    {
        const quint64 units = number();
        if (!ok || units > quint64(rest.size()) / sizeof(char16_t))
            return fail(), QString();
        QString t(reinterpret_cast<const QChar *>(rest.data()), qsizetype(units));
        rest = rest.sliced(qsizetype(units * sizeof(char16_t)));
        return t;
    }
    QByteArray bytes()
    {
        const quint64 size = number();
        if (!ok || size > quint64(rest.size()))
            return fail(), QByteArray();
        QByteArray b(rest.data(), qsizetype(size));
        const qsizetype filled = qsizetype(size + size % 2);
        if (filled > rest.size())
            return fail(), QByteArray();
        rest = rest.sliced(filled);
        return b;
    }
    bool atEnd() const { return rest.isEmpty(); }
    quint64 fail()
    {
        ok = false;
        rest = {};
        return 0;
    }
};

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
    place.name = QStringLiteral("design-listing-")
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

std::optional<QByteArray> listingMark(Database &db)
{
    const auto plan = platform::db::WriteMark::of(db, QStringLiteral("main"), PlanTables);
    const auto setPlans = platform::db::WriteMark::of(db, SetPlanAlias, SetPlanTables);
    if (!plan || !setPlans)
        return std::nullopt;
    return *plan + '/' + *setPlans;
}

void keepListingMark(Database &db)
{
    platform::db::WriteMark::keep(db, QStringLiteral("main"), PlanTables);
    platform::db::WriteMark::keep(db, SetPlanAlias, SetPlanTables);
}

bool sealListing(const ListingPlace &place, const KeptListing &listing, const QByteArray &mark)
{
    Layout out;
    out.bytes(LayoutMark);
    out.text(place.storePath);
    out.text(place.ownerId);
    out.bytes(mark);
    for (const QStringList *texts : {&listing.lines, &listing.ids, &listing.names}) {
        out.number(quint64(texts->size()));
        for (const QString &text : *texts)
            out.text(text);
    }
    out.number(quint64(listing.order.size()));
    for (const LineOrder &order : listing.order) {
        out.number(quint64(order.row));
        out.number(quint64(order.dateAt));
        out.number(quint64(order.dateBytes));
        out.number(order.nullDate ? 1 : 0);
    }
    out.bytes(QByteArray::fromStdString(listing.dates));
    return platform::db::SealedFile::keep(place.folder, place.name, place.key, out.content);
}

void sealListingLater(const ListingPlace &place, const KeptListing &listing, const QByteArray &mark)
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
    last = std::async(std::launch::async, [place, copy = std::move(copy), mark] { sealListing(place, copy, mark); });
}

bool unsealListing(const ListingPlace &place, const QByteArray &mark, KeptListing &listing)
{
    // What this thread kept last is in the file first.
    if (std::future<void> &last = lastSealing(); last.valid())
        last.wait();
    const auto bytes = platform::db::SealedFile::find(place.folder, place.name, place.key);
    if (!bytes)
        return false;
    Reader in{*bytes};
    if (in.bytes() != LayoutMark || in.text() != place.storePath || in.text() != place.ownerId || in.bytes() != mark
        || !in.ok)
        return false;
    KeptListing read;
    for (QStringList *texts : {&read.lines, &read.ids, &read.names}) {
        const quint64 count = in.count(4);
        texts->reserve(qsizetype(count));
        for (quint64 i = 0; i < count && in.ok; ++i)
            texts->append(in.text());
    }
    const quint64 orders = in.count(32);
    read.order.reserve(orders);
    for (quint64 i = 0; i < orders && in.ok; ++i) {
        LineOrder order;
        order.row = qint64(in.number());
        order.dateAt = qsizetype(in.number());
        order.dateBytes = qsizetype(in.number());
        order.nullDate = in.number() != 0;
        read.order.push_back(order);
    }
    const QByteArray dates = in.bytes();
    const qsizetype lines = read.lines.size();
    if (!in.ok || !in.atEnd() || read.ids.size() != lines || read.names.size() != lines
        || (!read.order.empty() && read.order.size() != std::size_t(lines)))
        return false;
    for (const LineOrder &order : read.order) {
        if (order.dateAt < 0 || order.dateBytes < 0 || order.dateAt > dates.size()
            || order.dateBytes > dates.size() - order.dateAt)
            return false;
    }
    listing.lines = std::move(read.lines);
    listing.ids = std::move(read.ids);
    listing.names = std::move(read.names);
    listing.order = std::move(read.order);
    listing.dates = dates.toStdString();
    return true;
}

} // namespace design_store

void DesignStore::keepListingsIn(const QString &folder)
{
    std::lock_guard lock(design_store::folderMutex);
    design_store::keptFolder = folder;
}

} // namespace plenora
