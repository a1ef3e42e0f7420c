/*
 * Converts between Western dates and Japanese era years, and reads date texts in either notation.
 * One static table, built on first use, holds the eras in chronological order; eraOf and findEra
 * return pointers into it, and the other functions work through these. parseDate tries the cheap
 * stored form first, then the Western pattern, then the era pattern, whose result passes through
 * eraToDate and its range check.
 */
#include "platform/text/Era.h"

#include "platform/text/Width.h"

#include <QRegularExpression>

namespace platform::text {

bool Era::contains(const QDate &date) const
{
    // An invalid last day means the era is still open, so only the first day limits it.
    return date.isValid() && date >= first && (!last.isValid() || date <= last);
}

const QList<Era> &eras()
{
    // Each era ends the day before the next one begins.
    static const QList<Era> table = [] {
        // clang-format off
        QList<Era> t = {
            {QStringLiteral("明治"), QChar(u'明'), QChar(u'M'), QDate(1868, 9, 8), {}, 1867},
            {QStringLiteral("大正"), QChar(u'大'), QChar(u'T'), QDate(1912, 7, 30), {}, 1911},
            {QStringLiteral("昭和"), QChar(u'昭'), QChar(u'S'), QDate(1926, 12, 25), {}, 1925},
            {QStringLiteral("平成"), QChar(u'平'), QChar(u'H'), QDate(1989, 1, 8), {}, 1988},
            {QStringLiteral("令和"), QChar(u'令'), QChar(u'R'), QDate(2019, 5, 1), {}, 2018},
        };
        // clang-format on
        for (qsizetype i = 0; i + 1 < t.size(); ++i)
            t[i].last = t[i + 1].first.addDays(-1);
        return t;
    }();
    return table;
}

const Era *eraOf(const QDate &date)
{
    if (!date.isValid())
        return nullptr;
    const QList<Era> &table = eras();
    // Searches from the newest era back, so the first one that has begun by the date is the right
    // one: 2019-04-30 passes over 令和 and stops at 平成.
    for (qsizetype i = table.size(); i > 0; --i) {
        if (date >= table[i - 1].first)
            return &table[i - 1];
    }
    return nullptr;
}

std::optional<EraYear> toEraYear(const QDate &date)
{
    const Era *era = eraOf(date);
    if (!era)
        return std::nullopt;
    // For example, 1989-01-07 still lies in 昭和 and gives 1989 - 1925 = 64.
    return EraYear{era, date.year() - era->yearOffset};
}

const Era *findEra(const QString &name)
{
    for (const Era &era : eras()) {
        // The size test keeps the one-character forms apart from full names; only the Latin
        // initial needs upper-casing.
        if (name == era.name || (name.size() == 1 && (name[0] == era.abbreviation || name[0].toUpper() == era.initial)))
            return &era;
    }
    return nullptr;
}

QDate eraToDate(const QString &eraName, int eraYear, int month, int day)
{
    const Era *era = findEra(eraName);
    if (!era || eraYear < 1)
        return {};
    const QDate date(eraYear + era->yearOffset, month, day);
    // A real calendar day may still fall outside the era, so it is checked against both ends.
    return era->contains(date) ? date : QDate();
}

namespace {

// The form dates are stored in ("2026/07/01", "1996-1-1"): four digits, then
// one or two, then one or two, between "/" or "-", nothing around them. Read
// here without the general patterns below, which match it the same way; the
// saved-design list reads three such dates a line. Anything else: no value.
std::optional<QDate> plainStoredDate(const QString &text)
{
    const qsizetype n = text.size();
    // The shortest form, "2026/7/1", has 8 characters and the longest, "2026/07/01", has 10.
    if (n < 8 || n > 10)
        return std::nullopt;
    const auto digit = [&](qsizetype i) {
        return text[i].unicode() >= u'0' && text[i].unicode() <= u'9' ? int(text[i].unicode() - u'0') : -1;
    };
    const auto separator = [&](qsizetype i) { return text[i] == u'/' || text[i] == u'-'; };
    int year = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        const int d = digit(i);
        if (d < 0)
            return std::nullopt;
        year = year * 10 + d;
    }
    qsizetype i = 4;
    int parts[2] = {0, 0};
    for (int &part : parts) {
        if (i >= n || !separator(i))
            return std::nullopt;
        ++i;
        int digits = 0;
        // Takes at most two digits; a third one then fails the separator test or the end test.
        for (; i < n && digits < 2 && digit(i) >= 0; ++i, ++digits)
            part = part * 10 + digit(i);
        if (digits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    // A value here means only that the form matched. 2026/02/30 yields an invalid QDate, which
    // parseDate returns without trying the patterns.
    return QDate(year, parts[0], parts[1]);
}

} // namespace

QDate parseDate(const QString &text)
{
    if (const auto plain = plainStoredDate(text))
        return *plain;
    static const QRegularExpression western(
        QStringLiteral(R"(^([0-9]{4})[/-]([0-9]{1,2})[/-]([0-9]{1,2})(?:\s+[0-9]{1,2}:[0-9]{2}(?::[0-9]{2})?)?$)"));
    static const QRegularExpression japanese(
        QStringLiteral(R"(^(\S{2})\s*([0-9]{1,2})\s*年\s*([0-9]{1,2})\s*月\s*([0-9]{1,2})\s*日$)"));
    // Both patterns accept ASCII digits only, so the width conversion has to come before matching.
    const QString t = toHalfWidth(text).trimmed();
    if (const auto m = western.match(t); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const auto m = japanese.match(t); m.hasMatch()) {
        const Era *era = findEra(m.captured(1));
        if (!era || era->name != m.captured(1))
            return {};
        return eraToDate(era->name, m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    }
    return {};
}

} // namespace platform::text
