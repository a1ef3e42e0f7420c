#pragma once

#include <QByteArray>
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

// A .rels part ("xl/_rels/workbook.xml.rels").
struct RelationshipsPart
{
    std::vector<Relationship> relationships;

    // Adds a relationship with the next free id "rIdN" and returns that id.
    QString add(const QString &type, const QString &target);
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
