// Printing the selected sheets of a workbook: a private copy holding only those
// sheets is rendered to PDF by the spreadsheet application and handed to the
// print sink with the job's printer, copies and collation.
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/SpreadsheetProgram.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/print/PrintError.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrintSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

namespace platform::excel {

namespace {

constexpr int renderTimeoutMs = 300000;
const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The package of a workbook holding only the given sheets (0-based positions).
QByteArray packageWithSheets(const Workbook &book, const std::vector<int> &keep)
{
    excel::Application scratch;
    scratch.setDisplayAlerts(false);
    Workbook &copy = scratch.Workbooks().OpenBytes(book.toPackageBytes(false), QStringLiteral("print.xlsx"));
    for (int i = copy.Sheets().Count() - 1; i >= 0; --i) {
        if (std::find(keep.begin(), keep.end(), i) == keep.end())
            copy.Sheets(i + 1).Delete();
    }
    copy.Sheets(1).Select();
    QByteArray bytes = copy.toPackageBytes(false);
    scratch.Quit();
    return bytes;
}

void writePrivateFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Created owner-only from the start: the workbook may hold a customer's data.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly) || file.write(bytes) != bytes.size()) {
        throw ExcelError(ExcelErrorCode::PrintFailed, QStringLiteral("cannot write the print copy"));
    }
}

// Renders the workbook to a PDF beside it with the spreadsheet application and a
// profile folder of its own, so that runs never share or disturb a user's profile.
QString renderPdf(const QString &workbook, const QString &folder)
{
    const QString program = SpreadsheetProgram::executable();
    const QFileInfo programInfo(program);
    if (!programInfo.isFile() || !programInfo.isExecutable())
        throw ExcelError(ExcelErrorCode::ApplicationMissing, program);

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(folder);
    process.start(program, {QStringLiteral("-env:UserInstallation=")
                                + QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("profile"))).toString(),
                            QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                            QStringLiteral("pdf"), QStringLiteral("--outdir"), folder, workbook});
    if (!process.waitForStarted())
        throw ExcelError(ExcelErrorCode::ApplicationMissing, program);
    if (!process.waitForFinished(renderTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        throw ExcelError(ExcelErrorCode::PrintFailed, QStringLiteral("the spreadsheet application did not finish"));
    }
    const QString pdf = QDir(folder).filePath(QFileInfo(workbook).completeBaseName() + QStringLiteral(".pdf"));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !QFileInfo(pdf).isFile())
        throw ExcelError(ExcelErrorCode::PrintFailed, QStringLiteral("the spreadsheet application rendered no PDF"));
    QFile::setPermissions(pdf, ownerOnly);
    return pdf;
}

} // namespace

void Workbook::PrintOut(std::optional<int> copies, const QString &activePrinter, std::optional<bool> collate)
{
    checkOpen();
    std::vector<int> selected;
    for (Worksheet *sheet : SelectedSheets())
        selected.push_back(sheet->Index() - 1);

    print::PrintJob job;
    // Callers may hand over a fixed-width name field: the name ends at its padding.
    job.printer = activePrinter;
    while (!job.printer.isEmpty() && (job.printer.back() == QChar(u'\0') || job.printer.back().isSpace()))
        job.printer.chop(1);
    const print::PrintSession &session = print::PrintSession::instance();
    if (job.printer.isEmpty())
        job.printer = session.currentPrinter();
    // Unset copies and collation: what the print dialog chose for this printer, if anything.
    const std::optional<print::PrinterSettings> chosen = session.jobDefaults(job.printer);
    job.copies = copies ? copies : (chosen ? std::optional<int>(chosen->copies) : std::nullopt);
    job.collate = collate ? collate : (chosen ? std::optional<bool>(chosen->collate) : std::nullopt);
    job.title = Name();

    // Owner-only folder and file, removed on every way out.
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("plenora-print-XXXXXX")));
    if (!folder.isValid())
        throw ExcelError(ExcelErrorCode::PrintFailed, QStringLiteral("no temporary folder"));
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString workbook = folder.filePath(QStringLiteral("print.xlsx"));
    writePrivateFile(workbook, packageWithSheets(*this, selected));
    job.pdfPath = renderPdf(workbook, folder.path());
    try {
        print::printSink().print(job);
    } catch (const print::PrintError &e) {
        throw ExcelError(ExcelErrorCode::PrintFailed, QString::fromUtf8(e.what()));
    }
}

} // namespace platform::excel
