#pragma once

#include "writers/kit/TemplateRun.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform::db {
class Recordset;
}

namespace plenora::kit {

// The sheet of one insured person that a run's fill made: the filled sheet of
// the template and the name its copy gets (empty keeps the engine's name).
struct FilledSheet
{
    platform::excel::Worksheet *sheet = nullptr;
    QString name;
};

// The run of the writers that print one sheet per insured person, each from
// its own opening of the template. For every row of the insured (which the
// writer selects highest number first, so that copies that each go directly
// after the first sheet read ascending):
//
//   wanted(insured)              false: this insured gets no sheet
//   TemplateRun tpl(…)           the template opened from the folder
//   fill(tpl, insured)           the sheet filled; no value ends the run (false)
//   copy                         cell A1 selected, copied (or moved) after `after`
//   name                         nameOfCopy(insured, copy), else the fill's name
//   copy.Protect(password)
//   finished(tpl, copy)
//   tpl.close()                  unsaved
//
//   kit::InsuredSheetRun run;
//   run.templateFile = u"設計書_終身変更.xlt"_s;
//   run.fill = [&](kit::TemplateRun &tpl, const Recordset &insured) -> std::optional<kit::FilledSheet> {
//       Worksheet &sheet = tpl.selectSheet(u"終身変更"_s);
//       …
//       return kit::FilledSheet{&sheet, insuredSheetName(…)};
//   };
//   return kit::runInsuredSheets(objExcel, folder, insured, strSaveFileName, strSheetPassword, run);
struct InsuredSheetRun
{
    // The template's file name in the template folder (the old names, "…xlt").
    QString templateFile;
    // Where each copy goes in the output workbook.
    After after = AfterFirst;
    // The filled sheet moves over whole (moveInto) rather than as a copy, for
    // the writers whose template has nothing else to give.
    bool moveSheet = false;
    // A name that another sheet of the output carries (two insured of the same
    // name) gets " (2)", " (3)" …, cut to fit; otherwise the name is set as it is.
    bool numberTakenNames = false;
    // Asked before the template opens; every insured gets a sheet without it.
    std::function<bool(const platform::db::Recordset &insured)> wanted;
    // Fills the opened template for the insured of the current row. No value
    // stops the run, which answers false; the fill closes what it wants
    // closed (the template closes with the run in any case).
    std::function<std::optional<FilledSheet>(TemplateRun &tpl, const platform::db::Recordset &insured)> fill;
    // The name of the copy read from the copy itself, in place of the fill's.
    std::function<QString(const platform::db::Recordset &insured, platform::excel::Worksheet &copy)> nameOfCopy;
    // The last step before the template closes, on the protected copy.
    std::function<void(TemplateRun &tpl, platform::excel::Worksheet &copy)> finished;
};

// Runs `run` over the rows of `insured` from its current row to its end,
// into the output workbook `saveFileName` (a workbook name in `app`). True
// when every wanted insured got a sheet (also when none was wanted); false
// when a fill answered no value. What the engine or a step raises passes
// through, the open template closed.
bool runInsuredSheets(platform::excel::Application &app, const QString &folder, platform::db::Recordset &insured,
                      const QString &saveFileName, const QString &sheetPassword, const InsuredSheetRun &run);

// Names a sheet copied into the output. An empty name keeps the engine's
// name; with `numberTaken`, a name another sheet of the workbook carries gets
// " (2)", " (3)" …, cut to fit the 31 characters.
void nameCopy(platform::excel::Worksheet &copy, const QString &name, bool numberTaken);

} // namespace plenora::kit
