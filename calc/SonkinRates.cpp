/*
 * Answers a rate request from the rates already looked up and otherwise runs one query, whose
 * outcome it remembers for the life of the object.
 */
#include "calc/SonkinRates.h"

#include "calc/CalcError.h"

#include "platform/db/Database.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"

namespace plenora {

namespace {

const QString SonkinRateKeys =
    QStringLiteral(" FROM T_SonkinRate WHERE ShouhinCode = 'WM1' AND PritsuyouKataCode = 'P' "
                   "AND FamilyTokusokuCode = '0' AND RyouritsuTokuyakuCode = '0' AND HokenKikan = ? "
                   "AND HaraikomiKikan = ? AND HihokenshaNenrei = ?");

} // namespace

SonkinRates::SonkinRates(platform::db::Database *wm1)
    : m_wm1(wm1)
{
}

std::optional<double> SonkinRates::rate(const QString &column, qint16 hoki, qint16 hara, qint16 age)
{
    if (!m_wm1)
        return std::nullopt;
    // The slashes keep neighbouring numbers apart: terms 1 and 10 would otherwise read the same as
    // 11 and 0.
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(column).arg(hoki).arg(hara).arg(age);
    const auto known = m_known.constFind(key);
    if (known != m_known.constEnd())
        return *known;

    // A column name cannot be bound as a parameter, so it goes into the text bracketed; the values
    // follow the order of the question marks.
    platform::db::Recordset rs = m_wm1->openRecordset(
        QStringLiteral("SELECT ") + platform::db::Identifier::bracketed(column) + SonkinRateKeys, {hoki, hara, age});
    std::optional<double> found;
    if (!rs.eof()) {
        bool ok = false;
        const double value = rs.field(0).toDouble(&ok);
        // Throwing here skips the insert below, so the same request queries and throws again.
        if (!rs.field(0).isValid() || !ok)
            throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("T_SonkinRate %1 has no value").arg(column));
        found = value;
    }
    // A missing row is kept too, as an empty optional.
    m_known.insert(key, found);
    return found;
}

} // namespace plenora
