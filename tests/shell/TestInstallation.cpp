/*
 * Builds a small installation on disk for tests and reads its contents back. The constructor makes
 * the folders and a System.mdb with its two path tables. Later calls that touch System.mdb open it
 * anew by path, with the password of the current settings, so no connection outlives a call. The
 * marker functions work on separate databases whose path and password the test chooses; the stored
 * marker tells one such file from another. copyTree() stands apart and duplicates a folder tree.
 */
#include "TestInstallation.h"

#include "platform/db/Database.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <stdexcept>

using platform::db::Database;

namespace {

QString systemPassword() { return platform::settings::Settings::current().systemMdbPassword(); }

} // namespace

TestInstallation::TestInstallation(const QString &root, bool create)
    : m_root(root)
{
    // Nothing on disk is checked or changed in this case; the object just remembers the root.
    if (!create)
        return;
    const plenora::InstallFolders f = folders();
    // The folders have to come first, since System.mdb is created inside g_SystemDir. mkpath()
    // also succeeds for a folder that already exists.
    for (const QString &folder : {f.g_ExcelDir, f.g_RateDir, f.g_SystemDir, f.g_OtherDir, f.g_TemplateDir}) {
        if (!QDir().mkpath(folder))
            throw std::runtime_error("cannot create a test folder");
    }
    Database system = Database::create(systemMdbPath(), systemPassword());
    system.executeScript(
        QStringLiteral("CREATE TABLE T_SYSTEM (Category TEXT, FilePath TEXT, Password TEXT, Remark TEXT);"
                       "CREATE TABLE T_FILEDIR (Category TEXT, FileDir TEXT, Remark TEXT);"));
}

QString TestInstallation::systemMdbPath() const { return folders().g_SystemDir + QStringLiteral("/System.mdb"); }

void TestInstallation::useAsSession() const { plenora::session().folders = folders(); }

void TestInstallation::addFileRow(const QVariant &category, const QVariant &fileDir)
{
    executeOnSystem(QStringLiteral("INSERT INTO T_FILEDIR (Category, FileDir, Remark) VALUES (?, ?, ?)"),
                    {category, fileDir, QStringLiteral("test row")});
}

void TestInstallation::addDatabaseRow(const QVariant &category, const QVariant &filePath, const QVariant &password)
{
    executeOnSystem(QStringLiteral("INSERT INTO T_SYSTEM (Category, FilePath, Password, Remark) VALUES (?, ?, ?, ?)"),
                    {category, filePath, password, QStringLiteral("test row")});
}

void TestInstallation::createDatabase(const QString &path, const QString &password, const QString &marker)
{
    Database db = Database::create(path, password);
    db.executeScript(QStringLiteral("CREATE TABLE T_Marker (Marker TEXT);"));
    db.execute(QStringLiteral("INSERT INTO T_Marker (Marker) VALUES (?)"), {marker});
}

QString TestInstallation::markerOf(const QString &path, const QString &password)
{
    Database db = Database::open(path, password);
    const auto rows = db.openRecordset(QStringLiteral("SELECT Marker FROM T_Marker"));
    // Reads the first row at most; a table without rows gives a null string.
    return rows.eof() ? QString() : rows.field(QStringLiteral("Marker")).toString();
}

QStringList TestInstallation::fileRows() const
{
    // The alias Path gives both path tables the same column names, which rows() relies on.
    return rows(QStringLiteral("SELECT Category, FileDir AS Path FROM T_FILEDIR"));
}

QStringList TestInstallation::databaseRows() const
{
    return rows(QStringLiteral("SELECT Category, FilePath AS Path FROM T_SYSTEM"));
}

void TestInstallation::executeOnSystem(const QString &sql, const QVariantList &params) const
{
    Database system = Database::open(systemMdbPath(), systemPassword());
    system.execute(sql, params);
}

QStringList TestInstallation::rows(const QString &sql) const
{
    Database system = Database::open(systemMdbPath(), systemPassword());
    QStringList lines;
    // A row with category Excel and path /a/b becomes "Excel=/a/b".
    for (auto rs = system.openRecordset(sql); !rs.eof(); rs.moveNext())
        lines << rs.field(QStringLiteral("Category")).toString() + u'=' + rs.field(QStringLiteral("Path")).toString();
    return lines;
}

bool copyTree(const QString &from, const QString &to)
{
    // An existing target is refused, so two trees are never merged.
    if (QFileInfo::exists(to) || !QDir().mkpath(to))
        return false;
    // Without the Hidden flag, dot files would be missing from the copy.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        // With from "/a" and to "/b", "/a/MDB/x.mdb" goes to "/b/MDB/x.mdb".
        const QString target = to + u'/' + source.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(path, target)) {
            // The first failure ends the copy and leaves what was copied so far in place.
            return false;
        }
    }
    return true;
}
