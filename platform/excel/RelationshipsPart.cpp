/*
 * Keeps a part's links to other parts, reads and writes them as .rels XML, and works out part
 * names and target paths. The public vector holds the data; a hash from id to position trails
 * behind it, and add() and find() call index() to catch up before they look. Parsing fills the
 * vector alone, so the first such call builds the hash.
 */
#include "platform/excel/RelationshipsPart.h"

#include "platform/excel/XmlUtil.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace platform::excel {

void RelationshipsPart::index() const
{
    // Fewer entries than were indexed means the stored positions may point past the end, so
    // indexing restarts from zero.
    if (relationships.size() < m_indexed) {
        m_firstOfId.clear();
        m_indexed = 0;
    }
    for (; m_indexed < relationships.size(); ++m_indexed) {
        const QString &id = relationships[m_indexed].id;
        // With duplicate ids the earliest position stays, which makes find() return the first one.
        if (!m_firstOfId.contains(id))
            m_firstOfId.insert(id, m_indexed);
    }
}

QString RelationshipsPart::add(const QString &type, const QString &target)
{
    // A list cut short gives its free ids afresh.
    if (relationships.size() < m_indexed)
        m_freeFrom = 1;
    index();
    // With rId1 and rId3 present, n starts at 3, which is taken, so rId4 is returned and
    // m_freeFrom becomes 5.
    qsizetype n = std::max(qsizetype(relationships.size()) + 1, m_freeFrom);
    QString id = QStringLiteral("rId%1").arg(n);
    while (m_firstOfId.contains(id))
        id = QStringLiteral("rId%1").arg(++n);
    m_freeFrom = n + 1;
    relationships.push_back({id, type, target, false});
    return id;
}

// The pointer leads into the vector, so a later add() may invalidate it.
const Relationship *RelationshipsPart::find(const QString &id) const
{
    index();
    const auto it = m_firstOfId.constFind(id);
    return it == m_firstOfId.cend() ? nullptr : &relationships[*it];
}

const Relationship *RelationshipsPart::findByType(const QString &type) const
{
    for (const Relationship &r : relationships)
        if (r.type == type)
            return &r;
    return nullptr;
}

QByteArray RelationshipsPart::toXml() const
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Relationships");
    root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/relationships";
    for (const Relationship &r : relationships) {
        pugi::xml_node n = root.append_child("Relationship");
        n.append_attribute("Id") = xml::utf8(r.id).c_str();
        n.append_attribute("Type") = xml::utf8(r.type).c_str();
        n.append_attribute("Target") = xml::utf8(r.target).c_str();
        if (r.external)
            n.append_attribute("TargetMode") = "External";
    }
    return xml::serialize(doc);
}

RelationshipsPart RelationshipsPart::fromXml(const QByteArray &bytes, const QString &partName)
{
    RelationshipsPart part;
    if (bytes.isEmpty())
        return part;
    pugi::xml_document doc;
    xml::parse(doc, bytes, partName);
    // Elements with other names are skipped; a missing TargetMode leaves the link internal.
    for (pugi::xml_node n = xml::child(doc, "Relationships").first_child(); n; n = n.next_sibling()) {
        if (std::strcmp(xml::localName(n), "Relationship") != 0)
            continue;
        part.relationships.push_back({xml::text(n.attribute("Id")), xml::text(n.attribute("Type")),
                                      xml::text(n.attribute("Target")),
                                      xml::text(n.attribute("TargetMode")) == QLatin1String("External")});
    }
    return part;
}

QString RelationshipsPart::relsNameFor(const QString &partName)
{
    // Without a slash the folder is empty and mid(0) takes the whole name: "a.xml" gives
    // "_rels/a.xml.rels".
    const qsizetype slash = partName.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : partName.left(slash + 1);
    return folder + QStringLiteral("_rels/") + partName.mid(slash + 1) + QStringLiteral(".rels");
}

QString RelationshipsPart::resolve(const QString &sourcePart, const QString &target)
{
    // A target with a leading slash starts from the package root, so "/xl/styles.xml" gives
    // "xl/styles.xml" whatever the source. A ".." with no folder left is ignored.
    QStringList parts;
    if (!target.startsWith(QLatin1Char('/'))) {
        parts = sourcePart.split(QLatin1Char('/'));
        parts.removeLast();
    }
    for (const QString &piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String(".."))
            parts.isEmpty() ? void() : parts.removeLast();
        else if (piece != QLatin1String("."))
            parts << piece;
    }
    return parts.join(QLatin1Char('/'));
}

} // namespace platform::excel
