/*
 * Turns the package's content type list into two maps and back, and looks up a part's media type
 * in them. fromXml() lower-cases extensions and typeOf() lower-cases the one it searches for, so
 * "image1.PNG" finds the entry for "png"; override names are compared exactly as written.
 */
#include "platform/excel/ContentTypesPart.h"

#include "platform/excel/XmlUtil.h"

namespace platform::excel {

QString ContentTypesPart::typeOf(const QString &partName) const
{
    const auto o = overrides.find(partName);
    if (o != overrides.end())
        return o->second;
    // Without an override the text after the last dot decides: "/xl/media/image1.png" gives "png".
    // A name without a dot, or with an unlisted extension, yields an empty string.
    const qsizetype dot = partName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const auto d = defaults.find(partName.mid(dot + 1).toLower());
    return d == defaults.end() ? QString() : d->second;
}

QByteArray ContentTypesPart::toXml() const
{
    pugi::xml_document doc;
    pugi::xml_node types = doc.append_child("Types");
    types.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/content-types";
    for (const auto &[ext, type] : defaults) {
        pugi::xml_node d = types.append_child("Default");
        d.append_attribute("Extension") = xml::utf8(ext).c_str();
        d.append_attribute("ContentType") = xml::utf8(type).c_str();
    }
    for (const auto &[part, type] : overrides) {
        pugi::xml_node o = types.append_child("Override");
        o.append_attribute("PartName") = xml::utf8(part).c_str();
        o.append_attribute("ContentType") = xml::utf8(type).c_str();
    }
    return xml::serialize(doc);
}

ContentTypesPart ContentTypesPart::fromXml(const QByteArray &bytes)
{
    pugi::xml_document doc;
    xml::parse(doc, bytes, QStringLiteral("[Content_Types].xml"));
    ContentTypesPart part;
    const pugi::xml_node types = xml::child(doc, "Types");
    for (pugi::xml_node n = types.first_child(); n; n = n.next_sibling()) {
        // Matching on the local name accepts any namespace prefix; when an extension or part name
        // is listed twice, the later entry wins.
        const QString local = QString::fromUtf8(xml::localName(n));
        if (local == QLatin1String("Default"))
            part.defaults[xml::text(n.attribute("Extension")).toLower()] = xml::text(n.attribute("ContentType"));
        else if (local == QLatin1String("Override"))
            part.overrides[xml::text(n.attribute("PartName"))] = xml::text(n.attribute("ContentType"));
    }
    return part;
}

} // namespace platform::excel
