#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace platform::excel::crypto {

// Little-endian writer for the binary records of an encrypted package.
class ByteWriter
{
public:
    ByteWriter &u16(std::uint16_t v);
    ByteWriter &u32(std::uint32_t v);
    ByteWriter &u64(std::uint64_t v);
    ByteWriter &bytes(const QByteArray &b);
    // A length-prefixed UTF-16LE text padded to a multiple of four bytes.
    ByteWriter &unicodeLp4(const QString &text);

    const QByteArray &data() const { return m_data; }

private:
    QByteArray m_data;
};

// Little-endian reader; every read past the end throws CryptoError(Corrupt)
// naming the record.
class ByteReader
{
public:
    ByteReader(const QByteArray &data, const char *record);
    std::uint16_t u16();
    std::uint32_t u32();
    std::uint64_t u64();
    QByteArray bytes(qsizetype count);
    void seek(qsizetype offset);
    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }

private:
    void need(qsizetype count) const;

    const QByteArray &m_data;
    const char *m_record;
    qsizetype m_pos = 0;
};

} // namespace platform::excel::crypto
