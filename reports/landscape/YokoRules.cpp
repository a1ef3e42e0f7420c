/*
 * Turns raw work-table values into the texts and numbers the landscape pages print. The functions
 * keep no state; createdText alone depends on something outside its arguments, the clock of the
 * seams. A period without a term, an invalid date or a product beyond 32 bits throws ReportError,
 * while yen takes NULL as 0.
 */
#include "reports/landscape/YokoRules.h"

#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"

#include "platform/ui/Seams.h"

#include <limits>

namespace plenora::reports::yoko {

using namespace Qt::StringLiterals;

qint64 coveredYears(const QString &hoki, int contractAge)
{
    qsizetype digits = 0;
    while (digits < hoki.size() && hoki[digits] >= u'0' && hoki[digits] <= u'9')
        ++digits;
    // The size test comes before the index, so "60" without a unit throws instead of reading past
    // the end.
    if (digits == 0 || digits >= hoki.size() || (hoki[digits] != u'年' && hoki[digits] != u'歳'))
        throw ReportError(ReportError::Code::Input, u"the rider period "_s + hoki + u" is no term"_s);
    const qint64 n = hoki.left(digits).toLongLong();
    // "10年満了" gives 10; "60歳満了" at age 35 gives 25.
    return hoki[digits] == u'年' ? n : n - contractAge;
}

QString coverUntil(const QString &hoki) { return QString(hoki).remove(u"満了"_s) + u"\r\nまで\r\n保障"_s; }

// A raw 12,345,000 is 1,234.5 yen.
double yen(const QVariant &raw) { return raw.isNull() || !raw.isValid() ? 0.0 : double(raw.toLongLong()) / 10000.0; }

QString createdText() { return u"作成日："_s + eraDate(platform::ui::seams().clock().today(), EraForm::Long); }

QString contractText(const QString &kizyunbi)
{
    const QDate contract = workTableDate(kizyunbi);
    if (!contract.isValid())
        throw ReportError(ReportError::Code::Input, u"the contract date "_s + kizyunbi + u" is no date"_s);
    return u"契約予定日："_s + eraDate(contract, EraForm::Long);
}

QString createdAndContractText(const QString &kizyunbi) { return createdText() + u"  "_s + contractText(kizyunbi); }

qint32 times32(qint64 value, qint64 factor)
{
    const qint64 product = value * factor;
    if (product < std::numeric_limits<qint32>::min() || product > std::numeric_limits<qint32>::max())
        throw ReportError(ReportError::Code::Input, u"an amount is beyond 32 bits"_s);
    return qint32(product);
}

} // namespace plenora::reports::yoko
