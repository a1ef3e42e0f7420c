#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace platform::excel {

// One relationship of a part's .rels: an id, a type URI and a target relative to the part's folder.
struct Relationship
{
    QString id;
    QString type;
    QString target;
    bool external = false;
};

// A .rels part ("xl/_rels/workbook.xml.rels"). A workbook of thousands of
// sheets, or a sheet of thousands of hyperlinks, makes a part of thousands of
// relationships: add() and find() cost the same however many it holds (an
// index of the ids is kept beside the list; it is not shared between threads).
struct RelationshipsPart
{
    // In the part's order. Relationships are appended (by add() or directly),
    // never given another id; a list cleared or cut short is indexed afresh.
    std::vector<Relationship> relationships;

    // Adds a relationship with the id "rIdN" of the smallest free N above the
    // count of relationships before it, and returns that id.
    QString add(const QString &type, const QString &target);
    // The first relationship of that id; null when there is none.
    const Relationship *find(const QString &id) const;
    const Relationship *findByType(const QString &type) const;

    QByteArray toXml() const;
    // Throws ExcelError(BadPackage) when the XML cannot be read.
    static RelationshipsPart fromXml(const QByteArray &bytes, const QString &partName);

    // The .rels part name of a part: "xl/workbook.xml" → "xl/_rels/workbook.xml.rels".
    static QString relsNameFor(const QString &partName);
    // A target resolved against the folder of its source part:
    // ("xl/worksheets/sheet1.xml", "../drawings/drawing1.xml") → "xl/drawings/drawing1.xml".
    static QString resolve(const QString &sourcePart, const QString &target);

private:
    // Takes the relationships appended since the last call into the index.
    void index() const;

    // The position of the first relationship of each id, of the first m_indexed.
    mutable QHash<QString, size_t> m_firstOfId;
    mutable size_t m_indexed = 0;
    // Where add() looks for a free N first: above the N it gave last, every
    // N from the count of relationships up is taken (they are only appended).
    qsizetype m_freeFrom = 1;
};

namespace relType {
inline const QString officeDocument =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument");
inline const QString worksheet =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet");
inline const QString styles =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles");
inline const QString sharedStrings =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings");
inline const QString drawing =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing");
inline const QString hyperlink =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink");
inline const QString image =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
} // namespace relType

} // namespace platform::excel
