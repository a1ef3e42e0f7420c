/*
 * Checks that a path names an existing workbook, looks up the spreadsheet program and starts it
 * with that path. The check comes first, so a bad path is reported even where no program is known.
 */
#include "second/core/A_Workbook.h"

#include "second/core/CoreLog.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/WorkbookLaunch.h"

#include <QFileInfo>

namespace quorin {

namespace {

bool isWorkbookFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return false;
    // Only the part after the last dot counts: "plan.v2.XLSX" gives "xlsx".
    const QString suffix = info.suffix().toLower();
    return suffix == u"xls" || suffix == u"xlsx" || suffix == u"xlsm";
}

} // namespace

bool F_OpenIllustrationWorkbook(const QString &path, QString &detail)
{
    detail.clear();
    if (!isWorkbookFile(path)) {
        detail = QStringLiteral("複数人　設計書Excelファイル[") + path + QStringLiteral("]が見つかりません。");
        return false;
    }
    QString program;
    // Without a program path the answer is True and `detail` stays empty, so the caller has
    // nothing to report.
    if (!plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("Excel"), program) || program.isEmpty()) {
        qCWarning(lcQuorinCore) << "no spreadsheet program to open the illustration workbook with";
        return true;
    }
    if (!plenora::startWorkbook(program, path)) {
        qCWarning(lcQuorinCore) << "the spreadsheet program" << program << "did not start";
        detail = plenora::spreadsheetNotStartedText();
        return false;
    }
    return true;
}

} // namespace quorin
