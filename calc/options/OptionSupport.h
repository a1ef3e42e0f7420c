#pragma once

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/text/Money.h"

#include <QLoggingCategory>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace plenora::options {

// Where the option trials and the commission estimate log why they answer
// False (never a password or a key: the layers below name files, not secrets).
Q_DECLARE_LOGGING_CATEGORY(lcOptions)

// The database of a category (and product code) as CLS_SYSTEM resolves it, from
// this thread's pool of kept connections: the connection the calculation and the
// reports use for the same file, so that a trial opens no file the run has open
// already; nullptr when it cannot be opened. A trial that writes does so in its
// own transaction (a connection with an open transaction is not handed out).
std::shared_ptr<platform::db::Database> keptDatabase(const QString &category, const QString &productCode = QString());

// A money field; NULL (and an empty text) reads as 0, as the original's
// ZOVFunc_ChgNull with "ZERO" did before it converted.
platform::text::Money moneyOrZero(const QVariant &value);
// A whole-number field; NULL and an empty text read as 0.
qint32 intOrZero(const QVariant &value);
// A double field; NULL reads as 0.
double doubleOrZero(const QVariant &value);

// An amount as a bound parameter (stored as its raw ten-thousandths).
inline QVariant money(platform::text::Money amount) { return QVariant::fromValue(amount); }

// CLS_COMMON::ZOVFunc_Round of an amount, as money.
platform::text::Money roundMoney(double value, const QString &mode, qint32 places);
double roundDouble(double value, const QString &mode, qint32 places);

// Replacing a trial's rows: the guard begins a transaction, the trial deletes
// its earlier rows, then beginRows() opens a savepoint for the new rows.
// commit() keeps both; keepDeletionOnly() — also what the destructor does
// when neither was called — takes the new rows back and keeps the deletion,
// so that neither a half set nor the rows of an earlier design remain.
class RowReplacement
{
public:
    explicit RowReplacement(platform::db::Database &db);
    ~RowReplacement();
    RowReplacement(const RowReplacement &) = delete;
    RowReplacement &operator=(const RowReplacement &) = delete;

    void beginRows();
    void commit();
    // Never throws: a failure to commit the deletion is logged.
    void keepDeletionOnly() noexcept;

private:
    platform::db::Database &m_db;
    std::optional<platform::db::Transaction> m_outer;
    std::optional<platform::db::Transaction> m_rows;
};

} // namespace plenora::options
