#include "second/writers/RepresentativeEntries.h"

#include "second/core/A_Ini.h"
#include "second/core/A_Toriho.h"
#include "second/core/QuorinError.h"
#include "second/writers/WritersLog.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/ini/IniError.h"

#include <QRegularExpression>

namespace quorin {

namespace {

std::optional<QString> filePath(const QString &category)
{
    QString path;
    if (!plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(category, path) || path.isEmpty()) {
        qCWarning(lcQuorinWriters) << "file category" << category << "does not resolve";
        return std::nullopt;
    }
    return path;
}

// The close's detail line for a file whose place holds a symbolic link or
// another non-regular file: it was neither followed nor written.
EntryRefused notRegularFile(const QString &file)
{
    return EntryRefused(file + QStringLiteral("はシンボリックリンクか通常のファイルでないため、書き込んでいません。"));
}

// Builds the new content on the loaded file and replaces the file once, in
// `encoding`.
void writeSection(const QString &path, const QString &section, const QList<SavedValue> &values,
                  const CLS_TORIHO *report,
                  platform::ini::IniFile::Encoding encoding = platform::ini::IniFile::Encoding::Utf8)
{
    platform::ini::IniFile ini = platform::ini::IniFile::load(path);
    const QString name = section.toUpper();
    for (const SavedValue &v : values)
        ini.setValue(name, v.key.toUpper(), toIniText(v.value));
    if (report)
        writeToriho(ini, section, *report);
    ini.save(path, encoding);
}

} // namespace

bool EntryFiles::save(const QString &section, const QList<SavedValue> &saved, const CLS_TORIHO &report,
                      const QList<SavedValue> &writeBack)
{
    // The operator's entries live only in this file between runs: a file
    // that cannot be written is said, with its place, so that the closing can
    // let the operator stay rather than lose them.
    const auto work = filePath(QStringLiteral("QuorinINIFile"));
    if (!work)
        throw EntriesNotSaved(QStringLiteral("（保存先のファイルがシステムに登録されていません）"));
    try {
        writeSection(*work, section, saved, &report);
    } catch (const platform::ini::IniError &e) {
        platform::boundary::failedOperation(lcQuorinWriters, e, "the entries of", section, "were not saved:");
        if (e.code() == platform::ini::IniError::Code::NotRegularFile)
            throw notRegularFile(QStringLiteral("申込書INIファイル[QUORINWORK.ini]"));
        throw EntriesNotSaved(*work);
    }
    const auto handOver = filePath(QStringLiteral("AppMultipleINIFile"));
    if (!handOver)
        return false;
    // The multi-person workbook reads its hand-over file back in the system
    // code page: the whole file is written in CP932, whatever it was read in
    // (a file of ASCII alone reads as UTF-8 too).
    try {
        writeSection(*handOver, section, writeBack, nullptr, platform::ini::IniFile::Encoding::Cp932);
    } catch (const platform::ini::IniError &e) {
        if (e.code() == platform::ini::IniError::Code::NotInCodePage) {
            platform::boundary::failedOperation(lcQuorinWriters, e, "the write-back of", section, "was refused:");
            throw EntryRefused(QStringLiteral("設計書INIファイル[APPMULTIPLE.ini]に書き込めない文字があります。\r")
                               + e.context());
        }
        platform::boundary::failedOperation(lcQuorinWriters, e, "the write-back of", section, "failed:");
        if (e.code() == platform::ini::IniError::Code::NotRegularFile)
            throw notRegularFile(QStringLiteral("設計書INIファイル[APPMULTIPLE.ini]"));
        return false;
    }
    return true;
}

std::optional<platform::ini::IniFile> EntryFiles::loadSaved()
{
    const auto work = filePath(QStringLiteral("QuorinINIFile"));
    if (!work || !F_ExistFile(*work))
        return std::nullopt;
    try {
        return platform::ini::IniFile::load(*work);
    } catch (const platform::ini::IniError &e) {
        platform::boundary::failedOperation(lcQuorinWriters, e, "QUORINWORK.ini cannot be read:");
        return std::nullopt;
    }
}

bool readTorihoInto(const platform::ini::IniFile &ini, const QString &kind, CLS_TORIHO &report)
{
    return readToriho(ini, kind, report);
}

std::optional<qint16> strictInteger(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,6}$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<qint16>(value);
}

void appendCommon(QList<SavedValue> &out, const plenora::CLS_MOUSIKOMIHENSYU &common,
                  std::span<const BagKey<plenora::CLS_MOUSIKOMIHENSYU>> keys)
{
    for (const auto &k : keys)
        out << savedValue(common, k);
}

bool readValue(const platform::ini::IniFile &ini, const QString &section, const QString &key,
               const std::function<void(qint16)> &setInteger, const std::function<void(const QString &)> &setText,
               plenora::PropertyKind kind)
{
    const QString value = iniValue(ini, section, key);
    if (kind == plenora::PropertyKind::Text) {
        setText(F_TabToCrlf(value));
        return true;
    }
    const auto number = strictInteger(value);
    if (!number) {
        qCWarning(lcQuorinWriters) << "key" << key << "of" << section << "holds no Integer";
        return false;
    }
    setInteger(*number);
    return true;
}

bool readCommon(const platform::ini::IniFile &ini, const QString &section, plenora::CLS_MOUSIKOMIHENSYU &common,
                std::span<const BagKey<plenora::CLS_MOUSIKOMIHENSYU>> keys)
{
    return readRecord(ini, section, common, keys);
}

} // namespace quorin
