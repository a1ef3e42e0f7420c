#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <future>

namespace platform::excel {

// A part's bytes deflated as the package writes its entries (raw deflate,
// level 6), with their CRC-32 and the size they inflate to: a zip copies
// them into its entry as they are.
struct Deflated
{
    QByteArray data;
    quint32 crc = 0;
    qint64 size = 0;
};

// `bytes` deflated as above. Throws ExcelError(FileWrite) when zlib fails.
Deflated deflatePart(const QByteArray &bytes);
// The bytes `part` inflates to. Throws ExcelError(BadPackage) when they are
// not the deflate of `part.size` bytes with its CRC.
QByteArray inflatePart(const Deflated &part);

// A part that waits long before it is saved (each finished sheet's drawing
// of a batch of a thousand forms), held deflated: about a tenth of its
// memory, and the save does not deflate it again. The deflate runs on a
// thread of the application's pool while the caller goes on filling the
// next form; whoever needs the result waits for it. Copies share it.
class DeflatedPart
{
public:
    DeflatedPart() = default;
    // Starts deflating `bytes` on another thread.
    static DeflatedPart of(QByteArray bytes);
    // `bytes` deflated by the caller at once.
    static DeflatedPart now(const QByteArray &bytes);
    // Starts making the part's bytes with `make` and deflating them, both on
    // another thread: `make` may use nothing the caller goes on changing.
    static DeflatedPart ofMade(std::function<QByteArray()> make);

    bool isNull() const { return !m_deflated.valid(); }
    // The deflated bytes, once the deflate is done; rethrows its failure.
    const Deflated &deflated() const { return m_deflated.get(); }
    // The part's bytes as they were given.
    QByteArray bytes() const { return inflatePart(deflated()); }

private:
    std::shared_future<Deflated> m_deflated;
};

} // namespace platform::excel
