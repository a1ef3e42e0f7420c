#pragma once

#include <QString>

namespace platform::text {

// Full-width forms of the half-width characters, as the original's wide
// conversion: ASCII 0x21–0x7E to U+FF01–U+FF5E, the space to U+3000, half-width
// katakana to katakana, a kana followed by ﾞ or ﾟ composed into one character
// (ｶﾞ → ガ, ﾊﾟ → パ, ｳﾞ → ヴ). Everything else is kept.
QString toFullWidth(const QString &text);

// Half-width forms, the inverse: U+FF01–U+FF5E to ASCII, U+3000 to a space,
// katakana that have a half-width form to it, voiced ones decomposed
// (ガ → ｶﾞ, パ → ﾊﾟ, ヴ → ｳﾞ). Hiragana, kanji and kana without a half-width
// form (ヰ, ヱ, ヵ, ヶ, ヮ) are kept.
QString toHalfWidth(const QString &text);

// True for the half-width katakana block U+FF61–U+FF9F.
bool isHalfWidthKana(QChar c);

// The length of a text in bytes of the legacy Japanese encoding: 1 for ASCII and
// half-width katakana, 2 for every other character (a surrogate pair counts 2).
int legacyByteLength(const QString &text);

// The longest start of `text` that is at most `maxBytes` legacy bytes long; a
// character that would cross the limit is dropped whole, never split.
QString cutToLegacyBytes(const QString &text, int maxBytes);

} // namespace platform::text
