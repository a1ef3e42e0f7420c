// The accounting sheet "経理処理": how the premium of the first projection
// period is booked, the credit side as cash or deposit, the debit side split
// into expensed premium, welfare expense and insurance reserve as the tax and
// accounting split of the projection gives it, and what is left of the premium
// as prepaid premium.
#include "reports/portrait/OptionSheets.h"

#include "reports/portrait/PortraitLog.h"
#include "reports/texts/ReportError.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/Worksheet.h"
#include "platform/ui/Seams.h"

#include <optional>

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::db::Database;
using platform::db::Recordset;
using platform::excel::Worksheet;
using platform::text::Money;

namespace {

const QString SelectInsured = u"SELECT KeisanKijyunbi, Keiyakusha_Shimei, Uketorinin_Shibo_Shimei, "
                              u"Uketorinin_Manki_Shimei FROM T_HihokenshaJyoho WHERE Id_Tool = ? "
                              u"ORDER BY Id_Hihokensha LIMIT 1"_s;
const QString SelectFirstPeriod = u"SELECT Hokenryo, Shiharaihokenryo, Fukurikoseihi, Hokentsumiatakin "
                                  u"FROM T_SuiiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = 0 "
                                  u"ORDER BY Year, Month LIMIT 1"_s;

} // namespace

bool ZOVFunc_TransSekkeishoKeirishori(const PortraitSectionArgs &args)
{
    const std::optional<QString> folder = kit::templateFolder();
    if (!folder) {
        qCWarning(lcReportsPortrait) << "accounting sheet: no template folder";
        return false;
    }
    kit::TemplateRun tpl(args.objExcel, *folder, u"設計書_経理処理.xlt"_s);
    Worksheet &sheet = tpl.selectSheet(u"経理処理"_s);
    std::shared_ptr<Database> work;
    try {
        work = openDatabase(u"WorkTable"_s);
    } catch (const ReportError &error) {
        platform::boundary::failedOperation(lcReportsPortrait, error, "accounting sheet:");
        tpl.close();
        args.objExcel.Quit();
        return false;
    }

    {
        Recordset insured = work->openRecordset(SelectInsured, {args.strToolId});
        if (!insured.eof()) {
            sheet.Range(u"P2"_s).setValue(eraDate(platform::ui::seams().clock().today(), EraForm::Long));
            sheet.Range(u"P3"_s).setValue(eraDate(workTableDate(insured.field(0).toString()), EraForm::Long));
            const QString contractor = trimmedText(insured.field(1));
            if (!contractor.isEmpty())
                sheet.Range(u"E5"_s).setValue(contractor + u"  様"_s);
            sheet.Range(u"E7"_s).setValue(trimmedText(insured.field(2)));
            sheet.Range(u"O7"_s).setValue(trimmedText(insured.field(3)));
        }
    }
    {
        Recordset period = work->openRecordset(SelectFirstPeriod, {args.strToolId});
        if (!period.eof()) {
            const Money premium = moneyValue(period.field(0));
            sheet.Range(u"E11"_s).setValue(premium.toDouble());
            // The debit lines close up from row 12: an amount of 0 leaves no line.
            struct Debit
            {
                int column;
                QString label;
            };
            const Debit debits[] = {{1, u"支払保険料"_s}, {2, u"福利厚生費"_s}, {3, u"保険積立金"_s}};
            int row = 12;
            Money booked;
            for (const Debit &debit : debits) {
                const Money amount = moneyValue(period.field(debit.column));
                if (amount == Money())
                    continue;
                sheet.Cells(row, 9).setValue(debit.label);
                sheet.Cells(row, 12).setValue(amount.toDouble());
                ++row;
                booked += amount;
            }
            // What the split does not book is paid ahead for later periods.
            if (premium > booked) {
                sheet.Cells(row, 9).setValue(u"前払保険料"_s);
                sheet.Cells(row, 12).setValue((premium - booked).toDouble());
            }
            sheet.Range(u"O12"_s).setValue(u"現金または預金"_s);
            sheet.Range(u"P12"_s).setValue(premium.toDouble());
        }
    }
    sheet.Range(u"Q53"_s).setValue(identificationLine(args));
    finishSheet(sheet, args);
    tpl.close();
    return true;
}

} // namespace plenora::reports
