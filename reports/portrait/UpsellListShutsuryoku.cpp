/*
 * Exports the rows of one query into a template workbook. The template folder and the target path
 * are resolved first, under a catch of their own, so a missing category ends the export before
 * runWorkbook is called. The rest runs in the callback given to runWorkbook: it reads the persons
 * into an in-memory table, pastes that into the template's sheet and hands the sheet over under
 * the save file name. The callback answers false when there is nothing to list.
 */
#include "reports/portrait/UpsellListShutsuryoku.h"

#include "reports/portrait/PortraitLog.h"
#include "reports/texts/IllustrationRun.h"
#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/Worksheet.h"

namespace plenora::reports {

using namespace Qt::StringLiterals;

namespace {

// The run tool id whose persons the list shows.
const QString RunToolId = u"MKT1204"_s;

// The field order is the column order of the sheet: field 0 lands in A, field 14 in O. The three
// amounts must stay last, because the conversion to yen goes by position and not by name.
const QString SelectPersons =
    u"SELECT h.Id_Hihokensha, h.KeisanKijyunbi, h.Haraikomihouhou, h.Keiyakusha_Shimei, h.Hihokensha_Shimei, "
    u"h.Hihokensha_SeibetsuCode, h.Hihokensha_Seinengappi, h.Hihokensha_Age, s.Hoken_ShohinMeisho, "
    u"s.Hoken_KataMeisho, s.Hoken_Hokenkikan_Hyoji, s.Hoken_Haraikomikikan_Hyoji, s.Hoken_Hokenkingaku, "
    u"h.Hokenryo_Gokei, h.Hokenryo_Shokai FROM T_HihokenshaJyoho AS h INNER JOIN T_SekkeiJyoho AS s "
    u"ON h.Id_Tool = s.Id_Tool AND h.Id_Hihokensha = s.Id_Hihokensha "
    u"WHERE h.Id_Tool = ? AND s.Id_Shohin = 1 ORDER BY h.Id_Hihokensha"_s;

// Columns M to O hold amounts: the work tables keep them in ten-thousandths.
constexpr int FirstAmountColumn = 12;
// Must equal the number of fields selected above, since the loop below reads them by index.
constexpr int Columns = 15;

} // namespace

bool ZOVFunc_UpsellListShutsuryoku(const QString &strToolId, const QString &strSosasha, const QString &strVersion,
                                   const QString &strFilePassword, const QString &strSheetPassword,
                                   const QString &strFolDir)
{
    Q_UNUSED(strToolId);
    Q_UNUSED(strSosasha);
    Q_UNUSED(strVersion);
    QString folder;
    QString saveFile;
    try {
        const std::optional<QString> found = kit::templateFolder();
        if (!found)
            throw ReportError(ReportError::Code::Path, u"file category Template"_s);
        folder = *found;
        saveFile = filePath(u"PreUpsellList"_s);
    } catch (const std::exception &error) {
        return platform::boundary::failedOperation(lcReportsPortrait, error,
                                                   "upsell list: no template folder or work file:");
    }
    QString error;
    return runWorkbook(
        saveFile, strFilePassword,
        [&](platform::excel::Application &app, const QString &saveFileName) {
            kit::TemplateRun tpl(app, folder, u"アップセルリスト.xlt"_s);
            platform::excel::Worksheet &sheet = tpl.selectSheet(u"アップセル設計書一覧"_s);
            const std::shared_ptr<platform::db::Database> work = openDatabase(u"WorkTable"_s);
            platform::db::Recordset persons = work->openRecordset(SelectPersons, {RunToolId});
            // Tested before anything is pasted, so an empty result never yields a list with
            // headings alone.
            if (persons.eof()) {
                qCWarning(lcReportsPortrait) << "upsell list: no person of" << RunToolId;
                return false;
            }
            RowTable rows(Columns);
            for (; !persons.eof(); persons.moveNext()) {
                QVariantList row;
                // Fields 0 to 11 are copied as stored, 12 to 14 are converted: a stored 12500000
                // is pasted as 1250 yen.
                for (int c = 0; c < Columns; ++c)
                    row.append(c >= FirstAmountColumn ? yenValue(persons.field(c)) : persons.field(c));
                rows.addRow(row);
            }
            // Person n stands in row 5 + n, so three persons fill A6 to O8.
            sheet.Range(u"A6"_s).CopyFromRecordset(rows);
            sheet.Range(u"O2"_s).setValue(strFolDir);
            // Both writes to the sheet must come before this. The sheet is a reference obtained
            // from the template run, which is therefore closed only afterwards.
            kit::handOver(app, sheet, saveFileName, kit::AfterLast, strSheetPassword);
            tpl.close();
            return true;
        },
        error);
}

} // namespace plenora::reports
