#pragma once

#include "shell/Session.h"

#include <QString>
#include <QVariant>

// A small installation for the shell's tests: the folders below a root and a
// System.mdb with the path tables T_SYSTEM and T_FILEDIR, whose rows each
// test adds. Puts nothing into the session; call useAsSession() for that.
class TestInstallation
{
public:
    // Creates the folders and an empty System.mdb below `root`; with
    // `create` false, takes the installation that lies there already.
    explicit TestInstallation(const QString &root, bool create = true);

    const QString &root() const { return m_root; }
    plenora::InstallFolders folders() const { return plenora::InstallFolders::fromRoot(m_root); }
    QString systemMdbPath() const;
    void useAsSession() const;

    // Adds a row; an invalid QVariant stores NULL.
    void addFileRow(const QVariant &category, const QVariant &fileDir);
    void addDatabaseRow(const QVariant &category, const QVariant &filePath, const QVariant &password = QString());

    // Creates a database at `path` with one table T_Marker holding `marker`.
    static void createDatabase(const QString &path, const QString &password, const QString &marker);
    // The marker of the database at `path`.
    static QString markerOf(const QString &path, const QString &password);

    // All rows of a path table as "Category=path" lines, in the stored order.
    QStringList fileRows() const;
    QStringList databaseRows() const;

    // Runs one statement on System.mdb.
    void executeOnSystem(const QString &sql, const QVariantList &params = {}) const;

private:
    QStringList rows(const QString &sql) const;

    QString m_root;
};

// Copies the folder tree at `from` to `to` (which must not exist yet).
bool copyTree(const QString &from, const QString &to);
