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
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(localName(c), name) == 0)
            return c;
    return {};
}

pugi::xml_attribute attribute(const pugi::xml_node &node, const char *name)
{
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

QString text(const pugi::xml_attribute &attr)
{
    return QString::fromUtf8(attr.value());
}

QString text(const pugi::xml_node &node)
{
    return QString::fromUtf8(node.child_value());
}

void parse(pugi::xml_document &doc, const QByteArray &bytes, const QString &partName)
{
    const pugi::xml_parse_result result = doc.load_buffer(bytes.constData(), size_t(bytes.size()),
                                                          pugi::parse_default | pugi::parse_ws_pcdata_single,
                                                          pugi::encoding_utf8);
    if (!result)
        throw ExcelError(ExcelErrorCode::BadPackage, partName + QStringLiteral(": ") + QString::fromUtf8(result.description()));
}

namespace {

struct ByteWriter : pugi::xml_writer
{
    QByteArray *out;
    void write(const void *data, size_t size) override { out->append(static_cast<const char *>(data), qsizetype(size)); }
};

} // namespace

QByteArray serialize(const pugi::xml_document &doc)
{
    QByteArray out;
    out.reserve(4096);
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
    ByteWriter writer;
    writer.out = &out;
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out;
}

} // namespace platform::excel::xml
