#include "platform/excel/SpreadsheetService.h"

#include "platform/excel/OfficePipes.h"
#include "platform/excel/OfficeProcess.h"
#include "platform/excel/OfficeProfile.h"
#include "platform/excel/PrintFolder.h"
#include "platform/excel/ServiceSlot.h"
#include "platform/excel/SpreadsheetProgram.h"
#include "platform/excel/SpreadsheetServiceScript.h"
#include "platform/print/PrintWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::excel {

namespace {

// Profile slots: one a running session; more sessions at once than this (the
// main program and a few second programs) print with the plain command.
constexpr int kSlots = 8;
// How long a start may take, from the start, before the session gives the service up.
constexpr int kStartMs = 30000;
// The wait's slice: half watching the service, half handed to the print wait.
constexpr int kSliceMs = 10;
// How long the helper may take to end LibreOffice on a stop before it is killed.
constexpr int kStopMs = 1500;

QString &configuredFolder()
{
    static QString path;
    return path;
}

// The python that has Debian's uno module.
QString python()
{
    const QString system = QStringLiteral("/usr/bin/python3");
    if (QFileInfo(system).isExecutable())
        return system;
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

bool isPrivateProfileName(const QString &name)
{
    static const QString prefix = QStringLiteral("profile-");
    if (!name.startsWith(prefix) || name.size() != prefix.size() + 32)
        return false;
    for (const QChar c : QStringView(name).mid(prefix.size())) {
        if (!(c.isDigit() || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

// The slot's profile: in a folder of a random name that only this account can
// see ("profile-<32 hex digits>", kept from session to session), so that no
// other account can compute the name of LibreOffice's single-instance pipe.
// Anything else of that kind, and the predictable "profile" of older programs,
// is removed; a slot that had to be repaired gets a new one.
QString slotProfile(const QString &slot, bool repaired)
{
    const QDir dir(slot);
    QString kept;
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (name == QLatin1String("profile")) {
            removeInPlace(dir.filePath(name));
            continue;
        }
        if (!isPrivateProfileName(name))
            continue;
        struct stat st
        {
        };
        const bool sound = ::lstat(QFile::encodeName(dir.filePath(name)).constData(), &st) == 0 && S_ISDIR(st.st_mode)
                           && st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
        if (!repaired && sound && kept.isEmpty())
            kept = name;
        else
            removeInPlace(dir.filePath(name));
    }
    const QString folder = kept.isEmpty() ? privateProfileFolder(slot, QStringLiteral("profile-")) : dir.filePath(kept);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("profile"));
}

QString randomPipeName()
{
    quint64 words[2];
    QRandomGenerator::system()->fillRange(words);
    return QStringLiteral("plenora_")
           + QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex());
}

// One session's service. Everything runs on the thread that prints.
struct Service
{
    ServiceSlot slot;
    int socket = -1;
    pid_t group = 0;
    QString executable;
    bool ready = false;
    bool givenUp = false;
    int restarts = 0;
    bool busy = false;
    bool wanted = false;   // startAfter was called and the start has not come yet
    bool deferred = false; // ended for a print of the plain command, started again after it
    QByteArray input;
    SlotRecord record;
    QElapsedTimer started;   // since the helper's spawn
    bool privateTmp = false; // the helper and LibreOffice run with a /tmp of their own
    QPointer<QSocketNotifier> notifier;
    int generation = 0;

    bool spawned() const { return group > 0; }

    // A path of the program's as the helper and LibreOffice reach it.
    QString seen(const QString &path) const { return privateTmp ? insideOffice(path) : path; }

    bool takeSlot()
    {
        if (slot.held())
            return true;
        if (!ensurePrivateFolder(SpreadsheetService::folder()))
            return false;
        slot = ServiceSlot::take(SpreadsheetService::folder(), kSlots);
        return slot.held();
    }

    // Writes the helper beside the profile (owner-only), when it is not there as it should be.
    QString helper() const
    {
        const QString file = QDir(slot.path()).filePath(QStringLiteral("spreadsheet_service.py"));
        const QByteArray script(spreadsheetServiceScript());
        struct stat st
        {
        };
        QFile current(file);
        if (::lstat(QFile::encodeName(file).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && (st.st_mode & 077) == 0 && current.open(QIODevice::ReadOnly) && current.readAll() == script)
            return file;
        current.close();
        removeInPlace(file);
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
        const QString profile = slotProfile(slot.path(), slot.repaired());
        const QString tmp = QDir(slot.path()).filePath(QStringLiteral("tmp"));
        removeInPlace(tmp);
        if (profile.isEmpty() || !ensurePrivateFolder(tmp))
            return false;
        seedOfficeProfile(profile, executable);
        const QString script = helper();
        if (script.isEmpty())
            return false;

        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
            return false;
        // Nothing but the script is on its command line: what it runs comes on
        // its input. It leads a group of its own, which LibreOffice joins, with
        // a /tmp of its own (the slot's tmp/), where LibreOffice's pipes go.
        OfficeLaunch launch;
        launch.program = py;
        launch.arguments = {QStringLiteral("-I"), script};
        launch.privateTmp = tmp;
        launch.input = pair[1];
        launch.output = pair[1];
        const LaunchedOffice launched = launchOffice(launch);
        ::close(pair[1]);
        if (launched.pid == 0) {
            ::close(pair[0]);
            return false;
        }
        const pid_t pid = launched.pid;
        privateTmp = launched.privateTmp;
        socket = pair[0];
        group = pid;
        started.start();
        ++generation;

        // The helper and LibreOffice see the program's paths under /tmp where the private /tmp puts them.
        const QString pipe = randomPipeName();
        record = {};
        record.helper = recordedProcess(pid);
        if (record.helper.pid == 0)
            record.helper.pid = pid;
        for (const QString &path :
             {launchedOfficePipePath(launched, tmp, pipe),
              launchedOfficePipePath(launched, tmp, singleInstancePipeName(officeProfileUrl(seen(profile))))})
            if (!path.isEmpty())
                record.pipes << path;
        slot.record(record);

        const QByteArray setup = QJsonDocument(QJsonObject{{QStringLiteral("soffice"), seen(executable)},
                                                           {QStringLiteral("profile"), seen(profile)},
                                                           {QStringLiteral("tmp"), seen(tmp)},
                                                           {QStringLiteral("pipe"), pipe}})
                                     .toJson(QJsonDocument::Compact)
                                 + '\n';
        if (!sendAll(setup))
            return false;
        watch();
        return true;
    }

    bool sendAll(const QByteArray &bytes) const
    {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::send(socket, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }

    // Watches the helper from the event loop while no print waits for it: its
    // first answer makes the service ready, its end ends its group at once,
    // and a start that takes longer than a start may is given up.
    void watch()
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app || QThread::currentThread() != app->thread())
            return;
        unwatch();
        notifier = new QSocketNotifier(socket, QSocketNotifier::Read, app);
        QObject::connect(notifier.data(), &QSocketNotifier::activated, app, [this] {
            if (!busy)
                poll();
        });
        const int current = generation;
        QTimer::singleShot(kStartMs + 100, app, [this, current] {
            if (current == generation && !busy)
                poll();
        });
    }

    void unwatch()
    {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
        notifier = nullptr;
    }

    enum class Read { Line, Closed, Nothing };

    // Reads what the helper sent without waiting.
    Read readAvailable()
    {
        for (;;) {
            char buffer[4096];
            const ssize_t got = ::recv(socket, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (got > 0) {
                input.append(buffer, got);
                continue;
            }
            if (got == 0)
                return Read::Closed;
            if (errno == EINTR)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK ? Read::Nothing : Read::Closed;
        }
    }

    // Takes in what came and acts on it while no conversion runs: the ready
    // line, the helper's end (the group goes; started once more as after a
    // death), or a start that took too long. Answers whether it is ready.
    bool poll()
    {
        if (!spawned())
            return false;
        const Read read = readAvailable();
        if (!ready) {
            if (const qsizetype end = input.indexOf('\n'); end >= 0) {
                const QByteArray line = input.left(end);
                input.remove(0, end + 1);
                const QJsonObject answer = QJsonDocument::fromJson(line).object();
                if (!answer.value(QStringLiteral("ready")).toBool()) {
                    qWarning("spreadsheet service did not start: %s", line.constData());
                    giveUp();
                    return false;
                }
                ready = true;
                record.office = recordedProcess(pid_t(answer.value(QStringLiteral("pid")).toInteger()));
                slot.record(record);
            }
        }
        if (read == Read::Closed) {
            qWarning("spreadsheet service: its helper ended");
            died();
            return false;
        }
        if (!ready && started.elapsed() > kStartMs) {
            qWarning("spreadsheet service did not start within %d ms of its start", kStartMs);
            giveUp();
            return false;
        }
        return ready;
    }

    // The helper or LibreOffice died: the group goes; started once more in
    // the background, after that the session prints with the plain command.
    void died()
    {
        kill();
        if (restarts >= 1) {
            givenUp = true;
            return;
        }
        ++restarts;
        if (!spawn())
            giveUp();
    }

    void giveUp()
    {
        kill();
        givenUp = true;
    }

    // Ends the helper's group at once and cleans the slot (kept for the next start).
    void kill()
    {
        unwatch();
        if (socket >= 0)
            ::close(socket);
        socket = -1;
        if (group > 0) {
            ::kill(-group, SIGKILL);
            ::waitpid(group, nullptr, 0);
        }
        group = 0;
        ready = false;
        if (slot.held())
            slot.clean();
        record = {};
    }

    // Asks the helper to end LibreOffice properly, then ends what is left.
    void stop()
    {
        if (socket >= 0 && group > 0) {
            unwatch();
            static const char request[] = "{\"stop\": true}\n";
            ::send(socket, request, sizeof(request) - 1, MSG_NOSIGNAL);
            QDeadlineTimer deadline(kStopMs);
            while (!deadline.hasExpired() && ::waitpid(group, nullptr, WNOHANG) == 0)
                ::usleep(5000);
        }
        kill();
    }

    enum class Wait { Line, Closed, Cancelled, TimedOut };

    Wait readLine(QDeadlineTimer deadline, print::PrintWait &wait, QByteArray &line)
    {
        for (;;) {
            if (const qsizetype end = input.indexOf('\n'); end >= 0) {
                line = input.left(end);
                input.remove(0, end + 1);
                return Wait::Line;
            }
            pollfd p{socket, POLLIN, 0};
            const int n = ::poll(&p, 1, kSliceMs / 2);
            if (n > 0) {
                if (readAvailable() == Read::Closed && input.indexOf('\n') < 0)
                    return Wait::Closed;
                continue;
            }
            if (deadline.hasExpired())
                return Wait::TimedOut;
            if (!wait.pass(kSliceMs / 2))
                return Wait::Cancelled;
        }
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
    ::mkdir(QFile::encodeName(cache).constData(), 0700);
    const QString plenora = QDir(cache).filePath(QStringLiteral("plenora"));
    ensurePrivateFolder(plenora);
    return QDir(plenora).filePath(QStringLiteral("office"));
}

void SpreadsheetService::setFolder(const QString &path) { configuredFolder() = path; }

int SpreadsheetService::endStaleServices()
{
    removeDeadServicePipes();
    if (!ensurePrivateFolder(folder()))
        return 0;
    int cleaned = 0;
    for (int n = 0; n < kSlots; ++n) {
        if (n == service().slot.number())
            continue;
        if (ServiceSlot::cleanIfFree(folder(), n))
            ++cleaned;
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
        s.slot.release();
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
    s.deferred = false;
    s.stop();
    s.slot.release();
    s.givenUp = false;
}

bool SpreadsheetService::running()
{
    const Service &s = service();
    return (s.spawned() || s.deferred) && !s.givenUp;
}

bool SpreadsheetService::ready()
{
    Service &s = service();
    return !s.busy && !s.givenUp && s.poll();
}

bool SpreadsheetService::waitUntilReady(int ms)
{
    Service &s = service();
    if (s.wanted)
        start();
    const QDeadlineTimer deadline(ms);
    while (!ready()) {
        if (!running() || deadline.hasExpired())
            return false;
        pollfd p{s.socket, POLLIN, 0};
        ::poll(&p, 1, 10);
    }
    return true;
}

void SpreadsheetService::resumeAfterPlainPrint()
{
    Service &s = service();
    if (!s.deferred)
        return;
    s.deferred = false;
    if (!s.givenUp && !s.spawned() && !printTerminating() && !s.spawn())
        s.giveUp();
}

qint64 SpreadsheetService::processGroup() { return service().group; }

SpreadsheetService::Result SpreadsheetService::convert(const QString &workbook, const QString &pdf, int timeoutMs,
                                                       print::PrintWait &wait)
{
    Service &s = service();
    if (s.wanted)
        start();
    // A print started while another waits goes its own way.
    if (s.busy || s.givenUp || !s.spawned())
        return {Outcome::Unavailable, {}};
    if (s.executable != SpreadsheetProgram::executable()) {
        // The Excel path row names another program now: this service renders for the old one.
        s.stop();
        s.givenUp = true;
        return {Outcome::Unavailable, {}};
    }
    // A service still starting is not waited for: this print takes the plain
    // command, which the start would slow down (two LibreOffices starting on
    // the same processors), so the start is ended and made again once the
    // print is done (resumeAfterPlainPrint).
    if (!s.poll()) {
        if (s.spawned()) {
            s.kill();
            s.deferred = true;
        }
        return {Outcome::Unavailable, {}};
    }

    s.busy = true;
    if (s.notifier)
        s.notifier->setEnabled(false);
    struct Idle
    {
        Service &s;
        ~Idle()
        {
            s.busy = false;
            if (s.notifier)
                s.notifier->setEnabled(true);
        }
    } idle{s};

    const QByteArray request =
        QJsonDocument(QJsonObject{{QStringLiteral("in"), s.seen(workbook)}, {QStringLiteral("out"), s.seen(pdf)}})
            .toJson(QJsonDocument::Compact)
        + '\n';
    QByteArray line;
    const Service::Wait read =
        s.sendAll(request) ? s.readLine(QDeadlineTimer(timeoutMs), wait, line) : Service::Wait::Closed;
    if (read == Service::Wait::Cancelled || read == Service::Wait::TimedOut) {
        // The conversion cannot be called back: the service goes with it,
        // leaving nothing behind, and starts again for the next print (not
        // when the program is being ended).
        s.kill();
        if (!printTerminating() && !s.spawn())
            s.giveUp();
        return {read == Service::Wait::Cancelled ? Outcome::Cancelled : Outcome::TimedOut, {}};
    }
    const QJsonObject answer = QJsonDocument::fromJson(line).object();
    if (read == Service::Wait::Line && answer.value(QStringLiteral("ok")).toBool())
        return {Outcome::Converted, {}};
    const QString error = answer.value(QStringLiteral("error")).toString();
    if (read == Service::Wait::Line && !answer.value(QStringLiteral("dead")).toBool())
        return {Outcome::Failed, error};
    // LibreOffice or the helper died: this print takes the plain command at
    // once; the service starts once more in the background, then no more.
    qWarning("spreadsheet service ended during a conversion: %s",
             error.isEmpty() ? "its helper ended" : qPrintable(error));
    s.died();
    return {Outcome::Unavailable, {}};
}

} // namespace platform::excel
