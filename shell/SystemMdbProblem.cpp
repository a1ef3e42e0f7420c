/*
 * Diagnoses why System.mdb cannot be used, going from the cheapest check to the real one:
 * existence, read permission, write permission, then opening it through the pool with the
 * configured password. The first failure decides the message, so the order keeps a permission
 * problem from being reported as damage or a wrong password. Permission messages also name a
 * foreign owner when there is one.
 */
#include "shell/SystemMdbProblem.h"

#include "shell/Session.h"

#include "platform/db/DatabasePool.h"
#include "platform/db/DbError.h"
#include "platform/settings/Settings.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plenora {

namespace {

// The account that owns `path`, by name where the system knows it; empty for
// this process's own.
QString otherOwner(const QByteArray &path)
{
    struct stat st
    {
    };
    // A path that cannot be examined gives the same empty answer as one of our own, so no note is
    // added for it.
    if (::stat(path.constData(), &st) != 0 || st.st_uid == ::geteuid())
        return QString();
    std::vector<char> buffer(16384);
    struct passwd entry
    {
    };
    struct passwd *found = nullptr;
    if (::getpwuid_r(st.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    // Without an account entry, the numeric user id is shown instead.
    return QString::number(st.st_uid);
}

// "（ほかのアカウント「x」のインストールです。）" when the file or its folder is another's.
QString anotherAccountsNote(const QByteArray &file, const QByteArray &folder)
{
    QString owner = otherOwner(file);
    if (owner.isEmpty())
        owner = otherOwner(folder);
    if (owner.isEmpty())
        return QString();
    return QStringLiteral("（ほかのアカウント「%1」のインストールです。）").arg(owner);
}

} // namespace

QString systemMdbProblem()
{
    const QString path = session().folders.g_SystemDir + QStringLiteral("/System.mdb");
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(session().folders.g_SystemDir);
    struct stat st
    {
    };
    if (::stat(file.constData(), &st) != 0) {
        // EACCES means a folder on the way may not be searched, so whether the file exists is
        // unknown; other errors are reported as a missing file.
        if (errno == EACCES)
            return path + QStringLiteral("を読み取る権限がこのアカウントにありません。")
                   + anotherAccountsNote(file, folder);
        return path + QStringLiteral("がありません。");
    }
    // AT_EACCESS tests the effective user, the same identity that otherOwner compares with.
    if (::faccessat(AT_FDCWD, file.constData(), R_OK, AT_EACCESS) != 0)
        return path + QStringLiteral("を読み取る権限がこのアカウントにありません。")
               + anotherAccountsNote(file, folder);
    // The folder needs write and search permission too, without which no file can be created
    // beside the database.
    if (::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) != 0
        || ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return path + QStringLiteral("に書き込む権限がこのアカウントにありません。")
               + anotherAccountsNote(file, folder);
    try {
        platform::db::DatabasePool::open(path, platform::settings::Settings::current().systemMdbPassword());
    } catch (const platform::db::DbError &error) {
        if (error.code() == platform::db::DbError::Code::Busy)
            return path + QStringLiteral("は他のプログラムが使用中です。");
        return path + QStringLiteral("が壊れているか、設定のパスワードで開けません。");
    } catch (const std::exception &) {
        return path + QStringLiteral("を開けません。");
    }
    return QString();
}

} // namespace plenora
