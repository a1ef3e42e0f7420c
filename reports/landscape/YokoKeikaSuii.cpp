// The value-table pages: the plain page in blocks of 35 years, the page with
// the tax and accounting columns over the years of T_Hyojinen, and TF1's page
// with the annuity columns.
#include "reports/landscape/CLS_CHOHYO_YOKO.h"

#include "reports/landscape/LandscapeLog.h"
#include "reports/landscape/YokoRules.h"
#include "reports/landscape/YokoValueRows.h"
#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "shell/A_CommonFunction.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/Format.h"
#include "platform/text/Money.h"
#include "platform/text/Rounding.h"

#include <cmath>
#include <limits>

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::excel::Worksheet;
using platform::text::Format;

namespace {

// The projection columns the pages show.
enum P {
    // The values serve as field numbers of the recordsets, so their order has to match the column
    // lists in kProjection and in projectionYearList. A column added or moved in one place has to
    // be changed in all three.
    PYear,
    PMonth,
    PHokenkingaku,
    PHokenryoruikei,
    PKaiyaku,
    PHenreiritsu,
    PSonkingaku,
    PSonRuikei,
    PZeikei,
    PJisshitsu,
    PJisshitsuHenrei
};
// Ends in a blank because projectionRange appends its WHERE clause directly.
const QString kProjection =
    u"SELECT Year, Month, Hokenkingaku, Hokenryoruikei, Kaiyakujiuketorigaku, Henreiritsu, Sonkingaku, "
    u"Sonkingakuruikei, Zeikeigenkokaruikei, Jisshitsufutangaku, Jisshitsuhenreiritsu FROM T_SuiiJyoho "_s;

// A null stays an empty value, so the cell is left blank instead of showing 0.
QVariant yenOrNull(const QVariant &raw) { return raw.isNull() ? QVariant() : QVariant(yoko::yen(raw)); }
// Rates are taken as stored, without the conversion that amounts go through.
QVariant rateOrNull(const QVariant &value) { return value.isNull() ? QVariant() : QVariant(value.toDouble()); }

// Reads the one insured row a value page works with. When a design has several, the descending
// order picks the highest number, and that number then selects the projection rows and the DR2
// line. No row gives nullopt, which startPage turns into a logged failure.
std::optional<yoko::InsuredRow> readInsured(platform::db::Database &work, const QString &toolId)
{
    platform::db::Recordset rs =
        work.openRecordset(u"SELECT Id_Hihokensha, Hihokensha_Age, KeisanKijyunbi, Jikkozeiritsu, Hokenryo_Shokai "
                           u"FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha DESC"_s,
                           {toolId});
    if (rs.eof())
        return std::nullopt;
    // The tax rate is kept like an amount, × 10 000.
    return yoko::InsuredRow{rs.field(0).toInt(), rs.field(1).toInt(), rs.field(2).toString(),
                            double(rs.field(3).toLongLong()) / 10000.0, yoko::yen(rs.field(4))};
}

} // namespace

namespace yoko {

// Gathers what both value-page writers need before they open a template: its folder, the open work
// tables and the insured row. If one of them is missing it logs the reason, with page as prefix,
// and returns nullopt. The result holds the database, so it has to live as long as recordsets are
// read from it.
std::optional<PageStart> startPage(const CLS_SYSTEM &system, const QString &toolId, const char *page)
{
    PageStart start;
    const std::optional<QString> templates = kit::templateFolder();
    if (templates)
        start.folder = *templates;
    // The work tables are tried only once the folder is known, and a failure of either gives the
    // same message.
    if (!templates || !system.setKeptDatabase(start.work, u"WorkTable"_s, u" "_s)) {
        qCWarning(lcReportsLandscape) << page << "the template folder or the work tables cannot be had";
        return std::nullopt;
    }
    // Comes after the check above, because it dereferences the database handle.
    const std::optional<InsuredRow> insured = readInsured(*start.work, toolId);
    if (!insured) {
        qCWarning(lcReportsLandscape) << page << "the design has no insured row";
        return std::nullopt;
    }
    start.insured = *insured;
    return start;
}

// Reads the first line of the design with the given product code, by insured and then by product
// number. A design without such a line is an error, so callers ask for it only where the page
// depends on it.
MainLine readMainLine(platform::db::Database &work, const QString &toolId, const QString &code)
{
    platform::db::Recordset rs = work.openRecordset(
        u"SELECT Hoken_Haraikomikikan_Year, Hoken_Hokenkikan_Year, Hoken_Hokenkingaku, Nenkinbarai_YearCnt FROM "
        u"T_SekkeiJyoho WHERE Id_Tool = ? AND Hoken_ShohinCode = ? ORDER BY Id_Hihokensha, Id_Shohin"_s,
        {toolId, code});
    if (rs.eof())
        throw ReportError(ReportError::Code::MissingData, u"the design has no line of "_s + code);
    MainLine line;
    // A null period reads as 0; 99 is the value the callers treat as for life.
    line.haraikomiYear = rs.field(0).toInt();
    line.hokenkikanYear = rs.field(1).toInt();
    line.amount = yen(rs.field(2));
    // A whole-yen copy for the integer arithmetic of the benefit rules; amount keeps the unrounded
    // value.
    line.a = platform::text::cLng(line.amount);
    // Kept as text, since annuityColumns compares it with "0" and looks up the factor by it.
    line.nenkin = rs.field(3).toString();
    return line;
}

// Reads the rider's amount and period for one insured. It is called when m_bDR2Fuka is set, so a
// missing line is a contradiction and throws.
Dr2Line readDr2(platform::db::Database &work, const QString &toolId, int insured)
{
    platform::db::Recordset rs =
        work.openRecordset(u"SELECT Hoken_Hokenkingaku, Hoken_Hokenkikan_Year FROM T_SekkeiJyoho WHERE Id_Tool = ? "
                           u"AND Id_Hihokensha = ? AND Hoken_ShohinCode = 'DR2' ORDER BY Id_Shohin"_s,
                           {toolId, insured});
    if (rs.eof())
        throw ReportError(ReportError::Code::MissingData, u"the plan has no DR2 line"_s);
    // The period goes through the 16-bit conversion; annuityBenefitRule relies on that range.
    return {platform::text::cLng(yen(rs.field(0))), platform::text::cInt(double(rs.field(1).toInt()))};
}

// Gives the benefit shown for one year of the projection, from that year's insured amount or
// surrender value. The result is in yen, except for Kind::InManYen and for a DR2 rule with
// inManYen set.
QVariant BenefitRule::of(int year, const QVariant &hokenkingaku, const QVariant &kaiyaku) const
{
    // Handled before the null check below, because this kind does not use the insured amount, and
    // a null there must not blank the cell.
    if (kind == Kind::Surrender)
        return kaiyaku.isNull() ? QVariant() : QVariant(yen(kaiyaku));
    if (hokenkingaku.isNull())
        return {};
    const double h = yen(hokenkingaku);
    switch (kind) {
    // Adds nine times the main amount: with 5,000 yen, an insured amount of 5,000 becomes 50,000.
    case Kind::Wv2Limited: return h + nineA;
    // Here d holds the main amount, not a rider's, and is taken off.
    case Kind::Wv2ForLife: return h - d;
    // The projection's amount contains the rider once, so d is taken out and the year's rider
    // benefit put in. Take h = 11,000,000, d = 1,000,000 and k = 20: year 1 gives 10,000,000 +
    // 20,000,000, and year 16 reaches the floor of 5,000,000, which holds to year 20. From year 21
    // on h stands unchanged.
    case Kind::Dr2: {
        double value = h;
        // The factor k + 1 - year counts the current year, so year k still has a factor of 1. It
        // becomes a double before the multiplication, so the product cannot overflow an integer.
        if (year <= k)
            value = h - d + std::max(double(k + 1 - year) * d, fiveD);
        return inManYen ? value / 10000.0 : value;
    }
    case Kind::InManYen: return h / 10000.0;
    // Surrender has already returned above; it is listed so that the switch names each kind.
    case Kind::Surrender:
    case Kind::Plain: break;
    }
    return h;
}

// Builds the falling-benefit rule when there is a DR2 line and otherwise returns the rule as
// constructed. It does not set inManYen, because annuityRows divides by 10,000 itself; benefitRule
// sets it afterwards where needed.
BenefitRule annuityBenefitRule(const std::optional<Dr2Line> &dr2)
{
    BenefitRule rule;
    if (dr2) {
        rule.kind = BenefitRule::Kind::Dr2;
        rule.d = dr2->d;
        // Worked out once here, since the floor is the same for each year.
        rule.fiveD = times32(dr2->d, 5);
        // The rule needs k + 1, and 32,767 + 1 no longer fits 16 bits, so that period is refused.
        if (dr2->k == std::numeric_limits<qint16>::max())
            throw ReportError(ReportError::Code::Input, u"the DR2 period is beyond 16 bits"_s);
        rule.k = dr2->k;
    }
    return rule;
}

// Chooses how the benefit column is derived. The order of the tests matters: WV2 comes before the
// rider, and the rider before the product codes, so TF1 with a DR2 line gets the falling benefit.
// If no test matches, the insured amount is shown as it is.
BenefitRule benefitRule(bool dr2Fuka, const QString &code, const std::optional<MainLine> &main,
                        const std::optional<Dr2Line> &dr2, bool plainPage)
{
    BenefitRule rule;
    if (code == u"WV2" && main) {
        // A payment period of 99 means paying for life; any shorter one gets the raised benefit.
        if (main->haraikomiYear != 99) {
            rule.kind = BenefitRule::Kind::Wv2Limited;
            rule.nineA = times32(main->a, 9);
        } else {
            rule.kind = BenefitRule::Kind::Wv2ForLife;
            rule.d = main->a;
        }
    } else if (dr2Fuka && dr2) {
        rule = annuityBenefitRule(dr2);
        // The plain TF1 page heads this column in 万円, so its amounts must be divided; the tax page
        // stays in yen.
        rule.inManYen = plainPage && code == u"TF1";
    } else if (code == u"IA1" || code == u"IC1") {
        rule.kind = BenefitRule::Kind::Surrender;
    } else if (plainPage && code == u"TF1") {
        // TF1 without the rider still needs the change of unit on the plain page.
        rule.kind = BenefitRule::Kind::InManYen;
    }
    return rule;
}

// Year and month are joined into one number for comparing and sorting. Years 1 to 35 become 112 to
// 3512, so the first row can be month 12 of year 1 and the last month 12 of year 35.
platform::db::Recordset projectionRange(platform::db::Database &work, const QString &toolId, int insured, int from,
                                        int to)
{
    return work.openRecordset(kProjection
                                  + u"WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Year * 100 + Month >= ? "
                                    u"AND Year * 100 + Month <= ? ORDER BY Year * 100 + Month"_s,
                              {toolId, insured, from * 100 + 12, to * 100 + 12});
}

// Takes the years to print from T_Hyojinen, for the given term and in the order of its Row column,
// and joins the projection to them. A listed year without a projection row drops out. The columns
// stand in the order of kProjection so that the same field numbers work for both queries; the
// prefixes are needed because both tables have a Year.
platform::db::Recordset projectionYearList(platform::db::Database &work, const QString &toolId, int insured, int term)
{
    return work.openRecordset(
        u"SELECT s.Year, s.Month, s.Hokenkingaku, s.Hokenryoruikei, s.Kaiyakujiuketorigaku, s.Henreiritsu, "
        u"s.Sonkingaku, s.Sonkingakuruikei, s.Zeikeigenkokaruikei, s.Jisshitsufutangaku, s.Jisshitsuhenreiritsu "
        u"FROM T_Hyojinen h INNER JOIN T_SuiiJyoho s ON h.Year = s.Year WHERE h.Type = 25 AND h.Hokenkikan = ? "
        u"AND s.Id_Tool = ? AND s.Id_Hihokensha = ? ORDER BY h.Row, s.Month"_s,
        {term, toolId, insured});
}

// Prepares the figures that annuityRows applies to each row. The main amount arrives in whole 万円.
AnnuityColumns annuityColumns(const QString &years, double mainManYen)
{
    AnnuityColumns annuity;
    annuity.m = mainManYen;
    // For a lump sum no factor is looked up, and n, r and rn are not set; annuityRows does not use
    // them in that case.
    annuity.lumpSum = years == u"0";
    if (annuity.lumpSum)
        return annuity;
    // Only the periods of the factor table have an annuity.
    const double f = F_GetKakuteiRitsu(years).toDouble();
    // Stops here because 1 / f below needs a factor other than 0.
    if (f == 0)
        throw ReportError(ReportError::Code::Input, u"no annuity factor for "_s + years + u" years"_s);
    annuity.n = years.toDouble();
    // The annuity per unit of capital is kept as a whole number of hundred-thousandths, a half
    // rounded up. If the factor for 5 years were 4.5, r would be 22,222.
    annuity.r = qint64(std::floor(1.0 / f * 100000.0 + 0.5));
    // Rounded on its own rather than taken from r: the same example gives 111,111, not 5 × 22,222
    // = 111,110.
    annuity.rn = qint64(std::floor(1.0 / f * annuity.n * 100000.0 + 0.5));
    return annuity;
}

// Turns the projection into table rows: year, age and benefit, five annuity columns, three value
// columns and, on request, five tax columns. That makes the width of 11 or 16, and each branch has
// to add the same number of cells, or the columns after it would shift. It reads the recordset to
// its end.
RowTable annuityRows(platform::db::Recordset &rs, const BenefitRule &rule, const AnnuityColumns &annuity, int age,
                     bool dr2Fuka, bool withTax)
{
    RowTable table(withTax ? 16 : 11);
    for (; !rs.eof(); rs.moveNext()) {
        const int year = rs.field(PYear).toInt();
        const QVariant benefit = rule.of(year, rs.field(PHokenkingaku), rs.field(PKaiyaku));
        // The benefit comes in yen and is shown in 万円. A null counts as 0 in the arithmetic, while
        // its own cell stays empty.
        const double s = benefit.isNull() ? 0.0 : benefit.toDouble() / 10000.0;
        QVariantList row{QString::number(year), year + age, benefit.isNull() ? QVariant() : QVariant(s)};
        // The riders' part: what the benefit has above the main contract.
        const double rest = s - annuity.m;
        // No difference gives an empty cell instead of 0. With a main amount of 1,000 and a
        // benefit of 3,000, the riders' part is 2,000.
        const QVariant tokus =
            rest == 0 ? QVariant() : QVariant(platform::text::roundTo(rest, 0, platform::text::Rounding::HalfEven));
        // Empty texts hold the places of the annuity columns, so the premium and value columns
        // keep their positions. The riders' part shows only when the plan has the DR2 line.
        if (annuity.lumpSum) {
            const QVariant none = QString();
            row << none << none << (dr2Fuka ? tokus : none) << none << none;
        } else {
            // Each figure is cut down once, at its end, so the total is not a multiple of the
            // printed yearly sum: 1,000 at r = 22,222 gives 222 a year but 1,111 over 5 years, not
            // 1,110.
            row << std::floor(s * double(annuity.r) / 100000.0)
                << std::floor(s * double(annuity.r) * annuity.n / 100000.0) << tokus;
            // An empty riders' part leaves its two annuity cells empty as well.
            if (tokus.isNull())
                row << QVariant() << QVariant();
            else
                row << std::floor(tokus.toDouble() * double(annuity.r) / 100000.0)
                    << std::floor(tokus.toDouble() * double(annuity.rn) / 100000.0);
        }
        row << yenOrNull(rs.field(PHokenryoruikei)) << yenOrNull(rs.field(PKaiyaku))
            << rateOrNull(rs.field(PHenreiritsu));
        // The tax columns come last, so the first 11 are the same with and without them.
        if (withTax)
            row << yenOrNull(rs.field(PSonkingaku)) << yenOrNull(rs.field(PSonRuikei)) << yenOrNull(rs.field(PZeikei))
                << yenOrNull(rs.field(PJisshitsu)) << rateOrNull(rs.field(PJisshitsuHenrei));
        table.addRow(std::move(row));
    }
    return table;
}

} // namespace yoko

namespace {

using yoko::BenefitRule;
using yoko::Dr2Line;
using yoko::InsuredRow;
using yoko::MainLine;
using yoko::PageStart;

// The simpler counterpart of annuityRows, with 6 columns or 11 with tax. The benefit is not scaled
// here; its unit is settled by the rule passed in.
RowTable valueRows(platform::db::Recordset &rs, const BenefitRule &rule, int age, bool withTax)
{
    RowTable rows(withTax ? 11 : 6);
    for (; !rs.eof(); rs.moveNext()) {
        const int year = rs.field(PYear).toInt();
        // The year is written as text, with 年 added on the plain page. The age is the one at the
        // end of that year: insured at 40, year 1 shows 41.
        QVariantList row{withTax ? QVariant(QString::number(year)) : QVariant(QString::number(year) + u"年"_s),
                         year + age,
                         rule.of(year, rs.field(PHokenkingaku), rs.field(PKaiyaku)),
                         yenOrNull(rs.field(PHokenryoruikei)),
                         yenOrNull(rs.field(PKaiyaku)),
                         rateOrNull(rs.field(PHenreiritsu))};
        if (withTax)
            row << yenOrNull(rs.field(PSonkingaku)) << yenOrNull(rs.field(PSonRuikei)) << yenOrNull(rs.field(PZeikei))
                << yenOrNull(rs.field(PJisshitsu)) << rateOrNull(rs.field(PJisshitsuHenrei));
        rows.addRow(std::move(row));
    }
    return rows;
}

// Names the benefit column after what the rule put into it for this product. The tax page has one
// heading cell; the plain page has one per block, of which the first is written and then copied.
void writeHeadings(Worksheet &sheet, const QString &code, const QString &kata, bool withTax)
{
    const QString cell = withTax ? u"SibouKin"_s : u"SibouKin1"_s;
    const auto heading = [&](const QString &text, bool merge) {
        // The taller headings need both heading rows of the tax page, so the cells are joined
        // before the text goes in.
        if (withTax && merge)
            sheet.Range(u"D6:D7"_s).Merge();
        sheet.Range(cell).setValue(text);
    };
    // The kata letters fall into two groups with different wording. For any other letter the
    // template's heading stays.
    if (code == u"CI1") {
        if (kata == u"A" || kata == u"B" || kata == u"E" || kata == u"F")
            heading(u"死亡給付金"_s, false);
        else if (kata == u"C" || kata == u"D" || kata == u"G" || kata == u"H")
            heading(u"死亡保障額\n(年金一括\n受取時)"_s, true);
    } else if (code == u"WT2") {
        heading(u"責任準備金\n（死亡時の\nお支払額）"_s, true);
    } else if (code == u"TF1" && !withTax) {
        // The plain TF1 page has its own template, so its headings are written block by block,
        // with the benefit in 万円 and the other two in yen.
        for (const char16_t *n : {u"1", u"2", u"3"}) {
            const QString b = QString::fromUtf16(n);
            sheet.Range(u"SibouKin"_s + b).setValue(u"保険金額\n(万円)"_s);
            sheet.Range(u"PRuikei"_s + b).setValue(u"保険料\n累計(円)\nA"_s);
            // "Uke1" is a cell of a workbook of 16,384 columns (UKE1), so
            // the template names the heading with an underscore.
            sheet.Range(u"_Uke"_s + b).setValue(u"解約時\n受取額(円)\nB"_s);
            // Emptied because the new headings carry their units themselves.
            sheet.Range(u"Tani"_s + b).setValue(QString());
        }
    } else if (code == u"IA1" || code == u"IC1") {
        heading(u"死亡時\n受取額"_s, false);
    } else {
        // Also reached by TF1 on the tax page.
        heading(u"保険金額"_s, false);
    }
    if (!withTax) {
        // Every block carries the first block's heading.
        const QVariant first = sheet.Range(u"SibouKin1"_s).Value();
        sheet.Range(u"SibouKin2"_s).setValue(first);
        sheet.Range(u"SibouKin3"_s).setValue(first);
    }
}

// The first year's accounting entries: the booked parts of the premium as
// debits, what is left of it as prepaid premium, the whole as cash.
void writeEntries(Worksheet &sheet, platform::db::Database &work, const QString &toolId)
{
    // The first row of insured number 0 is the first period of the design's totals. The column
    // order matters, since money() and parts address the fields by number.
    platform::db::Recordset rs = work.openRecordset(
        u"SELECT Hokenryo, Shiharaihokenryo, Fukurikoseihi, Hokentsumiatakin FROM T_SuiiJyoho WHERE Id_Tool = ? "
        u"AND Id_Hihokensha = 0 ORDER BY Year, Month"_s,
        {toolId});
    if (rs.eof())
        throw ReportError(ReportError::Code::MissingData, u"the projection has no total row"_s);
    // A null counts as zero. Amounts stay in their raw whole-number form, so the sums and
    // comparisons below are exact.
    const auto money = [&](int i) {
        return rs.field(i).isNull() ? platform::text::Money()
                                    : platform::text::Money::fromRaw(rs.field(i).toLongLong());
    };
    const platform::text::Money premium = money(0);
    sheet.Range(u"SyokaiHokenryou"_s).setValue(premium.toDouble());
    int n = 1;
    platform::text::Money booked;
    const auto debit = [&](const QString &title, platform::text::Money value) {
        sheet.Range(u"KariTitle"_s + QString::number(n)).setValue(title);
        sheet.Range(u"KariAtai"_s + QString::number(n)).setValue(value.toDouble());
        ++n;
    };
    // The number is the field of the query, the text the title of the entry; the order here is the
    // order on the page.
    const std::pair<int, const char16_t *> parts[] = {{1, u"支払保険料"}, {2, u"福利厚生費"}, {3, u"保険積立金"}};
    for (const auto &[column, title] : parts) {
        const platform::text::Money value = money(column);
        if (value.raw() == 0)
            continue;
        debit(QString::fromUtf16(title), value);
        booked += value;
    }
    // Makes the debits add up to the credit: a premium of 100,000 with 60,000 booked leaves 40,000
    // as 前払保険料. When the parts already reach the premium, no such line appears.
    if (premium.raw() > booked.raw())
        debit(u"前払保険料"_s, premium - booked);
    sheet.Range(u"KasiTitle"_s).setValue(u"現金"_s);
    sheet.Range(u"KasiAtai"_s).setValue(premium.toDouble());
}

} // namespace

// The plain page: same work as the tax page, with withTax off.
bool CLS_CHOHYO_YOKO::ZOVFunc_TransKeikaSuii(platform::excel::Application &objExcel, const QString &strSyohinCode,
                                             const QString &strKataCode, const QString &strToolId,
                                             const QString &strVersion, const QString &strBobunbango,
                                             const QString &strSaveFileName, const QString &strSheetPassword,
                                             const QString &strSosasha)
{
    return writeValuePage(objExcel, strSyohinCode, strKataCode, strToolId, strVersion, strBobunbango, strSaveFileName,
                          strSheetPassword, strSosasha, false);
}

// The tax and accounting page: same work as the plain page, with withTax on.
bool CLS_CHOHYO_YOKO::ZOVFunc_TransKeikaSuiiKeiriSyori(platform::excel::Application &objExcel,
                                                       const QString &strSyohinCode, const QString &strKataCode,
                                                       const QString &strToolId, const QString &strVersion,
                                                       const QString &strBobunbango, const QString &strSaveFileName,
                                                       const QString &strSheetPassword, const QString &strSosasha)
{
    return writeValuePage(objExcel, strSyohinCode, strKataCode, strToolId, strVersion, strBobunbango, strSaveFileName,
                          strSheetPassword, strSosasha, true);
}

// Writes either value page: it opens the matching template, picks the benefit rule, fills the
// table and headings, and hands the sheet over. The result depends on m_bDR2Fuka, which the TF1
// page-1 writer sets, so that page has to come first.
bool CLS_CHOHYO_YOKO::writeValuePage(platform::excel::Application &objExcel, const QString &strSyohinCode,
                                     const QString &strKataCode, const QString &strToolId, const QString &strVersion,
                                     const QString &strBobunbango, const QString &strSaveFileName,
                                     const QString &strSheetPassword, const QString &strSosasha, bool withTax)
{
    try {
        std::optional<PageStart> start = yoko::startPage(m_system, strToolId, "value page:");
        // The reason is already in the log; m_lastError is not changed on this way out.
        if (!start)
            return false;
        const QString &folder = start->folder;
        std::shared_ptr<platform::db::Database> &work = start->work;
        const std::optional<InsuredRow> insured = start->insured;
        // The tax switch is tested first, so TF1 has a template of its own only on the plain page.
        const QString file = withTax                   ? u"横設計書_推移税あり.xls"_s
                             : strSyohinCode == u"TF1" ? u"横設計書_推移税なし(0CV).xls"_s
                                                       : u"横設計書_推移税なし.xls"_s;
        kit::TemplateRun tpl(objExcel, folder, file);
        Worksheet &sheet = tpl.book().Sheets(withTax ? u"保険設計書P2税あり"_s : u"保険設計書P2税なし"_s);
        sheet.Select();

        sheet.Range(u"SakuseiDate"_s).setValue(yoko::createdText());
        sheet.Range(u"KeiyakuDate"_s).setValue(yoko::contractText(insured->kijyunbi));
        std::optional<MainLine> main;
        // Read only where it is used: for the term of the tax page and for the WV2 rule. Other
        // plain pages therefore do not fail when the line is missing. The tax branch below
        // dereferences main and relies on this condition.
        if (withTax || strSyohinCode == u"WV2")
            main = yoko::readMainLine(*work, strToolId, strSyohinCode);
        // The rate is a fraction, and the percent format multiplies it: 0.3456 prints as 34.56%.
        if (withTax)
            sheet.Range(u"HouzinRitu"_s).setValue(u"法人税実効税率："_s + Format(insured->taxRate, u"0.00%"_s));

        std::optional<Dr2Line> dr2;
        if (m_bDR2Fuka)
            dr2 = yoko::readDr2(*work, strToolId, insured->id);
        const BenefitRule rule = yoko::benefitRule(m_bDR2Fuka, strSyohinCode, main, dr2, !withTax);

        if (withTax) {
            // The years of the one table: the period, or what is left to 99 of a whole life.
            const int term = main->hokenkikanYear == 99 ? 99 - insured->age : main->hokenkikanYear;
            // For a whole life at age 40 the term is 59, and T_Hyojinen is searched for exactly
            // that value.
            platform::db::Recordset rs = yoko::projectionYearList(*work, strToolId, insured->id, term);
            // Such a page would have an empty table, so it fails; the plain page below merely
            // stops filling blocks.
            if (rs.eof())
                throw ReportError(ReportError::Code::MissingData, u"T_Hyojinen lists no year of the projection"_s);
            RowTable rows = valueRows(rs, rule, insured->age, true);
            sheet.Range(u"Hyouzi"_s).CopyFromRecordset(rows);
        } else {
            // Up to three blocks of 35 years, to the year the insured turns 99.
            const int g = insured->age;
            const int last = 99 - g;
            // The limits follow from last: at 64 there are 35 years left and one block is enough,
            // at 63 there are 36 and it takes two, at 28 there are 71 and it takes three.
            const int blocks = g > 63 ? 1 : g > 28 ? 2 : 3;
            for (int b = 0; b < blocks; ++b) {
                // Both ends are held to the last year. At age 50 that is year 49, so the second
                // block runs from 36 to 49.
                const int from = std::min(last, 35 * b + 1);
                const int to = std::min(last, 35 * b + 35);
                platform::db::Recordset rs = yoko::projectionRange(*work, strToolId, insured->id, from, to);
                // The projection may end before age 99; the remaining blocks then stay as the
                // template has them.
                if (rs.eof())
                    break;
                RowTable rows = valueRows(rs, rule, g, false);
                sheet.Range(u"Hyouzi"_s + QString::number(b + 1)).CopyFromRecordset(rows);
            }
        }
        writeHeadings(sheet, strSyohinCode, strKataCode, withTax);
        // The premium beside the table is the one page 1 prints.
        sheet.Range(u"Hokenryou1"_s).setValue(insured->premium);
        if (strSyohinCode == u"WQ2") {
            // The first year's premium of the page is half a year's.
            platform::excel::Range premium = sheet.Range(u"Hokenryou1"_s);
            // Reads back the premium written just above, rounds it to whole yen and halves it, so
            // 4,321 shows as 2,160.5. It therefore has to stay after that write.
            premium.setValue(double(platform::text::cLng(premium.Value().toDouble())) / 2.0);
        }
        if (withTax)
            writeEntries(sheet, *work, strToolId);
        sheet.Range(u"Version"_s).setValue(identificationLine(strVersion, strBobunbango, strSosasha));
        // The sheet belongs to the template's workbook, so it is handed over before that workbook
        // is closed.
        kit::handOver(objExcel, sheet, strSaveFileName, kit::AfterLast, strSheetPassword);
        tpl.close();
        return true;
    } catch (const std::exception &error) {
        // Keeps the message for the caller besides logging it.
        m_lastError = QString::fromUtf8(error.what());
        return platform::boundary::failedOperation(lcReportsLandscape, error, "value page failed:");
    }
}

// Writes TF1's table with the annuity columns, either as a series of 35-year pages for "ALL" or as
// one page with the years of T_Hyojinen. The tax template is used in both cases; bTaxtype decides
// whether its last five columns are filled.
bool CLS_CHOHYO_YOKO::ZOVFunc_0CVTransKeikaSuii(platform::excel::Application &objExcel, const QString &strSyohinCode,
                                                const QString & /*strKataCode*/, const QString &strToolId,
                                                const QString &strVersion, const QString &strBobunbango,
                                                const QString &strSaveFileName, const QString &strSheetPassword,
                                                const QString &strSosasha, const QString &strKeikaType, bool bTaxtype)
{
    try {
        std::optional<PageStart> start = yoko::startPage(m_system, strToolId, "annuity page:");
        if (!start)
            return false;
        const QString &folder = start->folder;
        std::shared_ptr<platform::db::Database> &work = start->work;
        const std::optional<InsuredRow> insured = start->insured;
        kit::TemplateRun tpl(objExcel, folder, u"横設計書_推移税あり(0CV).xls"_s);
        platform::excel::Workbook &book = tpl.book();
        const QString sheetName = u"保険設計書P2税あり"_s;
        Worksheet &sheet = book.Sheets(sheetName);
        sheet.Select();

        const MainLine main = yoko::readMainLine(*work, strToolId, strSyohinCode);
        // The main amount is rounded to whole 万円 first, since the riders' part of each row is
        // measured against it.
        const yoko::AnnuityColumns annuity = yoko::annuityColumns(
            main.nenkin, platform::text::roundTo(main.amount / 10000.0, 0, platform::text::Rounding::HalfEven));
        // Needed for the single page only; the "ALL" pages run as far as the projection has rows.
        const int term = main.hokenkikanYear == 99 ? 99 - insured->age : main.hokenkikanYear;
        std::optional<Dr2Line> dr2;
        if (m_bDR2Fuka)
            dr2 = yoko::readDr2(*work, strToolId, insured->id);
        // Taken directly rather than through benefitRule, because annuityRows expects the benefit
        // in yen.
        const BenefitRule rule = yoko::annuityBenefitRule(dr2);
        const auto rows = [&](platform::db::Recordset &rs) {
            return yoko::annuityRows(rs, rule, annuity, insured->age, m_bDR2Fuka, bTaxtype);
        };
        // Fills one page by fixed addresses, so the template's layout must not move: the table
        // starts at A7 and reaches column P at its full 16 columns.
        const auto fill = [&](Worksheet &page, RowTable &table) {
            page.Range(u"A7"_s).CopyFromRecordset(table);
            page.Range(u"P3"_s).setValue(yoko::createdText());
            page.Range(u"P4"_s).setValue(yoko::contractText(insured->kijyunbi));
            page.Range(u"A4"_s).setValue(u"法人税実効税率："_s + Format(insured->taxRate, u"0.00%"_s));
            page.Range(u"P54"_s).setValue(identificationLine(strVersion, strBobunbango, strSosasha));
        };

        // Stays null if the first pass of the loop below finds no rows.
        platform::excel::Worksheet *lastPage = nullptr;
        if (strKeikaType == u"ALL") {
            // One page per 35 years, as far as the projection goes.
            for (int p = 0;; ++p) {
                // The blank template sheet is copied for each page and is itself not filled, so
                // each copy starts clean. The copies go to the end of the workbook and are
                // numbered from 0.
                sheet.Activate();
                sheet.Select();
                Worksheet &copy = sheet.CopyAfter(book.Sheets(book.Sheets().Count()));
                copy.setName(sheetName + QString::number(p));
                // Page 0 covers years 1 to 35, page 1 years 36 to 70, and so on.
                platform::db::Recordset rs =
                    yoko::projectionRange(*work, strToolId, insured->id, 35 * p + 1, 35 * p + 35);
                // This ends the loop. The copy made in this pass is not handed over and stays
                // behind in the template's workbook.
                if (rs.eof())
                    break;
                RowTable table = rows(rs);
                fill(copy, table);
                lastPage = &kit::handOver(objExcel, copy, strSaveFileName, kit::AfterLast, strSheetPassword);
            }
            // Closed after the loop, because the sheet being copied lives in this workbook.
            tpl.close();
        } else {
            platform::db::Recordset rs = yoko::projectionYearList(*work, strToolId, insured->id, term);
            if (rs.eof())
                throw ReportError(ReportError::Code::MissingData, u"T_Hyojinen lists no year of the projection"_s);
            RowTable table = rows(rs);
            fill(sheet, table);
            lastPage = &kit::handOver(objExcel, sheet, strSaveFileName, kit::AfterLast, strSheetPassword);
            tpl.close();
        }
        // The last page copied prints the 54 rows of one page.
        if (lastPage != nullptr)
            lastPage->PageSetup().setPrintArea(u"$A$1:$P$54"_s);
        // Reached even when "ALL" found no rows at all, so true does not prove that a page was
        // handed over.
        return true;
    } catch (const std::exception &error) {
        m_lastError = QString::fromUtf8(error.what());
        return platform::boundary::failedOperation(lcReportsLandscape, error, "annuity page failed:");
    }
}

} // namespace plenora::reports
