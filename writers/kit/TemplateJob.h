#pragma once

#include "writers/kit/TemplateRun.h"

#include <QString>

#include <functional>
#include <vector>

// A writer's whole template run as data, for the writers whose template is
// one run of fill and hand-over (the application writers of both programs,
// the handling report, the confirmation sheets): the template's name, the
// fill routine, the sheets handed over and where, the sheet password, and
// what a failure does besides answering False.
//
//   kit::TemplateJob job;
//   job.fileName = u"申込書_生活障害保障型定期保険.xls"_s;
//   job.fill = [&](excel::Workbook &tpl) { return fillMainSheet(tpl, bag) && fillCopies(tpl, bag); };
//   job.handOver = {{u"申込書_生活障害保障型定期保険"_s, 1}, {u"保険契約者控"_s, 2}};
//   job.password = settings::workbookPassword();
//   job.failure = kit::OnFailure::CloseAndQuit;
//   return kit::runTemplate(objExcel, strSaveFileName, job);
namespace plenora::kit {

namespace excel = platform::excel;

// What a failing fill or hand-over does beyond answering False. Each writer
// keeps the policy its callers rely on; the template is closed through the
// one TemplateRun in every case.
enum class OnFailure {
    // The application writers: the template is closed unsaved and the
    // spreadsheet application is quit; errors while the template is opened,
    // activated or closed at the end are not caught and reach the caller (the
    // print control treats the run as failed).
    CloseAndQuit,
    // The handling report and the confirmation sheets: every failure answers
    // False, the template is closed unsaved on every path and the application
    // keeps running for the caller.
    CloseOnly,
    // Writers whose fill routines trap their own errors: a fill that answers
    // False closes the template unsaved and quits the application; every
    // error of the run itself (a shape of the sheet the run writes, the
    // hand-over, the close) is not caught and reaches the caller with the
    // template still open.
    QuitOnFalse,
    // Writers that answer False for every failure: a template that cannot be
    // opened answers False with the application running; once it is open,
    // any failure closes it unsaved and quits the application.
    QuitOnAnyFailure,
};

// One filled sheet handed over: copied after sheet `after` of the output
// workbook, or after its last sheet when `after` is empty.
struct HandOver
{
    QString sheet;
    After after;
};

struct TemplateJob
{
    // The template's name as the writers know it ("取扱者報告書.xlt"); the
    // workbook engine opens the ".xltx"/".xlsx" of that name.
    QString fileName;
    // Fills the open template; false or an exception takes the failure path.
    std::function<bool(excel::Workbook &)> fill;
    std::vector<HandOver> handOver;
    // The password the handed-over sheets are protected with.
    QString password;
    OnFailure failure = OnFailure::CloseAndQuit;
};

// Runs one fill routine that traps its own errors: true when `routine` ran
// to its end, false (logged under lcWriters with `what`) when it raised.
bool guarded(const char *what, const std::function<void()> &routine);

// Runs the job against the output workbook named `targetName` (a workbook
// name, not a path) open in `app`. True when every sheet was filled and
// handed over. False when the template folder is not found (nothing opened,
// the application left running) or, after the policy's clean-up, when a step
// failed; every failure is logged under lcWriters.
bool runTemplate(excel::Application &app, const QString &targetName, const TemplateJob &job);

// The hand-over of one sheet of the open workbook `tpl`: the workbook made
// active, its sheet selected, then handOver (A1, protected with `password`,
// copied after sheet `after` or the last of `targetName`). Raises ExcelError.
void handOverSheet(excel::Application &app, excel::Workbook &tpl, const QString &targetName, const HandOver &sheet,
                   const QString &password);

} // namespace plenora::kit
