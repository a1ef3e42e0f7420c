#include "shell/StartupSettings.h"

#include "shell/InterruptedUpdate.h"

#include "platform/settings/Settings.h"
#include "platform/settings/SettingsError.h"
#include "platform/ui/MessageBox.h"
#include "platform/boundary/FailedOperation.h"

#include <QLoggingCategory>

namespace plenora {

using platform::boundary::failedOperation;

namespace {

Q_LOGGING_CATEGORY(lcStartup, "plenora.startup")

using platform::settings::SettingsError;

QString problemText(SettingsError::Code code)
{
    switch (code) {
    case SettingsError::Code::InsecureFile:
        return QStringLiteral("設定ファイルを所有者だけが読み書きできるようにしてください（chmod 600）。");
    case SettingsError::Code::Unreadable: return QStringLiteral("設定ファイルを読み込めません。");
    case SettingsError::Code::Malformed: return QStringLiteral("設定ファイルの記述が正しくありません。");
    case SettingsError::Code::NotSet: return QStringLiteral("設定されていない項目があります。");
    }
    return QString();
}

} // namespace

bool loadStartupSettings(const QString &installationRoot)
{
    using platform::settings::Settings;
    // An update killed in its final moves is undone (or, once recorded,
    // finished) before anything of the installation is read.
    recoverInterruptedUpdate(installationRoot);
    try {
        Settings::setCurrent(Settings::load(installationRoot));
        return true;
    } catch (const SettingsError &e) {
        // The context names the file and, for a malformed file, the line or key;
        // the error never carries a value.
        failedOperation(lcStartup, e, "settings refused:");
        platform::ui::msgBox(QStringLiteral("起動できません。") + u'\n' + problemText(e.code()) + u'\n' + e.context(),
                             platform::ui::MsgButtons::OK, platform::ui::MsgIcon::Critical,
                             QStringLiteral("設定エラー"));
        return false;
    }
}

} // namespace plenora
