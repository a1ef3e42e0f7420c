#include "shell/LegacyCodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace plenora::legacy {

namespace {
constexpr const char *CodePage = "windows-31j";
}

std::optional<QByteArray> encode(const QString &text)
{
    QStringEncoder encoder(CodePage);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

std::optional<QString> decode(const QByteArray &bytes)
{
    QStringDecoder decoder(CodePage);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace plenora::legacy
