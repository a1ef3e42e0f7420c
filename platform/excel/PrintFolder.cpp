#include "platform/excel/PrintFolder.h"

#include "platform/excel/ExcelError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::excel {

namespace {

const QString kLockName = QStringLiteral(".lock");
// A folder without its lock file was left between its making and its locking,
// which takes no time: it is stale once this old.
constexpr qint64 kUnlockedAgeSeconds = 600;

// The SIGTERM of a print: taken in while a print folder exists.
int g_folders = 0;
volatile sig_atomic_t g_terminating = 0;
struct sigaction g_previous
{
};

extern "C" void holdTermination(int) { g_terminating = 1; }

void holdTerminationWhilePrinting()
{
    if (g_folders++ > 0)
        return;
    struct sigaction held
    {
    };
    held.sa_handler = holdTermination;
    sigemptyset(&held.sa_mask);
    ::sigaction(SIGTERM, &held, &g_previous);
}

// The last print folder is gone: SIGTERM goes back to what it was and, when
// one came meanwhile, takes its course now.
void releaseTermination()
{
    if (--g_folders > 0)
        return;
    ::sigaction(SIGTERM, &g_previous, nullptr);
    if (g_terminating) {
        g_terminating = 0;
        ::raise(SIGTERM);
    }
}

int openLock(const QString &folder, int flags)
{
    return ::open(QFile::encodeName(QDir(folder).filePath(kLockName)).constData(), flags | O_CLOEXEC, 0600);
}

} // namespace

QString printFolderPrefix() { return QStringLiteral("plenora-print-"); }

bool printTerminating() { return g_terminating != 0; }

PrintFolder::PrintFolder()
{
    // mkdtemp makes the folder owner-only (0700) from the start.
    QByteArray pattern = QFile::encodeName(QDir::temp().filePath(printFolderPrefix() + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(pattern.data())) {
        const int error = errno;
        throw ExcelError(ExcelErrorCode::PrintFailed, QStringLiteral("no print folder: ") + qt_error_string(error),
                         error == ENOSPC ? print::OutputFailure::DiskFull
                                         : print::fileWriteFailure(QDir::tempPath() + QStringLiteral("/x"), 1));
    }
    m_path = QFile::decodeName(pattern);
    holdTerminationWhilePrinting();
    m_lock = openLock(m_path, O_RDWR | O_CREAT | O_EXCL);
    if (m_lock < 0 || ::flock(m_lock, LOCK_EX) != 0) {
        const int error = errno;
        if (m_lock >= 0)
            ::close(m_lock);
        QDir(m_path).removeRecursively();
        releaseTermination();
        throw ExcelError(ExcelErrorCode::PrintFailed, QStringLiteral("print folder lock: ") + qt_error_string(error),
                         error == ENOSPC ? std::optional(print::OutputFailure::DiskFull) : std::nullopt);
    }
}

PrintFolder::~PrintFolder()
{
    QDir(m_path).removeRecursively();
    ::close(m_lock);
    releaseTermination();
}

QString PrintFolder::filePath(const QString &name) const { return QDir(m_path).filePath(name); }

QStringList stalePrintFolders()
{
    QStringList stale;
    const QDir temp = QDir::temp();
    const QFileInfoList folders = temp.entryInfoList({printFolderPrefix() + QStringLiteral("*")},
                                                     QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &folder : folders) {
        // Only our own folders, and never through a link.
        if (folder.isSymLink() || folder.ownerId() != ::geteuid())
            continue;
        const QString path = folder.absoluteFilePath();
        const int lock = openLock(path, O_RDWR | O_NOFOLLOW);
        if (lock >= 0) {
            // The lock is free once the print that held it ended, however it ended.
            if (::flock(lock, LOCK_EX | LOCK_NB) == 0)
                stale << path;
            ::close(lock);
        } else if (errno == ENOENT
                   && folder.lastModified().secsTo(QDateTime::currentDateTime()) > kUnlockedAgeSeconds) {
            stale << path;
        }
    }
    return stale;
}

int removeStalePrintFolders()
{
    int removed = 0;
    for (const QString &path : stalePrintFolders()) {
        if (QDir(path).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace platform::excel
