/*
 * Builds the set of passwords and codes in layers: built-in defaults, then the secrets file, then
 * environment variables, each overriding the one before, and a check at the end. One copy, guarded
 * by a mutex, serves the whole process, and the free functions read from it. current() fills that
 * copy without the file, so values from a file count there only after the result of load() has
 * gone to setCurrent().
 */
#include "platform/settings/Settings.h"

#include "platform/settings/SettingsError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <mutex>
#include <optional>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::settings {

// The secrets the system ships with. They live here only, so that an
// installation changes them in one place.
Settings Settings::defaults()
{
    // The upsell password gets no value here, so its getter throws until the file or the
    // environment supplies one.
    Settings s;
    s.m_systemMdbPassword = QStringLiteral("QIRUM");
    s.m_comModeAccessCode = QStringLiteral("pelmug");
    s.m_workbookPassword = QStringLiteral("tornepi");
    s.m_sheetPassword = QStringLiteral("vorldex");
    return s;
}

namespace {

// Reached through a function so that the table can name the private members.
struct Table
{
    // Each pair is the key in the file and the environment variable. The position ties a pair to
    // its member: entry 2 is WorkbookPassword and members[2] is m_workbookPassword. A new entry
    // needs the same place in both `members` arrays.
    static const QList<std::pair<QString, QString>> &names()
    {
        // clang-format off
        static const QList<std::pair<QString, QString>> n = {
            {QStringLiteral("SystemMdbPassword"), QStringLiteral("PLENORA_SYSTEM_MDB_PASSWORD")},
            {QStringLiteral("ComModeAccessCode"), QStringLiteral("PLENORA_COMMODE_ACCESS_CODE")},
            {QStringLiteral("WorkbookPassword"), QStringLiteral("PLENORA_WORKBOOK_PASSWORD")},
            {QStringLiteral("SheetPassword"), QStringLiteral("PLENORA_SHEET_PASSWORD")},
            {QStringLiteral("UpsellMdbPassword"), QStringLiteral("PLENORA_UPSELL_MDB_PASSWORD")},
        };
        // clang-format on
        return n;
    }
};

std::mutex currentMutex;
// Empty until the first current() or setCurrent(); touched only with currentMutex held.
std::optional<Settings> currentSettings;

} // namespace

QString Settings::secretsFilePath(const QString &installationRoot)
{
    return QDir(installationRoot).filePath(QStringLiteral("OTHER/secrets.ini"));
}

Settings Settings::load(const QString &installationRoot, const QProcessEnvironment &environment)
{
    return loadFile(secretsFilePath(installationRoot), environment);
}

Settings Settings::loadFile(const QString &filePath, const QProcessEnvironment &environment)
{
    Settings s = defaults();
    QString *const members[] = {&s.m_systemMdbPassword, &s.m_comModeAccessCode, &s.m_workbookPassword,
                                &s.m_sheetPassword, &s.m_upsellMdbPassword};
    const QByteArray native = QFile::encodeName(filePath);
    struct stat st
    {
    };
    // lstat() looks at a symbolic link itself, so a link fails the regular-file test even when its
    // target would pass.
    if (lstat(native.constData(), &st) == 0) {
        // A secrets file that others may read or replace protects nothing; one
        // that belongs to someone else could have been planted.
        if (!S_ISREG(st.st_mode))
            throw SettingsError(SettingsError::Code::InsecureFile, filePath + QStringLiteral(" is not a regular file"));
        // Any right for group or others is refused: 0640 leaves 040 and throws, while 0600 and
        // 0400 pass.
        if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
            throw SettingsError(
                SettingsError::Code::InsecureFile,
                filePath + QStringLiteral(" (mode %1, needs 0600)").arg(st.st_mode & 0777, 4, 8, QChar(u'0')));
        if (st.st_uid != geteuid())
            throw SettingsError(SettingsError::Code::InsecureFile,
                                filePath + QStringLiteral(" belongs to another user"));
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly))
            throw SettingsError(SettingsError::Code::Unreadable, filePath);
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        bool inSection = false;
        // The empty piece after the last line break is skipped like a blank line, and trimming
        // also takes off the "\r" of Windows line ends.
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const QString line = lines[n].trimmed();
            const QString where = QStringLiteral("%1 line %2").arg(filePath).arg(n + 1);
            if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
                continue;
            if (line.startsWith(u'[')) {
                if (line.compare(u"[Secrets]", Qt::CaseInsensitive) != 0)
                    throw SettingsError(SettingsError::Code::Malformed, where + QStringLiteral(": unknown section"));
                inSection = true;
                continue;
            }
            // Only the first "=" splits, so "key = a=b" gives the value "a=b". A position of -1
            // (no "=") or 0 (no key) is malformed, as is an entry above the section line.
            const qsizetype eq = line.indexOf(u'=');
            if (!inSection || eq <= 0)
                throw SettingsError(SettingsError::Code::Malformed, where);
            const QString key = line.left(eq).trimmed();
            // After the loop `k` is the matching entry, or the table's size when the key is
            // unknown. A key given twice keeps its last value.
            qsizetype k = 0;
            for (; k < Table::names().size(); ++k) {
                if (Table::names()[k].first.compare(key, Qt::CaseInsensitive) == 0)
                    break;
            }
            if (k == Table::names().size())
                throw SettingsError(SettingsError::Code::Malformed,
                                    where + QStringLiteral(": unknown key ") + key.left(40));
            *members[k] = line.mid(eq + 1).trimmed();
        }
    } else if (errno != ENOENT) {
        // A missing file is no error and leaves the defaults; any other failure, such as a folder
        // that may not be entered, stops the load.
        throw SettingsError(SettingsError::Code::Unreadable, filePath);
    }
    s.applyEnvironment(environment);
    // Last, because the file and the environment can both make the access code empty.
    s.validate(filePath);
    return s;
}

void Settings::applyEnvironment(const QProcessEnvironment &environment)
{
    QString *const members[] = {&m_systemMdbPassword, &m_comModeAccessCode, &m_workbookPassword, &m_sheetPassword,
                                &m_upsellMdbPassword};
    for (qsizetype k = 0; k < Table::names().size(); ++k) {
        const QString &name = Table::names()[k].second;
        // A variable that is set but empty still overrides. Unlike values from the file, these are
        // not trimmed.
        if (environment.contains(name))
            *members[k] = environment.value(name);
    }
}

void Settings::validate(const QString &origin) const
{
    // Only the access code must have a value, and blanks alone do not count as one; the other
    // entries may be empty.
    if (m_comModeAccessCode.trimmed().isEmpty())
        throw SettingsError(SettingsError::Code::Malformed,
                            origin + QStringLiteral(": ComModeAccessCode may not be empty"));
}

Settings Settings::current()
{
    std::lock_guard lock(currentMutex);
    if (!currentSettings) {
        // Built in a local first: when validate() throws, currentSettings stays empty and the next
        // call tries again.
        Settings s = defaults();
        s.applyEnvironment(QProcessEnvironment::systemEnvironment());
        s.validate(QStringLiteral("environment"));
        currentSettings = s;
    }
    // A copy made under the lock, so a later setCurrent() does not change what the caller holds.
    return *currentSettings;
}

void Settings::setCurrent(const Settings &settings)
{
    // Stores the settings without calling validate(); loadFile() has already done that for its
    // results.
    std::lock_guard lock(currentMutex);
    currentSettings = settings;
}

const QString &Settings::upsellMdbPassword() const
{
    // Thrown when the value is asked for, not at load, so a program that never needs this password
    // runs without it.
    if (m_upsellMdbPassword.isEmpty())
        throw SettingsError(SettingsError::Code::NotSet,
                            QStringLiteral("UpsellMdbPassword (PLENORA_UPSELL_MDB_PASSWORD) is not set"));
    return m_upsellMdbPassword;
}

bool Settings::isComModeAccessCode(const QString &text) const { return constantTimeEquals(text, m_comModeAccessCode); }

QString systemMdbPassword() { return Settings::current().systemMdbPassword(); }

QString comModeAccessCode() { return Settings::current().comModeAccessCode(); }

QString workbookPassword() { return Settings::current().workbookPassword(); }

QString sheetPassword() { return Settings::current().sheetPassword(); }

// Returned by value: the getter's reference points into the temporary copy from current(), which
// is gone when this function returns.
QString upsellMdbPassword() { return Settings::current().upsellMdbPassword(); }

bool isComModeAccessCode(const QString &text) { return Settings::current().isComModeAccessCode(text); }

bool constantTimeEquals(const QString &a, const QString &b)
{
    // Comparing digests of equal length byte by byte, without stopping at the
    // first difference, hides how far the texts agree.
    const QByteArray da = QCryptographicHash::hash(a.toUtf8(), QCryptographicHash::Sha256);
    const QByteArray db = QCryptographicHash::hash(b.toUtf8(), QCryptographicHash::Sha256);
    // Collects every differing bit: bytes 0x41 and 0x43 add 0x02, and no later byte can clear it.
    unsigned char diff = 0;
    for (qsizetype k = 0; k < da.size(); ++k)
        diff |= static_cast<unsigned char>(da[k] ^ db[k]);
    return diff == 0;
}

} // namespace platform::settings
