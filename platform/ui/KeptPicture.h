#pragma once

#include "platform/ui/PictureKey.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform::ui {

// A window's painted pixels kept between runs, so that the next start can
// show the window at once painting them while its real controls are made
// behind them (Form::showBeforeLoad). The picture is raw pixels, as the
// window's paint left them, with what the owner needs to tell whether it
// still holds: the key it was kept under (PictureKey.h), the files that key
// watches, and the window's title.
//
// Kept as privately as the user's kept database keys: in a folder of the
// user's own that nobody else may write (made 0700 with its parent when
// missing), in a file of mode 0600 that belongs to the user, never reached
// through a link; written whole (a file of its own renamed into place), so
// that a killed run leaves the old picture or none. A file that is anything
// else (another owner's, readable by others, cut, of another size than its
// header says, without the magic) is not read: the window then paints as
// without it.
//
//   if (auto kept = readKeptPicture(folder, "menu-picture"); kept && kept->key == keyNow)
//       menu.showBeforeLoad(kept->image, kept->title);
//   ... after the real paint:
//   if (!samePixels(paintedPixels(&menu), shown))
//       keepPicture(folder, "menu-picture", {key, title, watched, paintedPixels(&menu)});
struct KeptPicture
{
    QByteArray key;
    QString title;
    QStringList watched;
    // With its device pixel ratio; read pictures map the file (no copy) and
    // hold it mapped while any copy of the image lives.
    QImage image;
};

// The picture kept in `folder` under `fileName`; none when there is no such
// file or it is not trusted as said above.
std::optional<KeptPicture> readKeptPicture(const QString &folder, const char *fileName);

// Writes `picture` whole into `folder` under `fileName`. False, leaving
// nothing of it behind, when the folder is not private or the write fails.
// The temporary file of an earlier write whose process was killed before its
// rename ("<fileName>.<pid>.tmp", its process gone) is removed first. Any
// thread; a program writes it at idle priority (keepPictureAtIdle).
bool keepPicture(const QString &folder, const char *fileName, const KeptPicture &picture);

// The same on a thread of its own at the lowest priority (nice 19), so that
// the write takes no processor from the program's own work; the picture's key
// is the digest of `key` with the picture's watched files added on that thread
// (PictureKey::addFiles, which reads them). Returns at once; a thread that
// cannot be started keeps nothing.
void keepPictureAtIdle(const QString &folder, const char *fileName, PictureKey key, KeptPicture picture);

// What the window's last paint left in its backing store, copied (its client
// area, in device pixels, with its device pixel ratio); the window rendered
// again (QWidget::grab) where the backing store is no image. Null for a
// window that is not shown.
QImage paintedPixels(QWidget *window);

// Whether two pictures hold the same pixels: the same size, format and device
// pixel ratio, and each row the same bytes.
bool samePixels(const QImage &a, const QImage &b);

} // namespace platform::ui
