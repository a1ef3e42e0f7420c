/*
 * Trims texts, turns variants into display text, reads whole numbers and finds broken surrogate
 * pairs. The functions are independent and share no state. Only toWholeNumber reports bad input by
 * throwing TextError; ChgNull answers missing values with a placeholder instead.
 */
#include "platform/text/StringRules.h"

#include "platform/text/TextError.h"

#include <QDate>
#include <QDateTime>

namespace platform::text {

QString Trim(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // The bound stops a text of blanks only: first reaches last, the second loop does not run, and
    // the result is empty.
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first).toString();
}

QString ChgNull(const QVariant &value, QStringView mode)
{
    const bool isText = value.metaType().id() == QMetaType::QString;
    // Exactly one blank counts as nothing; a text of two blanks is returned as it is.
    const bool empty =
        !value.isValid() || value.isNull() || (isText && (value.toString().isEmpty() || value.toString() == u" "));
    if (empty) {
        // The comparison is case-sensitive, so "zero" falls through to the empty text.
        if (mode == u"SSPACE")
            return QStringLiteral(" ");
        if (mode == u"DSPACE")
            return QStringLiteral("\u3000");
        if (mode == u"ISNULL")
            return QStringLiteral("Is Null");
        if (mode == u"ZERO")
            return QStringLiteral("0");
        return {};
    }

    switch (value.metaType().id()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    // Fifteen digits hide binary noise in a double (0.1 + 0.2 gives "0.3"), but a float is widened
    // first, so 0.1f shows as "0.100000001490116".
    case QMetaType::Float: return QString::number(value.toDouble(), 'g', 15).replace(u'e', u'E');
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("yyyy/MM/dd H:mm:ss"));
    default: return value.toString();
    }
}

qint64 toWholeNumber(QStringView text)
{
    // Unlike Trim above, trimmed() also drops tabs and line breaks.
    const QStringView digits = text.trimmed();
    const QString context = text.toString();
    qsizetype i = 0;
    if (i < digits.size() && (digits.at(i) == u'+' || digits.at(i) == u'-'))
        ++i;
    if (i == digits.size())
        throw TextError(TextError::Code::InvalidNumber, context);
    // With the characters checked here, a failed conversion below can only mean a number too
    // large, which is why it is reported as Overflow.
    for (qsizetype j = i; j < digits.size(); ++j) {
        if (digits.at(j) < u'0' || digits.at(j) > u'9')
            throw TextError(TextError::Code::InvalidNumber, context);
    }
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok)
        throw TextError(TextError::Code::Overflow, context);
    return value;
}

bool hasUnpairedSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // Steps over the low half, which would otherwise be taken for a lone one in the next
            // round.
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return true;
    }
    return false;
}

} // namespace platform::text
