#include "platform/ui/WindowFinder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace platform::ui {

bool ProcessWindowFinder::activateDocument(const QString &document)
{
    if (document.isEmpty())
        return false;
    const QString wantedName = QFileInfo(document).fileName();
    const bool byPath = document.contains(QLatin1Char('/'));
    const QString wantedPath = byPath ? QFileInfo(document).absoluteFilePath() : QString();
    const qint64 self = ::getpid();
    const uint uid = ::geteuid();
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric || pid == self)
            continue;
        if (QFileInfo(proc.filePath(entry)).ownerId() != uid)
            continue;
        QFile cmdline(proc.filePath(entry) + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        // The first word is the program itself, the rest its arguments.
        for (qsizetype i = 1; i < args.size(); ++i) {
            const QString arg = QString::fromLocal8Bit(args.at(i));
            if (arg.isEmpty())
                continue;
            if (byPath ? QFileInfo(arg).absoluteFilePath() == wantedPath : QFileInfo(arg).fileName() == wantedName)
                return true;
        }
    }
    return false;
}

} // namespace platform::ui
