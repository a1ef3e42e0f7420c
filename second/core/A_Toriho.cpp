/*
 * Saves and restores one handling report as a section of an INI file, one key per entry of
 * torihoMembers(). Both directions walk that same table and pick the conversion by the type of
 * each member, so text, number and tick are told apart in one place. Writing goes to the kind's
 * own section, while reading first asks readSectionOf which section holds the report. The
 * file-based pair loads the file, hands over to writeToriho or readToriho and turns an INI error
 * into a logged False.
 */
#include "second/core/A_Toriho.h"

#include "second/core/A_Ini.h"
#include "second/core/CLS_TORIHO.h"
#include "second/core/CoreLog.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/ini/IniError.h"
#include "platform/ini/IniFile.h"
#include "platform/text/StringRules.h"

namespace quorin {

namespace {

// The shared section of earlier versions, and the stem of the kinds' own.
const QString kShared = QStringLiteral("TORIHO");

// The kind is trimmed and put in capitals, so "wu1" and "WU1" both give "TORIHO_WU1".
QString sectionOf(const QString &kind) { return kShared + QLatin1Char('_') + platform::text::Trim(kind).toUpper(); }

// True for the shared section and for the section of whichever kind; the underscore keeps a name
// such as "TORIHOX" out.
bool isReportSection(const QString &name)
{
    return name.compare(kShared, Qt::CaseInsensitive) == 0
           || name.startsWith(kShared + QLatin1Char('_'), Qt::CaseInsensitive);
}

// The section the kind's report is read from: its own; else the shared one
// of an earlier version when no other kind's entries are in the file, so
// that only the kind that wrote it can have left it there.
QString readSectionOf(const platform::ini::IniFile &ini, const QString &kind)
{
    const QString own = sectionOf(kind);
    const QStringList sections = ini.sectionNames();
    bool shared = false;
    for (const QString &name : sections) {
        // The order of the sections does not matter: the loop leaves early only with the kind's
        // own name, which is also the answer if that section comes later.
        if (name.compare(own, Qt::CaseInsensitive) == 0)
            return own;
        // A file with [TORIHO] and [WU1] gives the shared section for kind WU1. Add [TF1] and the
        // answer is TORIHO_WU1, which then reads as an empty report. Sections named TORIHO_ plus a
        // kind are passed over and decide nothing.
        if (name.compare(kShared, Qt::CaseInsensitive) == 0)
            shared = true;
        else if (!isReportSection(name) && name.compare(platform::text::Trim(kind), Qt::CaseInsensitive) != 0)
            return own;
    }
    return shared ? kShared : own;
}

} // namespace

QString toIniText(const QString &text)
{
    // The pair must go first: replacing CR and LF singly would turn one CR LF into two TABs, and
    // so into two line breaks when read back.
    QString result = F_CrlfToTab(text);
    result.replace(QLatin1Char('\r'), QLatin1Char('\t')).replace(QLatin1Char('\n'), QLatin1Char('\t'));
    return result;
}

void writeToriho(platform::ini::IniFile &ini, const QString &kind, const CLS_TORIHO &record)
{
    const QString section = sectionOf(kind);
    // get_if yields a pointer to the stored member pointer, hence the double star. The last branch
    // takes bool for granted; std::get would throw for another type.
    for (const TorihoMember &m : torihoMembers()) {
        const QString key = QString::fromUtf16(m.key).toUpper();
        QString value;
        if (const auto text = std::get_if<QString CLS_TORIHO::*>(&m.field))
            value = toIniText(record.**text);
        else if (const auto number = std::get_if<qint16 CLS_TORIHO::*>(&m.field))
            value = QString::number(record.**number);
        else
            value = record.*std::get<bool CLS_TORIHO::*>(m.field) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        ini.setValue(section, key, value);
    }
}

bool readToriho(const platform::ini::IniFile &ini, const QString &kind, CLS_TORIHO &record)
{
    const QString section = readSectionOf(ini, kind);
    for (const TorihoMember &m : torihoMembers()) {
        // The key is looked up as the table spells it though it was written in capitals; this
        // relies on INI names being compared without regard to case.
        const QString key = QString::fromUtf16(m.key);
        const QString value = iniValue(ini, section, key);
        if (const auto text = std::get_if<QString CLS_TORIHO::*>(&m.field)) {
            record.**text = F_TabToCrlf(value);
        } else if (const auto number = std::get_if<qint16 CLS_TORIHO::*>(&m.field)) {
            // A missing key gives an empty value, which counts as 0 and not as a failure.
            const auto parsed = valInteger(value);
            if (!parsed) {
                qCWarning(lcQuorinCore) << "key" << key << "of" << section << "holds no 16-bit number";
                return false;
            }
            record.**number = *parsed;
        } else {
            record.*std::get<bool CLS_TORIHO::*>(m.field) = value == QLatin1String("TRUE");
        }
    }
    return true;
}

bool F_SetIniToriho(const QString &file, const QString &kind, const CLS_TORIHO &record)
{
    // The file is saved only after every member is set, so an error while loading or filling
    // leaves it untouched.
    try {
        platform::ini::IniFile ini = platform::ini::IniFile::load(file);
        writeToriho(ini, kind, record);
        ini.save(file);
        return true;
    } catch (const platform::ini::IniError &e) {
        return platform::boundary::failedOperation(lcQuorinCore, e, "the report of", kind, "not saved in", file, ":");
    }
}

bool F_GetIniToriho(const QString &file, const QString &kind, CLS_TORIHO &record)
{
    // False comes by two ways: readToriho's own answer for a bad number, or an INI error caught
    // here.
    try {
        return readToriho(platform::ini::IniFile::load(file), kind, record);
    } catch (const platform::ini::IniError &e) {
        return platform::boundary::failedOperation(lcQuorinCore, e, "the report of", kind, "not read from", file, ":");
    }
}

} // namespace quorin
