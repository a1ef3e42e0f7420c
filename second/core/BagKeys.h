#pragma once

#include "applications/common/CLS_MOUSIKOMIHENSYU.h"
#include "applications/common/RecordProperty.h"

#include <span>

// The saved keys of the representative-application bags: one table per bag
// class (its product keys) and the three blocks of the common data that every
// kind's section of QUORINWORK.ini holds around them:
//   contractor (16) · the product keys · company use (33) · dates and version (3).
// A key's name is its spelling in the file (names compare without regard to
// case; the INI access writes them in capitals).
namespace quorin {

template <class Bag>
using BagKey = plenora::RecordProperty<Bag>;

// The 52 properties of the common data that the second program uses, in the
// three blocks of the saved section.
std::span<const BagKey<plenora::CLS_MOUSIKOMIHENSYU>> contractorKeys();
std::span<const BagKey<plenora::CLS_MOUSIKOMIHENSYU>> companyUseKeys();
std::span<const BagKey<plenora::CLS_MOUSIKOMIHENSYU>> dateKeys();

} // namespace quorin

// Rows of a bag's key table (inside a function with `using Record = …;`).
#define QUORIN_BAG_INTEGER_KEY(key, name, Name)                                                                        \
    {QLatin1StringView(key), ::plenora::PropertyKind::Integer, &Record::name, &Record::set##Name, nullptr, nullptr},
#define QUORIN_BAG_TEXT_KEY(key, name, Name)                                                                           \
    {QLatin1StringView(key), ::plenora::PropertyKind::Text, nullptr, nullptr, &Record::name, &Record::set##Name},
