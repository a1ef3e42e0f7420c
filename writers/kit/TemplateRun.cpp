/*
 * Opens a template in the caller's application, holds its workbook until it is closed or given up,
 * and brings filled sheets into an output workbook found by name. The workbook pointer decides
 * what is left to do: once it is null, the run closes nothing. An opening that fails for a known
 * reason is also noted per thread, so that code which only sees a false answer can still name the
 * file. A later successful opening does not clear that note.
 */
#include "writers/kit/TemplateRun.h"

#include "writers/kit/WritersLog.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"

#include <QFileInfo>

#include <exception>

namespace plenora::kit {

namespace {

// One note per thread: a newer fault replaces the older one, and a failure on another thread is
// not seen here.
thread_local std::optional<TemplateRun::Fault> t_templateFault;

} // namespace

TemplateRun::TemplateRun(platform::excel::Application &app, const QString &folder, const QString &fileName)
    : m_app(app)
{
    try {
        m_book = &m_app.Workbooks().Open(folder + u'/' + fileName);
    } catch (const platform::excel::ExcelError &error) {
        using platform::excel::ExcelErrorCode;
        using platform::print::OutputFailure;
        const QString asked = folder + u'/' + fileName;
        const bool oldName = fileName.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)
                             || fileName.endsWith(QLatin1String(".xlt"), Qt::CaseInsensitive);
        // Asked for "a.xlt" with no such file on disk, the note says "a.xltx". If "a.xlt" exists,
        // or the name already ends in ".xltx", it is noted as asked.
        const QString shipped = oldName && !QFileInfo::exists(asked) ? asked + u'x' : asked;
        if (error.code() == ExcelErrorCode::FileNotFound)
            t_templateFault = Fault{shipped, OutputFailure::TemplateMissing};
        else if (error.code() == ExcelErrorCode::BadPackage || error.code() == ExcelErrorCode::PasswordRequired
                 || error.code() == ExcelErrorCode::WrongPassword)
            t_templateFault = Fault{shipped, OutputFailure::TemplateUnreadable};
        // Other error codes leave an earlier note as it was; in every case the caller gets the
        // original error.
        throw;
    }
    m_book->Activate();
}

std::optional<TemplateRun::Fault> TemplateRun::templateFault() { return t_templateFault; }

void TemplateRun::forgetTemplateFault() { t_templateFault.reset(); }

TemplateRun::~TemplateRun()
{
    // An exception leaving a destructor would end the program, so a failing close is only logged.
    try {
        close();
    } catch (const std::exception &error) {
        platform::boundary::failedOperation(lcWriters, error, "closing a template failed:");
    }
}

// The second test covers a workbook closed by something other than this run, such as the
// application's Quit.
bool TemplateRun::isOpen() const { return m_book != nullptr && !m_book->isClosed(); }

platform::excel::Worksheet &TemplateRun::selectSheet(const QString &name)
{
    // Needs a run that still holds its workbook: after close or leaveOpen the pointer is null, and
    // it is not checked here.
    m_book->Activate();
    platform::excel::Worksheet &sheet = m_book->Sheets(name);
    sheet.Select();
    return sheet;
}

void TemplateRun::close()
{
    if (m_book == nullptr)
        return;
    platform::excel::Workbook *book = m_book;
    // Cleared before Close is called, so that when Close raises, the destructor does not try a
    // second time.
    m_book = nullptr;
    if (!book->isClosed() && !m_app.hasQuit())
        book->Close(false);
}

platform::excel::Worksheet &handOver(platform::excel::Application &app, platform::excel::Worksheet &sheet,
                                     const QString &targetName, After after, const QString &password)
{
    // Protected before copying, so that the copy arrives protected. The template's own sheet is
    // protected too, which is lost when it closes unsaved.
    sheet.Protect(password);
    return copyInto(app, sheet, targetName, after);
}

platform::excel::Worksheet &copyInto(platform::excel::Application &app, platform::excel::Worksheet &sheet,
                                     const QString &targetName, After after)
{
    sheet.Cells(1, 1).Select();
    platform::excel::Workbook &target = app.Workbooks(targetName);
    // Sheet numbers start at 1, so the count is also the number of the last sheet: with three
    // sheets and no `after`, the copy goes behind sheet 3.
    return sheet.CopyAfter(target.Sheets(after ? *after : target.Sheets().Count()));
}

platform::excel::Worksheet &moveInto(platform::excel::Application &app, platform::excel::Worksheet &sheet,
                                     const QString &targetName, After after)
{
    // Selected while the sheet is still in the template, since the handle cannot be used after the
    // move.
    sheet.Cells(1, 1).Select();
    platform::excel::Workbook &target = app.Workbooks(targetName);
    return sheet.MoveAfter(target.Sheets(after ? *after : target.Sheets().Count()));
}

} // namespace plenora::kit
