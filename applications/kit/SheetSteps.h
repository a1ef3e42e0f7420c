#pragma once

#include "applications/kit/BoxRows.h"
#include "writers/kit/TemplateJob.h"

#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QString>

#include <vector>

// An application template filled as a list of steps: each step selects one
// sheet of the open template and writes its rows on it, in order. A step
// that names a guard is a fill routine that traps its own errors: a failure
// there answers False (logged under the guard's name), which a writer hands
// on to its run (kit::OnFailure::QuitOnFalse closes the template unsaved and
// quits the application); an error of an unguarded step reaches the caller.
//
//   std::vector<kit::SheetStep<Bag>> steps = {
//       {u"申込書"_s, mainRows},
//       {u"会社使用"_s, companyRows, "the company-use block"},
//       {u"保険契約者控"_s, copyRows, "the contractor's copy"},
//   };
//   job.fill = [&](excel::Workbook &tpl) { return kit::fillSteps(tpl, steps, bag); };
namespace plenora::kit {

template <class Bag>
struct SheetStep
{
    // The sheet the rows go on, selected first.
    QString sheet;
    Rows<Bag> rows;
    // The routine's name when it traps its own errors; null: errors reach the caller.
    const char *guard = nullptr;
    // The sheet's place in the template (1 …) when the writer takes it by
    // place; 0: by its name.
    int position = 0;
};

// Runs the steps in order; false at the first guarded step that failed.
template <class Bag>
bool fillSteps(excel::Workbook &tpl, const std::vector<SheetStep<Bag>> &steps, const Bag &bag)
{
    for (const SheetStep<Bag> &step : steps) {
        const auto write = [&] {
            excel::Worksheet &sheet = step.position > 0 ? tpl.Sheets(step.position) : tpl.Sheets(step.sheet);
            sheet.Select();
            fill(sheet, step.rows, bag);
        };
        if (!step.guard)
            write();
        else if (!guarded(step.guard, write))
            return false;
    }
    return true;
}

} // namespace plenora::kit
