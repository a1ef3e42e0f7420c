#pragma once

#include "platform/excel/CellAddress.h"
#include "platform/excel/Constants.h"
#include "platform/excel/DeflatedPart.h"

#include <QByteArray>
#include <QHash>
#include <QRgb>
#include <QString>

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <vector>

namespace platform::excel {

struct SheetData;
struct RelationshipsPart;

// A picture's bytes as the package holds them in xl/media.
struct MediaItem
{
    QByteArray data;
    QString extension; // "png", "jpeg", "gif", "emf"
};

// Where a shape sits, in points from the sheet's top-left corner.
struct ShapeBox
{
    double left = 0, top = 0, width = 0, height = 0;
};

// How far a shape placed by its cells stands inside their edges, in points.
struct CellInsets
{
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The drawing part of one sheet (xl/drawings/drawingN.xml): its anchors with text
// boxes and pictures, kept as XML so that what we do not model (geometry, effects)
// survives a round trip, plus the pictures' media by relationship id.
class Drawing
{
public:
    Drawing();
    Drawing(const Drawing &) = delete;
    Drawing &operator=(const Drawing &) = delete;

    // A deep copy (for sheet copies into another workbook). The copy starts with this
    // drawing's index (see find), so that it is not built again for the copy; the copy
    // of a compacted drawing is compacted too (its XML, read back at its first use).
    std::unique_ptr<Drawing> clone() const;
    // A copy of `frozen`, a drawing that nothing changes any more and that the pointer
    // keeps alive (a kept reading of a file): its XML is copied at the first use, so
    // that a copied sheet nobody looks at costs no copy. Otherwise what clone gives.
    static std::unique_ptr<Drawing> deferredCopy(std::shared_ptr<const Drawing> frozen);

    // Reads a drawing part; media(relationship id) gives a picture's bytes.
    // Throws ExcelError(BadPackage) when the XML cannot be read.
    static std::unique_ptr<Drawing> fromXml(const QByteArray &bytes, const QString &partName,
                                            const std::map<QString, MediaItem> &media);
    QByteArray toXml() const;
    // Keeps the drawing as its XML and lets go of the parsed document and its
    // index, for a drawing nothing will look at before it is saved: a filled
    // form's drawing of some hundred text boxes takes about a tenth of the
    // memory as XML, and toXml gives those bytes without writing the document
    // again. Any look at the shapes afterwards reads the XML back first;
    // nodes taken from the drawing before are no longer valid.
    void compact();
    // compact, and the XML deflated as the save writes it, on another thread
    // while the caller goes on (DeflatedPart): for a filled form that waits
    // for the save of the whole batch, a tenth of its XML's memory again,
    // and the save copies the deflated bytes as they are.
    void compactDeflated();
    // The deflated XML of a drawing compactDeflated left so (null otherwise).
    const DeflatedPart &deflatedXml() const { return m_deflated; }
    const std::map<QString, MediaItem> &media() const { return m_media; }

    // The shape elements (sp, pic, grpSp …) of all anchors, in z-order.
    std::vector<pugi::xml_node> shapes() const;
    int count() const;
    // The shape at a 0-based place of shapes(); empty beyond the end.
    pugi::xml_node shapeAt(int index) const;
    // The text boxes among shapes(), in z-order, and one by 0-based place
    // (empty beyond the end).
    int textBoxCount() const;
    pugi::xml_node textBoxAt(int index) const;
    // The shape named name, ignoring case (the first one when names repeat); empty when none.
    pugi::xml_node find(const QString &name) const;
    // The look-ups above go through an index of the drawing built once, at
    // the first look-up after a change, so that a writer filling hundreds of
    // shapes by name or by number walks the XML once per sheet. Call after
    // a shape was renamed, added or removed.
    void invalidateIndex() { m_indexDirty = true; }

    // New shapes for the template builder; positions in points on sheet.
    pugi::xml_node addTextBox(const SheetData &sheet, const QString &name, const ShapeBox &box);
    pugi::xml_node addPicture(const SheetData &sheet, const QString &name, const ShapeBox &box, const MediaItem &media);
    // A rectangle or an oval (outlined with a black 0.75 pt line, not filled) or a line from
    // the box's top-left to its bottom-right corner; kind is Rectangle, Oval or Line.
    pugi::xml_node addShape(const SheetData &sheet, const QString &name, const ShapeBox &box, ShapeType kind);
    // Anchors a shape to the cells of range (1-based): from the range's top-left corner to its
    // bottom-right corner, each moved inwards by inset, so that every client draws it inside
    // those cells whatever its column model. The shape's own transform follows this sheet's layout.
    void anchorToCells(const SheetData &sheet, pugi::xml_node shape, const CellRect &range, const CellInsets &inset);
    // The box in points that anchorToCells gives a shape on sheet.
    static ShapeBox cellBox(const SheetData &sheet, const CellRect &range, const CellInsets &inset);
    // Fills a shape with a solid colour (replacing its fill).
    void setFillColor(pugi::xml_node shape, QRgb color);

    // Position of a shape in points, and moving/resizing it.
    ShapeBox box(const SheetData &sheet, pugi::xml_node shape) const;
    void setBox(const SheetData &sheet, pugi::xml_node shape, const ShapeBox &box);

    // Keeps an element removed by hiding a fill or outline so that showing it again restores it.
    void stash(pugi::xml_node shape, const char *what, pugi::xml_node element);
    // Moves a stashed element back under parent (before `before` when given); false when none.
    bool unstash(pugi::xml_node shape, const char *what, pugi::xml_node parent, pugi::xml_node before);

private:
    // Filled from m_frozen at the first use when the drawing is a deferred copy,
    // or from m_xml or m_deflated when it was compacted.
    mutable pugi::xml_document m_doc;
    mutable std::shared_ptr<const Drawing> m_frozen;
    // The XML a frozen drawing's copies are read from, written at the first
    // copy: reading a form's hundred kilobytes builds its document in about
    // two thirds of the time a copy of its nodes takes.
    mutable QByteArray m_frozenXml;
    mutable QByteArray m_xml;
    mutable DeflatedPart m_deflated;
    int m_compactedCount = 0; // count() while compacted
    std::map<QString, MediaItem> m_media;
    // The text boxes and the names refer to shapes by their place, so that a copy
    // of the XML keeps them and only finds its own shape elements again.
    struct Index
    {
        std::vector<pugi::xml_node> shapes;
        std::vector<int> textBoxes;
        QHash<QString, int> byName;
    };
    mutable Index m_index;
    mutable bool m_indexDirty = true;
    int m_nextId = 2;
    std::map<QString, std::unique_ptr<pugi::xml_document>> m_stash;

    pugi::xml_node root() const;
    const Index &index() const;
    // Copies the XML of a deferred copy from its frozen drawing, or reads back
    // the XML of a compacted one (nothing otherwise).
    void materialize() const;
    // m_doc as a copy of source's XML, with source's index; with `readXml`, read
    // from source's XML (a frozen drawing, which keeps it for its copies).
    void copyFrom(const Drawing &source, bool readXml = false) const;
    void dropUnkeptObjects();
    pugi::xml_node newAnchor(const SheetData &sheet, const ShapeBox &box);
    // An xdr:sp in anchor with its name, a new id and its transform (txBox set for text boxes).
    pugi::xml_node newShape(pugi::xml_node anchor, const QString &name, const ShapeBox &box, bool textBox);
};

namespace drawingXml {
// The non-visual properties (name, id, hidden) of a shape element.
pugi::xml_node cNvPr(pugi::xml_node shape);
QString name(pugi::xml_node shape);
ShapeType type(pugi::xml_node shape);
} // namespace drawingXml

} // namespace platform::excel
