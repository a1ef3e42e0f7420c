#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace plenora {

struct InstallFolders;

// The message of a start that found System.mdb locked by another program.
QString systemMdbBusyText();

// The look-ups of databases and files by category through System.mdb, which
// lies in the System folder of the installation named by the session object
// (session().folders.g_SystemDir): CLS_SYSTEM without the start-up rewrite of
// the path rows. It links no widgets (library shell_resolver), so that the
// libraries without widgets (the writers' kit) resolve as the screens do;
// everything else uses CLS_SYSTEM, which is one of these.
//
// Keeps no state of its own: every look-up reads System.mdb anew (through a
// connection of platform::db::DatabasePool, kept open between calls), so a
// changed row counts from the next call on.
//
//   std::shared_ptr<platform::db::Database> db;
//   if (CLS_SYSTEM().setKeptDatabase(db, "WorkTable", ""))
//       db->execute(...);
//
// A program uses one connection per database file for its whole run: the
// calculation, the writers, the options and the rules all take the kept one
// (setKeptDatabase). ZOVFunc_SetDatabase opens a connection of the caller's
// own, for what must not touch a shared one (a file attached for the length
// of one operation, an exclusive hold).
//
// The look-ups never show a message and never throw: every failure is false,
// with the out argument left as it was.
class SystemResolver
{
public:
    // Opens the database of category `strDBType` for reading and writing into
    // `dbDataBase` (the caller owns it). A stored path ending in "/" is a folder
    // of per-product databases: the file is `strShohinCode` + ".mdb" there.
    // False when System.mdb, the row or the database cannot be read or opened
    // (a missing database is never created), or the product code holds a path
    // separator.
    bool ZOVFunc_SetDatabase(std::optional<platform::db::Database> &dbDataBase, const QString &strDBType,
                             const QString &strShohinCode) const;

    // The same look-up, but the connection comes from this thread's pool of
    // kept connections (platform::db::DatabasePool) and is shared: for the
    // databases that are read again and again, such as the rate databases.
    // System.mdb is still read at every call, so a changed row counts at once;
    // within one action that holds its look-ups (shell/HeldLookups.h) the
    // connection found first for the category and code is handed out again.
    bool setKeptDatabase(std::shared_ptr<platform::db::Database> &dbDataBase, const QString &strDBType,
                         const QString &strShohinCode) const;

    // Starts opening, off this thread, the kept connections that
    // setKeptDatabase will hand out for `strDBType` and each of `productCodes`
    // (see DatabasePool::openAhead): a screen about to read the rate databases
    // of several products has them opened while it does its other work. A
    // code that resolves to nothing is passed over; setKeptDatabase reports
    // its failure when it is asked.
    void openKeptDatabasesAhead(const QString &strDBType, const QStringList &productCodes) const;
    // The same for the databases of `categories`, each without a product code,
    // one after the other on one thread: the main menu's own databases.
    void openKeptDatabasesAhead(const QStringList &categories) const;
    // Starts opening System.mdb of the installation at `folders` off this
    // thread for the connection the first look-up of this thread takes: the
    // program's start, before its menu reads the path rows.
    static void openSystemMdbAhead(const InstallFolders &folders);

    // Where the database of category `strDBType` (and `strShohinCode`, as for
    // setKeptDatabase) is, and its password: for a connection opened or
    // prepared off this thread (DatabasePool::workAhead), since the look-up
    // itself reads System.mdb through this thread's connection. No value on
    // the failures of resolving named above.
    struct DatabaseFile
    {
        QString path;
        QString password;
    };
    std::optional<DatabaseFile> databaseFile(const QString &strDBType, const QString &strShohinCode) const;

    // Attaches the database of category `strDBType` (a category that names one
    // file) to the open connection `db` under `alias`, so that one transaction
    // spans both files. False, with nothing attached, on the same failures as
    // ZOVFunc_SetDatabase.
    bool attachDatabase(platform::db::Database &db, const QString &alias, const QString &strDBType) const;

    // Puts the stored path of file category `strCategory` into `strDir`. The
    // path is not checked. False when System.mdb or the row cannot be read.
    // Within one action that holds its look-ups (shell/HeldLookups.h) the
    // path found first for the category is handed out again.
    bool ZOVFunc_GetFilePath(const QString &strCategory, QString &strDir) const;

    // True when the last look-up of this thread (ZOVFunc_GetFilePath) failed
    // because another program kept System.mdb locked for the whole of the
    // database layer's wait: a start that fails so says that System.mdb is busy
    // (systemMdbBusyText), not that a file is missing.
    static bool systemMdbWasBusy();

protected:
    // The connection kept for System.mdb.
    static std::shared_ptr<platform::db::Database> keptSystemMdb();
    // A stored folder or file path of `category` moved into this installation.
    QString RebaseFileDir(const QString &category, const QString &fileDir) const;
    QString RebaseFilePath(const QString &category, const QString &filePath) const;

private:
    // Opens ahead the files of the (category, product code) look-ups that resolve;
    // the others are left to the look-up that needs them.
    void openResolvedAhead(const QList<std::pair<QString, QString>> &lookUps) const;
    bool resolveDatabase(const QString &strDBType, const QString &strShohinCode, QString &path,
                         QString &password) const;
};

} // namespace plenora
