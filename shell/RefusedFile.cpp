/*
 * Explains a file access that was refused because of what lies at the path. tellRefusedFile checks
 * the path itself, so a false answer leaves the caller to report any other cause of the failure.
 */
#include "shell/RefusedFile.h"

#include "platform/fs/SafeFile.h"
#include "platform/ui/MessageBox.h"

namespace plenora {

QString refusedFileText(const QString &path, FileUse use)
{
    return path + QStringLiteral("はシンボリックリンクか通常のファイルでないため、")
           + (use == FileUse::Read ? QStringLiteral("読み込んでいません。") : QStringLiteral("書き込んでいません。"));
}

bool tellRefusedFile(const QString &path, FileUse use)
{
    if (!platform::fs::notRegularFileInPlace(path))
        return false;
    platform::ui::msgBox(refusedFileText(path, use), platform::ui::MsgButtons::OK, platform::ui::MsgIcon::Exclamation,
                         QStringLiteral("ファイルエラー"));
    return true;
}

} // namespace plenora
