#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Money.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace platform::excel {
class Application;
class Worksheet;
} // namespace platform::excel

namespace plenora {
class CLS_SYSTEM;
}

namespace plenora::kit {
class TemplateRun;
}

namespace plenora::toshisei {

// What the sheet writers of the investment-type illustration share, over
// the writers' kit (kit::templateFolder, kit::TemplateRun, kit::copyInto,
// kit::runInsuredSheets).

// The connection the run keeps for the work tables, or null.
std::shared_ptr<platform::db::Database> workTables(const CLS_SYSTEM &system);

// One sheet per insured person of the tool id, the writers' kit's run
// (kit::runInsuredSheets) over the work tables: the insured rows highest
// number first (each copy goes directly after the first sheet, so the
// workbook reads in ascending order); for every insured that `wanted` takes
// (every one without it), the template `templateFile` opened from the
// template folder, its sheet `sheetName` filled by `fill`, copied after the
// output's first sheet, the copy named (a name another sheet carries gets
// " (2)", " (3)" …: kit::nameCopy) and protected, and the template closed
// unsaved.
struct InsuredSheetRun
{
    QString templateFile;
    QString sheetName;
    // Asked before the template opens: does the insured of the current row get a sheet?
    std::function<bool(platform::db::Database &work, const platform::db::Recordset &insured)> wanted;
    // Fills the sheet of the insured of the current row and answers the name
    // of its copy; no value when a row the sheet needs is missing.
    std::function<std::optional<QString>(platform::db::Database &work, const platform::db::Recordset &insured,
                                         platform::excel::Worksheet &sheet)>
        fill;
};

// Runs `run` over the work tables of `toolId` into the output workbook
// `saveFileName`. False before anything opens when the template folder, the
// work tables or the insured rows are missing; false, with the template
// closed and the engine instance quit, when a fill answers no value. True
// when every sheet was written (also when `wanted` took none).
bool writeInsuredSheets(const CLS_SYSTEM &system, platform::excel::Application &app, const QString &toolId,
                        const QString &saveFileName, const QString &sheetPassword, const InsuredSheetRun &run);

// The end of every sheet of this workbook: the filled sheet selected, its
// cell A1 selected and the sheet copied directly after the first sheet of
// the output workbook `saveFileName`; answers the copy (the active sheet
// afterwards), which the writer names and protects.
platform::excel::Worksheet &copyAfterFirstSheet(platform::excel::Application &app, platform::excel::Worksheet &sheet,
                                                const QString &saveFileName);

// The failure exit of a sheet writer once its template is open: the template
// closed unsaved and the engine instance quit. Answers false.
bool failureExit(platform::excel::Application &app, kit::TemplateRun &tpl);

// An assumed return in percent as the sheets print it: "3.5", "6", "0".
QString returnText(const QVariant &percent);
// An amount stored in the work tables (raw ten-thousandths of a yen) in
// 万円, cut toward zero (−15 000 yen is −1).
qint64 manYen(const QVariant &stored);
// "約  " and the amount in 万円 with thousands separators and "万円".
QString approxManYen(const QVariant &stored);

// A text cell as the sheets read it: NULL is the empty text; trimmed of half-width blanks.
QString trimmed(const QVariant &value);

} // namespace plenora::toshisei
