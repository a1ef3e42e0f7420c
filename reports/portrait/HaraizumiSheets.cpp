/*
 * Fills a paid-up trial sheet per insured from the work tables, with up to two plans side by side.
 * writePaidUpSheets turns the kind into a Config and hands two callbacks to kit::runInsuredSheets:
 * wanted looks up the main product and tests for trial rows, fill writes the headings and calls
 * writePlan per plan. They share code and years, so wanted must run for a row before fill does.
 * writePlan takes the change point from the trial row with Year 100 and derives the projection
 * lookup and the printed years from it.
 */
#include "reports/portrait/HaraizumiSheets.h"

#include "reports/portrait/PortraitLog.h"
#include "reports/texts/ReportError.h"

#include "writers/kit/InsuredSheets.h"
#include "writers/kit/TemplateRun.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/Worksheet.h"
#include "platform/ui/Seams.h"
#include "platform/boundary/FailedOperation.h"

#include <QStringList>

#include <optional>
#include <stdexcept>

using platform::db::Database;
using platform::db::Recordset;
using platform::excel::Worksheet;
using namespace Qt::StringLiterals;

namespace plenora::reports {

namespace {

const QString SheetName = u"払済試算書"_s;
const QString TemplateName = u"設計書_払済試算書.xlt"_s;

const QString NoteLowRefund =
    u"低払いもどし金型定期保険、または限定告知型定期保険（低払いもどし金型）の場合、払済保険金額は、各年度の最後の日に当社が払済保険への変更書類を受け付けたものとして計算しております。払済保険金額が払済に変更する前の保険金額を超える場合は、変更前の保険金額と同額とし、払いもどし金の残額を払済精算金としてご契約者にお支払いします。"_s;
const QString NoteLimitedDeclaration =
    u"限定告知型定期保険（低払いもどし金型）の場合、払済保険金額は、各年度の最後の日に当社が払済保険への変更書類を受け付けたものとして計算しております。払済保険金額が払済に変更する前の保険金額を超える場合は、変更前の保険金額と同額とし、払いもどし金の残額を払済精算金としてご契約者にお支払いします。"_s;
const QString ForLife = u"払済保険金額は保険期間（終身）を通じて一定となります"_s;
const QString ForRemainingTerm = u"払済保険金額は保険期間（払済保険変更前の残保険期間）を通じて一定となります"_s;

// What tells the three sheets apart.
struct Config
{
    // Goes into the insured, trial and projection queries; the main product line is read under the
    // plain tool id in all three configurations.
    QString toolSuffix;
    int firstTrial;       // plan 1; plan 2 is the next id
    bool anyTrialPresent; // presence test on any Year 100 row of the tool
    bool monthPoint;      // change at a year and month (projection row Y, M)
    bool codeOnce;        // the main code of the first insured titles every sheet
    QString suffix;       // sheet name ending
};

Config configOf(PaidUpSheet kind)
{
    switch (kind) {
    case PaidUpSheet::Term: return {QString(), 1, false, false, false, u"払済"_s};
    case PaidUpSheet::WholeLife: return {QString(), 11, false, false, true, u"払済終身"_s};
    case PaidUpSheet::ChangeCopy: break;
    }
    return {u"H"_s, 1, true, true, false, u"払済M"_s};
}

// DI2 is titled as whole life for WholeLife and ChangeCopy, but as term insurance for Term. Under
// WholeLife a code other than DI2 gets the limited-declaration title; under the other kinds an
// unlisted code gets the general "払済保険".
QString titleOf(PaidUpSheet kind, const QString &code)
{
    if (kind == PaidUpSheet::WholeLife)
        return code == u"DI2" ? u"払済生活障害保障型終身保険"_s : u"払済限定告知型終身保険"_s;
    if (code == u"EP1")
        return u"払済養老保険"_s;
    if (code == u"WL1" || code == u"WL2" || code == u"WK3")
        return u"払済終身保険"_s;
    if (code == u"DI2")
        return kind == PaidUpSheet::ChangeCopy ? u"払済生活障害保障型終身保険"_s : u"払済生活障害保障型定期保険"_s;
    if (code == u"LU1")
        return u"払済限定告知型定期保険"_s;
    return u"払済保険"_s;
}

double yen(const QVariant &value) { return value.isValid() ? platform::db::asMoney(value).toDouble() : 0.0; }

const QString SelectInsured = u"SELECT Id_Hihokensha, KeisanKijyunbi, Hihokensha_Shimei, Hihokensha_SeibetsuCode, "
                              "Hihokensha_Age FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha DESC"_s;
const QString SelectMain = u"SELECT Hoken_ShohinCode, Hoken_Hokenkikan_Year FROM T_SekkeiJyoho "
                           "WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Shohin = 1"_s;
// Year 100 is not a policy year here: it marks the row that holds the change point, and finding
// one for either trial is what gives the insured a sheet.
const QString SelectPresence =
    u"SELECT Haraimodoshikin FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? "
    "AND Year = 100 AND (Id_Haraizumi = ? OR Id_Haraizumi = ?)"_s;
const QString SelectAnyPresence =
    u"SELECT Haraimodoshikin FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? "
    "AND Year = 100"_s;
// Read with Year 100 for the change point and with Year 0 for the figures of the paid-up contract,
// so the same two columns carry different things.
const QString SelectTrialRow = u"SELECT Haraimodoshikin, Henreiritsu FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? "
                               "AND Id_Hihokensha = ? AND Id_Haraizumi = ? AND Year = ?"_s;
const QString SelectProjection =
    u"SELECT Year, Hokenryoruikei, Kaiyakujiuketorigaku FROM T_SuiiJyoho WHERE Id_Tool = ? "
    "AND Id_Hihokensha = ? AND Year = ? AND Month = ?"_s;
const QString SelectEarlyLines =
    u"SELECT Year, Haraimodoshikin, Henreiritsu FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? "
    "AND Id_Hihokensha = ? AND Id_Haraizumi = ? AND Year > 0 AND Year <= 20 ORDER BY Year"_s;
// Year < 100 keeps the change row out of the maximum.
const QString SelectMaxYear = u"SELECT MAX(Year) AS MAXYEAR FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? "
                              "AND Id_Hihokensha = ? AND Id_Haraizumi = ? AND Year < 100"_s;
// The OR adds a last year that is no multiple of five: 43 gives 25, 30, 35, 40 and 43. A last year
// already in the list does not return its row twice.
const QString SelectLaterLines =
    u"SELECT Year, Haraimodoshikin, Henreiritsu FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? "
    "AND Id_Hihokensha = ? AND Id_Haraizumi = ? AND (Year IN (25, 30, 35, 40, 45, 50, 55, 60, 65, "
    "70, 75, 80, 85, 90, 95) OR Year = ?) ORDER BY Year"_s;

// A plan block whose rows are incomplete: the run ends on the failure path.
struct MissingRows : std::runtime_error
{
    MissingRows()
        : std::runtime_error("the plan lacks its rows")
    {
    }
};

// Writes the value lines of a plan from `row` down; answers the next row.
int writeLines(Worksheet &sheet, Recordset &lines, int row, int base, int changeYear)
{
    for (; !lines.eof(); lines.moveNext(), ++row) {
        const int year = lines.field(0).toInt();
        sheet.Cells(row, base).setValue(year);
        // Counts on from the change year: with change year 6, paid-up year 1 prints as 6 and year
        // 2 as 7.
        sheet.Cells(row, base + 1).setValue(year + changeYear - 1);
        sheet.Cells(row, base + 3).setValue(yen(lines.field(1)));
        sheet.Cells(row, base + 4).setValue(yen(lines.field(2)));
    }
    return row;
}

void writePlan(Database &db, Worksheet &sheet, const QString &tool, int insured, int plan, int trial, bool monthPoint)
{
    // Plan 1 starts at column D and plan 2 at column K; the other columns of a block are offsets
    // from here.
    const int base = plan == 1 ? 4 : 11;
    Recordset change = db.openRecordset(SelectTrialRow, {tool, insured, trial, 100});
    if (change.eof())
        return; // the block stays as the template has it
    // The change row keeps its change point in amount columns: the year under Haraimodoshikin, the
    // month under Henreiritsu. The month matters only for month points.
    const int y = int(yen(change.field(0)));
    const int m = int(yen(change.field(1)));
    // Without month points the figures are those at the end of the year before y: y = 6 reads year
    // 5, month 12, and the heading says 5 years. With month points, y = 3 and m = 4 read exactly
    // that row, and the heading says (3 - 1) * 12 + 4 = 28 months.
    Recordset projection =
        db.openRecordset(SelectProjection, {tool, insured, monthPoint ? y : y - 1, monthPoint ? m : 12});
    Recordset paidUp = db.openRecordset(SelectTrialRow, {tool, insured, trial, 0});
    if (projection.eof() || paidUp.eof())
        throw MissingRows{};

    const QString after = monthPoint ? QString::number((y - 1) * 12 + m) + u"ヵ月後に変更した場合】"_s
                                     : QString::number(y - 1) + u"年後変更した場合】"_s;
    sheet.Cells(7, base - 1).setValue(u"【プラン"_s + QString::number(plan) + u"　"_s + after);
    sheet.Cells(8, base + 3).setValue(yen(projection.field(2)));
    sheet.Cells(9, base + 3).setValue(yen(projection.field(1)));
    sheet.Cells(10, base + 3).setValue(yen(paidUp.field(0)));
    sheet.Cells(12, base + 3).setValue(yen(paidUp.field(1)));

    Recordset early = db.openRecordset(SelectEarlyLines, {tool, insured, trial});
    if (early.eof())
        throw MissingRows{};
    // One row for each of the years 1 to 20 fills rows 17 to 36, which is why the later lines
    // start at the fixed row 37.
    writeLines(sheet, early, 17, base, y);
    Recordset maxYear = db.openRecordset(SelectMaxYear, {tool, insured, trial});
    const int last = maxYear.eof() ? 0 : maxYear.field(0).toInt();
    if (last > 20) {
        // Every fifth year after twenty, and the last year once.
        Recordset later = db.openRecordset(SelectLaterLines, {tool, insured, trial, last});
        if (later.eof())
            throw MissingRows{};
        writeLines(sheet, later, 37, base, y);
    }
}

} // namespace

bool writePaidUpSheets(const PortraitSectionArgs &args, PaidUpSheet kind)
{
    const Config config = configOf(kind);
    const QString tool = args.strToolId + config.toolSuffix;
    std::optional<SectionStart> start = startSection("paid-up sheets:");
    if (!start)
        return false;
    // The folder and the database pointer refer into start, which therefore has to live until the
    // run at the end has returned.
    const QString &folder = start->templateFolder;
    Database *db = &start->work;
    Recordset insured = db->openRecordset(SelectInsured, {tool});
    if (insured.eof()) {
        qCWarning(lcReportsPortrait) << "paid-up sheets: no insured under" << tool;
        return false;
    }
    QString firstCode;
    if (config.codeOnce) {
        // Reads the current row, the highest insured id, without moving the cursor, so the run
        // still receives it on the first row.
        Recordset main = db->openRecordset(SelectMain, {args.strToolId, insured.field(0)});
        if (main.eof())
            throw ReportError(ReportError::Code::MissingData,
                              u"no main line of insured %1"_s.arg(insured.field(0).toString()));
        firstCode = main.field(0).toString();
    }
    // What the insured of the current row gets, read before its template opens.
    QString code;
    int years = 0;
    kit::InsuredSheetRun run;
    run.templateFile = TemplateName;
    run.after = kit::AfterLast;
    // The lambdas capture by reference, and code and years carry the findings of this one over to
    // fill. Both are reset per row so that nothing of the previous insured remains.
    run.wanted = [&](const Recordset &row) {
        const int id = row.field(0).toInt();
        code = firstCode;
        years = 0;
        if (!config.codeOnce) {
            Recordset main = db->openRecordset(SelectMain, {args.strToolId, id});
            // A missing main line ends the whole run through the exception, while missing trial
            // rows just make this callback answer false.
            if (main.eof())
                throw ReportError(ReportError::Code::MissingData, u"no main line of insured %1"_s.arg(id));
            code = main.field(0).toString();
            years = main.field(1).toInt();
        }
        Recordset presence =
            config.anyTrialPresent
                ? db->openRecordset(SelectAnyPresence, {tool, id})
                : db->openRecordset(SelectPresence, {tool, id, config.firstTrial, config.firstTrial + 1});
        return !presence.eof();
    };
    run.fill = [&](kit::TemplateRun &tpl, const Recordset &row) -> std::optional<kit::FilledSheet> {
        const int id = row.field(0).toInt();
        Worksheet &sheet = tpl.selectSheet(SheetName);
        sheet.Range(u"O2"_s).setValue(eraDate(platform::ui::seams().clock().today(), EraForm::Long));
        sheet.Range(u"O3"_s).setValue(eraDate(workTableDate(row.field(1).toString()), EraForm::Long));
        sheet.Range(u"Q61"_s).setValue(identificationLine(args));
        sheet.Range(u"D59"_s).setValue(kind == PaidUpSheet::WholeLife ? NoteLimitedDeclaration : NoteLowRefund);
        sheet.Range(u"H2"_s).setValue(titleOf(kind, code));
        // A term of 99 years on the main line counts as whole life. WholeLife needs its own test
        // because years stays 0 there.
        sheet.Range(u"D57"_s).setValue(kind == PaidUpSheet::WholeLife || years == 99 ? ForLife : ForRemainingTerm);
        try {
            for (int plan = 1; plan <= 2; ++plan)
                writePlan(*db, sheet, tool, id, plan, config.firstTrial + plan - 1, config.monthPoint);
        } catch (const MissingRows &missing) {
            // A failure in plan 2 also gives up a completed plan 1. The template is closed before
            // Excel quits, and nullopt reports that there is no sheet.
            platform::boundary::failedOperation(lcReportsPortrait, missing, "paid-up sheets: insured", id, "failed:");
            tpl.close();
            args.objExcel.Quit();
            return std::nullopt;
        }
        return kit::FilledSheet{&sheet, insuredSheetName(id, row.field(2).toString(), row.field(3).toString(),
                                                         row.field(4).toInt(), config.suffix)};
    };
    return kit::runInsuredSheets(args.objExcel, folder, insured, args.strSaveFileName, args.strSheetPassword, run);
}

} // namespace plenora::reports
