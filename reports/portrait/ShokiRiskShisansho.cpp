// The initial-risk trial sheet "初期リスク試算": the early months of the
// contract set against a loan taken to pay the premium. The header carries the
// loan terms, the table month by month the premiums paid, the surrender value
// and the refund rate beside the repayment, its interest and principal parts
// and the debt left, 60 months a page.
#include "reports/portrait/OptionSheets.h"
#include "reports/portrait/ValueColumns.h"

#include "reports/texts/ReportError.h"

#include "writers/kit/TemplateRun.h"

#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/excel/Application.h"
#include "platform/excel/PageSetup.h"
#include "platform/excel/Range.h"
#include "platform/excel/Worksheet.h"
#include "platform/ui/Seams.h"

#include <optional>

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::db::Database;
using platform::db::Recordset;
using platform::excel::Worksheet;

namespace {

// Each page holds 60 months; its frame is 67 sheet rows, the table starting in
// row 9 of page 1 and the identification line in the frame's last row.
constexpr int kMonthsPerPage = 60;
constexpr int kPageRows = 67;

const QString SelectBaseDate =
    u"SELECT KeisanKijyunbi FROM T_HihokenshaJyoho WHERE Id_Tool = ? AND Id_Hihokensha = 1"_s;
const QString SelectSummary = u"SELECT Mikeikahokenryo, Henreiritsu, Hokenryoruikei, Kaiyakujiuketorigaku "
                              u"FROM T_ShokiRisk WHERE Id_Tool = ? AND Id_Hihokensha = 1 AND Id_Number = 0"_s;
const QString SelectMonths =
    u"SELECT Year, Month, Hokenryoruikei, Mikeikahokenryo, Kaiyakujiuketorigaku, Henreiritsu, Dummy, "
    u"Hensaigaku, Uchiwake_Kinri, Uchiwake_Ganpon, Zansai FROM T_ShokiRisk WHERE Id_Number >= ? "
    u"AND Id_Number <= ? AND Id_Tool = ? AND Id_Hihokensha = 1 ORDER BY Id_Number"_s;

QVariant asStored(const QVariant &value) { return value.isValid() && !value.isNull() ? value : QVariant(); }

} // namespace

bool ZOVFunc_TransShokiRiskShisansho(const PortraitSectionArgs &args)
{
    std::optional<SectionStart> start = startSection("initial-risk sheet:");
    if (!start)
        return false;
    const QString &folder = start->templateFolder;
    Database *work = &start->work;
    kit::TemplateRun tpl(args.objExcel, folder, u"設計書_初期リスク試算書.xlt"_s);
    Worksheet &sheet = tpl.selectSheet(u"初期リスク試算"_s);

    Recordset insured = work->openRecordset(SelectBaseDate, {args.strToolId});
    if (insured.eof())
        throw ReportError(ReportError::Code::MissingData, u"initial-risk sheet: no insured 1"_s);
    Recordset summary = work->openRecordset(SelectSummary, {args.strToolId});
    if (summary.eof())
        throw ReportError(ReportError::Code::MissingData, u"initial-risk sheet: no loan terms"_s);
    sheet.Range(u"K2"_s).setValue(eraDate(platform::ui::seams().clock().today(), EraForm::Long));
    sheet.Range(u"K3"_s).setValue(eraDate(workTableDate(insured.field(0).toString()), EraForm::Long));
    sheet.Range(u"E5"_s).setValue(yenValue(summary.field(0)));
    sheet.Range(u"G5"_s).setValue(asStored(summary.field(1)));
    // The number of repayments is kept in the money column of the summary row.
    sheet.Range(u"J5"_s).setValue(yenValue(summary.field(2)));
    sheet.Range(u"L5"_s).setValue(yenValue(summary.field(3)));

    for (int k = 1;; ++k) {
        const int first = 9 + kPageRows * (k - 1);
        const int last = 72 + kPageRows * (k - 1);
        Recordset months =
            work->openRecordset(SelectMonths, {kMonthsPerPage * (k - 1) + 1, kMonthsPerPage * k, args.strToolId});
        if (months.eof())
            break;
        RowTable rows(10);
        for (; !months.eof(); months.moveNext()) {
            rows.addRow({periodLabel(months.field(0).toInt(), months.field(1).toInt(), true), yenValue(months.field(2)),
                         yenValue(months.field(3)), yenValue(months.field(4)), asStored(months.field(5)),
                         asStored(months.field(6)), yenValue(months.field(7)), yenValue(months.field(8)),
                         yenValue(months.field(9)), yenValue(months.field(10))});
        }
        sheet.Cells(first, 3).CopyFromRecordset(rows);
        sheet.Cells(last, 12).setValue(identificationLine(args));
        sheet.PageSetup().setPrintArea(u"$A$1:$L$"_s + QString::number(last));
    }
    finishSheet(sheet, args);
    tpl.close();
    return true;
}

} // namespace plenora::reports
