#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariantList>

#include <memory>

struct sqlite3;

namespace platform::db {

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
    // locked. An empty password opens an unencrypted file.
    static Database open(const QString &path, const QString &password);

    // Creates a new, empty database file (the installation builder's use).
    // Throws DbError(AlreadyExists) when a file is at the path.
    static Database create(const QString &path, const QString &password);

    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    ~Database();

    // Runs one statement; returns the number of rows it changed.
    int execute(const QString &sql, const QVariantList &params = {});

    // Runs one statement once for each parameter list, prepared once (bulk
    // inserts of the installation builder); returns the rows changed in all.
    int executeMany(const QString &sql, const QList<QVariantList> &paramLists);

    // Runs one query and returns all its rows (see Recordset).
    Recordset openRecordset(const QString &sql, const QVariantList &params = {});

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
    // file, DbError(NotADatabase) for a wrong password or a damaged file.
    void attach(const QString &alias, const QString &path, const QString &password);

    // The row id of the last row inserted through this connection.
    qint64 lastInsertId() const;

    // True while a transaction is open on this connection.
    bool inTransaction() const;

    // True when the file at path() is no longer the file this connection has
    // open: it was deleted, renamed away or replaced by another file.
    bool fileHasMoved() const;

    const QString &path() const;
    bool isOpen() const;
    // Closes now; later calls throw DbError(Closed).
    void close();

private:
    struct Connection;
    explicit Database(std::unique_ptr<Connection> connection);
    static Database connect(const QString &path, const QString &password, bool create);
    sqlite3 *handle() const;

    std::unique_ptr<Connection> m_connection;
    QString m_path;
};

} // namespace platform::db
