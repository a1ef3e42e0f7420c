#include "platform/excel/PackageBudget.h"

#include "platform/excel/ExcelError.h"
#include "platform/excel/ZipArchive.h"

#include <cstring>

namespace platform::excel {

namespace {

[[noreturn]] void refuse(const QString &part, const QString &why)
{
    throw ExcelError(ExcelErrorCode::BadPackage, part + QStringLiteral(": ") + why);
}

} // namespace

PackageBudget::PackageBudget(const ZipArchive &zip)
    : m_zip(zip)
{
}

qint64 PackageBudget::tags(const QByteArray &xml)
{
    qint64 count = 0;
    const char *p = xml.constData();
    const char *const end = p + xml.size();
    while (p < end) {
        const void *hit = std::memchr(p, '<', size_t(end - p));
        if (!hit)
            break;
        ++count;
        p = static_cast<const char *>(hit) + 1;
    }
    return count;
}

QByteArray PackageBudget::xmlPart(const QString &name)
{
    if (!m_zip.contains(name))
        return QByteArray();
    if (m_zip.size(name) > kMaxXmlPartBytes)
        refuse(name, QStringLiteral("the part inflates to more than %1 MB").arg(kMaxXmlPartBytes / (1024 * 1024)));
    QByteArray bytes = m_zip.entry(name);
    const qint64 count = tags(bytes);
    if (count > kMaxPartTags)
        refuse(name, QStringLiteral("the part holds more than %1 tags").arg(kMaxPartTags));
    if (m_tags + count > kMaxTags)
        refuse(name, QStringLiteral("the parts hold more than %1 tags together").arg(kMaxTags));
    m_tags += count;
    return bytes;
}

void PackageBudget::addCells(qint64 cells, const QString &part)
{
    m_cells += cells;
    if (m_cells > kMaxCells)
        refuse(part, QStringLiteral("the sheets hold more than %1 cells together").arg(kMaxCells));
}

} // namespace platform::excel
