/*
 * Turns the rows of insured persons into protected sheets of the output workbook. Each wanted row
 * opens the template anew, has the run's callbacks fill it, and copies or moves the filled sheet
 * over. The result is named before it is protected, and the template is closed before the next
 * row.
 */
#include "writers/kit/InsuredSheets.h"

#include "platform/db/Recordset.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

namespace plenora::kit {

bool runInsuredSheets(platform::excel::Application &app, const QString &folder, platform::db::Recordset &insured,
                      const QString &saveFileName, const QString &sheetPassword, const InsuredSheetRun &run)
{
    for (; !insured.eof(); insured.moveNext()) {
        if (run.wanted && !run.wanted(insured))
            continue;
        // Declared inside the loop, so that a return or an exception in a later step closes this
        // row's template through its destructor.
        TemplateRun tpl(app, folder, run.templateFile);
        const std::optional<FilledSheet> filled = run.fill(tpl, insured);
        if (!filled)
            return false;
        platform::excel::Worksheet &copy = run.moveSheet ? moveInto(app, *filled->sheet, saveFileName, run.after)
                                                         : copyInto(app, *filled->sheet, saveFileName, run.after);
        nameCopy(copy, run.nameOfCopy ? run.nameOfCopy(insured, copy) : filled->name, run.numberTakenNames);
        copy.Protect(sheetPassword);
        if (run.finished)
            run.finished(tpl, copy);
        tpl.close();
    }
    return true;
}

void nameCopy(platform::excel::Worksheet &copy, const QString &name, bool numberTaken)
{
    if (name.isEmpty())
        return;
    if (!numberTaken) {
        copy.setName(name);
        return;
    }
    // Case is ignored because Excel treats names differing only in case as the same. The copy
    // itself is skipped, or its own name would count as taken.
    const auto taken = [&](const QString &candidate) {
        for (platform::excel::Worksheet *other : copy.Parent().Sheets())
            if (other != &copy && other->Name().compare(candidate, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString candidate = name;
    for (int n = 2; taken(candidate); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // Cut from the original name each time, so suffixes do not pile up: a 31-character name
        // keeps 27 characters before " (2)" and 26 before " (10)".
        candidate = name.left(31 - suffix.size()) + suffix;
    }
    copy.setName(candidate);
}

} // namespace plenora::kit
