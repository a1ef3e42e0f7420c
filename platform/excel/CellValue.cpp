#include "platform/excel/CellValue.h"

#include <QLocale>

#include <cmath>

namespace platform::excel {

namespace {
const QDate kEpoch(1899, 12, 30);
}

CellValue::CellValue(double number)
    : m_kind(Kind::Number)
    , m_number(number)
{
}

CellValue::CellValue(qint64 number)
    : m_kind(Kind::Number)
    , m_number(double(number))
    , m_text(QString::number(number))
{
}

CellValue::CellValue(const QString &text)
    : m_kind(Kind::Text)
    , m_text(text)
{
}

CellValue::CellValue(bool value)
    : m_kind(Kind::Boolean)
    , m_number(value ? 1 : 0)
{
}

CellValue::CellValue(const QDate &date)
{
    if (!date.isValid())
        return;
    m_kind = Kind::Number;
    m_number = serialFromDate(date);
    m_date = true;
}

CellValue::CellValue(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return;
    m_kind = Kind::Number;
    const QTime t = dateTime.time();
    m_number = serialFromDate(dateTime.date()) + (t.msecsSinceStartOfDay() / 86400000.0);
    m_date = true;
}

CellValue CellValue::fromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString: return CellValue(value.toString());
    case QMetaType::Bool: return CellValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong: return CellValue(value.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong: return CellValue(double(value.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float: return CellValue(value.toDouble());
    case QMetaType::QDate: return CellValue(value.toDate());
    case QMetaType::QDateTime: return CellValue(value.toDateTime());
    default: break;
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (ok && value.canConvert<double>() && value.typeId() != QMetaType::QByteArray)
        return CellValue(d);
    return CellValue(value.toString());
}

CellValue CellValue::money(qint64 scaledBy10000)
{
    CellValue v;
    v.m_kind = Kind::Number;
    v.m_number = double(scaledBy10000) / 10000.0;
    const bool negative = scaledBy10000 < 0;
    // The magnitude as unsigned so that the smallest 64-bit value does not overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(scaledBy10000) : quint64(scaledBy10000);
    QString literal = QString::number(magnitude / 10000);
    const quint64 fraction = magnitude % 10000;
    if (fraction) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        literal += QLatin1Char('.') + digits;
    }
    v.m_text = negative ? QLatin1Char('-') + literal : literal;
    return v;
}

CellValue CellValue::error(const QString &errorText)
{
    CellValue v;
    v.m_kind = Kind::Error;
    v.m_text = errorText;
    return v;
}

CellValue CellValue::numberLiteral(const QString &literal)
{
    CellValue v;
    v.m_kind = Kind::Number;
    v.m_number = literal.toDouble();
    v.m_text = literal;
    return v;
}

QString CellValue::numberText() const
{
    if (!m_text.isEmpty())
        return m_text;
    return QString::number(m_number, 'g', QLocale::FloatingPointShortest);
}

QVariant CellValue::toVariant() const
{
    switch (m_kind) {
    case Kind::Empty: return {};
    case Kind::Text:
    case Kind::Error: return m_text;
    case Kind::Boolean: return m_number != 0;
    case Kind::Number:
        if (m_date) {
            const QDateTime dt = dateFromSerial(m_number);
            if (dt.time() == QTime(0, 0))
                return dt.date();
            return dt;
        }
        return m_number;
    }
    return {};
}

double CellValue::serialFromDate(const QDate &date) { return double(kEpoch.daysTo(date)); }

QDateTime CellValue::dateFromSerial(double serial)
{
    const double days = std::floor(serial);
    const qint64 msecs = qint64(std::llround((serial - days) * 86400000.0));
    return QDateTime(kEpoch.addDays(qint64(days)),
                     QTime::fromMSecsSinceStartOfDay(int(std::min<qint64>(msecs, 86399999))));
}

} // namespace platform::excel
