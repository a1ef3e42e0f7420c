/*
 * Puts a thin layer over pugixml: lookups that ignore namespace prefixes, conversion of node and
 * attribute text to QString, the _xHHHH_ escaping of characters XML cannot hold, and parsing and
 * serializing of whole documents. Text that may hold such characters goes through setEscapedText
 * on writing and escapedText on reading, which must stay inverses. A parse failure throws
 * ExcelError, while a failed lookup yields an empty handle.
 */
#include "platform/excel/XmlUtil.h"

#include "platform/excel/ExcelError.h"

#include <cstring>

namespace platform::excel::xml {

const char *localName(const pugi::xml_node &node)
{
    const char *name = node.name();
    const char *colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

pugi::xml_node child(const pugi::xml_node &node, const char *name)
{
    // The type test skips text and comments; the local name test lets "row" find x:row too.
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(localName(c), name) == 0)
            return c;
    return {};
}

pugi::xml_attribute attribute(const pugi::xml_node &node, const char *name)
{
    // An exact name wins over a prefixed one, so asking for id returns a plain id even where r:id
    // is present.
    if (pugi::xml_attribute exact = node.attribute(name))
        return exact;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char *n = a.name();
        const char *colon = std::strchr(n, ':');
        if (colon && std::strcmp(colon + 1, name) == 0)
            return a;
    }
    return {};
}

QString text(const pugi::xml_attribute &attr) { return QString::fromUtf8(attr.value()); }

QString text(const pugi::xml_node &node) { return QString::fromUtf8(node.child_value()); }

namespace {

// A carriage return is legal XML, but every reader turns CR LF and a lone CR
// into LF when it loads the part, so that "2,000万円" CR LF "～500万円" would come
// back as LF alone: it is written as "_x000D_", as the format's own writers do.
bool xmlCannotCarry(char16_t u) { return (u < 0x20 && u != u'\t' && u != u'\n') || u == 0xFFFE || u == 0xFFFF; }

bool isHex(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// True when text holds "_xHHHH_" at i.
bool escapeAt(const QString &text, qsizetype i)
{
    // An escape is seven characters long, as in _x000D_. The length test comes first so that the
    // indexes up to i + 6 stay in range.
    if (i + 7 > text.size() || text[i] != QLatin1Char('_')
        || (text[i + 1] != QLatin1Char('x') && text[i + 1] != QLatin1Char('X')) || text[i + 6] != QLatin1Char('_'))
        return false;
    for (qsizetype k = i + 2; k < i + 6; ++k)
        if (!isHex(text[k]))
            return false;
    return true;
}

QString hex4(char16_t u)
{
    // toUpper also raises the x, which the replace turns back: 0x0D goes through _x000d_ and
    // _X000D_ to _x000D_.
    return QStringLiteral("_x%1_")
        .arg(uint(u), 4, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QLatin1String("_X"), QLatin1String("_x"));
}

} // namespace

QString escapeText(const QString &text)
{
    qsizetype i = 0;
    for (; i < text.size(); ++i)
        if (xmlCannotCarry(text[i].unicode()) || escapeAt(text, i))
            break;
    if (i == text.size())
        return text;
    // Text that already looks like an escape gets its first underscore escaped, so a literal
    // _x000D_ is written as _x005F_x000D_ and comes back unchanged.
    QString out = text.left(i);
    out.reserve(text.size() + 16);
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (xmlCannotCarry(u) || escapeAt(text, i))
            out += hex4(u);
        else
            out += text[i];
    }
    return out;
}

QString unescapeText(const QString &text)
{
    if (!text.contains(QLatin1Char('_')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (escapeAt(text, i)) {
            out += QChar(char16_t(text.mid(i + 2, 4).toUInt(nullptr, 16)));
            // Six here plus the loop's own step pass the seven characters. The result is not
            // scanned again, so _x005F_x000D_ gives the literal _x000D_.
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString escapedText(const pugi::xml_node &node) { return unescapeText(text(node)); }

void setEscapedText(pugi::xml_node node, const QString &value) { node.text().set(utf8(escapeText(value)).c_str()); }

void parse(pugi::xml_document &doc, const QByteArray &bytes, const QString &partName)
{
    // parse_ws_pcdata_single keeps blank text that is its element's only child; a cell text of one
    // space would otherwise be read as empty.
    const pugi::xml_parse_result result =
        doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_ws_pcdata_single,
                        pugi::encoding_utf8);
    if (!result)
        throw ExcelError(ExcelErrorCode::BadPackage,
                         partName + QStringLiteral(": ") + QString::fromUtf8(result.description()));
}

namespace {

struct ByteWriter : pugi::xml_writer
{
    QByteArray *out;
    void write(const void *data, size_t size) override
    {
        out->append(static_cast<const char *>(data), qsizetype(size));
    }
};

} // namespace

QByteArray serialize(const pugi::xml_document &doc)
{
    QByteArray out;
    out.reserve(4096);
    // The declaration is written by hand for its standalone attribute, and format_no_declaration
    // keeps pugixml from adding a second one.
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
    ByteWriter writer;
    writer.out = &out;
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out;
}

} // namespace platform::excel::xml
