#pragma once

#include "install/generator/ProductDefinition.h"
#include "install/generator/TableRows.h"

namespace install {

// The demo rows of the tables the illustration writers read and no part of
// the system writes.

// WorkTable.mdb: T_IkouHaakuMatrix (every demo product and rider, CI1 twice),
// T_Ikokakunin (every product and kata) and T_Hyojinen (layout types 25 and 19,
// terms 1 to 99).
DatabaseRows generateReportWorkTables();

// The printed notes (T_Mongon) of a product's rate database: one
// illustration note per kata of a main product, and the batch application
// form's notes (the death-benefit clause of WU1 and WO1 first).
void addProductNotes(DatabaseRows &productDb, const ProductSpec &product);

// The beneficiary rules (T_Uketorinin) of a main product, one per kata and
// pair of terms: a death beneficiary for the products that pay on death (and
// WU1, WO1), a maturity beneficiary for endowments.
void addBeneficiaryRules(DatabaseRows &productDb, const ProductSpec &product);

// The common preferred-rate notes (T_YuryotaiMongon) of the common database.
void addPreferredRateNotes(DatabaseRows &commonDb);

} // namespace install
