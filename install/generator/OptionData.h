#pragma once

#include "install/generator/ProductDefinition.h"
#include "install/generator/RateModel.h"
#include "install/generator/TableRows.h"

namespace install {

// The rows the option trials and the commission estimate read (docs/rates.md,
// "Options and commission"): part of generateDemoData().

// Smallest paid-up sum of a product's paid-up trials, and the smallest
// whole-life sum of a conversion into it, in yen (0 where none applies).
double paidUpMinimumYen(const ProductSpec &product);
double conversionMinimumYen(const ProductSpec &product);

// CMSTM0024 paid-up rates of a main product with a surrender value, and for
// WL6 its single-premium rows of CMSTM0018 that a conversion buys with.
void addOptionRates(DatabaseRows &db, const ProductSpec &product, const RateModel &model);

// Commission categories, conditions and rate rows (CMSTM0038, CMSTM0039) of
// every product, and the whole-life annuity rates (CMSTM0067).
void addCommissionAndAnnuityRates(DatabaseRows &db, const RateModel &model);

// The rate-type code of each rate table the commission estimate offers.
QString rateTypeCode(const QString &category, const QString &shown);

} // namespace install
