#pragma once

#include "install/builder/InstallationBuilder.h"
#include "install/generator/RateModel.h"
#include "install/generator/TableRows.h"

#include <QList>
#include <QString>

namespace install {

// The investment-type (unit-linked) demo product UL1 "変額保険（有期型）" and the
// rows its illustration reads (docs/rates.md, "Unit-linked values"): the
// product list of Toshisei.mdb, UL1's rate database with its surrender-value
// tables CMSTM0207 … CMSTM0216 and its paid-up table CMSTM0224, the notes and
// intention items of UL1, and WL6's single-premium rows of CMSTM0024 that a
// conversion into whole life buys with. Pure, like the rest of the generator.

inline const QString kUnitLinkedCode = QStringLiteral("UL1");
inline const QString kUnitLinkedKata = QStringLiteral("A");
inline const QString kUnitLinkedKataName = QStringLiteral("基本型");

// The keys of the unit-linked rate rows: entry ages, terms in years (paid for
// the whole term), assumed returns in percent and payment-method codes.
struct UnitLinkedKeys
{
    QList<int> ages;
    // Terms as entered: "20年" is 20 years, "80歳" runs to age 80.
    QStringList terms;
    QList<double> returns;
    QStringList paymentCodes;

    // The demo installation's keys: ages 20 to 60, "10年", "15年", "20年",
    // "30年", "80歳", returns 0, 3.5 and 6, codes "01", "03", "08".
    static UnitLinkedKeys demo();
};

// Yearly premium of UL1 per yen of sum for a term of `years` years.
double unitLinkedYearlyPremium(int years);
// The modal premium in yen of a UL1 line: the yearly premium times the
// share of the payment-method code ("01" 1, "03" 0.51, "08" 1.03 / 12),
// rounded to whole yen.
double unitLinkedModalPremium(double sumYen, int years, const QString &paymentCode);

// Surrender value per yen of sum at the end of policy years 1 … years (index
// 0 is year 1) of a UL1 line: sex 1 male, 2 female.
QList<double> unitLinkedSurrenderValues(const RateModel &model, int sex, int age, int years, double returnPercent,
                                        const QString &paymentCode);

// Value per yen of paid-up sum at the end of policy years 1 … years of a
// single-premium paid-up UL1 contract bought at age `age` (CMSTM0224).
QList<double> unitLinkedPaidUpValues(const RateModel &model, int sex, int age, int years, double returnPercent);

// The surrender-value table of a term (CMSTM0207 … CMSTM0216), empty above 80 years.
QString unitLinkedValueTable(int years);

// UL1's rate database (category ShohinJyoho, code UL1) for `keys`.
DatabaseRows generateUnitLinkedProduct(const UnitLinkedKeys &keys, const RateModel &model = RateModel());

// Everything the investment-type illustration adds to the demo installation:
// UL1's rate database for `keys`, the Toshisei product list, WL6's
// single-premium paid-up rows and UL1's intention items of the work tables.
QList<DatabaseRows> generateUnitLinkedData(const RateModel &model = RateModel(),
                                           const UnitLinkedKeys &keys = UnitLinkedKeys::demo());

// Writes generateUnitLinkedData() through an installation writer.
void writeUnitLinkedData(InstallationWriter &writer, const UnitLinkedKeys &keys = UnitLinkedKeys::demo());

} // namespace install
