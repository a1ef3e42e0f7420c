#include "shell/SpreadsheetLocator.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace plenora {

namespace {
const QString DefaultProgramFolder = QStringLiteral("/usr/lib/libreoffice/program");
}

QString spreadsheetProgramFolder()
{
    const QString onPath = QStandardPaths::findExecutable(QString::fromUtf16(SpreadsheetExecutableName));
    if (!onPath.isEmpty()) {
        // PATH usually holds a link; the program folder is where the link leads.
        const QString real = QFileInfo(onPath).canonicalFilePath();
        if (!real.isEmpty())
            return QFileInfo(real).absolutePath();
    }
    return DefaultProgramFolder;
}

} // namespace plenora
