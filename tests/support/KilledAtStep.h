#pragma once

#include "platform/fs/FileSetCommit.h"

#include <QString>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace plenora::testing {

// How a run that a test stops at a step ended.
enum class StepRun {
    Killed,   // killed at the step, as a power cut or `kill -9` stops it
    Finished, // it had fewer steps and went through
    Failed,   // it threw, or the child could not be made
};

// Runs `work` in a child process, handing it the seam that kills the child
// before step `step` changes anything (a commit's `beforeStep`, an update's
// `beforeCommitStep`).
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
// (platform::fs::commitFileSet) in a child killed before step `step`. With
// one move the steps are the journal (0), the old file kept (1), the move
// (2), the record of the commit (3), the kept file removed (4) and the
// journal removed (5). True when the child was killed at that step.
inline bool killCommitAt(const QString &folder, const QList<platform::fs::StagedFile> &moves, int step)
{
    return runKilledAtStep(step, [&](const std::function<void(int)> &beforeStep) {
               platform::fs::commitFileSet(folder, moves, {}, beforeStep);
           })
        == StepRun::Killed;
}

} // namespace plenora::testing
