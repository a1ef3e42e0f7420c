#include "plan/design/SetPlanValues.h"

#include "platform/text/Rounding.h"
#include "platform/text/TextError.h"

#include <limits>

namespace plenora {

namespace {

const QString Gijutsuryo = QStringLiteral("技術料");

QString withoutMan(QString text) { return text.remove(QStringLiteral("万")); }

} // namespace

QString setPlanTotal(const SetPlanRecords &plans)
{
    qint64 total = 0;
    try {
        for (int plan = 0; plan < 3; ++plan) {
            const QString &hokenTot = plans[std::size_t(plan)].hokenTot;
            if (hokenTot.isEmpty())
                break;
            if (hokenTot == Gijutsuryo)
                continue;
            total += platform::text::cLng(withoutMan(hokenTot));
            // The original added in a 32-bit Long: a sum beyond it is a failure.
            if (total > std::numeric_limits<qint32>::max() || total < std::numeric_limits<qint32>::min())
                return QString();
        }
    } catch (const platform::text::TextError &) {
        return QString();
    }
    return QString::number(total);
}

bool setPlanAllowed(const QString &shohinCode, platform::text::Money mainAmount, qint16 setPlanNo)
{
    if (shohinCode == QStringLiteral("WS2") || shohinCode == QStringLiteral("CS3")
        || shohinCode == QStringLiteral("WV2") || shohinCode == QStringLiteral("WT2"))
        return true;
    // IA1 opens set plans only from a main amount of 5; on plans 2 and 3 it
    // is accepted at any amount.
    if (shohinCode == QStringLiteral("IA1"))
        return !(mainAmount < platform::text::Money::fromInteger(5) && setPlanNo < 2);
    return false;
}

qint64 setPlanWholeNumber(const QString &text)
{
    if (text.isEmpty() || text == Gijutsuryo)
        return 0;
    try {
        return platform::text::cLng(withoutMan(text));
    } catch (const platform::text::TextError &) {
        return 0;
    }
}

} // namespace plenora
