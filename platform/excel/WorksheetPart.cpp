/*
 * Converts one worksheet between its XML part and the SheetData that a Worksheet holds. fromXml
 * parses the bytes and fills the model section by section; elements such as conditional formats
 * and data validations are stored as XML bytes through keep. toXml builds a fresh document from
 * the model and puts those bytes back through restore. Both directions must agree on conventions,
 * such as a negative height for a row without its own and zero for no tab colour. Loading needs
 * the shared strings and the style map beforehand, while saving adds texts to the shared strings
 * as it goes.
 */
#include "platform/excel/WorksheetPart.h"

#include "platform/excel/ExcelError.h"
#include "platform/excel/Palette.h"
#include "platform/excel/SharedStringsPart.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/XmlUtil.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

#include <cstring>

namespace platform::excel::worksheetPart {

namespace {

// The shortest digits that read back as the same double, so 8.43 stays 8.43. QString::number
// ignores the user's locale, so the decimal separator is a point.
std::string num(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest).toStdString(); }

// "A1" … "XFD1048576": the column's letters and the row, as the package writes a reference.
std::string cellRef(int row, int column)
{
    // Column letters are a base 26 without a zero digit, hence the minus one before both the
    // remainder and the division. Column 28 gives 27 % 26 = 1, 'B', then 27 / 26 = 1, 'A'; the
    // letters come out last first, so "BA" is reversed to "AB". Column 26 gives 'Z' and stops,
    // since 25 / 26 is 0.
    char letters[8];
    int count = 0;
    for (; column > 0 && count < 8; column = (column - 1) / 26)
        letters[count++] = char('A' + (column - 1) % 26);
    std::string ref(letters, letters + count);
    std::reverse(ref.begin(), ref.end());
    return ref + std::to_string(row);
}

// The element as XML for keeping: attributes and elements of namespaces other than the
// sheet's own and the relationships' are left out, and so are extension lists, so that
// the element can be written back into a part that declares only those two.
QByteArray keep(pugi::xml_node node)
{
    pugi::xml_document copy;
    pugi::xml_node root = copy.append_copy(node);
    std::vector<pugi::xml_node> stack{root};
    while (!stack.empty()) {
        pugi::xml_node n = stack.back();
        stack.pop_back();
        // The next attribute is fetched before the removal, because a removed handle can no longer
        // lead to its neighbour. Namespace declarations such as xmlns:r also have a colon and are
        // dropped; the r: prefix finds its declaration again on the worksheet element that toXml
        // writes.
        for (pugi::xml_attribute a = n.first_attribute(); a;) {
            pugi::xml_attribute next = a.next_attribute();
            const char *colon = std::strchr(a.name(), ':');
            if (colon && std::strncmp(a.name(), "r:", 2) != 0 && std::strncmp(a.name(), "xml:", 4) != 0)
                n.remove_attribute(a);
            a = next;
        }
        for (pugi::xml_node c = n.first_child(); c;) {
            pugi::xml_node next = c.next_sibling();
            if (c.type() == pugi::node_element && (std::strchr(c.name(), ':') || std::strcmp(c.name(), "extLst") == 0))
                n.remove_child(c);
            else if (c.type() == pugi::node_element)
                stack.push_back(c);
            c = next;
        }
    }
    struct Writer : pugi::xml_writer
    {
        QByteArray out;
        void write(const void *data, size_t size) override
        {
            out.append(static_cast<const char *>(data), qsizetype(size));
        }
    } writer;
    root.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.out;
}

// The switches of a sheet's protection record kept besides those the model knows.
constexpr qsizetype kMaxProtectionOptions = 32;

// A switch name of letters only, 1 to 40 of them.
bool isPlainName(const char *name)
{
    const size_t length = std::strlen(name);
    if (length == 0 || length > 40)
        return false;
    // The ranges are plain ASCII, so a colon, digit or accented letter rejects the name whatever
    // the locale. This also makes fromLatin1 exact for the names fromXml stores.
    return std::all_of(name, name + length, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// One <col> record: columns first … last and what it sets for them.
struct ColumnRecord
{
    int first, last;
    bool hasWidth;
    double width;
    bool hidden;
    int style;
};

// Reads the <cols> records into the sheet's columns. A later record overrides an earlier
// one for the columns both cover (its width only when it has one). Each column is set
// once, from the last record that covers it, so that many records over the same wide
// spans cost their count plus the columns, not their product.
template <typename Style>
void readColumns(pugi::xml_node cols, SheetData &d, const Style &style)
{
    // Example: record A covers columns 1 to 3 with width 10, and a later record B hides column 2
    // without a width. The first pass applies B to column 2, then A to columns 1 and 3; the second
    // skips B and gives all three width 10, so column 2 ends hidden and 10 wide.
    std::vector<ColumnRecord> records;
    for (pugi::xml_node col = xml::child(cols, "col"); col; col = col.next_sibling()) {
        // Clamping to 1 … kMaxColumns keeps the indexes into next in range. A missing max reads as
        // 0, which drops the record. By the limit below, columns 1 to 1001 still pass and 1 to
        // 1002 do not.
        const int first = std::max(1, col.attribute("min").as_int());
        const int last = std::min(kMaxColumns, col.attribute("max").as_int());
        // A run to the sheet's last column only sets how every other column looks.
        if (last < first || last - first > 1000)
            continue;
        records.push_back({first, last, !col.attribute("width").empty(), col.attribute("width").as_double(),
                           col.attribute("hidden").as_bool(), style(col.attribute("style"))});
    }
    if (records.empty())
        return;
    // next[c]: the first column from c on that no later record has set yet.
    std::vector<int> next(size_t(kMaxColumns) + 2);
    // Union-find lookup: follows next until a column points to itself, and shortens the chain on
    // the way, so repeated lookups over a span already set stay cheap. Index kMaxColumns + 1 is
    // never marked as set, so a search past the last column ends there.
    const auto find = [&](int c) {
        while (next[size_t(c)] != c) {
            next[size_t(c)] = next[size_t(next[size_t(c)])];
            c = next[size_t(c)];
        }
        return c;
    };
    const auto fromLast = [&](bool widthsOnly) {
        std::iota(next.begin(), next.end(), 0);
        for (auto r = records.rbegin(); r != records.rend(); ++r) {
            if (widthsOnly && !r->hasWidth)
                continue;
            for (int c = find(r->first); c <= r->last; c = find(c + 1)) {
                ColumnData &cd = d.columns[c];
                if (widthsOnly) {
                    cd.width = r->width;
                } else {
                    cd.hidden = r->hidden;
                    cd.style = r->style;
                }
                // Marks c as done by linking it to its right neighbour, which find follows from
                // then on.
                next[size_t(c)] = c + 1;
            }
        }
    };
    // Two passes, because the record that decides a column's hidden flag and style may not be the
    // one that decides its width. The iota in fromLast resets the marks between them.
    fromLast(false);
    fromLast(true);
}

// Appends a kept element to parent.
void restore(pugi::xml_node parent, const QByteArray &xml)
{
    // append_buffer parses a copy of the bytes and adds the element after parent's existing
    // children, so the place of the call in toXml fixes the place in the written part. An element
    // the sheet did not have has no bytes and adds nothing.
    if (!xml.isEmpty())
        parent.append_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default, pugi::encoding_utf8);
}

} // namespace

QString joinHeaderFooter(const QString &left, const QString &center, const QString &right)
{
    // An empty section gets no code, so three empty sections give an empty string, which toXml
    // takes as a header or footer to leave out.
    QString text;
    if (!left.isEmpty())
        text += QStringLiteral("&L") + left;
    if (!center.isEmpty())
        text += QStringLiteral("&C") + center;
    if (!right.isEmpty())
        text += QStringLiteral("&R") + right;
    return text;
}

void splitHeaderFooter(const QString &text, QString &left, QString &center, QString &right)
{
    // The outputs are cleared before text is read, so none of them may be the same object as text.
    // For "&LDraft&CPage &P" left becomes "Draft" and center "Page &P", since &P is no section
    // code and is copied with its ampersand.
    left.clear();
    center.clear();
    right.clear();
    QString *current = &center; // text before any section code is centred
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('&') && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == QLatin1Char('L') || next == QLatin1Char('C') || next == QLatin1Char('R')) {
                current = next == QLatin1Char('L') ? &left : next == QLatin1Char('C') ? &center : &right;
                ++i;
                continue;
            }
            if (next == QLatin1Char('"')) {
                // A font code &"name,style" is copied whole: its letters are no section codes.
                const qsizetype end = text.indexOf(QLatin1Char('"'), i + 2);
                const qsizetype stop = end < 0 ? text.size() - 1 : end;
                *current += text.mid(i, stop - i + 1);
                i = stop;
                continue;
            }
            *current += ch;
            *current += next;
            // Skipping the second character keeps pairs together: in "&&L" both ampersands are
            // copied as one pair, and the L is then plain text, not the start of the left section.
            ++i;
            continue;
        }
        *current += ch;
    }
}

QByteArray toXml(const Worksheet &sheet, SharedStringsPart &sst, const QString &drawingRelId,
                 const std::map<QString, QString> &linkIds)
{
    const SheetData &d = sheet.data();
    pugi::xml_document doc;
    // The children are appended in the sequence the SpreadsheetML schema prescribes for a
    // worksheet, from sheetPr down to drawing. A new element has to go in at its schema position,
    // since Excel can refuse a part whose elements are out of order.
    pugi::xml_node ws = doc.append_child("worksheet");
    ws.append_attribute("xmlns") = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    ws.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

    // A tabColor of 0 means none, while fromXml sets the top byte of an rgb colour, so black is
    // 0xFF000000 and still counts as set. Here that byte is masked off and written as FF:
    // 0xFF00AB12 becomes "FF00AB12".
    if (d.pageSetup.fitToPage || d.tabColor) {
        pugi::xml_node pr = ws.append_child("sheetPr");
        if (d.tabColor)
            pr.append_child("tabColor").append_attribute("rgb") =
                QStringLiteral("FF%1")
                    .arg(d.tabColor & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                    .toUpper()
                    .toStdString()
                    .c_str();
        if (d.pageSetup.fitToPage)
            pr.append_child("pageSetUpPr").append_attribute("fitToPage") = 1;
    }

    // The rectangle starts at A1 and reaches to the highest row and column with a cell. Cells are
    // ordered by column, so a row's last entry is its rightmost. A sheet with no cells keeps 1 and
    // 1.
    int lastRow = 1, lastColumn = 1;
    for (const auto &[r, row] : d.rows)
        if (!row.cells.empty()) {
            lastRow = std::max(lastRow, r);
            lastColumn = std::max(lastColumn, row.cells.rbegin()->first);
        }
    ws.append_child("dimension").append_attribute("ref") =
        xml::utf8(formatAddress({1, 1, lastRow, lastColumn})).c_str();

    pugi::xml_node view = ws.append_child("sheetViews").append_child("sheetView");
    if (d.tabSelected)
        view.append_attribute("tabSelected") = 1;
    if (!d.showGridLines)
        view.append_attribute("showGridLines") = 0;
    view.append_attribute("workbookViewId") = 0;
    pugi::xml_node sel = view.append_child("selection");
    const CellRect s = d.selection;
    sel.append_attribute("activeCell") = cellRef(s.firstRow, s.firstColumn).c_str();
    sel.append_attribute("sqref") = xml::utf8(formatAddress(s)).c_str();

    pugi::xml_node fmt = ws.append_child("sheetFormatPr");
    fmt.append_attribute("defaultColWidth") = num(d.defaultColumnWidth).c_str();
    fmt.append_attribute("defaultRowHeight") = num(d.defaultRowHeight).c_str();
    fmt.append_attribute("customHeight") = 1;

    if (!d.columns.empty()) {
        pugi::xml_node cols = ws.append_child("cols");
        auto it = d.columns.begin();
        while (it != d.columns.end()) {
            // Neighbouring columns with the same settings share one entry.
            auto end = std::next(it);
            int last = it->first;
            // A run ends at a gap in the column numbers or at a differing setting: equal columns
            // 2, 3, 4 and 6 give one entry from 2 to 4 and another for 6 alone.
            while (end != d.columns.end() && end->first == last + 1 && end->second.width == it->second.width
                   && end->second.hidden == it->second.hidden && end->second.style == it->second.style) {
                last = end->first;
                ++end;
            }
            pugi::xml_node col = cols.append_child("col");
            col.append_attribute("min") = it->first;
            col.append_attribute("max") = last;
            // A negative width means the column has none of its own: the sheet's default is
            // written for it, and customWidth is left out.
            col.append_attribute("width") = num(it->second.width < 0 ? d.defaultColumnWidth : it->second.width).c_str();
            if (it->second.style)
                col.append_attribute("style") = it->second.style;
            if (it->second.hidden)
                col.append_attribute("hidden") = 1;
            if (it->second.width >= 0)
                col.append_attribute("customWidth") = 1;
            it = end;
        }
    }

    pugi::xml_node data = ws.append_child("sheetData");
    for (const auto &[r, row] : d.rows) {
        // A negative height means the row has none of its own. Leaving out a default row shifts
        // nothing, as each written row carries its number in r.
        if (row.cells.empty() && row.height < 0 && !row.hidden)
            continue;
        pugi::xml_node rn = data.append_child("row");
        rn.append_attribute("r") = r;
        if (row.height >= 0) {
            rn.append_attribute("ht") = num(row.height).c_str();
            rn.append_attribute("customHeight") = 1;
        }
        if (row.hidden)
            rn.append_attribute("hidden") = 1;
        for (const auto &[c, cell] : row.cells) {
            // A blank cell with a style is still written, since its format would be lost
            // otherwise.
            if (cell.value.isEmpty() && cell.formula.isEmpty() && cell.style == 0)
                continue;
            pugi::xml_node cn = rn.append_child("c");
            cn.append_attribute("r") = cellRef(r, c).c_str();
            if (cell.style)
                cn.append_attribute("s") = cell.style;
            // A formula cell carries its last result beside the formula. A text result is stored
            // in place with t="str" and not in the shared strings, and the continue keeps the
            // switch below from adding a second v.
            if (!cell.formula.isEmpty()) {
                if (cell.value.kind() == CellValue::Kind::Text)
                    cn.append_attribute("t") = "str";
                xml::setEscapedText(cn.append_child("f"), cell.formula);
                if (cell.value.kind() == CellValue::Kind::Number)
                    cn.append_child("v").text().set(xml::utf8(cell.value.numberText()).c_str());
                else if (cell.value.kind() == CellValue::Kind::Text)
                    xml::setEscapedText(cn.append_child("v"), cell.value.text());
                continue;
            }
            switch (cell.value.kind()) {
            case CellValue::Kind::Empty: break;
            case CellValue::Kind::Number:
                cn.append_child("v").text().set(xml::utf8(cell.value.numberText()).c_str());
                break;
            case CellValue::Kind::Text:
                cn.append_attribute("t") = "s";
                // The cell holds the index that add returns, not the text. As sst grows while a
                // sheet is written, the shared strings have to be serialized after this function
                // has run for the sheets that use them.
                cn.append_child("v").text().set(sst.add(cell.value.text()));
                break;
            case CellValue::Kind::Boolean:
                cn.append_attribute("t") = "b";
                cn.append_child("v").text().set(cell.value.boolean() ? 1 : 0);
                break;
            case CellValue::Kind::Error:
                cn.append_attribute("t") = "e";
                cn.append_child("v").text().set(xml::utf8(cell.value.text()).c_str());
                break;
            }
        }
    }

    if (d.protection.enabled) {
        pugi::xml_node p = ws.append_child("sheetProtection");
        if (!d.protection.passwordHash.isEmpty())
            p.append_attribute("password") = xml::utf8(d.protection.passwordHash).c_str();
        p.append_attribute("sheet") = 1;
        if (d.protection.drawingObjects)
            p.append_attribute("objects") = 1;
        if (d.protection.scenarios)
            p.append_attribute("scenarios") = 1;
        if (!d.protection.hashValue.isEmpty()) {
            p.append_attribute("algorithmName") = xml::utf8(d.protection.algorithmName).c_str();
            p.append_attribute("hashValue") = xml::utf8(d.protection.hashValue).c_str();
            p.append_attribute("saltValue") = xml::utf8(d.protection.saltValue).c_str();
            p.append_attribute("spinCount") = d.protection.spinCount;
        }
        for (const auto &[name, value] : d.protection.options)
            p.append_attribute(xml::utf8(name).c_str()) = xml::utf8(value).c_str();
    }

    restore(ws, d.kept.autoFilter);
    if (!d.merges.empty()) {
        pugi::xml_node mc = ws.append_child("mergeCells");
        mc.append_attribute("count") = int(d.merges.size());
        for (const CellRect &m : d.merges)
            mc.append_child("mergeCell").append_attribute("ref") = xml::utf8(formatAddress(m)).c_str();
    }

    for (const QByteArray &cf : d.kept.conditionalFormats)
        restore(ws, cf);
    restore(ws, d.kept.dataValidations);
    if (!d.kept.hyperlinks.isEmpty()) {
        // The loop below finds this element as ws.last_child(), so nothing may be appended to ws
        // in between. If linkIds maps rId3 to rId1, a link stored with r:id rId3 is written with
        // rId1.
        restore(ws, d.kept.hyperlinks);
        // External links point at the sheet's relationships by their new ids; a link whose
        // relationship is gone loses its id (it stays as an internal link or a plain cell).
        for (pugi::xml_node h = ws.last_child().first_child(); h; h = h.next_sibling()) {
            pugi::xml_attribute id = h.attribute("r:id");
            if (!id)
                continue;
            const auto it = linkIds.find(xml::text(id));
            if (it == linkIds.end())
                h.remove_attribute(id);
            else
                id.set_value(xml::utf8(it->second).c_str());
        }
    }
    const PageSetupData &p = d.pageSetup;
    if (p.centerHorizontally || p.centerVertically) {
        pugi::xml_node po = ws.append_child("printOptions");
        if (p.centerHorizontally)
            po.append_attribute("horizontalCentered") = 1;
        if (p.centerVertically)
            po.append_attribute("verticalCentered") = 1;
    }
    pugi::xml_node margins = ws.append_child("pageMargins");
    margins.append_attribute("left") = num(p.leftMargin).c_str();
    margins.append_attribute("right") = num(p.rightMargin).c_str();
    margins.append_attribute("top") = num(p.topMargin).c_str();
    margins.append_attribute("bottom") = num(p.bottomMargin).c_str();
    margins.append_attribute("header") = num(p.headerMargin).c_str();
    margins.append_attribute("footer") = num(p.footerMargin).c_str();
    pugi::xml_node ps = ws.append_child("pageSetup");
    ps.append_attribute("paperSize") = p.paperSize;
    // Scaling by zoom and fitting to pages exclude each other, so the scale is written just when
    // fitting is off. The fitting flag itself sits in sheetPr, and the page counts go here.
    if (!p.fitToPage && p.zoom != 100)
        ps.append_attribute("scale") = p.zoom;
    if (p.fitToPage) {
        ps.append_attribute("fitToWidth") = p.fitToPagesWide;
        ps.append_attribute("fitToHeight") = p.fitToPagesTall;
    }
    ps.append_attribute("orientation") = p.orientation == Orientation::Landscape ? "landscape" : "portrait";
    const QString header = joinHeaderFooter(p.leftHeader, p.centerHeader, p.rightHeader);
    const QString footer = joinHeaderFooter(p.leftFooter, p.centerFooter, p.rightFooter);
    if (!header.isEmpty() || !footer.isEmpty()) {
        pugi::xml_node hf = ws.append_child("headerFooter");
        if (!header.isEmpty())
            xml::setEscapedText(hf.append_child("oddHeader"), header);
        if (!footer.isEmpty())
            xml::setEscapedText(hf.append_child("oddFooter"), footer);
    }
    restore(ws, d.kept.rowBreaks);
    restore(ws, d.kept.colBreaks);
    if (!drawingRelId.isEmpty())
        ws.append_child("drawing").append_attribute("r:id") = xml::utf8(drawingRelId).c_str();
    return xml::serialize(doc);
}

QString fromXml(const QByteArray &bytes, const QString &partName, Worksheet &sheet, const std::vector<QString> &sst,
                const std::vector<int> &styleMap)
{
    pugi::xml_document doc;
    xml::parse(doc, bytes, partName);
    // A lookup on an empty node gives an empty node, so calls to xml::child can be nested without
    // a test between them.
    const pugi::xml_node ws = xml::child(doc, "worksheet");
    if (!ws)
        throw ExcelError(ExcelErrorCode::BadPackage, partName);
    SheetData &d = sheet.data();
    auto style = [&](const pugi::xml_attribute &a) {
        const size_t s = a.as_uint();
        // A format number beyond the map falls back to style 0. A missing attribute reads as
        // number 0 and goes through the map like any other.
        return s < styleMap.size() ? styleMap[s] : 0;
    };

    if (pugi::xml_node pr = xml::child(xml::child(ws, "sheetPr"), "pageSetUpPr"))
        d.pageSetup.fitToPage = pr.attribute("fitToPage").as_bool();
    if (pugi::xml_node tab = xml::child(xml::child(ws, "sheetPr"), "tabColor")) {
        // right(6) drops the alpha digits, so "FF00AB12" and "00AB12" both give 0xFF00AB12.
        if (tab.attribute("rgb"))
            d.tabColor = 0xFF000000u | (xml::text(tab.attribute("rgb")).right(6).toUInt(nullptr, 16) & 0xFFFFFFu);
        else if (tab.attribute("indexed"))
            d.tabColor = paletteColor(tab.attribute("indexed").as_int() - 7);
    }
    // These elements are stored whole and not interpreted. Of a repeated element the last one
    // wins, except for conditional formats, of which a sheet may have several and which are
    // collected in document order.
    for (pugi::xml_node c = ws.first_child(); c; c = c.next_sibling()) {
        const char *l = xml::localName(c);
        if (!std::strcmp(l, "autoFilter"))
            d.kept.autoFilter = keep(c);
        else if (!std::strcmp(l, "conditionalFormatting"))
            d.kept.conditionalFormats.push_back(keep(c));
        else if (!std::strcmp(l, "dataValidations"))
            d.kept.dataValidations = keep(c);
        else if (!std::strcmp(l, "hyperlinks"))
            d.kept.hyperlinks = keep(c);
        else if (!std::strcmp(l, "rowBreaks"))
            d.kept.rowBreaks = keep(c);
        else if (!std::strcmp(l, "colBreaks"))
            d.kept.colBreaks = keep(c);
    }
    if (pugi::xml_node view = xml::child(xml::child(ws, "sheetViews"), "sheetView")) {
        d.tabSelected = view.attribute("tabSelected").as_bool();
        // as_bool gives false for a missing attribute, but a missing showGridLines means shown, so
        // absence is tested first.
        d.showGridLines = view.attribute("showGridLines").empty() || view.attribute("showGridLines").as_bool();
        if (pugi::xml_node sel = xml::child(view, "selection")) {
            // sqref may list several areas, split by spaces: of "A1:B2 D4" the first, A1:B2,
            // becomes the selection. A reference that does not parse leaves the selection as it
            // was.
            const QString ref = xml::text(sel.attribute("sqref")).section(QLatin1Char(' '), 0, 0);
            if (const auto rect = parseAddress(ref))
                d.selection = *rect;
        }
    }
    if (pugi::xml_node f = xml::child(ws, "sheetFormatPr")) {
        if (f.attribute("defaultRowHeight"))
            d.defaultRowHeight = f.attribute("defaultRowHeight").as_double(13.5);
        // An explicit defaultColWidth goes before baseColWidth. The latter is a plain count of
        // characters, so 8 becomes 8 + 5/7, about 8.71.
        if (f.attribute("defaultColWidth"))
            d.defaultColumnWidth = f.attribute("defaultColWidth").as_double(d.defaultColumnWidth);
        else if (f.attribute("baseColWidth"))
            d.defaultColumnWidth = f.attribute("baseColWidth").as_double(8) + 5.0 / 7.0;
    }
    readColumns(xml::child(ws, "cols"), d, style);
    int nextRow = 1;
    for (pugi::xml_node row = xml::child(xml::child(ws, "sheetData"), "row"); row; row = row.next_sibling()) {
        // A row may omit its number and then follows the previous one: after r="5" comes 6.
        // nextRow moves on before the check for default rows, so that a skipped row still counts.
        const int r = row.attribute("r") ? row.attribute("r").as_int() : nextRow;
        if (r < 1 || r > kMaxRows)
            throw ExcelError(ExcelErrorCode::BadPackage, partName + QStringLiteral(" row %1").arg(r));
        nextRow = r + 1;
        // A height without customHeight was worked out from the row's content, so it is not taken
        // over and the row keeps none of its own.
        const bool customHeight = row.attribute("ht") && row.attribute("customHeight").as_bool();
        const bool hidden = row.attribute("hidden").as_bool();
        // A row that sets nothing and holds no cell is the sheet's default: not kept.
        if (!customHeight && !hidden && !xml::child(row, "c"))
            continue;
        RowData &rd = d.rows[r];
        if (customHeight)
            rd.height = row.attribute("ht").as_double();
        rd.hidden = hidden;
        int nextColumn = 1;
        for (pugi::xml_node c = xml::child(row, "c"); c; c = c.next_sibling()) {
            int column = nextColumn;
            if (pugi::xml_attribute ref = c.attribute("r")) {
                const auto rect = parseAddress(xml::text(ref));
                if (!rect)
                    throw ExcelError(ExcelErrorCode::BadPackage, partName + QLatin1Char(' ') + xml::text(ref));
                // The column comes from the reference but the row from the row element, so a cell
                // marked C3 inside row 5 lands in row 5, column 3. A following cell without a
                // reference gets column 4.
                column = rect->firstColumn;
            }
            nextColumn = column + 1;
            Cell &cell = rd.cells[column];
            cell.style = style(c.attribute("s"));
            const QString type = xml::text(c.attribute("t"));
            const QString v = xml::text(xml::child(c, "v"));
            if (pugi::xml_node f = xml::child(c, "f"))
                cell.formula = xml::escapedText(f);
            if (type == QLatin1String("s")) {
                const size_t i = v.toUInt();
                cell.value = CellValue(i < sst.size() ? sst[i] : QString());
            } else if (type == QLatin1String("inlineStr")) {
                QString text;
                // Inline text is either one t or a series of rich text runs, whose texts are
                // joined without their formatting: runs "Ab" and "cd" give "Abcd". Other children,
                // such as phonetic guides (rPh), are passed over.
                const pugi::xml_node is = xml::child(c, "is");
                for (pugi::xml_node part = is.first_child(); part; part = part.next_sibling()) {
                    if (!std::strcmp(xml::localName(part), "t"))
                        text += xml::escapedText(part);
                    else if (!std::strcmp(xml::localName(part), "r"))
                        text += xml::escapedText(xml::child(part, "t"));
                }
                cell.value = CellValue(text);
            } else if (type == QLatin1String("str")) {
                // v was read without unescaping, so the escapes that toXml puts into a formula's
                // text result are undone here.
                cell.value = CellValue(xml::unescapeText(v));
            } else if (type == QLatin1String("b")) {
                cell.value = CellValue(v == QLatin1String("1"));
            } else if (type == QLatin1String("e")) {
                cell.value = CellValue::error(v);
            } else if (!v.isEmpty()) {
                // Reached for numbers, with or without t="n". A cell with no v keeps its empty
                // value, as a styled blank or a formula without a stored result does.
                cell.value = CellValue::numberLiteral(v);
            }
        }
    }
    if (pugi::xml_node p = xml::child(ws, "sheetProtection")) {
        d.protection.enabled = p.attribute("sheet").as_bool();
        d.protection.passwordHash = xml::text(p.attribute("password")).toUpper();
        d.protection.drawingObjects = p.attribute("objects").as_bool();
        d.protection.scenarios = p.attribute("scenarios").as_bool();
        d.protection.algorithmName = xml::text(p.attribute("algorithmName"));
        d.protection.hashValue = xml::text(p.attribute("hashValue"));
        d.protection.saltValue = xml::text(p.attribute("saltValue"));
        d.protection.spinCount = p.attribute("spinCount").as_uint();
        // Must list every protection attribute that toXml writes from a field of its own. A name
        // missing here would also land in options and be written twice on the next save, which
        // makes the XML malformed.
        static const char *const modelled[] = {"sheet",         "password",  "objects",   "scenarios",
                                               "algorithmName", "hashValue", "saltValue", "spinCount"};
        for (pugi::xml_attribute a = p.first_attribute(); a; a = a.next_attribute()) {
            // The record has some fifteen switches: a tag of more is damaged or hostile,
            // and what is past them is not kept.
            if (d.protection.options.size() >= kMaxProtectionOptions)
                break;
            const bool known = std::any_of(std::begin(modelled), std::end(modelled),
                                           [&](const char *m) { return std::strcmp(m, a.name()) == 0; });
            // Only plain switch names: an attribute name is written back as it was read.
            if (!known && isPlainName(a.name()))
                d.protection.options.append({QString::fromLatin1(a.name()), xml::text(a)});
        }
    }
    for (pugi::xml_node m = xml::child(xml::child(ws, "mergeCells"), "mergeCell"); m; m = m.next_sibling())
        if (const auto rect = parseAddress(xml::text(m.attribute("ref"))))
            d.merges.push_back(*rect);
    PageSetupData &p = d.pageSetup;
    if (pugi::xml_node po = xml::child(ws, "printOptions")) {
        p.centerHorizontally = po.attribute("horizontalCentered").as_bool();
        p.centerVertically = po.attribute("verticalCentered").as_bool();
    }
    if (pugi::xml_node m = xml::child(ws, "pageMargins")) {
        // A margin missing from the part keeps the value the sheet already had.
        p.leftMargin = m.attribute("left").as_double(p.leftMargin);
        p.rightMargin = m.attribute("right").as_double(p.rightMargin);
        p.topMargin = m.attribute("top").as_double(p.topMargin);
        p.bottomMargin = m.attribute("bottom").as_double(p.bottomMargin);
        p.headerMargin = m.attribute("header").as_double(p.headerMargin);
        p.footerMargin = m.attribute("footer").as_double(p.footerMargin);
    }
    if (pugi::xml_node ps = xml::child(ws, "pageSetup")) {
        p.paperSize = ps.attribute("paperSize").as_int(p.paperSize);
        p.orientation = xml::text(ps.attribute("orientation")) == QLatin1String("landscape") ? Orientation::Landscape
                                                                                             : Orientation::Portrait;
        p.zoom = ps.attribute("scale").as_int(100);
        p.fitToPagesWide = ps.attribute("fitToWidth").as_int(1);
        p.fitToPagesTall = ps.attribute("fitToHeight").as_int(1);
    }
    if (pugi::xml_node hf = xml::child(ws, "headerFooter")) {
        // A missing oddHeader reads as an empty string, which clears all three sections.
        splitHeaderFooter(xml::escapedText(xml::child(hf, "oddHeader")), p.leftHeader, p.centerHeader, p.rightHeader);
        splitHeaderFooter(xml::escapedText(xml::child(hf, "oddFooter")), p.leftFooter, p.centerFooter, p.rightFooter);
    }
    // The id is looked up by local name, which finds it under whichever prefix the part binds to
    // the relationships namespace. Without a drawing the empty handles end in an empty string.
    return xml::text(xml::attribute(xml::child(ws, "drawing"), "id"));
}

} // namespace platform::excel::worksheetPart
