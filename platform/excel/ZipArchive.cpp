#include "platform/excel/ZipArchive.h"

#include "platform/excel/ExcelError.h"
#include "platform/excel/ZipCalls.h"

#include <QHash>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace platform::excel {

namespace {

struct ArchiveCloser
{
    void operator()(zip_t *z) const { libzip::zip_discard(z); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

// A source of libzip that gives an entry's deflated bytes with their CRC and
// size: libzip copies them into the zip without deflating anything.
struct DeflatedSource
{
    Deflated part;
    qint64 offset = 0;
    zip_error_t error;

    static zip_int64_t call(void *self, void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto *source = static_cast<DeflatedSource *>(self);
        switch (command) {
        case ZIP_SOURCE_OPEN: source->offset = 0; return 0;
        case ZIP_SOURCE_READ: {
            const qint64 n = std::min<qint64>(qint64(length), source->part.data.size() - source->offset);
            std::copy_n(source->part.data.constData() + source->offset, n, static_cast<char *>(data));
            source->offset += n;
            return n;
        }
        case ZIP_SOURCE_CLOSE: return 0;
        case ZIP_SOURCE_STAT: {
            auto *st = static_cast<zip_stat_t *>(data);
            libzip::zip_stat_init(st);
            st->valid =
                ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_ENCRYPTION_METHOD;
            st->size = zip_uint64_t(source->part.size);
            st->comp_size = zip_uint64_t(source->part.data.size());
            st->comp_method = ZIP_CM_DEFLATE;
            st->crc = source->part.crc;
            st->encryption_method = ZIP_EM_NONE;
            return sizeof(*st);
        }
        case ZIP_SOURCE_ERROR: return libzip::zip_error_to_data(&source->error, data, length);
        case ZIP_SOURCE_FREE:
            libzip::zip_error_fini(&source->error);
            delete source;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            // Open, read, close, stat, error and free, as zip_source_make_command_bitmap would give them.
            return ZIP_SOURCE_SUPPORTS_READABLE;
        default: libzip::zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }
};

zip_source_t *deflatedSource(zip_t *archive, const Deflated &part)
{
    auto *source = new DeflatedSource{part, 0, {}};
    libzip::zip_error_init(&source->error);
    zip_source_t *made = libzip::zip_source_function(archive, &DeflatedSource::call, source);
    if (!made) {
        libzip::zip_error_fini(&source->error);
        delete source;
    }
    return made;
}

// Parts from this size on are deflated on the pool's threads at a save; the
// smaller ones, whose deflate costs nothing, libzip deflates itself (and
// stores one that deflate would make larger).
constexpr qsizetype kPooledDeflateBytes = 16 * 1024;
// Parts from this size on are looked for among the parts before them, to
// deflate the same bytes once.
constexpr qsizetype kSharedDeflateBytes = 1024;

} // namespace

// The zip a package was read from, open for inflating its entries on demand.
struct ZipArchive::Source
{
    QByteArray bytes; // libzip reads from these; they live as long as the archive
    ArchivePtr archive;
};

ZipArchive ZipArchive::fromBytes(const QByteArray &bytes)
{
    auto source = std::make_shared<Source>();
    source->bytes = bytes;
    // A zip library that cannot be loaded leaves the package unread.
    libzip::load(ExcelErrorCode::BadPackage);
    zip_error_t error;
    libzip::zip_error_init(&error);
    zip_source_t *data =
        libzip::zip_source_buffer_create(source->bytes.constData(), zip_uint64_t(source->bytes.size()), 0, &error);
    if (!data) {
        libzip::zip_error_fini(&error);
        throw ExcelError(ExcelErrorCode::BadPackage, QStringLiteral("zip buffer"));
    }
    source->archive.reset(libzip::zip_open_from_source(data, ZIP_RDONLY, &error));
    if (!source->archive) {
        libzip::zip_source_free(data);
        const QString why = QString::fromUtf8(libzip::zip_error_strerror(&error));
        libzip::zip_error_fini(&error);
        throw ExcelError(ExcelErrorCode::BadPackage, why);
    }
    libzip::zip_error_fini(&error);

    ZipArchive result;
    result.m_source = source;
    zip_t *archive = source->archive.get();
    const zip_int64_t count = libzip::zip_get_num_entries(archive, 0);
    qint64 inflated = 0, compressed = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (libzip::zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || !st.name)
            throw ExcelError(ExcelErrorCode::BadPackage, QStringLiteral("zip entry %1").arg(i));
        const QString name = QString::fromUtf8(st.name);
        if (name.endsWith(QLatin1Char('/')))
            continue;
        // The sizes the directory declares bound what inflating may give: libzip stops
        // with an error at an entry that inflates beyond its declared size.
        if (st.size > zip_uint64_t(kMaxInflatedBytes) || inflated + qint64(st.size) > kMaxInflatedBytes)
            throw ExcelError(
                ExcelErrorCode::BadPackage,
                QStringLiteral("the parts inflate to more than %1 MB").arg(kMaxInflatedBytes / (1024 * 1024)));
        inflated += qint64(st.size);
        compressed += (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : qint64(st.size);
        Entry e;
        e.inflated = false;
        e.index = i;
        e.size = qint64(st.size);
        result.m_entries[name] = e;
    }
    if (inflated > kRatioFloorBytes && inflated > kMaxRatio * std::max<qint64>(compressed, 1))
        throw ExcelError(
            ExcelErrorCode::BadPackage,
            QStringLiteral("the parts inflate %1 times their size").arg(inflated / std::max<qint64>(compressed, 1)));
    return result;
}

void ZipArchive::setEntry(const QString &name, const QByteArray &bytes)
{
    Entry e;
    e.bytes = bytes;
    e.size = bytes.size();
    // A large part begins its deflate at once, on the pool's threads, while
    // the caller makes the next part; one with the same bytes as a part
    // before it shares that one's.
    if (bytes.size() >= kPooledDeflateBytes) {
        auto same = m_deflating.constFind(bytes);
        e.deflated = same != m_deflating.constEnd() ? *same : *m_deflating.insert(bytes, DeflatedPart::of(bytes));
    }
    m_entries[name] = e;
}

void ZipArchive::setEntry(const QString &name, const DeflatedPart &part)
{
    Entry e;
    e.deflated = part;
    e.inflated = false;
    m_entries[name] = e;
}

QByteArray ZipArchive::toBytes() const
{
    // libzip writes nothing for an archive without entries: give the bare end record.
    if (m_entries.empty())
        return QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    zip_error_t error;
    libzip::zip_error_init(&error);
    zip_source_t *buffer = libzip::zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        libzip::zip_error_fini(&error);
        throw ExcelError(ExcelErrorCode::FileWrite, QStringLiteral("zip buffer"));
    }
    // The buffer source must outlive the archive: we read the finished zip from it.
    libzip::zip_source_keep(buffer);
    zip_t *archive = libzip::zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    libzip::zip_error_fini(&error);
    if (!archive) {
        libzip::zip_source_free(buffer);
        throw ExcelError(ExcelErrorCode::FileWrite, QStringLiteral("zip open"));
    }
    auto fail = [&](const QString &what) {
        libzip::zip_discard(archive);
        libzip::zip_source_free(buffer);
        throw ExcelError(ExcelErrorCode::FileWrite, what);
    };

    // Readers look for the content types first; keep it the first entry.
    std::vector<const std::pair<const QString, Entry> *> order;
    const auto ct = m_entries.find(QStringLiteral("[Content_Types].xml"));
    if (ct != m_entries.end())
        order.push_back(&*ct);
    for (const auto &e : m_entries)
        if (&e != (ct != m_entries.end() ? &*ct : nullptr))
            order.push_back(&e);
    // Every entry carries the zip format's first date (1980-01-01 00:00), as the
    // spreadsheet program's own packages do: the same workbook written twice is the
    // same bytes, whatever the clock says.
    std::tm epoch{};
    epoch.tm_year = 80;
    epoch.tm_mday = 1;
    epoch.tm_isdst = -1;
    const time_t entryTime = std::mktime(&epoch);

    // Every entry is written, also those nobody asked for. The large ones
    // are deflated on the pool's threads, all at once, but for the last,
    // which the caller deflates meanwhile (a save of one large part waits
    // for no other thread).
    // A part that holds the same bytes as one before it (the sheets of a batch
    // of forms, which differ only in their drawings) shares that one's
    // deflate: the same bytes deflate to the same bytes.
    std::vector<QByteArray> contents;
    std::vector<DeflatedPart> deflated(order.size());
    contents.reserve(order.size());
    std::optional<size_t> ownPart;
    QHash<QByteArray, size_t> firstHolding;
    for (size_t k = 0; k < order.size(); ++k) {
        const auto *e = order[k];
        if (!e->second.deflated.isNull()) {
            // (The bytes of a part deflated as it was set are kept for one
            // that deflate does not make smaller.)
            contents.push_back(e->second.inflated ? e->second.bytes : QByteArray());
            deflated[k] = e->second.deflated;
            continue;
        }
        contents.push_back(entry(e->first));
        if (contents.back().size() >= kSharedDeflateBytes) {
            const auto same = firstHolding.constFind(contents.back());
            if (same != firstHolding.constEnd()) {
                const size_t first = *same;
                if (deflated[first].isNull()) {
                    deflated[first] = DeflatedPart::of(contents[first]);
                    if (ownPart == first)
                        ownPart.reset();
                }
                deflated[k] = deflated[first];
                continue;
            }
            firstHolding.insert(contents.back(), k);
        }
        if (contents.back().size() < kPooledDeflateBytes)
            continue;
        if (ownPart)
            deflated[*ownPart] = DeflatedPart::of(contents[*ownPart]);
        ownPart = k;
    }
    if (ownPart)
        deflated[*ownPart] = DeflatedPart::now(contents[*ownPart]);

    for (size_t k = 0; k < order.size(); ++k) {
        const auto *e = order[k];
        zip_source_t *data = nullptr;
        // A part that deflate does not make smaller (a picture) libzip
        // stores as it is.
        if (!deflated[k].isNull() && deflated[k].deflated().data.size() >= deflated[k].deflated().size) {
            if (contents[k].isNull())
                contents[k] = deflated[k].bytes();
            deflated[k] = DeflatedPart();
        }
        if (!deflated[k].isNull()) {
            data = deflatedSource(archive, deflated[k].deflated());
            contents[k] = QByteArray();
        } else {
            data = libzip::zip_source_buffer(archive, contents[k].constData(), zip_uint64_t(contents[k].size()), 0);
        }
        if (!data)
            fail(e->first);
        const zip_int64_t index =
            libzip::zip_file_add(archive, e->first.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            libzip::zip_source_free(data);
            fail(e->first);
        }
        // (An entry deflated ahead keeps the default, which takes its deflate.)
        if (deflated[k].isNull())
            libzip::zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
        libzip::zip_file_set_mtime(archive, zip_uint64_t(index), entryTime, 0);
    }
    if (libzip::zip_close(archive) != 0) {
        libzip::zip_discard(archive);
        libzip::zip_source_free(buffer);
        throw ExcelError(ExcelErrorCode::FileWrite, QStringLiteral("zip close"));
    }

    QByteArray out;
    zip_stat_t st;
    if (libzip::zip_source_stat(buffer, &st) != 0 || libzip::zip_source_open(buffer) != 0) {
        libzip::zip_source_free(buffer);
        throw ExcelError(ExcelErrorCode::FileWrite, QStringLiteral("zip read back"));
    }
    out.resize(qsizetype(st.size));
    const zip_int64_t got = libzip::zip_source_read(buffer, out.data(), st.size);
    libzip::zip_source_close(buffer);
    libzip::zip_source_free(buffer);
    if (got < 0 || zip_uint64_t(got) != st.size)
        throw ExcelError(ExcelErrorCode::FileWrite, QStringLiteral("zip read back"));
    return out;
}

QByteArray ZipArchive::entry(const QString &name) const
{
    const auto it = m_entries.find(name);
    if (it == m_entries.end())
        return QByteArray();
    const Entry &e = it->second;
    if (e.inflated)
        return e.bytes;
    if (!e.deflated.isNull())
        return e.deflated.bytes();
    QByteArray data(qsizetype(e.size), Qt::Uninitialized);
    zip_file_t *file = libzip::zip_fopen_index(m_source->archive.get(), zip_uint64_t(e.index), 0);
    if (!file)
        throw ExcelError(ExcelErrorCode::BadPackage, name);
    const zip_int64_t read = e.size ? libzip::zip_fread(file, data.data(), zip_uint64_t(e.size)) : 0;
    // One byte more must not come: the entry is not larger than the directory says.
    char extra = 0;
    const zip_int64_t beyond = libzip::zip_fread(file, &extra, 1);
    libzip::zip_fclose(file);
    if (read < 0 || read != e.size || beyond != 0)
        throw ExcelError(ExcelErrorCode::BadPackage, name);
    e.bytes = data;
    e.inflated = true;
    return e.bytes;
}

qint64 ZipArchive::size(const QString &name) const
{
    const auto it = m_entries.find(name);
    if (it == m_entries.end())
        return 0;
    const Entry &e = it->second;
    return e.inflated || e.deflated.isNull() ? e.size : e.deflated.deflated().size;
}

QStringList ZipArchive::names() const
{
    QStringList list;
    for (const auto &e : m_entries)
        list << e.first;
    return list;
}

} // namespace platform::excel
