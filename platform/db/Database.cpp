#include "platform/db/Database.h"

#include "platform/db/ColumnNames.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/JetFunctions.h"
#include "platform/db/JetSql.h"
#include "platform/db/KeyDerivation.h"
#include "platform/db/PageCipher.h"
#include "platform/db/EngineCalls.h"
#include "platform/fs/SafeFile.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db {

namespace {

// How long a statement waits for a lock held by another connection (the other
// program, or a second open of the same file) before it fails.
constexpr int BusyTimeoutMs = 5000;

using engine::engineMessage;
using engine::shortSql;
using engine::throwFor;

// Prepared statements a connection keeps for the next run of the same text:
// the projections and trials run the same few queries thousands of times, and
// preparing one against the rate tables' wide schemas costs more than running
// it. A statement in use is taken out of the cache, so a query that runs while
// another run of the same text is open gets a statement of its own. A kept
// statement keeps the column names its last query gave (a rate table's
// "SELECT *" has hundreds), for the recordsets of its next queries while the
// engine still gives the same (it prepares a statement again, with the names
// of the schema then, when the schema has changed).
struct KeptStatement
{
    sqlite3_stmt *stmt = nullptr;
    std::shared_ptr<const ColumnNames> columns;
};
using StatementCache = QHash<QString, KeptStatement>;
constexpr qsizetype MaxCachedStatements = 64;

// Linked-table names of a connection (upper case) and what stands for them in
// a statement: "<attachment>.<table>".
using LinkNames = QHash<QString, QString>;

// The attachment name of a link whose file could not be attached: statements
// that use the link then fail with "no such table".
const QString UnattachedLink = QStringLiteral("plenora_unattached");

bool isIdentifierStart(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }

bool isIdentifierChar(QChar c) { return isIdentifierStart(c) || (c >= u'0' && c <= u'9'); }

// Replaces every name of a linked table in `sql` (outside quoted texts, and
// not where it follows a ".") by the attached table that it stands for.
QString resolveLinks(const QString &sql, const LinkNames &links)
{
    QString out;
    out.reserve(sql.size() + 64);
    const qsizetype n = sql.size();
    auto followsDot = [&out] {
        for (qsizetype k = out.size() - 1; k >= 0; --k) {
            if (out[k] != u' ' && out[k] != u'\t' && out[k] != u'\n' && out[k] != u'\r')
                return out[k] == u'.';
        }
        return false;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`') {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += QStringView(sql).mid(i, std::min(j + 1, n) - i);
            i = j + 1;
            continue;
        }
        if (c == u'[') {
            const qsizetype j = sql.indexOf(u']', i);
            const qsizetype end = j < 0 ? n : j + 1;
            const QString name = sql.mid(i + 1, end - i - 2).toUpper();
            const auto found = links.constFind(name);
            if (found != links.cend() && !followsDot())
                out += found.value();
            else
                out += QStringView(sql).mid(i, end - i);
            i = end;
            continue;
        }
        if (isIdentifierStart(c)) {
            qsizetype j = i + 1;
            while (j < n && isIdentifierChar(sql[j]))
                ++j;
            const QStringView word = QStringView(sql).mid(i, j - i);
            const auto found = links.constFind(word.toString().toUpper());
            if (found != links.cend() && !followsDot())
                out += found.value();
            else
                out += word;
            i = j;
            continue;
        }
        if (c >= u'0' && c <= u'9') {
            // A number with letters in it (1e5, 0x1F) is no name.
            qsizetype j = i + 1;
            while (j < n && isIdentifierChar(sql[j]))
                ++j;
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// RAII for one prepared statement, taken from and given back to its
// connection's cache.
// One Jet statement translated and prepared on `db` (the caller finalizes it).
sqlite3_stmt *prepareOne(sqlite3 *db, const QString &jetSql, const LinkNames &links)
{
    const QString sql = links.isEmpty() ? translateJetSql(jetSql) : resolveLinks(translateJetSql(jetSql), links);
    sqlite3_stmt *stmt = nullptr;
    const void *tail = nullptr;
    const int rc = sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * 2), &stmt, &tail);
    if (rc != SQLITE_OK)
        throwFor(rc, db, QStringLiteral("cannot prepare: ") + shortSql(jetSql));
    if (!stmt)
        throw DbError(DbError::Code::Sql, QStringLiteral("empty statement"));
    // One statement per call: a second one behind a ";" is refused rather
    // than silently ignored.
    const auto *rest = static_cast<const char16_t *>(tail);
    const auto *end = reinterpret_cast<const char16_t *>(sql.utf16()) + sql.size();
    for (; rest && rest < end; ++rest) {
        if (*rest != u' ' && *rest != u'\t' && *rest != u'\r' && *rest != u'\n' && *rest != u';') {
            sqlite3_finalize(stmt);
            throw DbError(DbError::Code::Sql, QStringLiteral("more than one statement: ") + shortSql(jetSql));
        }
    }
    return stmt;
}

class Statement
{
public:
    Statement(sqlite3 *db, StatementCache &cache, const QString &jetSql, const LinkNames &links)
        : m_db(db)
        , m_cache(cache)
        , m_sql(jetSql)
    {
        const auto kept = m_cache.find(jetSql);
        if (kept != m_cache.end()) {
            m_kept = std::move(kept.value());
            m_cache.erase(kept);
            m_stmt = m_kept.stmt;
            return;
        }
        m_stmt = prepareOne(db, jetSql, links);
        m_kept.stmt = m_stmt;
    }
    ~Statement()
    {
        // Reset, it holds no lock and no bound values; kept unless the cache
        // is full or another run of the same text came back first.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        if (m_cache.size() < MaxCachedStatements && !m_cache.contains(m_sql))
            m_cache.insert(m_sql, std::move(m_kept));
        else
            sqlite3_finalize(m_stmt);
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(const QVariantList &params)
    {
        const int expected = sqlite3_bind_parameter_count(m_stmt);
        if (expected != params.size())
            throw DbError(DbError::Code::InvalidParameter, QStringLiteral("%1 parameters for %2 placeholders: %3")
                                                               .arg(params.size())
                                                               .arg(expected)
                                                               .arg(shortSql(m_sql)));
        for (int k = 0; k < expected; ++k)
            engine::bindValue(m_stmt, k + 1, params[k], m_sql);
    }

    // Steps once; true while there is a row.
    bool step()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throwFor(rc, m_db, QStringLiteral("cannot run: ") + shortSql(m_sql));
    }

    // Ready for the next run with other parameters.
    void reset()
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }

    sqlite3_stmt *get() const { return m_stmt; }

    // The names of the statement's columns, read after its first step (a
    // statement the engine prepared again there may have others): those of
    // its last query while the engine gives the same, compared in place.
    std::shared_ptr<const ColumnNames> columns()
    {
        const int count = sqlite3_column_count(m_stmt);
        const auto nameOf = [this](int c) {
            const auto *name = static_cast<const char16_t *>(sqlite3_column_name16(m_stmt, c));
            return name ? QStringView(name) : QStringView();
        };
        if (m_kept.columns && m_kept.columns->size() == count) {
            const QStringList &kept = m_kept.columns->names();
            int c = 0;
            while (c < count && nameOf(c) == kept[c])
                ++c;
            if (c == count)
                return m_kept.columns;
        }
        QStringList names;
        names.reserve(count);
        for (int c = 0; c < count; ++c)
            names.append(nameOf(c).toString());
        m_kept.columns = std::make_shared<const ColumnNames>(std::move(names));
        return m_kept.columns;
    }

private:
    sqlite3 *m_db;
    StatementCache &m_cache;
    QString m_sql;
    sqlite3_stmt *m_stmt = nullptr;
    KeptStatement m_kept;
};

} // namespace

struct Database::Link
{
    QString path, table, password;
};

// A read of the schema table stepped to its first row and left there: while
// it is not reset, the connection's read transaction stays open. Finalized
// with the hold's end, or with its connection's close if that comes first.
struct ReadHold
{
    sqlite3_stmt *stmt = nullptr;
    ~ReadHold() { sqlite3_finalize(stmt); }
};

namespace {

// The wait of a statement for a lock another connection holds, within the
// connection's timeout (`timeoutMs`, the handler's argument): tries again
// after 50 µs, then after twice as long each time up to 2 ms. The engine's
// own wait sleeps a whole millisecond first, then 2, 5 and 10: a lock that
// another connection of the process holds for a fraction of a millisecond
// (a commit's write of its pages, while another thread reads the file)
// would cost each statement that meets it a millisecond or more.
int waitForLock(void *timeoutMs, int tries)
{
    constexpr qint64 FirstUs = 50;
    constexpr qint64 LongestUs = 2000;
    constexpr int Doublings = 6; // 50 µs × 2^6 is past the longest
    const qint64 timeoutUs = qint64(*static_cast<const int *>(timeoutMs)) * 1000;
    // What the tries before this one waited.
    const qint64 waited = tries <= Doublings
                              ? FirstUs * ((qint64(1) << tries) - 1)
                              : FirstUs * ((qint64(1) << Doublings) - 1) + qint64(tries - Doublings) * LongestUs;
    if (waited >= timeoutUs)
        return 0;
    const qint64 next = std::min({tries < Doublings ? FirstUs << tries : LongestUs, LongestUs, timeoutUs - waited});
    std::this_thread::sleep_for(std::chrono::microseconds(next));
    return 1;
}

} // namespace

struct Database::Connection
{
    sqlite3 *db = nullptr;
    // How long a statement waits for a lock (waitForLock's argument).
    int busyTimeoutMs = 0;
    StatementCache statements;
    // The hold of its reads, while someone holds it.
    std::weak_ptr<ReadHold> readHold;
    // The links of the file by upper-case name, what stands for each in a
    // statement, and the attached link files by path and password.
    QHash<QString, Link> links;
    LinkNames linkNames;
    QHash<QString, QString> linkFiles;
    int nextLinkFile = 0;
    ~Connection()
    {
        // A hold that outlives the connection keeps no lock.
        if (const std::shared_ptr<ReadHold> held = readHold.lock()) {
            sqlite3_finalize(held->stmt);
            held->stmt = nullptr;
        }
        for (const KeptStatement &kept : std::as_const(statements))
            sqlite3_finalize(kept.stmt);
        if (db)
            sqlite3_close_v2(db);
    }
};

Database::Database(std::unique_ptr<Connection> connection)
    : m_connection(std::move(connection))
{
}

Database::Database(Database &&other) noexcept = default;
Database &Database::operator=(Database &&other) noexcept = default;
Database::~Database() = default;

Database Database::open(const QString &path, const QString &password)
{
    return connect(path, password, false, BusyTimeoutMs);
}

Database Database::open(const QString &path, const QString &password, int busyTimeoutMs)
{
    return connect(path, password, false, busyTimeoutMs);
}

void Database::setBusyTimeout(int milliseconds)
{
    m_connection->busyTimeoutMs = std::max(milliseconds, 0);
    sqlite3_busy_handler(handle(), m_connection->busyTimeoutMs > 0 ? waitForLock : nullptr,
                         &m_connection->busyTimeoutMs);
}

Database Database::create(const QString &path, const QString &password)
{
    return connect(path, password, true, BusyTimeoutMs);
}

namespace {

// The engine's process-wide settings, made once before its first connection:
// no count of its memory in use (the system never asks for it), which would
// take a lock of the whole process at every allocation and release of the
// engine (tens of thousands in a projection's run).
void configureEngine()
{
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        keepPageContexts();
        return true;
    }();
    (void)configured;
}

} // namespace

Database Database::connect(const QString &path, const QString &password, bool create, int busyTimeoutMs)
{
    const QFileInfo info(path);
    if (create) {
        if (info.exists() || info.isSymLink())
            throw DbError(DbError::Code::AlreadyExists, path);
        // A database holds customer data: its owner's alone (owner and group in
        // a group-shared folder) from the moment it exists. The engine gives its
        // journal the database's mode.
        const mode_t mode = platform::fs::customerDataMode(info.absolutePath());
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                throw DbError(DbError::Code::AlreadyExists, path);
            throw DbError(DbError::Code::Sql, QStringLiteral("cannot create ") + path);
        }
        ::fchmod(fd, mode);
        ::close(fd);
    } else {
        // A link could make the program work on a database outside its
        // installation: never followed.
        if (info.isSymLink())
            throw DbError(DbError::Code::NotADatabase, path + QStringLiteral(" is a symbolic link"));
        if (!info.exists())
            throw DbError(DbError::Code::NotFound, path);
        if (!info.isFile())
            throw DbError(DbError::Code::NotADatabase, path + QStringLiteral(" is not a file"));
        // The engine takes an empty file for an empty database; none of the
        // system's databases is ever empty, so such a file is a damaged one.
        if (info.size() == 0)
            throw DbError(DbError::Code::NotADatabase, path + QStringLiteral(" is empty"));
    }

    configureEngine();
    auto connection = std::make_unique<Connection>();
    // Without SQLITE_OPEN_CREATE a missing file is an error and never created.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    const QByteArray nativePath = QFile::encodeName(path);
    int rc = sqlite3_open_v2(nativePath.constData(), &connection->db, flags, nullptr);
    if (rc != SQLITE_OK) {
        if (!create && !QFileInfo::exists(path))
            throw DbError(DbError::Code::NotFound, path);
        throwFor(rc, connection->db, QStringLiteral("cannot open ") + path);
    }
    sqlite3_extended_result_codes(connection->db, 1);
    connection->busyTimeoutMs = std::max(busyTimeoutMs, 0);
    sqlite3_busy_handler(connection->db, connection->busyTimeoutMs > 0 ? waitForLock : nullptr,
                         &connection->busyTimeoutMs);

    if (!password.isEmpty()) {
        const QByteArray key = KeyDerivation::keyLiteral(password);
        rc = sqlite3_key(connection->db, key.constData(), int(key.size()));
        if (rc != SQLITE_OK)
            throwFor(rc, connection->db, QStringLiteral("cannot key ") + path);
    }

    Database database(std::move(connection));
    database.m_path = path;
    registerJetFunctions(database.handle());

    if (create) {
        // Writes the first page, so that the file exists with its header (and,
        // when keyed, its salt) from now on.
        database.execute(QStringLiteral("PRAGMA user_version = 1"));
    }
    // The engine opens lazily; one read of the schema checks the key and the
    // file now, so that a wrong password or a damaged file fails here. The
    // same read tells whether the file has linked tables.
    bool hasLinks = false;
    try {
        hasLinks = database
                       .openRecordset(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                                     "name = 'plenora_links'"))
                       .field(0)
                       .toInt()
                   > 0;
    } catch (const DbError &e) {
        if (e.code() == DbError::Code::Busy)
            throw;
        throw DbError(DbError::Code::NotADatabase, path);
    }
    if (hasLinks)
        database.loadLinks();
    return database;
}

sqlite3 *Database::handle() const
{
    if (!m_connection)
        throw DbError(DbError::Code::Closed, m_path);
    return m_connection->db;
}

int Database::execute(const QString &sql, const QVariantList &params)
{
    sqlite3 *db = handle();
    Statement stmt(db, m_connection->statements, sql, m_connection->linkNames);
    stmt.bind(params);
    while (stmt.step()) {
    }
    return sqlite3_changes(db);
}

sqlite3_stmt *Database::prepare(const QString &jetSql) { return prepareOne(handle(), jetSql, m_connection->linkNames); }

int Database::executeMany(const QString &sql, const QList<QVariantList> &paramLists)
{
    sqlite3 *db = handle();
    Statement stmt(db, m_connection->statements, sql, m_connection->linkNames);
    int changed = 0;
    for (const QVariantList &params : paramLists) {
        stmt.bind(params);
        while (stmt.step()) {
        }
        changed += sqlite3_changes(db);
        stmt.reset();
    }
    return changed;
}

Recordset Database::openRecordset(const QString &sql, const QVariantList &params)
{
    Statement stmt(handle(), m_connection->statements, sql, m_connection->linkNames);
    stmt.bind(params);
    auto rows = std::make_shared<Recordset::Rows>();
    // The columns are read after the first step: a kept statement is prepared
    // again there when the schema changed since its last run.
    bool more = stmt.step();
    rows->columns = stmt.columns();
    const int columns = rows->columns->size();
    for (; more; more = stmt.step()) {
        std::vector<QVariant> row;
        row.reserve(size_t(columns));
        for (int c = 0; c < columns; ++c)
            row.push_back(engine::columnValue(stmt.get(), c));
        rows->values.push_back(std::move(row));
    }
    return Recordset(std::move(rows));
}

void Database::forEachRow(const QString &sql, const QVariantList &params,
                          const std::function<void(const RowView &)> &visit)
{
    Statement stmt(handle(), m_connection->statements, sql, m_connection->linkNames);
    stmt.bind(params);
    const RowView row(stmt.get());
    while (stmt.step())
        visit(row);
}

void Database::executeScript(const QString &script)
{
    sqlite3 *db = handle();
    const QByteArray utf8 =
        QByteArray("SAVEPOINT plenora_script;\n") + script.toUtf8() + QByteArray("\n;RELEASE plenora_script;");
    char *message = nullptr;
    const int rc = sqlite3_exec(db, utf8.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = message ? QString::fromUtf8(message) : engineMessage(db);
        sqlite3_free(message);
        sqlite3_exec(db, "ROLLBACK TO plenora_script; RELEASE plenora_script;", nullptr, nullptr, nullptr);
        throw DbError(DbError::Code::Sql, QStringLiteral("script failed in %1: %2").arg(m_path, text));
    }
}

void Database::attach(const QString &alias, const QString &path, const QString &password)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    if (!identifier.match(alias).hasMatch() || alias.compare(u"main", Qt::CaseInsensitive) == 0
        || alias.compare(u"temp", Qt::CaseInsensitive) == 0)
        throw DbError(DbError::Code::InvalidParameter, QStringLiteral("attach alias ") + alias.left(64));
    // ATTACH would create a missing file; the system's databases are never
    // created by a connection.
    // As for open: a link in the file's place is never followed, it could
    // make the program work on a database outside its installation.
    const QFileInfo info(path);
    if (info.isSymLink())
        throw DbError(DbError::Code::NotADatabase, path + QStringLiteral(" is a symbolic link"));
    if (!info.exists())
        throw DbError(DbError::Code::NotFound, path);
    if (!info.isFile() || info.size() == 0)
        throw DbError(DbError::Code::NotADatabase, path);
    // The key goes in as a bound value like every other, as the cipher's raw
    // key text, so no passphrase is derived again.
    const QByteArray key = password.isEmpty() ? QByteArray() : KeyDerivation::keyLiteral(password);
    sqlite3 *db = handle();
    const QString sql = QStringLiteral("ATTACH DATABASE ? AS ") + alias + QStringLiteral(" KEY ?");
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * 2), &stmt, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray nativePath = QFile::encodeName(path);
        sqlite3_bind_text(stmt, 1, nativePath.constData(), int(nativePath.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK)
        throwFor(rc, db, QStringLiteral("cannot attach ") + path);
    // As for open: one read of the schema checks the key and the file now.
    try {
        openRecordset(QStringLiteral("SELECT count(*) FROM ") + alias + QStringLiteral(".sqlite_master"));
    } catch (const DbError &e) {
        const QString detach = QStringLiteral("DETACH DATABASE ") + alias;
        sqlite3_exec(db, detach.toUtf8().constData(), nullptr, nullptr, nullptr);
        if (e.code() == DbError::Code::Busy)
            throw;
        throw DbError(DbError::Code::NotADatabase, path);
    }
}

void Database::detach(const QString &alias)
{
    if (!Identifier::isValid(alias))
        throw DbError(DbError::Code::InvalidParameter, QStringLiteral("detach alias ") + alias.left(64));
    sqlite3 *db = handle();
    // Kept statements may name the file; they are prepared anew when needed.
    clearStatementCache();
    const QByteArray sql = (QStringLiteral("DETACH DATABASE ") + alias).toUtf8();
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throwFor(rc, db, QStringLiteral("cannot detach ") + alias);
}

void Database::clearStatementCache()
{
    for (const KeptStatement &kept : std::as_const(m_connection->statements))
        sqlite3_finalize(kept.stmt);
    m_connection->statements.clear();
}

QString Database::attachLinkFile(const QString &path, const QString &password)
{
    const QString key = path + u'\n' + password;
    const auto kept = m_connection->linkFiles.constFind(key);
    if (kept != m_connection->linkFiles.cend())
        return kept.value();
    const QString alias = QStringLiteral("plenora_link%1").arg(++m_connection->nextLinkFile);
    attach(alias, path, password);
    m_connection->linkFiles.insert(key, alias);
    return alias;
}

void Database::dropUnusedLinkFiles()
{
    const QHash<QString, QString> files = m_connection->linkFiles;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        bool used = false;
        for (const QString &target : std::as_const(m_connection->linkNames))
            used = used || target.startsWith(it.value() + u'.');
        if (!used) {
            detach(it.value());
            m_connection->linkFiles.remove(it.key());
        }
    }
}

void Database::loadLinks()
{
    Recordset rs =
        openRecordset(QStringLiteral("SELECT Name, FilePath, SourceTable, Password FROM plenora_links ORDER BY Name"));
    QHash<QString, Link> links;
    for (; !rs.eof(); rs.moveNext()) {
        links.insert(rs.field(0).toString().toUpper(),
                     Link{rs.field(1).toString(), rs.field(2).toString(), rs.field(3).toString()});
    }
    clearStatementCache();
    m_connection->links = links;
    m_connection->linkNames.clear();
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        QString alias = UnattachedLink;
        try {
            alias = attachLinkFile(it->path, it->password);
        } catch (const DbError &) {
            // Like a broken link: the statements that use it fail, the others run.
        }
        m_connection->linkNames.insert(it.key(), alias + u'.' + Identifier::checked(it->table));
    }
}

void Database::setLink(const QString &name, const QString &path, const QString &sourceTable, const QString &password)
{
    const QString checkedName = Identifier::checked(name);
    const QString table = Identifier::checked(sourceTable);
    if (inTransaction())
        throw DbError(DbError::Code::Sql, QStringLiteral("a link cannot change inside a transaction"));
    const QString alias = attachLinkFile(path, password);
    const bool hasTable =
        openRecordset(QStringLiteral("SELECT count(*) FROM ") + alias
                          + QStringLiteral(".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                      {table})
            .field(0)
            .toInt()
        > 0;
    if (!hasTable) {
        dropUnusedLinkFiles();
        throw DbError(DbError::Code::Sql, QStringLiteral("no table %1 in %2").arg(table, path));
    }
    execute(QStringLiteral("CREATE TABLE IF NOT EXISTS plenora_links (Name TEXT PRIMARY KEY COLLATE NOCASE, "
                           "FilePath TEXT NOT NULL, SourceTable TEXT NOT NULL, Password TEXT NOT NULL)"));
    execute(QStringLiteral("INSERT OR REPLACE INTO plenora_links (Name, FilePath, SourceTable, Password) "
                           "VALUES (?, ?, ?, ?)"),
            {checkedName, path, table, password});
    clearStatementCache();
    const QString upper = checkedName.toUpper();
    m_connection->links.insert(upper, Link{path, table, password});
    m_connection->linkNames.insert(upper, alias + u'.' + table);
    dropUnusedLinkFiles();
}

QString Database::linkPath(const QString &name) const
{
    handle();
    const auto found = m_connection->links.constFind(name.toUpper());
    return found == m_connection->links.cend() ? QString() : found->path;
}

void Database::detachLinks()
{
    handle();
    clearStatementCache();
    const QHash<QString, QString> files = m_connection->linkFiles;
    for (const QString &alias : files)
        detach(alias);
    m_connection->linkFiles.clear();
    for (auto it = m_connection->links.cbegin(); it != m_connection->links.cend(); ++it)
        m_connection->linkNames.insert(it.key(), UnattachedLink + u'.' + it->table);
}

void Database::refreshLinks()
{
    detachLinks();
    const bool hasLinks =
        openRecordset(
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'plenora_links'"))
            .field(0)
            .toInt()
        > 0;
    if (hasLinks)
        loadLinks();
}

void Database::rekey(const QString &newPassword)
{
    if (newPassword.isEmpty())
        throw DbError(DbError::Code::InvalidParameter, QStringLiteral("an empty key for ") + m_path);
    sqlite3 *db = handle();
    clearStatementCache();
    const QByteArray key = KeyDerivation::keyLiteral(newPassword);
    const int rc = sqlite3_rekey(db, key.constData(), int(key.size()));
    if (rc != SQLITE_OK)
        throwFor(rc, db, QStringLiteral("cannot change the key of ") + m_path);
}

Database Database::openExclusive(const QString &path, const QString &password)
{
    // Another connection that holds the file fails the open at once rather
    // than after the usual wait.
    Database database = connect(path, password, false, 0);
    sqlite3 *db = database.handle();
    database.clearStatementCache();
    int rc = sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throwFor(rc, db, QStringLiteral("cannot open exclusively ") + path);
    database.setBusyTimeout(BusyTimeoutMs);
    return database;
}

void Database::resetAutoNumber(const QString &table)
{
    const QString checked = Identifier::checked(table);
    const bool hasSequence =
        openRecordset(
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'"))
            .field(0)
            .toInt()
        > 0;
    if (hasSequence)
        execute(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?"), {checked});
}

qint64 Database::lastInsertId() const { return sqlite3_last_insert_rowid(handle()); }

std::shared_ptr<void> Database::holdReads()
{
    if (std::shared_ptr<ReadHold> held = m_connection ? m_connection->readHold.lock() : nullptr)
        return held;
    auto hold = std::make_shared<ReadHold>();
    if (sqlite3_prepare_v2(handle(), "SELECT 1 FROM sqlite_master", -1, &hold->stmt, nullptr) != SQLITE_OK
        || sqlite3_step(hold->stmt) != SQLITE_ROW)
        return nullptr;
    m_connection->readHold = hold;
    return hold;
}

bool Database::inTransaction() const { return sqlite3_get_autocommit(handle()) == 0; }

QByteArray Database::contentMark() const
{
    // One integer after the other: the rows this connection changed, then the
    // data version of each file of the connection, in the engine's order.
    return QByteArray::number(qint64(sqlite3_total_changes(handle()))) + othersMark();
}

QByteArray Database::othersMark() const
{
    sqlite3 *db = handle();
    QByteArray mark;
    const auto eachRow = [db](const QByteArray &sql, const std::function<void(sqlite3_stmt *)> &row) {
        sqlite3_stmt *stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
        while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            row(stmt);
            rc = SQLITE_OK;
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throwFor(rc, db, QStringLiteral("cannot read the data version"));
    };
    QList<QByteArray> names;
    eachRow("PRAGMA database_list", [&names](sqlite3_stmt *stmt) {
        names.append(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1))));
    });
    for (const QByteArray &name : std::as_const(names)) {
        // The names are the engine's own (main, temp and the aliases, plain
        // identifiers).
        eachRow("PRAGMA \"" + name + "\".data_version", [&mark, &name](sqlite3_stmt *stmt) {
            mark += ' ' + name + '=' + QByteArray::number(qint64(sqlite3_column_int64(stmt, 0)));
        });
    }
    return mark;
}

bool Database::isAttached(const QString &alias) const
{
    return Identifier::isValid(alias) && sqlite3_db_filename(handle(), alias.toUtf8().constData()) != nullptr;
}

bool Database::fileHasMoved() const { return fileHasMoved(QStringLiteral("main")); }

bool Database::fileHasMoved(const QString &alias) const
{
    if (!isAttached(alias))
        return true;
    int moved = 0;
    const int rc = sqlite3_file_control(handle(), alias.toUtf8().constData(), SQLITE_FCNTL_HAS_MOVED, &moved);
    // A file the engine cannot ask counts as moved: the caller opens it anew.
    return rc != SQLITE_OK || moved != 0;
}

void Database::stopWhen(const std::atomic<bool> *stop)
{
    // The engine asks every thousand steps of its machine; a true answer ends
    // the statement with SQLITE_INTERRUPT.
    const auto asked = [](void *flag) -> int {
        return static_cast<const std::atomic<bool> *>(flag)->load(std::memory_order_relaxed) ? 1 : 0;
    };
    sqlite3_progress_handler(handle(), stop ? 1000 : 0, stop ? +asked : nullptr,
                             const_cast<void *>(static_cast<const void *>(stop)));
}

const QString &Database::path() const { return m_path; }

bool Database::isOpen() const { return m_connection != nullptr; }

void Database::close() { m_connection.reset(); }

} // namespace platform::db
