/*
 * Builds a workbook from a JSON description and checks the layout of its shapes on the way. One
 * SourceReader does the work for a source: it holds the workbook being filled, the named styles
 * and, for the current sheet, the shapes placed so far. A sheet's content is read first, with
 * included fragments handled by recursion, then stray borders of merged areas are removed, then
 * the page setup is applied, and the checks come last because they need the finished borders,
 * labels and print area. A fault ends the run with an ExcelError that names the source and the
 * place, and the unfinished workbook is closed. The entry points at the end return the workbook, a
 * description of its layout, or write it to a file.
 */
#include "platform/excel/TemplateBuilder.h"

#include "platform/excel/Application.h"
#include "platform/excel/CellFormat.h"
#include "platform/excel/Drawing.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/PageSetup.h"
#include "platform/excel/Palette.h"
#include "platform/excel/Range.h"
#include "platform/excel/SheetData.h"
#include "platform/excel/TemplateLayoutRules.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace platform::excel {

namespace {

// A merged area draws each of its outer edges as its first cell has that edge, along the
// whole side (LibreOffice). A box's edge is set on both cells it divides, so a merged
// caption under or beside a box takes the box's edge into its first cell, and the line
// then runs on past the box under the rest of the caption (a line under 十万円 beside the
// last box of a row of digits). The first cell keeps an outer edge only where the whole
// side has it, in its own cells or in the neighbours across it; the box keeps its own
// edge, which is drawn from the box's cell.
void keepMergedEdgesToTheirBoxes(Worksheet &ws)
{
    const SheetData &d = ws.data();
    // Whether a cell has a line on the given edge. A cell that is not stored has style 0, and a
    // position off the sheet has no line, so callers may ask about row 0 or the column past the
    // last one.
    const auto line = [&](int row, int column, BorderLine CellFormat::*edge) {
        if (row < 1 || column < 1 || row > kMaxRows || column > kMaxColumns)
            return false;
        const Cell *c = d.findCell(row, column);
        return (ws.styles().at(c ? c->style : 0).*edge).style != LineStyle::None;
    };
    // Loops over a copy of the merged areas, so that changing formats inside the loop cannot
    // disturb it.
    for (const CellRect m : std::vector<CellRect>(d.merges)) {
        const int top = m.firstRow, bottom = m.lastRow, left = m.firstColumn, right = m.lastColumn;
        // True when each column of the area has the line, in the area's own cell or in the cell
        // across the edge. Take B2:D2 below a box at B1: B2 has a top line, but C2 and D2 have
        // none and neither do C1 and D1 at their bottom, so the result is false and B2 loses its
        // top line while B1 keeps its bottom one.
        const auto wholeRow = [&](int row, BorderLine CellFormat::*edge, int across, BorderLine CellFormat::*facing) {
            for (int column = left; column <= right; ++column)
                if (!line(row, column, edge) && !line(across, column, facing))
                    return false;
            return true;
        };
        // The same test for a left or right side; here across is the neighbouring column.
        const auto wholeColumn = [&](int column, BorderLine CellFormat::*edge, int across,
                                     BorderLine CellFormat::*facing) {
            for (int row = top; row <= bottom; ++row)
                if (!line(row, column, edge) && !line(row, across, facing))
                    return false;
            return true;
        };
        std::vector<BorderLine CellFormat::*> partial;
        if (line(top, left, &CellFormat::top) && !wholeRow(top, &CellFormat::top, top - 1, &CellFormat::bottom))
            partial.push_back(&CellFormat::top);
        // The line is looked for in the first cell, which decides what is drawn, but the side is
        // tested along the last row. For B2:D4 that means the bottom edges of row 4 and the top
        // edges of row 5.
        if (line(top, left, &CellFormat::bottom)
            && !wholeRow(bottom, &CellFormat::bottom, bottom + 1, &CellFormat::top))
            partial.push_back(&CellFormat::bottom);
        if (line(top, left, &CellFormat::left) && !wholeColumn(left, &CellFormat::left, left - 1, &CellFormat::right))
            partial.push_back(&CellFormat::left);
        if (line(top, left, &CellFormat::right)
            && !wholeColumn(right, &CellFormat::right, right + 1, &CellFormat::left))
            partial.push_back(&CellFormat::right);
        if (partial.empty())
            continue;
        // Changes the first cell only. The other cells of the area and the boxes around it keep
        // their lines, so a box does not lose its frame.
        Range(ws, CellRect{top, left, top, left}).changeFormat([&](CellFormat &f) {
            for (BorderLine CellFormat::*edge : partial)
                f.*edge = BorderLine();
        });
    }
}

// Reads one source; every error names the source and the place in it.
class SourceReader
{
public:
    // layout may be null; the sheets are then checked without being recorded. The application is
    // held by reference and must outlive the reader. Use one reader for one source, as the styles
    // it collects are not cleared.
    SourceReader(Application &app, const QString &sourcePath, PointShapes points, TemplateLayout *layout = nullptr)
        : m_app(app)
        , m_path(sourcePath)
        , m_points(points)
        , m_layout(layout)
    {
    }

    // The returned workbook belongs to the application and not to the reader, so it stays valid
    // after the reader is gone. Errors found before the workbook is made leave the application
    // without a new one.
    Workbook &run()
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read the source"));
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError)
            fail(QStringLiteral("JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
        if (!doc.isObject())
            fail(QStringLiteral("the source is not a JSON object"));
        const QJsonObject root = doc.object();
        allow(root, {"defaultFont", "styles", "sheets", "activeSheet"}, QStringLiteral("top level"));

        // The new workbook must have exactly one sheet, because one placeholder is deleted further
        // down. The application's setting is put back right after, so it does not change for the
        // caller.
        const int sheetsBefore = m_app.SheetsInNewWorkbook();
        m_app.setSheetsInNewWorkbook(1);
        Workbook &book = m_app.Workbooks().Add();
        m_app.setSheetsInNewWorkbook(sheetsBefore);
        m_book = &book;
        // From here on the workbook is open in the application, so a failure has to close it,
        // without saving, before the error goes on to the caller.
        try {
            // Comes before any sheet is read: the digit width of the default font is the unit of
            // the column widths, and text boxes start from this font too.
            if (root.contains(QLatin1String("defaultFont"))) {
                CellFormat normal = book.styles().at(0);
                readFont(root.value(QLatin1String("defaultFont")), normal.font, QStringLiteral("defaultFont"));
                book.styles().setNormal(normal);
            }
            const QJsonObject styles = root.value(QLatin1String("styles")).toObject();
            // Styles are kept as JSON and read each time a cell uses them, so a style changes only
            // what its keys name. All of them are known before the first sheet refers to one.
            for (auto it = styles.begin(); it != styles.end(); ++it)
                m_styles.insert(it.key(), it.value().toObject());

            const QJsonArray sheets = root.value(QLatin1String("sheets")).toArray();
            // A missing "sheets" key reads as an empty list and ends here too.
            if (sheets.isEmpty())
                fail(QStringLiteral("no sheets"));
            for (int i = 0; i < sheets.size(); ++i)
                readSheet(sheets.at(i).toObject(), i);
            // The workbook was made with one placeholder sheet; the source's sheets follow it.
            book.Sheets(1).Delete();
            const QString active = root.value(QLatin1String("activeSheet")).toString();
            // With the placeholder gone, Sheets(1) is the first sheet of the source, which is the
            // one shown when no active sheet is named.
            Worksheet &first = active.isEmpty() ? book.Sheets(1) : sheet(book, active);
            // The workbook opens on this sheet with A1 selected.
            first.Select(true);
            first.Cells(1, 1).Select();
        } catch (...) {
            book.Close(false);
            throw;
        }
        return book;
    }

private:
    Application &m_app;
    QString m_path;
    PointShapes m_points;
    // Null unless the caller wants the layout described.
    TemplateLayout *m_layout;
    // Not owned; null until run() has made the workbook.
    Workbook *m_book = nullptr;
    // Shared by all sheets and fragments of the source, so a style that one fragment defines is
    // known to whatever is read after it.
    QHash<QString, QJsonObject> m_styles;
    QHash<QString, QString> m_shapeNames; // the sheet's shape names so far: folded → as written
    QStringList m_includes;               // the fragments being read, outermost first
    // A shape placed by cells, kept for the checks of its sheet.
    struct Placed
    {
        // readShapes fills this struct by position, so a field added or moved here must be added
        // or moved there as well.
        QString name;
        CellRect range;
        QString kind;       // "text", "mark" or "picture"
        int index = 0;      // its place in a row of boxes
        bool inRow = false; // one of a row of text boxes
        bool marks = false; // a text box or a mark (rectangle, oval)
        // The source says that covering a printed label is meant; the check for covered labels is
        // then skipped.
        bool overLabel = false;
        bool ring = false; // an oval
        CellInsets inset;
        int count = 1;                     // the boxes of its row
        int stepColumns = 0, stepRows = 0; // from one box of the row to the next
        // Filled by checkPlaced, each entry one step wider than the one before, and passed on to
        // the layout.
        QList<CellRect> beside;            // the first or last box of a row on printed boxes: its neighbours
    };
    // Shapes placed by cells, in the order they were made; the boxes of one row stand next to each
    // other by index. checkPlaced relies on that order and empties the list.
    QList<Placed> m_placed;

    // The message starts with the path of the main source, also for a fault inside a fragment; the
    // fragment is named in the text that callers build up in where.
    [[noreturn]] void fail(const QString &what, ExcelErrorCode code = ExcelErrorCode::BadTemplate) const
    {
        throw ExcelError(code, m_path + QStringLiteral(": ") + what);
    }

    // The error is worded for the "activeSheet" key, so another use would need its own message.
    Worksheet &sheet(Workbook &book, const QString &name) const
    {
        Worksheet *ws = book.findSheet(name);
        if (!ws)
            fail(QStringLiteral("activeSheet names no sheet: ") + name);
        return *ws;
    }

    // Unknown keys are errors: a misspelt key would otherwise be silently ignored.
    void allow(const QJsonObject &o, std::initializer_list<const char *> keys, const QString &where) const
    {
        QSet<QString> known;
        for (const char *k : keys)
            known.insert(QString::fromLatin1(k));
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!known.contains(it.key()))
                fail(where + QStringLiteral(": unknown key \"") + it.key() + QLatin1Char('"'));
    }

    // Throws with the text quoted when it is not an address, so a caller gets a rectangle it can
    // use without a further test.
    CellRect address(const QJsonValue &v, const QString &where) const
    {
        const auto rect = parseAddress(v.toString());
        if (!rect)
            fail(where + QStringLiteral(": bad address \"") + v.toString() + QLatin1Char('"'));
        return *rect;
    }

    // A missing key gives the fallback, but a key with another kind of value is an error. A size
    // written as "12" in quotes is refused instead of quietly becoming 0.
    double number(const QJsonObject &o, const char *key, const QString &where, double fallback = 0) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        if (!v.isDouble())
            fail(where + QStringLiteral(": \"%1\" must be a number").arg(QLatin1String(key)));
        return v.toDouble();
    }

    // Lays the keys over the font passed in, which the caller fills with the values to start from.
    // With an 11 point font, {"bold": true} gives 11 point bold.
    void readFont(const QJsonValue &value, FontFormat &font, const QString &where) const
    {
        const QJsonObject o = value.toObject();
        allow(o, {"name", "size", "bold", "italic", "underline", "color"}, where);
        if (o.contains(QLatin1String("name")))
            font.name = o.value(QLatin1String("name")).toString();
        font.size = number(o, "size", where, font.size);
        // 1 to 409 is the range Excel accepts. The test also covers a size that came from the
        // caller and not from the source.
        if (font.size < 1 || font.size > 409)
            fail(where + QStringLiteral(": font size out of range"));
        font.bold = o.value(QLatin1String("bold")).toBool(font.bold);
        font.italic = o.value(QLatin1String("italic")).toBool(font.italic);
        font.underline = o.value(QLatin1String("underline")).toBool(font.underline);
        if (o.contains(QLatin1String("color")))
            font.color = colorIndex(o.value(QLatin1String("color")), where);
    }

    // A value that is not a whole number is passed to the palette as -1. A result of 0 is refused,
    // since 0 means "no colour" in a format and the setting would be lost.
    QRgb colorIndex(const QJsonValue &v, const QString &where) const
    {
        const QRgb c = paletteColor(v.toInt(-1));
        if (!c)
            fail(where + QStringLiteral(": colour index must be 1 … 56"));
        return c;
    }

    // Reports an unknown name through ok, because a static function has no path for an error
    // message; the caller adds the place. "none" is a known name and gives an empty line with ok
    // still true.
    static BorderLine line(const QString &name, bool &ok)
    {
        ok = true;
        BorderLine b;
        if (name == QLatin1String("none"))
            return b;
        b.style = LineStyle::Continuous;
        if (name == QLatin1String("thin"))
            b.weight = BorderWeight::Thin;
        else if (name == QLatin1String("hair"))
            b.weight = BorderWeight::Hairline;
        else if (name == QLatin1String("medium"))
            b.weight = BorderWeight::Medium;
        else if (name == QLatin1String("thick"))
            b.weight = BorderWeight::Thick;
        else if (name == QLatin1String("dashed"))
            b.style = LineStyle::Dash;
        else if (name == QLatin1String("dotted"))
            b.style = LineStyle::Dot;
        else if (name == QLatin1String("double"))
            b.style = LineStyle::Double;
        else
            ok = false;
        return b;
    }

    // Applies the style keys of o (a named style or a cell entry) to the cells of range.
    void applyStyle(Range range, const QJsonObject &o, const QString &where)
    {
        // The named style is applied first and the entry's own keys after it, so the entry wins: a
        // cell with a centred style and "align": "left" ends up on the left. A named style can in
        // turn name another, which then is the layer below it.
        if (o.contains(QLatin1String("style"))) {
            const QString name = o.value(QLatin1String("style")).toString();
            if (!m_styles.contains(name))
                fail(where + QStringLiteral(": unknown style \"") + name + QLatin1Char('"'));
            applyStyle(range, m_styles.value(name), QStringLiteral("style ") + name);
        }
        if (o.contains(QLatin1String("font"))) {
            // The font is read once, which checks the keys and the size. Then just the keys the
            // source names are copied into each cell's own font: with cells of 9 and 12 points,
            // {"bold": true} makes both bold and keeps both sizes.
            FontFormat font = range.format().font;
            const QJsonObject f = o.value(QLatin1String("font")).toObject();
            readFont(f, font, where + QStringLiteral(" font"));
            range.changeFormat([&](CellFormat &c) {
                FontFormat merged = c.font;
                if (f.contains(QLatin1String("name")))
                    merged.name = font.name;
                if (f.contains(QLatin1String("size")))
                    merged.size = font.size;
                if (f.contains(QLatin1String("bold")))
                    merged.bold = font.bold;
                if (f.contains(QLatin1String("italic")))
                    merged.italic = font.italic;
                if (f.contains(QLatin1String("underline")))
                    merged.underline = font.underline;
                if (f.contains(QLatin1String("color")))
                    merged.color = font.color;
                c.font = merged;
            });
        }
        if (o.contains(QLatin1String("numberFormat"))) {
            const QString format = o.value(QLatin1String("numberFormat")).toString();
            range.changeFormat([&](CellFormat &c) { c.numberFormat = format; });
        }
        if (o.contains(QLatin1String("align"))) {
            const QString a = o.value(QLatin1String("align")).toString();
            // Justify also stands for any name that is not listed. The test that follows separates
            // the two: "justify" passes, "middle" arrives as Justify under another name and is
            // refused.
            const HAlign h = a == QLatin1String("left")      ? HAlign::Left
                             : a == QLatin1String("center")  ? HAlign::Center
                             : a == QLatin1String("right")   ? HAlign::Right
                             : a == QLatin1String("general") ? HAlign::General
                                                             : HAlign::Justify;
            if (h == HAlign::Justify && a != QLatin1String("justify"))
                fail(where + QStringLiteral(": align must be left, center, right, justify or general"));
            range.changeFormat([&](CellFormat &c) { c.horizontal = h; });
        }
        if (o.contains(QLatin1String("valign"))) {
            const QString a = o.value(QLatin1String("valign")).toString();
            if (a != QLatin1String("top") && a != QLatin1String("center") && a != QLatin1String("bottom"))
                fail(where + QStringLiteral(": valign must be top, center or bottom"));
            const VAlign v = a == QLatin1String("top")      ? VAlign::Top
                             : a == QLatin1String("center") ? VAlign::Center
                                                            : VAlign::Bottom;
            range.changeFormat([&](CellFormat &c) { c.vertical = v; });
        }
        if (o.contains(QLatin1String("wrap"))) {
            const bool wrap = o.value(QLatin1String("wrap")).toBool();
            range.changeFormat([&](CellFormat &c) { c.wrapText = wrap; });
        }
        if (o.contains(QLatin1String("shrink"))) {
            const bool shrink = o.value(QLatin1String("shrink")).toBool();
            range.changeFormat([&](CellFormat &c) { c.shrinkToFit = shrink; });
        }
        if (o.contains(QLatin1String("locked"))) {
            const bool locked = o.value(QLatin1String("locked")).toBool();
            range.changeFormat([&](CellFormat &c) { c.locked = locked; });
        }
        if (o.contains(QLatin1String("fill"))) {
            const QRgb color = colorIndex(o.value(QLatin1String("fill")), where + QStringLiteral(" fill"));
            range.changeFormat([&](CellFormat &c) { c.fill = color; });
        }
        if (o.contains(QLatin1String("border"))) {
            const QJsonObject b = o.value(QLatin1String("border")).toObject();
            allow(b,
                  {"outline", "inside", "all", "left", "right", "top", "bottom", "insideVertical", "insideHorizontal"},
                  where + QStringLiteral(" border"));
            // Applies one key to its edges and does nothing when the key is absent. The calls
            // below go from wide to narrow, and later ones overwrite earlier ones: {"all": "thin",
            // "outline": "medium"} gives a thin grid in a medium frame, and a "left" would then
            // still override the frame on that side.
            auto set = [&](const char *key, std::initializer_list<BordersIndex> edges) {
                if (!b.contains(QLatin1String(key)))
                    return;
                bool ok = false;
                const BorderLine l = line(b.value(QLatin1String(key)).toString(), ok);
                if (!ok)
                    fail(where
                         + QStringLiteral(
                             ": border line must be none, thin, hair, medium, thick, dashed, dotted or double"));
                for (BordersIndex e : edges) {
                    // The style goes first and the weight after it. "none" takes the line away, so
                    // no weight follows.
                    range.Borders(e).setLineStyle(l.style);
                    if (l.style != LineStyle::None)
                        range.Borders(e).setWeight(l.weight);
                }
            };
            const auto outline = {BordersIndex::EdgeLeft, BordersIndex::EdgeRight, BordersIndex::EdgeTop,
                                  BordersIndex::EdgeBottom};
            const auto inside = {BordersIndex::InsideVertical, BordersIndex::InsideHorizontal};
            set("all", {BordersIndex::EdgeLeft, BordersIndex::EdgeRight, BordersIndex::EdgeTop,
                        BordersIndex::EdgeBottom, BordersIndex::InsideVertical, BordersIndex::InsideHorizontal});
            set("outline", outline);
            set("inside", inside);
            set("left", {BordersIndex::EdgeLeft});
            set("right", {BordersIndex::EdgeRight});
            set("top", {BordersIndex::EdgeTop});
            set("bottom", {BordersIndex::EdgeBottom});
            set("insideVertical", {BordersIndex::InsideVertical});
            set("insideHorizontal", {BordersIndex::InsideHorizontal});
        }
    }

    // The order of the steps matters: content, merged edges, page setup, checks. The index is used
    // only to number the sheet in messages, counted from 1.
    void readSheet(const QJsonObject &o, int index)
    {
        const QString name = o.value(QLatin1String("name")).toString();
        const QString where = QStringLiteral("sheet %1 \"%2\"").arg(index + 1).arg(name);
        allow(o,
              {"name", "gridLines", "defaultRowHeight", "defaultColumnWidth", "columns", "rows", "cells", "merge",
               "names", "shapes", "include", "pageSetup"},
              where);
        Worksheet *wsp = nullptr;
        try {
            // Errors about the sheet's name come from the workbook and do not know the source;
            // they are thrown again with the path and the sheet's number in front.
            wsp = &m_book->insertSheet(name);
        } catch (const ExcelError &e) {
            fail(where + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
        Worksheet &ws = *wsp;
        SheetData &d = ws.data();
        d.showGridLines = o.value(QLatin1String("gridLines")).toBool(true);
        d.defaultRowHeight = number(o, "defaultRowHeight", where, d.defaultRowHeight);
        d.defaultColumnWidth = number(o, "defaultColumnWidth", where, d.defaultColumnWidth);

        // These three lists belong to one sheet: shape names may repeat on another sheet, and the
        // checks must not see shapes from elsewhere. The styles are kept.
        m_shapeNames.clear();
        m_includes.clear();
        m_placed.clear();
        readContent(ws, o, where, Placement(), m_path);
        // Has to wait until the fragments are read too, as an edge may be drawn by cells from
        // either side of it. It comes before checkPlaced, which looks for printed boxes by their
        // borders.
        keepMergedEdgesToTheirBoxes(ws);
        if (o.contains(QLatin1String("pageSetup")))
            readPageSetup(ws, o.value(QLatin1String("pageSetup")).toObject(), where);
        // Comes after the page setup because the checks use the print area, or the paper, margins
        // and zoom when there is none.
        checkPlaced(ws, ws.Name());
    }

    // Where an included fragment lands: shapes move by dx/dy points and take a name
    // prefix; cells, merged areas and names move by rows/columns.
    struct Placement
    {
        // The values add up over nested fragments: left 10 inside a fragment with left 5 gives dx
        // 15, and prefix "a" inside prefix "p" gives "pa". For the sheet itself all are zero or
        // empty.
        double dx = 0, dy = 0;
        int rows = 0, columns = 0;
        QString prefix;
    };

    // Moves both corners and refuses a result that leaves the sheet. B2:C3 with an offset of 10
    // rows and 1 column becomes C12:D13.
    CellRect shifted(CellRect r, const Placement &place, const QString &where) const
    {
        r.firstRow += place.rows;
        r.lastRow += place.rows;
        r.firstColumn += place.columns;
        r.lastColumn += place.columns;
        if (r.firstRow < 1 || r.firstColumn < 1 || r.lastRow > kMaxRows || r.lastColumn > kMaxColumns)
            fail(where + QStringLiteral(": the cell offset moves a range off the sheet"));
        return r;
    }

    // The content of a sheet or of a fragment it includes: columns, rows, cells, merged
    // areas, names, shapes and further fragments.
    void readContent(Worksheet &ws, const QJsonObject &o, const QString &where, const Placement &place,
                     const QString &sourcePath)
    {
        for (const QJsonValue &v : o.value(QLatin1String("columns")).toArray()) {
            const QJsonObject c = v.toObject();
            allow(c, {"range", "width", "hidden"}, where + QStringLiteral(" columns"));
            const QString range = c.value(QLatin1String("range")).toString();
            // A single column is written without a colon in the source and is doubled here, so "C"
            // becomes "C:C".
            Range cols =
                range.contains(QLatin1Char(':')) ? ws.Columns(range) : ws.Columns(range + QLatin1Char(':') + range);
            if (c.contains(QLatin1String("width")))
                cols.setColumnWidth(number(c, "width", where));
            if (c.value(QLatin1String("hidden")).toBool())
                cols.setHidden(true);
        }
        for (const QJsonValue &v : o.value(QLatin1String("rows")).toArray()) {
            const QJsonObject r = v.toObject();
            // Reading the value through a variant lets a source write one row as a number, 5, as
            // well as a text, "5" or "5:9".
            allow(r, {"range", "height", "hidden"}, where + QStringLiteral(" rows"));
            // A fragment placed lower on the sheet moves its row heights with its cells.
            const QString range = r.value(QLatin1String("range")).toVariant().toString();
            const QStringList bounds = range.split(QLatin1Char(':'));
            QStringList moved;
            for (const QString &bound : bounds) {
                bool ok = false;
                const int row = bound.toInt(&ok);
                // Each bound is tested before and after the move, so an offset can neither repair
                // a bad row number nor push a good one off the sheet.
                if (!ok || row < 1 || row + place.rows < 1 || row + place.rows > kMaxRows)
                    fail(where + QStringLiteral(" rows: bad row range \"") + range + QLatin1Char('"'));
                // With an offset of 10 rows, "3:5" becomes "13:15" and a single "3" becomes "13".
                moved << QString::number(row + place.rows);
            }
            Range rows = ws.Rows(moved.join(QLatin1Char(':')));
            if (r.contains(QLatin1String("height")))
                rows.setRowHeight(number(r, "height", where));
            if (r.value(QLatin1String("hidden")).toBool())
                rows.setHidden(true);
        }
        for (const QJsonValue &v : o.value(QLatin1String("cells")).toArray()) {
            const QJsonObject c = v.toObject();
            const QString ref = c.value(QLatin1String("ref")).toString();
            const QString at = where + QStringLiteral(" cell ") + ref;
            allow(c,
                  {"ref", "value", "style", "font", "numberFormat", "align", "valign", "wrap", "shrink", "locked",
                   "fill", "border"},
                  at);
            // The entry's style covers the whole range, while its value goes into the first cell
            // only, which is the one that shows it once the range is merged.
            Range range(ws, shifted(address(c.value(QLatin1String("ref")), at), place, at));
            applyStyle(range, c, at);
            // A missing value or null leaves the content alone, so an entry can serve for its
            // formatting only. Lists and objects are refused.
            const QJsonValue value = c.value(QLatin1String("value"));
            if (value.isString())
                range.Cells(1, 1).setValue(CellValue(value.toString()));
            else if (value.isDouble())
                range.Cells(1, 1).setValue(value.toDouble());
            else if (value.isBool())
                range.Cells(1, 1).setValue(CellValue(value.toBool()));
            else if (!value.isUndefined() && !value.isNull())
                fail(at + QStringLiteral(": value must be a text, a number or true/false"));
        }
        for (const QJsonValue &v : o.value(QLatin1String("merge")).toArray())
            Range(ws, shifted(address(v, where + QStringLiteral(" merge")), place, where)).Merge();
        for (const QJsonValue &v : o.value(QLatin1String("names")).toArray()) {
            const QJsonObject n = v.toObject();
            allow(n, {"name", "ref", "scope"}, where + QStringLiteral(" names"));
            const QString nm = n.value(QLatin1String("name")).toString();
            // A name that can be read as an address, such as "A1", is refused because a formula
            // would take it for the cell.
            if (nm.isEmpty() || parseAddress(nm))
                fail(where + QStringLiteral(": bad defined name \"") + nm + QLatin1Char('"'));
            const QString scope = n.value(QLatin1String("scope")).toString(QStringLiteral("workbook"));
            if (scope != QLatin1String("workbook") && scope != QLatin1String("sheet"))
                fail(where + QStringLiteral(": scope must be workbook or sheet"));
            // A null sheet in the last argument makes the name known in the whole workbook; the
            // sheet itself limits it to that sheet.
            m_book->addName(
                nm, ws,
                shifted(address(n.value(QLatin1String("ref")), where + QStringLiteral(" name ") + nm), place, where),
                scope == QLatin1String("sheet") ? &ws : nullptr);
        }
        // Pictures are looked for beside the file that holds the shapes, which for a fragment is
        // the fragment's own folder and not the main source's.
        readShapes(ws, o.value(QLatin1String("shapes")).toArray(), where, place, QFileInfo(sourcePath).absolutePath());
        // Fragments are read after the content that includes them, so where both format the same
        // cell, the fragment's keys are applied on top.
        readIncludes(ws, o.value(QLatin1String("include")), where, place, sourcePath);
    }

    // A fragment is a JSON file of sheet content shared by several sources (a page frame,
    // a box grid): {"styles": {…}, "columns": […], "rows": […], "cells": […], "merge": […],
    // "names": […], "shapes": […], "include": […]}, included as "file.json" or as
    // {"file": "file.json", "left": dx, "top": dy, "cellOffset": [rows, columns], "prefix": "p"}.
    void readIncludes(Worksheet &ws, const QJsonValue &includes, const QString &where, const Placement &outer,
                      const QString &sourcePath)
    {
        if (includes.isUndefined())
            return;
        if (!includes.isArray())
            fail(where + QStringLiteral(": include is a list of fragments"));
        for (const QJsonValue &v : includes.toArray()) {
            // The short form is wrapped in an object, so both ways of writing an entry pass
            // through the same code below.
            const QJsonObject entry = v.isString() ? QJsonObject{{QStringLiteral("file"), v}} : v.toObject();
            const QString at = where + QStringLiteral(" include ") + entry.value(QLatin1String("file")).toString();
            allow(entry, {"file", "left", "top", "cellOffset", "prefix"}, at);
            const QString file = entry.value(QLatin1String("file")).toString();
            if (file.isEmpty())
                fail(at + QStringLiteral(": a fragment needs a file"));
            // Made absolute from the folder of the including file. The result also identifies the
            // fragment in the test for recursion.
            const QString path =
                QFileInfo(QDir(QFileInfo(sourcePath).absolutePath()).filePath(file)).absoluteFilePath();
            // The list holds just the chain being read at the moment. A fragment may therefore be
            // included twice side by side, say with two offsets, but not from within itself.
            if (m_includes.contains(path))
                fail(at + QStringLiteral(": the fragment includes itself"));
            // With eight fragments open, a ninth inside them is refused.
            if (m_includes.size() >= 8)
                fail(at + QStringLiteral(": fragments nest deeper than 8"));
            // Starts from the place of the including content, so that the offsets and the prefix
            // build on it.
            Placement place = outer;
            place.dx += number(entry, "left", at);
            place.dy += number(entry, "top", at);
            place.prefix = outer.prefix + entry.value(QLatin1String("prefix")).toString();
            const QJsonArray offset = entry.value(QLatin1String("cellOffset")).toArray();
            if (entry.contains(QLatin1String("cellOffset")) && offset.size() != 2)
                fail(at + QStringLiteral(": cellOffset is [rows, columns]"));
            if (offset.size() == 2) {
                place.rows += offset.at(0).toInt();
                place.columns += offset.at(1).toInt();
            }
            QFile in(path);
            if (!in.open(QIODevice::ReadOnly))
                fail(at + QStringLiteral(": cannot read the fragment ") + path);
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
            if (error.error != QJsonParseError::NoError || !doc.isObject())
                fail(at + QStringLiteral(": JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
            const QJsonObject fragment = doc.object();
            allow(fragment, {"styles", "columns", "rows", "cells", "merge", "names", "shapes", "include"}, at);
            const QJsonObject styles = fragment.value(QLatin1String("styles")).toObject();
            for (auto it = styles.begin(); it != styles.end(); ++it) {
                // The same name is accepted again when its definition is equal, which is what
                // happens when a fragment is included twice. A different definition is an error,
                // as it would otherwise change the look of whatever is read later.
                if (m_styles.contains(it.key()) && m_styles.value(it.key()) != it.value().toObject())
                    fail(at + QStringLiteral(": style \"") + it.key()
                         + QStringLiteral("\" differs from the one defined before"));
                m_styles.insert(it.key(), it.value().toObject());
            }
            // Added before the recursion and removed after it, so the list mirrors the nesting. An
            // error in between leaves the entry in place, but it also ends the whole run.
            m_includes.append(path);
            readContent(ws, fragment, at, place, path);
            m_includes.removeLast();
        }
    }

    // Each entry is checked in full before its first shape is made; then its shapes, one or a
    // numbered row, are created in a loop. Shapes placed by cells are also noted in m_placed for
    // checkPlaced.
    void readShapes(Worksheet &ws, const QJsonArray &shapes, const QString &where, const Placement &place,
                    const QString &folder)
    {
        // Shape names are unique on a sheet, ignoring case, across its fragments too.
        auto claim = [&](const QString &name) {
            if (name.isEmpty())
                fail(where + QStringLiteral(": a shape without a name"));
            // Only the folded name is compared, while the name as written is kept for the message:
            // "Box1" and "box1" collide, and the error shows both.
            const QString key = name.toCaseFolded();
            if (m_shapeNames.contains(key))
                fail(where
                         + QStringLiteral(": shape names \"%1\" and \"%2\" differ only in case or repeat")
                               .arg(m_shapeNames.value(key), name),
                     ExcelErrorCode::DuplicateShapeName);
            m_shapeNames.insert(key, name);
        };
        for (const QJsonValue &v : shapes) {
            const QJsonObject s = v.toObject();
            const QString base = place.prefix + s.value(QLatin1String("name")).toString();
            const QString at = where + QStringLiteral(" shape ") + base;
            const QString type = s.value(QLatin1String("type")).toString(QStringLiteral("textbox"));
            const bool textBox = type == QLatin1String("textbox");
            const bool picture = type == QLatin1String("picture");
            // True for both kinds whether or not the outline is drawn; "line": false is looked at
            // separately.
            const bool outlined = type == QLatin1String("rectangle") || type == QLatin1String("oval");
            const bool line = type == QLatin1String("line");
            if (!textBox && !picture && !outlined && !line)
                fail(at + QStringLiteral(": type must be textbox, picture, rectangle, oval or line"));
            const bool byCell = s.contains(QLatin1String("cell"));
            // Shapes that mark or hold a value stand in their cells; points are for what
            // belongs to no cell. Lines run between points.
            if (byCell && line)
                fail(at + QStringLiteral(": a line is placed by left/top/width/height, not by a cell"));
            // A rectangle without an outline masks or shades an area; one with an outline is a box mark.
            const bool mark = type == QLatin1String("oval")
                              || (type == QLatin1String("rectangle") && s.value(QLatin1String("line")).toBool(true));
            // With points refused, pictures, lines and rectangles without an outline can still be
            // placed by points.
            if (!byCell && (textBox || mark) && m_points == PointShapes::Refused)
                fail(at
                     + QStringLiteral(": a %1 is placed by the cell or merged range it fills (\"cell\"), "
                                      "not by left/top/width/height points")
                           .arg(textBox ? QStringLiteral("text box") : QStringLiteral("mark")));
            // Refuses a mixture instead of letting one placement silently win over the other.
            if (byCell)
                for (const char *key : {"left", "top", "width", "height"})
                    if (s.contains(QLatin1String(key)))
                        fail(at + QStringLiteral(": \"cell\" and \"%1\" exclude each other").arg(QLatin1String(key)));
            if (textBox)
                allow(s,
                      {"type", "name", "count", "step", "left", "top", "width", "height", "cell", "inset", "overLabel",
                       "text", "font", "align", "valign", "line", "fill", "visible"},
                      at);
            else if (picture)
                allow(s,
                      {"type", "name", "count", "step", "left", "top", "width", "height", "cell", "inset", "visible",
                       "file"},
                      at);
            else if (outlined)
                allow(s,
                      {"type", "name", "count", "step", "left", "top", "width", "height", "cell", "inset", "overLabel",
                       "line", "fill", "visible"},
                      at);
            else
                allow(s, {"type", "name", "count", "step", "left", "top", "width", "height", "visible"}, at);
            // 0 or no count means one shape with the plain name. 1 already makes a row, whose
            // single box gets a number.
            const int count = s.value(QLatin1String("count")).toInt(0);
            if (count < 0 || count > 200)
                fail(at + QStringLiteral(": count must be 0 … 200"));
            const QJsonArray step = s.value(QLatin1String("step")).toArray();
            CellPlace cells;
            ShapeBox box;
            double dx = 0, dy = 0;
            if (byCell) {
                cells = cellPlace(s, at, place);
                // A row of boxes steps by whole cells: [columns, rows], by default the range's width.
                for (const QJsonValue &n : step)
                    if (!n.isDouble() || n.toDouble() != std::floor(n.toDouble()))
                        fail(at + QStringLiteral(": a row placed by cells steps by whole cells [columns, rows]"));
                // By default the boxes stand side by side: a first box on B2:C2 steps by 2, so the
                // next ones are on D2:E2 and F2:G2.
                cells.stepColumns = step.size() > 0 ? step.at(0).toInt() : cells.range.columnCount();
                cells.stepRows = step.size() > 1 ? step.at(1).toInt() : 0;
                // A step of 0 in both directions would put all boxes of the row on the same cells.
                if (count > 1 && cells.stepColumns == 0 && cells.stepRows == 0)
                    fail(at + QStringLiteral(": the boxes of a row need a step"));
            } else {
                // Without a step, the boxes follow each other at their own width, edge to edge.
                dx = step.size() > 0 ? step.at(0).toDouble() : number(s, "width", at);
                dy = step.size() > 1 ? step.at(1).toDouble() : 0;
                // A fragment's offset moves the position only; width and height stay as written.
                box = ShapeBox{number(s, "left", at) + place.dx, number(s, "top", at) + place.dy,
                               number(s, "width", at), number(s, "height", at)};
                // A line runs from (left, top) to (left + width, top + height): one of the two may be 0.
                if (box.left < 0 || box.top < 0 || box.width < 0 || box.height < 0
                    || (line ? box.width == 0 && box.height == 0 : box.width == 0 || box.height == 0))
                    fail(at
                         + (line ? QStringLiteral(": left/top/width/height must be ≥ 0 and the line longer than 0")
                                 : QStringLiteral(": left/top must be ≥ 0, width/height > 0")));
            }

            MediaItem media;
            if (picture) {
                const QString fileName = QDir(folder).filePath(s.value(QLatin1String("file")).toString());
                QFile file(fileName);
                // The empty name is tested as well, because joined to the folder it would give the
                // path of the folder itself.
                if (s.value(QLatin1String("file")).toString().isEmpty() || !file.open(QIODevice::ReadOnly))
                    fail(at + QStringLiteral(": picture file missing: ") + fileName);
                // Read once, before the loop; each picture of a row uses the same item.
                media.data = file.readAll();
                media.extension = QFileInfo(fileName).suffix().toLower();
                // Both spellings are stored as "jpeg", so one image type does not appear under two
                // extensions.
                if (media.extension == QLatin1String("jpg"))
                    media.extension = QStringLiteral("jpeg");
            }
            // "fill" can be a palette index or true. The index is resolved here once for the whole
            // row; 0 means that no index was given.
            QRgb fillColor = 0;
            if (outlined && s.value(QLatin1String("fill")).isDouble())
                fillColor = colorIndex(s.value(QLatin1String("fill")), at + QStringLiteral(" fill"));
            // A row of n boxes is named base1 … basen, box 1 leftmost.
            const int n = std::max(count, 1);
            for (int i = 0; i < n; ++i) {
                // With base "d" and count 3 the names are d1, d2 and d3; without a count the name
                // stays "d".
                const QString name = count ? base + QString::number(i + 1) : base;
                claim(name);
                ShapeBox b = box;
                CellRect range;
                if (byCell) {
                    // Each box is worked out from the first one and not from the box before it.
                    // With a step of 2 columns, box 3 (i = 2) stands 4 columns to the right of box
                    // 1.
                    range = cells.range;
                    range.firstColumn += cells.stepColumns * i;
                    range.lastColumn += cells.stepColumns * i;
                    range.firstRow += cells.stepRows * i;
                    range.lastRow += cells.stepRows * i;
                    if (range.firstColumn < 1 || range.firstRow < 1 || range.lastColumn > kMaxColumns
                        || range.lastRow > kMaxRows)
                        fail(at + QStringLiteral(": box %1 of the row runs off the sheet").arg(i + 1));
                    // Measured from the column widths and row heights set so far, which is why
                    // readContent reads columns and rows before shapes.
                    b = Drawing::cellBox(ws.data(), range, cells.inset);
                    // For example, a cell 20 points wide with insets of 10 on the left and on the
                    // right leaves a width of 0.
                    if (b.width <= 0 || b.height <= 0)
                        fail(at + QStringLiteral(": the inset leaves no room in ") + rangeText(range));
                } else {
                    b.left += dx * i;
                    b.top += dy * i;
                }
                pugi::xml_node node;
                if (picture) {
                    node = ws.drawing().addPicture(ws.data(), name, b, media);
                } else if (textBox) {
                    node = ws.drawing().addTextBox(ws.data(), name, b);
                    setUpTextBox(Shape(ws, node), s, at);
                } else {
                    // Text boxes and pictures have been dealt with above, so what remains after
                    // line and oval is a rectangle.
                    const ShapeType kind = line                            ? ShapeType::Line
                                           : type == QLatin1String("oval") ? ShapeType::Oval
                                                                           : ShapeType::Rectangle;
                    node = ws.drawing().addShape(ws.data(), name, b, kind);
                    Shape shape(ws, node);
                    if (outlined) {
                        // Outlined unless "line": false; filled when "fill" is true (white) or a colour.
                        if (!s.value(QLatin1String("line")).toBool(true))
                            shape.Line().setVisible(false);
                        if (fillColor)
                            ws.drawing().setFillColor(node, fillColor);
                        else if (s.value(QLatin1String("fill")).toBool(false))
                            shape.Fill().setVisible(true);
                    }
                }
                // Hidden after it is complete, whatever its type. A shape that is not visible is
                // still entered for the checks below.
                if (!s.value(QLatin1String("visible")).toBool(true))
                    Shape(ws, node).setVisible(false);
                if (byCell) {
                    // The shape was created from points; this ties it to its range and inset.
                    ws.drawing().anchorToCells(ws.data(), node, range, cells.inset);
                    // Checked once the sheet is whole: its labels, boxes and print area.
                    m_placed.append(Placed{name,
                                           range,
                                           picture   ? QStringLiteral("picture")
                                           : textBox ? QStringLiteral("text")
                                                     : QStringLiteral("mark"),
                                           i,
                                           count > 1 && textBox,
                                           outlined || textBox,
                                           s.value(QLatin1String("overLabel")).toBool(false),
                                           type == QLatin1String("oval"),
                                           cells.inset,
                                           n,
                                           cells.stepColumns,
                                           cells.stepRows,
                                           {}});
                }
            }
        }
    }

    // Where a shape placed by cells stands: its range (moved with the fragment's cells)
    // and its inset, a number for every side, [horizontal, vertical] or [left, top, right, bottom].
    struct CellPlace
    {
        CellRect range;
        CellInsets inset;
        // Set by readShapes from "step", not by cellPlace.
        int stepColumns = 0, stepRows = 0;
    };

    CellPlace cellPlace(const QJsonObject &s, const QString &at, const Placement &place) const
    {
        // A move by points has no equivalent in whole cells, so the range could not follow the
        // rest of the fragment. The test covers the sum of the offsets, those of outer fragments
        // included.
        if (place.dx != 0 || place.dy != 0)
            fail(at
                 + QStringLiteral(": a fragment moved by left/top points cannot hold shapes placed by cells; "
                                  "move it by cellOffset"));
        CellPlace c;
        c.range = shifted(address(s.value(QLatin1String("cell")), at + QStringLiteral(" cell")), place, at);
        const QJsonValue inset = s.value(QLatin1String("inset"));
        QList<double> sides;
        if (inset.isDouble())
            sides = {inset.toDouble()};
        else if (inset.isArray())
            for (const QJsonValue &v : inset.toArray()) {
                // A wrong entry is replaced by -1, which the test below rejects together with true
                // negative numbers. In [1, "x", 2] the list ends as -1, 2 and fails, although two
                // entries would be a valid count.
                if (!v.isDouble())
                    sides.clear();
                sides << (v.isDouble() ? v.toDouble() : -1);
            }
        else if (!inset.isUndefined())
            sides = {-1};
        // A missing inset is fine and keeps the defaults of CellInsets. An empty list is not: it
        // has 0 entries, none of the allowed counts.
        if (!inset.isUndefined()
            && ((sides.size() != 1 && sides.size() != 2 && sides.size() != 4)
                || std::any_of(sides.begin(), sides.end(), [](double d) { return d < 0; })))
            fail(at
                 + QStringLiteral(": inset is points ≥ 0: one number, [horizontal, vertical] or "
                                  "[left, top, right, bottom]"));
        // One number serves all four sides. Two are horizontal, then vertical: [2, 1] gives left
        // 2, top 1, right 2, bottom 1.
        if (sides.size() == 1)
            c.inset = CellInsets{sides[0], sides[0], sides[0], sides[0]};
        else if (sides.size() == 2)
            c.inset = CellInsets{sides[0], sides[1], sides[0], sides[1]};
        else if (sides.size() == 4)
            c.inset = CellInsets{sides[0], sides[1], sides[2], sides[3]};
        return c;
    }

    // The address as a source would write it, for messages: "B2" for one cell, "B2:C3" for more.
    static QString rangeText(const CellRect &r)
    {
        const QString first = columnLetters(r.firstColumn) + QString::number(r.firstRow);
        if (r.rowCount() == 1 && r.columnCount() == 1)
            return first;
        return first + QLatin1Char(':') + columnLetters(r.lastColumn) + QString::number(r.lastRow);
    }

    // The width in points that one page prints of a sheet from column A, its zoom counted;
    // none when the sheet is fitted to a number of pages wide (it is scaled to fit).
    static std::optional<double> pageWidth(PageSetup ps)
    {
        // A sheet fitted to pages in height only has no limit on pages in width here, so it goes
        // on to the calculation below.
        if (ps.FitToPage() && ps.FitToPagesWide() > 0)
            return std::nullopt;
        // The paper's short and long sides in points.
        std::pair<double, double> paper{595.3, 841.9}; // A4
        switch (ps.PaperSize()) {
        case int(PaperSize::Letter): paper = {612, 792}; break;
        case int(PaperSize::A3): paper = {841.9, 1190.6}; break;
        case int(PaperSize::A5): paper = {419.5, 595.3}; break;
        case int(PaperSize::B4): paper = {728.5, 1031.8}; break;
        case int(PaperSize::B5): paper = {515.9, 728.5}; break;
        // A paper size without a case is measured as A4.
        default: break;
        }
        const double width = ps.Orientation() == Orientation::Landscape ? paper.second : paper.first;
        // A zoom of 0 or less is taken as 100 percent.
        const int zoom = ps.Zoom() > 0 ? ps.Zoom() : 100;
        // A smaller zoom puts more of the sheet on the page. A4 upright with side margins of 36
        // points at 50 percent holds (595.3 - 72) * 100 / 50 = 1046.6 points.
        return (width - ps.LeftMargin() - ps.RightMargin()) * 100.0 / zoom;
    }

    // The layout faults of a whole sheet's shapes placed by cells: a text box or mark over a
    // printed label (unless the source says it is meant, as an oval round a printed choice),
    // a row of boxes that runs past its printed boxes or starts beside them, and a shape
    // outside the print area (without one: past the right edge of the first page).
    void checkPlaced(Worksheet &ws, const QString &sheetName)
    {
        const SheetData &d = ws.data();
        std::optional<CellRect> printArea;
        const QString area = ws.PageSetup().PrintArea();
        // The dollar signs go first, so that "$A$1:$H$40" is parsed as "A1:H40".
        if (!area.isEmpty())
            printArea = parseAddress(QString(area).remove(QLatin1Char('$')));
        // Worked out only without a print area, so at most one of the two limits applies to a
        // shape.
        const std::optional<double> page = printArea ? std::nullopt : pageWidth(ws.PageSetup());
        auto cellValue = [&](int row, int column) {
            const Cell *c = d.findCell(row, column);
            return c && !c->value.toVariant().toString().isEmpty();
        };
        // A label is a cell with a value; in a merged area its text covers the whole area.
        auto labelAt = [&](int row, int column) -> std::optional<CellRect> {
            // For a merged area its first cell alone decides: a value in another of its cells does
            // not make a label. The result is the whole area, so any cell under the text leads to
            // it.
            for (const CellRect &m : d.merges)
                if (m.contains(row, column))
                    return cellValue(m.firstRow, m.firstColumn) ? std::optional<CellRect>(m) : std::nullopt;
            return cellValue(row, column) ? std::optional<CellRect>(CellRect{row, column, row, column}) : std::nullopt;
        };
        auto printedBox = [&](const CellRect &r) { return templateRules::printedBox(ws, r); };
        // The cells a neighbour of a box takes: the merged area it lies in, or the box moved.
        auto areaAt = [&](const CellRect &r) {
            // The merged area is found by the first cell of r; without one r is returned
            // unchanged.
            for (const CellRect &m : d.merges)
                if (m.contains(r.firstRow, r.firstColumn))
                    return m;
            return r;
        };
        auto holdsShape = [&](const CellRect &r) {
            // Two ranges overlap when each begins no later than the other ends, in rows and in
            // columns. Sharing a single cell is enough, and a shape of any kind counts.
            return std::any_of(m_placed.begin(), m_placed.end(), [&](const Placed &q) {
                return q.range.firstRow <= r.lastRow && r.firstRow <= q.range.lastRow
                       && q.range.firstColumn <= r.lastColumn && r.firstColumn <= q.range.lastColumn;
            });
        };
        auto moved = [](CellRect r, int columns, int rows) {
            r.firstColumn += columns;
            r.lastColumn += columns;
            r.firstRow += rows;
            r.lastRow += rows;
            return r;
        };
        // Whether box 1 of the current row stands on a printed box. It is set at index 0 and read
        // for the following boxes, which works because a row's boxes are consecutive in m_placed.
        bool rowOnBoxes = false;
        for (Placed &p : m_placed) {
            const QString at = QStringLiteral("sheet %1 shape %2 cell %3").arg(sheetName, p.name, rangeText(p.range));
            // With both corners inside the print area the whole range is inside.
            if (printArea
                && !(printArea->contains(p.range.firstRow, p.range.firstColumn)
                     && printArea->contains(p.range.lastRow, p.range.lastColumn)))
                fail(at + QStringLiteral(": the shape stands outside the print area ") + rangeText(*printArea));
            // Half a point of slack for the rounding of column widths.
            if (const double right = layout::columnToPoint(d, p.range.lastColumn, 0); page && right > *page + 0.5)
                fail(at
                     + QStringLiteral(": the shape ends %1 pt from the left edge, past the %2 pt the page prints")
                           .arg(right, 0, 'f', 1)
                           .arg(*page, 0, 'f', 1));
            // Looks at each cell the shape stands on. Pictures are exempt, as are shapes that the
            // source marks with "overLabel".
            if (p.marks && !p.overLabel)
                for (int row = p.range.firstRow; row <= p.range.lastRow; ++row)
                    for (int column = p.range.firstColumn; column <= p.range.lastColumn; ++column)
                        if (const auto label = labelAt(row, column))
                            fail(at
                                 + QStringLiteral(": the shape covers the printed label \"%1\" in %2")
                                       .arg(Range(ws, *label).Value().toString(), rangeText(*label)));
            // A text box over the whole of another prints over it: a digit's box that spans
            // its neighbour's box too sets its digit on the line between the two.
            if (p.kind == QLatin1String("text")) {
                // The frame of a shape in points as left, top, right, bottom, with the insets
                // taken off. The insets matter because two shapes on the same cells can stand
                // apart within them.
                const auto box = [&](const Placed &s) {
                    return std::array<double, 4>{layout::columnToPoint(d, s.range.firstColumn - 1, 0) + s.inset.left,
                                                 layout::rowToPoint(d, s.range.firstRow - 1, 0) + s.inset.top,
                                                 layout::columnToPoint(d, s.range.lastColumn, 0) - s.inset.right,
                                                 layout::rowToPoint(d, s.range.lastRow, 0) - s.inset.bottom};
                };
                const std::array<double, 4> outer = box(p);
                for (const Placed &q : m_placed) {
                    // Comparing addresses tells the shape from itself; the list does not change
                    // size during the checks.
                    if (&q == &p || q.kind != QLatin1String("text"))
                        continue;
                    const std::array<double, 4> inner = box(q);
                    // Only full cover counts, and equal frames count as cover. Boxes that merely
                    // overlap in part pass this test.
                    if (outer[0] <= inner[0] && outer[1] <= inner[1] && inner[2] <= outer[2] && inner[3] <= outer[3])
                        fail(at
                             + QStringLiteral(": the shape covers the shape %1 in %2: the two print over each other")
                                   .arg(q.name, rangeText(q.range)));
                }
            }
            // The boxes of a row stand all on printed boxes or all on open cells (boxes that
            // draw their own frames): a row off by a cell has one box on the wrong side.
            if (p.inRow) {
                // Box 1 sets the expectation for its row. The two branches that follow report the
                // first box that differs from it, in either direction.
                if (p.index == 0)
                    rowOnBoxes = printedBox(p.range);
                else if (rowOnBoxes && !printedBox(p.range))
                    fail(at + QStringLiteral(": box %1 of the row runs past its printed boxes").arg(p.index + 1));
                else if (!rowOnBoxes && printedBox(p.range))
                    fail(at
                         + QStringLiteral(": box %1 of the row stands on a printed box, box 1 beside the printed boxes")
                               .arg(p.index + 1));
            }
            // A row on printed boxes, or a box of one cell on a printed box, ends where its
            // boxes end: a printed box beside its first or its last box (beside a single box:
            // left or right of it) that holds no label and no shape is a box no digit can fill.
            // A box of one narrow cell: one digit, one character or a choice's mark.
            constexpr double kDigitCell = 24;
            // A lone text box on one cell no wider than the limit, standing on a printed box: a
            // cell 18 points wide qualifies, one 30 points wide does not and may have empty boxes
            // beside it.
            const bool single = p.kind == QLatin1String("text") && !p.inRow && p.range.rowCount() == 1
                                && p.range.columnCount() == 1
                                && layout::columnToPoint(d, p.range.firstColumn, 0)
                                           - layout::columnToPoint(d, p.range.firstColumn - 1, 0)
                                       <= kDigitCell
                                && printedBox(p.range);
            if ((p.inRow && rowOnBoxes) || single) {
                // -1 looks before the box, 1 after it.
                for (const int direction : {-1, 1}) {
                    // Within a row the first box looks back and the last one looks ahead; the
                    // boxes between have neighbours of their own row. A lone box looks both ways.
                    if (p.inRow && p.index != (direction < 0 ? 0 : p.count - 1))
                        continue;
                    // The search moves by the row's own step, so boxes that step by 2 columns look
                    // 2 columns away. A lone box looks at the next column and stays in its line.
                    const int columns = direction * (p.inRow ? p.stepColumns : 1);
                    const int rows = direction * (p.inRow ? p.stepRows : 0);
                    // The empty cells beside the box, one more at a time (a gap of two cells
                    // closed by the borders around it is one box too), up to a label or a shape.
                    CellRect next = areaAt(moved(p.range, columns, rows));
                    CellRect gap = next;
                    // At most four cells or merged areas are tried on a side.
                    for (int cells = 0; cells < 4; ++cells) {
                        // The sheet's border and a cell already taken by a shape end the search
                        // without a fault.
                        if (next.firstRow < 1 || next.firstColumn < 1 || next.lastRow > kMaxRows
                            || next.lastColumn > kMaxColumns || holdsShape(next))
                            break;
                        bool label = false;
                        for (int row = next.firstRow; row <= next.lastRow && !label; ++row)
                            for (int column = next.firstColumn; column <= next.lastColumn && !label; ++column)
                                label = labelAt(row, column).has_value();
                        // A shaded cell without a text belongs to the labels around it.
                        if (label
                            || Range(ws, CellRect{next.firstRow, next.firstColumn, next.firstRow, next.firstColumn})
                                       .format()
                                       .fill
                                   != 0)
                            break;
                        // The gap becomes the smallest rectangle holding the old gap and the next
                        // cell. Beside a box on C2 it is first D2, then D2:E2, then D2:F2.
                        gap =
                            CellRect{std::min(gap.firstRow, next.firstRow), std::min(gap.firstColumn, next.firstColumn),
                                     std::max(gap.lastRow, next.lastRow), std::max(gap.lastColumn, next.lastColumn)};
                        // Noted before the test, so the layout lists each size of the gap that was
                        // tried.
                        p.beside.append(gap);
                        if (printedBox(gap))
                            fail(at
                                 + QStringLiteral(": the printed box %1 %2 the %3 holds no label and no box: "
                                                  "no digit fills it")
                                       .arg(rangeText(gap),
                                            direction < 0 ? QStringLiteral("before") : QStringLiteral("after"),
                                            p.inRow ? QStringLiteral("row of boxes") : QStringLiteral("box")));
                        // The next cell past the gap's far edge (a merged area counts whole).
                        next = areaAt(
                            rows != 0
                                ? moved(next, columns, rows)
                                : CellRect{p.range.firstRow, direction > 0 ? gap.lastColumn + 1 : gap.firstColumn - 1,
                                           p.range.lastRow, direction > 0 ? gap.lastColumn + 1 : gap.firstColumn - 1});
                    }
                }
            }
            // A ring round a printed choice stands centred on the choice's text.
            if (p.ring && p.overLabel) {
                // The first label met, row by row from the top left, is taken as the caption; a
                // ring over empty cells has none and is not checked further.
                std::optional<CellRect> caption;
                for (int row = p.range.firstRow; row <= p.range.lastRow && !caption; ++row)
                    for (int column = p.range.firstColumn; column <= p.range.lastColumn && !caption; ++column)
                        caption = labelAt(row, column);
                if (caption)
                    if (const auto fault = templateRules::ringOffCaption(ws, p.range, p.inset, *caption))
                        fail(at + QStringLiteral(": ") + *fault);
            }
        }
        // Reached only when the sheet has passed all the checks, so a layout does not describe a
        // faulty sheet.
        if (m_layout) {
            for (const Placed &p : std::as_const(m_placed))
                m_layout->shapes.append(
                    TemplateLayout::Shape{sheetName, p.name, p.range, p.kind, p.overLabel, p.ring, p.beside});
            // labels and texts run in parallel: entry i of one belongs to entry i of the other, so
            // they must be appended to together.
            QList<CellRect> &labels = m_layout->labels[sheetName];
            QStringList &texts = m_layout->labelTexts[sheetName];
            QList<CellRect> &prepared = m_layout->prepared[sheetName];
            // A cell the source prepares for a value: one it fills, one it formats beyond
            // the lines a neighbour's box draws on its edge, or a printed box.
            const auto unlined = [](CellFormat f) {
                f.left = f.right = f.top = f.bottom = BorderLine{};
                return f;
            };
            // The last cell of the sheet serves as the sample of an untouched one. Comparing with
            // it, without the lines, shows whether a cell was formatted on purpose.
            const CellFormat plain =
                unlined(Range(ws, CellRect{kMaxRows, kMaxColumns, kMaxRows, kMaxColumns}).format());
            // The tests go from a value, to a format other than plain, to a box. Lines alone are
            // not enough; they count when they close into a printed box.
            const auto preparedCell = [&](int row, int column, const Cell &cell) {
                if (!cell.value.toVariant().toString().isEmpty())
                    return true;
                if (unlined(Range(ws, CellRect{row, column, row, column}).format()) != plain)
                    return true;
                // A cell inside a merged area is judged by the whole area, since its own edges do
                // not form the box.
                for (const CellRect &m : d.merges)
                    if (m.contains(row, column))
                        return templateRules::printedBox(ws, m);
                return templateRules::printedBox(ws, CellRect{row, column, row, column});
            };
            for (const auto &[row, data] : d.rows) {
                for (const auto &[column, cell] : data.cells) {
                    // labelAt gives the same area for each of its cells, so a label is listed only
                    // at its first one.
                    if (const auto label = labelAt(row, column);
                        label && label->firstRow == row && label->firstColumn == column) {
                        labels.append(*label);
                        texts.append(cell.value.toVariant().toString());
                    }
                    if (!preparedCell(row, column, cell))
                        continue;
                    // Joins neighbouring cells of a row into one range, which relies on the cells
                    // coming in ascending order. C4, D4 and F4 give C4:D4 and F4.
                    if (!prepared.isEmpty() && prepared.last().firstRow == row
                        && prepared.last().lastColumn + 1 == column)
                        prepared.last().lastColumn = column;
                    else
                        prepared.append(CellRect{row, column, row, column});
                }
            }
            // Merged areas count as prepared whatever they hold, so one of them can overlap a
            // range collected above.
            prepared.append(QList<CellRect>(d.merges.begin(), d.merges.end()));
        }
        m_placed.clear();
    }

    // Works on a box that addTextBox has just made. The font starts from the workbook's normal
    // font, and the settings the source does not name stay as created.
    void setUpTextBox(Shape shape, const QJsonObject &s, const QString &at)
    {
        pugi::xml_node sp = shape.node();
        // Alignment goes straight into the drawing's XML. set_value changes an attribute that
        // exists and does nothing on a missing one, so the new box must already have algn and
        // anchor.
        pugi::xml_node body = sp.child("xdr:txBody");
        if (s.contains(QLatin1String("align"))) {
            const QString a = s.value(QLatin1String("align")).toString();
            // The drawing format has its own short codes, such as "ctr" for center. Null marks a
            // name that is not allowed; justify is one of those here, though cells accept it.
            const char *algn = a == QLatin1String("left")     ? "l"
                               : a == QLatin1String("center") ? "ctr"
                               : a == QLatin1String("right")  ? "r"
                                                              : nullptr;
            if (!algn)
                fail(at + QStringLiteral(": align must be left, center or right"));
            body.child("a:p").child("a:pPr").attribute("algn").set_value(algn);
        }
        if (s.contains(QLatin1String("valign"))) {
            const QString a = s.value(QLatin1String("valign")).toString();
            // Vertical placement belongs to the body of the box and not to a paragraph, hence
            // another element and another set of codes.
            const char *anchor = a == QLatin1String("top")      ? "t"
                                 : a == QLatin1String("center") ? "ctr"
                                 : a == QLatin1String("bottom") ? "b"
                                                                : nullptr;
            if (!anchor)
                fail(at + QStringLiteral(": valign must be top, center or bottom"));
            body.child("a:bodyPr").attribute("anchor").set_value(anchor);
        }
        Characters chars = shape.TextFrame().Characters();
        FontFormat font = m_book->styles().at(0).font;
        if (s.contains(QLatin1String("font")))
            readFont(s.value(QLatin1String("font")), font, at + QStringLiteral(" font"));
        // Name and size are written even when they equal the normal font's, so the box states its
        // font itself.
        chars.Font().setName(font.name);
        chars.Font().setSize(font.size);
        if (font.bold)
            chars.Font().setBold(true);
        // A text box has no outline and no fill unless the source asks for them, unlike a
        // rectangle or an oval, which is outlined by default.
        if (s.value(QLatin1String("line")).toBool(false))
            shape.Line().setVisible(true);
        if (s.value(QLatin1String("fill")).toBool(false))
            shape.Fill().setVisible(true);
        const QString text = s.value(QLatin1String("text")).toString();
        if (!text.isEmpty())
            chars.setText(text);
    }

    // Settings are applied key by key. Apart from horizontal centring, a missing key leaves what
    // the new sheet has.
    void readPageSetup(Worksheet &ws, const QJsonObject &p, const QString &where)
    {
        const QString at = where + QStringLiteral(" pageSetup");
        allow(p,
              {"paper", "orientation", "marginsMm", "fitToPage", "zoom", "printArea", "centerHorizontally", "header",
               "footer", "rowBreaks"},
              at);
        PageSetup ps = ws.PageSetup();
        if (p.contains(QLatin1String("paper"))) {
            static const QHash<QString, PaperSize> papers{
                {QStringLiteral("A3"), PaperSize::A3}, {QStringLiteral("A4"), PaperSize::A4},
                {QStringLiteral("A5"), PaperSize::A5}, {QStringLiteral("B4"), PaperSize::B4},
                {QStringLiteral("B5"), PaperSize::B5}, {QStringLiteral("Letter"), PaperSize::Letter}};
            const QString paper = p.value(QLatin1String("paper")).toString();
            // Tested before the lookup, because value() would return a default paper for an
            // unknown name without any sign of it.
            if (!papers.contains(paper))
                fail(at + QStringLiteral(": paper must be A3, A4, A5, B4, B5 or Letter"));
            ps.setPaperSize(papers.value(paper));
        }
        if (p.contains(QLatin1String("orientation"))) {
            const QString o = p.value(QLatin1String("orientation")).toString();
            if (o != QLatin1String("portrait") && o != QLatin1String("landscape"))
                fail(at + QStringLiteral(": orientation must be portrait or landscape"));
            ps.setOrientation(o == QLatin1String("landscape") ? Orientation::Landscape : Orientation::Portrait);
        }
        if (p.contains(QLatin1String("marginsMm"))) {
            const QJsonObject m = p.value(QLatin1String("marginsMm")).toObject();
            allow(m, {"left", "right", "top", "bottom", "header", "footer"}, at + QStringLiteral(" marginsMm"));
            // The source gives millimetres and the page setup takes points: 10 mm are 10 * 72 /
            // 25.4, about 28.35 points.
            constexpr double pointsPerMm = 72.0 / 25.4;
            if (m.contains(QLatin1String("left")))
                ps.setLeftMargin(number(m, "left", at) * pointsPerMm);
            if (m.contains(QLatin1String("right")))
                ps.setRightMargin(number(m, "right", at) * pointsPerMm);
            if (m.contains(QLatin1String("top")))
                ps.setTopMargin(number(m, "top", at) * pointsPerMm);
            if (m.contains(QLatin1String("bottom")))
                ps.setBottomMargin(number(m, "bottom", at) * pointsPerMm);
            if (m.contains(QLatin1String("header")))
                ps.setHeaderMargin(number(m, "header", at) * pointsPerMm);
            if (m.contains(QLatin1String("footer")))
                ps.setFooterMargin(number(m, "footer", at) * pointsPerMm);
        }
        if (p.contains(QLatin1String("zoom")))
            ps.setZoom(int(number(p, "zoom", at)));
        // Applied after the zoom, so it is the later setting when a source gives both.
        if (p.contains(QLatin1String("fitToPage"))) {
            const QJsonArray f = p.value(QLatin1String("fitToPage")).toArray();
            if (f.size() != 2)
                fail(at + QStringLiteral(": fitToPage is [pages wide, pages tall]"));
            ps.setFitToPages(f.at(0).toInt(), f.at(1).toInt());
        }
        if (p.contains(QLatin1String("printArea"))) {
            // Called for its check only: it throws on a bad address. The text is then stored as
            // the source wrote it.
            address(p.value(QLatin1String("printArea")), at);
            ps.setPrintArea(p.value(QLatin1String("printArea")).toString());
        }
        // Set in any case, so a source without the key turns centring off.
        ps.setCenterHorizontally(p.value(QLatin1String("centerHorizontally")).toBool(false));
        // Manual page breaks: each number is the last row of a printed page, so that a
        // sheet holding several page frames prints one frame a page.
        if (p.contains(QLatin1String("rowBreaks"))) {
            const QJsonArray breaks = p.value(QLatin1String("rowBreaks")).toArray();
            // The element is built as finished XML and kept with the sheet's data. Both counts are
            // the same, since each break in the list is a manual one.
            QByteArray xml = "<rowBreaks count=\"" + QByteArray::number(breaks.size()) + "\" manualBreakCount=\""
                             + QByteArray::number(breaks.size()) + "\">";
            int previous = 0;
            for (const QJsonValue &v : breaks) {
                const int row = v.toInt(0);
                // Starting from 0, each row must be greater than the one before: [40, 80] passes,
                // [40, 40] and [80, 40] do not. The last row of the sheet is refused, as no row
                // follows the break. Something that is not a number is refused by its type.
                if (!v.isDouble() || row <= previous || row >= kMaxRows)
                    fail(at + QStringLiteral(": rowBreaks are ascending row numbers"));
                previous = row;
                xml += "<brk id=\"" + QByteArray::number(row) + "\" max=\"16383\" man=\"1\"/>";
            }
            ws.data().kept.rowBreaks = xml + "</rowBreaks>";
        }
        // Header and footer have the same three parts, so one loop reads both. A missing key gives
        // an empty object and changes nothing.
        for (const char *key : {"header", "footer"}) {
            const QJsonObject h = p.value(QLatin1String(key)).toObject();
            allow(h, {"left", "center", "right"}, at + QLatin1Char(' ') + QLatin1String(key));
            // The first letter tells the two keys apart, which holds as long as the list has just
            // these two.
            const bool header = key[0] == 'h';
            if (h.contains(QLatin1String("left")))
                header ? ps.setLeftHeader(h.value(QLatin1String("left")).toString())
                       : ps.setLeftFooter(h.value(QLatin1String("left")).toString());
            if (h.contains(QLatin1String("center")))
                header ? ps.setCenterHeader(h.value(QLatin1String("center")).toString())
                       : ps.setCenterFooter(h.value(QLatin1String("center")).toString());
            if (h.contains(QLatin1String("right")))
                header ? ps.setRightHeader(h.value(QLatin1String("right")).toString())
                       : ps.setRightFooter(h.value(QLatin1String("right")).toString());
        }
    }
};

} // namespace

// The workbook stays open in app, and it is up to the caller to close it. The reader is gone when
// this returns, but the reference leads to the application's workbook.
Workbook &TemplateBuilder::build(Application &app, const QString &sourcePath, PointShapes points)
{
    return SourceReader(app, sourcePath, points).run();
}

// Builds the whole workbook in an application of its own, since the layout comes out of the same
// checks, then closes it unsaved. The result holds values only and does not depend on that
// application.
TemplateLayout TemplateBuilder::layout(const QString &sourcePath, PointShapes points)
{
    TemplateLayout layout;
    Application app;
    SourceReader(app, sourcePath, points, &layout).run().Close(false);
    return layout;
}

// The workbook lives in a local application and ends with it, so the file is all that remains.
void TemplateBuilder::buildFile(const QString &sourcePath, const QString &outputPath, PointShapes points)
{
    Application app;
    Workbook &book = build(app, sourcePath, points);
    // The ending of the output name decides, in any case of letters: "Form.XLTX" becomes a
    // template, another ending a normal workbook.
    const bool asTemplate = QFileInfo(outputPath).suffix().compare(QLatin1String("xltx"), Qt::CaseInsensitive) == 0;
    // The bytes are made before the folder or the file is touched, so a failure while building
    // leaves nothing on the disk.
    const QByteArray bytes = book.toPackageBytes(asTemplate);
    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only at commit. When opening,
    // writing or committing fails, an existing output file stays as it was and the error names the
    // path.
    QSaveFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ExcelError(ExcelErrorCode::FileWrite, outputPath);
}

} // namespace platform::excel
