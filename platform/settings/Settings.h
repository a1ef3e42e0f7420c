#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace platform::settings {

// The built-in secrets of the system, each defaulting to the value the system
// ships with:
//
//   secret                         key in the file      environment variable
//   System.mdb database password   SystemMdbPassword    PLENORA_SYSTEM_MDB_PASSWORD
//   COM-mode access code           ComModeAccessCode    PLENORA_COMMODE_ACCESS_CODE
//   workbook password              WorkbookPassword     PLENORA_WORKBOOK_PASSWORD
//   sheet password                 SheetPassword        PLENORA_SHEET_PASSWORD
//   upsell database password       UpsellMdbPassword    PLENORA_UPSELL_MDB_PASSWORD
//
// The upsell database password (the upsell tool's System.mdb and its plan
// files) has no shipped value: until an installation sets it, asking for it
// throws SettingsError(NotSet) naming the key and the variable. An empty value
// counts as not set, since an empty password would mean an unencrypted file.
//
// An installation may override them in the file OTHER/secrets.ini under its
// root (section [Secrets], lines key=value; blanks around the value are
// dropped, lines starting with ";" or "#" are comments). The file must belong
// to the user running the program and be readable and writable by that user
// only (mode 0600 or stricter); otherwise it is refused. An environment
// variable, when set, overrides the file.
//
// The values are never logged or shown; errors name the file and the key only.
// The COM-mode access code may not be empty (an empty operator box would
// switch COM mode on).
class Settings
{
public:
    static QString secretsFilePath(const QString &installationRoot);

    // The shipped values.
    static Settings defaults();

    // The shipped values, then the secrets file of the installation at
    // `installationRoot` when it exists, then the environment. Throws
    // SettingsError for an insecure, unreadable or malformed file.
    static Settings load(const QString &installationRoot,
                         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    // The same with an explicit file path (used by load and by tests).
    static Settings loadFile(const QString &filePath,
                             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    // The settings of this process: what setCurrent() was given, or until then
    // the shipped values overridden by the environment.
    static Settings current();
    static void setCurrent(const Settings &settings);

    const QString &systemMdbPassword() const { return m_systemMdbPassword; }
    const QString &comModeAccessCode() const { return m_comModeAccessCode; }
    const QString &workbookPassword() const { return m_workbookPassword; }
    const QString &sheetPassword() const { return m_sheetPassword; }
    bool hasUpsellMdbPassword() const { return !m_upsellMdbPassword.isEmpty(); }
    // Throws SettingsError(NotSet) when the installation has not set it.
    const QString &upsellMdbPassword() const;

    // True when `text` equals the COM-mode access code exactly (callers trim
    // the operator's box first); the comparison takes the same time wherever
    // the texts differ.
    bool isComModeAccessCode(const QString &text) const;

private:
    Settings() = default;
    void applyEnvironment(const QProcessEnvironment &environment);
    void validate(const QString &origin) const;

    QString m_systemMdbPassword;
    QString m_comModeAccessCode;
    QString m_workbookPassword;
    QString m_sheetPassword;
    QString m_upsellMdbPassword;
};

// Shorthands for the settings of this process (Settings::current()).
QString systemMdbPassword();
QString comModeAccessCode();
QString workbookPassword();
QString sheetPassword();
QString upsellMdbPassword();
bool isComModeAccessCode(const QString &text);

// Compares two texts in a time that does not depend on where they differ.
bool constantTimeEquals(const QString &a, const QString &b);

} // namespace platform::settings
