#pragma once

#include "platform/excel/DeflatedPart.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace platform::excel {

// The zip container of a package, held in memory: part name ("xl/workbook.xml")
// → bytes. Reading and writing go through libzip; nothing touches the disk here,
// so that an encrypting layer can wrap the bytes.
//
// A package read from bytes inflates a part only when it is asked for, so parts that
// nothing refers to cost nothing. A package is refused at once, before anything is
// inflated, when its parts would inflate to more than kMaxInflatedBytes together, or
// to more than kMaxRatio times their compressed size when that is over kRatioFloorBytes:
// a small file that claims to hold hundreds of megabytes is a zip bomb, not a workbook.
class ZipArchive
{
public:
    static constexpr qint64 kMaxInflatedBytes = qint64(256) * 1024 * 1024;
    static constexpr qint64 kRatioFloorBytes = qint64(32) * 1024 * 1024;
    static constexpr qint64 kMaxRatio = 200;

    // Reads the directory of a zip held in bytes. Throws ExcelError(BadPackage) when the
    // bytes are not a readable zip or break the limits above.
    static ZipArchive fromBytes(const QByteArray &bytes);

    // The zip as bytes (entries deflated, in name order with [Content_Types].xml first).
    // The entries are deflated on the threads of the application's pool and the
    // caller's together, each the same bytes as deflated one after the other;
    // the large ones begin as they are set.
    // Throws ExcelError(FileWrite) when libzip fails.
    QByteArray toBytes() const;

    bool contains(const QString &name) const { return m_entries.count(name) != 0; }
    // The bytes of an entry (inflated now when it was read and not asked for before);
    // empty when there is none. Throws ExcelError(BadPackage) when the entry is damaged.
    QByteArray entry(const QString &name) const;
    // The size an entry inflates to (as the directory declares it; 0 when there is none),
    // known before it is inflated.
    qint64 size(const QString &name) const;
    // An entry of 16 KB and more begins its deflate on the pool at once (one
    // holding the same bytes as an entry set before shares its deflate).
    void setEntry(const QString &name, const QByteArray &bytes);
    // An entry deflated ahead: toBytes copies its deflated bytes as they are.
    void setEntry(const QString &name, const DeflatedPart &part);
    QStringList names() const;

private:
    struct Source;
    struct Entry
    {
        mutable QByteArray bytes;
        DeflatedPart deflated; // set for an entry deflated ahead
        mutable bool inflated = true;
        qint64 index = -1; // in the source zip
        qint64 size = 0;
    };
    std::shared_ptr<Source> m_source;
    std::map<QString, Entry> m_entries;
    // The deflates begun by setEntry, by the bytes deflated.
    QHash<QByteArray, DeflatedPart> m_deflating;
};

} // namespace platform::excel
