/*
 * Runs outside programs over a workbook: python3 with msoffcrypto removes the password,
 * LibreOffice makes a PDF, and pdftotext turns that PDF into plain text or placed words.
 * renderedText chains these steps. A conversion goes first to the server whose socket
 * PLENORA_OFFICE_SERVER names, and a LibreOffice is started here only when no connection to it
 * could be made. Failures come back as empty results, the same for an absent tool as for a failed
 * one; realClientsInstalled tells the two apart.
 */
#include "platform/excel/testing/RealClient.h"

#include "platform/excel/OfficePipes.h"
#include "platform/excel/OfficeProcess.h"
#include "platform/excel/OfficeProfile.h"
#include "platform/excel/ServiceSlot.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>

namespace platform::excel::testing {

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

// With -c, argv[0] is "-c" itself, so the workbook, the password and the output path are argv[1]
// to argv[3]. A workbook that isn't encrypted exits with 4, which clientDecrypt treats like any
// other failure.
const QString kDecrypt = QStringLiteral("import sys, msoffcrypto\n"
                                        "f = msoffcrypto.OfficeFile(open(sys.argv[1], 'rb'))\n"
                                        "if not f.is_encrypted():\n"
                                        "    sys.exit(4)\n"
                                        "f.load_key(password=sys.argv[2])\n"
                                        "with open(sys.argv[3], 'wb') as out:\n"
                                        "    f.decrypt(out)\n");

// What a program left behind. A program that never started keeps these defaults, and exitCode is
// also -1 after a timeout or death by a signal, so 0 means it ended by itself and reported
// success.
struct Run
{
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
};

Run run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess p;
    // Error messages land in the same output, so a failed run carries its reason.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    Run r;
    if (!p.waitForStarted(10000))
        return r;
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished) {
        // The second wait lets the killed process end, so that the exit status and the remaining
        // output can be read below.
        p.kill();
        p.waitForFinished(5000);
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = p.readAll();
    return r;
}

QString soffice() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

// LibreOffice started as the program starts it (launchOffice): a group of its
// own, the profile in its environment, `tmp` (made owner-only) its /tmp.
Run runOffice(const QString &program, const QStringList &arguments, const QString &profile, const QString &tmp,
              int timeoutMs)
{
    Run r;
    // Runs before the log is opened, since the log lies in this folder.
    if (!ensurePrivateFolder(tmp))
        return r;
    const QString log = QDir(tmp).filePath(QStringLiteral("output"));
    // A file rather than a pipe: nobody has to read it while LibreOffice runs, so much output
    // can't block the process.
    const int output = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QStringList environment = QProcessEnvironment::systemEnvironment().toStringList();
    environment << QStringLiteral("UserInstallation=") + officeProfileUrl(profile);
    OfficeLaunch launch;
    launch.program = program;
    launch.arguments = arguments;
    launch.environment = environment;
    launch.privateTmp = tmp;
    launch.output = output;
    launch.errors = output;
    const LaunchedOffice office = launchOffice(launch);
    if (output >= 0)
        ::close(output);
    if (office.pid == 0)
        return r;
    int status = 0;
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // WNOHANG makes this return 0 at once while the process runs, so the loop can watch the
        // deadline between naps of 20 ms.
        const pid_t done = ::waitpid(office.pid, &status, WNOHANG);
        if (done == office.pid) {
            r.finished = true;
            break;
        }
        // The negative process id addresses the whole group, so helpers started by LibreOffice are
        // killed too. The blocking waitpid then collects the leader, which would otherwise stay a
        // zombie.
        if (done < 0 || deadline.hasExpired()) {
            ::kill(-office.pid, SIGKILL);
            ::waitpid(office.pid, &status, 0);
            break;
        }
        QThread::msleep(20);
    }
    ::kill(-office.pid, SIGKILL); // what it left running goes with it
    // An end by a signal leaves finished true but gives -1 here.
    r.exitCode = r.finished && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    QFile said(log);
    if (said.open(QIODevice::ReadOnly))
        r.output = said.readAll();
    return r;
}

// The office server's answer to one conversion (tests/support/office_server.py): nullopt
// when nothing listens on the socket, so that the caller converts by itself; otherwise
// empty on success or the reason it failed.
std::optional<QString> serverConvert(const QString &socketPath, const QString &input, const QString &pdf)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing zero byte, which the zeroed struct supplies: with a
    // sun_path of 108 bytes, 107 fit and 108 don't. A longer path counts as no server.
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    // Closes the socket on each return from here on.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // The last place that returns nullopt. Once connected, a failure is reported as a reason, and
    // the caller doesn't convert a second time by itself.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0)
        return std::nullopt;

    // Absolute paths, because the server may run in another working folder.
    QJsonObject request{{QStringLiteral("op"), QStringLiteral("convert")},
                        {QStringLiteral("in"), QFileInfo(input).absoluteFilePath()},
                        {QStringLiteral("out"), QFileInfo(pdf).absoluteFilePath()}};
    // The newline ends the request. Compact JSON holds none of its own, as a newline inside a
    // string is written escaped.
    const QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';
    // send may take only part of the line, so the rest is sent from where it stopped. MSG_NOSIGNAL
    // turns a closed connection into an error return instead of a SIGPIPE that would end the test
    // process.
    for (qsizetype sent = 0; sent < line.size();) {
        const ssize_t n = ::send(fd, line.constData() + sent, static_cast<size_t>(line.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return QStringLiteral("the office server at %1 did not take the request").arg(socketPath);
        sent += n;
    }

    // The server answers every request within about seven minutes (it waits for a
    // free LibreOffice, starts one again when it died, and kills a hung one).
    using Clock = std::chrono::steady_clock;
    // Fixed once for the whole answer: each poll gets only the time left, so an answer arriving in
    // small pieces can't extend the wait.
    const auto deadline = Clock::now() + std::chrono::seconds(480);
    QByteArray answer;
    while (!answer.endsWith('\n')) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0)
            return QStringLiteral("the office server at %1 did not answer within 480 s").arg(socketPath);
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        // A connection closed early leaves a partial or empty answer. If that doesn't parse, it
        // yields an empty object, "ok" reads as false, and the raw text goes into the reason.
        if (n <= 0)
            break;
        answer.append(buffer, n);
    }
    const QJsonObject reply = QJsonDocument::fromJson(answer).object();
    if (reply.value(QStringLiteral("ok")).toBool())
        return QString();
    const QString reason = reply.value(QStringLiteral("error")).toString();
    return QStringLiteral("the office server: ")
           + (reason.isEmpty() ? QStringLiteral("no answer (%1)").arg(QString::fromUtf8(answer)) : reason);
}

} // namespace

// Checked once per process and remembered, since the Python import costs a process start. A tool
// installed later goes unnoticed until the next run.
bool realClientsInstalled()
{
    static const bool installed = [] {
        if (soffice().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            || !QFileInfo::exists(kPython))
            return false;
        return run(kPython, {QStringLiteral("-c"), QStringLiteral("import msoffcrypto")}, 30000).exitCode == 0;
    }();
    return installed;
}

QByteArray clientDecrypt(const QString &path, const QString &password)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("plain.xlsx"));
    const Run r = run(kPython, {QStringLiteral("-c"), kDecrypt, path, password, out}, 60000);
    if (!r.finished || r.exitCode != 0)
        return {};
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    // A decrypted workbook is a zip package and starts with "PK"; other bytes count as a failed
    // decryption.
    return bytes.startsWith("PK") ? bytes : QByteArray();
}

// False for a workbook without encryption too, as the script refuses it.
bool clientOpens(const QString &path, const QString &password) { return !clientDecrypt(path, password).isEmpty(); }

QString officePdf(const QString &workbookPath, const QString &outFolder, QString *error)
{
    // LibreOffice picks its import filter by the content; give the file the name the
    // content has so that a ".xls" work file converts too.
    QDir().mkpath(outFolder);
    // Only the last suffix goes: "report.v2.xls" is copied to "report.v2-render.xlsx" and becomes
    // "report.v2-render.pdf".
    const QString base = QFileInfo(workbookPath).completeBaseName();
    const QString input = QDir(outFolder).filePath(base + QStringLiteral("-render.xlsx"));
    // QFile::copy doesn't overwrite, so a copy left by an earlier call would make this one fail.
    QFile::remove(input);
    if (!QFile::copy(workbookPath, input)) {
        if (error)
            *error = QStringLiteral("cannot copy ") + workbookPath;
        return {};
    }
    const QString pdf = QDir(outFolder).filePath(base + QStringLiteral("-render.pdf"));
    // A test run under CTest keeps one LibreOffice up for all its conversions (the
    // fixture "office" names its socket); without it, LibreOffice is started for this one.
    if (const QString server = qEnvironmentVariable("PLENORA_OFFICE_SERVER"); !server.isEmpty()) {
        // Tests whether the server was reached, not whether it succeeded: an empty string inside
        // is success, and nullopt goes on to the local conversion below.
        if (const std::optional<QString> failure = serverConvert(server, input, pdf)) {
            QFile::remove(input);
            if (failure->isEmpty() && QFileInfo::exists(pdf))
                return pdf;
            if (error)
                *error = failure->isEmpty() ? QStringLiteral("the office server made no PDF") : *failure;
            return {};
        }
    }
    // As the program runs it: a profile of a random name handed over in the
    // environment, the pipes in a /tmp of its own.
    const QString secret = privateProfileFolder(outFolder, QStringLiteral("office-"));
    const QString profile = QDir(secret).filePath(QStringLiteral("profile"));
    seedOfficeProfile(profile, soffice());
    const Run r =
        runOffice(soffice(),
                  {QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                   QStringLiteral("pdf"), QStringLiteral("--outdir"), outFolder, input},
                  profile, QDir(secret).filePath(QStringLiteral("tmp")), 240000);
    QFile::remove(input);
    // The PDF decides, not the exit code, which only appears in the message.
    if (!r.finished || !QFileInfo::exists(pdf)) {
        if (error)
            *error = QStringLiteral("LibreOffice did not convert (exit %1): %2")
                         .arg(r.exitCode)
                         .arg(QString::fromUtf8(r.output));
        return {};
    }
    return pdf;
}

QString pdfText(const QString &pdfPath, bool layout)
{
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    // The "-" sends the text to standard output.
    args << pdfPath << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::vector<PdfWord> pdfWords(const QString &pdfPath)
{
    std::vector<PdfWord> words;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return words;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // One pattern for page tags and words, so that matches come in document order and each word
    // belongs to the page tag last seen.
    static const QRegularExpression pageOrWord(QStringLiteral(
        "<page\\b|<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    // The first page tag raises this to 1, so pages count from 1.
    int page = 0;
    for (auto it = pageOrWord.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        // "&amp;" comes last: "&amp;lt;" stands for the text "&lt;", and replacing the ampersand
        // first would turn it into "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), text});
    }
    return words;
}

QString renderedText(const QString &path, const QString &password)
{
    QTemporaryDir dir;
    QString plain = path;
    if (!password.isEmpty()) {
        const QByteArray bytes = clientDecrypt(path, password);
        if (bytes.isEmpty())
            return {};
        plain = dir.filePath(QStringLiteral("decrypted.xlsx"));
        QFile f(plain);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
    }
    // The PDF lies in the temporary folder, so its text must be read before dir goes out of scope
    // and removes it.
    const QString pdf = officePdf(plain, dir.path());
    return pdf.isEmpty() ? QString() : pdfText(pdf);
}

} // namespace platform::excel::testing
