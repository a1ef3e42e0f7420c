#include "shell/MenuPicture.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "platform/settings/Settings.h"
#include "platform/ui/Form.h"
#include "platform/ui/Seams.h"
#include "platform/ui/SystemIdentity.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>

#include <utility>

#include <unistd.h>

namespace plenora {

namespace {

// Waits for the first paint of the menu's controls, then compares and keeps.
class RealPaintWatch : public QObject
{
public:
    RealPaintWatch(platform::ui::Form &menu, QString root, QImage shown)
        : QObject(&menu)
        , m_menu(menu)
        , m_root(std::move(root))
        , m_shown(std::move(shown))
    {
        menu.installEventFilter(this);
        connect(&menu, &platform::ui::Form::unloaded, this, &QObject::deleteLater);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_menu && event->type() == QEvent::Paint && !m_queued && m_menu.isLoaded()
            && !m_menu.showsPicture()) {
            m_queued = true;
            // The paint is on the screen at the next pass.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    MenuPicture::keepIfChanged(m_menu, m_root, m_shown);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    platform::ui::Form &m_menu;
    const QString m_root;
    const QImage m_shown;
    bool m_queued = false;
};

QString &keptFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void MenuPicture::keepIn(const QString &folder) { keptFolder() = folder; }

QString MenuPicture::folder() { return keptFolder(); }

platform::ui::PictureKey MenuPicture::keyWithoutFiles(const QString &root)
{
    platform::ui::PictureKey key;
    const QString canonical = QFileInfo(root).canonicalFilePath();
    key.addText("installation", canonical.isEmpty() ? QDir::cleanPath(root) : canonical);
    key.addText("user", platform::ui::seams().systemIdentity().userName() + u' ' + QString::number(::geteuid()));
    key.addDisplay();
    return key;
}

QStringList MenuPicture::watchedFiles(const QString &root)
{
    using platform::ui::PictureKey;
    QStringList files{PictureKey::byStamp(session().folders.g_SystemDir + QStringLiteral("/System.mdb"))};
    const CLS_SYSTEM system;
    // The multi-person list and the agency list.
    for (const QString &category : {QStringLiteral("Hukusu"), QStringLiteral("UserData")}) {
        if (const auto database = system.databaseFile(category, QString()))
            files << PictureKey::byStamp(database->path);
    }
    // LASTAGBR.ini and the setup file by their lines (the menu writes the
    // agency file again on every way out, mostly with the same lines); the
    // ZovUser file (COM mode), the Tool folder (which multi-person products
    // have their workbook) and the spreadsheet program (its place is checked)
    // by their stamps.
    const std::pair<const char *, bool> categories[] = {
        {"IniFile", true}, {"PlenoraSetupINIFile", true}, {"ZovUser", false}, {"Tool", false}, {"Excel", false}};
    for (const auto &[category, byContent] : categories) {
        QString path;
        if (system.ZOVFunc_GetFilePath(QString::fromLatin1(category), path) && !path.isEmpty())
            files << (byContent ? PictureKey::byContent(path) : PictureKey::byStamp(path));
    }
    // The secrets file: the COM-mode code the password box shows.
    files << PictureKey::byStamp(platform::settings::Settings::secretsFilePath(root));
    // The fonts every text is drawn in.
    files << PictureKey::fontFiles();
    return files;
}

std::optional<platform::ui::KeptPicture> MenuPicture::find(const QString &root)
{
    const QString where = folder();
    if (where.isEmpty())
        return std::nullopt;
    std::optional<platform::ui::KeptPicture> kept = platform::ui::readKeptPicture(where, FileName);
    if (!kept)
        return std::nullopt;
    platform::ui::PictureKey key = keyWithoutFiles(root);
    key.addFiles(kept->watched);
    if (key.digest() != kept->key)
        return std::nullopt;
    return kept;
}

void MenuPicture::keepIfChanged(QWidget &menu, const QString &root, const QImage &shown)
{
    const QString where = folder();
    if (where.isEmpty() || !menu.isVisible())
        return;
    QImage painted = platform::ui::paintedPixels(&menu);
    if (painted.isNull() || platform::ui::samePixels(painted, shown))
        return;
    platform::ui::keepPictureAtIdle(where, FileName, keyWithoutFiles(root),
                                    {{}, menu.windowTitle(), watchedFiles(root), std::move(painted)});
}

void MenuPicture::keepAfterRealPaint(platform::ui::Form &menu, const QString &root, const QImage &shown)
{
    if (!folder().isEmpty())
        new RealPaintWatch(menu, root, shown);
}

} // namespace plenora
