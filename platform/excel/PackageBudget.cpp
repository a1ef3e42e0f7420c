/*
 * Keeps running totals of tags, attributes and sheet entries for one package and throws as soon as
 * a limit is passed. Markup is counted with plain byte scans, without a parser, so the count comes
 * before the costly work. What a sheet holds can be counted only after parsing, so the reader
 * reports each sheet back once it is filled.
 */
#include "platform/excel/PackageBudget.h"

#include "platform/excel/ExcelError.h"
#include "platform/excel/SheetData.h"
#include "platform/excel/ZipArchive.h"

#include <cstring>

namespace platform::excel {

namespace {

[[noreturn]] void refuse(const QString &part, const QString &why)
{
    throw ExcelError(ExcelErrorCode::BadPackage, part + QStringLiteral(": ") + why);
}

} // namespace

// Only a reference to the archive is kept, so the archive must outlive the budget.
PackageBudget::PackageBudget(const ZipArchive &zip)
    : m_zip(zip)
{
}

namespace {

qint64 occurrences(const QByteArray &xml, char ch)
{
    qint64 count = 0;
    const char *p = xml.constData();
    const char *const end = p + xml.size();
    while (p < end) {
        const void *hit = std::memchr(p, ch, size_t(end - p));
        if (!hit)
            break;
        ++count;
        p = static_cast<const char *>(hit) + 1;
    }
    return count;
}

} // namespace

qint64 PackageBudget::tags(const QByteArray &xml) { return occurrences(xml, '<'); }

// For example, <c r="A1" s="2">=x</c> counts 2: the '=' of the text lies outside the tags.
qint64 PackageBudget::attributes(const QByteArray &xml)
{
    // Each '=' inside a tag and outside a quoted value: a text of the sheet ("=====")
    // holds no attribute.
    qint64 count = 0;
    const char *p = xml.constData();
    const char *const end = p + xml.size();
    while (p < end) {
        p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
            break;
        for (++p; p < end && *p != '>'; ++p) {
            if (*p == '=') {
                ++count;
            } else if (*p == '"' || *p == '\'') {
                // Jumps to the matching quote, so that a '=' or '>' within a value neither counts
                // nor ends the tag. With no matching quote the scan ends with the count so far.
                const void *close = std::memchr(p + 1, *p, size_t(end - p - 1));
                if (!close)
                    return count;
                p = static_cast<const char *>(close);
            }
        }
    }
    return count;
}

qint64 PackageBudget::entries(const SheetData &sheet)
{
    qint64 count =
        qint64(sheet.rows.size() + sheet.columns.size() + sheet.merges.size() + sheet.kept.conditionalFormats.size());
    // Each row counts once itself and once for each of its cells: two rows of three cells and one
    // merged area make 2 + 1 + 6 = 9.
    for (const auto &row : sheet.rows)
        count += qint64(row.second.cells.size());
    return count;
}

QByteArray PackageBudget::xmlPart(const QString &name)
{
    if (!m_zip.contains(name))
        return QByteArray();
    // The size is asked of the archive first, because entry below inflates the part.
    if (m_zip.size(name) > kMaxXmlPartBytes)
        refuse(name, QStringLiteral("the part inflates to more than %1 MB").arg(kMaxXmlPartBytes / (1024 * 1024)));
    QByteArray bytes = m_zip.entry(name);
    const qint64 count = tags(bytes);
    if (count > kMaxPartTags)
        refuse(name, QStringLiteral("the part holds more than %1 tags").arg(kMaxPartTags));
    if (m_tags + count > kMaxTags)
        refuse(name, QStringLiteral("the parts hold more than %1 tags together").arg(kMaxTags));
    const qint64 attributeCount = attributes(bytes);
    if (attributeCount > kMaxPartAttributes)
        refuse(name, QStringLiteral("the part holds more than %1 attributes").arg(kMaxPartAttributes));
    if (m_attributes + attributeCount > kMaxAttributes)
        refuse(name, QStringLiteral("the parts hold more than %1 attributes together").arg(kMaxAttributes));
    // The totals grow only after all the checks, so a refused part adds nothing to them.
    m_tags += count;
    m_attributes += attributeCount;
    return bytes;
}

void PackageBudget::checkSheetCount(qint64 sheets, const QString &part)
{
    if (sheets > kMaxSheets)
        refuse(part, QStringLiteral("the workbook holds more than %1 sheets").arg(kMaxSheets));
}

void PackageBudget::addSheet(const SheetData &sheet, const QString &part)
{
    // Adds to the total of all sheets so far, so the part named in the error is the one that
    // passed the limit, not necessarily the largest.
    m_entries += entries(sheet);
    if (m_entries > kMaxEntries)
        refuse(part, QStringLiteral("the sheets hold more than %1 cells, rows, columns and merged areas together")
                         .arg(kMaxEntries));
}

} // namespace platform::excel
