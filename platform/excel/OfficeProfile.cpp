/*
 * Prepares a LibreOffice profile that already names the installed version as the last one set up.
 * seedOfficeProfile makes the folders, then writes the settings file with the version that
 * installedOfficeVersion finds in the installation's main layer. Versions are kept in a table
 * shared by all threads behind a mutex. officeProfileUrl gives a profile's path in URL form.
 */
#include "platform/excel/OfficeProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <mutex>

namespace platform::excel {

namespace {

const QFileDevice::Permissions ownerFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The installation's main configuration layer: the product version is the
// value of ooSetupVersion in it.
QString mainLayerOf(const QString &executable)
{
    // Links are followed first, because the relative step to share/registry only holds from the
    // real program folder. A path that does not resolve is used as given.
    QString program = QFileInfo(executable).canonicalFilePath();
    if (program.isEmpty())
        program = executable;
    // <installation>/program/soffice → <installation>/share/registry/main.xcd
    return QFileInfo(program).absoluteDir().filePath(QStringLiteral("../share/registry/main.xcd"));
}

// Empty when the file cannot be opened or holds no such property; callers take that as version
// unknown.
QString readVersion(const QString &layer)
{
    QFile file(layer);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A few megabytes of XML: looking for the one property is far cheaper than parsing it.
    const QString text = QString::fromUtf8(file.readAll());
    // "[^>]*" lets further attributes follow the name. The value must start with a digit and hold
    // only digits and dots, so it can go into XML unescaped.
    static const QRegularExpression version(
        QStringLiteral(R"(<prop oor:name="ooSetupVersion"[^>]*>\s*<value>([0-9][0-9.]*)</value>)"));
    const QRegularExpressionMatch match = version.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

// mkpath also succeeds on an existing folder, whose permissions are then narrowed too. Parents it
// creates on the way keep default permissions, which is why the profile and its user folder are
// each made by a call of their own.
bool makeOwnerFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, ownerFolder);
}

} // namespace

QString installedOfficeVersion(const QString &executable)
{
    static std::mutex lock;
    static QHash<QString, QString> known;
    const QString layer = mainLayerOf(executable);
    // Held while the file is read, so threads asking at the same time cause one read. An empty
    // result is kept as well and is not looked up again in this process.
    const std::lock_guard<std::mutex> guard(lock);
    const auto found = known.constFind(layer);
    if (found != known.cend())
        return *found;
    const QString version = readVersion(layer);
    known.insert(layer, version);
    return version;
}

bool seedOfficeProfile(const QString &profile, const QString &executable)
{
    const QString user = QDir(profile).filePath(QStringLiteral("user"));
    if (!makeOwnerFolder(profile) || !makeOwnerFolder(user))
        return false;
    const QString settings = QDir(user).filePath(QStringLiteral("registrymodifications.xcu"));
    // Existing settings are left untouched, whatever version they name.
    if (QFileInfo::exists(settings))
        return true;
    const QString version = installedOfficeVersion(executable);
    if (version.isEmpty())
        return false;
    // The text goes to a temporary file that takes the final name only at commit, so a
    // half-written settings file never appears. A failed write makes commit return false, which is
    // why write is not checked itself.
    QSaveFile file(settings);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                              "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                              "<item oor:path=\"/org.openoffice.Setup/Product\">"
                              "<prop oor:name=\"ooSetupLastVersion\" oor:op=\"fuse\"><value>%1</value></prop></item>\n"
                              "</oor:items>\n")
                   .arg(version)
                   .toUtf8());
    return file.commit();
}

QString officeProfileUrl(const QString &profile)
{
    return QUrl::fromLocalFile(QFileInfo(profile).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

} // namespace platform::excel
