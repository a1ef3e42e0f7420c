// The cover sheet "表紙": contractor, main product, the branch or agency that
// handles the contract, and the identification line.
#include "reports/portrait/CLS_CHOHYO.h"

#include "reports/portrait/PortraitLog.h"
#include "reports/texts/ReportError.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Constants.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::excel::Worksheet;

namespace {

// The names of the first rows the cover reads, trimmed ("" when none).
struct CoverNames
{
    QString contractor;
    QString product;
};

// Takes the first row of each query, with no insured number in the condition and no ORDER BY. A
// query without rows, or a blank field, leaves the name empty, and the cover then keeps the
// template's own text.
CoverNames readCoverNames(const QString &toolId)
{
    CoverNames names;
    const std::shared_ptr<platform::db::Database> work = openDatabase(u"WorkTable"_s);
    {
        // The inner block ends the recordset's life before the next query opens.
        platform::db::Recordset rs =
            work->openRecordset(u"SELECT Keiyakusha_Shimei FROM T_HihokenshaJyoho WHERE Id_Tool = ?"_s, {toolId});
        if (!rs.eof())
            names.contractor = trimmedText(rs.field(0));
    }
    {
        platform::db::Recordset rs = work->openRecordset(
            u"SELECT Hoken_ShohinMeisho FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Shohin = 1"_s, {toolId});
        if (!rs.eof())
            names.product = trimmedText(rs.field(0));
    }
    return names;
}

// Fills the two address blocks of the cover according to the channel: the upper one starts at D35,
// the lower one at D41. A channel other than the four tested here leaves both as the template has
// them.
void fillBranchBlocks(Worksheet &sheet, const BranchData &branch)
{
    const QString name = enteredOrEmpty(branch.BRNAME);
    const QString address = enteredOrEmpty(branch.BRADDRESS);
    const QString tel = enteredOrEmpty(branch.BRTEL);
    if (branch.CHANEL == u"AG" || branch.CHANEL == u"CS") {
        // The branch above, the agency that handles the contract below.
        sheet.Range(u"D35"_s).setValue(name);
        sheet.Range(u"F36"_s).setValue(address);
        sheet.Range(u"F38"_s).setValue(tel);
        // Without an agency row the lower block stays as the template has it, while the branch
        // above is already filled in.
        if (const std::optional<AgencyRow> agency = findAgency(branch.agentNo())) {
            sheet.Range(u"D41"_s).setValue(enteredOrEmpty(trimmedText(agency->Dairitenmei)));
            sheet.Range(u"F42"_s).setValue(enteredOrEmpty(trimmedText(agency->Dairitenjyusho)));
            sheet.Range(u"F44"_s).setValue(enteredOrEmpty(trimmedText(agency->Dairitendenwabango)));
            sheet.Range(u"D47"_s).setValue(enteredOrEmpty(trimmedText(agency->Dairitentoriatsukaisha)));
        }
    } else if (branch.CHANEL == u"CCI" || branch.CHANEL == u"LA") {
        // The branch itself handles the contract: it moves into the lower
        // block and the upper one is blanked out.
        sheet.Range(u"D40"_s).setValue(u"  取扱営業店"_s);
        sheet.Range(u"D41"_s).setValue(name);
        sheet.Range(u"F42"_s).setValue(address);
        sheet.Range(u"F44"_s).setValue(tel);
        sheet.Range(u"D47"_s).setValue(enteredOrEmpty(branch.TREATMENT));
        platform::excel::Range upper = sheet.Range(u"B34:F38"_s);
        // ClearContents removes the texts only, so the inner lines and the fill colour of the
        // block are reset separately. The template's own heading goes with the texts, as the range
        // starts one row above the name.
        upper.ClearContents();
        upper.Borders(platform::excel::xlInsideVertical).setLineStyle(platform::excel::xlNone);
        upper.Borders(platform::excel::xlInsideHorizontal).setLineStyle(platform::excel::xlNone);
        upper.Interior().setColorIndex(24);
    }
}

} // namespace

// Opens the cover template, fills in names and address blocks, adds the identification line and
// hands the sheet to the output workbook. False means the template folder does not resolve or a
// ReportError came up while the data was read; other exceptions pass to the caller, and the
// template run closes the workbook.
bool CLS_CHOHYO::ZOVFunc_TransSekkeishoHyoshi(platform::excel::Application &objExcel, const QString &strToolId,
                                              const QString &strVersion, const QString &strBobunbango,
                                              const QString &strSaveFileName, const QString &strSheetPassword,
                                              const QString &strSosasha)
{
    const std::optional<QString> templates = kit::templateFolder();
    if (!templates) {
        qCWarning(lcReportsPortrait) << "cover: the template folder does not resolve";
        return false;
    }
    const QString &folder = *templates;
    kit::TemplateRun tpl(objExcel, folder, u"設計書_表紙.xls"_s);
    Worksheet &sheet = tpl.selectSheet(u"表紙"_s);
    try {
        const CoverNames names = readCoverNames(strToolId);
        if (!names.contractor.isEmpty())
            sheet.Shapes(u"txtKeiyakushamei"_s).TextFrame().Characters().setText(names.contractor + u"  様"_s);
        if (!names.product.isEmpty()) {
            platform::excel::Characters characters = sheet.Shapes(u"txtHokenshurui"_s).TextFrame().Characters();
            characters.setText(names.product);
            characters.Font().setName(u"HG創英角ゴシックUB"_s);
            characters.Font().setSize(20);
        }
        fillBranchBlocks(sheet, readInstalledBranchData());
    } catch (const ReportError &error) {
        // A database or LASTAGBR.ini that cannot be had: the template goes
        // unsaved and the run ends here.
        platform::boundary::failedOperation(lcReportsPortrait, error, "cover failed:");
        // The text is kept for the caller before the clean-up. The template is closed first,
        // because it lives in the instance that Quit ends.
        m_lastError = error.description();
        tpl.close();
        objExcel.Quit();
        return false;
    }
    // Must be written before the hand-over, which protects the sheet and copies it: a later change
    // to the template sheet would not reach the output.
    sheet.Range(u"H61"_s).setValue(identificationLine(strVersion, strBobunbango, strSosasha));
    kit::handOver(objExcel, sheet, strSaveFileName, kit::AfterLast, strSheetPassword);
    tpl.close();
    return true;
}

} // namespace plenora::reports
