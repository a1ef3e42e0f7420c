#pragma once

#include "install/generator/TableRows.h"

#include <QList>
#include <QString>

namespace install {

// One product line of a sample design, as the operator enters it on the
// coverage screen: the texts chosen in the product, kata and term lists and the
// amount typed (in the row's unit, without "万"; empty for a line whose amount
// the screen fills itself, such as a technical fee).
struct DesignLine
{
    QString product;
    QString kata;
    QString hokenTerm;
    QString haraiTerm;
    QString sum;
};

// The largest design of the demo installation: a man of 30 with whole life
// paid to 60 and ten riders (term, increasing term, accident, the three
// hospital riders, care, care benefit and the advanced-medical rider), eleven
// lines that pass every underwriting and rider rule on the demo data.
const QList<DesignLine> &elevenLineDesign();

// Saved designs of the demo installation, stored for the computer `ownerId`
// (the building computer's name): "見本 セットプラン" with set plans 2 and 3,
// "見本 販売終了" holding a discontinued product (the design storage refuses to
// open it) and "見本 旧商品名" stored under an old product name. `category` is
// "InsurancePlan" or "InsuranceSetPlan"; the names are stored masked.
DatabaseRows savedDesignRows(const QString &category, const QString &ownerId);

} // namespace install
