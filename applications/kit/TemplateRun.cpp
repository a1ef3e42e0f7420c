/*
 * Runs one template job: opens the template workbook, lets the job fill it, copies its sheets into
 * the output workbook, which must already be open in the same application, and closes the template
 * unsaved. The job's failure mode picks one of four paths through runTemplate; they differ in
 * which errors are caught and in whether the application is quit.
 */
#include "applications/kit/TemplateRun.h"

#include "applications/common/ApplicationError.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"

#include <exception>

namespace plenora::kit {

// Empty both when the look-up answers false and when it throws; the caller needs to test only the
// result.
std::optional<QString> templateFolder()
{
    try {
        CLS_SYSTEM system;
        QString folder;
        if (system.ZOVFunc_GetFilePath(QStringLiteral("Template"), folder))
            return folder;
    } catch (const std::exception &error) {
        qCWarning(lcApplication) << "template folder look-up failed:" << error.what();
    }
    return std::nullopt;
}

// Turns a std::exception into a logged false. What the routine wrote before it threw stays
// written.
bool guarded(const char *what, const std::function<void()> &routine)
{
    try {
        routine();
        return true;
    } catch (const std::exception &error) {
        qCWarning(lcApplication) << what << "failed:" << error.what();
        return false;
    }
}

// The template's window is activated before its sheet is selected, as the output workbook may be
// the active one after an earlier copy. Protecting comes before copying so that the copy arrives
// protected.
void handOverSheet(excel::Application &app, excel::Workbook &tpl, const QString &targetName, const HandOver &handOver,
                   const QString &password)
{
    app.Windows(tpl.Name()).Activate();
    excel::Worksheet &sheet = tpl.Sheets(handOver.sheet);
    sheet.Select();
    sheet.Cells(1, 1).Select();
    sheet.Protect(password);
    excel::Workbook &target = app.Workbooks(targetName);
    // Without a given place the sheet goes behind the last one. The count is read afresh on each
    // call, so successive sheets keep the job's order: with 3 sheets in the output, the first
    // lands fourth and the next fifth.
    const int after = handOver.after.value_or(target.Sheets().Count());
    sheet.CopyAfter(target.Sheets(after));
}

namespace {

// Fills and hands over; false (logged) when a step fails.
bool fillAndHandOver(excel::Application &app, excel::Workbook &tpl, const QString &targetName, const TemplateJob &job)
{
    try {
        // A job without a fill routine goes straight to the handing over.
        if (job.fill && !job.fill(tpl)) {
            qCWarning(lcApplication) << "filling" << job.fileName << "failed";
            return false;
        }
        // Sheets copied before an error stay in the output workbook; false does not mean that
        // nothing was added.
        for (const HandOver &handOver : job.handOver)
            handOverSheet(app, tpl, targetName, handOver, job.password);
        return true;
    } catch (const std::exception &error) {
        qCWarning(lcApplication) << "writing" << job.fileName << "failed:" << error.what();
        return false;
    }
}

void closeUnsaved(excel::Application &app, excel::Workbook &tpl)
{
    // A closed workbook is left alone, so neither its name nor its window is asked for again.
    if (tpl.isClosed())
        return;
    app.Windows(tpl.Name()).Activate();
    tpl.Close(false);
}

} // namespace

bool runTemplate(excel::Application &app, const QString &targetName, const TemplateJob &job)
{
    const std::optional<QString> folder = templateFolder();
    if (!folder) {
        qCWarning(lcApplication) << "no template folder for" << job.fileName;
        return false;
    }
    const QString path = *folder + u'/' + job.fileName;

    // Only a false from the fill routine is handled here. An exception from opening, filling,
    // copying or closing goes to the caller, and this function then neither closes the template
    // nor quits the application.
    if (job.failure == OnFailure::QuitOnFalse) {
        excel::Workbook &tpl = app.Workbooks().Open(path);
        app.Windows(tpl.Name()).Activate();
        if (job.fill && !job.fill(tpl)) {
            qCWarning(lcApplication) << "filling" << job.fileName << "failed";
            closeUnsaved(app, tpl);
            app.Quit();
            return false;
        }
        for (const HandOver &handOver : job.handOver)
            handOverSheet(app, tpl, targetName, handOver, job.password);
        closeUnsaved(app, tpl);
        return true;
    }

    // A failed opening returns false with the application still running; any std::exception after
    // it ends in closing and quitting.
    if (job.failure == OnFailure::QuitOnAnyFailure) {
        excel::Workbook *tpl = nullptr;
        try {
            tpl = &app.Workbooks().Open(path);
        } catch (const std::exception &error) {
            qCWarning(lcApplication) << "opening" << job.fileName << "failed:" << error.what();
            return false;
        }
        try {
            app.Windows(tpl->Name()).Activate();
            if (fillAndHandOver(app, *tpl, targetName, job)) {
                // If this close throws, the catch below logs it, closing is tried once more and
                // the answer is false, although the sheets have been copied.
                closeUnsaved(app, *tpl);
                return true;
            }
        } catch (const std::exception &error) {
            qCWarning(lcApplication) << "writing" << job.fileName << "failed:" << error.what();
        }
        // Guarded separately so that a failing close cannot keep Quit from being reached.
        try {
            closeUnsaved(app, *tpl);
        } catch (const std::exception &error) {
            qCWarning(lcApplication) << "closing" << job.fileName << "failed:" << error.what();
        }
        app.Quit();
        return false;
    }

    if (job.failure == OnFailure::CloseAndQuit) {
        // Opening, activating and the final close are not guarded: their
        // errors end the caller's run, which quits the application itself.
        excel::Workbook &tpl = app.Workbooks().Open(path);
        app.Windows(tpl.Name()).Activate();
        if (!fillAndHandOver(app, tpl, targetName, job)) {
            try {
                closeUnsaved(app, tpl);
            } catch (const std::exception &error) {
                qCWarning(lcApplication) << "closing" << job.fileName << "failed:" << error.what();
            }
            app.Quit();
            return false;
        }
        closeUnsaved(app, tpl);
        return true;
    }

    // The remaining mode leaves the application running whatever happens and reports
    // std::exception failures as false.
    excel::Workbook *tpl = nullptr;
    bool ok = false;
    try {
        tpl = &app.Workbooks().Open(path);
        ok = fillAndHandOver(app, *tpl, targetName, job);
    } catch (const std::exception &error) {
        qCWarning(lcApplication) << "opening" << job.fileName << "failed:" << error.what();
    }
    // Still null when the opening threw; there is then nothing to close.
    if (tpl) {
        try {
            closeUnsaved(app, *tpl);
        } catch (const std::exception &error) {
            qCWarning(lcApplication) << "closing" << job.fileName << "failed:" << error.what();
            // A failed close outweighs a successful fill and copy.
            ok = false;
        }
    }
    return ok;
}

} // namespace plenora::kit
