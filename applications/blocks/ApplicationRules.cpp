#include "applications/blocks/ApplicationRules.h"

#include "shell/A_CommonFunction.h"
#include "shell/PaymentMethods.h"

#include "platform/text/Era.h"
#include "platform/text/StringRules.h"

#include <array>

namespace plenora::application {

QString ZeroPad2(const QString &text)
{
    const QString trimmed = platform::text::Trim(text);
    return trimmed.size() == 1 ? u'0' + trimmed : trimmed;
}

QString leadingDigits(const QString &text, int most)
{
    const QString trimmed = platform::text::Trim(text);
    qsizetype digits = 0;
    while (digits < trimmed.size() && digits < most && trimmed.at(digits).isDigit() && trimmed.at(digits) < u'\x80')
        ++digits;
    return trimmed.left(digits);
}

QString periodBoxes(const QString &period) { return ZeroPad2(leadingDigits(period, 2)); }

namespace {

std::optional<int> numberOf(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The first and last day of an era in its own years: {first year's month,
// first year's day, last year, last year's month, last year's day}.
struct EraSpan
{
    int base;       // Western year of era year 0
    int firstMonth; // the era begins on this month and day of its year 1
    int firstDay;
    int lastYear;
    int lastMonth;
    int lastDay;
};

std::optional<EraSpan> spanOf(int eraPosition, const QDate &today)
{
    switch (eraPosition) {
    case 1: return EraSpan{1911, 7, 30, 15, 12, 25};
    case 2: return EraSpan{1925, 12, 25, 64, 1, 7};
    case 3: return EraSpan{1988, 1, 8, 31, 4, 30};
    case 4: return EraSpan{2018, 5, 1, today.year() - 2018, today.month(), today.day()};
    default: return std::nullopt;
    }
}

} // namespace

BirthBox checkEraBirthDate(int eraPosition, const QString &year, const QString &month, const QString &day,
                           const QDate &today)
{
    const std::optional<EraSpan> span = spanOf(eraPosition, today);
    if (!span)
        return BirthBox::None;
    const std::optional<int> y = numberOf(year);
    const std::optional<int> m = numberOf(month);
    const std::optional<int> d = numberOf(day);
    if (y && (*y < 1 || *y > span->lastYear))
        return BirthBox::Year;
    // The era that runs to today judges its month only with the whole date,
    // as the coverage screen does: a month typed before its day is not
    // emptied for a day that has not been typed yet.
    const bool monthNeedsDay = eraPosition == 4;
    if (y && m && (d || !monthNeedsDay)) {
        if (*y == 1 && *m < span->firstMonth)
            return BirthBox::Month;
        if (*y == span->lastYear && *m > span->lastMonth)
            return BirthBox::Month;
    }
    if (y && m && d) {
        if (*y == 1 && *m == span->firstMonth && *d < span->firstDay)
            return BirthBox::Day;
        if (*y == span->lastYear && *m == span->lastMonth && *d > span->lastDay)
            return BirthBox::Day;
        if (!F_ChkDay(QString::number(*y + span->base), QString::number(*m), QString::number(*d)))
            return BirthBox::Day;
    }
    return BirthBox::None;
}

std::optional<PaymentPositions> paymentPositions(const QString &haraikomihouhou)
{
    const PaymentMethod *method = findPaymentMethod(haraikomihouhou);
    if (!method || method->cycle == PaymentCycle::Single)
        return std::nullopt;
    return PaymentPositions{method->formFrequency, method->formRoute};
}

EraParts eraPartsOf(const QString &birthday)
{
    EraParts parts;
    // No date, no era: the boxes stay empty rather than show next month.
    if (!platform::text::parseDate(birthday).isValid())
        return parts;
    const QString era = F_GetWarekiDate(birthday, QStringLiteral("NEXT1ST"));
    parts.era = era.left(2);
    parts.year = era.mid(2, 2);
    parts.month = birthday.mid(5, 2);
    parts.day = birthday.mid(8, 2);
    return parts;
}

} // namespace plenora::application
