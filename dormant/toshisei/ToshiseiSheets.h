#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Money.h"

#include <QString>
#include <QVariant>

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
// the writers' kit (kit::templateFolder, kit::TemplateRun, kit::copyInto).

// The connection the run keeps for the work tables, or null.
std::shared_ptr<platform::db::Database> workTables(const CLS_SYSTEM &system);

// What every per-insured writer starts from: the template folder, the work
// tables and the insured rows of the tool id, highest number first (each copy
// goes directly after the first sheet, so the workbook reads in ascending
// order). No value when the folder, the tables or any insured row is missing:
// the writer answers False before it opens anything.
struct InsuredSheets
{
    QString templateFolder;
    // The connection the run keeps for the work tables.
    std::shared_ptr<platform::db::Database> work;
    platform::db::Recordset insured;
};
std::optional<InsuredSheets> startInsuredSheets(const CLS_SYSTEM &system, const QString &toolId);

// The end of every sheet of this workbook: the filled sheet selected, its
// cell A1 selected and the sheet copied directly after the first sheet of
// the output workbook `saveFileName`; answers the copy (the active sheet
// afterwards), which the writer names and protects.
platform::excel::Worksheet &copyAfterFirstSheet(platform::excel::Application &app, platform::excel::Worksheet &sheet,
                                                const QString &saveFileName);

// The end of a sheet of an insured person: the filled sheet copied after the
// output's first sheet, the copy named (see renameCopy) and protected, the
// template closed unsaved.
void finishSheet(platform::excel::Application &app, kit::TemplateRun &tpl, platform::excel::Worksheet &sheet,
                 const QString &saveFileName, const QString &name, const QString &sheetPassword);

// The failure exit of a sheet writer once its template is open: the template
// closed unsaved and the engine instance quit. Answers false.
bool failureExit(platform::excel::Application &app, kit::TemplateRun &tpl);

// Renames the copied sheet of an insured person. An empty name keeps the
// engine's name; a name another sheet of the workbook carries (two insured of
// the same name) gets " (2)", " (3)" …, cut to fit the 31 characters.
void renameCopy(platform::excel::Worksheet &copy, const QString &name);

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
