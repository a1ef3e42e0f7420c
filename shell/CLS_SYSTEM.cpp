#include "shell/CLS_SYSTEM.h"

#include "shell/Boundary.h"

#include "platform/db/Recordset.h"
#include "platform/ui/MessageBox.h"

#include <exception>
#include <stdexcept>
#include <vector>

namespace plenora {

using platform::db::Database;
using platform::db::Recordset;

namespace {

const QString SelectAllFiles = QStringLiteral("SELECT Category, FileDir, Remark FROM T_FILEDIR");
const QString SelectAllDatabases = QStringLiteral("SELECT Category, FilePath, Remark FROM T_SYSTEM");
const QString UpdateFile = QStringLiteral("UPDATE T_FILEDIR SET FileDir = ? WHERE Category = ?");
const QString UpdateDatabase = QStringLiteral("UPDATE T_SYSTEM SET FilePath = ? WHERE Category = ?");

struct MappedRow
{
    QString category;
    QString path;
};

// Every row of a path table mapped to its new path, before anything is
// written. Throws on a table without rows or a row without category or path.
template <class Rebase>
std::vector<MappedRow> mapRows(Database &system, const QString &select, const QString &pathColumn, Rebase rebase)
{
    Recordset rows = system.openRecordset(select);
    if (rows.eof())
        throw std::runtime_error("path table without rows");
    std::vector<MappedRow> mapped;
    for (; !rows.eof(); rows.moveNext()) {
        const QVariant category = rows.field(QStringLiteral("Category"));
        const QVariant path = rows.field(pathColumn);
        if (!category.isValid() || !path.isValid())
            throw std::runtime_error("path row without category or path");
        mapped.push_back({category.toString(), rebase(category.toString(), path.toString())});
    }
    return mapped;
}

// Single statements, in the order of the rows: a failure leaves the rows
// written so far.
void writeRows(Database &system, const QString &update, const std::vector<MappedRow> &rows)
{
    for (const MappedRow &row : rows)
        system.execute(update, {row.path, row.category});
}

} // namespace

bool CLS_SYSTEM::ZOVFunc_SetFilePath() const
{
    bool done = false;
    try {
        const std::shared_ptr<Database> kept = keptSystemMdb();
        Database &system = *kept;
        const auto rebaseDir = [this](const QString &category, const QString &path) {
            return RebaseFileDir(category, path);
        };
        const auto rebasePath = [this](const QString &category, const QString &path) {
            return RebaseFilePath(category, path);
        };
        writeRows(system, UpdateFile, mapRows(system, SelectAllFiles, QStringLiteral("FileDir"), rebaseDir));
        writeRows(system, UpdateDatabase, mapRows(system, SelectAllDatabases, QStringLiteral("FilePath"), rebasePath));
        done = true;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_SYSTEM::ZOVFunc_SetFilePath failed:");
        done = false;
    }
    if (!done) {
        // Shown after the rows are written; the start goes on with the paths as
        // they were.
        platform::ui::msgBox(QStringLiteral("データ接続に失敗しました。\nDBの設定を確認してください。"),
                             platform::ui::MsgButtons::OK, platform::ui::MsgIcon::Critical,
                             QStringLiteral("DB接続エラー"));
    }
    return done;
}

} // namespace plenora
