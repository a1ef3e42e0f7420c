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
    virtual std::unique_ptr<InstanceLock> tryAcquire(const QString &installationDir,
                                                     const QString &program) = 0;
};

// An abstract-namespace local socket named after the user, the canonical
// installation folder and the program: nothing is written to disk, and the
// kernel frees the name when the holder dies. Programs this one starts do not
// inherit the lock.
class SocketSingleInstance final : public SingleInstance
{
public:
    std::unique_ptr<InstanceLock> tryAcquire(const QString &installationDir,
                                             const QString &program) override;
};

} // namespace platform::ui
