/*
 * Turns numbers, dates and texts into display text by a pattern. Each Format overload brings its
 * value to a Decimal or a QDateTime and passes it to formatNumber or formatDate; a text is first
 * read as the kind its pattern asks for. isDatePattern draws the line between the two kinds, and
 * each formatter throws InvalidPattern for the other's patterns. A number pattern is split into
 * sections, the sign or zero picks one, parseNumberSection analyses it and formatSection fills in
 * the digits. Date patterns are interpreted directly, letter run by letter run.
 */
#include "platform/text/Format.h"

#include "platform/text/Decimal.h"
#include "platform/text/Era.h"
#include "platform/text/TextError.h"

#include <QList>

namespace platform::text {

namespace {

using detail::Decimal;

// ---- patterns ---------------------------------------------------------------

// Splits a pattern at the ";" that are not quoted or escaped.
QStringList sections(const QString &pattern)
{
    // Starts with one empty section, so even an empty pattern has a first part to index.
    QStringList out(QString{});
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && !quoted && i + 1 < pattern.size()) {
            // The backslash stays in the section because parseNumberSection interprets the escape
            // again; here it only keeps an escaped ";" from splitting.
            out.back() += c;
            out.back() += pattern[++i];
            continue;
        } else if (c == u';' && !quoted) {
            out.append(QString{});
            continue;
        }
        out.back() += c;
    }
    return out;
}

bool isDateLetter(QChar c)
{
    // Either case counts, so a unit such as "m" in a number pattern must be quoted or escaped, or
    // the whole pattern is taken for a date.
    switch (c.toLower().unicode()) {
    case u'y':
    case u'm':
    case u'd':
    case u'h':
    case u'n':
    case u's':
    case u'g':
    case u'e': return true;
    default: return false;
    }
}

// ---- numbers ----------------------------------------------------------------

// One section of a number pattern: literal text before and after one block of
// digit places.
struct NumberSection
{
    QString prefix;
    QString suffix;
    int integerZeros = 0;   // "0" places before the point: minimum integer digits
    int fractionZeros = 0;  // "0" places after the point: always shown
    int fractionHashes = 0; // "#" places after the point: shown when not zero
    // Set even when no places follow, and the point is then printed: "0." shows 5 as "5.".
    bool point = false;
    // One comma before the point turns on groups of three, wherever it stands among the places.
    bool grouping = false;
    // Set by an unquoted, unescaped "%", which also stays in the text as a literal.
    bool percent = false;
    // Texts between the integer places ("00年00ヶ月"): the block's places and
    // texts in order, filled with the digits from the right. Empty otherwise.
    QList<std::pair<QChar, QString>> layout;
};

// `literalOnly`: a negative or zero section may be a text without digit places
// ("なし"); the positive section must show the number.
NumberSection parseNumberSection(const QString &pattern, bool literalOnly = false)
{
    // First the pattern as a list of digit places and literal texts.
    struct Token
    {
        QChar place; // '0', '#', '.' or ','; null for a literal
        QString literal;
    };
    QList<Token> tokens;
    NumberSection s;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            // An unclosed quote runs to the end of the pattern.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            tokens.append({QChar(), pattern.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            tokens.append({QChar(), QString(pattern[++i])});
        } else if (c == u'0' || c == u'#' || c == u'.' || c == u',') {
            tokens.append({c, QString()});
        } else {
            s.percent = s.percent || c == u'%';
            tokens.append({QChar(), QString(c)});
        }
    }
    // The comma is left out on purpose: it counts for grouping only between digit places, and at
    // the edge of the block it is printed as text.
    auto isDigitPlace = [](const Token &t) { return t.place == u'0' || t.place == u'#' || t.place == u'.'; };
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (isDigitPlace(tokens[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0 && !literalOnly)
        throw TextError(TextError::Code::InvalidPattern, pattern);
    if (first < 0) {
        // An empty block past the last token makes the whole section prefix, with no suffix and
        // nothing for the block loop to read.
        first = tokens.size();
        last = first - 1;
    }

    // Literal texts (and stray commas) around the block of digit places.
    auto text = [](const Token &t) { return t.place.isNull() ? t.literal : QString(t.place); };
    for (qsizetype i = 0; i < first; ++i)
        s.prefix += text(tokens[i]);
    for (qsizetype i = last + 1; i < tokens.size(); ++i)
        s.suffix += text(tokens[i]);

    bool interleaved = false;
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = tokens[i].place;
        if (c.isNull() && !s.point) {
            interleaved = true;
            continue;
        }
        // After the point, text, a second point and a "0" behind a "#" are refused: required
        // digits must come before optional ones, so "0.0#" is valid and "0.#0" is not.
        if (c.isNull() || (c == u'.' && s.point) || (c == u'0' && s.point && s.fractionHashes > 0))
            throw TextError(TextError::Code::InvalidPattern, pattern);
        if (c == u'.')
            s.point = true;
        else if (c == u',')
            s.grouping = s.grouping || !s.point;
        else if (s.point)
            ++(c == u'0' ? s.fractionZeros : s.fractionHashes);
        else if (c == u'0')
            ++s.integerZeros;
    }
    if (interleaved) {
        // Texts between places only in a whole-number block without groups.
        if (s.point || s.grouping)
            throw TextError(TextError::Code::InvalidPattern, pattern);
        for (qsizetype i = first; i <= last; ++i)
            s.layout.append({tokens[i].place, tokens[i].literal});
    }
    return s;
}

QString formatSection(const Decimal &magnitude, const NumberSection &s)
{
    // The shift comes before rounding, so that 0.125 through "0%" becomes 12.5 and then "13%".
    Decimal value = s.percent ? magnitude.shifted(2) : magnitude;
    // The sign is left to formatNumber or to the negative section's own text, as in "0;(0)".
    value.negative = false;
    const Decimal r = value.rounded(s.fractionZeros + s.fractionHashes, Rounding::HalfAwayFromZero);

    std::string integer = r.integerPart();
    // Without a "0" place a zero integer part vanishes: 0.5 through "#.0" shows ".5".
    if (integer == "0" && s.integerZeros == 0)
        integer.clear();
    if (!s.layout.isEmpty()) {
        // The digits fill the places from the right; "0" places left over show
        // 0, "#" places nothing, and digits beyond the places go in front.
        QString out;
        // Signed, because it reaches -1 once the digits run out. Through "00年00ヶ月", 1203 gives
        // "12年03ヶ月", 5 gives "00年05ヶ月" and 12345 gives "123年45ヶ月".
        auto digit = static_cast<qsizetype>(integer.size()) - 1;
        for (qsizetype k = s.layout.size() - 1; k >= 0; --k) {
            const auto &[place, literal] = s.layout[k];
            if (place.isNull())
                out.prepend(literal);
            else if (digit >= 0)
                out.prepend(QLatin1Char(integer[static_cast<std::size_t>(digit--)]));
            else if (place == u'0')
                out.prepend(u'0');
        }
        out.prepend(QString::fromStdString(integer.substr(0, static_cast<std::size_t>(digit + 1))));
        return s.prefix + out + s.suffix;
    }
    // Padding precedes grouping so that the added zeros are grouped too: 5 through "0,000" gives
    // "0,005".
    if (static_cast<int>(integer.size()) < s.integerZeros)
        integer.insert(0, static_cast<std::size_t>(s.integerZeros) - integer.size(), '0');
    if (s.grouping) {
        // Working from right to left keeps the remaining positions valid: 1234567 gets its commas
        // at 4 and then at 1.
        for (int at = static_cast<int>(integer.size()) - 3; at > 0; at -= 3)
            integer.insert(static_cast<std::size_t>(at), 1, ',');
    }
    std::string fraction = r.fractionPart();
    // Removes only zeros in "#" places: 1.5 through "0.0##" is rounded to "500" after the point
    // and shown as "1.5".
    while (static_cast<int>(fraction.size()) > s.fractionZeros && fraction.back() == '0')
        fraction.pop_back();

    QString out = s.prefix + QString::fromStdString(integer);
    if (s.point)
        out += u'.' + QString::fromStdString(fraction);
    return out + s.suffix;
}

QString formatNumber(const Decimal &value, const QString &pattern)
{
    if (isDatePattern(pattern))
        throw TextError(TextError::Code::InvalidPattern, pattern);
    const QStringList parts = sections(pattern);
    if (parts.size() > 3)
        throw TextError(TextError::Code::InvalidPattern, pattern);
    // The value itself decides, not its rounded form: 0.001 through "0.0;-0.0;なし" uses the first
    // section and shows "0.0".
    if (value.isZero() && parts.size() == 3)
        return formatSection(value, parseNumberSection(parts[2], true));
    // With an empty second section a negative value falls through to the first section and gets a
    // minus sign.
    if (value.negative && parts.size() >= 2 && !parts[1].isEmpty())
        return formatSection(value, parseNumberSection(parts[1], true));

    const NumberSection positive = parseNumberSection(parts[0]);
    const QString text = formatSection(value, positive);
    if (!value.negative)
        return text;
    // A negative value that rounds to zero shows no sign.
    Decimal shown = positive.percent ? value.shifted(2) : value;
    // Must repeat the percent shift and rounding of formatSection, so that the sign agrees with
    // the digits shown: -0.4 through "0" gives "0", and -0.5 gives "-1".
    shown = shown.rounded(positive.fractionZeros + positive.fractionHashes, Rounding::HalfAwayFromZero);
    return shown.isZero() ? text : u'-' + text;
}

// ---- dates ------------------------------------------------------------------

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); }

EraYear eraYearOf(const QDate &date, const QString &pattern)
{
    // Turns the missing result for dates before 明治 into an exception, since an era letter has
    // nothing to show there.
    const auto era = toEraYear(date);
    if (!era)
        throw TextError(TextError::Code::OutOfEraRange, date.toString(Qt::ISODate) + QStringLiteral(" / ") + pattern);
    return *era;
}

QString formatDate(const QDateTime &value, const QString &pattern)
{
    if (!isDatePattern(pattern))
        throw TextError(TextError::Code::InvalidPattern, pattern);
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    bool afterHour = false; // "m" right after an hour means minutes
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == u'\\' && i + 1 < pattern.size()) {
            out += pattern[i + 1];
            i += 2;
            continue;
        }
        if (!isDateLetter(c)) {
            // Literals, quoted and escaped text leave afterHour as it is, which is why the "mm" in
            // "h:mm" still means minutes.
            out += c;
            ++i;
            continue;
        }
        const char16_t letter = c.toLower().unicode();
        qsizetype run = 1;
        // A run of one letter in mixed case counts as a single field, and its length selects the
        // form.
        while (i + run < pattern.size() && pattern[i + run].toLower() == QChar(letter))
            ++run;
        i += run;
        switch (letter) {
        case u'y':
            // A single "y" is the day of the year: 1 February gives 32.
            if (run == 1)
                out += QString::number(date.dayOfYear());
            else if (run == 2)
                out += twoDigits(date.year() % 100);
            else
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QChar(u'0'));
            afterHour = false;
            break;
        case u'm':
            if (run > 2)
                throw TextError(TextError::Code::InvalidPattern, pattern);
            if (afterHour) {
                out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            } else {
                out += run == 1 ? QString::number(date.month()) : twoDigits(date.month());
            }
            afterHour = false;
            break;
        case u'd':
            if (run > 2)
                throw TextError(TextError::Code::InvalidPattern, pattern);
            out += run == 1 ? QString::number(date.day()) : twoDigits(date.day());
            afterHour = false;
            break;
        case u'h':
            out += run == 1 ? QString::number(time.hour()) : twoDigits(time.hour());
            // Only the hour sets this and each other field clears it, so in "h:mm m" the second
            // "m" is the month.
            afterHour = true;
            break;
        case u'n':
            out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            afterHour = false;
            break;
        case u's':
            out += run == 1 ? QString::number(time.second()) : twoDigits(time.second());
            afterHour = false;
            break;
        case u'g': {
            const EraYear era = eraYearOf(date, pattern);
            if (run == 1)
                out += era.era->initial;
            else if (run == 2)
                out += era.era->abbreviation;
            else
                out += era.era->name;
            afterHour = false;
            break;
        }
        case u'e': {
            const EraYear era = eraYearOf(date, pattern);
            // The first year is shown as a number: 2019-05-01 gives "1" for "e" and "01" for "ee".
            out += run == 1 ? QString::number(era.year) : twoDigits(era.year);
            afterHour = false;
            break;
        }
        default: break;
        }
    }
    return out;
}

} // namespace

bool isDatePattern(const QString &pattern)
{
    // Quotes and escapes are skipped by the same rules as in sections(), so both agree on what is
    // literal.
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"')
            quoted = !quoted;
        else if (c == u'\\' && !quoted)
            ++i;
        else if (!quoted && isDateLetter(c))
            return true;
    }
    return false;
}

QString Format(double value, const QString &pattern) { return formatNumber(Decimal::fromDouble(value), pattern); }

namespace {

// `value` through "#,##0": its digits in groups of three, "-" in front of a
// negative one.
QString groupedWholeNumber(qint64 value)
{
    // The largest magnitude, 9223372036854775808, has 19 digits; the sign and commas go straight
    // into the result.
    char digits[20];
    int n = 0;
    // Negating after the conversion to unsigned is defined even for the smallest qint64.
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    // Runs at least once, so zero yields the digit "0".
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    QString out;
    out.reserve(n + n / 3 + 1);
    if (value < 0)
        out += u'-';
    // The digits were stored lowest first, so i is the number of digits still to come, and a comma
    // goes where that is a multiple of three.
    for (int i = n - 1; i >= 0; --i) {
        out += QLatin1Char(digits[i]);
        if (i > 0 && i % 3 == 0)
            out += u',';
    }
    return out;
}

} // namespace

QString Format(qint64 value, const QString &pattern)
{
    // The amounts' pattern, the one lists and workbooks use most, without the
    // general reading of the pattern.
    if (pattern == u"#,##0")
        return groupedWholeNumber(value);
    return formatNumber(Decimal::fromInteger(value), pattern);
}

QString Format(const Money &value, const QString &pattern)
{
    return formatNumber(Decimal::fromScaled(value.raw(), Money::Decimals), pattern);
}

QString Format(const QDate &value, const QString &pattern)
{
    // Midnight stands in for the missing time, so time letters print zeros.
    return formatDate(QDateTime(value, QTime(0, 0)), pattern);
}

QString Format(const QDateTime &value, const QString &pattern) { return formatDate(value, pattern); }

QString Format(const QString &value, const QString &pattern)
{
    if (value.isEmpty())
        return value;
    if (isDatePattern(pattern)) {
        const QDate date = parseDate(value);
        // A text that is no date comes back unchanged. parseDate ignores a time in the text, so
        // time letters show midnight.
        return date.isValid() ? Format(date, pattern) : value;
    }
    const auto number = Decimal::parse(value);
    // The pattern is analysed only when the text is a number, so a malformed number pattern throws
    // for "12" but goes unnoticed for "abc".
    return number ? formatNumber(*number, pattern) : value;
}

} // namespace platform::text
