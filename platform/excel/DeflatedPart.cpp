#include "platform/excel/DeflatedPart.h"

#include "platform/excel/ExcelError.h"

#include <QThreadPool>

#include <zlib.h>

#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace platform::excel {

namespace {

// A thread's deflate state, made once and reset for each part: a state is
// some 400 KB, which made and freed for every part of a batch cost a page
// fault for each of its pages every time.
class Deflater
{
public:
    Deflater()
    {
        // The settings libzip deflates an entry with (level 6, no zlib header,
        // the largest window and memory level), so that a part deflated here
        // is the same bytes the zip would have made of it.
        m_ready = deflateInit2(&m_z, 6, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Deflater()
    {
        if (m_ready)
            deflateEnd(&m_z);
    }
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    z_stream *fresh() { return m_ready && deflateReset(&m_z) == Z_OK ? &m_z : nullptr; }

private:
    z_stream m_z{};
    bool m_ready = false;
};

} // namespace

Deflated deflatePart(const QByteArray &bytes)
{
    thread_local Deflater deflater;
    z_stream *z = deflater.fresh();
    if (!z || bytes.size() > std::numeric_limits<uInt>::max())
        throw ExcelError(ExcelErrorCode::FileWrite, QStringLiteral("deflate"));
    Deflated out;
    out.size = bytes.size();
    out.crc = quint32(crc32_z(0, reinterpret_cast<const Bytef *>(bytes.constData()), size_t(bytes.size())));
    out.data.resize(qsizetype(deflateBound(z, uLong(bytes.size()))));
    z->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    z->avail_in = uInt(bytes.size());
    z->next_out = reinterpret_cast<Bytef *>(out.data.data());
    z->avail_out = uInt(out.data.size());
    const int ended = deflate(z, Z_FINISH);
    const uLong made = z->total_out;
    // Nothing of the part stays with the state.
    z->next_in = nullptr;
    z->next_out = nullptr;
    if (ended != Z_STREAM_END)
        throw ExcelError(ExcelErrorCode::FileWrite, QStringLiteral("deflate"));
    out.data.resize(qsizetype(made));
    out.data.squeeze();
    return out;
}

QByteArray inflatePart(const Deflated &part)
{
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        throw ExcelError(ExcelErrorCode::BadPackage, QStringLiteral("inflate"));
    const auto closer = std::unique_ptr<z_stream, int (*)(z_stream *)>(&z, inflateEnd);
    QByteArray out(qsizetype(part.size), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(part.data.constData()));
    z.avail_in = uInt(part.data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    int ended = inflate(&z, Z_FINISH);
    if (ended == Z_BUF_ERROR && z.avail_out == 0) {
        // Full before its end: one byte of room more tells a stream that
        // only ends from one that inflates to more than its size.
        char beyond = 0;
        z.next_out = reinterpret_cast<Bytef *>(&beyond);
        z.avail_out = 1;
        ended = inflate(&z, Z_FINISH);
        if (ended == Z_STREAM_END && z.avail_out == 0)
            ended = Z_DATA_ERROR;
    }
    if (ended != Z_STREAM_END || qint64(z.total_out) != part.size
        || quint32(crc32_z(0, reinterpret_cast<const Bytef *>(out.constData()), size_t(out.size()))) != part.crc)
        throw ExcelError(ExcelErrorCode::BadPackage, QStringLiteral("a deflated part"));
    return out;
}

DeflatedPart DeflatedPart::of(QByteArray bytes)
{
    return ofMade([bytes = std::move(bytes)]() mutable { return std::exchange(bytes, QByteArray()); });
}

DeflatedPart DeflatedPart::now(const QByteArray &bytes)
{
    std::promise<Deflated> promise;
    DeflatedPart part;
    part.m_deflated = promise.get_future().share();
    try {
        promise.set_value(deflatePart(bytes));
    } catch (...) {
        promise.set_exception(std::current_exception());
    }
    return part;
}

DeflatedPart DeflatedPart::ofMade(std::function<QByteArray()> make)
{
    auto promise = std::make_shared<std::promise<Deflated>>();
    DeflatedPart part;
    part.m_deflated = promise->get_future().share();
    // Shared by the pool's copy of the task and the caller's: whichever runs
    // it makes the part once.
    auto maker = std::make_shared<std::function<QByteArray()>>(std::move(make));
    const auto run = [promise, maker] {
        try {
            promise->set_value(deflatePart((*maker)()));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
        // What the part was made from goes now, not with the last copy.
        *maker = nullptr;
    };
    // When the pool lends no thread now (each busy with the parts before),
    // the caller deflates it itself: the parts waiting never pile up.
    if (!QThreadPool::globalInstance()->tryStart(std::function<void()>(run)))
        run();
    return part;
}

} // namespace platform::excel
