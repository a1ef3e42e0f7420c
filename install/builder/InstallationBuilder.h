#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace install {

// The folders of an installation rooted at `root`, as the programs derive them
// from their own folder (no closing "/").
struct Folders
{
    QString root, excel, mdb, rate, system, other, templates;

    static Folders of(const QString &root);
    // The placeholders that the seed rows of System.mdb hold in their texts,
    // replaced by bound values once the seed has run: ${RootDir} → root, ${ExcelDir}, ${MdbDir},
    // ${RateDir}, ${SystemDir}, ${OtherDir}, ${TemplateDir}.
    QMap<QString, QString> placeholders() const;
};

// Rows for one table of one database of the installation: the database by its
// category of T_SYSTEM and, for the category of one database per product
// (a path ending in "/"), the product code. A NULL cell is an invalid QVariant.
struct TableData
{
    QString category;
    QString productCode;
    QString table;
    QStringList columns;
    QList<QVariantList> rows;
};

// What a data source sees while an installation is being built.
class InstallationWriter
{
public:
    virtual ~InstallationWriter() = default;

    virtual const Folders &folders() const = 0;

    // The database of a category (and product code, for the per-product
    // category), created keyed with its T_SYSTEM password and its schema
    // (install/schema/<file name>.sql, or Rate.sql for a per-product database)
    // when it does not exist yet. The writer owns it; it stays open until the
    // build ends. Throws InstallError for an unknown category.
    virtual platform::db::Database &database(const QString &category, const QString &productCode = QString()) = 0;

    // Inserts the rows (bound parameters; the table and column names are
    // checked identifiers). Throws InstallError.
    virtual void insert(const TableData &data) = 0;

    // Puts `bytes` at `path` (a file of the installation) with the build's
    // commit, unless something is there already: such a file is the user's
    // (the hand-over file a workbook wrote since) and an update keeps it.
    // Throws InstallError.
    virtual void addFileUnlessPresent(const QString &path, const QByteArray &bytes) = 0;
};

using DataSource = std::function<void(InstallationWriter &)>;

struct BuildOptions
{
    // The folder holding schema/, seed/ and image/ (the install/ folder of the sources).
    QString sourceDir;
    // The key of System.mdb; without a value, the System.mdb password of the
    // settings in force (platform::settings::Settings::current()).
    std::optional<QString> systemMdbPassword;
    // Seed rows of install/seed/ (System.sql is always applied: it holds the
    // category rows that every installation needs).
    bool seedRows = true;
    // The data sources registered by other libraries (the demo products and rates).
    bool registeredSources = true;
    // Further sources and rows of this build, run after the registered ones.
    QList<DataSource> sources;
    QList<TableData> rows;
    // A folder of built template workbooks (.xltx, .xlsx) copied into TEMPLATE;
    // empty: TEMPLATE stays as it is.
    QString templatesDir;
    // Called with the number of each step of the final commit before the
    // step changes anything (platform/fs/FileSetCommit.h): the tests stop
    // the commit there.
    std::function<void(int step)> beforeCommitStep;
};

// Builds an installation folder:
//   MDB/System/System.mdb   keyed with the System.mdb password, with T_SYSTEM and T_FILEDIR
//   every database that T_SYSTEM names, keyed with its password, with its schema and seed rows
//   MDB/Rate/<code>.mdb     per-product databases, added by the data sources
//   EXCEL, OTHER, TEMPLATE  the folders; OTHER with the files of image/OTHER,
//                           TEMPLATE with the templates of `templatesDir`
//
// Deterministic: the same sources give the same tables and rows. The databases
// are built under temporary names and moved into place only when everything
// succeeded, all at once: a kill or a failure during the moves leaves a
// journal by which the next build (or the start of either program, through
// plenora::recoverInterruptedUpdate) finishes or undoes them, and a failed build
// leaves the installation as it was (except folders it created). The
// databases of MDB/Rate that the build did not produce are removed, and those
// of MDB/System that the earlier build made (its T_SYSTEM names them) and
// this one does not; other files there (the user's own) stay. Over an existing installation the user's databases and
// settings files are kept (KeptData.h): a kept database gets no rows of the
// build and is brought to this version's tables, or the build stops with an
// InstallError naming the file, the table and the column. Throws InstallError.
class InstallationBuilder
{
public:
    // The install/ folder of the sources this program was built from.
    static QString defaultSourceDir();
    // The folder the build of this program writes the template workbooks to
    // (the TEMPLATE folder of the demo installation next to the programs).
    static QString defaultTemplatesDir();

    // Adds a data source that every build runs (unless it opts out), in the
    // order of their names. A library offers a function that registers its
    // source (install::registerDemoData()), and the programs and tests that
    // want it call that function before they build; no source registers
    // itself. Returns true. A second source under the same name replaces the
    // first.
    static bool registerDataSource(const QString &name, DataSource source);
    static QStringList registeredDataSources();

    static void build(const QString &targetRoot, const BuildOptions &options);
};

// A minimal installation for tests, in `targetRoot` (for instance a
// QTemporaryDir): System.mdb with every category row, every database with its
// schema and without rows, the folders and the files of OTHER, and then `rows`.
// No demo data.
void makeMinimalInstallation(const QString &targetRoot, const QList<TableData> &rows = {},
                             const QList<DataSource> &sources = {});

} // namespace install
