/*
 * Runs the file-set recovery and turns its FsError into a log entry under "plenora.startup".
 */
#include "shell/InterruptedUpdate.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/fs/FileSetCommit.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

Q_LOGGING_CATEGORY(lcUpdate, "plenora.startup")

} // namespace

void recoverInterruptedUpdate(const QString &installationRoot)
{
    try {
        // Only FsError is caught below; an exception of another type would reach the caller.
        platform::fs::recoverFileSet(installationRoot);
    } catch (const platform::fs::FsError &e) {
        platform::boundary::failedOperation(lcUpdate, e, "an interrupted update cannot be put back yet:");
    }
}

} // namespace plenora
