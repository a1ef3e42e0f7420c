// An update's final moves killed before one of their steps, in a process of
// its own (tests/support/KilledAtStep.h runs it):
//     kill_commit_at <folder> <step> <staged> <target> [<staged> <target> ...]
// commits the staged files over their targets in <folder>
// (platform::fs::commitFileSet) and kills itself with SIGKILL before step
// <step> changes anything. Exits 0 when the commit had fewer steps, 3 when it
// failed, 2 for wrong arguments.
#include "platform/fs/FileSetCommit.h"

#include <QString>

#include <csignal>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc < 5 || (argc - 3) % 2 != 0)
        return 2;
    const int step = std::atoi(argv[2]);
    QList<platform::fs::StagedFile> moves;
    for (int i = 3; i + 1 < argc; i += 2)
        moves.append({QString::fromLocal8Bit(argv[i]), QString::fromLocal8Bit(argv[i + 1])});
    try {
        platform::fs::commitFileSet(QString::fromLocal8Bit(argv[1]), moves, {}, [step](int at) {
            if (at == step)
                std::raise(SIGKILL);
        });
    } catch (...) {
        return 3;
    }
    return 0;
}
