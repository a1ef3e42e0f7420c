#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

// The profile slots of the spreadsheet service: "slot-N" folders in the
// service's private folder, each held by one program session through an flock
// on "slot-N.lock". The lock file also records what the session started there
// (the helper, which leads a process group, LibreOffice, and the pipes it
// makes), so that the next session to take the slot ends exactly those
// processes and removes exactly those pipes when a killed session left them.
// Nothing found in a slot is trusted: a link is never followed (it is removed
// in place), a folder of the wrong type or mode is told in the log and
// repaired, one of another owner is refused.
//
//   ServiceSlot slot = ServiceSlot::take(folder, 8);   // cleaned, or !slot.held()
//   slot.record({helperPid, officePid, pipes});
namespace platform::excel {

// A process as the slot records it: its id and its start time (in clock
// ticks since the machine's start), which tells it from a later process that
// got the same id.
struct RecordedProcess
{
    pid_t pid = 0;
    unsigned long long start = 0;

    bool operator==(const RecordedProcess &other) const = default;
};

struct SlotRecord
{
    RecordedProcess helper; // leads the service's process group
    RecordedProcess office;
    QStringList pipes;
};

// The process `pid` with its start time now, or an empty one when it is gone.
RecordedProcess recordedProcess(pid_t pid);

// Makes `path` a folder of this account alone, owner-only: made when missing;
// a link or anything but a folder in its place is removed (never followed)
// and the folder made; a folder of this account with more rights is set back
// to owner-only. Each repair is logged; `repaired` tells whether there was
// one. False when the place holds another account's folder or the folder
// cannot be made.
bool ensurePrivateFolder(const QString &path, bool *repaired = nullptr);

// Removes `path` without following links: a link or a file is unlinked, a
// folder removed with what it holds (links in it removed, not followed).
void removeInPlace(const QString &path);

class ServiceSlot
{
public:
    ServiceSlot() = default;
    ~ServiceSlot();
    ServiceSlot(ServiceSlot &&other) noexcept;
    ServiceSlot &operator=(ServiceSlot &&other) noexcept;
    ServiceSlot(const ServiceSlot &) = delete;
    ServiceSlot &operator=(const ServiceSlot &) = delete;

    // Takes the first free slot of `folder` (0 … count-1) that is sound or can
    // be repaired, after ending what a killed session left in it.
    static ServiceSlot take(const QString &folder, int count);
    // Cleans slot `n` of `folder` when no session holds it; true when it held
    // something to end or remove.
    static bool cleanIfFree(const QString &folder, int n);

    bool held() const { return m_lock >= 0; }
    int number() const { return m_number; }
    const QString &path() const { return m_path; }
    // Whether the slot's folder had to be repaired when it was taken (what it
    // held may have been seen by others: its profile is made anew).
    bool repaired() const { return m_repaired; }

    // Writes what the session runs in the slot into its lock file.
    void record(const SlotRecord &record);
    SlotRecord recorded() const;
    // Ends what the record names, removes its pipes and the slot's temporary
    // folder, and clears the record. True when there was something.
    bool clean();
    void release();

private:
    int m_lock = -1;
    int m_number = -1;
    QString m_path;
    bool m_repaired = false;
};

} // namespace platform::excel
