#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/RowView.h"

#include <QString>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::db {

class RowWriter;

// One open database file (a keyed SQLCipher file, or a plain one for an empty
// password). Move-only; closing happens in the destructor on every path.
//
//   Database db = Database::open(path, password);
//   Recordset rs = db.openRecordset(
//       "SELECT FilePath, Password FROM T_SYSTEM WHERE Category = ?", {category});
//   if (!rs.eof()) path = rs.field("FilePath").toString();
//
// Statements are Jet SQL (see translateJetSql); values always go in as bound
// "?" parameters, in order. Parameter values: an invalid QVariant is NULL;
// bool is stored 0/1; integers, double, QString, QByteArray as themselves;
// QDate / QDateTime / QTime as ISO text; platform::text::Money as its raw
// count of ten-thousandths.
//
// Every failure throws DbError; its message names the file or the statement,
// never a password or key. A Database is used by one thread at a time.
class Database
{
public:
    // Opens an existing file for reading and writing, shared. Never creates a
    // file. Throws DbError(NotFound) when there is no file at the path,
    // DbError(NotADatabase) when the password is wrong or the file is damaged
    // or empty (checked at once by a first read), DbError(Busy) when it stays
    // locked. An empty password opens an unencrypted file. A symbolic link at the
    // path is never followed (NotADatabase).
    static Database open(const QString &path, const QString &password);
    // The same, waiting at most `busyTimeoutMs` for a lock, in the open's own
    // read as in every statement after it: for a second reader of a file that
    // a first connection holds in a read transaction, where a writer waiting
    // for that first connection must not be waited for in turn.
    static Database open(const QString &path, const QString &password, int busyTimeoutMs);

    // Creates a new, empty database file (the installation builder's use), for
    // its owner alone (0600; 0660 in a group-shared, set-group-ID folder).
    // Throws DbError(AlreadyExists) when a file or a link is at the path.
    static Database create(const QString &path, const QString &password);

    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    ~Database();

    // How long a statement waits for a lock another connection holds before
    // it fails with DbError(Busy); five seconds from the open.
    void setBusyTimeout(int milliseconds);

    // Runs one statement; returns the number of rows it changed.
    int execute(const QString &sql, const QVariantList &params = {});

    // Runs one statement once for each parameter list, prepared once (bulk
    // inserts of the installation builder); returns the rows changed in all.
    int executeMany(const QString &sql, const QList<QVariantList> &paramLists);

    // Many rows through one statement without a list of variants in between:
    // see RowWriter.

    // Runs one query and returns all its rows (see Recordset).
    Recordset openRecordset(const QString &sql, const QVariantList &params = {});
    // Runs one query and hands each row to `visit` as the engine reads it,
    // keeping none: for a long list turned into something else at once (the
    // saved-design listing). The statement is open during the calls: `visit`
    // may read this database through other statements (each is prepared on
    // its own while this one runs) but must not write to it; an exception
    // from it ends the query and goes to the caller.
    void forEachRow(const QString &sql, const QVariantList &params, const std::function<void(const RowView &)> &visit);

    // Runs a script of plain engine SQL (several statements, no Jet translation,
    // no parameters) in one transaction: the schema and seed files of the
    // installation. Nothing of it stays when a statement fails.
    void executeScript(const QString &script);

    // Attaches a second existing database file to this connection under
    // `alias`, so that one transaction spans both files; its tables are then
    // named "<alias>.<table>". `alias` must be a plain identifier (letters,
    // digits, "_", not starting with a digit); the file must exist (it is never
    // created) and open with `password` (empty: an unencrypted file). Throws
    // DbError(InvalidParameter) for a bad alias, DbError(NotFound) for a missing
    // file, DbError(NotADatabase) for a wrong password or a damaged file and
    // for a symbolic link in the file's place (never followed, as by open).
    void attach(const QString &alias, const QString &path, const QString &password);

    // Detaches a file attached under `alias`. Throws DbError(Sql) when nothing
    // is attached under it.
    void detach(const QString &alias);

    // True when a file is attached under `alias`.
    bool isAttached(const QString &alias) const;

    // Linked tables: names of this database that stand for a table of another
    // database file, kept in the file itself (table plenora_links: name, file,
    // table, password) like the connection text of a linked table.
    //
    //   db.setLink("L1001", dataFile, "T1001", dataSetPassword);
    //   db.execute("UPDATE L1001 SET T1001_SENTAKU = ? WHERE T1001_KOKYAKU_ID = ?", {...});
    //
    // Opening a database attaches the files of its links (one attachment per
    // file and password); statements then read and write a link's table under
    // the link's name, also qualified ("L1001.T1001_KOKYAKU_ID"). A link whose
    // file is missing or no longer opens with its password stays unattached
    // and a statement that uses it fails with DbError(Sql).
    //
    // setLink points one link at a file and refreshes it: the file is attached
    // and checked first, so a missing file or a wrong password throws
    // (NotFound, NotADatabase) and leaves the link as it was. Names and tables
    // are plain identifiers (DbError(InvalidIdentifier) otherwise). The
    // password is stored in this file, which its own key protects.
    void setLink(const QString &name, const QString &path, const QString &sourceTable, const QString &password);
    // The file a link points at (empty when there is no such link).
    QString linkPath(const QString &name) const;
    // Detaches every linked file (a file must be free before it is re-keyed)
    // and attaches them again; a link whose file fails stays unattached.
    void detachLinks();
    void refreshLinks();

    // Changes the key of this database file from its password to
    // `newPassword` (see openExclusive). Throws DbError(InvalidParameter) for an
    // empty new password and DbError(Sql) when the engine refuses.
    void rekey(const QString &newPassword);

    // Opens an existing keyed file as open() does and takes an exclusive lock
    // on it that lasts until it is closed: no other connection can read or
    // write it meanwhile. Throws DbError(Busy) when another connection holds
    // it.
    static Database openExclusive(const QString &path, const QString &password);

    // Sets the numbering of the AUTOINCREMENT key of `table` back to its start:
    // once the table is empty the next row gets 1. Throws DbError for a name
    // that is no plain identifier.
    void resetAutoNumber(const QString &table);

    // Keeps this connection's read of its file open until the last holder of
    // the returned hold lets go of it: the statements in between find the
    // file locked for reading already, so that none takes the lock again,
    // looks for a journal a crash left or reads the file's change counter.
    // For a file that other connections do not write meanwhile (the rate
    // files, during a report run): their commits wait for the hold's end, as
    // for any reader's, and their changes are seen after it. Writes through
    // this connection go on as before. A second call while a hold lives hands
    // out the same; null when nothing can be held (a file without tables, or
    // a lock another connection keeps), and the reads then go as without it.
    // A hold that outlives the connection keeps nothing.
    std::shared_ptr<void> holdReads();

    // The row id of the last row inserted through this connection.
    qint64 lastInsertId() const;

    // True while a transaction is open on this connection.
    bool inTransaction() const;

    // A mark of what the files of this connection hold: it changes when
    // another connection (of this process or another program) commits a change
    // to the main file or to an attached one, and when this connection
    // changes a row. Two equal marks of the same connection, with the same
    // files attached in between, stand for the same contents: a result worked
    // out from the files may be kept while the mark stays. Throws DbError.
    QByteArray contentMark() const;
    // The part of contentMark() that only other connections change: equal
    // before and after a change through this connection when nobody else
    // committed one in between. Throws DbError.
    QByteArray othersMark() const;

    // True when the file at path() is no longer the file this connection has
    // open: it was deleted, renamed away or replaced by another file. With an
    // alias: the same for the file attached under it (true when none is).
    bool fileHasMoved() const;
    bool fileHasMoved(const QString &alias) const;

    // From now on every statement of this connection fails (DbError(Sql),
    // "interrupted") as soon as `stop` is true, also one that is
    // running when another thread sets it and every one started later; null
    // lets statements run again. `stop` must outlive its use here: a long
    // read on a thread of its own is so ended when its program quits.
    void stopWhen(const std::atomic<bool> *stop);

    const QString &path() const;
    bool isOpen() const;
    // Closes now; later calls throw DbError(Closed).
    void close();

private:
    friend class RowWriter;
    struct Connection;
    struct Link;
    explicit Database(std::unique_ptr<Connection> connection);
    void loadLinks();
    QString attachLinkFile(const QString &path, const QString &password);
    void dropUnusedLinkFiles();
    void clearStatementCache();
    static Database connect(const QString &path, const QString &password, bool create, int busyTimeoutMs);
    sqlite3 *handle() const;
    // A statement of its own (not from the cache), for RowWriter to finalize.
    sqlite3_stmt *prepare(const QString &jetSql);

    std::unique_ptr<Connection> m_connection;
    QString m_path;
};

} // namespace platform::db
