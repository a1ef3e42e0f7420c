#pragma once

#include <QString>

#include <memory>

namespace platform::ui {

// Held while a program of one installation runs; destroying it releases it.
class InstanceLock
{
public:
    virtual ~InstanceLock() = default;
};

// "Is this program of this installation already running?" The lock is one
// the operating system drops when its holder ends in any way, so a crash
// never blocks the next start.
class SingleInstance
{
public:
    virtual ~SingleInstance() = default;
    // Takes the lock of `program` in the installation folder `installationDir`
    // for the current user. Returns it, or nullptr when another process (or
    // another holder in this one) has it.
    virtual std::unique_ptr<InstanceLock> tryAcquire(const QString &installationDir, const QString &program) = 0;
};

// A lock file per user, installation and program, locked with flock(2) in a
// folder only this user may write: $XDG_RUNTIME_DIR when it is this user's
// private folder, otherwise "~/.cache/plenora" (created 0700). Another
// account can neither take nor plant the lock, so it cannot stop a start; the
// kernel drops the lock when its holder dies in any way, and programs started
// from this one do not inherit it. Where no private folder can be had, the
// start goes ahead without a lock (with a warning); tryAcquire never throws.
class LockFileSingleInstance final : public SingleInstance
{
public:
    std::unique_ptr<InstanceLock> tryAcquire(const QString &installationDir, const QString &program) override;
};

} // namespace platform::ui
