#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace platform::excel {

// A value as a cell holds it: empty, a number, a text, a Boolean or an error text.
// Numbers keep an exact decimal literal when they came from money (scaled integers)
// so that 1234.5678 is stored digit for digit.
class CellValue
{
public:
    enum class Kind { Empty, Number, Text, Boolean, Error };

    CellValue() = default;
    CellValue(double number);
    CellValue(int number)
        : CellValue(double(number))
    {
    }
    CellValue(qint64 number);
    CellValue(const QString &text);
    CellValue(const char *text)
        : CellValue(QString::fromUtf8(text))
    {
    }
    CellValue(bool value);
    // Dates and times become serial numbers (days since 1899-12-30) marked as dates.
    CellValue(const QDate &date);
    CellValue(const QDateTime &dateTime);
    // From a variant: invalid/null → empty, numbers, texts, dates, Booleans; other types as their text.
    static CellValue fromVariant(const QVariant &value);
    // An amount of money given as an integer scaled by 10 000 (four decimals), stored exactly.
    static CellValue money(qint64 scaledBy10000);
    static CellValue error(const QString &errorText);
    // A number read from the package, with its literal kept as written.
    static CellValue numberLiteral(const QString &literal);

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::Empty; }
    bool isDate() const { return m_date; }
    double number() const { return m_number; }
    const QString &text() const { return m_text; }
    bool boolean() const { return m_number != 0; }
    // The number as the package writes it (shortest round-trip form or the kept literal).
    QString numberText() const;

    // As a variant: QString, double, bool, QDate/QDateTime for dates, invalid when empty.
    QVariant toVariant() const;

    bool operator==(const CellValue &) const = default;

    static double serialFromDate(const QDate &date);
    static QDateTime dateFromSerial(double serial);

private:
    Kind m_kind = Kind::Empty;
    double m_number = 0;
    QString m_text; // the text, the error text, or a kept number literal
    bool m_date = false;
};

} // namespace platform::excel
