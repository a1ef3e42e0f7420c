#pragma once

// The saved-design listing of a store of this version read in the order of
// the save names (internal to the design store, DesignStore_Listing.cpp).
//
// The designs' columns (the index T_HokenInfoBase_ListingBySaveName,
// install/schema), the main products (the index of the rows 0) and the set
// plans' totals are all held by save name: read side by side, each a step
// behind the next design, they are joined as they are read, with no table
// of 100,000 save names to fill and look up. The lines are then put in the
// listing's order (the last saved first; of one second, the later row first),
// so that they are those of a read in the order of the dates, line for line.
//
// A store of some thousands of designs is read from both ends at once: the
// store's connection from the first save name up, a second connection to the
// same files from the last one down, until each comes to where the other
// has been. Whichever reads faster reads more; a second connection that
// cannot be opened or fails leaves the rest to the first.

#include "plan/design/DesignStoreParts.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace plenora::design_store {

// The index of the designs' columns by save name, which this read needs.
extern const QString ListingBySaveNameIndex;

// The store's files and their passwords, for a second connection to them.
struct ListingSource
{
    QString path;
    QString password;
    QString setPlansPath;
    QString setPlansPassword;
};

// Thrown by readBySaveName, before anything is listed, for a store that
// holds a save name or a date that is no text (binary data another program
// stored): their order is not the one this read merges by, and the caller
// reads the listing as before.
struct NotListedBySaveName : std::runtime_error
{
    NotListedBySaveName()
        : std::runtime_error("a save name or a date that is no text")
    {
    }
};

// Reads the listing of `ownerId`'s designs into `listing` (its lines, save
// names, names and order; empty before), on `db` (the store's connection,
// the set plans attached as SetPlanAlias; in the read transaction of the
// caller, or one of its own) and, for a store of more than two thousand
// designs, a second connection of `source` meanwhile. Throws
// NotListedBySaveName as above, and DbError for a store that cannot be read
// (then `listing` holds no line). True when the second connection read a
// part.
bool readBySaveName(Database &db, const QString &ownerId, const std::optional<ListingSource> &source,
                    KeptListing &listing);

} // namespace plenora::design_store
