#pragma once

#include "platform/db/Database.h"
#include "platform/text/Money.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace platform::excel {
class Worksheet;
}

namespace plenora::reports {

// The value table of the portrait sheets ("ご契約の推移"): the projection rows
// of one insured (or of the all-insured totals, insured 0) turned into the
// columns the individual illustration and the totals sheet paste. Amounts are
// stored raw in the work tables and pasted in yen; rates as stored.

// One projection row, with the columns of ProjectionColumn.
struct Projection
{
    int year = 0;
    int month = 0;
    QVariantList values;
};

enum ProjectionColumn {
    PHokenkingaku,
    PHokenryoruikei,
    PMikeikahokenryo,
    PKabunhokenryo,
    PHaraimodoshikin,
    PKaiyakujiuketorigaku,
    PHenreiritsu,
    PSonkingaku,
    PSonkingakuruikei,
    PZeikeigenkokaruikei,
    PJisshitsufutangaku,
    PJisshitsuhenreiritsu,
};

// The rows of `insured` under `toolId`, in the order of the period key
// Year × 100 + Month.
std::vector<Projection> readProjection(platform::db::Database &work, const QString &toolId, int insured);

// The period key of a row (Year × 100 + Month), by which pages select rows.
inline int periodKey(const Projection &p) { return p.year * 100 + p.month; }

// How the death-benefit column of the plain set is worked out.
struct DeathBenefit
{
    enum class Kind { Plain, Wv2Cover, Wv2Excluded, Dr2 } kind = Kind::Plain;
    platform::text::Money i13; // WV2: the main line's amount on the sheet
    qint64 s = 0;              // DR2: its amount (raw)
    qint64 y = 0;              // DR2: its term in years

    QVariant of(const Projection &p) const;
};

// The columns of a value table after its period label: the plain set (sum
// insured, premiums, surrender value, return rate) or the advance-payment set
// (premiums, unexpired and partial premiums, surrender value, amount received,
// return rate), each with its tax columns when `tax`.
struct ColumnSet
{
    bool plain = true;
    bool tax = false;
    bool monthly = false;
    DeathBenefit death;

    int columnCount() const { return tax ? 10 : 5; }
    QVariantList row(const Projection &p) const;
};

// The period label: "7" by year, "7-03" by month.
QString periodLabel(int year, int month, bool monthly);

// The note under a value table, by year or by month.
const QString &valueTableNote(bool monthly);

// Takes the tax columns off a page that shows no tax: columns G (plain) or H
// to L, their two caption rows from `topRow` emptied, and captions and table
// down to `lastRow` without fill and lines, so that no empty column stands
// headed on the paper.
void clearTaxHeadings(platform::excel::Worksheet &sheet, bool plain, int topRow, int lastRow);

// "法人税実効税率：" and the rate (stored raw, × 10 000) as "0.00%".
QString taxRateText(qint64 jikkozeiritsuRaw);

// The heading of the death-benefit column by the main product: CI1 by its
// kata (A, B, E, F; C, D, G, H; else none), WT2 the reserve; other products
// the empty text (the caller keeps its own heading).
QString deathBenefitHeading(const QString &mainCode, const QString &mainKata);

} // namespace plenora::reports
