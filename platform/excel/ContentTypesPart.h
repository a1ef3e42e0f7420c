#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace platform::excel {

// [Content_Types].xml: the media type of every part, by extension (defaults) or by
// part name (overrides, names with a leading "/").
struct ContentTypesPart
{
    std::map<QString, QString> defaults;  // "png" → "image/png"
    std::map<QString, QString> overrides; // "/xl/workbook.xml" → "…sheet.main+xml"

    // The media type of a part name ("/xl/media/image1.png"), override first.
    QString typeOf(const QString &partName) const;

    QByteArray toXml() const;
    // Throws ExcelError(BadPackage) when the XML cannot be read.
    static ContentTypesPart fromXml(const QByteArray &bytes);
};

namespace contentType {
inline const QString workbook =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
inline const QString templateWorkbook =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml");
inline const QString worksheet =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
inline const QString styles = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
inline const QString sharedStrings =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml");
inline const QString drawing = QStringLiteral("application/vnd.openxmlformats-officedocument.drawing+xml");
inline const QString relationships = QStringLiteral("application/vnd.openxmlformats-package.relationships+xml");
inline const QString coreProperties = QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml");
inline const QString extendedProperties =
    QStringLiteral("application/vnd.openxmlformats-officedocument.extended-properties+xml");
} // namespace contentType

} // namespace platform::excel
