#include "calc/options/OptionSupport.h"

#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/Values.h"
#include "platform/boundary/FailedOperation.h"

#include <exception>

using platform::db::Database;
using platform::text::Money;

namespace plenora::options {

using platform::boundary::failedOperation;

Q_LOGGING_CATEGORY(lcOptions, "plenora.calc.options")

std::shared_ptr<Database> keptDatabase(const QString &category, const QString &productCode)
{
    std::shared_ptr<Database> db;
    if (!CLS_SYSTEM().setKeptDatabase(db, category, productCode)) {
        qCWarning(lcOptions) << "database of category" << category << productCode << "cannot be opened";
        return nullptr;
    }
    return db;
}

namespace {
bool isBlank(const QVariant &value)
{
    return !value.isValid() || value.isNull()
           || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}
} // namespace

Money moneyOrZero(const QVariant &value) { return isBlank(value) ? Money() : platform::db::asMoney(value); }

qint32 intOrZero(const QVariant &value)
{
    if (isBlank(value))
        return 0;
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (!ok)
        return qint32(value.toString().trimmed().toLongLong());
    return qint32(n);
}

double doubleOrZero(const QVariant &value) { return isBlank(value) ? 0.0 : value.toDouble(); }

Money roundMoney(double value, const QString &mode, qint32 places)
{
    return Money::fromDouble(CLS_COMMON().ZOVFunc_Round(value, mode, places));
}

double roundDouble(double value, const QString &mode, qint32 places)
{
    return CLS_COMMON().ZOVFunc_Round(value, mode, places);
}

RowReplacement::RowReplacement(Database &db)
    : m_db(db)
{
    m_outer.emplace(db);
}

RowReplacement::~RowReplacement()
{
    if (m_outer)
        keepDeletionOnly();
}

void RowReplacement::beginRows() { m_rows.emplace(m_db); }

void RowReplacement::commit()
{
    if (m_rows) {
        m_rows->commit();
        m_rows.reset();
    }
    m_outer->commit();
    m_outer.reset();
}

void RowReplacement::keepDeletionOnly() noexcept
{
    // The savepoint's destructor takes the new rows back.
    m_rows.reset();
    if (!m_outer)
        return;
    try {
        m_outer->commit();
    } catch (const std::exception &e) {
        failedOperation(lcOptions, e, "the deletion of earlier rows could not be kept:");
    }
    m_outer.reset();
}

} // namespace plenora::options
