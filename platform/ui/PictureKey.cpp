/*
 * Gathers labelled parts into one byte string and hashes it, so that a different part, or the same
 * parts in another order, gives another digest. Watched files travel as strings whose first
 * character says how they count: c by a hash of the content, s by the values of stat. fontFiles
 * only makes such entries; they enter a key when a caller hands them to addFiles.
 */
#include "platform/ui/PictureKey.h"

#include "platform/ui/PaintAhead.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFont>
#include <QPalette>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStyle>

#include <fontconfig/fontconfig.h>

#include <sys/stat.h>

namespace platform::ui {

namespace {

// Content is read up to this size; a larger file counts by its stamp too.
constexpr qint64 MaxContentBytes = 64 * 1024;

QByteArray number(qint64 value) { return QByteArray::number(value); }

QByteArray rect(const QRect &r)
{
    return number(r.x()) + ',' + number(r.y()) + ',' + number(r.width()) + ',' + number(r.height());
}

// Each entry of one of fontconfig's string lists.
template <class F>
void eachOf(FcStrList *list, F &&take)
{
    // A null list is one fontconfig could not make: there is nothing to walk and nothing to free.
    if (!list)
        return;
    // The entries belong to fontconfig, so each is copied into a QByteArray before the list is
    // given back.
    while (FcChar8 *entry = FcStrListNext(list))
        take(QByteArray(reinterpret_cast<const char *>(entry)));
    FcStrListDone(list);
}

} // namespace

void PictureKey::addText(const QByteArray &label, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // The byte count before the text keeps a blank or line break inside it from passing for the
    // next part: label a with the text "b c" becomes "a 3 b c" and a line break.
    m_parts += label + ' ' + number(bytes.size()) + ' ' + bytes + '\n';
}

QString PictureKey::byContent(const QString &path) { return u'c' + path; }

QString PictureKey::byStamp(const QString &path) { return u's' + path; }

void PictureKey::addStamp(const QByteArray &label, const QByteArray &path)
{
    struct stat st
    {
    };
    // Stays so when stat fails, so that a file appearing later changes the key.
    QByteArray stamp = "missing";
    // stat follows symbolic links, so the values are the target's. The change time also moves when
    // a tool sets the modification time back.
    if (::stat(path.constData(), &st) == 0)
        stamp = number(qint64(st.st_size)) + ' ' + number(qint64(st.st_mtim.tv_sec)) + '.'
                + number(qint64(st.st_mtim.tv_nsec)) + ' ' + number(qint64(st.st_ctim.tv_sec)) + '.'
                + number(qint64(st.st_ctim.tv_nsec)) + ' ' + number(qint64(st.st_ino)) + ' ' + number(qint64(st.st_dev))
                + ' ' + number(qint64(st.st_mode));
    addText(label, QString::fromUtf8(path + ' ' + stamp));
}

void PictureKey::addFiles(const QStringList &entries)
{
    for (const QString &entry : entries) {
        // The mark is one character: "c/etc/x.ini" names /etc/x.ini.
        const QString path = entry.mid(1);
        if (entry.startsWith(u'c')) {
            QFile file(path);
            QByteArray content = "missing";
            // 65536 bytes are still hashed, 65537 count as too large and add a stamp below. A
            // folder cannot be opened this way and would count as missing whatever it holds, so
            // folders need byStamp.
            if (file.open(QIODevice::ReadOnly) && file.size() <= MaxContentBytes)
                content = "content " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
            else if (file.isOpen())
                content = "too large";
            addText("content", path + u' ' + QString::fromLatin1(content));
            if (content == "too large")
                addStamp("stamp", QFile::encodeName(path));
        } else {
            addStamp("stamp", QFile::encodeName(path));
        }
    }
}

void PictureKey::addDisplay()
{
    addStamp("program", QFile::encodeName(QCoreApplication::applicationFilePath()));
    addText("qt", QString::fromLatin1(qVersion()));
    addText("platform", QGuiApplication::platformName());
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens()) {
        addText("screen", screen->name() + (screen == primary ? QStringLiteral(" primary") : QString()));
        addText("geometry", QString::fromLatin1(rect(screen->geometry()) + ' ' + rect(screen->availableGeometry())));
        addText("dpi", QString::number(screen->logicalDotsPerInchX()) + u' '
                           + QString::number(screen->logicalDotsPerInchY()) + u' '
                           + QString::number(screen->physicalDotsPerInch()) + u' '
                           + QString::number(screen->devicePixelRatio()) + u' ' + QString::number(screen->depth()));
    }
    // A plain QGuiApplication has no widget style; the part is then left out.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        addText("style", QApplication::style()->name());
    const QPalette palette = QGuiApplication::palette();
    // Groups and roles run in a fixed order, so a colour's position alone tells which one it is.
    QByteArray colours;
    for (int group = 0; group < int(QPalette::NColorGroups); ++group) {
        for (int role = 0; role < int(QPalette::NColorRoles); ++role)
            colours += number(palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgba64()) + ' ';
    }
    addText("palette", QString::fromLatin1(colours));
    addText("font", QGuiApplication::font().toString());
    addText("direction", QString::number(int(QGuiApplication::layoutDirection())));

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList names = environment.keys();
    // Sorted, so that the same variables give the same bytes in whatever order they were listed.
    // An unset variable adds no part, one set to nothing adds its name and "=".
    names.sort();
    for (const QString &name : names) {
        if (name.startsWith(u"QT_") || name.startsWith(u"FC_") || name == u"LANG" || name.startsWith(u"LC_"))
            addText("environment", name + u'=' + environment.value(name));
    }
}

QStringList PictureKey::fontFiles()
{
    // What fontconfig was configured with (loaded ahead, PaintAhead.h): a
    // file added to a configuration folder moves the folder's stamp.
    waitForFontConfiguration();
    QStringList files;
    const auto take = [&files](const QByteArray &path) { files << byStamp(QFile::decodeName(path)); };
    // FcConfigGetCurrent would load the configuration itself if there were none yet, hence the
    // wait above. Without a configuration the list stays empty.
    if (FcConfig *config = FcConfigGetCurrent()) {
        eachOf(FcConfigGetConfigFiles(config), take);
        eachOf(FcConfigGetConfigDirs(config), take);
        eachOf(FcConfigGetCacheDirs(config), take);
        eachOf(FcConfigGetFontDirs(config), take);
    }
    return files;
}

// Leaves the parts as they are: more can be added afterwards and digested again.
QByteArray PictureKey::digest() const { return QCryptographicHash::hash(m_parts, QCryptographicHash::Sha256); }

} // namespace platform::ui
