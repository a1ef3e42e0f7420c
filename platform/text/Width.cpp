/*
 * Converts texts between full-width and half-width forms and measures or cuts them by a width of
 * one or two bytes per character. HalfKanaToFull is the single source for kana: toFullWidth
 * indexes it directly, and toHalfWidth uses the reverse table derived from it, so both directions
 * agree. The byte functions work by code ranges alone and do not encode anything.
 */
#include "platform/text/Width.h"

#include <QHash>

namespace platform::text {

namespace {

constexpr char16_t VoicedMark = u'ﾞ';     // U+FF9E
constexpr char16_t SemiVoicedMark = u'ﾟ'; // U+FF9F

// The full-width counterparts of U+FF61 … U+FF9F, in order.
// clang-format off
constexpr char16_t HalfKanaToFull[] = {
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ', u'ョ', u'ッ',
    u'ー', u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ', u'サ', u'シ', u'ス', u'セ',
    u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ', u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ',
    u'ホ', u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ', u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ',
    u'ン', u'゛', u'゜',
};
// clang-format on
static_assert(std::size(HalfKanaToFull) == 0xFF9F - 0xFF61 + 1);

// Kana that take the voiced mark: カ … ト (each voiced form is the next code
// point; the small ッ sits between ヂ and ツ), ハ … ホ, and ウ → ヴ.
bool takesVoicedMark(char16_t full)
{
    // Plain and voiced forms alternate from カ to チ, so the plain ones lie at even distances. The
    // small ッ shifts that rhythm, which is why ツ, テ and ト are named one by one below.
    if (full >= u'カ' && full <= u'チ')
        return (full - u'カ') % 2 == 0;
    if (full == u'ツ' || full == u'テ' || full == u'ト')
        return true;
    // This row runs in threes, plain, voiced, semi-voiced (ハ, バ, パ), so only every third code
    // point takes a mark.
    if (full >= u'ハ' && full <= u'ホ')
        return (full - u'ハ') % 3 == 0;
    return full == u'ウ';
}

bool takesSemiVoicedMark(char16_t full) { return full >= u'ハ' && full <= u'ホ' && (full - u'ハ') % 3 == 0; }

// Valid only for kana that pass takesVoicedMark. ウ needs its own case because the code point after
// it is the small ェ.
char16_t voiced(char16_t full) { return full == u'ウ' ? u'ヴ' : static_cast<char16_t>(full + 1); }

// A full-width kana → its half-width spelling (one or two characters).
const QHash<char16_t, QString> &fullToHalfKana()
{
    // Built on the first call and only read afterwards. ハ, for example, yields three entries: ハ to
    // ﾊ, バ to ﾊﾞ and パ to ﾊﾟ.
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        for (char16_t half = 0xFF61; half <= 0xFF9F; ++half) {
            const char16_t full = HalfKanaToFull[half - 0xFF61];
            t.insert(full, QString(QChar(half)));
            if (takesVoicedMark(full))
                t.insert(voiced(full), QString(QChar(half)) + QChar(VoicedMark));
            if (takesSemiVoicedMark(full))
                t.insert(static_cast<char16_t>(full + 2), QString(QChar(half)) + QChar(SemiVoicedMark));
        }
        return t;
    }();
    return table;
}

} // namespace

bool isHalfWidthKana(QChar c) { return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F; }

QString toFullWidth(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u' ') {
            out += QChar(u'\u3000');
        } else if (c >= 0x21 && c <= 0x7E) {
            // Printable ASCII and its full-width forms lie a fixed 0xFEE0 apart: "A" is 0x41 and
            // "Ａ" is 0xFF21.
            out += QChar(static_cast<char16_t>(c + 0xFEE0));
        } else if (isHalfWidthKana(QChar(c))) {
            const char16_t full = HalfKanaToFull[c - 0xFF61];
            // At the end of the text the 0 matches neither mark.
            const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
            if (next == VoicedMark && takesVoicedMark(full)) {
                out += QChar(voiced(full));
                ++i;
            } else if (next == SemiVoicedMark && takesSemiVoicedMark(full)) {
                out += QChar(static_cast<char16_t>(full + 2));
                ++i;
            } else {
                // A mark that cannot join its kana is left for the next round and becomes a
                // character of its own: ｱﾞ gives ア゛, while ｶﾞ gives the single ガ.
                out += QChar(full);
            }
        } else {
            out += QChar(c);
        }
    }
    return out;
}

QString toHalfWidth(const QString &text)
{
    const QHash<char16_t, QString> &kana = fullToHalfKana();
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\u3000') {
            out += QChar(u' ');
        } else if (c >= 0xFF01 && c <= 0xFF5E) {
            out += QChar(static_cast<char16_t>(c - 0xFEE0));
        } else if (const auto it = kana.constFind(c); it != kana.constEnd()) {
            // One character may become two here (ガ gives ｶﾞ), so the result can be longer than the
            // input.
            out += *it;
        } else {
            out += ch;
        }
    }
    return out;
}

int legacyByteLength(const QString &text)
{
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80 || isHalfWidthKana(c)) {
            bytes += 1;
        } else {
            bytes += 2;
            // A surrogate pair counts two bytes in total, not two for each half.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
        }
    }
    return bytes;
}

// Uses the same widths as legacyByteLength; change both together, or a cut text may measure longer
// than maxBytes.
QString cutToLegacyBytes(const QString &text, int maxBytes)
{
    int bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const bool narrow = c.unicode() < 0x80 || isHalfWidthKana(c);
        // Both halves of a pair are taken or left together, so the cut never splits one.
        const qsizetype units = (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        const int width = narrow ? 1 : 2;
        // Tested before the character is counted, so a wide one that would straddle the limit is
        // dropped whole: "A漢字" cut to 4 bytes keeps "A漢", which is 3. A limit of zero or less
        // gives an empty text.
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        i += units;
    }
    return text.left(i);
}

} // namespace platform::text
