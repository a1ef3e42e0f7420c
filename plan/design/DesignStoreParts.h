#pragma once

// What the design store's two sources share (DesignStore.cpp, the store's
// reads and writes, and DesignStore_Listing.cpp, the listing with its read
// ahead and its kept copy): the store's connection, the kept listing, and the
// following of the program's own writes. Internal to the store.

#include "platform/db/Database.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace plenora::design_store {

Q_DECLARE_LOGGING_CATEGORY(lcStore)

using platform::db::Database;

// The set plans live in a second file, attached to the connection of the
// first under this name so that one transaction covers both.
extern const QString SetPlanAlias;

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
    // Read with the store's index of the main products, and of the lines.
    bool byMainProduct = false;
    bool byListingLines = false;
    QStringList lines;
    QStringList ids;
    QStringList names;
    // The order of each line, for the program's own writes to put a line in
    // its place (empty when the listing was read without it).
    std::vector<LineOrder> order;
    std::string dates;

    bool isOf(const std::shared_ptr<Database> &connection) const { return connection && db.lock() == connection; }
};

// The kept listing of this thread.
KeptListing &keptListing();

// The listing read ahead, when it is finished, as the kept listing: only a
// listing of `db` counts, and a failure ahead is forgotten.
void takeAheadListing(const std::shared_ptr<Database> &db);

// Whether the set-plan file is attached to the store's connection and still
// the file at its path.
bool setPlansAttached(const Database &db);

// Attaches the set-plan file to the store's connection (again, when an
// earlier one has moved) through `attach`, which throws when it cannot.
void attachSetPlans(Database &db, const std::function<void(Database &)> &attach);

// InsurancePlan.mdb with InsuranceSetPlan.mdb attached: the connection kept
// for the file for the whole run.
std::shared_ptr<Database> openStore();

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
                    const BeforeOwnWrite &before);

// For tests: every listing read ahead started from now on (listAhead)
// waits on its own thread for `released` before it reads anything, so that a
// test can hold a read in flight for as long as it likes; an invalid future
// (the default) holds none. A held read ahead is to be released before the
// thread that started it ends.
void holdReadsAheadUntil(std::shared_future<void> released);

} // namespace plenora::design_store
