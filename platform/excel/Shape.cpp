/*
 * Reads and edits the shapes of a worksheet straight in the drawing's XML: text, font, line, fill,
 * box, name and visibility. The classes are thin handles of a sheet pointer and an XML node, so a
 * value is read from the node at each call and a change shows through other handles to the same
 * shape. Apart from Type() and the lookups by name, a read starts with checkAlive(), while a
 * change to the XML starts with checkShapesWritable(). Text and font calls go through textBody(),
 * and box changes through changeBox(). New elements take the prefix of their neighbours and are
 * placed with the element order of DrawingML in mind.
 */
#include "platform/excel/Shape.h"

#include "platform/excel/Drawing.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/XmlUtil.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace platform::excel {

namespace {

// Gives a text body that is never null: a shape without one, such as a picture, raises
// WrongSelection with "Sheet!Shape" as its detail. Callers therefore use the result without a
// test.
pugi::xml_node textBody(Worksheet *sheet, pugi::xml_node shape)
{
    pugi::xml_node body = xml::child(shape, "txBody");
    if (!body)
        throw ExcelError(ExcelErrorCode::WrongSelection, sheet->Name() + QLatin1Char('!') + drawingXml::name(shape));
    return body;
}

// The prefix the drawing uses for DrawingML elements ("a:").
std::string prefixOf(pugi::xml_node node)
{
    const char *name = node.name();
    const char *colon = std::strchr(name, ':');
    // The colon is kept, so a local name can be added directly: "a:rPr" gives "a:", and a name
    // without a prefix gives an empty string.
    return colon ? std::string(name, size_t(colon - name + 1)) : std::string();
}

// Every run-property element of a text body (rPr and endParaRPr).
template <typename Fn>
void forEachRunProperties(pugi::xml_node body, Fn fn)
{
    for (pugi::xml_node p = body.first_child(); p; p = p.next_sibling()) {
        if (std::strcmp(xml::localName(p), "p") != 0)
            continue;
        for (pugi::xml_node c = p.first_child(); c; c = c.next_sibling()) {
            const char *l = xml::localName(c);
            if (std::strcmp(l, "r") == 0 || std::strcmp(l, "fld") == 0) {
                // A run without properties gets an empty rPr so that the setters reach its text
                // too. It is put first because the schema wants rPr ahead of the text element.
                // This changes the document, so getters use firstRunProperties() instead.
                pugi::xml_node rPr = xml::child(c, "rPr");
                if (!rPr)
                    rPr = c.prepend_child((prefixOf(c) + "rPr").c_str());
                fn(rPr);
            } else if (std::strcmp(l, "endParaRPr") == 0) {
                // The end mark gets the same font as the runs. In an emptied box it is the only
                // place that keeps the font, and setText() takes it from there.
                fn(c);
            }
        }
    }
}

// Finds the font that stands for the whole box: the first run that has an rPr, in whichever
// paragraph, and only without one the first endParaRPr. An empty first paragraph thus does not
// hide the font of a run in the second. The result is a null node when there is neither; reading
// an attribute from that gives the default.
pugi::xml_node firstRunProperties(pugi::xml_node body)
{
    pugi::xml_node fallback;
    for (pugi::xml_node p = xml::child(body, "p"); p; p = p.next_sibling()) {
        for (pugi::xml_node c = p.first_child(); c; c = c.next_sibling()) {
            const char *l = xml::localName(c);
            if (std::strcmp(l, "r") == 0)
                if (pugi::xml_node rPr = xml::child(c, "rPr"))
                    return rPr;
            if (!fallback && std::strcmp(l, "endParaRPr") == 0)
                fallback = c;
        }
    }
    return fallback;
}

// True when the text body holds one paragraph without text, as setText(empty)
// writes it: no attributes, its properties at most and its end mark (named with
// the paragraph's prefix `a`), and nothing after it.
bool holdsNoText(pugi::xml_node body, pugi::xml_node firstP, const std::string &a)
{
    // An attribute on the paragraph, or anything after it, would be lost in a rewrite, so such a
    // body is not yet in the form setText() leaves.
    if (!firstP || firstP.first_attribute() || firstP.next_sibling())
        return false;
    pugi::xml_node c = firstP.first_child();
    if (c && c.type() == pugi::node_element && std::strcmp(xml::localName(c), "pPr") == 0)
        c = c.next_sibling();
    // setText() closes each paragraph with an endParaRPr, so a paragraph without one is still to
    // be rewritten. The full name is compared, prefix included, because the rewrite would use that
    // prefix.
    return c && c.type() == pugi::node_element && c.name() == a + "endParaRPr" && !c.next_sibling()
           && body == firstP.parent();
}

// The fill choices of DrawingML, of which a shape or line holds one at a time. noFill is among
// them: it is an explicit "nothing", unlike a missing element, which leaves the matter to the
// style.
bool isFill(const pugi::xml_node &n)
{
    const char *l = xml::localName(n);
    return !std::strcmp(l, "noFill") || !std::strcmp(l, "solidFill") || !std::strcmp(l, "gradFill")
           || !std::strcmp(l, "blipFill") || !std::strcmp(l, "pattFill") || !std::strcmp(l, "grpFill");
}

// The elements that come before the fill in spPr. LineFormat::setVisible() uses them to find the
// place for a new fill or line.
bool isGeometry(const pugi::xml_node &n)
{
    const char *l = xml::localName(n);
    return !std::strcmp(l, "xfrm") || !std::strcmp(l, "prstGeom") || !std::strcmp(l, "custGeom");
}

} // namespace

// ShapeFont -----------------------------------------------------------------------

double ShapeFont::Size() const
{
    m_sheet->checkAlive();
    const pugi::xml_node rPr = firstRunProperties(textBody(m_sheet, m_shape));
    const pugi::xml_attribute sz = rPr.attribute("sz");
    // sz counts hundredths of a point, so 1050 reads as 10.5. Without the attribute 11 is
    // reported; inherited sizes are not looked up.
    return sz ? sz.as_int() / 100.0 : 11.0;
}

void ShapeFont::setSize(double points)
{
    m_sheet->checkShapesWritable();
    // Rounding keeps a product just below a whole number from losing a hundredth. The limits stand
    // for 1 to 4000 points, and a size outside them throws before any run is changed.
    const int sz = int(std::lround(points * 100));
    if (sz < 100 || sz > 400000)
        throw ExcelError(ExcelErrorCode::BadAddress, QStringLiteral("font size %1").arg(points));
    forEachRunProperties(textBody(m_sheet, m_shape), [&](pugi::xml_node rPr) {
        pugi::xml_attribute a = rPr.attribute("sz");
        if (!a)
            a = rPr.append_attribute("sz");
        a.set_value(sz);
    });
}

QString ShapeFont::Name() const
{
    m_sheet->checkAlive();
    const pugi::xml_node rPr = firstRunProperties(textBody(m_sheet, m_shape));
    const pugi::xml_node ea = xml::child(rPr, "ea");
    const pugi::xml_node latin = xml::child(rPr, "latin");
    // The Latin face is preferred and the East Asian one stands in for it. With neither, the name
    // is empty.
    return QString::fromUtf8((latin ? latin : ea).attribute("typeface").value());
}

void ShapeFont::setName(const QString &name)
{
    m_sheet->checkShapesWritable();
    const std::string face = xml::utf8(name);
    forEachRunProperties(textBody(m_sheet, m_shape), [&](pugi::xml_node rPr) {
        // Both faces are set, so Latin and East Asian characters in the same box come out in the
        // same font.
        for (const char *kind : {"latin", "ea"}) {
            pugi::xml_node n = xml::child(rPr, kind);
            if (!n)
                n = rPr.append_child((prefixOf(rPr) + kind).c_str());
            pugi::xml_attribute a = n.attribute("typeface");
            if (!a)
                a = n.append_attribute("typeface");
            a.set_value(face.c_str());
        }
    });
}

bool ShapeFont::Bold() const
{
    m_sheet->checkAlive();
    return firstRunProperties(textBody(m_sheet, m_shape)).attribute("b").as_bool();
}

void ShapeFont::setBold(bool bold)
{
    m_sheet->checkShapesWritable();
    forEachRunProperties(textBody(m_sheet, m_shape), [&](pugi::xml_node rPr) {
        pugi::xml_attribute a = rPr.attribute("b");
        if (!a)
            a = rPr.append_attribute("b");
        // Not bold is written as 0 rather than by dropping the attribute, so it also overrides a
        // bold that would be inherited.
        a.set_value(bold ? 1 : 0);
    });
}

// Characters ----------------------------------------------------------------------

QString Characters::Text() const
{
    m_sheet->checkAlive();
    const pugi::xml_node body = textBody(m_sheet, m_shape);
    QString text;
    bool firstParagraph = true;
    for (pugi::xml_node p = body.first_child(); p; p = p.next_sibling()) {
        if (std::strcmp(xml::localName(p), "p") != 0)
            continue;
        // The line feed goes between paragraphs, not after each: "A", an empty one and "B" give
        // "A\n\nB". A break inside a paragraph gives a line feed as well, so the two look alike in
        // the result.
        if (!firstParagraph)
            text += QLatin1Char('\n');
        firstParagraph = false;
        for (pugi::xml_node c = p.first_child(); c; c = c.next_sibling()) {
            const char *l = xml::localName(c);
            if (!std::strcmp(l, "r") || !std::strcmp(l, "fld"))
                text += xml::escapedText(xml::child(c, "t"));
            else if (!std::strcmp(l, "br"))
                text += QLatin1Char('\n');
        }
    }
    return text;
}

void Characters::setText(const QString &text)
{
    m_sheet->checkShapesWritable();
    pugi::xml_node body = textBody(m_sheet, m_shape);
    pugi::xml_node firstP = xml::child(body, "p");
    // The body's own prefix is usually "xdr:", which belongs to the spreadsheet drawing and not to
    // the paragraphs in it, so "a:" takes its place. An existing paragraph is the better guide and
    // is asked first.
    const std::string a = firstP ? prefixOf(firstP) : prefixOf(body) == "xdr:" ? std::string("a:") : prefixOf(body);
    // Emptying a box that holds no text would write the same paragraph again (writers
    // empty every box of a form before they fill it).
    if (text.isEmpty() && holdsNoText(body, firstP, a))
        return;

    // Keep the first paragraph's alignment and the first character's font for the new
    // text: the new paragraphs copy them from the old ones, which go afterwards.
    const pugi::xml_node pPr = firstP ? xml::child(firstP, "pPr") : pugi::xml_node();
    const pugi::xml_node rPr = firstRunProperties(body);
    // The old paragraphs are listed before new ones are appended, so the removal at the end cannot
    // catch the new ones.
    std::vector<pugi::xml_node> old;
    for (pugi::xml_node p = firstP; p; p = p.next_sibling())
        if (std::strcmp(xml::localName(p), "p") == 0)
            old.push_back(p);
    const std::string pName = a + "p", rName = a + "r", tName = a + "t", rPrName = a + "rPr",
                      endName = a + "endParaRPr";
    auto appendFont = [&](pugi::xml_node parent, const std::string &name) {
        // The source may be a run's rPr or an endParaRPr, and the copy is needed under both names,
        // hence the renaming. Without a source an empty element is made.
        pugi::xml_node font = rPr ? parent.append_copy(rPr) : parent.append_child(name.c_str());
        font.set_name(name.c_str());
    };

    // CR LF, LF and a lone CR each start a paragraph. No carriage return is
    // kept in a run: LibreOffice shows a run's "_x000D_" as it stands and a
    // CR character as one more line.
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // "A\r\nB\rC" becomes three lines. Empty text still gives one empty line and so one paragraph,
    // and a line feed at the end gives an empty last paragraph.
    const QStringList lines = normalized.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        pugi::xml_node p = body.append_child(pName.c_str());
        if (pPr)
            p.append_copy(pPr);
        if (!line.isEmpty()) {
            pugi::xml_node r = p.append_child(rName.c_str());
            appendFont(r, rPrName);
            pugi::xml_node t = r.append_child(tName.c_str());
            // Marks spaces at either end as content, since XML readers may drop them otherwise.
            // The line is not empty here, so front() and back() are valid.
            if (line.front().isSpace() || line.back().isSpace())
                t.append_attribute("xml:space") = "preserve";
            xml::setEscapedText(t, line);
        }
        // Written for empty lines too, and last in the paragraph as the schema wants. It carries
        // the font over to the next setText() when the box holds no run.
        appendFont(p, endName);
    }
    // This has to come last: pPr and rPr are handles into the old paragraphs and are copied from
    // until the final line is written.
    for (pugi::xml_node p : old)
        body.remove_child(p);
}

// LineFormat / FillFormat ---------------------------------------------------------

bool LineFormat::Visible() const
{
    m_sheet->checkAlive();
    const pugi::xml_node spPr = xml::child(m_shape, "spPr");
    // One class serves both line and fill, and m_fill tells which. A fill is visible when no
    // noFill stands there and either an explicit fill or a style provides one.
    if (m_fill)
        return !xml::child(spPr, "noFill")
               && (xml::child(spPr, "solidFill") || xml::child(spPr, "gradFill") || xml::child(spPr, "pattFill")
                   || xml::child(spPr, "blipFill") || xml::child(m_shape, "style"));
    // An ln element counts as a visible line unless it says noFill, even if it names no colour.
    // Without ln the shape's style decides.
    const pugi::xml_node ln = xml::child(spPr, "ln");
    if (ln)
        return !xml::child(ln, "noFill");
    return static_cast<bool>(xml::child(m_shape, "style"));
}

void LineFormat::setVisible(bool visible)
{
    m_sheet->checkShapesWritable();
    pugi::xml_node spPr = xml::child(m_shape, "spPr");
    if (!spPr)
        throw ExcelError(ExcelErrorCode::WrongSelection, drawingXml::name(m_shape));
    // The new elements take the prefix of xfrm; "a:" is used when there is no xfrm or it carries
    // no prefix.
    const std::string a =
        prefixOf(xml::child(spPr, "xfrm")).empty() ? std::string("a:") : prefixOf(xml::child(spPr, "xfrm"));
    Drawing &drawing = m_sheet->drawing();
    if (m_fill) {
        pugi::xml_node current;
        for (pugi::xml_node c = spPr.first_child(); c; c = c.next_sibling())
            if (isFill(c)) {
                current = c;
                break;
            }
        pugi::xml_node anchor; // the element the fill follows
        for (pugi::xml_node c = spPr.first_child(); c; c = c.next_sibling())
            if (isGeometry(c))
                anchor = c;
        if (!visible) {
            // Returning here also protects the stash: hiding a fill twice must not replace the
            // kept fill with noFill.
            if (current && std::strcmp(xml::localName(current), "noFill") == 0)
                return;
            if (current) {
                // The fill is handed to the drawing before it is removed, so that showing it again
                // can bring back the same colours instead of the plain default.
                drawing.stash(m_shape, "fill", current);
                spPr.remove_child(current);
            }
            anchor ? spPr.insert_child_after((a + "noFill").c_str(), anchor)
                   : spPr.prepend_child((a + "noFill").c_str());
            return;
        }
        if (current && std::strcmp(xml::localName(current), "noFill") != 0)
            return;
        // The place is worked out before the old element goes, because a removed node no longer
        // has a next sibling. It is null when nothing follows, and the new fill is then appended.
        pugi::xml_node before =
            current ? current.next_sibling() : (anchor ? anchor.next_sibling() : spPr.first_child());
        if (current)
            spPr.remove_child(current);
        // When nothing was stashed under "fill" for this shape, it gets a solid white fill.
        if (!drawing.unstash(m_shape, "fill", spPr, before)) {
            pugi::xml_node solid = before ? spPr.insert_child_before((a + "solidFill").c_str(), before)
                                          : spPr.append_child((a + "solidFill").c_str());
            solid.append_child((a + "srgbClr").c_str()).append_attribute("val") = "FFFFFF";
        }
        return;
    }

    // The schema places ln after geometry and fill, so a new one follows the last of these, or
    // comes first when there are none.
    pugi::xml_node ln = xml::child(spPr, "ln");
    if (!ln) {
        pugi::xml_node after;
        for (pugi::xml_node c = spPr.first_child(); c; c = c.next_sibling())
            if (isGeometry(c) || isFill(c))
                after = c;
        ln = after ? spPr.insert_child_after((a + "ln").c_str(), after) : spPr.prepend_child((a + "ln").c_str());
    }
    pugi::xml_node current;
    for (pugi::xml_node c = ln.first_child(); c; c = c.next_sibling())
        if (isFill(c)) {
            current = c;
            break;
        }
    if (!visible) {
        if (current && std::strcmp(xml::localName(current), "noFill") == 0)
            return;
        if (current) {
            drawing.stash(m_shape, "line", current);
            ln.remove_child(current);
        }
        // The fill is the first child of ln. Only that child is exchanged, so width and dash
        // settings survive hiding and showing.
        ln.prepend_child((a + "noFill").c_str());
        return;
    }
    if (current && std::strcmp(xml::localName(current), "noFill") != 0)
        return;
    if (current)
        ln.remove_child(current);
    if (!drawing.unstash(m_shape, "line", ln, ln.first_child())) {
        pugi::xml_node solid = ln.prepend_child((a + "solidFill").c_str());
        solid.append_child((a + "srgbClr").c_str()).append_attribute("val") = "000000";
        // Widths are in EMU, 12700 to the point, so 3175 is a quarter point. A width already set
        // is kept.
        if (!ln.attribute("w"))
            ln.append_attribute("w") = 3175;
    }
}

// Shape ---------------------------------------------------------------------------

QString Shape::Name() const
{
    m_sheet->checkAlive();
    return drawingXml::name(m_shape);
}

void Shape::setName(const QString &name)
{
    m_sheet->checkShapesWritable();
    pugi::xml_node c = drawingXml::cNvPr(m_shape);
    pugi::xml_attribute a = c.attribute("name");
    if (!a)
        a = c.append_attribute("name");
    a.set_value(xml::utf8(xml::escapeText(name)).c_str());
    // The drawing's index was built with the old name and must be dropped, or a lookup by name
    // could miss the shape. Whether another shape already has the new name is not checked here.
    m_sheet->drawing().invalidateIndex();
}

ShapeType Shape::Type() const { return drawingXml::type(m_shape); }

bool Shape::Visible() const
{
    m_sheet->checkAlive();
    return !drawingXml::cNvPr(m_shape).attribute("hidden").as_bool();
}

void Shape::setVisible(bool visible)
{
    m_sheet->checkShapesWritable();
    pugi::xml_node c = drawingXml::cNvPr(m_shape);
    if (visible) {
        // A missing attribute means visible, so showing a shape removes "hidden" instead of
        // writing 0.
        c.remove_attribute("hidden");
    } else {
        pugi::xml_attribute a = c.attribute("hidden");
        if (!a)
            a = c.append_attribute("hidden");
        a.set_value(1);
    }
}

double Shape::Top() const
{
    m_sheet->checkAlive();
    return m_sheet->drawing().box(m_sheet->data(), m_shape).top;
}
double Shape::Left() const
{
    m_sheet->checkAlive();
    return m_sheet->drawing().box(m_sheet->data(), m_shape).left;
}
double Shape::Width() const
{
    m_sheet->checkAlive();
    return m_sheet->drawing().box(m_sheet->data(), m_shape).width;
}
double Shape::Height() const
{
    m_sheet->checkAlive();
    return m_sheet->drawing().box(m_sheet->data(), m_shape).height;
}

namespace {
// Changes one side of the box at a time: the whole box is read, the callback alters its field, and
// the whole box is written back. A negative value, as from setLeft(-1), throws before setBox(), so
// the shape stays as it was.
void changeBox(Worksheet *sheet, pugi::xml_node shape, const std::function<void(ShapeBox &)> &change)
{
    sheet->checkShapesWritable();
    Drawing &d = sheet->drawing();
    ShapeBox b = d.box(sheet->data(), shape);
    change(b);
    if (b.left < 0 || b.top < 0 || b.width < 0 || b.height < 0)
        throw ExcelError(ExcelErrorCode::BadAddress, drawingXml::name(shape));
    d.setBox(sheet->data(), shape, b);
}
} // namespace

void Shape::setTop(double points)
{
    changeBox(m_sheet, m_shape, [&](ShapeBox &b) { b.top = points; });
}
void Shape::setLeft(double points)
{
    changeBox(m_sheet, m_shape, [&](ShapeBox &b) { b.left = points; });
}
// Left and top are written back as read, so the shape grows or shrinks at its right edge.
void Shape::setWidth(double points)
{
    changeBox(m_sheet, m_shape, [&](ShapeBox &b) { b.width = points; });
}
void Shape::setHeight(double points)
{
    changeBox(m_sheet, m_shape, [&](ShapeBox &b) { b.height = points; });
}

excel::TextFrame Shape::TextFrame() const
{
    m_sheet->checkAlive();
    // Called only for its exception: a shape without text fails here and not at the first use of
    // the frame. HasTextFrame() answers the same question without throwing.
    textBody(m_sheet, m_shape);
    return excel::TextFrame(m_sheet, m_shape);
}

bool Shape::HasTextFrame() const
{
    m_sheet->checkAlive();
    return static_cast<bool>(xml::child(m_shape, "txBody"));
}

void Shape::Select() const
{
    m_sheet->checkAlive();
    m_sheet->setSelectedShape(m_shape);
}

// Shapes --------------------------------------------------------------------------

int Shapes::Count() const
{
    m_sheet->checkAlive();
    // A sheet without a drawing has a null pointer here and simply counts no shapes.
    return m_sheet->data().drawing ? m_sheet->data().drawing->count() : 0;
}

excel::Shape Shapes::Item(int index) const
{
    m_sheet->checkAlive();
    const Drawing *drawing = m_sheet->data().drawing.get();
    // Callers count from 1 as in Excel and the drawing from 0, so Shapes(1) is shapeAt(0). A null
    // node, also for a sheet without a drawing, becomes IndexOutOfRange.
    const pugi::xml_node shape = drawing ? drawing->shapeAt(index - 1) : pugi::xml_node();
    if (!shape)
        throw ExcelError(ExcelErrorCode::IndexOutOfRange, QStringLiteral("Shapes(%1)").arg(index));
    return excel::Shape(*m_sheet, shape);
}

excel::Shape Shapes::Item(const QString &name) const { return m_sheet->Shapes(name); }

// TextBoxes -----------------------------------------------------------------------

int TextBoxes::Count() const
{
    m_sheet->checkAlive();
    return m_sheet->data().drawing ? m_sheet->data().drawing->textBoxCount() : 0;
}

// The index counts text boxes alone, so TextBoxes(2) may be a later number in Shapes.
excel::TextBox TextBoxes::Item(int index) const
{
    m_sheet->checkAlive();
    const Drawing *drawing = m_sheet->data().drawing.get();
    const pugi::xml_node box = drawing ? drawing->textBoxAt(index - 1) : pugi::xml_node();
    if (!box)
        throw ExcelError(ExcelErrorCode::IndexOutOfRange, QStringLiteral("TextBoxes(%1)").arg(index));
    return excel::TextBox(*m_sheet, box);
}

excel::TextBox TextBoxes::Item(const QString &name) const
{
    const excel::Shape shape = m_sheet->Shapes(name);
    // The name is looked up among all shapes, so a picture or another kind with that name is found
    // as well. It is then reported as ShapeNotFound, with "Sheet!TextBoxes(name)" as the detail.
    if (shape.Type() != ShapeType::TextBox)
        throw ExcelError(ExcelErrorCode::ShapeNotFound,
                         m_sheet->Name() + QStringLiteral("!TextBoxes(") + name + QLatin1Char(')'));
    return excel::TextBox(*m_sheet, shape.node());
}

} // namespace platform::excel
