#pragma once

// The saved-design listing kept from one run to the next (internal to the
// design store): the lines of the last listing of an owner's designs, sealed
// in a file of the user's own (platform/db/SealedFile.h) together with the
// write marks both store files had when it was read (platform/db/WriteMark.h).
// A later run lists from it while the files' marks are still those: no page
// of the files is read for it. Where the marks moved, the histories of the
// files' writes tell which of the owner's designs were written since (none
// when other computers saved theirs): their lines alone are read again. A
// file whose marks the histories cannot follow, that is damaged, sealed for
// another store or owner, or that the folder does not hold is not used, and
// the listing is read from the files as before.

#include "plan/design/DesignStoreParts.h"

#include "platform/db/WriteMark.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace plenora::design_store {

// Where the listing of one store and owner is kept: a file of the folder
// set by DesignStore::keepListingsIn, under a name of the store's path and
// the owner, sealed with a key derived from the store's own key.
struct ListingPlace
{
    QString folder;
    QString name;
    QByteArray key;
    QString storePath;
    QString ownerId;
};

// The place of the listing of `ownerId` in the store at `storePath` opened
// with `password`, or nothing when listings are not kept (no folder set, or
// a store without a key). Throws DbError when the key cannot be had.
std::optional<ListingPlace> listingPlace(const QString &storePath, const QString &password, const QString &ownerId);

// The place of the listing of `ownerId` in this installation's store;
// nothing also when the store's file or key cannot be had.
std::optional<ListingPlace> listingPlaceOf(const QString &ownerId);

// The write marks of the tables the listing reads, of both files of the
// store's connection, each with the last row of its file's history of writes.
struct ListingMarks
{
    platform::db::WriteMark::State plan;
    platform::db::WriteMark::State setPlans;

    bool operator==(const ListingMarks &) const = default;
};

// The marks of both files, or nothing when either file keeps none with its
// history. Throws DbError.
std::optional<ListingMarks> listingMark(Database &db);

// Makes each file that keeps no mark with its history keep them for the
// tables the listing reads (each in one transaction): a file marked by an
// earlier version gets the triggers that write the history. Throws DbError.
void keepListingMark(Database &db);

// The save names of `ownerId`'s designs that any program wrote in either file
// since the files had the marks `since` (in the order first written, each
// once), or nothing when a file's history cannot tell (see
// WriteMark::writtenSince) or names a design by a key that is no text.
// Throws DbError.
std::optional<QStringList> designsWrittenSince(Database &db, const ListingMarks &since, const QString &ownerId);

// `listing`, read under `marks`, sealed at `place`; false when nothing was kept.
bool sealListing(const ListingPlace &place, const KeptListing &listing, const ListingMarks &marks);

// The same on a thread of its own, after the one this thread started before
// (waited for first, and by the thread's end): a listing of the user's
// thread is kept without making the user wait for it.
void sealListingLater(const ListingPlace &place, const KeptListing &listing, const ListingMarks &marks);

// Returns once the listing this thread last gave sealListingLater is in its
// file (at once when there is none): for whoever looks at the kept files
// themselves right after a listing.
void waitForSealing();

// The lines, save names, names and order kept at `place`, into `listing`
// (nothing else of it is set), when `accept` takes the marks they were kept
// under (asked before the lines are read); otherwise false, leaving `listing`
// as it was.
bool unsealListing(const ListingPlace &place, const std::function<bool(const ListingMarks &)> &accept,
                   KeptListing &listing);

} // namespace plenora::design_store
