#pragma once

#include <QString>

namespace platform::ui {

struct SaveFileRequest
{
    QString title;
    // Folder the dialog opens in; empty: the process's current folder.
    QString initialDir;
    // File name proposed in the name box.
    QString fileName;
    // Filter as the callers write it: "desc|pattern|desc|pattern", the
    // NUL-separated pairs of the system dialog, or a single "desc (*.x), *.x".
    QString filter;
};

// The save-file dialog. It asks before an existing file is replaced.
class SaveFileDialog
{
public:
    virtual ~SaveFileDialog() = default;
    // Returns the chosen full path, or the empty text when the user cancelled.
    virtual QString getSaveFileName(const SaveFileRequest &request) = 0;
};

class DesktopSaveFileDialog final : public SaveFileDialog
{
public:
    QString getSaveFileName(const SaveFileRequest &request) override;
};

// The user's documents folder (the desktop's, ~/Documents without one), made
// when it does not exist yet (a fresh account has none until a desktop makes
// it); the home folder when it cannot be made.
QString documentsFolder();

// Turns a filter of the callers' forms into the filter list of a Qt file
// dialog ("desc (*.a *.b)" entries joined by ";;"). Patterns separated by ';'
// or blanks become one entry; a text without any pattern gives "desc (*)".
QString qtFileFilter(const QString &filter);

} // namespace platform::ui
