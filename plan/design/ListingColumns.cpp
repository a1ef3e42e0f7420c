#include "plan/design/ListingColumns.h"

#include "platform/db/Recordset.h"

#include <charconv>
#include <iterator>
#include <limits>

namespace plenora::design_store {

namespace {

template <class View>
qint64 totalOfText(View value)
{
    // As if the commas were removed and the rest read as a whole number with
    // spaces around it: read in place, the listing adds up thousands of them.
    const auto skipped = [](QChar c) { return c == u',' || c.isSpace(); };
    // (QChar(value[i]) below: the view is of UTF-16 or of ASCII.)
    qsizetype begin = 0, end = value.size();
    while (begin < end && skipped(value[begin]))
        ++begin;
    while (end > begin && skipped(value[end - 1]))
        --end;
    bool negative = false;
    if (begin < end && (value[begin] == u'-' || value[begin] == u'+'))
        negative = value[begin++] == u'-';
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    quint64 magnitude = 0;
    bool digits = false;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c(value[i]);
        if (c == u',')
            continue;
        if (c < u'0' || c > u'9')
            return 0;
        const quint64 digit = quint64(c.unicode() - u'0');
        if (magnitude > (limit - digit) / 10)
            return 0;
        magnitude = magnitude * 10 + digit;
        digits = true;
    }
    if (!digits)
        return 0;
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

} // namespace

qint64 totalOf(QStringView value) { return totalOfText(value); }

qint64 totalOf(QLatin1StringView value) { return totalOfText(value); }

std::optional<QLatin1StringView> asciiOf(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (uchar(c) >= 0x80)
            return std::nullopt;
    return QLatin1StringView(bytes.data(), bytes.size());
}

QByteArrayView keyOf(const platform::db::RowView &row, int index, QByteArray &scratch)
{
    const QByteArrayView bytes = row.utf8(index);
    if (!bytes.isNull())
        return bytes;
    scratch = row.text(index).toUtf8();
    return scratch;
}

qint64 totalOf(const platform::db::RowView &row, int index)
{
    const QByteArrayView bytes = row.utf8(index);
    if (const auto ascii = bytes.isNull() ? std::nullopt : asciiOf(bytes))
        return totalOf(*ascii);
    const QString text = row.text(index);
    return totalOf(QStringView(text));
}

bool hasProductRows(platform::db::Database &db, const QString &id, const QString &ownerId)
{
    return db.openRecordset(QStringLiteral("SELECT count(*) FROM T_HokenInfoDetail WHERE ID = ? AND UPDATEID = ?"),
                            {id, ownerId})
               .field(0)
               .toInt()
           > 0;
}

const QString &TextBuffer::of(const platform::db::RowView &row, int index)
{
    // A whole number (the ages are stored as such): its digits written
    // here, not made a text by the engine first.
    if (m_text.isDetached() && !row.isText(index) && !row.isNull(index)) {
        const QVariant value = row.field(index);
        if (value.typeId() == QMetaType::LongLong) {
            char digits[24];
            const auto end = std::to_chars(std::begin(digits), std::end(digits), value.toLongLong()).ptr;
            return ofAscii(QLatin1StringView(digits, end - digits));
        }
    }
    const QByteArrayView bytes = row.utf8(index);
    const auto ascii = bytes.isNull() ? std::nullopt : asciiOf(bytes);
    // Held elsewhere (or no memory yet): a text of its own.
    if (!ascii || !m_text.isDetached()) {
        m_text = row.text(index);
        return m_text;
    }
    return ofAscii(*ascii);
}

const QString &TextBuffer::ofAscii(QLatin1StringView ascii)
{
    m_text.resize(ascii.size());
    char16_t *out = reinterpret_cast<char16_t *>(m_text.data());
    for (const char c : ascii)
        *out++ = char16_t(uchar(c));
    return m_text;
}

} // namespace plenora::design_store
