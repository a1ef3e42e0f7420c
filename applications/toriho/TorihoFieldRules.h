#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The field rules of the handling-report screen that need no widget: the
// range checks of its number and code boxes, the byte cuts of its short
// free texts and the interview-date limits.
namespace plenora::toriho {

// A number or code box: accepted are the empty text and the whole numbers
// min … max (half-width digits, leading zeros allowed); `normalise` writes an
// accepted number back without leading zeros ("00120" → "120").
struct RangeRule
{
    QStringView box;
    int min;
    int max;
    bool normalise = false;
};

// The boxes checked when the focus leaves them (the interview date has its
// own rules below). txtCCI takes 0 to 2: the page tells the agency channel to
// enter 0.
std::span<const RangeRule> rangeRules();

// The text the box keeps after its check, nullopt when the text is refused
// (the box is then emptied and keeps the focus). txtApplicationRoute refuses
// "8", a code the paper form does not have.
std::optional<QString> checkRange(const RangeRule &rule, const QString &text);

// A short free text cut to a legacy byte length when the focus leaves it.
struct ByteCut
{
    QStringView box;
    int bytes;
};
std::span<const ByteCut> byteCuts();

// The interview year is a year of 令和 (printed before the year boxes): its
// Western year is the era year + 2018.
bool isLeapEraYear(int eraYear);

// The month box reads February ("2" or "02").
bool readsFebruary(const QString &month);

// The last day the day box may hold: 29 or 28 for February when the year is
// known (leap or not), the month's days when a month is given, 31 while the
// month box is empty. `month` must be empty or 1 … 12 and `year` empty or a
// number (what their own checks let through).
int dayLimit(const QString &year, const QString &month);

// The days of a month with February at 29 (the month box's own test, whatever the year).
int daysOfMonth(int month);

} // namespace plenora::toriho
