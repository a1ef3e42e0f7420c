/*
 * Writes an illustration workbook from Excel templates. The driver passes a callback to
 * runIllustrationWorkbook, and the callback runs the chosen sheet writers one after the other
 * until one answers false. The cover and disclosure writers follow the same path: open a template,
 * fill its shapes and cells, copy the sheet behind the first sheet of the output workbook, protect
 * the copy and close the template. Their data come from the work tables under the tool id, and for
 * the cover also from the branch settings and the agency look-up.
 */
#include "dormant/toshisei/CLS_CHOHYO_TOSHISEI.h"

#include "dormant/toshisei/ToshiseiSheets.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "reports/texts/IllustrationRun.h"
#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace plenora {

using platform::db::Recordset;
using platform::excel::Application;
using platform::excel::Worksheet;

namespace {

// The reader takes only the first row, so the order decides that the name comes from the insured
// with the lowest Id_Hihokensha.
const QString SelectContractor =
    QStringLiteral("SELECT Keiyakusha_Shimei FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha");
// The columns are read by position: field 0, the name, goes on the cover, and field 1, the code,
// chooses the disclosure template. Keep the order when adding a column.
const QString SelectMainProduct =
    QStringLiteral("SELECT Hoken_ShohinMeisho, Hoken_ShohinCode FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Shohin = 1 "
                   "ORDER BY Id_Hihokensha");

// For texts that sit in a named drawing shape of the template instead of a cell.
void setShapeText(Worksheet &sheet, const QString &shape, const QString &text)
{
    sheet.Shapes(shape).TextFrame().Characters().setText(text);
}

} // namespace

CLS_CHOHYO_TOSHISEI::CLS_CHOHYO_TOSHISEI() = default;
CLS_CHOHYO_TOSHISEI::~CLS_CHOHYO_TOSHISEI() = default;

bool CLS_CHOHYO_TOSHISEI::ZOVFunc_SekkeishoShutsuryokuT(const QString &strToolId, const QString &strSosasha,
                                                        const QString &strVersion, const QString &strFilePassword,
                                                        const QString &strSheetPassword, const QString &strKeikaType,
                                                        const QString &strHyojiType, bool bTaxtype, bool bHyoshi,
                                                        bool bKinshoho, bool bKobetsu, bool bShushinhenko,
                                                        bool bHaraizumi, bool bNenkinbarai, bool /*bDummy01*/,
                                                        bool /*bDummy02*/, bool /*bDummy03*/)
{
    // Without a sheet the engine's first sheet would be the workbook's only
    // one, which cannot be deleted.
    if (!(bHyoshi || bKinshoho || bKobetsu || bShushinhenko || bHaraizumi || bNenkinbarai))
        return false;
    // lastError has to be passed along but is not handed on; a caller of this method gets the bool
    // or an exception.
    reports::IllustrationWorkbook kind;
    kind.bobunbangoCategory = QStringLiteral("BobunBangoUl1");
    kind.defaultSheets = QStringLiteral("Sheet1");
    kind.passErrors = true;
    QString lastError;
    // The callback captures the parameters by reference, so it may only be called while this
    // method is running.
    return reports::runIllustrationWorkbook(
        kind, strFilePassword,
        [&](Application &app, const QString &bobunbango, const QString &book) {
            // Each writer puts its sheets directly after the first sheet, so
            // they run in the reverse of the reading order.
            if (bNenkinbarai
                && !ZOVFunc_TransNenkinbaraiT(app, strToolId, strVersion, bobunbango, book, strSheetPassword,
                                              strSosasha))
                return false;
            // With conversion and paid-up sheets both chosen, this step gives Sheet1, conversion;
            // the next one puts its sheets between them and gives Sheet1, paid-up, conversion.
            if (bShushinhenko
                && !ZOVFunc_TransShushinhenkoT(app, strToolId, strVersion, bobunbango, book, strSheetPassword,
                                               strSosasha))
                return false;
            if (bHaraizumi
                && !ZOVFunc_TransHaraizumiT(app, strToolId, strVersion, bobunbango, book, strSheetPassword, strSosasha))
                return false;
            if (bKobetsu
                && !ZOVFunc_TransSekkeishoKobetsusekkeishoT(app, strToolId, strVersion, bobunbango, book,
                                                            strSheetPassword, strKeikaType, strHyojiType, bTaxtype,
                                                            strSosasha))
                return false;
            if (bKinshoho
                && !ZOVFunc_TransSekkeishoKinshohoT(app, strToolId, strVersion, bobunbango, book, strSheetPassword,
                                                    strSosasha))
                return false;
            // Runs last so that the cover ends up directly behind the first sheet, ahead of the
            // sheets written before it.
            if (bHyoshi
                && !ZOVFunc_TransSekkeishoHyoshiT(app, strToolId, strVersion, bobunbango, book, strSheetPassword,
                                                  strSosasha))
                return false;
            return true;
        },
        lastError);
}

// Fills the template's own sheet completely before copying it, because the copy takes over only
// what is there at that moment.
bool CLS_CHOHYO_TOSHISEI::ZOVFunc_TransSekkeishoHyoshiT(Application &objExcel, const QString &strToolId,
                                                        const QString &strVersion, const QString &strBobunbango,
                                                        const QString &strSaveFileName, const QString &strSheetPassword,
                                                        const QString &strSosasha)
{
    // No template is open yet, so a plain false is enough; from the TemplateRun on, a false answer
    // has to go through failure().
    const std::optional<QString> folder = kit::templateFolder();
    if (!folder)
        return false;
    kit::TemplateRun tpl(objExcel, *folder, QStringLiteral("投資設計書_表紙.xlt"));
    Worksheet &sheet = tpl.selectSheet(QStringLiteral("表紙"));
    // Closes the template and quits the engine, so neither the sheet nor objExcel may be used
    // after it; return its result at once.
    const auto failure = [&]() { return toshisei::failureExit(objExcel, tpl); };

    {
        // The enclosing block releases this handle and both recordsets before the branch settings
        // and the agency are read.
        std::shared_ptr<platform::db::Database> work = toshisei::workTables(m_system);
        if (!work)
            return failure();
        const Recordset contractor = work->openRecordset(SelectContractor, {strToolId});
        // Blankness is tested on the trimmed text, but the field is written as stored, followed by
        // two spaces and 様. Without a row or with a blank name the shape keeps the template's
        // text; the product name below is treated the same way.
        if (!contractor.eof() && !toshisei::trimmed(contractor.field(0)).isEmpty())
            setShapeText(sheet, QStringLiteral("txtKeiyakushamei"),
                         contractor.field(0).toString() + QStringLiteral("  様"));
        const Recordset product = work->openRecordset(SelectMainProduct, {strToolId});
        if (!product.eof() && !toshisei::trimmed(product.field(0)).isEmpty())
            setShapeText(sheet, QStringLiteral("txtHokenshurui"), product.field(0).toString());
    }

    QString iniFile;
    // A path that resolves but names no existing file counts as a failure too, so the branch data
    // are never read from a missing file.
    if (!m_system.ZOVFunc_GetFilePath(QStringLiteral("IniFile"), iniFile) || !QFileInfo(iniFile).isFile())
        return failure();
    const reports::BranchData branch = reports::readBranchData(iniFile);
    // The comparison is exact, including case. A channel that matches neither list leaves both
    // boxes as the template has them, and only the footer is added.
    if (branch.CHANEL == QLatin1String("AG") || branch.CHANEL == QLatin1String("CS")) {
        sheet.Range(QStringLiteral("D35")).setValue(branch.BRNAME);
        sheet.Range(QStringLiteral("F36")).setValue(branch.BRADDRESS);
        sheet.Range(QStringLiteral("F38")).setValue(branch.BRTEL);
        // An empty agency number is 0; one that is no number stops the cover
        // (an error, not a False).
        const int agentNo = branch.agentNo();
        std::optional<reports::AgencyRow> agency;
        try {
            agency = reports::findAgency(agentNo);
        } catch (const reports::ReportError &error) {
            // Only a database error becomes a false answer here. Other codes are rethrown
            // unchanged, and an error from agentNo() above is outside the try and goes straight to
            // the caller.
            if (error.code() != reports::ReportError::Code::Database)
                throw;
            return failure();
        }
        // When no agency is found the cover is still written, with the branch filled in and the
        // agency cells left as in the template.
        if (agency) {
            sheet.Range(QStringLiteral("D41")).setValue(reports::trimmedText(agency->Dairitenmei));
            sheet.Range(QStringLiteral("F42")).setValue(reports::trimmedText(agency->Dairitenjyusho));
            sheet.Range(QStringLiteral("F44")).setValue(reports::trimmedText(agency->Dairitendenwabango));
            sheet.Range(QStringLiteral("D47")).setValue(reports::trimmedText(agency->Dairitentoriatsukaisha));
        }
    } else if (branch.CHANEL == QLatin1String("CCI") || branch.CHANEL == QLatin1String("LA")) {
        // Through a bank or a life agent the handling branch takes the
        // agency's place, and the branch box above is shaded out.
        sheet.Range(QStringLiteral("D40")).setValue(QStringLiteral("  取扱営業店"));
        sheet.Range(QStringLiteral("D41")).setValue(branch.BRNAME);
        sheet.Range(QStringLiteral("F42")).setValue(branch.BRADDRESS);
        sheet.Range(QStringLiteral("F44")).setValue(branch.BRTEL);
        sheet.Range(QStringLiteral("D47")).setValue(branch.TREATMENT);
        // This range holds D35, F36 and F38, the cells the other channels fill with the branch.
        // Only the inside lines are removed, so the outer edge of the box is left alone.
        platform::excel::Range box = sheet.Range(QStringLiteral("B34:F38"));
        box.ClearContents();
        box.Borders(platform::excel::BordersIndex::InsideVertical).setLineStyle(platform::excel::xlLineStyleNone);
        box.Borders(platform::excel::BordersIndex::InsideHorizontal).setLineStyle(platform::excel::xlLineStyleNone);
        box.Interior().setColorIndex(24);
    }
    // Set for every channel, and before the copy is made so that the output carries it.
    sheet.Range(QStringLiteral("H60")).setValue(reports::identificationLine(strVersion, strBobunbango, strSosasha));

    // The password is put on the copy, not on the template's sheet.
    Worksheet &copy = toshisei::copyAfterFirstSheet(objExcel, sheet, strSaveFileName);
    copy.Protect(strSheetPassword);
    // The template is closed only now because the copy is made from its sheet.
    tpl.close();
    return true;
}

// Reads the product code before any template is opened, since the code decides which file that is;
// the early exits therefore have no template to close.
bool CLS_CHOHYO_TOSHISEI::ZOVFunc_TransSekkeishoKinshohoT(Application &objExcel, const QString &strToolId,
                                                          const QString &strVersion, const QString &strBobunbango,
                                                          const QString &strSaveFileName,
                                                          const QString &strSheetPassword, const QString &strSosasha)
{
    const std::optional<QString> folder = kit::templateFolder();
    if (!folder)
        return false;
    std::shared_ptr<platform::db::Database> work = toshisei::workTables(m_system);
    if (!work)
        return false;
    const Recordset product = work->openRecordset(SelectMainProduct, {strToolId});
    // Taken from the first row, that of the lowest Id_Hihokensha. Without a row the code stays
    // empty, which also leads to the general template.
    QString code = product.eof() ? QString() : toshisei::trimmed(product.field(1));
    // The code becomes part of a file name: a plain product code only.
    static const QRegularExpression plainCode(QStringLiteral("^[A-Z0-9]{1,8}$"));
    // For example "UL1" opens 金商法UL1.xlt, while "UL-1" does not match, is cleared and opens
    // 金商法.xlt.
    if (!plainCode.match(code).hasMatch())
        code.clear();

    kit::TemplateRun tpl(objExcel, *folder, QStringLiteral("金商法") + code + QStringLiteral(".xlt"));
    // The sheet has to carry this name in each product's template as well as in the general one.
    Worksheet &sheet = tpl.selectSheet(QStringLiteral("金商法対応"));
    sheet.Range(QStringLiteral("Q55")).setValue(reports::identificationLine(strVersion, strBobunbango, strSosasha));
    Worksheet &copy = toshisei::copyAfterFirstSheet(objExcel, sheet, strSaveFileName);
    copy.Protect(strSheetPassword);
    tpl.close();
    return true;
}

} // namespace plenora
