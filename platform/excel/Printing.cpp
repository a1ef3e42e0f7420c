// Printing the selected sheets of a workbook: a private copy holding only those
// sheets is rendered to PDF by the spreadsheet application and handed to the
// print sink with the job's printer, copies and collation.
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/OfficePipes.h"
#include "platform/excel/OfficeProcess.h"
#include "platform/excel/OfficeProfile.h"
#include "platform/excel/PrintFolder.h"
#include "platform/excel/ServiceSlot.h"
#include "platform/excel/SpreadsheetProgram.h"
#include "platform/excel/SpreadsheetService.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/ZipArchive.h"
#include "platform/excel/Worksheet.h"
#include "platform/print/PrintError.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrintSink.h"
#include "platform/print/PrintWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <limits>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::excel {

namespace {

constexpr int kDefaultRenderTimeoutMs = 45000;
// How often the wait looks at the process and lets the window answer.
constexpr int kSliceMs = 25;
int g_renderTimeoutMs = kDefaultRenderTimeoutMs;
const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The package of a workbook holding only the given sheets (0-based positions),
// its first sheet alone selected and active. A print of every sheet (what the
// print controls ask) is the workbook itself with that selection, written
// once; otherwise it is written, read back as a scratch copy and the other
// sheets are deleted from the copy.
QByteArray packageWithSheets(Workbook &book, const std::vector<int> &keep)
{
    const int count = book.Sheets().Count();
    if (int(keep.size()) == count) {
        const std::vector<Worksheet *> selected = book.SelectedSheets();
        Worksheet &active = book.ActiveSheet();
        book.Sheets(1).Select();
        // The workbook's own selection again, however the write ended.
        const struct Restore
        {
            const std::vector<Worksheet *> &selected;
            Worksheet &active;
            ~Restore()
            {
                for (std::size_t i = 0; i < selected.size(); ++i)
                    selected[i]->Select(i == 0);
                active.Activate();
            }
        } restore{selected, active};
        return book.toPackageBytes(false);
    }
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
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        throw ExcelError(ExcelErrorCode::PrintFailed,
                         QStringLiteral("cannot write the print copy: ") + file.errorString(),
                         print::fileWriteFailure(path, bytes.size()));
    }
}

// Ends the spreadsheet application with every process it started: it runs in
// a process group of its own, whose number is its process id.
void endProcessGroup(pid_t group)
{
    ::kill(-group, SIGKILL);
    while (::waitpid(group, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Waits up to `ms` for the process to end; its status when it ended.
std::optional<int> waitForEnd(pid_t pid, int pidFd, int ms)
{
    if (pidFd >= 0) {
        pollfd p{pidFd, POLLIN, 0};
        ::poll(&p, 1, ms);
    } else {
        ::usleep(useconds_t(ms) * 1000);
    }
    int status = 0;
    pid_t done = 0;
    do
        done = ::waitpid(pid, &status, WNOHANG);
    while (done < 0 && errno == EINTR);
    if (done == pid)
        return status;
    if (done < 0)
        return -1; // not ours to wait for any more: as a failed run
    return std::nullopt;
}

ExcelError timedOut(int timeoutMs)
{
    return ExcelError(ExcelErrorCode::PrintFailed,
                      QStringLiteral("the spreadsheet application did not finish within %1 ms").arg(timeoutMs),
                      print::OutputFailure::SpreadsheetTimedOut);
}

// How many sheets one renderTimeoutMs covers: every further group of that many
// sheets, or part of one, adds another, so that the wait grows with the print.
constexpr int kSheetsPerRenderTimeout = 45;

ExcelError cancelled()
{
    return ExcelError(ExcelErrorCode::PrintCancelled, QStringLiteral("the render was stopped by the user"),
                      print::OutputFailure::Cancelled);
}

// Renders with the plain command: the spreadsheet application started for this
// one conversion, with a seeded profile and a temporary folder of its own
// inside the print folder, so that runs never share or disturb a user's
// profile and a killed run leaves nothing in the temporary folder. The wait is
// bounded (`timeoutMs`) and passes through the program's print wait, which
// may let the user stop it.
void renderWithCommand(const QString &program, const QString &workbook, const QString &folder, int timeoutMs,
                       print::PrintWait &wait)
{
    // The profile's path holds a random part inside the owner-only print
    // folder and goes to LibreOffice in its environment, not on its command
    // line: nobody else can compute the name of its single-instance pipe and
    // make LibreOffice hand its arguments to a listener of theirs.
    const QString secret = privateProfileFolder(folder);
    if (secret.isEmpty())
        throw ExcelError(ExcelErrorCode::PrintFailed, QStringLiteral("no profile folder in the print folder"),
                         print::fileWriteFailure(folder + QStringLiteral("/x"), 1));
    const QString profile = QDir(secret).filePath(QStringLiteral("profile"));
    const QString tmp = QDir(folder).filePath(QStringLiteral("tmp"));
    seedOfficeProfile(profile, program);
    // LibreOffice's temporary folder, which is also its /tmp where it gets one of its own.
    if (!ensurePrivateFolder(tmp))
        throw ExcelError(ExcelErrorCode::PrintFailed, QStringLiteral("no temporary folder in the print folder"),
                         print::fileWriteFailure(tmp + QStringLiteral("/x"), 1));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), tmp);
    environment.insert(QStringLiteral("UserInstallation"), officeProfileUrl(profile));
    // What it says goes to a file of the print folder, read when it fails.
    const QString log = QDir(folder).filePath(QStringLiteral("soffice.log"));
    const int output = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);

    OfficeLaunch launch;
    launch.program = QFileInfo(program).absoluteFilePath();
    launch.arguments = {QStringLiteral("--headless"),
                        QStringLiteral("--norestore"),
                        QStringLiteral("--convert-to"),
                        QStringLiteral("pdf"),
                        QStringLiteral("--outdir"),
                        folder,
                        workbook};
    launch.environment = environment.toStringList();
    launch.workingFolder = folder;
    launch.privateTmp = tmp;
    launch.output = output;
    launch.errors = output;
    const LaunchedOffice launched = launchOffice(launch);
    if (output >= 0)
        ::close(output);
    if (launched.pid == 0)
        throw ExcelError(ExcelErrorCode::ApplicationMissing, program, print::OutputFailure::SpreadsheetMissing);
    const pid_t group = launched.pid;
    // A LibreOffice that was ended leaves its pipe behind: removed with the run
    // (in a /tmp of its own, it goes with the print folder).
    const struct RemovePipe
    {
        QString path;
        ~RemovePipe() { removeDeadPipe(path); }
    } pipe{launched.privateTmp ? QString() : officePipePath(singleInstancePipeName(officeProfileUrl(profile)))};
    const int pidFd = int(::syscall(SYS_pidfd_open, group, 0));
    const struct ClosePidFd
    {
        int fd;
        ~ClosePidFd()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } pidFdGuard{pidFd};

    QElapsedTimer clock;
    clock.start();
    std::optional<int> status;
    while (!(status = waitForEnd(group, pidFd, kSliceMs))) {
        if (clock.elapsed() >= timeoutMs) {
            endProcessGroup(group);
            throw timedOut(timeoutMs);
        }
        if (!wait.pass(kSliceMs)) {
            endProcessGroup(group);
            throw cancelled();
        }
    }
    const QString pdf = QDir(folder).filePath(QFileInfo(workbook).completeBaseName() + QStringLiteral(".pdf"));
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0 || !QFileInfo(pdf).isFile()) {
        // What it left running (a document recovery, a crash reporter) goes with it.
        ::kill(-group, SIGKILL);
        QFile said(log);
        said.open(QIODevice::ReadOnly);
        throw ExcelError(ExcelErrorCode::PrintFailed,
                         QStringLiteral("the spreadsheet application rendered no PDF (exit %1): %2")
                             .arg(WIFEXITED(*status) ? WEXITSTATUS(*status) : -1)
                             .arg(QString::fromLocal8Bit(said.read(400)).trimmed()),
                         print::OutputFailure::SpreadsheetFailed);
    }
}

// Renders the workbook to a PDF beside it: through the session's spreadsheet
// service when it runs, else with the plain command.
QString renderPdf(const QString &workbook, const QString &folder, int timeoutMs, print::PrintWait &wait)
{
    const QString program = SpreadsheetProgram::executable();
    const QFileInfo programInfo(program);
    if (!programInfo.isFile() || !programInfo.isExecutable())
        throw ExcelError(ExcelErrorCode::ApplicationMissing, program, print::OutputFailure::SpreadsheetMissing);

    const QString pdf = QDir(folder).filePath(QFileInfo(workbook).completeBaseName() + QStringLiteral(".pdf"));
    const SpreadsheetService::Result service = SpreadsheetService::convert(workbook, pdf, timeoutMs, wait);
    switch (service.outcome) {
    case SpreadsheetService::Outcome::Converted:
        if (!QFileInfo(pdf).isFile())
            throw ExcelError(ExcelErrorCode::PrintFailed, QStringLiteral("the spreadsheet service made no PDF"),
                             print::OutputFailure::SpreadsheetFailed);
        break;
    case SpreadsheetService::Outcome::Cancelled: throw cancelled();
    case SpreadsheetService::Outcome::TimedOut: throw timedOut(timeoutMs);
    case SpreadsheetService::Outcome::Failed:
        throw ExcelError(ExcelErrorCode::PrintFailed,
                         QStringLiteral("the spreadsheet service rendered no PDF: ") + service.detail.left(400),
                         print::OutputFailure::SpreadsheetFailed);
    case SpreadsheetService::Outcome::Unavailable: {
        // A service start that was put off for this print goes on afterwards, however it ended.
        const struct Resume
        {
            ~Resume() { SpreadsheetService::resumeAfterPlainPrint(); }
        } resume;
        renderWithCommand(program, workbook, folder, timeoutMs, wait);
        break;
    }
    }
    QFile::setPermissions(pdf, ownerOnly);
    return pdf;
}

// The print wait lasts from the render to the hand-over of the job. A
// SIGTERM that came meanwhile stops it as キャンセル would, so that the print
// unwinds and removes its folder before the signal takes its course.
class WaitGuard final : public print::PrintWait
{
public:
    explicit WaitGuard(print::PrintWait &wait)
        : m_wait(wait)
    {
        m_wait.begin(QStringLiteral("帳票を印刷しています。しばらくお待ちください。"));
    }
    ~WaitGuard() override { m_wait.end(); }
    WaitGuard(const WaitGuard &) = delete;
    WaitGuard &operator=(const WaitGuard &) = delete;

    void begin(const QString &) override {}
    bool pass(int ms) override { return !printTerminating() && m_wait.pass(ms) && !printTerminating(); }
    void end() override {}

private:
    print::PrintWait &m_wait;
};

// Prints the package `package()` makes, of `sheets` sheets, as one job titled `title`.
void printPackage(const QString &title, int sheets, const std::function<QByteArray()> &package,
                  std::optional<int> copies, const QString &activePrinter, std::optional<bool> collate)
{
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
    job.title = title;

    // A printer or print service that is not there, or a queue that refuses
    // jobs, is told before the render, not after it.
    try {
        print::printSink().check(job);
    } catch (const print::PrintError &e) {
        throw ExcelError(ExcelErrorCode::PrintFailed, QString::fromUtf8(e.what()), e.failure());
    }

    // Owner-only folder and file, removed on every way out.
    const PrintFolder folder;
    const QString workbook = folder.filePath(QStringLiteral("print.xlsx"));
    writePrivateFile(workbook, package());
    WaitGuard wait(print::printWait());
    job.pdfPath = renderPdf(workbook, folder.path(), renderTimeoutMsFor(sheets), wait);
    try {
        print::printSink().print(job);
    } catch (const print::PrintError &e) {
        throw ExcelError(ExcelErrorCode::PrintFailed, QString::fromUtf8(e.what()), e.failure());
    }
}

// The sheets of a package: its worksheet parts.
int sheetsOf(const ZipArchive &zip)
{
    int sheets = 0;
    for (const QString &name : zip.names())
        if (name.startsWith(QLatin1String("xl/worksheets/")) && name.endsWith(QLatin1String(".xml"))
            && name.count(u'/') == 2)
            ++sheets;
    return sheets;
}

} // namespace

void Workbook::PrintOut(std::optional<int> copies, const QString &activePrinter, std::optional<bool> collate)
{
    checkOpen();
    std::vector<int> selected;
    for (Worksheet *sheet : SelectedSheets())
        selected.push_back(sheet->Index() - 1);
    printPackage(
        Name(), int(selected.size()), [&] { return packageWithSheets(*this, selected); }, copies, activePrinter,
        collate);
}

void Workbooks::PrintOutFile(const QString &fileName, const QString &password, std::optional<int> copies,
                             const QString &activePrinter, std::optional<bool> collate)
{
    QString path;
    bool encrypted = false;
    const QByteArray package = readPackageFile(fileName, password, path, encrypted);
    // The directory is read, nothing inflated: a damaged zip or one that would
    // inflate past the limits is refused here as an opening refuses it.
    const int sheets = sheetsOf(ZipArchive::fromBytes(package));
    printPackage(
        QFileInfo(path).fileName(), sheets, [&] { return package; }, copies, activePrinter, collate);
}

int renderTimeoutMsFor(int sheets)
{
    const qint64 spans = qMax<qint64>(1, (qint64(sheets) + kSheetsPerRenderTimeout - 1) / kSheetsPerRenderTimeout);
    return int(qMin<qint64>(qint64(g_renderTimeoutMs) * spans, std::numeric_limits<int>::max()));
}

int renderTimeoutMs() { return g_renderTimeoutMs; }

void setRenderTimeoutMs(int ms) { g_renderTimeoutMs = ms > 0 ? ms : kDefaultRenderTimeoutMs; }

} // namespace platform::excel
