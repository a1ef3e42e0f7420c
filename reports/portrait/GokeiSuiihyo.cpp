// The totals sheet "合計表": the projection of the whole design summed over all
// insured persons (the T_SuiiJyoho rows of insured 0) under a header with the
// contractor, the number of persons, the main product, the payment method and
// the premium totals, over as many pages of the "ご契約の推移" frame as the
// projection needs.
#include "reports/portrait/OptionSheets.h"
#include "reports/portrait/PortraitLog.h"
#include "reports/portrait/ValueColumns.h"

#include "reports/texts/ReportTexts.h"
#include "reports/texts/ReportError.h"

#include "writers/kit/TemplateRun.h"

#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/PageSetup.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/Format.h"
#include "platform/ui/Seams.h"

#include <QDate>

#include <optional>

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::db::Database;
using platform::db::Recordset;
using platform::excel::Worksheet;

namespace {

// One group of insured rows that agree on the contract's shared columns;
// persons and premiums summed with the person weights.
const QString SelectTotals =
    u"SELECT KeisanKijyunbi, Haraikomihouhou, Keiyakusha_Shimei, Jikkozeiritsu, SUM(Ninzu), "
    u"SUM(Zennokaisu), SUM(Hokenryo_Gokei * Ninzu), SUM(Hokenryo_Zenno * Ninzu), SUM(Hokenryo_Shokai * Ninzu) "
    u"FROM T_HihokenshaJyoho WHERE Id_Tool = ? GROUP BY Id_Tool, KeisanKijyunbi, Haraikomihouhou, "
    u"Keiyakusha_Shimei, Uketorinin_Shibo_Shimei, Uketorinin_Manki_Shimei, Jikkozeiritsu"_s;
const QString SelectMainName = u"SELECT Hoken_ShohinMeisho FROM T_SekkeiJyoho WHERE Id_Tool = ? "
                               u"AND Id_Hihokensha = 1 AND Id_Shohin = 1"_s;

// Page k of the frame: its first table row, its number of rows and its last
// sheet row (the identification line). Page 1 holds 25 rows from row 29 and
// ends in row 61; each later page spans 59 rows, its 46 table rows from row 69
// on page 2.
struct Page
{
    int first;
    int rows;
    int end;
};
Page pageOf(int k)
{
    if (k == 1)
        return {29, 25, 61};
    const int first = 69 + 59 * (k - 2);
    return {first, 46, first + 51};
}

} // namespace

bool ZOVFunc_TransSekkeishoGokeiSuiihyo(const PortraitSectionArgs &args)
{
    const bool monthly = args.strHyojiType == u"MONTH";
    if (!monthly && args.strHyojiType != u"YEAR") {
        qCWarning(lcReportsPortrait) << "totals sheet: no value-table step" << args.strHyojiType;
        return false;
    }
    std::optional<SectionStart> start = startSection("totals sheet:");
    if (!start)
        return false;
    const QString &folder = start->templateFolder;
    Database *work = &start->work;
    Recordset totals = work->openRecordset(SelectTotals, {args.strToolId});
    if (totals.eof()) {
        qCWarning(lcReportsPortrait) << "totals sheet: the design has no insured";
        return false;
    }
    // Without advance payments the yearly table has the plain columns; an
    // advance payment or the monthly table takes the advance-payment layout.
    const QVariant advance = totals.field(5);
    ColumnSet columns;
    columns.plain = !monthly && advance.isValid() && !advance.isNull() && advance.toLongLong() == 0;
    columns.tax = args.bTaxHyoji;
    columns.monthly = monthly;

    kit::TemplateRun tpl(args.objExcel, folder,
                         columns.plain ? u"設計書_個別設計書.xlt"_s : u"設計書_個別設計書_Z.xlt"_s);
    Worksheet &sheet = tpl.selectSheet(u"ご契約の推移"_s);
    sheet.Range(u"B1"_s).setValue(u"合計表"_s);
    sheet.Range(u"J2"_s).setValue(eraDate(platform::ui::seams().clock().today(), EraForm::Long));
    sheet.Range(u"J3"_s).setValue(eraDate(workTableDate(totals.field(0).toString()), EraForm::Long));
    const QString contractor = trimmedText(totals.field(2));
    if (!contractor.isEmpty())
        sheet.Range(u"D6"_s).setValue(contractor + u"  様"_s);
    sheet.Range(u"D8"_s).setValue(platform::text::Format(totals.field(4).toLongLong(), u"#,##0名"_s));
    sheet.Range(u"H19"_s).setValue(F_GetHaraikataHyoji(totals.field(1).toString()));
    sheet.Range(u"J19"_s).setValue(yenValue(totals.field(6)));
    sheet.Range(u"J20"_s).setValue(yenValue(totals.field(7)));
    sheet.Range(u"J21"_s).setValue(yenValue(totals.field(8)));
    {
        Recordset main = work->openRecordset(SelectMainName, {args.strToolId});
        if (main.eof()) {
            qCWarning(lcReportsPortrait) << "totals sheet: no main line of insured 1";
            tpl.close();
            args.objExcel.Quit();
            return false;
        }
        sheet.Range(u"A13"_s).setValue(main.field(0));
    }
    const QString taxRate = taxRateText(totals.field(3).toLongLong());
    const std::vector<Projection> projection = readProjection(*work, args.strToolId, 0);

    // The period counter runs on from page to page, a year or a month at a time.
    QDate counter = monthly ? QDate(2000, 12, 1) : QDate(2000, 1, 1);
    const auto key = [monthly](const QDate &d) { return (d.year() - 2000) * 100 + (monthly ? d.month() : 12); };
    for (int k = 1;; ++k) {
        const Page page = pageOf(k);
        counter = monthly ? counter.addMonths(1) : counter.addYears(1);
        const int from = key(counter);
        counter = monthly ? counter.addMonths(page.rows - 1) : counter.addYears(page.rows - 1);
        const int to = key(counter);
        if (k >= 2) {
            sheet.Cells(page.first - 7, 2).setValue(sheet.Range(u"B1"_s).Value());
            sheet.Cells(page.first - 6, 10).setValue(sheet.Range(u"J2"_s).Value());
            sheet.Cells(page.first - 5, 10).setValue(sheet.Range(u"J3"_s).Value());
        }
        RowTable rows(columns.columnCount());
        for (const Projection &p : projection) {
            if (periodKey(p) >= from && periodKey(p) <= to)
                rows.addRow(columns.row(p));
        }
        if (rows.rowCount() == 0)
            break;
        sheet.Cells(page.first - 2, 2).setValue(monthly ? u"経過\n年月"_s : u"経過\n年数"_s);
        sheet.Cells(page.first - 1, 2).setValue(monthly ? u"（年-月）"_s : u"（年）"_s);
        sheet.Cells(page.first + page.rows + 2, 3).setValue(valueTableNote(monthly));
        if (args.bTaxHyoji) {
            sheet.Cells(page.first - 3, 10).setValue(taxRate);
        } else {
            clearTaxHeadings(sheet, columns.plain, page.first - 2, page.first + page.rows - 1);
            for (const int row : {page.first + page.rows + 1, page.first + page.rows + 3, page.first + page.rows + 4}) {
                sheet.Cells(row, 2).setValue(QString());
                sheet.Cells(row, 3).setValue(QString());
            }
        }
        sheet.Cells(page.end, 12).setValue(identificationLine(args));
        sheet.Cells(page.first, 2).CopyFromRecordset(rows);
        sheet.PageSetup().setPrintArea(u"$A$1:$L$"_s + QString::number(page.end));
    }
    Worksheet &copy = finishSheet(sheet, args);
    copy.setName(u"合計表"_s);
    tpl.close();
    return true;
}

} // namespace plenora::reports
