#include "platform/ini/Profile.h"

#include "platform/ini/IniError.h"
#include "platform/ini/IniFile.h"
#include "platform/text/Width.h"

#include <QFileInfo>
#include <QStringList>

namespace platform::ini {

namespace {

// The names of a list, each followed by a NUL, cut as the original cut a list
// that overflowed its buffer: the last name shortened, a NUL after it.
QString nameList(const QStringList &names, int bufferSize)
{
    if (bufferSize <= 2)
        return {};
    QString list;
    for (const QString &name : names)
        list += name + QChar(u'\0');
    if (platform::text::legacyByteLength(list) <= bufferSize - 1)
        return list;
    QString cut = platform::text::cutToLegacyBytes(list, bufferSize - 2);
    if (!cut.endsWith(QChar(u'\0')))
        cut += QChar(u'\0');
    return cut;
}

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.left(end);
}

} // namespace

QString GetPrivateProfileString(const std::optional<QString> &section, const std::optional<QString> &key,
                                const QString &defaultValue, const QString &fileName, int bufferSize)
{
    const QString fallback = platform::text::cutToLegacyBytes(withoutTrailingBlanks(defaultValue), bufferSize - 1);
    IniFile ini;
    try {
        ini = IniFile::load(fileName);
    } catch (const IniError &) {
        return section && key ? fallback : QString();
    }
    if (!section)
        return nameList(ini.sectionNames(), bufferSize);
    if (!key)
        return nameList(ini.keyNames(*section), bufferSize);
    const std::optional<QString> value = ini.value(*section, *key);
    if (!value)
        return fallback;
    return platform::text::cutToLegacyBytes(*value, bufferSize - 1);
}

bool WritePrivateProfileString(const std::optional<QString> &section, const std::optional<QString> &key,
                               const std::optional<QString> &value, const QString &fileName)
{
    if (!section)
        return false;
    try {
        IniFile ini = IniFile::load(fileName);
        const QString before = ini.toText();
        if (!key || !value) {
            // Deleting from a file that is not there leaves it not there.
            if (!QFileInfo::exists(fileName))
                return true;
            if (!key)
                ini.removeSection(*section);
            else
                ini.removeKey(*section, *key);
        } else {
            ini.setValue(*section, *key, *value);
        }
        // Nothing changed: the file keeps its bytes (and its encoding).
        if (ini.toText() == before && QFileInfo::exists(fileName))
            return true;
        ini.save(fileName);
        return true;
    } catch (const IniError &) {
        return false;
    }
}

} // namespace platform::ini
