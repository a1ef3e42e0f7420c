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

// Texts of cells, shared strings, text boxes and headers as the package carries them.
// XML cannot hold U+0000 … U+001F other than tab, line feed and carriage return, nor
// U+FFFE and U+FFFF, not even as character references: the format writes them as
// "_xHHHH_" (U+000B, a line break pasted from other programs, is "_x000B_"). A
// carriage return is written "_x000D_" too: XML readers turn it into a line feed
// on loading, so a CR LF text of a cell would come back as LF alone. (A text box
// never holds one: its line ends are paragraphs, see Characters::setText.) An underscore that would
// start such an escape is itself written "_x005F_", so that a literal "_x0041_"
// reads back as itself.
QString escapeText(const QString &text);
// The reverse: every "_xHHHH_" becomes its character.
QString unescapeText(const QString &text);
// The child text of node, unescaped.
QString escapedText(const pugi::xml_node &node);
// Sets node's child text to text, escaped.
void setEscapedText(pugi::xml_node node, const QString &text);
inline std::string utf8(const QString &s) { return s.toStdString(); }

// Parses bytes into doc; throws ExcelError(BadPackage) naming the part on failure.
void parse(pugi::xml_document &doc, const QByteArray &bytes, const QString &partName);
// The document as bytes with the XML declaration, without indentation.
QByteArray serialize(const pugi::xml_document &doc);

} // namespace platform::excel::xml
