#include "platform/excel/CellAddress.h"

#include <QRegularExpression>

namespace platform::excel {

QString columnLetters(int column)
{
    QString letters;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        letters.prepend(QChar('A' + rest));
        column = (column - 1) / 26;
    }
    return letters;
}

int columnNumber(const QString &letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int number = 0;
    for (QChar ch : letters) {
        const char16_t u = ch.toUpper().unicode();
        if (u < 'A' || u > 'Z')
            return 0;
        number = number * 26 + (u - 'A' + 1);
    }
    return number <= kMaxColumns ? number : 0;
}

namespace {

struct Point
{
    int row = 0;    // 0: a whole column
    int column = 0; // 0: a whole row
};

bool isLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// One end of an address: an optional "$", up to three letters, an optional
// "$", up to seven digits, and nothing after them but one line feed (as the
// pattern ^\$?([A-Za-z]{0,3})\$?([0-9]{0,7})$ reads it). Scanned by hand:
// every template cell's address goes through here as a workbook is read.
std::optional<Point> parsePoint(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && text[i] == u'$')
        ++i;
    const qsizetype lettersFrom = i;
    while (i < n && i - lettersFrom < 3 && isLetter(text[i]))
        ++i;
    const QStringView letters = text.mid(lettersFrom, i - lettersFrom);
    if (i < n && text[i] == u'$')
        ++i;
    const qsizetype digitsFrom = i;
    while (i < n && i - digitsFrom < 7 && isDigit(text[i]))
        ++i;
    const QStringView digits = text.mid(digitsFrom, i - digitsFrom);
    if (!(i == n || (i == n - 1 && text[i] == u'\n')))
        return std::nullopt;
    Point p;
    if (letters.isEmpty() && digits.isEmpty())
        return std::nullopt;
    if (!letters.isEmpty()) {
        p.column = columnNumber(letters.toString());
        if (p.column == 0)
            return std::nullopt;
    }
    if (!digits.isEmpty()) {
        p.row = digits.toInt();
        if (p.row < 1 || p.row > kMaxRows)
            return std::nullopt;
    }
    return p;
}

} // namespace

std::optional<CellRect> parseAddress(const QString &address)
{
    const QString text = address.trimmed();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const auto a = parsePoint(colon < 0 ? QStringView(text) : QStringView(text).left(colon));
    if (!a)
        return std::nullopt;
    Point b = *a;
    if (colon >= 0) {
        const auto parsed = parsePoint(QStringView(text).mid(colon + 1));
        if (!parsed)
            return std::nullopt;
        b = *parsed;
    }
    // Both ends must be of one kind: cells, whole rows or whole columns.
    const bool aCell = a->row && a->column, bCell = b.row && b.column;
    const bool aRow = a->row && !a->column, bRow = b.row && !b.column;
    const bool aCol = !a->row && a->column, bCol = !b.row && b.column;
    CellRect r;
    if (aCell && bCell) {
        r = {std::min(a->row, b.row), std::min(a->column, b.column), std::max(a->row, b.row),
             std::max(a->column, b.column)};
    } else if (aRow && bRow && colon >= 0) {
        r = {std::min(a->row, b.row), 1, std::max(a->row, b.row), kMaxColumns};
    } else if (aCol && bCol && colon >= 0) {
        r = {1, std::min(a->column, b.column), kMaxRows, std::max(a->column, b.column)};
    } else {
        return std::nullopt;
    }
    return r;
}

QString formatAddress(const CellRect &rect, bool absolute)
{
    const QString d = absolute ? QStringLiteral("$") : QString();
    auto cell = [&](int row, int column) { return d + columnLetters(column) + d + QString::number(row); };
    if (rect.firstColumn == 1 && rect.lastColumn == kMaxColumns)
        return d + QString::number(rect.firstRow) + QLatin1Char(':') + d + QString::number(rect.lastRow);
    if (rect.firstRow == 1 && rect.lastRow == kMaxRows)
        return d + columnLetters(rect.firstColumn) + QLatin1Char(':') + d + columnLetters(rect.lastColumn);
    if (rect.firstRow == rect.lastRow && rect.firstColumn == rect.lastColumn)
        return cell(rect.firstRow, rect.firstColumn);
    return cell(rect.firstRow, rect.firstColumn) + QLatin1Char(':') + cell(rect.lastRow, rect.lastColumn);
}

QString quoteSheetName(const QString &sheetName)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]*$"));
    // A plain name that could also be read as a cell (A1, R1C1) must be quoted too.
    if (plain.match(sheetName).hasMatch() && !parseAddress(sheetName))
        return sheetName;
    QString quoted = sheetName;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace platform::excel
