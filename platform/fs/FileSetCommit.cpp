#include "platform/fs/FileSetCommit.h"

#include "platform/fs/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace {

const QString JournalName = QStringLiteral(".commit-journal");

// One move of the journal, its paths absolute.
struct Move
{
    QString staged;
    QString target;
    bool existed = false; // a file was in the target's place: it is kept until the commit is recorded
};

struct Journal
{
    bool committed = false;
    QList<Move> moves;
    QStringList removals;
};

QByteArray bytesOf(const QString &path) { return QFile::encodeName(path); }

bool present(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(bytesOf(path).constData(), &st) == 0;
}

// The name a replaced or removed file is kept under until the commit is
// recorded: ".<name>.~before" beside it.
QString keptName(const QString &path)
{
    const QFileInfo info(path);
    return info.absolutePath() + u'/' + helperFilePrefix(info.fileName()) + QStringLiteral("before");
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(bytesOf(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void syncFile(const QString &path)
{
    const int fd = ::open(bytesOf(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QByteArray encode(const Journal &journal, const QDir &base)
{
    QJsonArray moves;
    for (const Move &m : journal.moves)
        moves.append(QJsonObject{{QStringLiteral("staged"), base.relativeFilePath(m.staged)},
                                 {QStringLiteral("target"), base.relativeFilePath(m.target)},
                                 {QStringLiteral("existed"), m.existed}});
    QJsonArray removals;
    for (const QString &r : journal.removals)
        removals.append(base.relativeFilePath(r));
    return QJsonDocument(QJsonObject{{QStringLiteral("state"),
                                      journal.committed ? QStringLiteral("committed") : QStringLiteral("prepared")},
                                     {QStringLiteral("moves"), moves},
                                     {QStringLiteral("removals"), removals}})
        .toJson();
}

// The first folder between `base` and the file at `path` (below it) that is
// a symbolic link; empty when there is none.
QString linkedFolder(const QString &base, const QString &path)
{
    const QStringList parts = QDir(base).relativeFilePath(path).split(u'/');
    QString folder = QDir(base).absolutePath();
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        folder += u'/' + parts[i];
        struct stat st
        {
        };
        if (::lstat(bytesOf(folder).constData(), &st) == 0 && S_ISLNK(st.st_mode))
            return folder;
    }
    return {};
}

// A path of the journal, inside the folder only and through no linked
// folder (a journal that names anything elsewhere is not the commit's own and
// is refused: its moves and removals could reach any file).
std::optional<QString> inside(const QDir &base, const QJsonValue &value)
{
    const QString relative = value.toString();
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return std::nullopt;
    const QString path = QDir::cleanPath(base.absoluteFilePath(relative));
    if (!path.startsWith(base.absolutePath() + u'/') || !linkedFolder(base.absolutePath(), path).isEmpty())
        return std::nullopt;
    return path;
}

std::optional<Journal> decode(const QByteArray &bytes, const QDir &base)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QString state = object.value(QStringLiteral("state")).toString();
    if (state != u"prepared" && state != u"committed")
        return std::nullopt;
    Journal journal;
    journal.committed = state == u"committed";
    for (const QJsonValue &value : object.value(QStringLiteral("moves")).toArray()) {
        const QJsonObject m = value.toObject();
        const auto staged = inside(base, m.value(QStringLiteral("staged")));
        const auto target = inside(base, m.value(QStringLiteral("target")));
        if (!staged || !target || !m.value(QStringLiteral("existed")).isBool())
            return std::nullopt;
        journal.moves.append({*staged, *target, m.value(QStringLiteral("existed")).toBool()});
    }
    for (const QJsonValue &value : object.value(QStringLiteral("removals")).toArray()) {
        const auto path = inside(base, value);
        if (!path)
            return std::nullopt;
        journal.removals.append(*path);
    }
    return journal;
}

// Writes the journal whole (a temporary file flushed and renamed over it,
// then the folder flushed): a kill leaves the earlier state or this one.
void writeJournal(const QString &folder, const Journal &journal)
{
    const QString path = fileSetJournal(folder);
    const QString temp = path + QStringLiteral(".tmp");
    ::unlink(bytesOf(temp).constData());
    // Readable by whoever of a group-shared installation starts it next.
    writeNewFile(temp, encode(journal, QDir(folder)), customerDataMode(folder));
    if (::rename(bytesOf(temp).constData(), bytesOf(path).constData()) != 0) {
        const int error = errno;
        ::unlink(bytesOf(temp).constData());
        throw FsError(FsError::Code::WriteFailed, path, error);
    }
    syncFolder(folder);
}

// Keeps the file at `path` under its kept name: a second link to it, or, on
// a file system without hard links, a copy with its mode.
bool keep(const QString &path)
{
    const QString kept = keptName(path);
    if (::link(bytesOf(path).constData(), bytesOf(kept).constData()) == 0)
        return true;
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EMLINK && errno != ENOSYS)
        return false;
    struct stat st
    {
    };
    if (::lstat(bytesOf(path).constData(), &st) != 0)
        return false;
    try {
        const std::optional<QByteArray> bytes = readRegularFile(path);
        if (!bytes)
            return false;
        // Whole or not at all under the kept name, which an undo puts back.
        const QString partial = kept + QStringLiteral(".tmp");
        ::unlink(bytesOf(partial).constData());
        writeNewFile(partial, *bytes, st.st_mode & 07777);
        if (::rename(bytesOf(partial).constData(), bytesOf(kept).constData()) != 0) {
            const int error = errno;
            ::unlink(bytesOf(partial).constData());
            errno = error;
            return false;
        }
    } catch (const FsError &error) {
        errno = error.error();
        return false;
    }
    return true;
}

// Puts back what a commit that was not recorded changed; true when all of it
// went back. Each step is safe to repeat: a recovery killed in turn is done
// again by the next one.
bool undo(const Journal &journal)
{
    bool whole = true;
    for (const QString &path : journal.removals) {
        const QString kept = keptName(path);
        if (present(kept) && ::rename(bytesOf(kept).constData(), bytesOf(path).constData()) != 0)
            whole = false;
    }
    for (auto m = journal.moves.crbegin(); m != journal.moves.crend(); ++m) {
        const QString kept = keptName(m->target);
        if (m->existed) {
            // Without a kept file the commit never got to this target (every
            // file is kept before the first one is replaced): it is the old one.
            if (present(kept)) {
                if (::rename(bytesOf(kept).constData(), bytesOf(m->target).constData()) != 0)
                    whole = false;
                // Kept and target still the same file: the rename changed nothing.
                else if (present(kept) && ::unlink(bytesOf(kept).constData()) != 0)
                    whole = false;
            }
        } else if (!present(m->staged) && present(m->target)) {
            // The staged file was moved into a place that had nothing.
            if (::unlink(bytesOf(m->target).constData()) != 0)
                whole = false;
        }
        if (present(m->staged) && ::unlink(bytesOf(m->staged).constData()) != 0)
            whole = false;
    }
    return whole;
}

// The kept files of a recorded commit, no longer needed.
bool dropKept(const Journal &journal, const std::function<void(int)> &beforeStep = {}, int *step = nullptr)
{
    bool whole = true;
    QStringList kept;
    for (const Move &m : journal.moves) {
        if (m.existed)
            kept.append(keptName(m.target));
    }
    for (const QString &path : journal.removals)
        kept.append(keptName(path));
    for (const QString &path : std::as_const(kept)) {
        if (beforeStep && step)
            beforeStep((*step)++);
        if (present(path) && ::unlink(bytesOf(path).constData()) != 0)
            whole = false;
    }
    return whole;
}

} // namespace

QString fileSetJournal(const QString &folder) { return QDir(folder).absoluteFilePath(JournalName); }

Recovery recoverFileSet(const QString &folder)
{
    const QString path = fileSetJournal(folder);
    if (!present(path)) {
        // A journal's temporary file without the journal: its commit never began.
        ::unlink(bytesOf(path + QStringLiteral(".tmp")).constData());
        return Recovery::Nothing;
    }
    std::optional<QByteArray> bytes;
    try {
        bytes = readRegularFile(path, 64 * 1024 * 1024);
    } catch (const FsError &) {
        bytes.reset();
    }
    const std::optional<Journal> journal = bytes ? decode(*bytes, QDir(folder)) : std::nullopt;
    if (!journal)
        throw FsError(FsError::Code::Unfinished, path, 0);
    const bool whole = journal->committed ? dropKept(*journal) : undo(*journal);
    if (!whole)
        throw FsError(FsError::Code::Unfinished, path, errno);
    for (const Move &m : journal->moves)
        syncFolder(QFileInfo(m.target).absolutePath());
    if (::unlink(bytesOf(path).constData()) != 0)
        throw FsError(FsError::Code::Unfinished, path, errno);
    ::unlink(bytesOf(path + QStringLiteral(".tmp")).constData());
    syncFolder(folder);
    return journal->committed ? Recovery::Completed : Recovery::Undone;
}

void commitFileSet(const QString &folder, const QList<StagedFile> &moves, const QStringList &removals,
                   const std::function<void(int step)> &beforeStep)
{
    recoverFileSet(folder);
    const QString base = QDir(folder).absolutePath();

    Journal journal;
    std::set<QString> folders;
    for (const StagedFile &s : moves) {
        const QString target = QFileInfo(s.target).absoluteFilePath();
        struct stat st
        {
        };
        if (!target.startsWith(base + u'/') || !QFileInfo(s.staged).absoluteFilePath().startsWith(base + u'/'))
            throw FsError(FsError::Code::WriteFailed, target, EXDEV);
        // What a recovery would refuse to touch is not begun.
        if (const QString linked = linkedFolder(base, target); !linked.isEmpty())
            throw FsError(FsError::Code::SymbolicLink, linked, 0);
        const bool existed = ::lstat(bytesOf(target).constData(), &st) == 0;
        // Only a file can be kept and put back; a folder or FIFO in a file's
        // place stops the commit before anything changed.
        if (existed && !S_ISREG(st.st_mode))
            throw FsError(FsError::Code::NotRegularFile, target, 0);
        journal.moves.append({QFileInfo(s.staged).absoluteFilePath(), target, existed});
        folders.insert(QFileInfo(target).absolutePath());
        // A kept name without a journal is what a commit left before it wrote one.
        ::unlink(bytesOf(keptName(target)).constData());
        // The staged file's bytes are on disk before the journal points at them.
        syncFile(s.staged);
    }
    for (const QString &r : removals) {
        const QString path = QFileInfo(r).absoluteFilePath();
        if (!present(path))
            continue;
        if (!path.startsWith(base + u'/'))
            throw FsError(FsError::Code::WriteFailed, path, EXDEV);
        if (const QString linked = linkedFolder(base, path); !linked.isEmpty())
            throw FsError(FsError::Code::SymbolicLink, linked, 0);
        journal.removals.append(path);
        folders.insert(QFileInfo(path).absolutePath());
        ::unlink(bytesOf(keptName(path)).constData());
    }

    int step = 0;
    auto next = [&] {
        if (beforeStep)
            beforeStep(step);
        ++step;
    };
    // A failed step: everything before it goes back, then the failure is told.
    bool undone = false;
    auto fail = [&](const QString &path, int error) {
        undone = true;
        if (!undo(journal))
            throw FsError(FsError::Code::Unfinished, path, error);
        ::unlink(bytesOf(fileSetJournal(folder)).constData());
        syncFolder(folder);
        throw FsError(FsError::Code::WriteFailed, path, error);
    };

    next();
    writeJournal(folder, journal);
    try {
        for (const Move &m : std::as_const(journal.moves)) {
            if (!m.existed)
                continue;
            next();
            if (!keep(m.target))
                fail(m.target, errno);
        }
        for (const Move &m : std::as_const(journal.moves)) {
            next();
            if (::rename(bytesOf(m.staged).constData(), bytesOf(m.target).constData()) != 0)
                fail(m.target, errno);
        }
        for (const QString &path : std::as_const(journal.removals)) {
            next();
            if (::rename(bytesOf(path).constData(), bytesOf(keptName(path)).constData()) != 0)
                fail(path, errno);
        }
        next();
        for (const QString &f : folders)
            syncFolder(f);
        Journal recorded = journal;
        recorded.committed = true;
        try {
            writeJournal(folder, recorded);
        } catch (const FsError &error) {
            fail(fileSetJournal(folder), error.error());
        }
    } catch (const FsError &error) {
        // A failure the caller's seam threw: the commit is undone as for any step.
        if (!undone) {
            if (!undo(journal))
                throw FsError(FsError::Code::Unfinished, error.path(), error.error());
            ::unlink(bytesOf(fileSetJournal(folder)).constData());
            syncFolder(folder);
        }
        throw;
    } catch (...) {
        if (!undo(journal))
            throw FsError(FsError::Code::Unfinished, fileSetJournal(folder), 0);
        ::unlink(bytesOf(fileSetJournal(folder)).constData());
        syncFolder(folder);
        throw;
    }
    // Recorded: the new set stands. What is left is tidying, which a later
    // recovery repeats if it is cut short.
    dropKept(journal, beforeStep, &step);
    next();
    ::unlink(bytesOf(fileSetJournal(folder)).constData());
    syncFolder(folder);
}

} // namespace platform::fs
