#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The legacy Japanese code page (CP932) of texts that count or scramble bytes
// the way the original system did.
namespace plenora::legacy {

// The bytes of `text`; no value when a character has no code there.
std::optional<QByteArray> encode(const QString &text);

// The text of `bytes`; no value for a byte sequence that is no valid text.
std::optional<QString> decode(const QByteArray &bytes);

} // namespace plenora::legacy
