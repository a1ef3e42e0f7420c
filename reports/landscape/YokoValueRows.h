#pragma once

#include "reports/texts/SectionKit.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace plenora {
class CLS_SYSTEM;
}

namespace plenora::reports::yoko {

// What the value-table pages read of the work tables and how they turn the
// projection rows into table rows.

// The insured a value page is of: the highest-numbered of the tool id.
struct InsuredRow
{
    int id = 0;
    int age = 0;
    QString kijyunbi;
    double taxRate = 0; // a fraction
    double premium = 0; // the first premium (Hokenryo_Shokai), yen
};

// What every value page starts from: the template folder, the work tables
// and the insured row.
struct PageStart
{
    QString folder;
    // The connection the run keeps for the work tables.
    std::shared_ptr<platform::db::Database> work;
    InsuredRow insured;
};
// No value when one of them cannot be had (logged under `page`): the page
// answers False before the engine is touched.
std::optional<PageStart> startPage(const CLS_SYSTEM &system, const QString &toolId, const char *page);

// The first line of the tool id with the product code, whatever the insured.
struct MainLine
{
    int haraikomiYear = 0;
    int hokenkikanYear = 0;
    qint32 a = 0; // amount, whole yen
    QString nenkin;
    double amount = 0; // yen
};
// ReportError(MissingData) when the design has no such line.
MainLine readMainLine(platform::db::Database &work, const QString &toolId, const QString &code);

// The DR2 line's amount D (whole yen) and its period K (years).
struct Dr2Line
{
    qint32 d = 0;
    qint16 k = 0;
};
// ReportError(MissingData) when the insured has no DR2 line.
Dr2Line readDr2(platform::db::Database &work, const QString &toolId, int insured);

// The benefit column of the value tables, by the first rule that applies.
struct BenefitRule
{
    enum class Kind { Wv2Limited, Wv2ForLife, Dr2, Surrender, InManYen, Plain } kind = Kind::Plain;
    double nineA = 0;
    double fiveD = 0;
    double d = 0;
    int k = 0;
    bool inManYen = false; // DR2 on TF1's plain page

    // The benefit of a year in yen (in 万円 for the kinds that say so). A
    // NULL benefit stays NULL, as the query's arithmetic would have it.
    QVariant of(int year, const QVariant &hokenkingaku, const QVariant &kaiyaku) const;
};
BenefitRule benefitRule(bool dr2Fuka, const QString &code, const std::optional<MainLine> &main,
                        const std::optional<Dr2Line> &dr2, bool plainPage);
// The benefit of the annuity pages, in yen: the DR2 rule when the plan has a
// DR2 line, else the stored benefit.
BenefitRule annuityBenefitRule(const std::optional<Dr2Line> &dr2);

// The projection rows of years `from` to `to` (by Year × 100 + Month from
// from-12 to to-12), in that order.
platform::db::Recordset projectionRange(platform::db::Database &work, const QString &toolId, int insured, int from,
                                        int to);
// The projection rows of the years T_Hyojinen lists (Type 25) for the period `term`, in its row order.
platform::db::Recordset projectionYearList(platform::db::Database &work, const QString &toolId, int insured, int term);

// TF1's annuity columns: what the death benefit S in 万円 comes to as an
// annuity certain of n years, for the whole benefit and for the riders' part.
struct AnnuityColumns
{
    bool lumpSum = true;
    double n = 0;
    qint64 r = 0;  // Int(1 / F × 100 000 + 0.5)
    qint64 rn = 0; // Int(1 / F × n × 100 000 + 0.5)
    double m = 0;  // the main contract in 万円
};
// The columns of an annuity of `years` ("0" a lump sum, else a period of
// the factor table) beside a main contract of `mainManYen`.
// ReportError(Input) for a period without a factor.
AnnuityColumns annuityColumns(const QString &years, double mainManYen);

// The table rows of the annuity pages, columns A to K (A to P with the tax
// columns): year, age, S, the annuity of S, the riders' part and its annuity,
// premiums, surrender amount, return rate. The benefit rule gives S in yen.
RowTable annuityRows(platform::db::Recordset &rs, const BenefitRule &rule, const AnnuityColumns &annuity, int age,
                     bool dr2Fuka, bool withTax);

} // namespace plenora::reports::yoko
