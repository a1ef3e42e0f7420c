#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform::ui {

// How a program started by startWatched() stood when its first moments were over.
struct WatchedStart
{
    enum class Outcome {
        NotStarted, // no such program, not executable, or no process could be made
        Running,    // still running at the end of the watch
        EndedWell,  // ended within the watch with exit code 0 (a program that hands
                    // its document to a copy of itself already running ends so)
        EndedBadly, // ended within the watch with another exit code or by a signal
    };
    Outcome outcome = Outcome::NotStarted;
    qint64 pid = 0;    // the process id, once it was started
    int exitCode = -1; // the exit code (EndedWell, EndedBadly); -1 after a signal
};

// Starts `program` with `arguments` in `workingDir` (empty: the current
// folder) in a session of its own, detached from this process: it lives on
// after this program ends and is never this process's child to reap. Then
// waits up to `watchMs` for it to end, so that a program that cannot open its
// window and ends at once with an error is told apart from one that runs.
// The program and every argument are handed over as they are, never through a
// shell; a program without "/" is looked up on PATH.
WatchedStart startWatched(const QString &program, const QStringList &arguments, const QString &workingDir, int watchMs);

} // namespace platform::ui
