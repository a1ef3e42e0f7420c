#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace plenora {

// The insured's birth date on the coverage screen is typed as an era (大正,
// 昭和, 平成, 令和) with its era year, or as a Western year ("西暦"), plus month
// and day, in separate boxes. These rules check and convert such an entry.
// They touch no widget: the screen hands the texts of its boxes in and writes
// the results back. "Today" is a parameter (the screen passes the clock's).

// The choices of the era list in list order: "大正", "昭和", "平成", "令和", "西暦".
const QStringList &birthDateEraList();

// The era-list choice that stands for a Western year.
QString westernYearChoice();

// The birth-date boxes as the check sees them.
struct BirthDateBoxes
{
    QString era;     // the chosen era or "西暦"; "" when nothing is chosen
    QString year;    // the year box: an era year or a Western year
    QString month;   // the month box
    QString day;     // the day box
    QString yearEra; // what the year box counts in ("大正" … "西暦"); "" before the first check

    friend bool operator==(const BirthDateBoxes &, const BirthDateBoxes &) = default;
};

// What a check of the boxes gives.
struct BirthDateCheck
{
    BirthDateBoxes boxes;    // the boxes after conversion and clearing
    bool ageCleared = false; // a box was emptied: the age box empties with it
    QDate birthDate;         // the complete, valid birth date; invalid otherwise
};

// Checks the entry against the era's first and last day (a running era ends
// today), converts the year box when the era changed between an era and
// "西暦", empties the first part found outside the era and, when year, month
// and day are all filled and form a date, gives that date. The range rules
// name the parts they need: a rule on a part that is empty does not apply.
// Never fails; a part that is no number counts as 0.
BirthDateCheck checkBirthDate(const BirthDateBoxes &boxes, const QDate &today);

// The year box counted in `yearEra` as a Western year: an era year plus the
// era's offset (令和 5 gives 2023); any other text or era leaves it as it is.
QString yearToWestern(const QString &year, const QString &yearEra);

// A Western year as the year of `era` when it falls into that era's years
// (1960 as 昭和 gives 35, 2019 as 平成 31 and as 令和 1); otherwise the text
// stays as it is, for the era's range rule to refuse.
QString yearToEra(const QString &year, const QString &era);

// The normalisation of a box when the operator leaves it. No value: the box is
// emptied and nothing else happens. A value: the box's new text, after which
// the birth date is checked again.
// Year: digits only; at most 2 digits for an era, exactly 4 for "西暦", not 3
// with no era chosen; a leading zero is dropped for an era and refused for
// "西暦".
std::optional<QString> birthYearOnLeaving(const QString &text, const QString &era);
// Month 1 to 12, day 1 to 31; digits only, a leading zero dropped ("05" is 5).
std::optional<QString> birthMonthOnLeaving(const QString &text);
std::optional<QString> birthDayOnLeaving(const QString &text);

// The age box when the operator leaves it: no value when it holds anything but
// digits (the box is emptied), otherwise its text without leading zeros ("" stays "").
std::optional<QString> ageOnLeaving(const QString &text);

// The calculation date for editing: a date text in the Western form "yyyy/M/d";
// a text that is no date stays as it is.
QString calculationDateForEditing(const QString &text);

} // namespace plenora
