#pragma once

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace platform::text {

// A Japanese era (元号): its name, the first character of the name, the Latin
// initial of the short date forms, its first day and last day (invalid for the
// current era) and the offset of its years: Western year = era year + offset.
struct Era
{
    QString name;       // "平成"
    QChar abbreviation; // '平'
    QChar initial;      // 'H'
    QDate first;        // 1989-01-08
    QDate last;         // 2019-04-30; invalid for the era still running
    int yearOffset = 0; // 1988

    bool contains(const QDate &date) const;
};

// The eras in chronological order: 明治, 大正, 昭和, 平成, 令和. The table is static;
// the references stay valid for the whole process.
const QList<Era> &eras();

// The era of a date; nullptr for an invalid date or one before 明治.
const Era *eraOf(const QDate &date);

// An era and the year within it (1 for the era's first year).
struct EraYear
{
    const Era *era = nullptr;
    int year = 0;
};

// The era and era year of a date; no value for an invalid date or one before 明治.
std::optional<EraYear> toEraYear(const QDate &date);

// The era named by its full name ("平成"), its first character ("平") or its
// Latin initial ("H", either case); nullptr when none.
const Era *findEra(const QString &name);

// The date of era `eraName`, year `eraYear`, `month`, `day`. An invalid QDate
// when the era is unknown, the day does not exist, or the date lies outside the
// era (昭和64年1月8日 is 平成 already, 平成1年1月7日 is still 昭和).
QDate eraToDate(const QString &eraName, int eraYear, int month, int day);

// Reads a date text in the Western form "yyyy/m/d" (also "yyyy-m-d", either
// optionally followed by a time "h:mm" or "h:mm:ss", which is ignored) or the era
// long form "平成5年4月1日" / "平成05年04月01日" (full-width digits accepted).
// An invalid QDate for any other text or a date that does not exist.
QDate parseDate(const QString &text);

} // namespace platform::text
