/*
 * Converts text to and from CP932 and turns both kinds of failure, a thrown TextError and a
 * decoder's error flag, into an empty optional.
 */
#include "shell/LegacyCodePage.h"

#include "platform/text/CodePage.h"
#include "platform/text/TextError.h"

#include <QStringDecoder>

namespace plenora::legacy {

namespace {
constexpr const char *CodePage = "windows-31j";
}

std::optional<QByteArray> encode(const QString &text)
{
    try {
        return platform::text::toCp932(text);
    } catch (const platform::text::TextError &) {
        return std::nullopt;
    }
}

std::optional<QString> decode(const QByteArray &bytes)
{
    QStringDecoder decoder(CodePage);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    // The flag is set by the decoding above, so it is asked only afterwards.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace plenora::legacy
