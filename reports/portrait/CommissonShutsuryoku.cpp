/*
 * Builds the commission estimate workbook from a template sheet and the work tables. Paths, agency
 * number and agency name are settled first, so a missing one ends the run before an engine
 * instance exists. Then fill writes the header, the totals and the product lines into the template
 * sheet, hands that sheet to a new workbook and saves it. Saving comes after every check, so a
 * False leaves the earlier work file untouched. The instance is quit by a guard whichever way fill
 * ends.
 */
#include "reports/portrait/CommissonShutsuryoku.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/LastAgBr.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/excel/Application.h"
#include "platform/excel/CellValue.h"
#include "platform/excel/Constants.h"
#include "platform/excel/Range.h"
#include "platform/excel/RowSource.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/Rounding.h"
#include "platform/text/StringRules.h"

#include "reports/portrait/PortraitLog.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <memory>

using platform::db::Database;
using platform::db::Recordset;
using platform::text::Money;
namespace excel = platform::excel;

namespace plenora::reports {

namespace {

const QString SheetName = QStringLiteral("手数料試算書");
const QString TemplateName = QStringLiteral("手数料試算書.xlt");

// The selects bind their key through the placeholder, and their fields are read by position, so a
// column added or moved here shifts the indexes used in fill.
const QString SelectAgency =
    QStringLiteral("SELECT Dairitenmei, Dairitenjyusho, Dairitendenwabango, Dairitentoriatsukaisha "
                   "FROM T_DairitenJyoho WHERE ID = ?");
// The contractor is that of the lowest insured number.
const QString SelectContractor =
    QStringLiteral("SELECT Keiyakusha_Shimei FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha");
// A sum without GROUP BY yields one row even when no insured matches, and its value is then null.
// That is why fill tests the value as well as the end of the recordset.
const QString SelectHeadCount =
    QStringLiteral("SELECT Sum(Ninzu) AS TTL_NINZU FROM T_HihokenshaJyoho WHERE Id_Tool = ?");
// The totals, each line weighted by its persons; money columns are raw
// ten-thousandths and pasted in yen.
const QString SelectTotals = QStringLiteral("SELECT Sum(Hokenryo_Gokei * Ninzu) AS TTL_Hokenryo_Gokei, "
                                            "Sum(First_Tekiyo_Gaku * Ninzu) AS TTL_First_Tekiyo_Gaku, "
                                            "Sum(Next_Tekiyo_Gaku * Ninzu) AS TTL_Next_Tekiyo_Gaku, "
                                            "Sum(Total_Gaku * Ninzu) AS TTL_Total_Gaku "
                                            "FROM T_Commission WHERE Id_Tool = ? GROUP BY Id_Tool");
// One line per product line; the insured's number, name and age only on the
// main-contract line; technical-fee covers show no sum of their own.
const QString SelectLines =
    QStringLiteral("SELECT IIf(s.Id_Shohin = 1, s.Id_Hihokensha, '') AS HIHOID, "
                   "IIf(s.Id_Shohin = 1, Trim(Nz(h.Hihokensha_Shimei, '')), '') AS HIHONAME, "
                   "IIf(s.Id_Shohin = 1, h.Hihokensha_Age, '') AS HIHOAGE, "
                   "s.Hoken_ShohinMeisho, s.Hoken_Hokenkikan_Hyoji, s.Hoken_Haraikomikikan_Hyoji, "
                   "IIf(s.Hoken_ShohinCode IN ('H62', 'H72', 'H82', 'IC1'), '技術料と同額', "
                   "Format(s.Hoken_Hokenkingaku / 10000, '#,##0') & '円') AS HOKENKINGAKU, "
                   "h.Ninzu, s.Hoken_Hokenryo / 10000, "
                   "c.First_Tekiyo_Ritsu / 100, c.First_Tekiyo_Gaku / 10000, "
                   "c.Next_Tekiyo_Ritsu / 100, c.Next_Tekiyo_Gaku / 10000, c.Total_Gaku / 10000 "
                   "FROM (T_SekkeiJyoho AS s LEFT JOIN T_HihokenshaJyoho AS h "
                   "ON s.Id_Tool = h.Id_Tool AND s.Id_Hihokensha = h.Id_Hihokensha) "
                   "LEFT JOIN T_Commission AS c ON s.Id_Tool = c.Id_Tool AND s.Id_Shohin = c.Id_Shohin "
                   "AND s.Id_Hihokensha = c.Id_Hihokensha "
                   "WHERE s.Id_Tool = ? ORDER BY s.Id_Hihokensha, s.Id_Shohin");

// The connection the run keeps for the file of `category`; null when it
// cannot be had.
std::shared_ptr<Database> open(const QString &category)
{
    std::shared_ptr<Database> db;
    // Callers must test the result before use: a failed open is reported only through the null
    // pointer.
    if (!CLS_SYSTEM().setKeptDatabase(db, category, QStringLiteral(" ")))
        return nullptr;
    return db;
}

// An invalid value, such as a sum over nothing, counts as 0, so the totals row can still be
// written.
double yen(const QVariant &raw) { return raw.isValid() ? platform::db::asMoney(raw).toDouble() : 0.0; }

// A commission total over the premium total, cut to four decimals, in
// percent; 0 when there is no premium.
double percentOf(double amount, double premium)
{
    // Guards the division; a design without premium shows 0 percent instead of failing.
    if (premium == 0)
        return 0;
    // For 12345 over 100000 the quotient 0.12345 is cut to 0.1234; times 10000 and rounded it is
    // 1234, and divided by 100 it is 12.34 percent. The rounding only removes binary noise, so
    // that 1233.9999 does not reach the cell.
    const double cut = CLS_COMMON().ZOVFunc_Round(amount / premium, QStringLiteral("ROUNDDOWN"), 4);
    return std::round(cut * 10000.0) / 100.0;
}

// The run after the instance started: fills the sheet and saves the file.
// False for a missing row or database (the new workbook is discarded).
bool fill(excel::Application &app, const QString &templateFolder, const QString &savePath, const QString &agencyName,
          const QString &strToolId, const QString &strVersion, const QString &strFilePassword,
          const QString &strSheetPassword, const QString &strRyohyo01, const QString &strRyohyo03,
          Money curShikyujikeisu)
{
    const CLS_COMMON common;
    excel::Workbook &out = app.Workbooks().Add();
    // The name is kept now because the template opened next may become the active workbook; the
    // hand-over finds its target by this name.
    const QString outName = out.Name();
    app.setDisplayAlerts(false);

    // The template stays open until the file is saved and closes unsaved on every path.
    kit::TemplateRun tpl(app, templateFolder, TemplateName);
    excel::Worksheet &sheet = tpl.selectSheet(SheetName);

    sheet.Range(QStringLiteral("C2")).setValue(common.ZOVFunc_ChgNull(agencyName, QStringLiteral("BLANK")));
    // Rate types A and B give "1：A  3：B  " followed by the coefficient.
    sheet.Range(QStringLiteral("C3"))
        .setValue(QStringLiteral("1：") + strRyohyo01 + QStringLiteral("  3：") + strRyohyo03 + QStringLiteral("  ")
                  + curShikyujikeisu.toString());

    std::shared_ptr<Database> work = open(QStringLiteral("WorkTable"));
    if (!work)
        return false;
    Recordset contractor = work->openRecordset(SelectContractor, {strToolId});
    if (!contractor.eof()) {
        const QString name =
            platform::text::Trim(common.ZOVFunc_ChgNull(contractor.field(0), QStringLiteral("SSPACE")));
        // A missing contractor or a blank name is no failure: C5 keeps what the template holds.
        if (!name.isEmpty())
            sheet.Range(QStringLiteral("C5")).setValue(name);
    }

    Recordset heads = work->openRecordset(SelectHeadCount, {strToolId});
    if (heads.eof() || !heads.field(0).isValid()) {
        qCWarning(lcReportsPortrait) << "no insured of" << strToolId;
        return false;
    }
    sheet.Range(QStringLiteral("H5")).setValue(heads.field(0).toInt());

    // Grouped by tool id, this query returns no row at all when the design has no commission rows,
    // so the end test is enough here.
    Recordset totals = work->openRecordset(SelectTotals, {strToolId});
    if (totals.eof()) {
        qCWarning(lcReportsPortrait) << "no commission rows of" << strToolId;
        return false;
    }
    // The premium total is the divisor of both percentages below, and the field numbers follow the
    // column order of SelectTotals.
    const double premium = yen(totals.field(0));
    const double first = yen(totals.field(1));
    const double next = yen(totals.field(2));
    sheet.Range(QStringLiteral("I5")).setValue(premium);
    sheet.Range(QStringLiteral("J5")).setValue(percentOf(first, premium));
    sheet.Range(QStringLiteral("K5")).setValue(first);
    sheet.Range(QStringLiteral("L5")).setValue(percentOf(next, premium));
    sheet.Range(QStringLiteral("M5")).setValue(next);
    sheet.Range(QStringLiteral("N5")).setValue(yen(totals.field(3)));

    Recordset lines = work->openRecordset(SelectLines, {strToolId});
    if (lines.eof()) {
        qCWarning(lcReportsPortrait) << "no product lines of" << strToolId;
        return false;
    }
    excel::RecordsetRows<Recordset> rows(lines);
    // The fourteen selected columns land in A to N in their order, one row per product line from
    // row 9. The left joins keep a line without a commission row; its commission cells stay empty.
    sheet.Range(QStringLiteral("A9")).CopyFromRecordset(rows);

    // Searches upwards in column D, the product name, because A to C are filled only on
    // main-contract lines and would end too early. Three named lines in rows 9 to 11 give row 11
    // and the print area $A$1:$N$11. The lines must end above row 1511.
    const int lastRow = sheet.Range(QStringLiteral("D1511")).End(excel::xlUp).Row();
    sheet.PageSetup().setPrintArea(QStringLiteral("$A$1:$N$%1").arg(lastRow));
    sheet.PageSetup().setRightFooter(QStringLiteral("&\"Arial,標準\"&8MKT3001/") + strVersion);

    // Print area and footer are set before this, so they belong to the sheet that is handed over.
    // The steps below rely on the output workbook being the active one afterwards.
    kit::handOver(app, sheet, outName, kit::AfterLast, strSheetPassword);
    excel::Workbook &active = app.ActiveWorkbook();
    // The new workbook's default sheets can go only now, since a workbook must keep at least one
    // sheet. The commission sheet's name does not match the pattern.
    active.deleteSheetsLike(QStringLiteral("Sheet*"));
    active.Sheets(1).Select();
    active.SaveAs(savePath, strFilePassword);
    // The work file holds the agency's figures: its owner alone may read it.
    QFile::setPermissions(savePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

} // namespace

bool ZOVFunc_CommissonShutsuryoku(const QString &strToolId, const QString &strVersion, const QString &strFilePassword,
                                  const QString &strSheetPassword, const QString &strRyohyo01,
                                  const QString &strRyohyo03, Money curShikyujikeisu)
{
    const CLS_SYSTEM system;
    const std::optional<QString> templateFolder = kit::templateFolder();
    QString savePath;
    QString iniPath;
    // The tests run left to right, so each path is asked for only when the one before was found,
    // and the ini file is checked before it is read.
    if (!templateFolder || !system.ZOVFunc_GetFilePath(QStringLiteral("PreCommisson"), savePath)
        || !system.ZOVFunc_GetFilePath(QStringLiteral("IniFile"), iniPath) || !QFileInfo::exists(iniPath)) {
        qCWarning(lcReportsPortrait) << "the template folder, the work file or LASTAGBR.ini is missing";
        return false;
    }
    const QString agentNo =
        CLS_COMMON().ZOVFunc_ChgNull(platform::text::Trim(LastAgBr::read(iniPath).AGENTNO), QStringLiteral("ZERO"));
    const qint32 agency = platform::text::cLng(agentNo);

    // Stays empty when the list has no row for the number; that does not stop the run, while a
    // list that cannot be opened does. The block releases the recordset before the engine starts.
    QString agencyName;
    {
        std::shared_ptr<Database> users = open(QStringLiteral("UserData"));
        if (!users) {
            qCWarning(lcReportsPortrait) << "the agency list cannot be opened";
            return false;
        }
        Recordset row = users->openRecordset(SelectAgency, {agency});
        if (!row.eof())
            agencyName = platform::text::Trim(row.field(0).toString());
    }

    excel::Application app;
    // Declared after app and therefore destroyed before it, so Quit still reaches a living
    // instance. It covers both results of fill and an exception from it; by then fill's own
    // template guard has already closed the template.
    struct QuitOnEveryPath
    {
        excel::Application &app;
        ~QuitOnEveryPath()
        {
            // A destructor lets nothing out: it runs while a failure of the
            // fill may be on its way to the caller, which reports that one,
            // and an application that cannot quit has nothing left to close.
            try {
                app.Quit();
            } catch (...) {
            }
        }
    } quit{app};
    return fill(app, *templateFolder, savePath, agencyName, strToolId, strVersion, strFilePassword, strSheetPassword,
                strRyohyo01, strRyohyo03, curShikyujikeisu);
}

} // namespace plenora::reports
