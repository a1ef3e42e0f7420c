#include "install/builder/InstallationBuilder.h"

#include "install/builder/InstallError.h"
#include "install/builder/KeptData.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Transaction.h"
#include "platform/fs/FileSetCommit.h"
#include "platform/fs/SafeFile.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <map>
#include <optional>
#include <set>

namespace install {

using platform::db::Database;
using platform::db::DbError;
using platform::db::Identifier;

namespace {

// Databases and files are written under this suffix and renamed into place
// only when the whole build succeeded.
const QString BuildingSuffix = QStringLiteral(".building");

std::map<QString, DataSource> &registry()
{
    static std::map<QString, DataSource> sources;
    return sources;
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InstallError(InstallError::Code::Source, QStringLiteral("cannot read ") + path);
    return QString::fromUtf8(file.readAll());
}

// The ${Name} placeholders of one text, each replaced once by its value.
QString substitute(const QString &text, const QMap<QString, QString> &values, const QString &origin)
{
    static const QRegularExpression placeholder(QStringLiteral(R"(\$\{([A-Za-z]+)\})"));
    QString out;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const auto value = values.constFind(m.captured(1));
        if (value == values.constEnd())
            throw InstallError(InstallError::Code::Source,
                               QStringLiteral("%1: unknown placeholder %2").arg(origin, m.captured(0)));
        out += text.mid(last, m.capturedStart() - last) + *value;
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

// The ${Name} placeholders that the seed rows of System.mdb hold in their
// texts, replaced by the folder paths after the script has run: the paths go
// in as bound values, never into SQL text (a folder name may hold anything).
// Throws InstallError for a placeholder without a value.
void fillPlaceholders(Database &db, const QMap<QString, QString> &values, const QString &origin)
{
    platform::db::Transaction transaction(db);
    QStringList tables;
    for (auto rs = db.openRecordset(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_'"));
         !rs.eof(); rs.moveNext())
        tables.append(rs.field(0).toString());
    for (const QString &table : std::as_const(tables)) {
        const QString name = Identifier::bracketed(table);
        QStringList columns;
        for (auto rs = db.openRecordset(QStringLiteral("PRAGMA table_info(%1)").arg(name)); !rs.eof(); rs.moveNext())
            columns.append(Identifier::bracketed(rs.field(1).toString()));
        for (const QString &column : std::as_const(columns)) {
            QList<QVariantList> updates;
            for (auto rs = db.openRecordset(
                     QStringLiteral("SELECT rowid, %2 FROM %1 WHERE instr(%2, '${') > 0").arg(name, column));
                 !rs.eof(); rs.moveNext())
                updates.append({substitute(rs.field(1).toString(), values, origin), rs.field(0)});
            if (!updates.isEmpty())
                db.executeMany(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(name, column), updates);
        }
    }
    transaction.commit();
}

// A folder name with a line break or another control character would end up
// in every path row and every file the programs write; it is refused.
void checkTargetName(const QString &root)
{
    for (const QChar c : root) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            throw InstallError(InstallError::Code::Target,
                               QStringLiteral("the target folder's name holds a control character "
                                              "(U+%1, such as a line break or a tab): choose another folder")
                                   .arg(c.unicode(), 4, 16, QChar(u'0')));
    }
}

void removeFile(const QString &path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw InstallError(InstallError::Code::Target, QStringLiteral("cannot remove ") + path);
}

struct SystemRow
{
    QString category;
    QString filePath;
    QString password;
};

class BuildSession final : public InstallationWriter
{
public:
    BuildSession(const Folders &folders, const BuildOptions &options)
        : m_folders(folders)
        , m_options(options)
        , m_source(options.sourceDir.isEmpty() ? InstallationBuilder::defaultSourceDir() : options.sourceDir)
    {
    }

    ~BuildSession() override { discard(); }

    const Folders &folders() const override { return m_folders; }

    // The databases of MDB/System that the installation being replaced has
    // from its build: the files its T_SYSTEM names there.
    void readEarlierInstallation()
    {
        const QString system = m_folders.system + QStringLiteral("/System.mdb");
        if (!QFileInfo::exists(system))
            return;
        try {
            Database db = Database::open(system, systemPassword());
            for (auto rs = db.openRecordset(QStringLiteral("SELECT FilePath FROM T_SYSTEM")); !rs.eof();
                 rs.moveNext()) {
                const QString path = rs.field(0).toString();
                const QFileInfo info(path);
                if (path.endsWith(u'/') || !path.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive)
                    || !QDir::cleanPath(info.absolutePath()).endsWith(QStringLiteral("/MDB/System")))
                    continue;
                m_earlierSystemFiles.insert(m_folders.system + u'/' + info.fileName());
            }
        } catch (const DbError &) {
            // A System.mdb this build cannot read names nothing: nothing of
            // MDB/System is removed.
        }
    }

    QString systemPassword() const
    {
        return m_options.systemMdbPassword ? *m_options.systemMdbPassword
                                           : platform::settings::Settings::current().systemMdbPassword();
    }

    void buildSystemMdb()
    {
        const QString password = m_options.systemMdbPassword
                                     ? *m_options.systemMdbPassword
                                     : platform::settings::Settings::current().systemMdbPassword();
        const QString path = m_folders.system + QStringLiteral("/System.mdb");
        Database &db = createDatabase(path, password);
        runScript(db, schemaFile(QStringLiteral("System")), true);
        const QString seedPath = seedFile(QStringLiteral("System"));
        db.executeScript(readText(seedPath));
        fillPlaceholders(db, m_folders.placeholders(), seedPath);

        platform::db::Recordset rs =
            db.openRecordset(QStringLiteral("SELECT Category, FilePath, Password FROM T_SYSTEM ORDER BY rowid"));
        for (; !rs.eof(); rs.moveNext()) {
            m_systemRows.append({rs.field(0).toString(), rs.field(1).toString(), rs.field(2).toString()});
        }
    }

    // Every database that T_SYSTEM names by its own file, then the per-product
    // databases that have seed files.
    void buildCategoryDatabases()
    {
        for (const SystemRow &row : std::as_const(m_systemRows)) {
            if (!row.filePath.endsWith(u'/'))
                database(row.category, QString());
        }
        if (!m_options.seedRows)
            return;
        const QString perProduct = perProductCategory();
        QDir rateSeeds(m_source + QStringLiteral("/seed/Rate"));
        const QStringList seeds = rateSeeds.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        for (const QString &seed : seeds) {
            if (perProduct.isEmpty())
                throw InstallError(InstallError::Code::Source,
                                   QStringLiteral("seed/Rate without a per-product category in T_SYSTEM"));
            database(perProduct, QFileInfo(seed).completeBaseName());
        }
    }

    void runSources()
    {
        if (m_options.registeredSources) {
            for (const auto &[name, source] : registry())
                runSource(name, source);
        }
        for (qsizetype k = 0; k < m_options.sources.size(); ++k)
            runSource(QStringLiteral("source %1 of the build").arg(k + 1), m_options.sources[k]);
        for (const TableData &data : m_options.rows)
            insert(data);
    }

    void copyImage()
    {
        const QString image = m_source + QStringLiteral("/image");
        if (!QFileInfo(image).isDir())
            return;
        QStringList files;
        QDirIterator it(image, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        files.sort();
        for (const QString &from : std::as_const(files)) {
            const QString relative = QDir(image).relativeFilePath(from);
            const QString to = m_folders.root + u'/' + relative;
            // The user's settings stay as the user left them.
            if (isKeptImageFile(relative) && QFileInfo::exists(to))
                continue;
            stageCopy(from, to);
        }
    }

    // The built template workbooks, which the writers open from TEMPLATE.
    void copyTemplates(const QString &built)
    {
        if (built.isEmpty())
            return;
        const QDir from(built);
        if (!from.exists())
            throw InstallError(InstallError::Code::Source, QStringLiteral("no template folder ") + built);
        // The build of the programs writes the templates into the TEMPLATE
        // folder of its own installation: nothing to copy there.
        if (QFileInfo(from.absolutePath()).canonicalFilePath() == QFileInfo(m_folders.templates).canonicalFilePath())
            return;
        const QStringList names =
            from.entryList({QStringLiteral("*.xltx"), QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
        for (const QString &name : names)
            stageCopy(from.filePath(name), m_folders.templates + u'/' + name);
    }

    void addFileUnlessPresent(const QString &path, const QByteArray &bytes) override
    {
        const QString to = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        if (!to.startsWith(m_folders.root + u'/'))
            throw InstallError(InstallError::Code::Target,
                               QStringLiteral("%1 lies outside the installation").arg(path));
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
            return;
        stageBytes(bytes, to);
    }

    // Copies a file under a temporary name; commit() moves it into place.
    void stageCopy(const QString &from, const QString &to)
    {
        QFile in(from);
        if (!in.open(QIODevice::ReadOnly))
            throw InstallError(InstallError::Code::Source, QStringLiteral("cannot read ") + from);
        stageBytes(in.readAll(), to);
    }

    void stageBytes(const QByteArray &bytes, const QString &to)
    {
        if (!QDir().mkpath(QFileInfo(to).absolutePath()))
            throw InstallError(InstallError::Code::Target, QStringLiteral("cannot create the folder of ") + to);
        const QString temp = to + BuildingSuffix;
        // A staged file left by a build that stopped is this build's to
        // remove; whatever is at the name then (a link planted meanwhile)
        // makes the new file's exclusive creation fail, never followed.
        QFile::remove(temp);
        // Owner-only (owner and group in a group-shared folder) before any byte
        // is in it: the INI files of OTHER hold the agency's entries.
        const mode_t mode = platform::fs::customerDataMode(QFileInfo(to).absolutePath());
        try {
            platform::fs::writeNewFile(temp, bytes, mode);
        } catch (const platform::fs::FsError &error) {
            throw InstallError(InstallError::Code::Target, QStringLiteral("cannot write ") + to + QStringLiteral(": ")
                                                               + QString::fromLocal8Bit(error.what()));
        }
        m_files.push_back({temp, to});
    }

    // Closes every database and moves all new files into place, all or
    // nothing, with the removal of the databases of the installation that
    // this build no longer makes: a kill at any point leaves a journal by
    // which the next start or update finishes or undoes the commit.
    void commit()
    {
        std::set<QString> produced;
        QList<platform::fs::StagedFile> moves;
        for (auto &[path, entry] : m_databases) {
            entry.db.close();
            produced.insert(path);
            moves.append({entry.tempPath, path});
        }
        for (const auto &[temp, to] : m_files)
            moves.append({temp, to});
        QStringList removals;
        // The rate folder holds the insurer's databases only; in MDB/System
        // only what an earlier build made there goes (its T_SYSTEM names it),
        // never a file of the user's own such as a copy of the designs.
        const QDir rate(m_folders.rate);
        for (const QString &name : rate.entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
            if (!produced.count(rate.filePath(name)))
                removals.append(rate.filePath(name));
        }
        for (const QString &path : std::as_const(m_earlierSystemFiles)) {
            if (!produced.count(path))
                removals.append(path);
        }
        try {
            platform::fs::commitFileSet(m_folders.root, moves, removals, m_options.beforeCommitStep);
        } catch (const platform::fs::FsError &error) {
            throw commitFailure(error);
        }
        m_databases.clear();
        m_files.clear();
        // What builds that stopped left under the temporary names.
        for (const QString &folder : {m_folders.system, m_folders.rate}) {
            const QDir dir(folder);
            for (const QString &name : dir.entryList({QStringLiteral("*") + BuildingSuffix}, QDir::Files))
                removeFile(dir.filePath(name));
        }
    }

    // What the user reads when the final moves failed: which file, what the
    // installation is now, what to do.
    InstallError commitFailure(const platform::fs::FsError &error) const
    {
        const QString file = QDir(m_folders.root).relativeFilePath(error.path());
        const QString cause = error.error() ? QString::fromLocal8Bit(std::strerror(error.error())) : QString();
        switch (error.code()) {
        case platform::fs::FsError::Code::NotRegularFile:
            return InstallError(InstallError::Code::Target,
                                QStringLiteral("%1 is not a file (a folder or another entry is in the place of a "
                                               "file this version installs). The update stopped and the "
                                               "installation is as it was: move it away, then update again")
                                    .arg(file));
        case platform::fs::FsError::Code::SymbolicLink:
            return InstallError(InstallError::Code::Target,
                                QStringLiteral("%1 is a symbolic link to a folder, which an update never moves "
                                               "files through. The update stopped and the installation is as it "
                                               "was: put the folder itself in its place, then update again")
                                    .arg(file));
        case platform::fs::FsError::Code::Unfinished:
            return InstallError(
                InstallError::Code::Target,
                QStringLiteral("cannot move %1 into place%2, nor put back what was already "
                               "replaced. The update stopped half-way: the installation is partly "
                               "this version's and does not start as it is; its files of before "
                               "are kept beside them. Mend the cause (free space, the folder's "
                               "rights), then run plenora-install on it again or start "
                               "Plenora2012: either puts the installation back as it was (%3)")
                    .arg(file, cause.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(cause),
                         QDir(m_folders.root).relativeFilePath(platform::fs::fileSetJournal(m_folders.root))));
        default:
            return InstallError(InstallError::Code::Target,
                                QStringLiteral("cannot move %1 into place%2. The update stopped and the "
                                               "installation is as it was: every file it had replaced is back. "
                                               "Mend the cause (free space, the folder's rights, what is in the "
                                               "file's place), then update again")
                                    .arg(file, cause.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(cause)));
        }
    }

    Database &database(const QString &category, const QString &productCode) override
    {
        return entryFor(category, productCode).db;
    }

    void insert(const TableData &data) override
    {
        Entry &entry = entryFor(data.category, data.productCode);
        // A kept database holds the user's rows; the build's rows are not added.
        if (entry.kept || data.rows.isEmpty())
            return;
        Database &db = entry.db;
        QStringList columns;
        QStringList marks;
        try {
            for (const QString &c : data.columns) {
                columns.append(Identifier::bracketed(c));
                marks.append(QStringLiteral("?"));
            }
            const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(Identifier::bracketed(data.table), columns.join(QStringLiteral(", ")),
                                         marks.join(QStringLiteral(", ")));
            for (const QVariantList &row : data.rows) {
                if (row.size() != data.columns.size())
                    throw InstallError(InstallError::Code::DataSourceFailed,
                                       QStringLiteral("%1: a row of %2 values for %3 columns")
                                           .arg(data.table)
                                           .arg(row.size())
                                           .arg(data.columns.size()));
            }
            platform::db::Transaction t(db);
            db.executeMany(sql, data.rows);
            t.commit();
        } catch (const DbError &e) {
            throw InstallError(
                InstallError::Code::Database,
                QStringLiteral("%1 of %2: %3").arg(data.table, data.category, QString::fromUtf8(e.what())));
        }
    }

private:
    struct Entry
    {
        Database db;
        QString tempPath;
        // A copy of the installation's own file, with the user's rows.
        bool kept = false;
    };

    Entry &entryFor(const QString &category, const QString &productCode)
    {
        const SystemRow *row = nullptr;
        for (const SystemRow &r : std::as_const(m_systemRows)) {
            if (r.category == category) {
                row = &r;
                break;
            }
        }
        if (!row)
            throw InstallError(InstallError::Code::Database,
                               QStringLiteral("no T_SYSTEM row for the category ") + category);
        const bool perProduct = row->filePath.endsWith(u'/');
        QString path = row->filePath;
        if (perProduct) {
            // The product code becomes a file name: a plain code only.
            if (!Identifier::isValid(productCode))
                throw InstallError(InstallError::Code::Database,
                                   QStringLiteral("invalid product code \"%1\" for %2").arg(productCode, category));
            path += productCode + QStringLiteral(".mdb");
        }
        path = QDir::cleanPath(path);
        const auto found = m_databases.find(path);
        if (found != m_databases.end())
            return found->second;
        if (!path.startsWith(m_folders.root + u'/'))
            throw InstallError(InstallError::Code::Database,
                               QStringLiteral("%1 lies outside the installation: %2").arg(category, path));

        const QString base = perProduct ? QStringLiteral("Rate") : QFileInfo(path).completeBaseName();
        // A link in a kept file's place counts as the file, dangling too:
        // it is refused below, never replaced by an empty database.
        if (!perProduct && isKeptCategory(category) && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
            return keepDatabase(path, category, row->password, base);
        Database &db = createDatabase(path, row->password);
        runScript(db, schemaFile(base), false);
        if (m_options.seedRows) {
            runScript(db,
                      perProduct ? m_source + QStringLiteral("/seed/Rate/") + productCode + QStringLiteral(".sql")
                                 : seedFile(base),
                      false);
        }
        return m_databases.at(path);
    }

    // The user's database of an earlier build: copied under the temporary
    // name, keyed with this build's password and brought to this version's
    // tables; commit() puts the copy in its place.
    Entry &keepDatabase(const QString &path, const QString &category, const QString &password, const QString &base)
    {
        const QString label = QDir(m_folders.root).relativeFilePath(path);
        checkKeptFile(path, label);
        const QString temp = path + BuildingSuffix;
        removeFile(temp);
        QString keyedWith = password;
        QByteArray bytes;
        {
            // Exclusive while it is read: no program of the installation writes
            // it meanwhile, and a transaction a crash left half done is rolled
            // back before the bytes are taken.
            std::optional<Database> original;
            try {
                original.emplace(openOriginal(path, category, password, keyedWith));
            } catch (const DbError &e) {
                if (e.code() == DbError::Code::Busy)
                    throw InstallError(
                        InstallError::Code::Target,
                        QStringLiteral("%1 is in use: end Plenora2012 and Quorin, then update again").arg(label));
                throw InstallError(InstallError::Code::Database,
                                   QStringLiteral("%1 is the user's and kept by an update, but it opens neither with "
                                                  "this installation's password nor with the one the installation "
                                                  "had (%2). The update stopped and the installation is as it was")
                                       .arg(label, QString::fromUtf8(e.what())));
            }
            QFile in(path);
            if (!in.open(QIODevice::ReadOnly))
                throw InstallError(InstallError::Code::Target, QStringLiteral("cannot read ") + path);
            bytes = in.readAll();
        }
        try {
            platform::fs::writeNewFile(temp, bytes, platform::fs::customerDataMode(QFileInfo(path).absolutePath()));
        } catch (const platform::fs::FsError &error) {
            throw InstallError(InstallError::Code::Target, QStringLiteral("cannot write ") + temp + QStringLiteral(": ")
                                                               + QString::fromLocal8Bit(error.what()));
        }
        Entry *entry = nullptr;
        try {
            auto [it, inserted] = m_databases.emplace(path, Entry{Database::open(temp, keyedWith), temp, true});
            entry = &it->second;
            if (keyedWith != password)
                entry->db.rekey(password);
        } catch (const DbError &e) {
            QFile::remove(temp);
            throw InstallError(InstallError::Code::Database,
                               label + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
        // This version's tables, built apart, to compare with.
        const QString schemaPath = path + QStringLiteral(".schema") + BuildingSuffix;
        removeFile(schemaPath);
        try {
            Database schema = Database::create(schemaPath, password);
            runScript(schema, schemaFile(base), false);
            migrateKeptDatabase(entry->db, schema, label);
        } catch (...) {
            QFile::remove(schemaPath);
            throw;
        }
        QFile::remove(schemaPath);
        return *entry;
    }

    // What keeps a kept database from being read and written again, told
    // first and as it is (not as a wrong password): a link, which is never
    // followed; a folder, FIFO or device in the file's place; a file made
    // read-only, which the update would have to rewrite.
    static void checkKeptFile(const QString &path, const QString &label)
    {
        struct stat st
        {
        };
        const QByteArray native = QFile::encodeName(path);
        if (::lstat(native.constData(), &st) != 0)
            return;
        const QString stopped = QStringLiteral(". The update stopped and the installation is as it was");
        if (S_ISLNK(st.st_mode))
            throw InstallError(InstallError::Code::Target,
                               QStringLiteral("%1 is a symbolic link, which an update never follows: put the "
                                              "database itself in its place (or move the link away to start "
                                              "with an empty one), then update again")
                                       .arg(label)
                                   + stopped);
        if (!S_ISREG(st.st_mode))
            throw InstallError(InstallError::Code::Target,
                               QStringLiteral("%1 is %2, not a database file: move it away (the update then "
                                              "makes an empty database) or put the database in its place, then "
                                              "update again")
                                       .arg(label, S_ISDIR(st.st_mode)    ? QStringLiteral("a folder")
                                                   : S_ISFIFO(st.st_mode) ? QStringLiteral("a FIFO")
                                                                          : QStringLiteral("a device or socket"))
                                   + stopped);
        if ((st.st_mode & 0222) == 0 || ::access(native.constData(), R_OK | W_OK) != 0)
            throw InstallError(InstallError::Code::Target,
                               QStringLiteral("%1 is read-only: an update keys the user's databases anew and "
                                              "brings them to this version's tables, so it writes them. Give the "
                                              "file its write permission back (chmod u+w), then update again")
                                       .arg(label)
                                   + stopped);
    }

    // The installation's file, keyed with this build's password or, when the
    // installation had another one for the category, with that.
    Database openOriginal(const QString &path, const QString &category, const QString &password, QString &keyedWith)
    {
        try {
            return Database::openExclusive(path, password);
        } catch (const DbError &e) {
            if (e.code() != DbError::Code::NotADatabase)
                throw;
            const std::optional<QString> earlier = earlierPassword(category);
            if (!earlier || *earlier == password)
                throw;
            keyedWith = *earlier;
            return Database::openExclusive(path, keyedWith);
        }
    }

    // The password of the category in the T_SYSTEM of the installation that
    // this build replaces; nothing when it has none or cannot be read.
    std::optional<QString> earlierPassword(const QString &category) const
    {
        const QString password = m_options.systemMdbPassword
                                     ? *m_options.systemMdbPassword
                                     : platform::settings::Settings::current().systemMdbPassword();
        try {
            Database system = Database::open(m_folders.system + QStringLiteral("/System.mdb"), password);
            auto rs =
                system.openRecordset(QStringLiteral("SELECT Password FROM T_SYSTEM WHERE Category = ?"), {category});
            if (!rs.eof())
                return rs.field(0).toString();
        } catch (const DbError &) {
        }
        return std::nullopt;
    }

    QString schemaFile(const QString &base) const
    {
        return m_source + QStringLiteral("/schema/") + base + QStringLiteral(".sql");
    }
    QString seedFile(const QString &base) const
    {
        return m_source + QStringLiteral("/seed/") + base + QStringLiteral(".sql");
    }

    QString perProductCategory() const
    {
        for (const SystemRow &r : m_systemRows) {
            if (r.filePath.endsWith(u'/'))
                return r.category;
        }
        return {};
    }

    Database &createDatabase(const QString &path, const QString &password)
    {
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            throw InstallError(InstallError::Code::Target, QStringLiteral("cannot create the folder of ") + path);
        const QString temp = path + BuildingSuffix;
        removeFile(temp);
        try {
            auto [it, inserted] = m_databases.emplace(path, Entry{Database::create(temp, password), temp});
            return it->second.db;
        } catch (const DbError &e) {
            throw InstallError(InstallError::Code::Database, QString::fromUtf8(e.what()));
        }
    }

    // A schema or seed script; a missing optional file adds nothing.
    void runScript(Database &db, const QString &path, bool required)
    {
        if (!QFileInfo::exists(path)) {
            if (required)
                throw InstallError(InstallError::Code::Source, QStringLiteral("missing ") + path);
            return;
        }
        try {
            db.executeScript(readText(path));
        } catch (const DbError &e) {
            throw InstallError(InstallError::Code::Source, QString::fromUtf8(e.what()));
        }
    }

    void runSource(const QString &name, const DataSource &source)
    {
        try {
            source(*this);
        } catch (const InstallError &) {
            throw;
        } catch (const std::exception &e) {
            throw InstallError(InstallError::Code::DataSourceFailed,
                               name + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
    }

    // Drops what a failed build wrote.
    void discard() noexcept
    {
        for (auto &[path, entry] : m_databases) {
            entry.db.close();
            QFile::remove(entry.tempPath);
        }
        m_databases.clear();
        for (const auto &[temp, to] : m_files)
            QFile::remove(temp);
        m_files.clear();
    }

    Folders m_folders;
    const BuildOptions &m_options;
    QString m_source;
    QList<SystemRow> m_systemRows;
    std::map<QString, Entry> m_databases;
    std::vector<std::pair<QString, QString>> m_files;
    std::set<QString> m_earlierSystemFiles;
};

} // namespace

Folders Folders::of(const QString &root)
{
    Folders f;
    f.root = QDir::cleanPath(QDir(root).absolutePath());
    f.excel = f.root + QStringLiteral("/EXCEL");
    f.mdb = f.root + QStringLiteral("/MDB");
    f.rate = f.mdb + QStringLiteral("/Rate");
    f.system = f.mdb + QStringLiteral("/System");
    f.other = f.root + QStringLiteral("/OTHER");
    f.templates = f.root + QStringLiteral("/TEMPLATE");
    return f;
}

QMap<QString, QString> Folders::placeholders() const
{
    return {{QStringLiteral("RootDir"), root},         {QStringLiteral("ExcelDir"), excel},
            {QStringLiteral("MdbDir"), mdb},           {QStringLiteral("RateDir"), rate},
            {QStringLiteral("SystemDir"), system},     {QStringLiteral("OtherDir"), other},
            {QStringLiteral("TemplateDir"), templates}};
}

QString InstallationBuilder::defaultSourceDir() { return QStringLiteral(PLENORA_INSTALL_SOURCE_DIR); }

QString InstallationBuilder::defaultTemplatesDir() { return QStringLiteral(PLENORA_BUILT_TEMPLATES_DIR); }

bool InstallationBuilder::registerDataSource(const QString &name, DataSource source)
{
    registry()[name] = std::move(source);
    return true;
}

QStringList InstallationBuilder::registeredDataSources()
{
    QStringList names;
    for (const auto &[name, source] : registry())
        names.append(name);
    return names;
}

void InstallationBuilder::build(const QString &targetRoot, const BuildOptions &options)
{
    const Folders folders = Folders::of(targetRoot);
    checkTargetName(folders.root);
    for (const QString &folder :
         {folders.root, folders.excel, folders.other, folders.templates, folders.system, folders.rate}) {
        if (!QDir().mkpath(folder))
            throw InstallError(InstallError::Code::Target, QStringLiteral("cannot create ") + folder);
    }
    // An update that a kill stopped in its final moves is finished or undone
    // before anything of the installation is read.
    try {
        platform::fs::recoverFileSet(folders.root);
    } catch (const platform::fs::FsError &error) {
        throw InstallError(InstallError::Code::Target,
                           QStringLiteral("an earlier update stopped half-way and cannot be put back (%1): the "
                                          "installation does not start as it is. Make its folders writable "
                                          "again, then update again")
                               .arg(QString::fromLocal8Bit(error.what())));
    }
    BuildSession session(folders, options);
    try {
        session.readEarlierInstallation();
        session.buildSystemMdb();
        session.buildCategoryDatabases();
        session.runSources();
        session.copyImage();
        session.copyTemplates(options.templatesDir);
        session.commit();
    } catch (const DbError &e) {
        throw InstallError(InstallError::Code::Database, QString::fromUtf8(e.what()));
    }
}

void makeMinimalInstallation(const QString &targetRoot, const QList<TableData> &rows, const QList<DataSource> &sources)
{
    BuildOptions options;
    options.seedRows = false;
    options.registeredSources = false;
    options.rows = rows;
    options.sources = sources;
    InstallationBuilder::build(targetRoot, options);
}

} // namespace install
