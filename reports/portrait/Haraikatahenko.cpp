// The payment-method change sheet "払込方法変更のご案内": the design beside its
// change copy (tool id + "H", priced and projected by month beforehand), the
// premiums of every product line before and after the change, and the monthly
// values of the changed contract around the change year.
#include "reports/portrait/OptionSheets.h"
#include "reports/portrait/PortraitLog.h"
#include "reports/portrait/ValueColumns.h"

#include "reports/texts/ReportTexts.h"
#include "reports/texts/ReportError.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/Worksheet.h"
#include "platform/ui/Seams.h"

#include <algorithm>
#include <optional>

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::db::Database;
using platform::db::Recordset;
using platform::excel::Worksheet;

namespace {

// The design and its change copy, and nothing else: a prefix match would also
// take any other design whose id begins with this one.
const QString SelectInsured =
    u"SELECT Id_Tool, Id_Hihokensha, Hihokensha_Shimei, Hihokensha_SeibetsuCode, Hihokensha_Age, "
    u"KeisanKijyunbi, Haraikomihouhou, Jikkozeiritsu, Hokenryo_Gokei, Hokenryo_Zenno, Hokenryo_Shokai, "
    u"HaraikatahenkoNendo FROM T_HihokenshaJyoho WHERE Id_Tool = ? OR Id_Tool = ? "
    u"ORDER BY Id_Tool, Id_Hihokensha"_s;
// Runs once with the plain tool id and once with the "H" id. The same Id_Shohin order in both
// results is what puts a line's two premiums on one row, as no key is compared.
const QString SelectLines = u"SELECT Hoken_ShohinMeisho, Hoken_Hokenryo FROM T_SekkeiJyoho "
                            u"WHERE Id_Tool = ? AND Id_Hihokensha = 1 ORDER BY Id_Shohin"_s;
const QString SelectCopyMain = u"SELECT Hoken_ShohinCode, Hoken_KataCode FROM T_SekkeiJyoho "
                               u"WHERE Id_Tool = ? AND Id_Hihokensha = 1 AND Id_Shohin = 1"_s;
// The running month number (Year - 1) * 12 + Month makes the window one range across year ends:
// year 4, month 1 is 37 and year 6, month 7 is 67. BETWEEN includes both ends.
const QString SelectMonths =
    u"SELECT Year, Month, Hokenkingaku, Hokenryoruikei, Kaiyakujiuketorigaku, Henreiritsu, Sonkingaku, "
    u"Sonkingakuruikei, Zeikeigenkokaruikei, Jisshitsufutangaku, Jisshitsuhenreiritsu FROM T_SuiiJyoho "
    u"WHERE Id_Tool = ? AND Id_Hihokensha = 1 AND (Year - 1) * 12 + Month BETWEEN ? AND ? "
    u"ORDER BY Year, Month"_s;

// The value table shows 31 months from two years before the change year.
constexpr int kMonths = 31;

// A NULL rate is handed on as an empty QVariant, so a missing rate does not turn into a rate of 0.
QVariant rateValue(const QVariant &value) { return value.isValid() && !value.isNull() ? value : QVariant(); }

// Marks the failures handled inside this function by closing the template and quitting Excel.
// Database errors and other exceptions do not match that catch and leave the function.
struct MissingRows : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

} // namespace

// The insured rows have to be read first: the change year on the copy's row sets the premium
// headings and the window of the month table.
bool ZOVFunc_TransHaraikatahenko(const PortraitSectionArgs &args)
{
    const std::optional<QString> folder = kit::templateFolder();
    if (!folder) {
        qCWarning(lcReportsPortrait) << "payment-change sheet: no template folder";
        return false;
    }
    const QString copyTool = args.strToolId + u"H"_s;
    kit::TemplateRun tpl(args.objExcel, *folder, u"設計書_払方変更.xlt"_s);
    Worksheet &sheet = tpl.selectSheet(u"払込方法変更のご案内"_s);
    sheet.Range(u"J2"_s).setValue(eraDate(platform::ui::seams().clock().today(), EraForm::Long));
    try {
        std::shared_ptr<Database> work;
        try {
            work = openDatabase(u"WorkTable"_s);
        } catch (const ReportError &error) {
            // Retyped so that a work table that cannot be opened takes the same way out as missing
            // rows; the template is already open here and must be closed.
            throw MissingRows(error.what());
        }
        int changeYear = 0;
        QString copyName;
        {
            Recordset insured = work->openRecordset(SelectInsured, {args.strToolId, copyTool});
            if (insured.eof())
                throw MissingRows("no insured row of the design or its change copy");
            for (; !insured.eof(); insured.moveNext()) {
                const QString wording = F_GetHaraikataHyoji(insured.field(6).toString());
                // One query returns both contracts, so the tool id decides the column. The change
                // copy fills J and supplies the change year; the design fills H and supplies the
                // base date, tax rate and sheet name.
                if (insured.field(0).toString() == copyTool) {
                    sheet.Range(u"J7"_s).setValue(wording);
                    sheet.Range(u"J20"_s).setValue(yenValue(insured.field(8)));
                    sheet.Range(u"J21"_s).setValue(yenValue(insured.field(9)));
                    sheet.Range(u"J22"_s).setValue(yenValue(insured.field(10)));
                    changeYear = insured.field(11).toInt();
                    sheet.Range(u"B6"_s).setValue(u"■"_s + QString::number(changeYear) + u"年目の契約応当日に"_s
                                                  + wording + u"に変更した場合"_s);
                } else {
                    sheet.Range(u"J3"_s).setValue(eraDate(workTableDate(insured.field(5).toString()), EraForm::Long));
                    sheet.Range(u"H7"_s).setValue(wording);
                    sheet.Range(u"H20"_s).setValue(yenValue(insured.field(8)));
                    sheet.Range(u"H21"_s).setValue(yenValue(insured.field(9)));
                    sheet.Range(u"H22"_s).setValue(yenValue(insured.field(10)));
                    if (args.bTaxHyoji)
                        sheet.Range(u"J24"_s).setValue(taxRateText(insured.field(7).toLongLong()));
                    copyName = insuredSheetName(insured.field(1).toInt(), insured.field(2).toString(),
                                                insured.field(3).toString(), insured.field(4).toInt(), u"払方変更"_s);
                }
            }
        }
        // Change year 5 gives "(1～4年目の保険料)" over column H and "(5年目～の保険料)" over column J.
        sheet.Range(u"H8"_s).setValue(u"(1～"_s + QString::number(changeYear - 1) + u"年目の保険料)"_s);
        sheet.Range(u"J8"_s).setValue(u"("_s + QString::number(changeYear) + u"年目～の保険料)"_s);

        // Product lines: the name in B, the current premium in H, the premium
        // after the change in J, in the order of the lines; rows 9 to 19 hold the
        // eleven lines of a design (the main product and ten riders), the totals
        // stand under them.
        {
            Recordset lines = work->openRecordset(SelectLines, {args.strToolId});
            if (lines.eof())
                throw MissingRows("no product line of the design");
            // Seven columns span B to H, so a single copy puts the name in B and the premium in H;
            // the five empty strings stand for C to G.
            RowTable before(7);
            for (; !lines.eof(); lines.moveNext())
                before.addRow({trimmedText(lines.field(0)), QString(), QString(), QString(), QString(), QString(),
                               yenValue(lines.field(1))});
            sheet.Range(u"B9"_s).CopyFromRecordset(before);
        }
        {
            Recordset lines = work->openRecordset(SelectLines, {copyTool});
            if (lines.eof())
                throw MissingRows("no product line of the change copy");
            RowTable after(1);
            for (; !lines.eof(); lines.moveNext())
                after.addRow({yenValue(lines.field(1))});
            sheet.Range(u"J9"_s).CopyFromRecordset(after);
        }
        {
            Recordset main = work->openRecordset(SelectCopyMain, {copyTool});
            if (main.eof())
                throw MissingRows("no main line of the change copy");
            const QString code = main.field(0).toString();
            // For these two codes the heading also depends on the kata code, and an empty answer
            // leaves C25 as the template has it.
            if (code == u"CI1" || code == u"WT2") {
                const QString heading = deathBenefitHeading(code, main.field(1).toString());
                if (!heading.isEmpty())
                    sheet.Range(u"C25"_s).setValue(heading);
            } else {
                sheet.Range(u"C25"_s).setValue(u"保険金額"_s);
            }
        }

        // Month 1 of the year before the change year, as a running month number: change year 5
        // gives 37, and the window ends at 67. Change year 1 would give -11, which max raises to
        // 1.
        const int first = std::max(1, (changeYear - 2) * 12 + 1);
        // The width must match the rows built below: a label, three amounts and a rate fill B to
        // F, and the tax view adds four amounts and a rate, up to K.
        RowTable table(args.bTaxHyoji ? 10 : 5);
        {
            Recordset months = work->openRecordset(SelectMonths, {copyTool, first, first + kMonths - 1});
            for (; !months.eof(); months.moveNext()) {
                QVariantList row{periodLabel(months.field(0).toInt(), months.field(1).toInt(), true),
                                 yenValue(months.field(2)), yenValue(months.field(3)), yenValue(months.field(4)),
                                 rateValue(months.field(5))};
                if (args.bTaxHyoji)
                    row << yenValue(months.field(6)) << yenValue(months.field(7)) << yenValue(months.field(8))
                        << yenValue(months.field(9)) << rateValue(months.field(10));
                table.addRow(std::move(row));
            }
        }
        // Unlike the missing rows above, an empty month window is no failure; the table area keeps
        // what the template holds.
        if (table.rowCount() > 0)
            sheet.Range(u"B27"_s).CopyFromRecordset(table);
        if (!args.bTaxHyoji) {
            for (const char *cell : {"B60", "C60", "B61", "C61", "B62", "C62"})
                sheet.Range(QString::fromLatin1(cell)).setValue(QString());
        }
        sheet.Range(u"L63"_s).setValue(identificationLine(args));
        // The cells are filled before finishSheet takes the sheet, and the name goes on the
        // worksheet it returns. copyName is empty if no row of the plain tool id was read.
        Worksheet &copy = finishSheet(sheet, args);
        if (!copyName.isEmpty())
            copy.setName(copyName);
        tpl.close();
        return true;
    } catch (const MissingRows &missing) {
        // The Excel object comes from the caller and has been told to quit after this return,
        // whereas the return for a missing template folder leaves it untouched.
        platform::boundary::failedOperation(lcReportsPortrait, missing, "payment-change sheet:");
        tpl.close();
        args.objExcel.Quit();
        return false;
    }
}

} // namespace plenora::reports
