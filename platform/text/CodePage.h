#pragma once

#include <QByteArray>
#include <QString>

namespace platform::text {

// The text in the legacy Japanese code page (CP932), for the files that
// programs outside the system read in that code page. Throws
// TextError(NotInCodePage) with the characters the code page cannot carry
// (each once, in text order) as context: such a text is refused whole, never
// written with a replacement character in its place.
QByteArray toCp932(const QString &text);

// The characters of `text` that CP932 cannot carry, each once, in text order;
// empty when the whole text can be written.
QString notInCp932(const QString &text);

} // namespace platform::text
