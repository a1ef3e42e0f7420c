#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The rules of the application entry forms that need no widget.
namespace plenora::application {

// The text trimmed, with a "0" in front when one character remains ("7" →
// "07", " 5 " → "05"; "12" and "" unchanged).
QString ZeroPad2(const QString &text);

// The half-width digits the text starts with, `most` at most, after trimming
// ("5年" → "5", "60歳" → "60", "終身" → "").
QString leadingDigits(const QString &text, int most);

// The number of years or the age of a design period for a two-box field:
// its leading digits, two at most, a single digit with a "0" in front
// ("60歳" → "60", "5年" → "05", " 10年" → "10"); empty for a period that
// starts with no digit ("終身", "").
QString periodBoxes(const QString &period);

// Which box the era birth-date check empties, if any.
enum class BirthBox { None, Year, Month, Day };

// The contractor's era birth-date check: year, month and day (each empty or
// a whole number) against the era at `eraPosition` of the contractor's list
// (1 大正, 2 昭和, 3 平成, 4 令和; others test nothing). 平成 ends on
// 平成31年4月30日; 令和 starts on 令和1年5月1日 and runs to `today`, and its
// month is judged against these bounds only once the day is there too. The
// first rule that applies names the box to empty.
BirthBox checkEraBirthDate(int eraPosition, const QString &year, const QString &month, const QString &day,
                           const QDate &today);

// The positions of cbPaymentTerm (1 年払, 2 半年払, 3 月払) and cbPaymentType
// (1 集金, 2 団体・集団, 3 口座振替, 4 送金) for a payment-method label of the
// design; nullopt for "一時払" and labels outside the table (both lists stay).
struct PaymentPositions
{
    int term;
    int type;
};
std::optional<PaymentPositions> paymentPositions(const QString &haraikomihouhou);

// The insured's birth date "YYYY/MM/DD" split for the forms: the era name,
// the era year (two digits), month and day (two digits each, from the date
// itself). Empty parts for a text that is no date.
struct EraParts
{
    QString era;
    QString year;
    QString month;
    QString day;
};
EraParts eraPartsOf(const QString &birthday);

} // namespace plenora::application
