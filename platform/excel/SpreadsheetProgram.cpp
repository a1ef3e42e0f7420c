/*
 * Finds the LibreOffice executable and starts it with a workbook. A path given to setExecutable
 * wins; otherwise executable() joins the program's name to folder(), which searches the PATH first
 * and falls back to the standard folder. Application::Path reports folder() and so does not
 * reflect a configured path.
 */
#include "platform/excel/SpreadsheetProgram.h"

#include "platform/excel/Application.h"
#include "platform/ui/ProcessLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform::excel {

namespace {

QString &configuredExecutable()
{
    static QString path;
    return path;
}

} // namespace

QString SpreadsheetProgram::executableName() { return QStringLiteral("soffice"); }

QString SpreadsheetProgram::standardFolder() { return QStringLiteral("/usr/lib/libreoffice/program"); }

QString SpreadsheetProgram::folder()
{
    const QString onPath = QStandardPaths::findExecutable(executableName());
    if (!onPath.isEmpty()) {
        // /usr/bin/soffice is a link into the program folder; the folder is the link's target's.
        const QString target = QFileInfo(onPath).canonicalFilePath();
        // canonicalFilePath is empty when the target cannot be resolved; the folder of the entry
        // found on the PATH is used then.
        return QFileInfo(target.isEmpty() ? onPath : target).absolutePath();
    }
    return standardFolder();
}

QString SpreadsheetProgram::executable()
{
    if (!configuredExecutable().isEmpty())
        return configuredExecutable();
    return QDir(folder()).filePath(executableName());
}

// An empty path brings back the search, since executable() tests for emptiness at each call.
void SpreadsheetProgram::setExecutable(const QString &path) { configuredExecutable() = path; }

std::optional<qint64> SpreadsheetProgram::startWithWorkbook(ui::ProcessLauncher &launcher, const QString &workbook)
{
    return launcher.start(executable(), {workbook});
}

QString Application::Path() const { return SpreadsheetProgram::folder(); }

} // namespace platform::excel
