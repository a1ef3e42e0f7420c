/*
 * Carries out a template job: finds the folder, opens the template, fills it, hands the listed
 * sheets over and closes it unsaved. The failure policy picks one of four routines, which differ
 * in the errors they turn into false, the errors they let through, and whether they quit the
 * application. For this, steps come in a raising form and in a Caught form that logs and answers
 * false. The TemplateRun in each routine closes the template on an early exit, unless leaveOpen
 * was called.
 */
#include "writers/kit/TemplateJob.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/WritersLog.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <exception>
#include <optional>

namespace plenora::kit {

// Catches what derives from std::exception; anything else thrown by the routine passes through.
bool guarded(const char *what, const std::function<void()> &routine)
{
    try {
        routine();
        return true;
    } catch (const std::exception &error) {
        return platform::boundary::failedOperation(lcWriters, error, what, "failed:");
    }
}

void handOverSheet(excel::Application &app, excel::Workbook &tpl, const QString &targetName, const HandOver &sheet,
                   const QString &password)
{
    // An earlier hand-over leaves its copy in the output workbook active, so the template is made
    // active again before one of its sheets is selected.
    tpl.Activate();
    excel::Worksheet &filled = tpl.Sheets(sheet.sheet);
    filled.Select();
    handOver(app, filled, targetName, sheet.after, password);
}

namespace {

// The fill and the hand-over of every sheet, errors raised.
bool fillAndHandOver(excel::Application &app, TemplateRun &tpl, const QString &targetName, const TemplateJob &job)
{
    // A job without a fill routine goes straight to the hand-over.
    if (job.fill && !job.fill(tpl.book())) {
        qCWarning(lcWriters) << "filling" << job.fileName << "failed";
        return false;
    }
    // The order of the list matters, since each copy shifts the sheets behind it. With Sheet1 to
    // Sheet3, A after 1 and then B after 2 gives Sheet1, A, B, Sheet2, Sheet3. When one hand-over
    // raises, the sheets copied before it stay in the output.
    for (const HandOver &sheet : job.handOver)
        handOverSheet(app, tpl.book(), targetName, sheet, job.password);
    return true;
}

// The same, every error answered False (logged).
bool fillAndHandOverCaught(excel::Application &app, TemplateRun &tpl, const QString &targetName, const TemplateJob &job)
{
    try {
        return fillAndHandOver(app, tpl, targetName, job);
    } catch (const std::exception &error) {
        return platform::boundary::failedOperation(lcWriters, error, "writing", job.fileName, "failed:");
    }
}

// The template made active and closed unsaved; errors raised.
void closeUnsaved(TemplateRun &tpl)
{
    // The fill receives the workbook and may have closed it; activating is then skipped, and
    // close() has nothing left to do.
    if (tpl.isOpen())
        tpl.book().Activate();
    tpl.close();
}

// The same, a failing close logged; false when it failed.
bool closeUnsavedCaught(TemplateRun &tpl, const TemplateJob &job)
{
    try {
        closeUnsaved(tpl);
        return true;
    } catch (const std::exception &error) {
        return platform::boundary::failedOperation(lcWriters, error, "closing", job.fileName, "failed:");
    }
}

// Opens the template into `tpl`; false (logged, nothing open) when it cannot.
bool openCaught(std::optional<TemplateRun> &tpl, excel::Application &app, const QString &folder, const TemplateJob &job)
{
    try {
        // When the constructor throws, the optional stays empty, so callers must not dereference
        // it after false.
        tpl.emplace(app, folder, job.fileName);
        return true;
    } catch (const std::exception &error) {
        return platform::boundary::failedOperation(lcWriters, error, "opening", job.fileName, "failed:");
    }
}

bool quitOnFalse(excel::Application &app, const QString &folder, const QString &targetName, const TemplateJob &job)
{
    // Opened outside the try block: an error here reaches the caller with no template to leave
    // open.
    TemplateRun tpl(app, folder, job.fileName);
    try {
        if (!fillAndHandOver(app, tpl, targetName, job)) {
            closeUnsaved(tpl);
            app.Quit();
            return false;
        }
        closeUnsaved(tpl);
        return true;
    } catch (...) {
        // The caller of these writers finds the template as the error left it.
        tpl.leaveOpen();
        // The rethrow has to follow leaveOpen, because unwinding runs the destructor, which closes
        // whatever the run still holds.
        throw;
    }
}

bool quitOnAnyFailure(excel::Application &app, const QString &folder, const QString &targetName, const TemplateJob &job)
{
    std::optional<TemplateRun> tpl;
    if (!openCaught(tpl, app, folder, job))
        return false;
    if (fillAndHandOverCaught(app, *tpl, targetName, job) && closeUnsavedCaught(*tpl, job))
        return true;
    // After a failed fill this is the first close. After a failed Close the run has already let go
    // of the workbook and nothing happens; after a failed Activate it has not, and closing is
    // tried again.
    closeUnsavedCaught(*tpl, job);
    app.Quit();
    return false;
}

bool closeAndQuit(excel::Application &app, const QString &folder, const QString &targetName, const TemplateJob &job)
{
    // Opening and the final close are not caught: their errors end the
    // caller's run, which quits the application itself.
    TemplateRun tpl(app, folder, job.fileName);
    if (!fillAndHandOverCaught(app, tpl, targetName, job)) {
        // The result is ignored because the answer is already false; a failing close is logged and
        // must not keep the application from quitting.
        closeUnsavedCaught(tpl, job);
        app.Quit();
        return false;
    }
    closeUnsaved(tpl);
    return true;
}

bool closeOnly(excel::Application &app, const QString &folder, const QString &targetName, const TemplateJob &job)
{
    std::optional<TemplateRun> tpl;
    if (!openCaught(tpl, app, folder, job))
        return false;
    const bool filled = fillAndHandOverCaught(app, *tpl, targetName, job);
    // The close stands first so that it also runs after a failed fill; with the operands swapped,
    // the short circuit would skip it and leave it to the destructor.
    return closeUnsavedCaught(*tpl, job) && filled;
}

} // namespace

bool runTemplate(excel::Application &app, const QString &targetName, const TemplateJob &job)
{
    const std::optional<QString> folder = templateFolder();
    if (!folder) {
        qCWarning(lcWriters) << "no template folder for" << job.fileName;
        return false;
    }
    switch (job.failure) {
    case OnFailure::CloseAndQuit: return closeAndQuit(app, *folder, targetName, job);
    case OnFailure::CloseOnly: return closeOnly(app, *folder, targetName, job);
    case OnFailure::QuitOnFalse: return quitOnFalse(app, *folder, targetName, job);
    case OnFailure::QuitOnAnyFailure: return quitOnAnyFailure(app, *folder, targetName, job);
    }
    // Reached only by a value outside the enumerators; no template has been opened then.
    return false;
}

} // namespace plenora::kit
