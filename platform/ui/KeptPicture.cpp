#include "platform/ui/KeptPicture.h"

#include "platform/fs/PrivateFolder.h"

#include <QBackingStore>
#include <QFile>
#include <QPixmap>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace platform::ui {

using platform::fs::Descriptor;

namespace {

// The file: the magic, then the header's numbers (native byte order: the file
// never leaves the user's machine), the key, the title and the watched files
// (each a count of bytes and its UTF-8), then the pixels from `pixelsAt` on,
// `bytesPerLine` a row, and nothing after them.
constexpr char Magic[8] = {'P', 'L', 'N', 'P', 'I', 'C', '0', '1'};
constexpr int KeyBytes = 32;
constexpr quint32 MaxSide = 16384;
constexpr quint32 MaxTextBytes = 1 << 20;

struct Numbers
{
    quint32 pixelsAt;
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
    quint32 format;
    quint32 ratioPerMille;
};

// The formats a window's backing store holds pixels in.
bool isKeptFormat(quint32 format)
{
    switch (QImage::Format(format)) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_RGB16:
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied:
    case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied: return true;
    default: return false;
    }
}

struct Mapping
{
    void *address;
    size_t length;
};

void unmap(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    ::munmap(mapping->address, mapping->length);
    delete mapping;
}

// Reads a count of bytes and the text after it from `at`; false past `end`.
bool readText(const uchar *&at, const uchar *end, QByteArray &text)
{
    quint32 length = 0;
    if (end - at < qsizetype(sizeof length))
        return false;
    std::memcpy(&length, at, sizeof length);
    at += sizeof length;
    if (length > MaxTextBytes || end - at < qsizetype(length))
        return false;
    text = QByteArray(reinterpret_cast<const char *>(at), length);
    at += length;
    return true;
}

void appendText(QByteArray &out, const QByteArray &text)
{
    const auto length = quint32(text.size());
    out.append(reinterpret_cast<const char *>(&length), sizeof length);
    out.append(text);
}

// The temporary files "<fileName>.<pid>.tmp" that a run killed during its write
// left in the folder `dir`: removed, so that no picture's worth of half-written
// bytes stays behind. One of a process that still runs is its write under way.
void removeLeftTemporaries(int dir, const char *fileName)
{
    const int listing = ::dup(dir);
    if (listing < 0)
        return;
    DIR *entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    const QByteArray prefix = QByteArray(fileName) + '.';
    QList<QByteArray> left;
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || !name.endsWith(".tmp"))
            continue;
        bool isNumber = false;
        const qlonglong pid = name.mid(prefix.size(), name.size() - prefix.size() - 4).toLongLong(&isNumber);
        if (isNumber && pid > 0 && pid != ::getpid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            left.append(name);
    }
    ::closedir(entries);
    for (const QByteArray &name : left)
        ::unlinkat(dir, name.constData(), 0);
}

} // namespace

std::optional<KeptPicture> readKeptPicture(const QString &folder, const char *fileName)
{
    const Descriptor dir(platform::fs::openPrivateFolder(folder, false));
    if (dir.get() < 0)
        return std::nullopt;
    const Descriptor file(::openat(dir.get(), fileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st
    {
    };
    if (file.get() < 0 || !platform::fs::isPrivateFile(file.get()) || ::fstat(file.get(), &st) != 0)
        return std::nullopt;
    const auto length = size_t(st.st_size);
    if (length < sizeof Magic + sizeof(Numbers) + KeyBytes)
        return std::nullopt;
    void *address = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.get(), 0);
    if (address == MAP_FAILED)
        return std::nullopt;
    const auto *begin = static_cast<const uchar *>(address);
    const uchar *end = begin + length;
    const auto refuse = [&] {
        ::munmap(address, length);
        return std::nullopt;
    };
    if (std::memcmp(begin, Magic, sizeof Magic) != 0)
        return refuse();
    Numbers n{};
    std::memcpy(&n, begin + sizeof Magic, sizeof n);
    const uchar *at = begin + sizeof Magic + sizeof n;
    KeptPicture kept;
    kept.key = QByteArray(reinterpret_cast<const char *>(at), KeyBytes);
    at += KeyBytes;
    QByteArray title;
    QByteArray watched;
    if (!readText(at, end, title) || !readText(at, end, watched))
        return refuse();
    const int depth = QImage::toPixelFormat(QImage::Format(n.format)).bitsPerPixel();
    // The pixels start where the header says, on a boundary of four bytes,
    // rows of at least the width, and fill the rest of the file exactly.
    if (!isKeptFormat(n.format) || n.width == 0 || n.height == 0 || n.width > MaxSide || n.height > MaxSide
        || n.ratioPerMille < 250 || n.ratioPerMille > 8000 || n.pixelsAt % 4 != 0 || n.bytesPerLine % 4 != 0
        || quint64(n.bytesPerLine) * 8 < quint64(n.width) * quint64(depth) || n.pixelsAt < quint64(at - begin)
        || quint64(n.pixelsAt) + quint64(n.bytesPerLine) * n.height != length)
        return refuse();
    kept.title = QString::fromUtf8(title);
    if (!watched.isEmpty())
        kept.watched = QString::fromUtf8(watched).split(u'\n');
    kept.image = QImage(begin + n.pixelsAt, int(n.width), int(n.height), qsizetype(n.bytesPerLine),
                        QImage::Format(n.format), unmap, new Mapping{address, length});
    kept.image.setDevicePixelRatio(n.ratioPerMille / 1000.0);
    return kept;
}

bool keepPicture(const QString &folder, const char *fileName, const KeptPicture &picture)
{
    const QImage &image = picture.image;
    if (image.isNull() || picture.key.size() != KeyBytes || !isKeptFormat(quint32(image.format())))
        return false;
    QByteArray header(Magic, sizeof Magic);
    Numbers n{};
    n.width = quint32(image.width());
    n.height = quint32(image.height());
    n.bytesPerLine = quint32(image.bytesPerLine());
    n.format = quint32(image.format());
    n.ratioPerMille = quint32(qRound(image.devicePixelRatio() * 1000));
    QByteArray rest = picture.key;
    appendText(rest, picture.title.toUtf8());
    appendText(rest, picture.watched.join(u'\n').toUtf8());
    n.pixelsAt = quint32((sizeof Magic + sizeof n + size_t(rest.size()) + 15) / 16 * 16);
    header.append(reinterpret_cast<const char *>(&n), sizeof n);
    header.append(rest);
    header.append(QByteArray(qsizetype(n.pixelsAt) - header.size(), '\0'));

    const Descriptor dir(platform::fs::openPrivateFolder(folder, true));
    if (dir.get() < 0)
        return false;
    removeLeftTemporaries(dir.get(), fileName);
    const QByteArray temporary = QByteArray(fileName) + '.' + QByteArray::number(::getpid()) + ".tmp";
    ::unlinkat(dir.get(), temporary.constData(), 0);
    const Descriptor file(
        ::openat(dir.get(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0)
        return false;
    QFile out;
    const bool written =
        platform::fs::isPrivateFile(file.get()) && out.open(file.get(), QIODevice::WriteOnly, QFile::DontCloseHandle)
        && out.write(header) == header.size()
        && out.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes()
        && out.flush();
    out.close();
    if (!written || ::renameat(dir.get(), temporary.constData(), dir.get(), fileName) != 0) {
        ::unlinkat(dir.get(), temporary.constData(), 0);
        return false;
    }
    return true;
}

void keepPictureAtIdle(const QString &folder, const char *fileName, PictureKey key, KeptPicture picture)
{
    try {
        std::thread([folder, fileName, key = std::move(key), picture = std::move(picture)]() mutable {
            // The lowest priority a thread of the user may take and still be
            // sure to run on a busy machine (a thread of SCHED_IDLE may wait
            // there for ever).
            ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), 19);
            key.addFiles(picture.watched);
            picture.key = key.digest();
            keepPicture(folder, fileName, picture);
        }).detach();
    } catch (const std::system_error &) {
        // No thread: the next start paints without a picture and keeps one then.
    }
}

QImage paintedPixels(QWidget *window)
{
    if (!window || !window->isVisible())
        return {};
    const qreal ratio = window->devicePixelRatioF();
    const QSize size = (QSizeF(window->size()) * ratio).toSize();
    if (QBackingStore *store = window->backingStore()) {
        QPaintDevice *device = store->paintDevice();
        if (device && device->devType() == QInternal::Image) {
            const auto *stored = static_cast<const QImage *>(device);
            if (stored->width() >= size.width() && stored->height() >= size.height()) {
                QImage copy = stored->copy(QRect(QPoint(), size));
                copy.setDevicePixelRatio(ratio);
                return copy;
            }
        }
    }
    return window->grab().toImage();
}

bool samePixels(const QImage &a, const QImage &b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size() || a.format() != b.format()
        || a.devicePixelRatio() != b.devicePixelRatio())
        return false;
    const auto rowBytes = size_t((qint64(a.width()) * a.depth() + 7) / 8);
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0)
            return false;
    }
    return true;
}

} // namespace platform::ui
