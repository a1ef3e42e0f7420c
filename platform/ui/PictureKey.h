#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform::ui {

// The digest of everything a window's painted pixels depend on, so that a
// picture kept by an earlier run (KeptPicture.h) is shown only where the
// window would paint the very same pixels: the program's own parts (its
// folder, its user, the files whose contents the window shows) and the
// display's (addDisplay). Anything added that differs gives another key.
//
//   PictureKey key;
//   key.addText("installation", root);
//   key.addDisplay();
//   key.addFiles({PictureKey::byContent(iniPath), PictureKey::byStamp(databasePath)});
//   const QByteArray digest = key.digest();   // 32 bytes
//
// addDisplay reads the application object: call it on its thread, after the
// application object is made; the rest may be called on any thread.
class PictureKey
{
public:
    // A labelled text: each part is told from the next one, so that no two
    // sequences of parts give the same bytes.
    void addText(const QByteArray &label, const QString &text);

    // The entries of a list of watched files: a small file by its content
    // (a settings file written again with the same lines is the same), any
    // other file or folder by its stamp (size, modification time, change time,
    // inode, device: a database, the program, a folder whose listing counts).
    // A file that is missing or cannot be read counts as missing.
    static QString byContent(const QString &path);
    static QString byStamp(const QString &path);
    void addFiles(const QStringList &entries);

    // The display of this process as the window's paint meets it: the
    // program's own file, Qt's version and platform plugin, every screen's
    // geometry, dots per inch and device pixel ratio, the style, the palette
    // and the default font, and the QT_*, FC_*, LANG and LC_* environment.
    // It does not wait for the fonts' configuration (PaintAhead.h).
    void addDisplay();
    // The files the texts' fonts come from, as watched-file entries (stamps):
    // fontconfig's configuration files and folders, its caches' folders and
    // the font folders. Kept with a picture and watched from then on, so that
    // a start that checks a picture need not load the configuration first.
    // Waits for the configuration loaded ahead.
    static QStringList fontFiles();

    // The digest of everything added (SHA-256, 32 bytes).
    QByteArray digest() const;

private:
    void addStamp(const QByteArray &label, const QByteArray &path);

    // Every part as added, digested at the end (a few kilobytes).
    QByteArray m_parts;
};

} // namespace platform::ui
