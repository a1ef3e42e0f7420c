/*
 * Builds one template installation per process, gives each QuorinInstallation a copy of it, and
 * reads or hashes files for the tests. The constructor copies the tree, then rewrites its path
 * rows through the shell's session, so making a fixture already changes process-wide state.
 * useAsSession is a separate, later step that resets the second program's session and points it at
 * the copy's OTHER folder.
 */
#include "QuorinFixture.h"

#include "second/core/A_Main.h"
#include "second/core/QuorinSession.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/GroupDesigns.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <stdexcept>

namespace {

bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Cutting off `from` leaves the leading slash: "/t/inst/OTHER/a.ini" under "/t/inst" gives
        // "/OTHER/a.ini".
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(path, target)) {
            // QFile::copy does not overwrite, so a file already at the target ends the copy too.
            return false;
        }
    }
    return true;
}

const QString &prototype()
{
    // Declared before `root`, so the folder exists when the lambda builds into it, and it is
    // removed when the process ends.
    static QTemporaryDir dir;
    static const QString root = [] {
        const QString r = dir.path() + QStringLiteral("/inst");
        const install::TableData agencies{
            QStringLiteral("UserData"),
            QString(),
            QStringLiteral("T_DairitenJyoho"),
            {QStringLiteral("ID"), QStringLiteral("Dairitentoriatsukaisha"), QStringLiteral("Dairitenmei"),
             QStringLiteral("Dairitenjyusho"), QStringLiteral("Dairitendenwabango")},
            {{12, QStringLiteral(" 山田　一郎 "), QStringLiteral("  みなと保険サービス　"),
              QStringLiteral("東京都港区"), QStringLiteral("03-0000-0012")},
             {13, QStringLiteral("佐藤"), QStringLiteral("代理店名を入力"), QString(), QString()}}};
        install::makeMinimalInstallation(r, {agencies}, {&install::writeGroupDesigns});
        return r;
    }();
    return root;
}

} // namespace

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// m_dir is declared before m_root, so its path is ready here.
QuorinInstallation::QuorinInstallation()
    : m_root(m_dir.path() + QStringLiteral("/root"))
{
    if (!copyTree(prototype(), m_root))
        throw std::runtime_error("cannot copy the test installation");
    // The main program points the path rows at its installation at each start;
    // the copy gets its own rows so.
    plenora::session().folders = plenora::InstallFolders::fromRoot(m_root);
    if (!plenora::CLS_SYSTEM().ZOVFunc_SetFilePath())
        throw std::runtime_error("cannot point the test installation's paths at it");
}

void QuorinInstallation::useAsSession() const
{
    quorin::resetSession();
    if (!quorin::F_SetRootFolders(other()))
        throw std::runtime_error("the test installation has no root");
}

// The keys are absolute paths, so only snapshots of the same installation compare. Folders are not
// recorded: a new empty one leaves the map equal.
std::map<QString, QByteArray> QuorinInstallation::snapshot() const
{
    std::map<QString, QByteArray> files;
    QDirIterator it(m_root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256);
    }
    return files;
}
