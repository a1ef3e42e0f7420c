#include "platform/excel/SpreadsheetService.h"

#include "platform/excel/OfficeProfile.h"
#include "platform/excel/SpreadsheetProgram.h"
#include "platform/excel/SpreadsheetServiceScript.h"
#include "platform/print/PrintWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace platform::excel {

namespace {

// Profile slots: one a running session; more sessions at once than this (the
// main program and a few second programs) print with the plain command.
constexpr int kSlots = 8;
// How long a start may take before the session gives the service up.
constexpr int kStartMs = 30000;
// The wait's slice: half watching the service, half handed to the print wait.
constexpr int kSliceMs = 10;
// How long the helper may take to end LibreOffice on a stop before it is killed.
constexpr int kStopMs = 1500;

const QFileDevice::Permissions ownerFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString &configuredFolder()
{
    static QString path;
    return path;
}

QString slotPath(int slot) { return QDir(SpreadsheetService::folder()).filePath(QStringLiteral("slot-%1").arg(slot)); }

// A folder of this user only, not a link; made owner-only when new.
bool privateFolder(const QString &path)
{
    ::mkdir(QFile::encodeName(path).constData(), 0700);
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
           && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The python that has Debian's uno module.
QString python()
{
    const QString system = QStringLiteral("/usr/bin/python3");
    if (QFileInfo(system).isExecutable())
        return system;
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Ends every process of this user whose command line names the slot (the
// helper names its folder, LibreOffice its profile), as a killed session left
// them. Their process group may be gone with its leader, so they are found by
// name.
void endProcessesOf(const QString &slot)
{
    const QByteArray path = QFile::encodeName(slot) + '/';
    const QByteArray url = officeProfileUrl(QDir(slot).filePath(QStringLiteral("profile"))).toUtf8();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : pids) {
        bool number = false;
        const pid_t pid = pid_t(name.toInt(&number));
        if (!number || pid <= 1 || pid == ::getpid())
            continue;
        struct stat st
        {
        };
        if (::stat(QFile::encodeName(QStringLiteral("/proc/") + name).constData(), &st) != 0
            || st.st_uid != ::geteuid())
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(name));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = cmdline.readAll();
        if (line.contains(path) || line.contains(url + '\0') || line.contains(url + '/'))
            ::kill(pid, SIGKILL);
    }
}

// Cleans a slot whose lock the caller holds: LibreOffice's temporary folder is
// gone and, when `findProcesses`, nothing a killed session left there runs any
// more. True when there was something to clean.
bool cleanSlot(const QString &slot, bool findProcesses)
{
    const QString group = QDir(slot).filePath(QStringLiteral("group"));
    const QString tmp = QDir(slot).filePath(QStringLiteral("tmp"));
    const bool stale = QFileInfo::exists(group) || QFileInfo::exists(tmp);
    if (stale) {
        if (findProcesses)
            endProcessesOf(slot);
        QFile::remove(group);
        QDir(tmp).removeRecursively();
    }
    return stale;
}

int openSlotLock(int slot)
{
    const QByteArray path = QFile::encodeName(slotPath(slot) + QStringLiteral(".lock"));
    return ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// One session's service. Everything runs on the thread that prints.
struct Service
{
    int slot = -1;
    int lock = -1;
    int socket = -1;
    pid_t group = 0;
    QString executable;
    bool ready = false;
    bool givenUp = false;
    int restarts = 0;
    bool busy = false;
    bool wanted = false; // startAfter was called and the start has not come yet
    QByteArray input;

    // The slot's folder, kept while the slot is held: the stop at the
    // program's exit needs no other static state.
    QString folder;

    const QString &path() const { return folder; }

    bool spawned() const { return group > 0; }

    // Takes a free slot, cleaning it. False when there is none (or no private folder).
    bool takeSlot()
    {
        if (lock >= 0)
            return true;
        if (!privateFolder(SpreadsheetService::folder()))
            return false;
        for (int n = 0; n < kSlots; ++n) {
            const int fd = openSlotLock(n);
            if (fd < 0)
                continue;
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                slot = n;
                folder = slotPath(n);
                lock = fd;
                cleanSlot(path(), true);
                return privateFolder(path());
            }
            ::close(fd);
        }
        return false;
    }

    void releaseSlot()
    {
        if (lock >= 0)
            ::close(lock);
        lock = -1;
        slot = -1;
        folder.clear();
    }

    // Writes the helper beside the profile (owner-only), when it is not there as it should be.
    QString helper() const
    {
        const QString file = QDir(path()).filePath(QStringLiteral("spreadsheet_service.py"));
        const QByteArray script(spreadsheetServiceScript());
        QFile current(file);
        if (current.open(QIODevice::ReadOnly) && current.readAll() == script)
            return file;
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return {};
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        out.write(script);
        return out.commit() ? file : QString();
    }

    bool spawn()
    {
        input.clear();
        ready = false;
        executable = SpreadsheetProgram::executable();
        const QString py = python();
        if (py.isEmpty() || !QFileInfo(executable).isExecutable() || !takeSlot())
            return false;
        const QString profile = QDir(path()).filePath(QStringLiteral("profile"));
        const QString tmp = QDir(path()).filePath(QStringLiteral("tmp"));
        QDir(tmp).removeRecursively();
        seedOfficeProfile(profile, executable);
        const QString script = helper();
        if (script.isEmpty() || !QDir().mkpath(tmp) || !QFile::setPermissions(tmp, ownerFolder))
            return false;

        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pair[1], 0);
        posix_spawn_file_actions_adddup2(&actions, pair[1], 1);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // The helper leads a group of its own, which LibreOffice joins; the
        // signals start as they would from a shell.
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int s : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGCHLD})
            sigaddset(&defaults, s);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        const QByteArray program = QFile::encodeName(py);
        QList<QByteArray> args{program,
                               QByteArrayLiteral("-I"),
                               QFile::encodeName(script),
                               QFile::encodeName(executable),
                               QFile::encodeName(profile),
                               QFile::encodeName(tmp)};
        std::vector<char *> argv;
        for (QByteArray &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int spawned = ::posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(pair[1]);
        if (spawned != 0) {
            ::close(pair[0]);
            return false;
        }
        socket = pair[0];
        group = pid;
        QSaveFile note(QDir(path()).filePath(QStringLiteral("group")));
        if (note.open(QIODevice::WriteOnly)) {
            note.write(QByteArray::number(qint64(pid)) + '\n');
            note.commit();
        }
        return true;
    }

    // Ends the helper's group at once and cleans the slot (kept for the next start).
    void kill()
    {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
        if (group > 0) {
            ::kill(-group, SIGKILL);
            ::waitpid(group, nullptr, 0);
        }
        group = 0;
        ready = false;
        if (slot >= 0)
            cleanSlot(path(), false);
    }

    // Asks the helper to end LibreOffice properly, then ends what is left.
    void stop()
    {
        if (socket >= 0 && group > 0) {
            static const char request[] = "{\"stop\": true}\n";
            ::send(socket, request, sizeof(request) - 1, MSG_NOSIGNAL);
            QDeadlineTimer deadline(kStopMs);
            while (!deadline.hasExpired() && ::waitpid(group, nullptr, WNOHANG) == 0)
                ::usleep(5000);
        }
        kill();
    }

    enum class Read { Line, Closed, Cancelled, TimedOut };

    Read readLine(QDeadlineTimer deadline, print::PrintWait &wait, QByteArray &line)
    {
        for (;;) {
            if (const qsizetype end = input.indexOf('\n'); end >= 0) {
                line = input.left(end);
                input.remove(0, end + 1);
                return Read::Line;
            }
            pollfd p{socket, POLLIN, 0};
            const int n = ::poll(&p, 1, kSliceMs / 2);
            if (n > 0) {
                char buffer[4096];
                const ssize_t got = ::recv(socket, buffer, sizeof(buffer), 0);
                if (got <= 0 && !(got < 0 && errno == EINTR))
                    return Read::Closed;
                if (got > 0)
                    input.append(buffer, got);
                continue;
            }
            if (deadline.hasExpired())
                return Read::TimedOut;
            if (!wait.pass(kSliceMs / 2))
                return Read::Cancelled;
        }
    }

    // Waits for the helper's first line; false when the service could not start
    // (then given up), or `interrupted` is set when the user or the time stopped it.
    bool awaitReady(print::PrintWait &wait, std::optional<Read> &interrupted)
    {
        if (ready)
            return true;
        QByteArray line;
        const Read read = readLine(QDeadlineTimer(kStartMs), wait, line);
        if (read == Read::Cancelled) {
            interrupted = read;
            return false;
        }
        const QJsonObject answer = QJsonDocument::fromJson(line).object();
        if (read != Read::Line || !answer.value(QStringLiteral("ready")).toBool()) {
            qWarning("spreadsheet service did not start: %s",
                     read == Read::Line ? line.constData() : "no answer from its helper");
            kill();
            givenUp = true;
            return false;
        }
        ready = true;
        return true;
    }
};

Service &service()
{
    static Service s;
    return s;
}

void stopAtExit() { SpreadsheetService::stop(); }

} // namespace

QString SpreadsheetService::folder()
{
    if (!configuredFolder().isEmpty())
        return configuredFolder();
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache");
    privateFolder(cache);
    const QString plenora = QDir(cache).filePath(QStringLiteral("plenora"));
    privateFolder(plenora);
    return QDir(plenora).filePath(QStringLiteral("office"));
}

void SpreadsheetService::setFolder(const QString &path) { configuredFolder() = path; }

int SpreadsheetService::endStaleServices()
{
    if (!privateFolder(folder()))
        return 0;
    int cleaned = 0;
    for (int n = 0; n < kSlots; ++n) {
        if (n == service().slot)
            continue;
        const int fd = openSlotLock(n);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && cleanSlot(slotPath(n), true))
            ++cleaned;
        ::close(fd);
    }
    return cleaned;
}

void SpreadsheetService::start()
{
    Service &s = service();
    s.wanted = false;
    if (s.spawned())
        return;
    static const bool registered = [] {
        std::atexit(stopAtExit);
        return true;
    }();
    Q_UNUSED(registered);
    endStaleServices();
    s.givenUp = false;
    s.restarts = 0;
    if (!s.spawn()) {
        s.kill();
        s.releaseSlot();
        s.givenUp = true;
    }
}

void SpreadsheetService::startAfter(int ms)
{
    service().wanted = true;
    // Without an event loop (a tool), the first print starts it.
    if (!QCoreApplication::instance())
        return;
    QTimer::singleShot(ms, QCoreApplication::instance(), [] {
        if (service().wanted)
            start();
    });
}

void SpreadsheetService::stop()
{
    Service &s = service();
    s.wanted = false;
    s.stop();
    if (s.slot >= 0)
        QFile::remove(QDir(s.path()).filePath(QStringLiteral("group")));
    s.releaseSlot();
    s.givenUp = false;
}

bool SpreadsheetService::running()
{
    const Service &s = service();
    return s.spawned() && !s.givenUp;
}

qint64 SpreadsheetService::processGroup() { return service().group; }

SpreadsheetService::Result SpreadsheetService::convert(const QString &workbook, const QString &pdf, int timeoutMs,
                                                       print::PrintWait &wait)
{
    Service &s = service();
    if (s.wanted)
        start();
    // A print started while another waits (from the progress dialog's events) goes its own way.
    if (s.busy || s.givenUp || (!s.spawned() && s.slot < 0))
        return {Outcome::Unavailable, {}};
    if (s.executable != SpreadsheetProgram::executable()) {
        // The Excel path row names another program now: this service renders for the old one.
        s.stop();
        s.givenUp = true;
        return {Outcome::Unavailable, {}};
    }
    s.busy = true;
    struct Idle
    {
        Service &s;
        ~Idle() { s.busy = false; }
    } idle{s};

    for (;;) {
        // Ended by a cancel or a time-out (not dead): started again for this print.
        if (!s.spawned() && !s.spawn()) {
            s.kill();
            s.givenUp = true;
            return {Outcome::Unavailable, {}};
        }
        std::optional<Service::Read> interrupted;
        if (!s.awaitReady(wait, interrupted)) {
            if (interrupted) {
                s.kill();
                if (!s.spawn())
                    s.kill();
                return {Outcome::Cancelled, {}};
            }
            return {Outcome::Unavailable, {}};
        }
        const QByteArray request =
            QJsonDocument(QJsonObject{{QStringLiteral("in"), workbook}, {QStringLiteral("out"), pdf}})
                .toJson(QJsonDocument::Compact)
            + '\n';
        bool sent = true;
        for (qsizetype done = 0; done < request.size() && sent;) {
            const ssize_t n = ::send(s.socket, request.constData() + done, size_t(request.size() - done), MSG_NOSIGNAL);
            sent = n > 0;
            done += sent ? n : 0;
        }
        QByteArray line;
        const Service::Read read = sent ? s.readLine(QDeadlineTimer(timeoutMs), wait, line) : Service::Read::Closed;
        if (read == Service::Read::Cancelled || read == Service::Read::TimedOut) {
            // The conversion cannot be called back: the service goes with it,
            // leaving nothing behind, and starts again for the next print.
            s.kill();
            if (!s.spawn())
                s.kill();
            return {read == Service::Read::Cancelled ? Outcome::Cancelled : Outcome::TimedOut, {}};
        }
        const QJsonObject answer = QJsonDocument::fromJson(line).object();
        if (read == Service::Read::Line && answer.value(QStringLiteral("ok")).toBool())
            return {Outcome::Converted, {}};
        const QString error = answer.value(QStringLiteral("error")).toString();
        if (read == Service::Read::Line && !answer.value(QStringLiteral("dead")).toBool())
            return {Outcome::Failed, error};
        // LibreOffice or the helper died: once more with a new one, then no more.
        qWarning("spreadsheet service ended during a conversion: %s",
                 error.isEmpty() ? "its helper ended" : qPrintable(error));
        s.kill();
        if (s.restarts >= 1) {
            s.givenUp = true;
            return {Outcome::Unavailable, {}};
        }
        ++s.restarts;
    }
}

} // namespace platform::excel
