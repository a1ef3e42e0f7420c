/*
 * Turns a workbook held in memory into a line-based text that two runs can be compared by. A file
 * is opened in a local engine instance and passed on as a workbook; one text stream then receives
 * the active sheet's name and, for each sheet, its settings, its cells and last its shapes.
 * Helpers return ready-made fragments or write to that same stream, so the order of the calls is
 * the order of the lines. Changing a word, a separator or that order changes the dump of workbooks
 * whose content is the same.
 */
#include "platform/excel/testing/WorkbookDump.h"

#include "platform/excel/Application.h"
#include "platform/excel/CellFormat.h"
#include "platform/excel/Drawing.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <cmath>

namespace platform::excel::testing {

namespace {

// Shortest digits that read back as the same double: 12.0 gives "12" and 10.5 gives "10.5".
QString number(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

// Rounds before formatting and keeps the trailing zero: 110.26 becomes 1102.6, then 1103, then
// "110.3", while 20 gives "20.0".
QString oneDecimal(double v) { return QString::number(std::round(v * 10) / 10, 'f', 1); }

QString paperName(int code)
{
    switch (code) {
    case int(PaperSize::A3): return QStringLiteral("A3");
    case int(PaperSize::A4): return QStringLiteral("A4");
    case int(PaperSize::A5): return QStringLiteral("A5");
    case int(PaperSize::B4): return QStringLiteral("B4");
    case int(PaperSize::B5): return QStringLiteral("B5");
    case int(PaperSize::Letter): return QStringLiteral("Letter");
    // A size without a name here keeps its number, so two different codes still give different
    // lines.
    default: return QStringLiteral("paper%1").arg(code);
    }
}

// Runs of row numbers as "3 20:21 40:45".
QString runs(const std::vector<int> &numbers)
{
    QStringList parts;
    // No step in the loop header: each pass consumes a whole run and moves i past it. For {3, 20,
    // 21} the first pass writes "3", the second stretches j from 1 to 2 and writes "20:21", and i
    // becomes 3, which ends the loop.
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        // Only neighbours in the list are compared, so the numbers must come in ascending order; a
        // repeated number starts a run of its own.
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        parts << (i == j ? QString::number(numbers[i]) : QStringLiteral("%1:%2").arg(numbers[i]).arg(numbers[j]));
        i = j + 1;
    }
    return parts.join(QLatin1Char(' '));
}

QString valueText(const Cell &cell, const CellFormat &format)
{
    QString out;
    // The formula comes first and the stored result follows it, so a change in either one shows. A
    // formula without a result reads "=A1 (empty)".
    if (!cell.formula.isEmpty())
        out = QLatin1Char('=') + cell.formula + QLatin1Char(' ');
    switch (cell.value.kind()) {
    case CellValue::Kind::Empty: out += QStringLiteral("(empty)"); break;
    case CellValue::Kind::Number: {
        // Digits as written, never an exponent: 12000000, not 1.2e+07.
        const QString literal = cell.value.numberText();
        // A literal such as "1.2E7" is written out as 12000000; one without an exponent is copied
        // digit for digit.
        out += literal.contains(QLatin1Char('e'), Qt::CaseInsensitive)
                   ? QLocale::c().toString(cell.value.number(), 'f', QLocale::FloatingPointShortest)
                   : literal;
        break;
    }
    case CellValue::Kind::Text: out += quoted(cell.value.text()); break;
    case CellValue::Kind::Boolean:
        out += cell.value.boolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        break;
    // Left unquoted, so that an error value differs from a text cell holding the same characters.
    case CellValue::Kind::Error: out += cell.value.text(); break;
    }
    if (format.numberFormat != QLatin1String("General"))
        out += QStringLiteral(" [") + format.numberFormat + QLatin1Char(']');
    // A date format on a text, boolean or empty cell adds no date, because only a number can be
    // read as a serial.
    if (cell.value.kind() == CellValue::Kind::Number && isDateFormat(format.numberFormat)) {
        const QDateTime when = CellValue::dateFromSerial(cell.value.number());
        // The time is added only when it is not midnight: 45413 shows as 2024-05-01, while 45413.5
        // also shows noon.
        out += QStringLiteral(" (")
               + (when.time() == QTime(0, 0) ? when.date().toString(Qt::ISODate) : when.toString(Qt::ISODate))
               + QLatin1Char(')');
    }
    return out;
}

const char *typeName(ShapeType type)
{
    switch (type) {
    case ShapeType::TextBox: return "textbox";
    case ShapeType::Picture: return "picture";
    case ShapeType::Rectangle: return "rectangle";
    case ShapeType::Oval: return "oval";
    case ShapeType::Line: return "line";
    case ShapeType::Group: return "group";
    // Leaves the switch for the shared return below, which also serves a value that matches no
    // case.
    case ShapeType::Other: break;
    }
    return "other";
}

void dumpShapes(QTextStream &out, Worksheet &ws, const DumpOptions &options)
{
    const Drawing *drawing = ws.data().drawing.get();
    // A sheet without a drawing has a null pointer here and gets no shape lines.
    if (!drawing)
        return;
    for (const pugi::xml_node node : drawing->shapes()) {
        Shape shape(ws, node);
        const ShapeType type = shape.Type();
        out << "  shape " << shape.Name() << ' ' << typeName(type);
        if (!shape.Visible())
            out << " hidden";
        // Outline and fill are not queried for pictures and groups, so their lines never carry
        // these words.
        if (type != ShapeType::Picture && type != ShapeType::Group) {
            if (shape.Line().Visible())
                out << " outline";
            if (shape.Fill().Visible())
                out << " fill";
        }
        if (options.geometry)
            out << " at " << oneDecimal(shape.Left()) << ',' << oneDecimal(shape.Top()) << ' '
                << oneDecimal(shape.Width()) << 'x' << oneDecimal(shape.Height());
        // The text frame is touched only after this check; a shape without one ends its line here.
        if (shape.HasTextFrame()) {
            Characters chars = shape.TextFrame().Characters();
            out << ' ' << quoted(chars.Text()) << " size " << number(chars.Font().Size());
        }
        out << '\n';
    }
}

void dumpSheet(QTextStream &out, const Workbook &book, Worksheet &ws, const DumpOptions &options)
{
    const SheetData &d = ws.data();
    out << "sheet " << ws.Index() << ' ' << quoted(ws.Name());
    if (d.visibility == SheetVisibility::Hidden)
        out << " hidden";
    else if (d.visibility == SheetVisibility::VeryHidden)
        out << " very-hidden";
    // Zero means that no colour is set. The mask drops the top byte and the padding keeps six
    // digits, so 0xFF0000FF is written as 0000FF.
    if (d.tabColor)
        out << " tab " << QStringLiteral("%1").arg(d.tabColor & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
    out << '\n';

    if (d.protection.enabled) {
        out << "  protection sheet";
        if (d.protection.drawingObjects)
            out << " objects";
        if (d.protection.scenarios)
            out << " scenarios";
        if (!d.protection.passwordHash.isEmpty())
            out << " hash " << d.protection.passwordHash;
        if (!d.protection.algorithmName.isEmpty())
            out << ' ' << d.protection.algorithmName;
        out << '\n';
    }
    // The names belong to the whole workbook and are scanned again for each sheet, hence the tests
    // on scope and target: another sheet's print area must not appear here.
    for (const DefinedName &n : book.definedNames())
        if (n.scope == &ws && n.name == kPrintAreaName && n.target == &ws)
            out << "  print area " << formatAddress(n.rect, true) << '\n';
    const PageSetupData &p = d.pageSetup;
    out << "  page " << paperName(p.paperSize) << ' '
        << (p.orientation == Orientation::Landscape ? "landscape" : "portrait");
    // Fitting to pages takes precedence: with it on, the zoom is left out even when it is not 100.
    if (p.fitToPage)
        out << " fit " << p.fitToPagesWide << 'x' << p.fitToPagesTall;
    else if (p.zoom != 100)
        out << " zoom " << p.zoom;
    out << '\n';
    const std::pair<const char *, const QString *> headers[] = {
        {"header left", &p.leftHeader}, {"header center", &p.centerHeader}, {"header right", &p.rightHeader},
        {"footer left", &p.leftFooter}, {"footer center", &p.centerFooter}, {"footer right", &p.rightFooter}};
    for (const auto &[label, text] : headers)
        if (!text->isEmpty())
            out << "  " << label << ' ' << quoted(*text) << '\n';

    std::vector<int> hiddenRows, hiddenColumns;
    for (const auto &[r, row] : d.rows)
        if (row.hidden)
            hiddenRows.push_back(r);
    for (const auto &[c, column] : d.columns)
        if (column.hidden)
            hiddenColumns.push_back(c);
    if (!hiddenRows.empty())
        out << "  hidden rows " << runs(hiddenRows) << '\n';
    if (!hiddenColumns.empty()) {
        QStringList letters;
        // Columns are listed one by one rather than as runs: hidden columns 2 and 3 give "B C".
        for (int c : hiddenColumns)
            letters << columnLetters(c);
        out << "  hidden columns " << letters.join(QLatin1Char(' ')) << '\n';
    }
    if (!d.merges.empty()) {
        // Sorts a copy by top-left cell, so the order in which the ranges were merged has no
        // effect on the dump and the sheet's own list stays as it is.
        std::vector<CellRect> merges = d.merges;
        std::sort(merges.begin(), merges.end(), [](const CellRect &a, const CellRect &b) {
            return std::tie(a.firstRow, a.firstColumn) < std::tie(b.firstRow, b.firstColumn);
        });
        QStringList list;
        for (const CellRect &m : merges)
            list << formatAddress(m);
        out << "  merged " << list.join(QLatin1Char(' ')) << '\n';
    }

    const StyleTable &styles = book.styles();
    for (const auto &[r, row] : d.rows)
        for (const auto &[c, cell] : row.cells) {
            const CellFormat &format = styles.at(cell.style);
            // A formula counts as content even when its result is empty.
            const bool hasValue = !cell.value.isEmpty() || !cell.formula.isEmpty();
            // Cells without content are skipped unless the option asks for them and their format
            // is not General; such a cell is written as its address and the bracketed format.
            if (!hasValue && !(options.emptyFormattedCells && format.numberFormat != QLatin1String("General")))
                continue;
            out << "  " << columnLetters(c) << r << ' ';
            if (hasValue)
                out << valueText(cell, format);
            else
                out << '[' << format.numberFormat << ']';
            out << '\n';
        }
    dumpShapes(out, ws, options);
}

} // namespace

// Escaping keeps any text on one line of the dump, which the line-by-line comparison of dumps
// relies on. Other characters, Japanese included, pass through unchanged.
QString quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7F || ch.unicode() == 0xFFFE || ch.unicode() == 0xFFFF)
                out += QStringLiteral("\\u%1")
                           .arg(ch.unicode(), 4, 16, QLatin1Char('0'))
                           .toUpper()
                           .replace(QLatin1String("\\U"), QLatin1String("\\u"));
            else
                out += ch;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString dumpWorkbook(const Workbook &book, const DumpOptions &options)
{
    QString text;
    QTextStream out(&text);
    // Gives the non-const access used for ActiveSheet(); nothing is assigned through it here.
    Workbook &b = const_cast<Workbook &>(book);
    out << "workbook active " << quoted(b.ActiveSheet().Name()) << '\n';
    for (const auto &sheet : book.sheetList())
        dumpSheet(out, book, *sheet, options);
    // Moves whatever the stream still holds into text before text is returned, as the stream is
    // still alive at that point.
    out.flush();
    return text;
}

QString dumpFile(const QString &path, const QString &password, const DumpOptions &options)
{
    Application app;
    // The workbook is reached through app, so the dump is completed while app is alive; the caller
    // gets only the finished string.
    Workbook &book = app.Workbooks().Open(path, password);
    return dumpWorkbook(book, options);
}

} // namespace platform::excel::testing
