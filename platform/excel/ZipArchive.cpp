#include "platform/excel/ZipArchive.h"

#include "platform/excel/ExcelError.h"

#include <zip.h>

#include <memory>
#include <vector>

namespace platform::excel {

namespace {

struct ArchiveCloser
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

} // namespace

ZipArchive ZipArchive::fromBytes(const QByteArray &bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        throw ExcelError(ExcelErrorCode::BadPackage, QStringLiteral("zip buffer"));
    }
    ArchivePtr archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        zip_source_free(source);
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw ExcelError(ExcelErrorCode::BadPackage, why);
    }
    zip_error_fini(&error);

    ZipArchive result;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            throw ExcelError(ExcelErrorCode::BadPackage, QStringLiteral("zip entry %1").arg(i));
        const QString name = QString::fromUtf8(st.name);
        if (name.endsWith(QLatin1Char('/')))
            continue;
        if (st.size > zip_uint64_t(512) * 1024 * 1024)
            throw ExcelError(ExcelErrorCode::BadPackage, QStringLiteral("entry too large: ") + name);
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(archive.get(), zip_uint64_t(i), 0);
        if (!file)
            throw ExcelError(ExcelErrorCode::BadPackage, name);
        const zip_int64_t read = zip_fread(file, data.data(), st.size);
        zip_fclose(file);
        if (read < 0 || zip_uint64_t(read) != st.size)
            throw ExcelError(ExcelErrorCode::BadPackage, name);
        result.m_entries[name] = data;
    }
    return result;
}

QByteArray ZipArchive::toBytes() const
{
    // libzip writes nothing for an archive without entries: give the bare end record.
    if (m_entries.empty())
        return QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        zip_error_fini(&error);
        throw ExcelError(ExcelErrorCode::FileWrite, QStringLiteral("zip buffer"));
    }
    // The buffer source must outlive the archive: we read the finished zip from it.
    zip_source_keep(buffer);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(buffer);
        throw ExcelError(ExcelErrorCode::FileWrite, QStringLiteral("zip open"));
    }
    auto fail = [&](const QString &what) {
        zip_discard(archive);
        zip_source_free(buffer);
        throw ExcelError(ExcelErrorCode::FileWrite, what);
    };

    // Readers look for the content types first; keep it the first entry.
    std::vector<const std::pair<const QString, QByteArray> *> order;
    const auto ct = m_entries.find(QStringLiteral("[Content_Types].xml"));
    if (ct != m_entries.end())
        order.push_back(&*ct);
    for (const auto &e : m_entries)
        if (&e != (ct != m_entries.end() ? &*ct : nullptr))
            order.push_back(&e);

    for (const auto *e : order) {
        zip_source_t *data = zip_source_buffer(archive, e->second.constData(), zip_uint64_t(e->second.size()), 0);
        if (!data)
            fail(e->first);
        const zip_int64_t index = zip_file_add(archive, e->first.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(data);
            fail(e->first);
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(buffer);
        throw ExcelError(ExcelErrorCode::FileWrite, QStringLiteral("zip close"));
    }

    QByteArray out;
    zip_stat_t st;
    if (zip_source_stat(buffer, &st) != 0 || zip_source_open(buffer) != 0) {
        zip_source_free(buffer);
        throw ExcelError(ExcelErrorCode::FileWrite, QStringLiteral("zip read back"));
    }
    out.resize(qsizetype(st.size));
    const zip_int64_t got = zip_source_read(buffer, out.data(), st.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    if (got < 0 || zip_uint64_t(got) != st.size)
        throw ExcelError(ExcelErrorCode::FileWrite, QStringLiteral("zip read back"));
    return out;
}

QByteArray ZipArchive::entry(const QString &name) const
{
    const auto it = m_entries.find(name);
    return it == m_entries.end() ? QByteArray() : it->second;
}

QStringList ZipArchive::names() const
{
    QStringList list;
    for (const auto &e : m_entries)
        list << e.first;
    return list;
}

} // namespace platform::excel
