/*
 * Looks up the path of the set-plan help document, hands it to the shell-open seam and, when that
 * reports failure, shows the result code as a message; no state is kept between calls.
 */
#include "plan/design/SetPlanHelp.h"

#include "shell/MC_SYSTEM.h"

#include "platform/ui/Seams.h"

namespace plenora {

using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::seams;
using platform::ui::ShellOpen;

// The code alone picks the text, and success is not recognised here: a code without a case of its
// own, a successful one included, gets the text of the default branch. Callers therefore test
// ShellOpen::succeeded first.
QString setPlanHelpErrorText(int result)
{
    switch (result) {
    case ShellOpen::FileNotFound: return QStringLiteral("ヘルプファイルがありません。");
    case ShellOpen::PathNotFound: return QStringLiteral("ヘルプファイルパスが見つかりません。");
    case ShellOpen::AccessDenied: return QStringLiteral("アクセスが拒否されました。");
    case ShellOpen::OutOfMemory: return QStringLiteral("メモリ不足です。");
    case ShellOpen::BadFormat: return QStringLiteral("無効なExeファイルです。");
    case ShellOpen::SharingViolation: return QStringLiteral("共有違反が発生しました。");
    case ShellOpen::AssociationIncomplete: return QStringLiteral("不完全なまたは無効のファイル関連付けです。");
    case ShellOpen::DdeTimeout: return QStringLiteral("DDE Time out");
    case ShellOpen::DdeFailed: return QStringLiteral("DDE transaction failed");
    case ShellOpen::DdeBusy: return QStringLiteral("DDE busy");
    case ShellOpen::NoAssociation: return QStringLiteral("ファイル拡張のための関連付けがありません。");
    case ShellOpen::DllNotFound: return QStringLiteral("PDFViewがありません。");
    default: return QStringLiteral("不明なエラーです。");
    }
}

void openSetPlanHelp()
{
    QString path;
    // The path comes back through the reference argument and is used only when the lookup returns
    // true; a false result ends the call before the shell or the message box is reached.
    if (!F_GetFilePath(QStringLiteral("SetPlanHelpFile"), path))
        return;
    const int result = seams().shellOpen().open(path);
    if (ShellOpen::succeeded(result))
        return;
    // Only a failed open gets this far, so the text shown belongs to a real error code.
    seams().messageBox().show(
        {setPlanHelpErrorText(result), QStringLiteral("ファイルオープンエラー"), MsgIcon::Critical, MsgButtons::OK});
}

} // namespace plenora
