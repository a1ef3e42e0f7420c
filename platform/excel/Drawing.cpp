/*
 * Holds a sheet's drawing as an XML tree and finds, adds, places and recolours the shapes in it.
 * The tree can be replaced by a cheaper substitute: its XML text, that text deflated, or a shared
 * frozen drawing still to be copied. Lookups and additions go through root() or index(), which
 * first turn the substitute back into a tree, while toXml() writes from it directly. The index of
 * shapes must be invalidated whenever shapes are added or removed. Boxes are given in points and
 * stored as cell markers with EMU offsets, worked out from the sheet's column widths and row
 * heights.
 */
#include "platform/excel/Drawing.h"

#include "platform/excel/ExcelError.h"
#include "platform/excel/SheetData.h"
#include "platform/excel/XmlUtil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace platform::excel {

namespace {

constexpr const char *kXdrNs = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
constexpr const char *kANs = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char *kRNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

bool isAnchor(const pugi::xml_node &n)
{
    const char *l = xml::localName(n);
    return std::strcmp(l, "twoCellAnchor") == 0 || std::strcmp(l, "oneCellAnchor") == 0
           || std::strcmp(l, "absoluteAnchor") == 0;
}

// The shape element of an anchor: its child that is not a position or client data.
pugi::xml_node shapeOf(const pugi::xml_node &anchor)
{
    for (pugi::xml_node c = anchor.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        const char *l = xml::localName(c);
        if (std::strcmp(l, "from") && std::strcmp(l, "to") && std::strcmp(l, "pos") && std::strcmp(l, "ext")
            && std::strcmp(l, "clientData"))
            return c;
    }
    return {};
}

QString foldName(const QString &name) { return name.toCaseFolded(); }

// Overwrites the four numbers of an existing marker. Columns and rows count from 0 and offsets are
// in EMU; a missing child stays missing, since pugixml ignores a write to a null node.
void setMarker(pugi::xml_node marker, int col, qint64 colOff, int row, qint64 rowOff)
{
    xml::child(marker, "col").text().set(col);
    xml::child(marker, "colOff").text().set(static_cast<long long>(colOff));
    xml::child(marker, "row").text().set(row);
    xml::child(marker, "rowOff").text().set(static_cast<long long>(rowOff));
}

void appendMarker(pugi::xml_node anchor, const char *name)
{
    pugi::xml_node m = anchor.append_child(name);
    m.append_child("xdr:col").text().set(0);
    m.append_child("xdr:colOff").text().set(0);
    m.append_child("xdr:row").text().set(0);
    m.append_child("xdr:rowOff").text().set(0);
}

// Rounds to the nearest whole EMU: at 12,700 to the point, 1.5 points become 19,050.
qint64 emu(double points) { return qint64(std::llround(points * layout::kEmuPerPoint)); }

// Writes the position and then the geometry, which must precede fill and outline in spPr, so
// callers append those afterwards. The geometry is a plain rectangle until addShape() replaces it.
void appendXfrm(pugi::xml_node spPr, const ShapeBox &box)
{
    pugi::xml_node xfrm = spPr.append_child("a:xfrm");
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = static_cast<long long>(emu(box.left));
    off.append_attribute("y") = static_cast<long long>(emu(box.top));
    pugi::xml_node ext = xfrm.append_child("a:ext");
    ext.append_attribute("cx") = static_cast<long long>(emu(box.width));
    ext.append_attribute("cy") = static_cast<long long>(emu(box.height));
    pugi::xml_node geom = spPr.append_child("a:prstGeom");
    geom.append_attribute("prst") = "rect";
    geom.append_child("a:avLst");
}

} // namespace

namespace drawingXml {

// The wrapper is called nvSpPr, nvPicPr, nvGrpSpPr or nvCxnSpPr by the kind of shape, hence the
// match on its first two letters. Without one the result is a null node, whose attributes read as
// empty.
pugi::xml_node cNvPr(pugi::xml_node shape)
{
    for (pugi::xml_node c = shape.first_child(); c; c = c.next_sibling()) {
        const char *l = xml::localName(c);
        if (std::strncmp(l, "nv", 2) == 0)
            return xml::child(c, "cNvPr");
    }
    return {};
}

QString name(pugi::xml_node shape)
{
    return xml::unescapeText(QString::fromUtf8(cNvPr(shape).attribute("name").value()));
}

// The order of the tests decides the mixed cases: an ellipse with a text body is an Oval, a
// rectangle with one is a TextBox, and only without it a Rectangle. Another preset without text,
// such as roundRect, is Other.
ShapeType type(pugi::xml_node shape)
{
    const char *l = xml::localName(shape);
    if (std::strcmp(l, "pic") == 0)
        return ShapeType::Picture;
    if (std::strcmp(l, "grpSp") == 0)
        return ShapeType::Group;
    if (std::strcmp(l, "cxnSp") == 0)
        return ShapeType::Line;
    if (std::strcmp(l, "sp") != 0)
        return ShapeType::Other;
    const char *prst = xml::child(xml::child(shape, "spPr"), "prstGeom").attribute("prst").value();
    if (std::strcmp(prst, "ellipse") == 0)
        return ShapeType::Oval;
    if (std::strcmp(prst, "line") == 0 || std::strcmp(prst, "straightConnector1") == 0)
        return ShapeType::Line;
    if (xml::child(shape, "txBody"))
        return ShapeType::TextBox;
    if (std::strcmp(prst, "rect") == 0)
        return ShapeType::Rectangle;
    return ShapeType::Other;
}

} // namespace drawingXml

Drawing::Drawing()
{
    pugi::xml_node root = m_doc.append_child("xdr:wsDr");
    root.append_attribute("xmlns:xdr") = kXdrNs;
    root.append_attribute("xmlns:a") = kANs;
    root.append_attribute("xmlns:r") = kRNs;
}

// Brings the tree back before handing out its root; otherwise a change to a compacted or deferred
// drawing would go into a document that the next read replaces.
pugi::xml_node Drawing::root() const
{
    materialize();
    return m_doc.document_element();
}

std::unique_ptr<Drawing> Drawing::clone() const
{
    auto copy = std::make_unique<Drawing>();
    if (!m_xml.isEmpty() || !m_deflated.isNull()) {
        // A compacted drawing is copied as its XML (shared until either is read back).
        copy->m_xml = m_xml;
        copy->m_deflated = m_deflated;
        copy->m_compactedCount = m_compactedCount;
    } else {
        copy->copyFrom(*this);
    }
    copy->m_media = m_media;
    copy->m_nextId = m_nextId;
    return copy;
}

// Copies only the media table and the next id now, and the shapes at the first access that needs
// the tree. The frozen drawing is shared, so it must not change while copies still wait on it.
std::unique_ptr<Drawing> Drawing::deferredCopy(std::shared_ptr<const Drawing> frozen)
{
    auto copy = std::make_unique<Drawing>();
    copy->m_media = frozen->m_media;
    copy->m_nextId = frozen->m_nextId;
    copy->m_frozen = std::move(frozen);
    return copy;
}

// Restores the tree from whichever substitute is set; at most one of the three is, and with none
// the tree is already current. The substitute is cleared, so later calls return at once and
// toXml() writes the tree instead of the outdated form.
void Drawing::materialize() const
{
    if (!m_deflated.isNull()) {
        const DeflatedPart deflated = std::exchange(m_deflated, DeflatedPart());
        xml::parse(m_doc, deflated.bytes(), QStringLiteral("compacted drawing"));
        // Compaction emptied the index, and its nodes belonged to the old tree, so it has to be
        // built anew.
        m_indexDirty = true;
        return;
    }
    if (!m_xml.isEmpty()) {
        const QByteArray xml = std::exchange(m_xml, QByteArray());
        xml::parse(m_doc, xml, QStringLiteral("compacted drawing"));
        m_indexDirty = true;
        return;
    }
    if (!m_frozen)
        return;
    const std::shared_ptr<const Drawing> frozen = std::move(m_frozen);
    m_frozen.reset();
    copyFrom(*frozen, true);
}

// Fills the tree from the source and takes over its index, which saves reading the type and name
// of each shape again. With readXml the copy is parsed from text, otherwise the nodes are copied
// directly.
void Drawing::copyFrom(const Drawing &source, bool readXml) const
{
    // Has to come first: index() also restores the source's tree, which both branches below read.
    const Index &from = source.index();
    if (readXml) {
        // The text is kept in the source, so many deferred copies of one frozen drawing serialise
        // it once and then only parse it.
        if (source.m_frozenXml.isEmpty())
            source.m_frozenXml = xml::serialize(source.m_doc);
        xml::parse(m_doc, source.m_frozenXml, QStringLiteral("copied drawing"));
    } else {
        m_doc.reset(source.m_doc);
    }
    // The copy's anchors are the source's in the same order: only the shape elements
    // are new, the places of the text boxes and names stay.
    m_index.shapes.clear();
    m_index.shapes.reserve(from.shapes.size());
    for (pugi::xml_node a = m_doc.document_element().first_child(); a; a = a.next_sibling())
        if (isAnchor(a))
            if (const pugi::xml_node s = shapeOf(a))
                m_index.shapes.push_back(s);
    m_index.textBoxes = from.textBoxes;
    m_index.byName = from.byName;
    // If the copy yielded another number of shapes, the borrowed places cannot be relied on and
    // the next lookup rebuilds the index.
    m_indexDirty = m_index.shapes.size() != from.shapes.size();
}

std::unique_ptr<Drawing> Drawing::fromXml(const QByteArray &bytes, const QString &partName,
                                          const std::map<QString, MediaItem> &media)
{
    auto drawing = std::make_unique<Drawing>();
    xml::parse(drawing->m_doc, bytes, partName);
    if (std::strcmp(xml::localName(drawing->root()), "wsDr") != 0)
        throw ExcelError(ExcelErrorCode::BadPackage, partName);
    // The media table has to be in place before the next call, which drops objects whose
    // relationship id is not in it.
    drawing->m_media = media;
    drawing->dropUnkeptObjects();
    // New ids continue after the highest one found on an anchored shape: with ids 2 and 7 the next
    // shape gets 8. A drawing without shapes starts at 2.
    int maxId = 1;
    for (pugi::xml_node shape : drawing->shapes())
        maxId = std::max(maxId, drawingXml::cNvPr(shape).attribute("id").as_int());
    drawing->m_nextId = maxId + 1;
    return drawing;
}

// Walks each anchor's subtree with an explicit stack and stops at the first dangling reference.
// Doomed anchors are gathered first and removed afterwards, since removing one inside the loop
// would destroy the node the loop steps on from.
void Drawing::dropUnkeptObjects()
{
    // An anchor whose object refers to a relationship we do not write (a chart, an
    // embedded object, a linked picture) goes whole: a kept reference would dangle.
    std::vector<pugi::xml_node> doomed;
    for (pugi::xml_node a = root().first_child(); a; a = a.next_sibling()) {
        if (!isAnchor(a))
            continue;
        bool dangling = false;
        std::vector<pugi::xml_node> stack{a};
        while (!stack.empty() && !dangling) {
            pugi::xml_node n = stack.back();
            stack.pop_back();
            // A shape's link loses its dead address; the shape stays.
            const char *elementName = xml::localName(n);
            const bool link = !std::strcmp(elementName, "hlinkClick") || !std::strcmp(elementName, "hlinkHover");
            for (pugi::xml_attribute at = n.first_attribute(); at && !dangling;) {
                const pugi::xml_attribute nextAttribute = at.next_attribute();
                const char *name = at.name();
                const char *colon = std::strchr(name, ':');
                // Only prefixed attributes can be relationship references: r:id is looked at, the
                // plain id of cNvPr and declarations such as xmlns:r are not.
                if (!colon || std::strncmp(name, "xmlns", 5) == 0) {
                    at = nextAttribute;
                    continue;
                }
                const char *local = colon + 1;
                if ((!std::strcmp(local, "embed") || !std::strcmp(local, "link") || !std::strcmp(local, "id")
                     || !std::strcmp(local, "pict"))
                    && at.value()[0] && !m_media.count(QString::fromUtf8(at.value()))) {
                    if (link)
                        n.remove_attribute(at);
                    else
                        dangling = true;
                }
                at = nextAttribute;
            }
            for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_element)
                    stack.push_back(c);
        }
        if (dangling)
            doomed.push_back(a);
    }
    for (pugi::xml_node a : doomed)
        root().remove_child(a);
    invalidateIndex();
}

QByteArray Drawing::toXml() const
{
    if (!m_deflated.isNull())
        return m_deflated.bytes();
    if (!m_xml.isEmpty())
        return m_xml;
    // A deferred copy nobody changed writes what its frozen drawing holds.
    return m_frozen ? m_frozen->toXml() : xml::serialize(m_doc);
}

// Replaces the tree by its XML text to save memory. Nodes obtained earlier are dead afterwards;
// the next root() or index() parses the text into new ones.
void Drawing::compact()
{
    // An untouched deferred copy holds no document of its own.
    if (!m_xml.isEmpty() || !m_deflated.isNull() || m_frozen)
        return;
    // Counted while the tree is still there; once m_xml is set, count() returns this number.
    m_compactedCount = count();
    m_xml = xml::serialize(m_doc);
    m_doc.reset();
    // Its nodes went with the document; reading the XML back builds it again.
    m_index = Index{};
}

// Goes a step further than compact() and holds the XML deflated. Text left by compact() is handed
// over with the count taken then; a live tree is serialised as part of the deflating task.
void Drawing::compactDeflated()
{
    if (!m_xml.isEmpty()) {
        m_deflated = DeflatedPart::of(std::exchange(m_xml, QByteArray()));
        return;
    }
    if (!m_deflated.isNull() || m_frozen)
        return;
    m_compactedCount = count();
    // The document goes to the other thread whole, written there as XML and
    // deflated: nothing here refers to it any more.
    auto doc = std::make_shared<pugi::xml_document>(std::move(m_doc));
    m_doc.reset();
    m_index = Index{};
    // The function may run on a pool thread, or at once in this one if the pool is busy, so it
    // captures only the document. Freeing the tree before returning keeps it from taking up memory
    // during the deflate.
    m_deflated = DeflatedPart::ofMade([doc]() mutable {
        const QByteArray xml = xml::serialize(*doc);
        doc.reset();
        return xml;
    });
}

// Text boxes and names are stored as places in the shape list, and the first of two equal names
// wins. With shapes A (a rectangle), Box and box (both text boxes), textBoxes holds 1 and 2, and
// byName maps a to 0 and box to 1.
const Drawing::Index &Drawing::index() const
{
    materialize();
    if (!m_indexDirty)
        return m_index;
    m_index = Index{};
    for (pugi::xml_node a = root().first_child(); a; a = a.next_sibling()) {
        if (!isAnchor(a))
            continue;
        const pugi::xml_node s = shapeOf(a);
        if (!s)
            continue;
        const int place = int(m_index.shapes.size());
        m_index.shapes.push_back(s);
        if (drawingXml::type(s) == ShapeType::TextBox)
            m_index.textBoxes.push_back(place);
        const QString key = foldName(drawingXml::name(s));
        if (!m_index.byName.contains(key))
            m_index.byName.insert(key, place);
    }
    m_indexDirty = false;
    return m_index;
}

std::vector<pugi::xml_node> Drawing::shapes() const { return index().shapes; }

int Drawing::count() const
{
    // The save asks a compacted drawing whether it has shapes: no need to read it back.
    if (!m_xml.isEmpty() || !m_deflated.isNull())
        return m_compactedCount;
    return int(index().shapes.size());
}

// Counts from 0; an index out of range gives a null node, not an error.
pugi::xml_node Drawing::shapeAt(int i) const
{
    const auto &list = index().shapes;
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : pugi::xml_node();
}

int Drawing::textBoxCount() const { return int(index().textBoxes.size()); }

pugi::xml_node Drawing::textBoxAt(int i) const
{
    const Index &ix = index();
    return i >= 0 && size_t(i) < ix.textBoxes.size() ? ix.shapes[size_t(ix.textBoxes[size_t(i)])] : pugi::xml_node();
}

pugi::xml_node Drawing::find(const QString &name) const
{
    const Index &ix = index();
    const auto it = ix.byName.constFind(foldName(name));
    return it == ix.byName.constEnd() ? pugi::xml_node() : ix.shapes[size_t(it.value())];
}

// Appends an anchor holding only its two markers. The caller has to add the shape and then
// clientData, the order the schema asks for, and invalidate the index.
pugi::xml_node Drawing::newAnchor(const SheetData &sheet, const ShapeBox &box)
{
    pugi::xml_node anchor = root().append_child("xdr:twoCellAnchor");
    // Shapes move with their cells but keep their size, as a paper form's boxes should.
    anchor.append_attribute("editAs") = "oneCell";
    appendMarker(anchor, "xdr:from");
    appendMarker(anchor, "xdr:to");
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    qint64 co0 = 0, ro0 = 0, co1 = 0, ro1 = 0;
    layout::pointToColumn(sheet, box.left, c0, co0);
    layout::pointToRow(sheet, box.top, r0, ro0);
    layout::pointToColumn(sheet, box.left + box.width, c1, co1);
    layout::pointToRow(sheet, box.top + box.height, r1, ro1);
    setMarker(xml::child(anchor, "from"), c0, co0, r0, ro0);
    setMarker(xml::child(anchor, "to"), c1, co1, r1, ro1);
    return anchor;
}

pugi::xml_node Drawing::newShape(pugi::xml_node anchor, const QString &name, const ShapeBox &box, bool textBox)
{
    pugi::xml_node sp = anchor.append_child("xdr:sp");
    sp.append_attribute("macro") = "";
    sp.append_attribute("textlink") = "";
    pugi::xml_node nv = sp.append_child("xdr:nvSpPr");
    pugi::xml_node c = nv.append_child("xdr:cNvPr");
    c.append_attribute("id") = m_nextId++;
    c.append_attribute("name") = xml::utf8(xml::escapeText(name)).c_str();
    pugi::xml_node flags = nv.append_child("xdr:cNvSpPr");
    if (textBox)
        flags.append_attribute("txBox") = 1;
    appendXfrm(sp.append_child("xdr:spPr"), box);
    return sp;
}

// Makes a box without fill or outline, holding one empty paragraph. Children are appended in
// schema order: fill before outline, bodyPr and lstStyle before the paragraph.
pugi::xml_node Drawing::addTextBox(const SheetData &sheet, const QString &name, const ShapeBox &box)
{
    pugi::xml_node anchor = newAnchor(sheet, box);
    pugi::xml_node sp = newShape(anchor, name, box, true);
    pugi::xml_node spPr = xml::child(sp, "spPr");
    spPr.append_child("a:noFill");
    spPr.append_child("a:ln").append_child("a:noFill");
    pugi::xml_node tx = sp.append_child("xdr:txBody");
    pugi::xml_node body = tx.append_child("a:bodyPr");
    body.append_attribute("vertOverflow") = "clip";
    body.append_attribute("horzOverflow") = "clip";
    body.append_attribute("wrap") = "square";
    body.append_attribute("lIns") = 18288;
    body.append_attribute("tIns") = 0;
    body.append_attribute("rIns") = 18288;
    body.append_attribute("bIns") = 0;
    body.append_attribute("rtlCol") = 0;
    body.append_attribute("anchor") = "ctr";
    tx.append_child("a:lstStyle");
    pugi::xml_node p = tx.append_child("a:p");
    p.append_child("a:pPr").append_attribute("algn") = "l";
    pugi::xml_node end = p.append_child("a:endParaRPr");
    end.append_attribute("lang") = "ja-JP";
    end.append_attribute("altLang") = "en-US";
    end.append_attribute("sz") = 1100;
    anchor.append_child("xdr:clientData");
    // The tree has gained a shape the index does not know; without this, find() and the counts
    // would miss it.
    invalidateIndex();
    return sp;
}

pugi::xml_node Drawing::addShape(const SheetData &sheet, const QString &name, const ShapeBox &box, ShapeType kind)
{
    // Kinds other than Oval and Line are drawn as a rectangle.
    const char *geometry = kind == ShapeType::Oval ? "ellipse" : kind == ShapeType::Line ? "line" : "rect";
    pugi::xml_node anchor = newAnchor(sheet, box);
    pugi::xml_node sp = newShape(anchor, name, box, false);
    pugi::xml_node spPr = xml::child(sp, "spPr");
    xml::child(spPr, "prstGeom").attribute("prst").set_value(geometry);
    spPr.append_child("a:noFill");
    pugi::xml_node ln = spPr.append_child("a:ln");
    ln.append_attribute("w") = 9525;
    ln.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") = "000000";
    anchor.append_child("xdr:clientData");
    invalidateIndex();
    return sp;
}

// Swaps the shape's own fill for a solid one. Only direct children of spPr are removed, so the
// colour of the outline, nested in a:ln, stays.
void Drawing::setFillColor(pugi::xml_node shape, QRgb color)
{
    pugi::xml_node spPr = xml::child(shape, "spPr");
    pugi::xml_node after;
    for (pugi::xml_node c = spPr.first_child(); c;) {
        pugi::xml_node next = c.next_sibling();
        const char *l = xml::localName(c);
        if (!std::strcmp(l, "xfrm") || !std::strcmp(l, "prstGeom") || !std::strcmp(l, "custGeom"))
            after = c;
        else if (!std::strcmp(l, "noFill") || !std::strcmp(l, "solidFill") || !std::strcmp(l, "gradFill")
                 || !std::strcmp(l, "pattFill") || !std::strcmp(l, "blipFill") || !std::strcmp(l, "grpFill"))
            spPr.remove_child(c);
        c = next;
    }
    // The fill has to follow the geometry and precede the outline, so it goes after the last
    // transform or geometry element, or first when there is none.
    pugi::xml_node fill = after ? spPr.insert_child_after("a:solidFill", after) : spPr.prepend_child("a:solidFill");
    // Alpha is masked off and the rest padded to six digits: red 0, green 128, blue 255 gives
    // 0080FF.
    const QString hex = QStringLiteral("%1").arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
    fill.append_child("a:srgbClr").append_attribute("val") = xml::utf8(hex).c_str();
}

pugi::xml_node Drawing::addPicture(const SheetData &sheet, const QString &name, const ShapeBox &box,
                                   const MediaItem &media)
{
    // Starts at the size plus one and skips ids in use: with rId1 and rId3 taken, it tries rId3
    // and settles on rId4. Each call registers its own id, even for the same image.
    int n = int(m_media.size()) + 1;
    while (m_media.count(QStringLiteral("rId%1").arg(n)))
        ++n;
    const QString rId = QStringLiteral("rId%1").arg(n);
    m_media[rId] = media;

    pugi::xml_node anchor = newAnchor(sheet, box);
    pugi::xml_node pic = anchor.append_child("xdr:pic");
    pugi::xml_node nv = pic.append_child("xdr:nvPicPr");
    pugi::xml_node c = nv.append_child("xdr:cNvPr");
    c.append_attribute("id") = m_nextId++;
    c.append_attribute("name") = xml::utf8(xml::escapeText(name)).c_str();
    nv.append_child("xdr:cNvPicPr").append_child("a:picLocks").append_attribute("noChangeAspect") = 1;
    pugi::xml_node fill = pic.append_child("xdr:blipFill");
    fill.append_child("a:blip").append_attribute("r:embed") = xml::utf8(rId).c_str();
    fill.append_child("a:stretch").append_child("a:fillRect");
    appendXfrm(pic.append_child("xdr:spPr"), box);
    anchor.append_child("xdr:clientData");
    invalidateIndex();
    return pic;
}

// Gives the box in points, worked out from the anchor with the sheet's present column widths and
// row heights, so a box tied to cells changes when those do. The shape must be a direct child of
// its anchor.
ShapeBox Drawing::box(const SheetData &sheet, pugi::xml_node shape) const
{
    const pugi::xml_node anchor = shape.parent();
    ShapeBox b;
    auto marker = [&](pugi::xml_node m, double &x, double &y) {
        x = layout::columnToPoint(sheet, xml::child(m, "col").text().as_int(),
                                  xml::child(m, "colOff").text().as_llong());
        y = layout::rowToPoint(sheet, xml::child(m, "row").text().as_int(), xml::child(m, "rowOff").text().as_llong());
    };
    const char *kind = xml::localName(anchor);
    if (std::strcmp(kind, "absoluteAnchor") == 0) {
        const pugi::xml_node pos = xml::child(anchor, "pos");
        b.left = pos.attribute("x").as_llong() / layout::kEmuPerPoint;
        b.top = pos.attribute("y").as_llong() / layout::kEmuPerPoint;
    } else {
        marker(xml::child(anchor, "from"), b.left, b.top);
    }
    // Two markers define the size by their distance: from 30 to 100 points is a width of 70. The
    // other anchor kinds store the size itself.
    if (std::strcmp(kind, "twoCellAnchor") == 0) {
        double right = 0, bottom = 0;
        marker(xml::child(anchor, "to"), right, bottom);
        b.width = right - b.left;
        b.height = bottom - b.top;
    } else {
        const pugi::xml_node ext = xml::child(anchor, "ext");
        b.width = ext.attribute("cx").as_llong() / layout::kEmuPerPoint;
        b.height = ext.attribute("cy").as_llong() / layout::kEmuPerPoint;
    }
    return b;
}

// Writes the box in the terms the anchor already uses and keeps its kind. The index stays valid,
// because neither type nor name changes.
void Drawing::setBox(const SheetData &sheet, pugi::xml_node shape, const ShapeBox &box)
{
    pugi::xml_node anchor = shape.parent();
    const char *kind = xml::localName(anchor);
    int c0 = 0, r0 = 0;
    qint64 co0 = 0, ro0 = 0;
    layout::pointToColumn(sheet, box.left, c0, co0);
    layout::pointToRow(sheet, box.top, r0, ro0);
    if (std::strcmp(kind, "absoluteAnchor") == 0) {
        pugi::xml_node pos = xml::child(anchor, "pos");
        pos.attribute("x").set_value(static_cast<long long>(emu(box.left)));
        pos.attribute("y").set_value(static_cast<long long>(emu(box.top)));
    } else {
        setMarker(xml::child(anchor, "from"), c0, co0, r0, ro0);
    }
    if (std::strcmp(kind, "twoCellAnchor") == 0) {
        int c1 = 0, r1 = 0;
        qint64 co1 = 0, ro1 = 0;
        layout::pointToColumn(sheet, box.left + box.width, c1, co1);
        layout::pointToRow(sheet, box.top + box.height, r1, ro1);
        setMarker(xml::child(anchor, "to"), c1, co1, r1, ro1);
    } else {
        pugi::xml_node ext = xml::child(anchor, "ext");
        ext.attribute("cx").set_value(static_cast<long long>(emu(box.width)));
        ext.attribute("cy").set_value(static_cast<long long>(emu(box.height)));
    }
    // The shape's own transform repeats the position; keep both in step.
    if (pugi::xml_node xfrm = xml::child(xml::child(shape, "spPr"), "xfrm")) {
        pugi::xml_node off = xml::child(xfrm, "off");
        pugi::xml_node ext = xml::child(xfrm, "ext");
        off.attribute("x").set_value(static_cast<long long>(emu(box.left)));
        off.attribute("y").set_value(static_cast<long long>(emu(box.top)));
        ext.attribute("cx").set_value(static_cast<long long>(emu(box.width)));
        ext.attribute("cy").set_value(static_cast<long long>(emu(box.height)));
    }
}

// The range counts rows and columns from 1, columnToPoint() and rowToPoint() from 0, so the last
// column's number is already the edge behind it. For a range from 72 to 216 points with insets of
// 2, left is 74 and width 140.
ShapeBox Drawing::cellBox(const SheetData &sheet, const CellRect &range, const CellInsets &inset)
{
    const double left = layout::columnToPoint(sheet, range.firstColumn - 1, 0);
    const double top = layout::rowToPoint(sheet, range.firstRow - 1, 0);
    const double right = layout::columnToPoint(sheet, range.lastColumn, 0);
    const double bottom = layout::rowToPoint(sheet, range.lastRow, 0);
    return ShapeBox{left + inset.left, top + inset.top, right - inset.right - left - inset.left,
                    bottom - inset.bottom - top - inset.top};
}

// Calls setBox() first, which also updates the shape's own transform, and then replaces the
// markers of a two-cell anchor by ones taken from the range.
void Drawing::anchorToCells(const SheetData &sheet, pugi::xml_node shape, const CellRect &range,
                            const CellInsets &inset)
{
    const ShapeBox b = cellBox(sheet, range, inset);
    setBox(sheet, shape, b);
    pugi::xml_node anchor = shape.parent();
    if (std::strcmp(xml::localName(anchor), "twoCellAnchor") != 0)
        return;
    // The markers name the range's own cells: the offsets count from their edges only, so
    // a client with wider or narrower columns still draws the shape inside them.
    setMarker(xml::child(anchor, "from"), range.firstColumn - 1, emu(inset.left), range.firstRow - 1, emu(inset.top));
    // An inset right or bottom edge ends inside the last cell; without an inset the shape
    // ends at the next cell's edge.
    const qint64 lastWidth = emu(layout::columnPoints(sheet, range.lastColumn));
    const qint64 lastHeight = emu(layout::rowPoints(sheet, range.lastRow));
    const bool insetRight = emu(inset.right) > 0, insetBottom = emu(inset.bottom) > 0;
    // With last column 3, 48 points wide, and a right inset of 2 points, the marker is column 2 at
    // offset 584,200; without an inset it is column 3 at offset 0. An inset larger than the cell
    // is clamped to offset 0.
    setMarker(xml::child(anchor, "to"), insetRight ? range.lastColumn - 1 : range.lastColumn,
              insetRight ? std::max<qint64>(lastWidth - emu(inset.right), 0) : 0,
              insetBottom ? range.lastRow - 1 : range.lastRow,
              insetBottom ? std::max<qint64>(lastHeight - emu(inset.bottom), 0) : 0);
}

// Keeps a deep copy of the element in a document of its own, so it outlives the original. The key
// joins the address of the shape's node with what, so it fits only while that node exists;
// stashing again under the same key replaces the earlier copy.
void Drawing::stash(pugi::xml_node shape, const char *what, pugi::xml_node element)
{
    const QString key = QString::number(quintptr(shape.internal_object())) + QLatin1String(what);
    auto doc = std::make_unique<pugi::xml_document>();
    doc->append_copy(element);
    m_stash[key] = std::move(doc);
}

// Puts a stashed copy back before the given node, or at the end of parent when that is null. The
// entry is used up: a second call returns false and changes nothing.
bool Drawing::unstash(pugi::xml_node shape, const char *what, pugi::xml_node parent, pugi::xml_node before)
{
    const QString key = QString::number(quintptr(shape.internal_object())) + QLatin1String(what);
    const auto it = m_stash.find(key);
    if (it == m_stash.end())
        return false;
    const pugi::xml_node element = it->second->first_child();
    if (before)
        parent.insert_copy_before(element, before);
    else
        parent.append_copy(element);
    m_stash.erase(it);
    return true;
}

} // namespace platform::excel
