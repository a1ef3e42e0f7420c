#pragma once

#include "platform/fs/FileSetCommit.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <csignal>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace plenora::testing {

// How a run that a test stops at a step ended.
enum class StepRun {
    Killed,   // killed at the step, as a power cut or `kill -9` stops it
    Finished, // it had fewer steps and went through
    Failed,   // it threw, or the child could not be made
};

// Runs `work` in a child process (a fork of this one), handing it the seam
// that kills the child before step `step` changes anything (an update's
// `beforeCommitStep`). The process must have no other thread at work: the
// child has the caller's thread alone, and a lock another thread held at the
// fork stays held in it.
inline StepRun runKilledAtStep(int step, const std::function<void(const std::function<void(int)> &)> &work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return StepRun::Failed;
    if (child == 0) {
        try {
            work([step](int at) {
                if (at == step)
                    ::raise(SIGKILL);
            });
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return StepRun::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return StepRun::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? StepRun::Finished : StepRun::Failed;
}

// An update killed in its final moves: commits `moves` in `folder`
// (platform::fs::commitFileSet) in a process of its own, the tool
// kill_commit_at beside the test's program, killed before step `step`. With
// one move the steps are the journal (0), the old file kept (1), the move
// (2), the record of the commit (3), the kept file removed (4) and the
// journal removed (5). True when it was killed at that step. A fresh program,
// not a fork: a test that ran a program's start has its background threads
// (key derivations, the thread pool), and a fork while one of them holds a
// lock (the allocator's) leaves the child waiting on it for ever.
inline bool killCommitAt(const QString &folder, const QList<platform::fs::StagedFile> &moves, int step)
{
    const QByteArray tool =
        QFile::encodeName(QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath()
                          + QStringLiteral("/kill_commit_at"));
    std::vector<QByteArray> arguments{tool, QFile::encodeName(folder), QByteArray::number(step)};
    for (const platform::fs::StagedFile &move : moves) {
        arguments.push_back(QFile::encodeName(move.staged));
        arguments.push_back(QFile::encodeName(move.target));
    }
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, tool.constData(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace plenora::testing
