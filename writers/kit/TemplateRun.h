#pragma once

#include "platform/print/OutputFailure.h"

#include <QString>

#include <optional>

namespace platform::excel {
class Application;
class Workbook;
class Worksheet;
} // namespace platform::excel

// One template run: a writer opens its template in the caller's spreadsheet
// application, fills its sheets, hands each filled sheet over to the
// caller's output workbook (cell A1 selected, the sheet protected, copied
// after a given sheet) and closes the template unsaved. The template file
// itself is never changed, and the run closes it on every path: when the
// writer does not, the destructor does (also on an exception).
//
//   const std::optional<QString> folder = kit::templateFolder();
//   if (!folder)
//       return false;
//   kit::TemplateRun tpl(objExcel, *folder, u"設計書_表紙.xls"_s);
//   excel::Worksheet &sheet = tpl.selectSheet(u"表紙"_s);
//   sheet.Range(u"H61"_s).setValue(line);
//   kit::handOver(objExcel, sheet, strSaveFileName, kit::AfterLast, strSheetPassword);
//   return true;                       // ~TemplateRun closes the template unsaved
namespace plenora::kit {

// Where a handed-over sheet goes: after sheet N (1 …) of the output
// workbook, or after its last sheet when there is no N.
using After = std::optional<int>;
inline constexpr After AfterLast = std::nullopt;
inline constexpr After AfterFirst = 1;

class TemplateRun
{
public:
    // Opens folder "/" fileName in `app` and makes it the active workbook.
    // The writers keep the old names ("…xls", "…xlt"), which open the
    // shipped ".xlsx"/".xltx". Raises ExcelError when it cannot be opened
    // (nothing is then open).
    // A template that is not there or cannot be read is remembered for the
    // failure box (templateFault).
    TemplateRun(platform::excel::Application &app, const QString &folder, const QString &fileName);
    // The template file that the last run of this thread could not open, and
    // why (TemplateMissing, or TemplateUnreadable for a damaged file, one that
    // would cost too much to hold, or one with a password), until
    // forgetTemplateFault: an output that fails so names the file in place of
    // asking the user to check the entries. The file is named as shipped
    // ("…xltx" for an asked "…xlt" that is not there).
    struct Fault
    {
        QString file;
        platform::print::OutputFailure failure;
    };
    static std::optional<Fault> templateFault();
    static void forgetTemplateFault();
    // Closes the template unsaved when it is still open; never throws (a
    // failing close is logged under lcWriters).
    ~TemplateRun();
    TemplateRun(const TemplateRun &) = delete;
    TemplateRun &operator=(const TemplateRun &) = delete;

    platform::excel::Workbook &book() const { return *m_book; }
    // True until the template is closed (by close, or by the application's Quit).
    bool isOpen() const;
    // Makes the template the active workbook again, selects its sheet `name`
    // and answers it (ExcelError when there is no such sheet).
    platform::excel::Worksheet &selectSheet(const QString &name);
    // Closes the template without saving (the sheets copied from it stay);
    // nothing when it is closed already or the application has quit. Raises
    // what the engine raises on closing.
    void close();
    // Leaves the template open for whoever handles the error in flight: the
    // destructor then closes nothing. For the runs whose callers expect the
    // template still open after a raised error.
    void leaveOpen() { m_book = nullptr; }

private:
    platform::excel::Application &m_app;
    platform::excel::Workbook *m_book = nullptr;
};

// The hand-over of a filled sheet: the sheet protected with `password`,
// then copyInto. Answers the copy (the active sheet afterwards).
platform::excel::Worksheet &handOver(platform::excel::Application &app, platform::excel::Worksheet &sheet,
                                     const QString &targetName, After after, const QString &password);

// The copy of a filled sheet into the output: its cell A1 selected and the
// sheet copied after sheet `after` of the output workbook named `targetName`
// (a workbook name in `app`, not a path). For the writers that name the copy
// before they protect it. Answers the copy (the active sheet afterwards).
// Raises ExcelError (no such workbook or sheet).
platform::excel::Worksheet &copyInto(platform::excel::Application &app, platform::excel::Worksheet &sheet,
                                     const QString &targetName, After after);

// The same for a writer that closes the template right after: the filled sheet
// itself moves into the output (Worksheet::MoveAfter), which spares copying
// it. The template keeps its other sheets (OnlySheet when it has no other)
// and the handle `sheet` raises SheetDeleted afterwards. Answers the moved
// sheet (the active sheet afterwards).
platform::excel::Worksheet &moveInto(platform::excel::Application &app, platform::excel::Worksheet &sheet,
                                     const QString &targetName, After after);

} // namespace plenora::kit
