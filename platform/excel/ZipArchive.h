#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace platform::excel {

// The zip container of a package, held in memory: part name ("xl/workbook.xml")
// → bytes. Reading and writing go through libzip; nothing touches the disk here,
// so that an encrypting layer can wrap the bytes.
class ZipArchive
{
public:
    // Reads every entry of a zip held in bytes. Throws ExcelError(BadPackage) when
    // the bytes are not a readable zip.
    static ZipArchive fromBytes(const QByteArray &bytes);

    // The zip as bytes (entries deflated, in name order with [Content_Types].xml first).
    // Throws ExcelError(FileWrite) when libzip fails.
    QByteArray toBytes() const;

    bool contains(const QString &name) const { return m_entries.count(name) != 0; }
    // The bytes of an entry; empty when there is none.
    QByteArray entry(const QString &name) const;
    void setEntry(const QString &name, const QByteArray &bytes) { m_entries[name] = bytes; }
    QStringList names() const;

private:
    std::map<QString, QByteArray> m_entries;
};

} // namespace platform::excel
