#include "platform/ui/WatchedStart.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform::ui {

namespace {

// What the go-between process reports to this one through its pipe.
struct Report
{
    int outcome;
    pid_t pid;
    int exitCode;
};

bool writeAll(int fd, const void *data, size_t size)
{
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

ssize_t readAll(int fd, void *data, size_t size)
{
    char *p = static_cast<char *>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, p + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    return ssize_t(done);
}

long long nowMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

// The go-between, in the child of this process: only calls that are safe
// after a fork of a process with threads (no allocation, no lock). It starts
// the program in a grandchild, watches it and reports; its own end leaves
// the grandchild to the system's reaper.
[[noreturn]] void goBetween(int reportFd, const char *path, char *const argv[], const char *dir, int watchMs)
{
    ::setsid();
    Report report{int(WatchedStart::Outcome::NotStarted), 0, -1};
    int execPipe[2];
    if (::pipe2(execPipe, O_CLOEXEC) != 0) {
        writeAll(reportFd, &report, sizeof report);
        ::_exit(0);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(execPipe[0]);
        ::close(reportFd);
        int error = 0;
        if (dir && ::chdir(dir) != 0)
            error = errno;
        else {
            ::execv(path, argv);
            error = errno;
        }
        writeAll(execPipe[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(execPipe[1]);
    if (pid < 0) {
        writeAll(reportFd, &report, sizeof report);
        ::_exit(0);
    }
    // The pipe closes without a byte when the program was executed.
    int error = 0;
    if (readAll(execPipe[0], &error, sizeof error) == ssize_t(sizeof error)) {
        ::waitpid(pid, nullptr, 0);
        writeAll(reportFd, &report, sizeof report);
        ::_exit(0);
    }
    report.pid = pid;
    report.outcome = int(WatchedStart::Outcome::Running);
    const long long end = nowMs() + watchMs;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status)) {
                report.exitCode = WEXITSTATUS(status);
                report.outcome =
                    int(report.exitCode == 0 ? WatchedStart::Outcome::EndedWell : WatchedStart::Outcome::EndedBadly);
            } else {
                report.outcome = int(WatchedStart::Outcome::EndedBadly);
            }
            break;
        }
        if (done < 0 && errno != EINTR)
            break;
        if (nowMs() >= end)
            break;
        timespec pause{0, 20 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    writeAll(reportFd, &report, sizeof report);
    ::_exit(0);
}

QString resolved(const QString &program)
{
    if (program.contains(u'/'))
        return program;
    return QStandardPaths::findExecutable(program);
}

} // namespace

WatchedStart startWatched(const QString &program, const QStringList &arguments, const QString &workingDir, int watchMs)
{
    WatchedStart result;
    const QString path = program.isEmpty() ? QString() : resolved(program);
    if (path.isEmpty())
        return result;

    // Everything the child needs is made here, before the fork.
    const QByteArray file = QFile::encodeName(path);
    const QByteArray dir = QFile::encodeName(workingDir);
    std::vector<QByteArray> texts;
    texts.reserve(size_t(arguments.size()) + 1);
    texts.push_back(QFile::encodeName(program));
    for (const QString &argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    int reportPipe[2];
    if (::pipe2(reportPipe, O_CLOEXEC) != 0)
        return result;
    const pid_t between = ::fork();
    if (between == 0) {
        ::close(reportPipe[0]);
        goBetween(reportPipe[1], file.constData(), argv.data(), workingDir.isEmpty() ? nullptr : dir.constData(),
                  watchMs);
    }
    ::close(reportPipe[1]);
    if (between < 0) {
        ::close(reportPipe[0]);
        return result;
    }
    Report report{int(WatchedStart::Outcome::NotStarted), 0, -1};
    const bool reported = readAll(reportPipe[0], &report, sizeof report) == ssize_t(sizeof report);
    ::close(reportPipe[0]);
    while (::waitpid(between, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (!reported)
        return result;
    result.outcome = WatchedStart::Outcome(report.outcome);
    result.pid = report.pid;
    result.exitCode = report.exitCode;
    return result;
}

} // namespace platform::ui
