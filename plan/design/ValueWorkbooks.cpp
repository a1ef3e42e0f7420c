#include "plan/design/ValueWorkbooks.h"

#include "shell/MC_SYSTEM.h"
#include "shell/RefusedFile.h"
#include "shell/WorkbookLaunch.h"

#include "platform/fs/SafeFile.h"
#include "platform/text/CodePage.h"
#include "platform/text/TextError.h"
#include "platform/ui/Seams.h"
#include "shell/Boundary.h"

#include <QFileInfo>

namespace plenora {

using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::seams;

QString ValueWorkbooks::documentPath(const QString &strFileName)
{
    const QString file = strFileName + QStringLiteral(".xlsx");
    QString templateDir;
    if (!F_GetFilePath(QStringLiteral("Template"), templateDir))
        return file;
    return templateDir + QStringLiteral("/") + file;
}

bool ValueWorkbooks::bringToFront(const QString &strFileName)
{
    // A workbook this program started counts as open while its program runs,
    // even before the program shows the workbook.
    const auto found = m_started.constFind(strFileName);
    if (found != m_started.constEnd()) {
        if (seams().processLauncher().isRunning(found->pid)) {
            // The desktop decides whether another program's window may come
            // forward; the request is made all the same.
            seams().windowFinder().activateDocument(found->document);
            return true;
        }
        m_started.remove(strFileName);
    }
    // A copy opened otherwise (by an earlier run of this program, or by hand):
    // a process of this user whose command line names the workbook.
    return seams().windowFinder().activateDocument(documentPath(strFileName));
}

void ValueWorkbooks::start(const QString &strFileName)
{
    QString excel;
    if (!F_GetFilePath(QStringLiteral("Excel"), excel))
        return;
    const auto missing = [] {
        seams().messageBox().show({QStringLiteral("ファイルは存在しません"), QStringLiteral("ファイルエラー"),
                                   MsgIcon::Critical, MsgButtons::OK});
    };
    QString templateDir;
    if (!F_GetFilePath(QStringLiteral("Template"), templateDir)) {
        missing();
        return;
    }
    // A workbook that is not there would start the spreadsheet program on
    // nothing, with nothing said to the user: the missing file is named as
    // one the way a missing folder is.
    const QString document = documentPath(strFileName);
    if (!QFileInfo(document).isFile()) {
        missing();
        return;
    }
    // The workbook lies among the templates: it opens as a new workbook made
    // from it, so that the template is neither changed nor locked.
    const auto pid = startWorkbook(excel, document, WorkbookOpen::AsNewCopy);
    if (!pid) {
        seams().messageBox().show(
            {spreadsheetNotStartedText(), QStringLiteral("EXCELエラー"), MsgIcon::Critical, MsgButtons::OK});
        return;
    }
    m_started.insert(strFileName, Started{*pid, document});
}

QByteArray ValueWorkbooks::plenoraInfoContent(const QString &toolId, const QString &bunya)
{
    // The key fills the first nine columns and the colon stands in column 10,
    // as in the agency file that the workbooks also read; the workbooks read
    // it in the system code page.
    const QString text = QStringLiteral("TOOLID   :") + toolId + QStringLiteral("\r\n") + QStringLiteral("BUNYA    :")
                         + bunya + QStringLiteral("\r\n");
    return platform::text::toCp932(text);
}

void ValueWorkbooks::F_SetPlenoraInfoINIFile(const QString &toolId, const QString &bunya)
{
    QString path;
    if (!F_GetFilePath(QStringLiteral("PlenoraInfoINIFile"), path))
        return;
    // A link or anything but a regular file in its place is left alone and
    // the user told; the value workbook starts all the same, as for a
    // missing file.
    if (tellRefusedFile(path, FileUse::Write))
        return;
    // The file belongs to the workbooks' installation: it is rewritten, never
    // created.
    if (!QFileInfo(path).isFile())
        return;
    try {
        platform::fs::replaceFile(path, plenoraInfoContent(toolId, bunya));
    } catch (const platform::text::TextError &error) {
        // A tool id the code page cannot carry: the file keeps the previous one.
        failedOperation(lcBoundary, error, "PLENORAINFO:");
    } catch (const platform::fs::FsError &error) {
        // The workbooks then read the previous tool id; the user is not told.
        failedOperation(lcBoundary, error, "PLENORAINFO:");
    }
}

} // namespace plenora
