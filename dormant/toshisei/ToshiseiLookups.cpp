/*
 * Reads one 16-bit number from T_Hyoji and reports the outcome as a Boolean. A placeholder can
 * stand for a value but not for a column, so the two column names are checked and put into the SQL
 * text while the product code is bound. Missing rows and unusable values are thrown as CalcError
 * and caught in the same function, where failedOperation turns them into the return value.
 */
#include "dormant/toshisei/ToshiseiLookups.h"

#include "calc/CalcError.h"
#include "platform/db/Identifier.h"
#include "shell/Boundary.h"
#include "shell/CLS_SYSTEM.h"

#include <QStringList>

#include <optional>

namespace plenora::toshisei {

using platform::db::Database;
using platform::db::Identifier;
using platform::db::Recordset;

namespace {

// The sales channels that T_Hyoji carries a Boolean column for.
const QStringList &channelColumns()
{
    static const QStringList columns = {QStringLiteral("AG"), QStringLiteral("CS"), QStringLiteral("LA"),
                                        QStringLiteral("CCI")};
    return columns;
}

} // namespace

bool lookUpProductListValue(const char *operation, const QString &column, const QString &channel,
                            const QString &shohinCode, qint16 &value)
{
    // Set before anything can fail, because the early return below does not pass through the catch
    // block.
    value = 1;
    try {
        std::shared_ptr<Database> db;
        if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("Toshisei"), QStringLiteral(" ")))
            return false;
        const QString channelColumn = Identifier::checkedIn(channel, channelColumns());
        const QString sql = QStringLiteral("SELECT %1 FROM T_Hyoji WHERE ShuShohinCode = ? AND %2 <> 0")
                                .arg(Identifier::checked(column), Identifier::bracketed(channelColumn));
        const Recordset rs = db->openRecordset(sql, {shohinCode});
        if (rs.eof())
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("T_Hyoji %1 for %2").arg(shohinCode, channel));
        const QVariant field = rs.field(0);
        bool ok = false;
        // NULL leaves `ok` false and so fails like a text that is no number. The range test keeps
        // 40000, say, from wrapping in the cast to qint16.
        const int number = field.isNull() ? 0 : field.toInt(&ok);
        if (!ok || number < -32768 || number > 32767)
            throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("T_Hyoji.%1").arg(column));
        value = qint16(number);
        return true;
    } catch (const std::exception &error) {
        value = 1;
        return failedOperation(lcBoundary, error, operation, "failed:");
    }
}

} // namespace plenora::toshisei
