#pragma once

#include "install/generator/ProductDefinition.h"
#include "install/generator/RateModel.h"
#include "install/generator/TableRows.h"

#include <QList>
#include <QString>

namespace install {

// The sale periods and validity windows of every generated row: wide enough
// that the demo installation works on any date a test or a user picks.
inline constexpr int kSaleFrom = 20000101;
inline constexpr int kSaleTo = 20991231;
inline const QString kValidFrom = QStringLiteral("2000-01-01");
inline const QString kValidTo = QStringLiteral("2099-12-31");

// The sales channels of the demo installation; each is a Boolean column of the
// master tables that offer rows by channel.
const QStringList &demoChannels();

// Years of a term text as the rate keys count them: "10年" 10, "60歳" 60 - age,
// "終身" 99, "一時払" 0, anything else 0.
int termKeyYears(const QString &term, int age);

// Years a term text actually runs for an entry age: as termKeyYears, but a
// whole-life term runs to age 99.
int termRunYears(const QString &term, int age);

// Whether a product offers the pair of terms at that entry age.
bool termsAllowed(const ProductSpec &product, const TermSpec &terms, int age);

// The terms a product offers: its own, or for a rider that takes its main
// contract's terms, those of all its main products.
QList<TermSpec> offeredTerms(const ProductSpec &product);

// Every row of the demo installation, database by database: the rate database of
// each demo product (category ShohinJyoho), the common rate database (Kyotsu),
// the screen-control, product-list and multi-person databases and the agency
// list. Pure and deterministic: two calls give equal results. The work tables
// and the multi-person temporary tables start empty and are not listed.
QList<DatabaseRows> generateDemoData(const RateModel &model = RateModel());

// The rows of one database of generateDemoData(): by category, and for
// "ShohinJyoho" the product code. Throws std::invalid_argument for a database
// the demo data does not have.
DatabaseRows generateDemoDatabase(const QString &category, const QString &productCode = QString(),
                                  const RateModel &model = RateModel());

// The rows of the rate database of one product.
DatabaseRows generateProductDatabase(const ProductSpec &product, const RateModel &model = RateModel());

// The rows of the common rate database.
DatabaseRows generateCommonDatabase(const RateModel &model = RateModel());

} // namespace install
