#include "platform/excel/OfficeProcess.h"

#include "platform/excel/OfficePipes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace platform::excel {

namespace {

// Inside the namespace, the shared /tmp is mounted here, in the private one.
constexpr char kOutside[] = ".outside-tmp";

bool g_playRefusal = false; // tests: the child acts as if the kernel refused
bool g_givenUp = false;     // the kernel refused once: the session starts in the shared /tmp

// The steps of making the namespace in the child, as it reports a failure.
enum Step : int {
    Unshare = 1,
    SetGroups,
    UserMap,
    GroupMap,
    PrivateMounts,
    OutsideMount,
    TmpMount,
    Exec,
};

const char *stepName(int step)
{
    switch (step) {
    case Unshare: return "unshare";
    case SetGroups: return "setgroups";
    case UserMap: return "uid_map";
    case GroupMap: return "gid_map";
    case PrivateMounts: return "private mounts";
    case OutsideMount: return "the shared /tmp's mount";
    case TmpMount: return "the private /tmp's mount";
    default: return "exec";
    }
}

// The shared /tmp as the system resolves it (the same "/tmp" but where it is a link).
const QString &sharedTmp()
{
    static const QString path = [] {
        const QString real = QFileInfo(QStringLiteral("/tmp")).canonicalFilePath();
        return real.isEmpty() ? QStringLiteral("/tmp") : real;
    }();
    return path;
}

// `text` with a leading shared /tmp ("/tmp" itself or a path under it) put
// under the private one's outside folder; null when it does not start so.
QString underOutside(const QString &text, const QString &root)
{
    if (text == root)
        return QStringLiteral("/tmp/") + QLatin1String(kOutside);
    if (text.startsWith(root + u'/'))
        return QStringLiteral("/tmp/") + QLatin1String(kOutside) + text.mid(root.size());
    return {};
}

// `path` (absolute) by its real place, put under the outside folder when that
// is in the shared /tmp; null when it is not.
QString pathInside(const QString &path)
{
    const QFileInfo info(path);
    QString real = info.canonicalFilePath();
    if (real.isEmpty()) {
        // Not there yet (the PDF to come): its folder's real path.
        const QString folder = info.absoluteDir().canonicalPath();
        real = folder.isEmpty() ? QDir::cleanPath(path) : QDir(folder).filePath(info.fileName());
    }
    return underOutside(real, sharedTmp());
}

// An argument or a value of the environment as a process with the private
// /tmp needs it: a path or a file URL of a place in the shared /tmp leads
// there by the outside folder; anything else is left as it is.
QString translatedText(const QString &text)
{
    if (text.startsWith(u'/')) {
        const QString inside = pathInside(text);
        return inside.isNull() ? text : inside;
    }
    if (text.startsWith(QLatin1String("file:///"))) {
        const QString inside = pathInside(QUrl(text).toLocalFile());
        return inside.isNull() ? text : QUrl::fromLocalFile(inside).toString(QUrl::FullyEncoded);
    }
    return text;
}

// Everything the child needs, formatted before the fork: between fork and exec
// it makes only async-signal-safe calls on what is here.
struct Prepared
{
    QByteArray program;
    std::vector<QByteArray> argumentBytes;
    std::vector<QByteArray> environmentBytes;
    std::vector<char *> argv;
    std::vector<char *> envp;
    QByteArray workingFolder;
    bool privateTmp = false;
    bool playRefusal = false;
    QByteArray tmpFolder;     // the folder that becomes /tmp
    QByteArray outsideFolder; // in it: where the shared /tmp is mounted
    QByteArray userMap;
    QByteArray groupMap;
    int input = -1;
    int output = -1;
    int errors = -1;
};

Prepared prepare(const OfficeLaunch &launch, bool privateTmp)
{
    const auto pass = [privateTmp](const QString &text) { return privateTmp ? translatedText(text) : text; };
    Prepared p;
    p.program = QFile::encodeName(pass(launch.program));
    p.argumentBytes.push_back(p.program);
    for (const QString &argument : launch.arguments)
        p.argumentBytes.push_back(QFile::encodeName(pass(argument)));
    if (launch.environment.isEmpty()) {
        for (char **e = environ; e && *e; ++e)
            p.environmentBytes.push_back(QByteArray(*e));
    } else {
        for (const QString &entry : launch.environment)
            p.environmentBytes.push_back(QFile::encodeName(entry));
    }
    if (privateTmp) {
        // Paths under the shared /tmp (a temporary folder, a home of a test's) keep their meaning inside.
        for (QByteArray &entry : p.environmentBytes) {
            const qsizetype equals = entry.indexOf('=');
            if (equals > 0)
                entry = entry.left(equals + 1)
                        + QFile::encodeName(translatedText(QFile::decodeName(entry.mid(equals + 1))));
        }
    }
    for (QByteArray &a : p.argumentBytes)
        p.argv.push_back(a.data());
    p.argv.push_back(nullptr);
    for (QByteArray &e : p.environmentBytes)
        p.envp.push_back(e.data());
    p.envp.push_back(nullptr);
    p.workingFolder = launch.workingFolder.isEmpty() ? QByteArray("/") : QFile::encodeName(pass(launch.workingFolder));
    p.privateTmp = privateTmp;
    p.playRefusal = g_playRefusal;
    p.tmpFolder = QFile::encodeName(launch.privateTmp);
    p.outsideFolder = QFile::encodeName(QDir(launch.privateTmp).filePath(QLatin1String(kOutside)));
    p.userMap = QByteArray::number(::geteuid()) + ' ' + QByteArray::number(::geteuid()) + " 1\n";
    p.groupMap = QByteArray::number(::getegid()) + ' ' + QByteArray::number(::getegid()) + " 1\n";
    p.input = launch.input;
    p.output = launch.output;
    p.errors = launch.errors;
    return p;
}

// ---- in the child, between fork and exec: async-signal-safe calls only ----

bool writeWhole(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size());
    const int error = errno;
    ::close(fd);
    errno = error;
    return written;
}

// Makes the user and mount namespace whose /tmp is the private folder, the
// shared /tmp under it. 0, or the step that failed (errno says why).
int enterPrivateTmp(const Prepared &p)
{
    if (p.playRefusal) {
        errno = EPERM;
        return Unshare;
    }
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return Unshare;
    if (!writeWhole("/proc/self/setgroups", QByteArrayLiteral("deny")))
        return SetGroups;
    if (!writeWhole("/proc/self/uid_map", p.userMap))
        return UserMap;
    if (!writeWhole("/proc/self/gid_map", p.groupMap))
        return GroupMap;
    // Nothing mounted here is seen outside.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return PrivateMounts;
    if (::mount("/tmp", p.outsideFolder.constData(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
        return OutsideMount;
    if (::mount(p.tmpFolder.constData(), "/tmp", nullptr, MS_BIND | MS_REC, nullptr) != 0)
        return TmpMount;
    return 0;
}

[[noreturn]] void fail(int report, int step)
{
    const int message[2] = {step, errno};
    [[maybe_unused]] const ssize_t n = ::write(report, message, sizeof(message));
    ::_exit(127);
}

[[noreturn]] void child(const Prepared &p, int report)
{
    // The parent's handlers are of no use here; exec keeps ignored signals ignored.
    for (int s = 1; s < NSIG; ++s) {
        struct sigaction action
        {
        };
        if (s == SIGKILL || s == SIGSTOP || ::sigaction(s, nullptr, &action) != 0)
            continue;
        const bool shellDefault =
            s == SIGPIPE || s == SIGINT || s == SIGTERM || s == SIGHUP || s == SIGCHLD || s == SIGQUIT;
        if (action.sa_handler != SIG_DFL && (action.sa_handler != SIG_IGN || shellDefault)) {
            struct sigaction standard
            {
            };
            standard.sa_handler = SIG_DFL;
            ::sigaction(s, &standard, nullptr);
        }
    }
    ::setpgid(0, 0);
    if (p.privateTmp) {
        if (const int step = enterPrivateTmp(p); step != 0)
            fail(report, step);
    }
    if (::chdir(p.workingFolder.constData()) != 0)
        fail(report, Exec);
    const int null = ::open("/dev/null", O_RDWR);
    const int in = p.input >= 0 ? p.input : null;
    if (in < 0 || ::dup2(in, 0) < 0 || (p.output >= 0 && ::dup2(p.output, 1) < 0)
        || (p.errors >= 0 && ::dup2(p.errors, 2) < 0))
        fail(report, Exec);
    if (null > 2)
        ::close(null);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(p.program.constData(), p.argv.data(), p.envp.data());
    fail(report, Exec);
}

// ---- in the program ----

struct Attempt
{
    pid_t pid = 0;
    int step = 0; // the step that failed
    int error = 0;
};

Attempt attempt(const Prepared &p)
{
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return {0, Exec, errno};
    // No signal handler of the program runs in the child before it is reset.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    // vfork: the child borrows the program's memory until its exec (a fork
    // would mark every page of the program copy-on-write, whose faults the
    // program then pays after the exec); it only reads what was prepared and
    // makes system calls.
    const pid_t pid = ::vfork();
    if (pid == 0) {
        ::close(report[0]);
        child(p, report[1]);
    }
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        return {0, Exec, forkError};
    }
    ::setpgid(pid, pid);
    // Nothing comes once the exec closed the pipe; a step that failed sends what it was.
    int message[2] = {0, 0};
    ssize_t got = 0;
    do
        got = ::read(report[0], message, sizeof(message));
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == ssize_t(sizeof(message))) {
        ::waitpid(pid, nullptr, 0);
        return {0, message[0], message[1]};
    }
    return {pid, 0, 0};
}

} // namespace

LaunchedOffice launchOffice(const OfficeLaunch &launch)
{
    bool privateTmp = !launch.privateTmp.isEmpty() && !g_givenUp;
    if (privateTmp) {
        // The mount point of the shared /tmp inside: an empty folder of the private one.
        const QByteArray outside = QFile::encodeName(QDir(launch.privateTmp).filePath(QLatin1String(kOutside)));
        if (::mkdir(outside.constData(), 0700) != 0 && errno != EEXIST)
            privateTmp = false;
    }
    if (privateTmp) {
        const Attempt made = attempt(prepare(launch, true));
        if (made.pid > 0)
            return {made.pid, true, 0};
        if (made.step == Exec)
            return {0, false, made.error};
        g_givenUp = true;
        qWarning("spreadsheet program: no /tmp of its own for LibreOffice (%s: %s); it starts in the shared /tmp",
                 stepName(made.step), std::strerror(made.error));
    }
    const Attempt plain = attempt(prepare(launch, false));
    return {plain.pid, false, plain.error};
}

QString insideOffice(const QString &path) { return translatedText(path); }

QString launchedOfficePipePath(const LaunchedOffice &launched, const QString &privateTmp, const QString &name)
{
    if (!launched.privateTmp)
        return officePipePath(name);
    return QDir(privateTmp).filePath(QStringLiteral("OSL_PIPE_%1_").arg(::getuid()) + name);
}

bool privateOfficeTmpAvailable() { return !g_givenUp; }

void setPrivateOfficeTmpRefused(bool refused)
{
    g_playRefusal = refused;
    g_givenUp = false;
}

} // namespace platform::excel
