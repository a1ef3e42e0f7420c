#include "plan/rules/BirthDateEntry.h"

#include "shell/A_CommonFunction.h"
#include "shell/Boundary.h"

#include "platform/text/Era.h"

#include <array>
#include <exception>

namespace plenora {

namespace {

// An era as the birth-date entry bounds it. The first day and the year offset
// are the era table's; the last day is the entry's own, because 1926-12-25, the
// day 昭和 began, may be entered as 大正15年12月25日 as well as 昭和1年12月25日.
struct EntryEra
{
    const char16_t *name;
    QDate last; // invalid for the era still running
    // Whether the checks of the month and day against the era's bounds wait
    // until year, month and day are all filled. They do for the two eras that
    // were bounded by today, so that typing a date part by part never empties a
    // month for a day not yet typed.
    bool boundsNeedWholeDate;
};

const std::array<EntryEra, 4> &entryEras()
{
    static const std::array<EntryEra, 4> table = {{
        {u"大正", QDate(1926, 12, 25), false},
        {u"昭和", QDate(1989, 1, 7), false},
        {u"平成", QDate(2019, 4, 30), true},
        {u"令和", QDate(), true},
    }};
    return table;
}

const EntryEra *findEntryEra(const QString &name)
{
    for (const EntryEra &era : entryEras()) {
        if (name == QStringView(era.name))
            return &era;
    }
    return nullptr;
}

const platform::text::Era &tableEra(const EntryEra &era)
{
    // The entry's eras are all in the era table.
    return *platform::text::findEra(QString::fromUtf16(era.name));
}

// A box's number; 0 for a text that is none.
int numberOf(const QString &text) { return text.trimmed().toInt(); }

// The parts of the birth-date boxes that a range rule reads.
struct Parts
{
    bool hasYear, hasMonth, hasDay;
    int y, m, d;
};

Parts partsOf(const BirthDateBoxes &boxes)
{
    return {!boxes.year.isEmpty(), !boxes.month.isEmpty(), !boxes.day.isEmpty(),
            numberOf(boxes.year),  numberOf(boxes.month),  numberOf(boxes.day)};
}

enum class Clear { None, Year, Month, Day };

// The first range rule of an era that fires.
Clear eraRangeRule(const EntryEra &era, const Parts &p, const QDate &today)
{
    const platform::text::Era &table = tableEra(era);
    // An era still running, and one that would end after today, end today.
    const QDate last = era.last.isValid() && era.last < today ? era.last : today;
    // An era not begun yet has no years at all.
    const int lastYear = last < table.first ? 0 : last.year() - table.yearOffset;

    if (p.hasYear && (p.y < 1 || p.y > lastYear))
        return Clear::Year;
    const bool monthRules = era.boundsNeedWholeDate ? p.hasYear && p.hasMonth && p.hasDay : p.hasYear && p.hasMonth;
    const bool dayRules = p.hasYear && p.hasMonth && p.hasDay;
    const int firstMonth = table.first.month();
    if (monthRules && p.y == 1 && p.m < firstMonth)
        return Clear::Month;
    if (monthRules && p.y == lastYear && p.m > last.month())
        return Clear::Month;
    if (dayRules && p.y == 1 && p.m == firstMonth && p.d < table.first.day())
        return Clear::Day;
    if (dayRules && p.y == lastYear && p.m == last.month() && p.d > last.day())
        return Clear::Day;
    return Clear::None;
}

// The range rules of a Western year: nothing after today, four digits for a
// year that was typed as a Western year.
Clear westernRangeRule(const BirthDateBoxes &boxes, const Parts &p, const QDate &today)
{
    if (p.hasYear && p.y > today.year())
        return Clear::Year;
    if (p.hasYear && p.hasMonth && p.y == today.year() && p.m > today.month())
        return Clear::Month;
    if (p.hasYear && p.hasMonth && p.hasDay && p.y == today.year() && p.m == today.month() && p.d > today.day())
        return Clear::Day;
    if (p.hasYear && boxes.yearEra.isEmpty() && boxes.year.size() != 4)
        return Clear::Year;
    return Clear::None;
}

void apply(Clear clear, BirthDateCheck &check)
{
    switch (clear) {
    case Clear::None: return;
    case Clear::Year: check.boxes.year.clear(); break;
    case Clear::Month: check.boxes.month.clear(); break;
    case Clear::Day: check.boxes.day.clear(); break;
    }
    check.ageCleared = true;
}

// The Western date of complete boxes, or an invalid date when the day does
// not exist in that month.
QDate westernDate(const BirthDateBoxes &boxes)
{
    int year = numberOf(boxes.year);
    if (const EntryEra *era = findEntryEra(boxes.era))
        year += tableEra(*era).yearOffset;
    if (year < 1000 || year > 9999)
        return {};
    try {
        if (!F_ChkDay(QString::number(year), boxes.month, boxes.day))
            return {};
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "westernDate failed:");
        // A month or day that is no number, set by code: no date.
        return {};
    }
    return QDate(year, numberOf(boxes.month), numberOf(boxes.day));
}

// A text of digits without its leading zeros; "0" stays.
QString withoutLeadingZeros(const QString &digits)
{
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == u'0')
        ++first;
    return digits.mid(first);
}

// A month or day box: digits only, a leading zero dropped, within 1 to `last`.
std::optional<QString> dayPartOnLeaving(const QString &text, int last)
{
    if (text.isEmpty() || !F_ChkNumeric(text))
        return std::nullopt;
    QString value = text;
    if (value.size() == 2 && value.startsWith(u'0'))
        value = value.right(1);
    const int number = value.toInt();
    if (number < 1 || number > last)
        return std::nullopt;
    return value;
}

} // namespace

const QStringList &birthDateEraList()
{
    static const QStringList list = [] {
        QStringList names;
        for (const EntryEra &era : entryEras())
            names << QString::fromUtf16(era.name);
        names << westernYearChoice();
        return names;
    }();
    return list;
}

QString westernYearChoice() { return QStringLiteral("西暦"); }

BirthDateCheck checkBirthDate(const BirthDateBoxes &boxes, const QDate &today)
{
    BirthDateCheck check{boxes, false, {}};
    BirthDateBoxes &b = check.boxes;

    if (const EntryEra *era = findEntryEra(b.era)) {
        // A Western year turns into a year of the chosen era first.
        if (!b.year.isEmpty() && b.yearEra == westernYearChoice())
            b.year = yearToEra(b.year, b.era);
        b.yearEra = b.era;
        apply(eraRangeRule(*era, partsOf(b), today), check);
    } else if (b.era == westernYearChoice()) {
        // A rule that empties a part ends the check before the year box
        // counts as a Western year.
        const Clear clear = westernRangeRule(b, partsOf(b), today);
        apply(clear, check);
        if (clear != Clear::None)
            return check;
        if (!b.yearEra.isEmpty())
            b.year = yearToWestern(b.year, b.yearEra);
        b.yearEra = b.era;
    }

    if (check.ageCleared || b.year.isEmpty() || b.month.isEmpty() || b.day.isEmpty())
        return check;
    check.birthDate = westernDate(b);
    if (!check.birthDate.isValid()) {
        b.day.clear();
        check.ageCleared = true;
    }
    return check;
}

QString yearToWestern(const QString &year, const QString &yearEra)
{
    const EntryEra *era = findEntryEra(yearEra);
    bool ok = false;
    const int number = year.trimmed().toInt(&ok);
    if (!era || !ok)
        return year;
    return QString::number(number + tableEra(*era).yearOffset);
}

QString yearToEra(const QString &year, const QString &era)
{
    const EntryEra *entryEra = findEntryEra(era);
    bool ok = false;
    const int western = year.trimmed().toInt(&ok);
    if (!entryEra || !ok)
        return year;
    const int offset = tableEra(*entryEra).yearOffset;
    // The era's years: from the year it began (offset + 1) to the year it ended.
    if (western <= offset || (entryEra->last.isValid() && western > entryEra->last.year()))
        return year;
    return QString::number(western - offset);
}

std::optional<QString> birthYearOnLeaving(const QString &text, const QString &era)
{
    const QString value = text.trimmed();
    if (value.isEmpty() || !F_ChkNumeric(value))
        return std::nullopt;
    const bool western = era == westernYearChoice();
    if (era.isEmpty() && value.size() == 3)
        return std::nullopt;
    if (!era.isEmpty() && !western && value.size() > 2)
        return std::nullopt;
    if (western && value.size() != 4)
        return std::nullopt;
    if (value.startsWith(u'0')) {
        // A Western year has no leading zero; an era year may be typed with one.
        if (western)
            return std::nullopt;
        return withoutLeadingZeros(value);
    }
    return value;
}

std::optional<QString> birthMonthOnLeaving(const QString &text) { return dayPartOnLeaving(text, 12); }

std::optional<QString> birthDayOnLeaving(const QString &text) { return dayPartOnLeaving(text, 31); }

std::optional<QString> ageOnLeaving(const QString &text)
{
    if (!F_ChkNumeric(text))
        return std::nullopt;
    return withoutLeadingZeros(text);
}

QString calculationDateForEditing(const QString &text)
{
    const QDate date = platform::text::parseDate(text);
    if (!date.isValid())
        return text;
    return QStringLiteral("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day());
}

} // namespace plenora
