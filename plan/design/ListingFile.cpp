#include "plan/design/ListingFile.h"

#include "plan/design/DesignStore.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/KeyDerivation.h"
#include "platform/db/SealedFile.h"
#include "platform/db/WriteMark.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QIODevice>
#include <QMessageAuthenticationCode>

#include <future>
#include <mutex>

namespace plenora {

namespace design_store {

namespace {

// The tables each file's mark covers: what the listing reads.
const QStringList PlanTables = {QStringLiteral("T_HokenInfoBase"), QStringLiteral("T_HokenInfoDetail")};
const QStringList SetPlanTables = {QStringLiteral("T_HokenInfoSetPlanBase")};

// The first bytes of a kept listing's content; another layout gets another.
const QByteArray Layout = QByteArrayLiteral("plenora design listing 1");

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
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << Layout << place.storePath << place.ownerId << mark << listing.lines << listing.ids << listing.names;
        out << quint64(listing.order.size());
        for (const LineOrder &order : listing.order)
            out << qint64(order.row) << qint64(order.dateAt) << qint64(order.dateBytes) << order.nullDate;
        out << QByteArray::fromStdString(listing.dates);
        if (out.status() != QDataStream::Ok)
            return false;
    }
    return platform::db::SealedFile::keep(place.folder, place.name, place.key, bytes);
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
    QDataStream in(*bytes);
    in.setVersion(QDataStream::Qt_6_0);
    QByteArray layout, keptMark, dates;
    QString storePath, ownerId;
    in >> layout;
    if (layout != Layout)
        return false;
    in >> storePath >> ownerId >> keptMark;
    if (in.status() != QDataStream::Ok || storePath != place.storePath || ownerId != place.ownerId || keptMark != mark)
        return false;
    KeptListing read;
    quint64 orders = 0;
    in >> read.lines >> read.ids >> read.names >> orders;
    const auto lines = quint64(read.lines.size());
    if (in.status() != QDataStream::Ok || quint64(read.ids.size()) != lines || quint64(read.names.size()) != lines
        || (orders != 0 && orders != lines))
        return false;
    read.order.reserve(orders);
    for (quint64 i = 0; i < orders; ++i) {
        qint64 row = 0, at = 0, length = 0;
        bool nullDate = false;
        in >> row >> at >> length >> nullDate;
        read.order.push_back(LineOrder{row, qsizetype(at), qsizetype(length), nullDate});
    }
    in >> dates;
    if (in.status() != QDataStream::Ok || !in.atEnd())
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
