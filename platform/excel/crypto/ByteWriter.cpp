/*
 * Turns integers, byte runs and text into little-endian records and back by shifting single bytes,
 * so the host's byte order does not matter. Writer calls append to one buffer and chain; reader
 * calls advance one position through borrowed bytes, checking bounds before each move.
 */
#include "platform/excel/crypto/ByteWriter.h"

#include "platform/excel/crypto/CryptoError.h"
#include "platform/excel/crypto/Primitives.h"

namespace platform::excel::crypto {

ByteWriter &ByteWriter::u16(std::uint16_t v)
{
    m_data.append(static_cast<char>(v & 0xff));
    m_data.append(static_cast<char>(v >> 8));
    return *this;
}

ByteWriter &ByteWriter::u32(std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        m_data.append(static_cast<char>((v >> (8 * i)) & 0xff));
    return *this;
}

ByteWriter &ByteWriter::u64(std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        m_data.append(static_cast<char>((v >> (8 * i)) & 0xff));
    return *this;
}

ByteWriter &ByteWriter::bytes(const QByteArray &b)
{
    m_data.append(b);
    return *this;
}

// The prefix holds the encoded size without padding, while the padding aligns the whole buffer,
// not just this text. In an empty writer, "abc" gives 4 + 6 = 10 bytes, then two zeros.
ByteWriter &ByteWriter::unicodeLp4(const QString &text)
{
    const QByteArray encoded = primitives::utf16le(text);
    u32(static_cast<std::uint32_t>(encoded.size()));
    m_data.append(encoded);
    while (m_data.size() % 4 != 0)
        m_data.append('\0');
    return *this;
}

// Neither the data nor the record name is copied, so both must outlive the reader.
ByteReader::ByteReader(const QByteArray &data, const char *record)
    : m_data(data)
    , m_record(record)
{
}

void ByteReader::need(qsizetype count) const
{
    if (count < 0 || m_pos + count > m_data.size())
        throw CryptoError(CryptoError::Code::Corrupt, QStringLiteral("%1 is truncated").arg(QLatin1String(m_record)));
}

std::uint16_t ByteReader::u16()
{
    need(2);
    // Unsigned bytes keep values from 0x80 up from sign-extending into the higher bits.
    const auto *p = reinterpret_cast<const unsigned char *>(m_data.constData() + m_pos);
    m_pos += 2;
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ByteReader::u32()
{
    need(4);
    const auto *p = reinterpret_cast<const unsigned char *>(m_data.constData() + m_pos);
    m_pos += 4;
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
           | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint64_t ByteReader::u64()
{
    // Separate statements fix the read order, which operands of one expression would not.
    const std::uint64_t low = u32();
    const std::uint64_t high = u32();
    return low | (high << 32);
}

QByteArray ByteReader::bytes(qsizetype count)
{
    need(count);
    QByteArray out = m_data.mid(m_pos, count);
    m_pos += count;
    return out;
}

void ByteReader::seek(qsizetype offset)
{
    // An offset equal to the size is valid and leaves nothing remaining.
    if (offset < 0 || offset > m_data.size())
        throw CryptoError(CryptoError::Code::Corrupt, QStringLiteral("%1 is truncated").arg(QLatin1String(m_record)));
    m_pos = offset;
}

} // namespace platform::excel::crypto
