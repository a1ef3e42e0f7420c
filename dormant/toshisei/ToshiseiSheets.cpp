/*
 * Carries the sheet writers of one workbook: a writer supplies its callbacks, and
 * writeInsuredSheets binds them to the work tables and passes them to the kit, which goes through
 * the insured rows. For an accepted insured the callback fills the template's sheet, and the kit
 * gets that sheet together with the name for its copy. The small functions at the end turn stored
 * amounts and texts into what the cells show.
 */
#include "dormant/toshisei/ToshiseiSheets.h"

#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/Format.h"
#include "reports/texts/SectionKit.h"
#include "shell/CLS_SYSTEM.h"
#include "writers/kit/InsuredSheets.h"
#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

namespace plenora::toshisei {

using platform::text::Money;

std::shared_ptr<platform::db::Database> workTables(const CLS_SYSTEM &system)
{
    std::shared_ptr<platform::db::Database> db;
    if (!system.setKeptDatabase(db, QStringLiteral("WorkTable"), QStringLiteral(" ")))
        return nullptr;
    return db;
}

platform::excel::Worksheet &copyAfterFirstSheet(platform::excel::Application &app, platform::excel::Worksheet &sheet,
                                                const QString &saveFileName)
{
    sheet.Select();
    return kit::copyInto(app, sheet, saveFileName, kit::AfterFirst);
}

bool writeInsuredSheets(const CLS_SYSTEM &system, platform::excel::Application &app, const QString &toolId,
                        const QString &saveFileName, const QString &sheetPassword, const InsuredSheetRun &run)
{
    const std::optional<QString> folder = kit::templateFolder();
    if (!folder)
        return false;
    const std::shared_ptr<platform::db::Database> work = workTables(system);
    if (!work)
        return false;
    platform::db::Recordset insured = work->openRecordset(
        QStringLiteral("SELECT * FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha DESC"), {toolId});
    if (insured.eof())
        return false;
    kit::InsuredSheetRun sheets;
    sheets.templateFile = run.templateFile;
    sheets.numberTakenNames = true;
    // Wrapped only when the writer has set it: a lambda around an empty std::function would look
    // set to the kit and throw when called.
    if (run.wanted)
        sheets.wanted = [&](const platform::db::Recordset &row) { return run.wanted(*work, row); };
    sheets.fill = [&](kit::TemplateRun &tpl, const platform::db::Recordset &row) -> std::optional<kit::FilledSheet> {
        platform::excel::Worksheet &sheet = tpl.selectSheet(run.sheetName);
        const std::optional<QString> name = run.fill(*work, row, sheet);
        // The template is open at this point, so a fill without a name has to close it and quit
        // the engine before the run ends.
        if (!name) {
            failureExit(app, tpl);
            return std::nullopt;
        }
        sheet.Select();
        return kit::FilledSheet{&sheet, *name};
    };
    return kit::runInsuredSheets(app, *folder, insured, saveFileName, sheetPassword, sheets);
}

bool failureExit(platform::excel::Application &app, kit::TemplateRun &tpl)
{
    // The template is closed first, while the engine that holds it is still running.
    tpl.close();
    app.Quit();
    return false;
}

QString returnText(const QVariant &percent)
{
    return Money::fromDouble(percent.isNull() ? 0.0 : percent.toDouble()).toString();
}

qint64 manYen(const QVariant &stored)
{
    // Raw ten-thousandths of a yen; C++ division cuts toward zero.
    const qint64 raw = stored.isNull() ? 0 : platform::db::asMoney(stored).raw();
    // The divisor is the raw units of one yen times 10,000 yen, that is 100,000,000. 123,456,789
    // yen are raw 1,234,567,890,000 and give 12,345.
    return raw / (qint64(Money::Scale) * 10000);
}

QString approxManYen(const QVariant &stored)
{
    return QStringLiteral("約  ") + platform::text::Format(manYen(stored), QStringLiteral("#,##0万円"));
}

QString trimmed(const QVariant &value) { return reports::trimBlanks(value.isNull() ? QString() : value.toString()); }

} // namespace plenora::toshisei
