#include "second/core/A_Toriho.h"

#include "second/core/A_Ini.h"
#include "second/core/CLS_TORIHO.h"

#include "platform/ini/IniError.h"
#include "platform/ini/IniFile.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcQuorinTorihoIni, "quorin.toriho.ini")

namespace quorin {

namespace {
const QString kSection = QStringLiteral("TORIHO");
}

QString toIniText(const QString &text)
{
    QString result = F_CrlfToTab(text);
    result.replace(QLatin1Char('\r'), QLatin1Char('\t')).replace(QLatin1Char('\n'), QLatin1Char('\t'));
    return result;
}

void writeToriho(platform::ini::IniFile &ini, const CLS_TORIHO &record)
{
    for (const TorihoMember &m : torihoMembers()) {
        const QString key = QString::fromUtf16(m.key).toUpper();
        QString value;
        if (const auto text = std::get_if<QString CLS_TORIHO::*>(&m.field))
            value = toIniText(record.**text);
        else if (const auto number = std::get_if<qint16 CLS_TORIHO::*>(&m.field))
            value = QString::number(record.**number);
        else
            value = record.*std::get<bool CLS_TORIHO::*>(m.field) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        ini.setValue(kSection, key, value);
    }
}

bool readToriho(const platform::ini::IniFile &ini, CLS_TORIHO &record)
{
    for (const TorihoMember &m : torihoMembers()) {
        const QString key = QString::fromUtf16(m.key);
        const QString value = iniValue(ini, kSection, key);
        if (const auto text = std::get_if<QString CLS_TORIHO::*>(&m.field)) {
            record.**text = F_TabToCrlf(value);
        } else if (const auto number = std::get_if<qint16 CLS_TORIHO::*>(&m.field)) {
            const auto parsed = valInteger(value);
            if (!parsed) {
                qCWarning(lcQuorinTorihoIni) << "key" << key << "of [TORIHO] holds no 16-bit number";
                return false;
            }
            record.**number = *parsed;
        } else {
            record.*std::get<bool CLS_TORIHO::*>(m.field) = value == QLatin1String("TRUE");
        }
    }
    return true;
}

bool F_SetIniToriho(const QString &file, const CLS_TORIHO &record)
{
    try {
        platform::ini::IniFile ini = platform::ini::IniFile::load(file);
        writeToriho(ini, record);
        ini.save(file);
        return true;
    } catch (const platform::ini::IniError &e) {
        qCWarning(lcQuorinTorihoIni) << "[TORIHO] not saved in" << file << ":" << e.what();
        return false;
    }
}

bool F_GetIniToriho(const QString &file, CLS_TORIHO &record)
{
    try {
        return readToriho(platform::ini::IniFile::load(file), record);
    } catch (const platform::ini::IniError &e) {
        qCWarning(lcQuorinTorihoIni) << "[TORIHO] not read from" << file << ":" << e.what();
        return false;
    }
}

} // namespace quorin
