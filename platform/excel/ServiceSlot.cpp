/*
 * Hands out numbered working folders, each guarded by an flock on its own lock file, and clears
 * what an earlier session left there. take() opens and locks the file first, then checks the
 * folder, then cleans, so two sessions do not repair or clean one slot together. The lock file's
 * content is the record: serialize() and parse() turn it into text and back, and endRecorded()
 * kills the processes it names. The lock belongs to the open descriptor in m_lock, so a slot is
 * held until release() closes it.
 */
#include "platform/excel/ServiceSlot.h"

#include "platform/excel/OfficePipes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::excel {

namespace {

QByteArray native(const QString &path) { return QFile::encodeName(path); }

// Fields of /proc/<pid>/stat after the command's name: [0] the state, [2] the
// process group, [19] the start time.
QList<QByteArray> statFields(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The command's name may itself hold spaces and brackets, so the fields are counted from the
    // last ')'. "42 (a b) S 1 42" gives "S", "1", "42", which puts the process group at [2].
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0)
        return {};
    return line.mid(end + 2).split(' ');
}

bool ownProcess(pid_t pid)
{
    struct stat st
    {
    };
    return ::stat(native(QStringLiteral("/proc/%1").arg(pid)).constData(), &st) == 0 && st.st_uid == ::geteuid();
}

// The live processes of this account in process group `group`.
QList<pid_t> groupMembers(pid_t group)
{
    QList<pid_t> members;
    for (const QString &name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = pid_t(name.toInt(&number));
        // This program leaves itself out, so a cleanup cannot kill its own caller even when both
        // share a group.
        if (!number || pid == ::getpid())
            continue;
        const QList<QByteArray> fields = statFields(pid);
        if (fields.size() > 2 && fields[2].toInt() == group && fields[0] != "Z" && ownProcess(pid))
            members << pid;
    }
    return members;
}

bool alive(const RecordedProcess &process)
{
    // A pid of 0 (nothing recorded) or 1 is turned down before any lookup. The start time must
    // match as well, or a later process with the same id would be killed.
    return process.pid > 1 && recordedProcess(process.pid) == process && ownProcess(process.pid);
}

// Ends what a record names. The helper's group is ended while its leader is
// the process recorded, or gone (an id stays taken while a group of that
// number has members, so a group whose leader is gone is still the service's).
void endRecorded(const SlotRecord &record)
{
    QList<pid_t> ended;
    if (record.helper.pid > 1) {
        const RecordedProcess now = recordedProcess(record.helper.pid);
        // recordedProcess() gives pid 0 both for a process that is gone and for a zombie, so
        // members that outlive their leader are still found. A different start time means the id
        // now belongs to something else, and the group is left alone.
        if (now.pid == 0 || now == record.helper) {
            ended = groupMembers(record.helper.pid);
            for (const pid_t pid : ended)
                ::kill(pid, SIGKILL);
        }
    }
    if (alive(record.office)) {
        ::kill(record.office.pid, SIGKILL);
        ended << record.office.pid;
    }
    // Their pipes are removed once nothing listens on them any more.
    const QDeadlineTimer deadline(2000);
    // SIGKILL takes effect a little later, so each process is polled until its stat entry is gone
    // or shows a zombie. The two seconds are shared by the whole list; when they are over, the
    // cleanup goes on regardless.
    for (const pid_t pid : ended) {
        while (!deadline.hasExpired()) {
            const QList<QByteArray> fields = statFields(pid);
            if (fields.isEmpty() || fields[0] == "Z")
                break;
            QThread::msleep(5);
        }
    }
}

// Writes one line per entry, such as "helper 120 4500" (pid, start time) or "pipe /tmp/x". A
// process with pid 0 gets no line, so an empty record becomes empty text.
QString serialize(const SlotRecord &record)
{
    QString text;
    const auto process = [&](const char *what, const RecordedProcess &p) {
        if (p.pid > 0)
            text += QStringLiteral("%1 %2 %3\n").arg(QLatin1String(what)).arg(p.pid).arg(p.start);
    };
    process("helper", record.helper);
    process("office", record.office);
    for (const QString &pipe : record.pipes)
        text += QStringLiteral("pipe ") + pipe + u'\n';
    return text;
}

SlotRecord parse(const QByteArray &bytes)
{
    SlotRecord record;
    for (const QByteArray &line : bytes.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && (words[0] == "helper" || words[0] == "office")) {
            RecordedProcess &p = words[0] == "helper" ? record.helper : record.office;
            p.pid = pid_t(words[1].toInt());
            p.start = words[2].toULongLong();
        } else if (line.startsWith("pipe /")) {
            record.pipes << QString::fromUtf8(line.mid(5));
        }
    }
    return record;
}

} // namespace

RecordedProcess recordedProcess(pid_t pid)
{
    const QList<QByteArray> fields = statFields(pid);
    // The start time is field [19], so at least 20 fields are needed. A zombie counts as gone,
    // since it runs nothing any more.
    if (fields.size() < 20 || fields[0] == "Z")
        return {};
    return {pid, fields[19].toULongLong()};
}

bool ensurePrivateFolder(const QString &path, bool *repaired)
{
    if (repaired)
        *repaired = false;
    const QByteArray name = native(path);
    struct stat st
    {
    };
    // lstat looks at the link itself rather than its target, so a link to a proper folder still
    // lands in the branch that removes it.
    if (::lstat(name.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode) && st.st_uid != ::geteuid()) {
            qWarning("spreadsheet service: %s belongs to another account; not used", name.constData());
            return false;
        }
        if (!S_ISDIR(st.st_mode)) {
            qWarning("spreadsheet service: %s is not a folder (%s); removed and made anew", name.constData(),
                     S_ISLNK(st.st_mode) ? "a link" : "a file");
            if (::unlink(name.constData()) != 0)
                return false;
            if (repaired)
                *repaired = true;
        } else if ((st.st_mode & 07777) != 0700) {
            qWarning("spreadsheet service: %s had mode %04o; set back to 0700", name.constData(),
                     unsigned(st.st_mode & 07777));
            if (repaired)
                *repaired = true;
            return ::chmod(name.constData(), 0700) == 0;
        } else {
            return true;
        }
    }
    // Only the last folder of the path is made; its parent must exist. EEXIST is let through
    // because another process may have made the folder meanwhile, and the second lstat then
    // decides whether what stands there is acceptable.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return ::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
           && (st.st_mode & 077) == 0;
}

void removeInPlace(const QString &path)
{
    const QByteArray name = native(path);
    struct stat st
    {
    };
    if (::lstat(name.constData(), &st) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        ::unlink(name.constData());
        return;
    }
    // QDir removes a link it meets inside, never what it points to.
    QDir(path).removeRecursively();
}

ServiceSlot::~ServiceSlot() { release(); }

// The source is left with -1 for the lock, so its destructor closes nothing and the descriptor
// keeps a single owner.
ServiceSlot::ServiceSlot(ServiceSlot &&other) noexcept
    : m_lock(std::exchange(other.m_lock, -1))
    , m_number(std::exchange(other.m_number, -1))
    , m_path(std::move(other.m_path))
    , m_repaired(other.m_repaired)
{
}

ServiceSlot &ServiceSlot::operator=(ServiceSlot &&other) noexcept
{
    // Without this test, assigning a slot to itself would close its own lock. Otherwise the slot
    // held so far is given up before the new one is taken over.
    if (this != &other) {
        release();
        m_lock = std::exchange(other.m_lock, -1);
        m_number = std::exchange(other.m_number, -1);
        m_path = std::move(other.m_path);
        m_repaired = other.m_repaired;
    }
    return *this;
}

namespace {

// The slot's lock file, opened and checked: a regular file of this account,
// never through a link. -1 (logged) when it is not sound.
int openLock(const QString &folder, int n)
{
    const QByteArray path = native(QDir(folder).filePath(QStringLiteral("slot-%1.lock").arg(n)));
    // O_CLOEXEC keeps the descriptor out of programs started later, which would otherwise hold the
    // flock beyond this session. O_NOFOLLOW makes a link fail with ELOOP. A missing lock file is
    // created, even when cleanIfFree() is only looking.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        if (errno == ELOOP)
            qWarning("spreadsheet service: %s is a link; slot %d not used", path.constData(), n);
        return -1;
    }
    struct stat st
    {
    };
    // The checks use the open descriptor, so they apply to the very file that gets locked,
    // whatever happens to its name in between.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        qWarning("spreadsheet service: %s is not a file of this account; slot %d not used", path.constData(), n);
        ::close(fd);
        return -1;
    }
    if ((st.st_mode & 077) != 0) {
        qWarning("spreadsheet service: %s had mode %04o; set back to 0600", path.constData(),
                 unsigned(st.st_mode & 07777));
        ::fchmod(fd, 0600);
    }
    return fd;
}

} // namespace

ServiceSlot ServiceSlot::take(const QString &folder, int count)
{
    for (int n = 0; n < count; ++n) {
        const int fd = openLock(folder, n);
        if (fd < 0)
            continue;
        // With LOCK_NB a slot held by another session fails at once instead of waiting, and the
        // search moves to the next number.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        ServiceSlot slot;
        slot.m_lock = fd;
        slot.m_number = n;
        slot.m_path = QDir(folder).filePath(QStringLiteral("slot-%1").arg(n));
        bool repaired = false;
        // On failure the local slot goes out of scope, and its destructor closes the descriptor
        // and so drops the lock.
        if (!ensurePrivateFolder(slot.m_path, &repaired)) {
            // Another account's folder: the next slot.
            continue;
        }
        slot.m_repaired = repaired;
        slot.clean();
        return slot;
    }
    return {};
}

bool ServiceSlot::cleanIfFree(const QString &folder, int n)
{
    const int fd = openLock(folder, n);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    ServiceSlot slot;
    slot.m_lock = fd;
    slot.m_number = n;
    slot.m_path = QDir(folder).filePath(QStringLiteral("slot-%1").arg(n));
    struct stat st
    {
    };
    // A slot that is not a folder of this account is left to the start that takes it.
    if (::lstat(native(slot.m_path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        const SlotRecord record = slot.recorded();
        if (record.helper.pid == 0 && record.office.pid == 0)
            return false;
        // The record sits in the lock file and not in the folder, so processes and pipes can be
        // dealt with while the folder itself stays untouched.
        endRecorded(record);
        for (const QString &pipe : record.pipes)
            removeDeadPipe(pipe);
        slot.record({});
        return true;
    }
    return slot.clean();
}

void ServiceSlot::record(const SlotRecord &record)
{
    if (m_lock < 0)
        return;
    const QByteArray bytes = serialize(record).toUtf8();
    // The old text is cut off first; otherwise a shorter record would leave the tail of a longer
    // one behind it. An empty record simply leaves the file empty.
    if (::ftruncate(m_lock, 0) != 0 || ::pwrite(m_lock, bytes.constData(), size_t(bytes.size()), 0) != bytes.size())
        qWarning("spreadsheet service: the slot's record could not be written");
}

SlotRecord ServiceSlot::recorded() const
{
    if (m_lock < 0)
        return {};
    char buffer[8192];
    const ssize_t n = ::pread(m_lock, buffer, sizeof(buffer), 0);
    return n > 0 ? parse(QByteArray(buffer, n)) : SlotRecord{};
}

bool ServiceSlot::clean()
{
    if (m_lock < 0)
        return false;
    const SlotRecord was = recorded();
    const QString tmp = QDir(m_path).filePath(QStringLiteral("tmp"));
    // The file an older program recorded its group in: its group was ended by
    // then (the helper ends with the program), the file goes.
    const QString group = QDir(m_path).filePath(QStringLiteral("group"));
    struct stat st
    {
    };
    const bool stale = was.helper.pid > 0 || was.office.pid > 0 || !was.pipes.isEmpty()
                       || ::lstat(native(tmp).constData(), &st) == 0 || ::lstat(native(group).constData(), &st) == 0;
    if (!stale)
        return false;
    // The processes end before their pipes and files are removed, so nothing is still using them.
    // The record is cleared last: if the cleanup is interrupted, the next session still finds the
    // names.
    endRecorded(was);
    for (const QString &pipe : was.pipes)
        removeDeadPipe(pipe);
    removeInPlace(group);
    removeInPlace(tmp);
    record({});
    return true;
}

void ServiceSlot::release()
{
    // Closing the descriptor drops the flock. The record is not cleared here, so whatever it still
    // names is ended by the next session that takes the slot.
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
    m_number = -1;
    m_path.clear();
}

} // namespace platform::excel
