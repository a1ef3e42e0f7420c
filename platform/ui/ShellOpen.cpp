/*
 * Checks the document on disk, then hands its absolute path to a detached xdg-open, so Success
 * means only that the opener started.
 */
#include "platform/ui/ShellOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform::ui {

int DesktopShellOpen::open(const QString &document)
{
    const QFileInfo info(document);
    // The folder is tested before the file: a bad folder gives 3, a bad name in an existing folder
    // 2.
    if (document.isEmpty() || !info.dir().exists())
        return document.isEmpty() ? FileNotFound : PathNotFound;
    if (!info.exists())
        return FileNotFound;
    if (!info.isReadable())
        return AccessDenied;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return NoAssociation;
    if (!QProcess::startDetached(opener, {info.absoluteFilePath()}))
        return NoAssociation;
    return Success;
}

} // namespace platform::ui
