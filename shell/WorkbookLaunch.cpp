#include "shell/WorkbookLaunch.h"

#include "platform/ui/Cursors.h"
#include "platform/ui/Seams.h"

namespace plenora {

QStringList workbookArguments(const QString &workbook, WorkbookOpen how)
{
    if (how == WorkbookOpen::AsNewCopy)
        return {QStringLiteral("-n"), workbook};
    return {workbook};
}

std::optional<qint64> startWorkbook(const QString &program, const QString &workbook, WorkbookOpen how)
{
    // The wait pointer while the start is watched (up to the seam's first
    // moments when the program keeps running).
    platform::ui::WaitCursor wait;
    // The workbook is an argument of its own, never part of a command line.
    return platform::ui::seams().processLauncher().start(program, workbookArguments(workbook, how), QString());
}

QString spreadsheetNotStartedText() { return QStringLiteral("EXCELを起動できませんでした。"); }

} // namespace plenora
