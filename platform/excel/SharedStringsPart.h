#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace platform::excel {

// xl/sharedStrings.xml: every distinct cell text once; cells refer to it by index.
class SharedStringsPart
{
public:
    // The index of text, adding it when new.
    int add(const QString &text);
    const std::vector<QString> &strings() const { return m_strings; }
    int referenceCount() const { return m_references; }

    QByteArray toXml() const;
    // Reads the texts (rich-text runs joined, phonetic runs left out).
    // Throws ExcelError(BadPackage) when the XML cannot be read.
    static std::vector<QString> fromXml(const QByteArray &bytes);

private:
    std::vector<QString> m_strings;
    QHash<QString, int> m_index;
    int m_references = 0;
};

} // namespace platform::excel
