#include "writers/output/WorkFileOutput.h"

#include "shell/Session.h"
#include "writers/kit/TemplateRun.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbooks.h"
#include "platform/fs/SafeFile.h"
#include "platform/print/CommonDialogs.h"
#include "platform/print/OutputFailure.h"
#include "platform/print/PrintSession.h"
#include "platform/print/ProgressPrintWait.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageBox.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <exception>
#include <optional>

namespace plenora::kit {

Q_LOGGING_CATEGORY(lcOutput, "plenora.output")

using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

namespace {

// The screen's failure message and, on the next line, what stopped the
// output and what to do (its codes went to the log): the failure that was
// found, else the one the error stands for, else the screen's reading of an
// error of its own layers, else an output that could not be made. A file
// that was left alone because of what is in its place is named.
void showFailed(const OutputTexts &texts, const std::exception *error = nullptr,
                std::optional<platform::print::OutputFailure> why = std::nullopt)
{
    QString named;
    if (error) {
        if (!why)
            why = platform::excel::outputFailureOf(*error);
        if (const auto *e = dynamic_cast<const platform::excel::ExcelError *>(error))
            named = e->context();
    }
    if (!why && texts.failureOf)
        why = texts.failureOf(error);
    const QString text =
        texts.failed + u'\n' + describeFailure(why.value_or(platform::print::OutputFailure::BuildFailed), named);
    platform::ui::msgBox(text, MsgButtons::OK, texts.failedIsCritical ? MsgIcon::Critical : MsgIcon::Exclamation,
                         texts.failedTitle);
}

// Why a build that answered False failed, where the user can be told: the
// writers log their errors and answer False, so a work file that did not fit
// on the disk is found by the room left in its folder (less than its last
// version took, or none at all).
std::optional<platform::print::OutputFailure> buildFailure(const QString &workFile)
{
    const qint64 last = QFileInfo(workFile).size();
    if (platform::print::fileWriteFailure(workFile, qMax<qint64>(last, 1)) == platform::print::OutputFailure::DiskFull)
        return platform::print::OutputFailure::DiskFull;
    return std::nullopt;
}

// A copy that could not be written, told as the error of that file would be.
void showCopyFailed(const OutputTexts &texts, platform::print::OutputFailure why, const QString &file)
{
    const platform::excel::ExcelError failed(platform::excel::ExcelErrorCode::FileWrite, file, why);
    showFailed(texts, &failed);
}

// A step that answered False: when its work file's place holds a link or
// another non-regular file, which the save refused, told as that failure, as
// if the save's own error had reached here; else as buildFailure finds it.
void showStepFailed(const OutputTexts &texts, const QString &workFile)
{
    // A template that is not there or cannot be read is no fault of the
    // entries: the file is named.
    if (const std::optional<TemplateRun::Fault> fault = TemplateRun::templateFault()) {
        const platform::excel::ExcelError notOpened(platform::excel::ExcelErrorCode::FileNotFound, fault->file,
                                                    fault->failure);
        showFailed(texts, &notOpened);
        return;
    }
    if (!platform::fs::notRegularFileInPlace(workFile)) {
        showFailed(texts, nullptr, buildFailure(workFile));
        return;
    }
    const platform::excel::ExcelError refused(platform::excel::ExcelErrorCode::FileWrite, workFile,
                                              platform::print::OutputFailure::NotRegularFile);
    showFailed(texts, &refused);
}

bool cancelledByUser(const std::exception &error)
{
    return platform::excel::outputFailureOf(error) == platform::print::OutputFailure::Cancelled;
}

// The screen's message of success; when a job went to a stopped queue, where
// it waits until the printer is started, the next line says so.
void showDone(const OutputTexts &texts, bool printed)
{
    QString text = texts.done;
    if (const QString stopped = platform::print::PrintSession::instance().takeStoppedQueue();
        printed && !stopped.isEmpty())
        text += u'\n' + platform::print::stoppedQueueNote(stopped);
    platform::ui::msgBox(text, MsgButtons::OK, MsgIcon::Information, texts.doneTitle);
}

// Prints every sheet of the work file as one job, with the progress dialog
// while the spreadsheet application renders. The file goes to it as it was
// saved: reading it back would bound it by what a workbook opened here may
// hold, which a batch of a couple of thousand forms passes.
void printSheets(const QString &workFile, const platform::print::PrinterSettings *devMode)
{
    platform::print::ProgressPrintWait progress;
    const platform::print::ScopedPrintWait progressGuard(progress);
    platform::excel::Application app;
    if (devMode)
        app.Workbooks().PrintOutFile(workFile, platform::settings::workbookPassword(), devMode->copies,
                                     devMode->deviceName, devMode->collate);
    else
        app.Workbooks().PrintOutFile(workFile, platform::settings::workbookPassword());
}

} // namespace

void printWorkFile(QWidget *owner, const QString &workFile, const OutputTexts &texts,
                   const std::function<bool()> &build, const std::function<void()> &beforeBuild)
{
    printWorkFiles(owner, {{workFile, build, QString()}}, texts, session().g_PrintDlg, beforeBuild);
}

void printWorkFiles(QWidget *owner, const std::vector<WorkFileStep> &steps, const OutputTexts &texts, bool withDialog,
                    const std::function<void()> &beforeBuild)
{
    // One print at a time: a print asked for while one runs (a second click
    // that reached a button) is dropped, never run inside the first.
    static bool printing = false;
    if (printing) {
        qCInfo(lcOutput) << "a print was asked for while one runs: ignored";
        return;
    }
    printing = true;
    const struct Done
    {
        ~Done() { printing = false; }
    } done;

    if (!texts.question.isEmpty()
        && platform::ui::msgBox(texts.question, MsgButtons::OKCancel, MsgIcon::Question, texts.questionTitle)
               != platform::ui::MsgAnswer::OK)
        return;

    platform::print::CommonDialogs dialogs;
    platform::print::PrinterSettings devMode;
    bool settingsChanged = false;
    // The program's job settings go back to what they were before the dialog.
    const auto restore = [&] {
        if (!settingsChanged)
            return;
        settingsChanged = false;
        auto &print = platform::print::PrintSession::instance();
        dialogs.setPrinterDevMode(print.currentPrinter(), print.g_SavedDevMode);
    };

    QString current;
    platform::print::PrintSession::instance().takeStoppedQueue();
    try {
        if (withDialog) {
            platform::print::PrintDialogRecord record;
            if (!dialogs.showPrintDialog(owner, devMode, record))
                return;
            settingsChanged = true;
        }
        if (beforeBuild)
            beforeBuild();
        // The hourglass while the outputs are built and printed, not over a message.
        std::optional<platform::ui::WaitCursor> wait;
        wait.emplace();
        for (const WorkFileStep &step : steps) {
            current = step.workFile;
            TemplateRun::forgetTemplateFault();
            if (!step.build()) {
                restore();
                wait.reset();
                showStepFailed(texts, step.workFile);
                return;
            }
            printSheets(step.workFile, withDialog ? &devMode : nullptr);
        }
        restore();
    } catch (const std::exception &error) {
        platform::boundary::failedOperation(lcOutput, error, "printing", current, "failed:");
        try {
            restore();
        } catch (const std::exception &restoreError) {
            platform::boundary::failedOperation(lcOutput, restoreError, "restoring the job settings failed:");
        }
        // The user stopped the print in the progress dialog: nothing more to say.
        if (!cancelledByUser(error))
            showFailed(texts, &error);
        return;
    }
    showDone(texts, true);
}

void exportWorkFile(QWidget *owner, const QString &workFile, const OutputTexts &texts, const QString &filter,
                    const QString &defaultName, const std::function<bool()> &build)
{
    exportWorkFiles(owner, {{workFile, build, defaultName}}, texts, filter);
}

void exportWorkFiles(QWidget *owner, const std::vector<WorkFileStep> &steps, const OutputTexts &texts,
                     const QString &filter)
{
    bool ok = true;
    platform::print::OutputFailure why = platform::print::OutputFailure::WriteFailed;
    QString failedFile;
    QString failedStep;
    QString current;
    try {
        for (const WorkFileStep &step : steps) {
            current = step.workFile;
            const QString target = platform::print::CommonDialogs().showSaveDialog(owner, filter, step.defaultName);
            if (target.isEmpty())
                return;
            // The hourglass while the output is built and copied.
            platform::ui::WaitCursor wait;
            TemplateRun::forgetTemplateFault();
            if (!step.build()) {
                failedStep = step.workFile;
                ok = false;
                break;
            }
            if (!copyReplacing(step.workFile, target)) {
                // A link in the place of the copy (or of the work file) is named;
                // a full disk or a file that is open or read-only is said so.
                failedFile = target;
                why = platform::print::fileWriteFailure(target, QFileInfo(step.workFile).size())
                          .value_or(platform::print::OutputFailure::WriteFailed);
                for (const QString &file : {step.workFile, target}) {
                    if (platform::fs::notRegularFileInPlace(file)) {
                        failedFile = file;
                        why = platform::print::OutputFailure::NotRegularFile;
                    }
                }
                ok = false;
                break;
            }
        }
    } catch (const std::exception &error) {
        platform::boundary::failedOperation(lcOutput, error, "exporting", current, "failed:");
        showFailed(texts, &error);
        return;
    }
    if (ok)
        showDone(texts, false);
    else if (!failedStep.isEmpty())
        showStepFailed(texts, failedStep);
    else
        showCopyFailed(texts, why, failedFile);
}

bool copyReplacing(const QString &from, const QString &to)
{
    // The file layer's save: a link in the target's place is refused and what
    // it names left alone, a replaced copy keeps its owner, group, mode and
    // access list, a new one is for its owner alone.
    try {
        const std::optional<QByteArray> bytes = platform::fs::readRegularFile(from);
        if (!bytes) {
            qCWarning(lcOutput) << "the work file is missing";
            return false;
        }
        platform::fs::replaceFile(to, *bytes);
    } catch (const platform::fs::FsError &error) {
        // The operator names the copy, often after the customer: the log
        // gets what failed and the system's answer, not the path.
        const platform::fs::FsError withoutPath(error.code(), QStringLiteral("the copy"), error.error());
        return platform::boundary::failedOperation(lcOutput, withoutPath, "copying the work file failed:");
    }
    return true;
}

QString describeFailure(platform::print::OutputFailure why, const QString &file)
{
    using platform::print::OutputFailure;
    QString text = platform::print::describe(why);
    if ((why == OutputFailure::NotRegularFile || why == OutputFailure::TemplateMissing
         || why == OutputFailure::TemplateUnreadable)
        && !file.isEmpty())
        text += u'\n' + file;
    return text;
}

bool isExportKey(int key, Qt::KeyboardModifiers modifiers)
{
    return key == Qt::Key_E && (modifiers & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace plenora::kit
