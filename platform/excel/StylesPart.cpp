/*
 * Converts between a StyleTable and the bytes of xl/styles.xml. Writing takes two passes over the
 * table: the first collects the distinct fonts, fills, borders and number formats and notes which
 * of them each cell format uses, the second writes one xf for each table index with those numbers.
 * Reading goes the other way: the shared lists are loaded first, then each xf is put together from
 * them and interned in the table. The small helpers translate single values and mostly come in
 * pairs, one for each direction, so a change to one side usually needs the matching change on the
 * other. No state is kept between calls.
 */
#include "platform/excel/StylesPart.h"

#include "platform/excel/Palette.h"
#include "platform/excel/XmlUtil.h"

#include <QHash>

#include <cstring>

namespace platform::excel::stylesPart {

namespace {

// The number formats every reader knows by id without a numFmt entry.
QString builtinFormat(int id)
{
    // An id without a case reads as General, so an unknown id leaves the values of its cells
    // unformatted instead of failing the load.
    switch (id) {
    case 0: return QStringLiteral("General");
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 14: return QStringLiteral("yyyy/m/d");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("yyyy/m/d h:mm");
    case 49: return QStringLiteral("@");
    default: return QStringLiteral("General");
    }
}

// Finds the id under which a format can be written without a numFmt entry, or -1 when its text has
// to be spelled out. The comparison is by exact text: "0.00" gives 2, "0.000" gives -1.
int builtinId(const QString &format)
{
    // The date and time ids are not in this list, so a format such as yyyy/m/d, though it can be
    // read by its id, is written as a custom format with its own text.
    static const int ids[] = {0, 1, 2, 3, 4, 9, 10, 49};
    for (int id : ids)
        if (builtinFormat(id) == format)
            return id;
    return -1;
}

// Returns null for no line, which tells toXml to leave the edge element empty. The weight picks
// the name for continuous and dashed lines only: a dash of medium weight is "mediumDashed", while
// a double line is "double" at any weight.
const char *borderStyleName(const BorderLine &b)
{
    switch (b.style) {
    case LineStyle::None: return nullptr;
    case LineStyle::Dash:
        return b.weight == BorderWeight::Medium || b.weight == BorderWeight::Thick ? "mediumDashed" : "dashed";
    case LineStyle::DashDot: return "dashDot";
    case LineStyle::Dot: return "dotted";
    case LineStyle::Double: return "double";
    case LineStyle::Continuous:
        switch (b.weight) {
        case BorderWeight::Hairline: return "hair";
        case BorderWeight::Thin: return "thin";
        case BorderWeight::Medium: return "medium";
        case BorderWeight::Thick: return "thick";
        }
    }
    // Reached when a continuous line has a weight, or an edge a style, outside the cases above.
    return "thin";
}

// The reading side of borderStyleName. It is coarser than the file: dashDotDot and mediumDashDot
// both become DashDot, so they are written back as "dashDot".
BorderLine borderFromName(const QString &name)
{
    BorderLine b;
    if (name.isEmpty() || name == QLatin1String("none"))
        return b;
    // Set before the names are compared, so the weight names need to set nothing but the weight,
    // and a name unknown here still gives a continuous line rather than none.
    b.style = LineStyle::Continuous;
    if (name == QLatin1String("hair"))
        b.weight = BorderWeight::Hairline;
    else if (name == QLatin1String("medium"))
        b.weight = BorderWeight::Medium;
    else if (name == QLatin1String("thick"))
        b.weight = BorderWeight::Thick;
    else if (name == QLatin1String("dashed"))
        b.style = LineStyle::Dash;
    else if (name == QLatin1String("mediumDashed")) {
        b.style = LineStyle::Dash;
        b.weight = BorderWeight::Medium;
    } else if (name.startsWith(QLatin1String("dashDot")) || name.startsWith(QLatin1String("mediumDashDot")))
        b.style = LineStyle::DashDot;
    else if (name == QLatin1String("dotted"))
        b.style = LineStyle::Dot;
    else if (name == QLatin1String("double"))
        b.style = LineStyle::Double;
    return b;
}

// Writes a colour as eight hex digits with the alpha fixed at FF. The padding to six digits
// matters: blue is 0xFF after the mask, becomes "0000ff" and then "FF0000FF".
std::string argb(QRgb rgb)
{
    return QStringLiteral("FF%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper().toStdString();
}

// A colour element: rgb="AARRGGBB" or indexed="n" (palette index n - 7 for n ≥ 8).
QRgb readColor(const pugi::xml_node &node)
{
    // 0 stands for "no colour" throughout these formats. Black read from an rgb attribute is
    // 0xFF000000 and so stays distinct from it.
    if (!node)
        return 0;
    if (pugi::xml_attribute rgb = node.attribute("rgb")) {
        const QString hex = xml::text(rgb);
        // Takes the last six digits, so "80112233" and "112233" both give 0xFF112233. Digits that
        // cannot be parsed count as 0 and give black.
        return 0xFF000000u | (hex.right(6).toUInt(nullptr, 16) & 0xFFFFFFu);
    }
    if (pugi::xml_attribute indexed = node.attribute("indexed")) {
        const int n = indexed.as_int();
        // Index 8 is palette colour 1 and index 63 is colour 56.
        if (n >= 8 && n < 64)
            return paletteColor(n - 7);
        // Indices 0 to 7 name the same first eight colours again: 0 is colour 1 and 7 is colour 8.
        if (n >= 0 && n < 8)
            return paletteColor(n + 1);
    }
    // Index 64 and above, and a colour given in another way such as by theme, end here as "no
    // colour".
    return 0;
}

// Leaves the element out for "no colour"; readColor turns the missing element back into 0.
void writeColor(pugi::xml_node parent, const char *name, QRgb color)
{
    if (color)
        parent.append_child(name).append_attribute("rgb") = argb(color).c_str();
}

// Null means General, for which no attribute is written. toXml also uses the null to decide
// whether an alignment element is needed at all.
const char *hName(HAlign h)
{
    switch (h) {
    case HAlign::General: return nullptr;
    case HAlign::Left: return "left";
    case HAlign::Center: return "center";
    case HAlign::Right: return "right";
    case HAlign::Justify: return "justify";
    }
    return nullptr;
}

const char *vName(VAlign v)
{
    switch (v) {
    case VAlign::Top: return "top";
    case VAlign::Center: return "center";
    case VAlign::Bottom: return "bottom";
    }
    return nullptr;
}

// Returns the position of the entry with this key, appending value when the key is new. Only the
// key decides what counts as equal, so it must cover each field that is written for T. Positions
// follow first use: the keys a, b, a give 0, 1, 0.
template <typename T>
int internKey(std::vector<T> &list, QHash<QString, int> &index, const T &value, const QString &key)
{
    const auto it = index.constFind(key);
    if (it != index.constEnd())
        return it.value();
    list.push_back(value);
    index.insert(key, int(list.size()) - 1);
    return int(list.size()) - 1;
}

} // namespace

// Table index 0 is handled first, so its font and its border take position 0 in their lists. The
// base xf below refers to exactly those positions.
QByteArray toXml(const StyleTable &table)
{
    // Collect the distinct fonts, fills, borders and custom number formats.
    std::vector<FontFormat> fonts;
    std::vector<QRgb> fills;
    // Points into the table's own formats, which stay put because the table is not changed while
    // the XML is built.
    std::vector<const CellFormat *> borders;
    QHash<QString, int> fontIndex, fillIndex, borderIndex;
    QHash<int, int> numFmtOfTableId; // the table's number format id → the file's
    std::vector<QString> numFmts;
    // The file's ids for one table format, stored at the same position in xfs as the format has in
    // the table.
    struct Xf
    {
        int numFmt, font, fill, border;
    };
    std::vector<Xf> xfs;
    for (int i = 0; i < table.size(); ++i) {
        const CellFormat &f = table.at(i);
        Xf xf{};
        const FontFormat &ft = f.font;
        // The font's name enters the key as its id in the table, which keeps the key short and
        // free of the name's own characters. The four flags are one digit each and need no
        // separator.
        xf.font = internKey(fonts, fontIndex, ft,
                            QStringLiteral("%1|%2|%3%4%5%6|%7")
                                .arg(table.fontNameIdAt(i))
                                .arg(ft.size)
                                .arg(ft.bold)
                                .arg(ft.italic)
                                .arg(ft.underline)
                                .arg(ft.strike)
                                .arg(ft.color));
        // Fills 0 and 1 are reserved (none and gray125) by the format.
        xf.fill = f.fill ? 2 + internKey(fills, fillIndex, f.fill, QString::number(f.fill)) : 0;
        auto lk = [](const BorderLine &b) {
            return QStringLiteral("%1/%2/%3").arg(int(b.style)).arg(int(b.weight)).arg(b.color);
        };
        xf.border = internKey(borders, borderIndex, &f, lk(f.left) + lk(f.right) + lk(f.top) + lk(f.bottom));
        // Each number format is looked at once, by its id in the table.
        const int tableNumFmt = table.numberFormatIdAt(i);
        auto known = numFmtOfTableId.constFind(tableNumFmt);
        if (known == numFmtOfTableId.constEnd()) {
            // Asked once for each distinct number format, since the text comparison is the costly
            // part; later formats find the answer in the hash.
            const int builtin = builtinId(f.numberFormat);
            if (builtin < 0)
                numFmts.push_back(f.numberFormat);
            // Custom ids start at 164, above the built-in ones. The text is already in numFmts at
            // this point, hence the -1: the first custom format gets 164, the second 165.
            known = numFmtOfTableId.insert(tableNumFmt, builtin >= 0 ? builtin : 164 + int(numFmts.size()) - 1);
        }
        xf.numFmt = known.value();
        xfs.push_back(xf);
    }

    // The schema fixes the order of the child elements: numFmts, fonts, fills, borders,
    // cellStyleXfs, cellXfs, cellStyles. The appends below must keep it.
    pugi::xml_document doc;
    pugi::xml_node ss = doc.append_child("styleSheet");
    ss.append_attribute("xmlns") = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    if (!numFmts.empty()) {
        pugi::xml_node nf = ss.append_child("numFmts");
        nf.append_attribute("count") = int(numFmts.size());
        for (size_t i = 0; i < numFmts.size(); ++i) {
            pugi::xml_node n = nf.append_child("numFmt");
            // Must be the same sum as in the collecting pass, where entry i was handed out as 164
            // + i.
            n.append_attribute("numFmtId") = int(164 + i);
            n.append_attribute("formatCode") = xml::utf8(numFmts[i]).c_str();
        }
    }
    pugi::xml_node fontsNode = ss.append_child("fonts");
    fontsNode.append_attribute("count") = int(fonts.size());
    for (const FontFormat &ft : fonts) {
        pugi::xml_node n = fontsNode.append_child("font");
        // A flag that is on is an element without a val attribute; one that is off is left out.
        // fromXml reads both forms back.
        if (ft.bold)
            n.append_child("b");
        if (ft.italic)
            n.append_child("i");
        if (ft.strike)
            n.append_child("strike");
        if (ft.underline)
            n.append_child("u");
        n.append_child("sz").append_attribute("val") = ft.size;
        writeColor(n, "color", ft.color);
        n.append_child("name").append_attribute("val") = xml::utf8(ft.name).c_str();
        n.append_child("family").append_attribute("val") = 3;
        n.append_child("charset").append_attribute("val") = 128;
    }
    pugi::xml_node fillsNode = ss.append_child("fills");
    // Counts the two reserved fills written next, which is also why the collected ones are
    // numbered from 2.
    fillsNode.append_attribute("count") = int(fills.size() + 2);
    fillsNode.append_child("fill").append_child("patternFill").append_attribute("patternType") = "none";
    fillsNode.append_child("fill").append_child("patternFill").append_attribute("patternType") = "gray125";
    for (QRgb c : fills) {
        // A solid pattern is painted in its foreground colour, so the cell's fill goes into
        // fgColor, and fgColor is what fromXml reads.
        pugi::xml_node p = fillsNode.append_child("fill").append_child("patternFill");
        p.append_attribute("patternType") = "solid";
        p.append_child("fgColor").append_attribute("rgb") = argb(c).c_str();
        p.append_child("bgColor").append_attribute("indexed") = 64;
    }
    pugi::xml_node bordersNode = ss.append_child("borders");
    bordersNode.append_attribute("count") = int(borders.size());
    for (const CellFormat *f : borders) {
        pugi::xml_node b = bordersNode.append_child("border");
        // clang-format off
        const std::pair<const char *, const BorderLine *> edges[] = {
            {"left", &f->left}, {"right", &f->right}, {"top", &f->top}, {"bottom", &f->bottom}};
        for (const auto &[name, line] : edges) {
            // The element is written even for an edge without a line; it then has neither a style
            // nor a colour.
            pugi::xml_node e = b.append_child(name);
            if (const char *style = borderStyleName(*line)) {
                e.append_attribute("style") = style;
                // A line without a colour of its own gets the automatic colour, index 64.
                // readColor turns that index back into 0, so the edge survives a round trip.
                if (line->color)
                    writeColor(e, "color", line->color);
                else
                    e.append_child("color").append_attribute("indexed") = 64;
            }
        }
        b.append_child("diagonal");
    }
    pugi::xml_node csx = ss.append_child("cellStyleXfs");
    csx.append_attribute("count") = 1;
    // The one base format that each xf refers to by xfId 0. Its zeros mean General, the font and
    // border of table index 0, and no fill.
    pugi::xml_node base = csx.append_child("xf");
    base.append_attribute("numFmtId") = 0;
    base.append_attribute("fontId") = 0;
    base.append_attribute("fillId") = 0;
    base.append_attribute("borderId") = 0;
    pugi::xml_node cx = ss.append_child("cellXfs");
    cx.append_attribute("count") = int(xfs.size());
    // Goes through the table in the same order as the collecting pass, so xfs[i] belongs to format
    // i and the xf's position equals its table index.
    for (int i = 0; i < table.size(); ++i) {
        const CellFormat &f = table.at(i);
        const Xf &xf = xfs[size_t(i)];
        pugi::xml_node n = cx.append_child("xf");
        n.append_attribute("numFmtId") = xf.numFmt;
        n.append_attribute("fontId") = xf.font;
        n.append_attribute("fillId") = xf.fill;
        n.append_attribute("borderId") = xf.border;
        n.append_attribute("xfId") = 0;
        // The apply flags tell a reader to take the part from this xf and not from the base style,
        // so they are written where the part differs from id 0.
        if (xf.numFmt) n.append_attribute("applyNumberFormat") = 1;
        if (i) n.append_attribute("applyFont") = 1;
        if (xf.fill) n.append_attribute("applyFill") = 1;
        if (xf.border) n.append_attribute("applyBorder") = 1;
        const char *h = hName(f.horizontal);
        // The element is left out when all four settings have the values fromXml assumes without
        // it: general, bottom, no wrapping, no shrinking.
        if (h || f.vertical != VAlign::Bottom || f.wrapText || f.shrinkToFit) {
            n.append_attribute("applyAlignment") = 1;
            pugi::xml_node a = n.append_child("alignment");
            if (h) a.append_attribute("horizontal") = h;
            a.append_attribute("vertical") = vName(f.vertical);
            if (f.wrapText) a.append_attribute("wrapText") = 1;
            if (f.shrinkToFit) a.append_attribute("shrinkToFit") = 1;
        }
        // Cells are locked and show their formulas by default, so only a departure is written. A
        // locked cell with a hidden formula gives locked="1" hidden="1".
        if (!f.locked || f.formulaHidden) {
            n.append_attribute("applyProtection") = 1;
            pugi::xml_node p = n.append_child("protection");
            p.append_attribute("locked") = f.locked ? 1 : 0;
            if (f.formulaHidden) p.append_attribute("hidden") = 1;
        }
    }
    pugi::xml_node cs = ss.append_child("cellStyles");
    cs.append_attribute("count") = 1;
    pugi::xml_node normal = cs.append_child("cellStyle");
    normal.append_attribute("name") = "Normal";
    normal.append_attribute("xfId") = 0;
    normal.append_attribute("builtinId") = 0;
    return xml::serialize(doc);
}

// The ids in the file are positions in its lists, so each list below gets one entry for each
// element, even for one that says little; skipping an element would shift the ids after it.
std::vector<int> fromXml(const QByteArray &bytes, StyleTable &table)
{
    pugi::xml_document doc;
    xml::parse(doc, bytes, QStringLiteral("xl/styles.xml"));
    const pugi::xml_node ss = xml::child(doc, "styleSheet");

    QHash<int, QString> numFmts;
    for (pugi::xml_node n = xml::child(xml::child(ss, "numFmts"), "numFmt"); n; n = n.next_sibling())
        numFmts.insert(n.attribute("numFmtId").as_int(), xml::text(n.attribute("formatCode")));

    std::vector<FontFormat> fonts;
    for (pugi::xml_node n = xml::child(ss, "fonts").first_child(); n; n = n.next_sibling()) {
        FontFormat ft;
        // True for an element without val or with a true val: <b/> is bold, <b val="0"/> is not,
        // and neither is a font without the element.
        auto flag = [&](const char *name) {
            pugi::xml_node c = xml::child(n, name);
            return c && (c.attribute("val").empty() || c.attribute("val").as_bool());
        };
        // clang-format on
        ft.bold = flag("b");
        ft.italic = flag("i");
        ft.strike = flag("strike");
        pugi::xml_node u = xml::child(n, "u");
        // Any kind of underline other than "none", a double one included, becomes the single flag
        // that FontFormat has.
        ft.underline = u && QString::fromUtf8(u.attribute("val").value()) != QLatin1String("none");
        if (pugi::xml_node sz = xml::child(n, "sz"))
            ft.size = sz.attribute("val").as_double(11.0);
        if (pugi::xml_node name = xml::child(n, "name"))
            ft.name = xml::text(name.attribute("val"));
        ft.color = readColor(xml::child(n, "color"));
        fonts.push_back(ft);
    }
    std::vector<QRgb> fills;
    for (pugi::xml_node n = xml::child(ss, "fills").first_child(); n; n = n.next_sibling()) {
        const pugi::xml_node p = xml::child(n, "patternFill");
        const QString type = QString::fromUtf8(p.attribute("patternType").value());
        // Only solid fills are kept; other patterns, such as the reserved gray125, become "no
        // fill". A solid fill without a colour that can be read becomes black, since 0 would make
        // it vanish.
        fills.push_back(type == QLatin1String("solid")
                            ? (readColor(xml::child(p, "fgColor")) ? readColor(xml::child(p, "fgColor")) : 0xFF000000u)
                            : 0);
    }
    struct Edges
    {
        BorderLine left, right, top, bottom;
    };
    std::vector<Edges> borders;
    for (pugi::xml_node n = xml::child(ss, "borders").first_child(); n; n = n.next_sibling()) {
        Edges e;
        // An edge that is missing has an empty style name, which borderFromName turns into no
        // line.
        auto edge = [&](const char *name, BorderLine &line) {
            const pugi::xml_node c = xml::child(n, name);
            line = borderFromName(QString::fromUtf8(c.attribute("style").value()));
            line.color = readColor(xml::child(c, "color"));
        };
        edge("left", e.left);
        edge("right", e.right);
        edge("top", e.top);
        edge("bottom", e.bottom);
        borders.push_back(e);
    }

    // Position is the style index used in the file's sheets, value the index in table. Equal
    // entries of the file share a value.
    std::vector<int> map;
    bool first = true;
    // The table's id of each of the file's number formats and fonts' names, worked
    // out once however many cell formats share it.
    QHash<int, int> tableNumFmtIds;
    // -1 marks a font whose name has not been looked up in the table yet.
    std::vector<int> fontNameIds(fonts.size(), -1);
    for (pugi::xml_node n = xml::child(xml::child(ss, "cellXfs"), "xf"); n; n = n.next_sibling()) {
        CellFormat f;
        const int numFmtId = n.attribute("numFmtId").as_int();
        // The file's own entry wins over the built-in text, so a file may define an id that is
        // also listed above.
        f.numberFormat = numFmts.contains(numFmtId) ? numFmts.value(numFmtId) : builtinFormat(numFmtId);
        auto tableNumFmtId = tableNumFmtIds.constFind(numFmtId);
        if (tableNumFmtId == tableNumFmtIds.constEnd())
            tableNumFmtId = tableNumFmtIds.insert(numFmtId, table.textId(f.numberFormat));
        const size_t fontId = n.attribute("fontId").as_uint();
        int fontNameId = -1;
        // A missing fontId reads as 0. An id past the end of the list leaves the font that a new
        // CellFormat has; fills and borders below are treated alike.
        if (fontId < fonts.size()) {
            f.font = fonts[fontId];
            if (fontNameIds[fontId] < 0)
                fontNameIds[fontId] = table.textId(f.font.name);
            fontNameId = fontNameIds[fontId];
        } else {
            fontNameId = table.textId(f.font.name);
        }
        const size_t fillId = n.attribute("fillId").as_uint();
        if (fillId < fills.size())
            f.fill = fills[fillId];
        const size_t borderId = n.attribute("borderId").as_uint();
        if (borderId < borders.size()) {
            f.left = borders[borderId].left;
            f.right = borders[borderId].right;
            f.top = borders[borderId].top;
            f.bottom = borders[borderId].bottom;
        }
        // Bottom is what the file format means when an xf has no alignment, so it is set before
        // the element is looked for.
        f.vertical = VAlign::Bottom;
        if (pugi::xml_node a = xml::child(n, "alignment")) {
            const QString h = QString::fromUtf8(a.attribute("horizontal").value());
            // "centerContinuous" is read as plain centring, and any other name not listed becomes
            // General.
            f.horizontal = h == QLatin1String("left")                                               ? HAlign::Left
                           : h == QLatin1String("center") || h == QLatin1String("centerContinuous") ? HAlign::Center
                           : h == QLatin1String("right")                                            ? HAlign::Right
                           : h == QLatin1String("justify")                                          ? HAlign::Justify
                                                                                                    : HAlign::General;
            const QString v = QString::fromUtf8(a.attribute("vertical").value());
            f.vertical = v == QLatin1String("top")      ? VAlign::Top
                         : v == QLatin1String("center") ? VAlign::Center
                                                        : VAlign::Bottom;
            f.wrapText = a.attribute("wrapText").as_bool();
            f.shrinkToFit = a.attribute("shrinkToFit").as_bool();
        }
        if (pugi::xml_node p = xml::child(n, "protection")) {
            // A protection element without a locked attribute still means locked.
            f.locked = p.attribute("locked").empty() || p.attribute("locked").as_bool();
            f.formulaHidden = p.attribute("hidden").as_bool();
        }
        // The first xf replaces the table's index 0 instead of being added, because index 0 has to
        // be the workbook's normal format.
        if (first) {
            table.setNormal(f);
            map.push_back(0);
            first = false;
        } else {
            // The iterator still points at this xf's number format, as nothing has been inserted
            // into the hash since it was looked up. Both ids must belong to the texts in f.
            map.push_back(table.intern(f, tableNumFmtId.value(), fontNameId));
        }
    }
    return map;
}

} // namespace platform::excel::stylesPart
