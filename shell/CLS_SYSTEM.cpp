#include "shell/CLS_SYSTEM.h"

#include "shell/Boundary.h"
#include "shell/SystemMdbProblem.h"

#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"

#include <QHash>
#include <QSet>

#include <exception>
#include <optional>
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
    QString stored;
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
        const QString stored = path.toString();
        mapped.push_back({category.toString(), stored, rebase(category.toString(), stored)});
    }
    return mapped;
}

// The rewrite of the rows whose path changes, in one transaction begun at the
// first of them: a start that finds every path in place writes nothing (each
// commit waits for the disk several times). A failure keeps what was written
// before it, as single statements in a row would: the rows of the tables done
// and those of the table under way written so far.
class PathRewrite
{
public:
    explicit PathRewrite(Database &system)
        : m_system(system)
    {
    }

    // Writes the rows of one table whose path changes. Each update sets every
    // row of its category, so a category ends with the path of its last row,
    // as the updates of all rows in their order left it: a category is
    // written once, at its last row, when any of its rows holds another path.
    void write(const QString &update, const std::vector<MappedRow> &rows)
    {
        QHash<QString, std::size_t> last;
        for (std::size_t i = 0; i < rows.size(); ++i)
            last.insert(rows[i].category, i);
        QSet<QString> changed;
        for (const MappedRow &row : rows) {
            if (row.stored != rows[last.value(row.category)].path)
                changed.insert(row.category);
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const MappedRow &row = rows[i];
            if (last.value(row.category) != i || !changed.contains(row.category))
                continue;
            if (!m_transaction)
                m_transaction.emplace(m_system);
            m_system.execute(update, {row.path, row.category});
        }
    }

    // Commits what was written; throws when the commit fails.
    void commit()
    {
        if (m_transaction)
            m_transaction->commit();
        m_transaction.reset();
    }

    // After a failure: commits the rows written before it when the engine
    // still holds them (a failed statement undoes itself alone; a full disk
    // or a lost lock undoes the whole transaction). Never throws.
    void keepWritten() noexcept
    {
        try {
            if (m_transaction && m_system.inTransaction())
                commit();
        } catch (const std::exception &) {
            // The rows are lost with the transaction; the failure is reported
            // by the caller anyway.
        }
        m_transaction.reset();
    }

private:
    Database &m_system;
    std::optional<platform::db::Transaction> m_transaction;
};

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
        PathRewrite rewrite(system);
        try {
            rewrite.write(UpdateFile, mapRows(system, SelectAllFiles, QStringLiteral("FileDir"), rebaseDir));
            rewrite.write(UpdateDatabase, mapRows(system, SelectAllDatabases, QStringLiteral("FilePath"), rebasePath));
        } catch (const std::exception &) {
            rewrite.keepWritten();
            throw;
        }
        rewrite.commit();
        done = true;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_SYSTEM::ZOVFunc_SetFilePath failed:");
        done = false;
    }
    if (!done) {
        // Shown after the rows are written; the start goes on with the paths as
        // they were. A System.mdb that cannot be opened is named with the cause.
        const QString why = systemMdbProblem();
        platform::ui::msgBox(QStringLiteral("データ接続に失敗しました。\nDBの設定を確認してください。")
                                 + (why.isEmpty() ? QString() : u'\n' + why),
                             platform::ui::MsgButtons::OK, platform::ui::MsgIcon::Critical,
                             QStringLiteral("DB接続エラー"));
    }
    return done;
}

} // namespace plenora
