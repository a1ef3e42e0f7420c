/*
 * Builds the table of distinct cell texts and converts it to and from XML. add hands out positions
 * in m_strings, with m_index as the reverse lookup, and toXml writes the texts in that same order,
 * so an index stored in a cell keeps pointing at its text. fromXml stands apart: it returns a
 * plain list and fills no SharedStringsPart.
 */
#include "platform/excel/SharedStringsPart.h"

#include "platform/excel/XmlUtil.h"

#include <cstring>

namespace platform::excel {

int SharedStringsPart::add(const QString &text)
{
    // Counted before the lookup so that repeats count too: adding A, B, A returns 0, 1, 0 and
    // leaves three references to two strings.
    ++m_references;
    const auto it = m_index.constFind(text);
    if (it != m_index.constEnd())
        return it.value();
    m_strings.push_back(text);
    const int index = int(m_strings.size()) - 1;
    m_index.insert(text, index);
    return index;
}

QByteArray SharedStringsPart::toXml() const
{
    pugi::xml_document doc;
    pugi::xml_node sst = doc.append_child("sst");
    sst.append_attribute("xmlns") = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    sst.append_attribute("count") = m_references;
    sst.append_attribute("uniqueCount") = int(m_strings.size());
    for (const QString &s : m_strings) {
        pugi::xml_node t = sst.append_child("si").append_child("t");
        // Leading or trailing blanks and line feeds survive only when marked.
        if (!s.isEmpty() && (s.front().isSpace() || s.back().isSpace() || s.contains(QLatin1Char('\n'))))
            t.append_attribute("xml:space") = "preserve";
        xml::setEscapedText(t, s);
    }
    return xml::serialize(doc);
}

std::vector<QString> SharedStringsPart::fromXml(const QByteArray &bytes)
{
    pugi::xml_document doc;
    xml::parse(doc, bytes, QStringLiteral("xl/sharedStrings.xml"));
    std::vector<QString> strings;
    for (pugi::xml_node si = xml::child(xml::child(doc, "sst"), "si"); si; si = si.next_sibling()) {
        QString text;
        for (pugi::xml_node c = si.first_child(); c; c = c.next_sibling()) {
            const char *name = xml::localName(c);
            if (std::strcmp(name, "t") == 0)
                text += xml::escapedText(c);
            else if (std::strcmp(name, "r") == 0)
                text += xml::escapedText(xml::child(c, "t"));
        }
        // An item without text still takes its place as an empty string; skipping it would shift
        // the index of every later text.
        strings.push_back(text);
    }
    return strings;
}

} // namespace platform::excel
