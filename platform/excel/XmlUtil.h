#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

// Small helpers shared by the part modules: namespace-prefix-blind element lookup
// (other producers may bind other prefixes) and QString conversions.
namespace platform::excel::xml {

// The element name without its namespace prefix ("xdr:sp" → "sp").
const char *localName(const pugi::xml_node &node);
// The first child element whose local name is name; an empty node when there is none.
pugi::xml_node child(const pugi::xml_node &node, const char *name);
// The attribute whose local name is name ("r:id" and "id" both match "id" when no exact match exists).
pugi::xml_attribute attribute(const pugi::xml_node &node, const char *name);

QString text(const pugi::xml_attribute &attr);
QString text(const pugi::xml_node &node); // the node's child text
inline std::string utf8(const QString &s) { return s.toStdString(); }

// Parses bytes into doc; throws ExcelError(BadPackage) naming the part on failure.
void parse(pugi::xml_document &doc, const QByteArray &bytes, const QString &partName);
// The document as bytes with the XML declaration, without indentation.
QByteArray serialize(const pugi::xml_document &doc);

} // namespace platform::excel::xml
