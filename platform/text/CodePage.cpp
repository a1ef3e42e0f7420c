#include "platform/text/CodePage.h"

#include "platform/text/TextError.h"

#include <QStringEncoder>

namespace platform::text {

namespace {

// The code page under its registered name, which the converters of the
// platform know.
constexpr const char *Cp932 = "windows-31j";

// The bytes of `text`; false when a character has no form in the code page
// (or the converter is missing).
bool convert(const QString &text, QByteArray &out)
{
    QStringEncoder encoder(Cp932);
    if (!encoder.isValid())
        return false;
    out = encoder.encode(text);
    return !encoder.hasError();
}

} // namespace

QString notInCp932(const QString &text)
{
    QByteArray out;
    if (convert(text, out))
        return {};
    QString refused;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!refused.contains(character) && !convert(character, out))
            refused += character;
        i += length;
    }
    return refused;
}

QByteArray toCp932(const QString &text)
{
    QByteArray out;
    if (convert(text, out))
        return out;
    throw TextError(TextError::Code::NotInCodePage, notInCp932(text));
}

} // namespace platform::text
