#pragma once

#include <QString>

namespace platform::ui {

// Finds the window of a document that this program started earlier (a
// workbook opened in the spreadsheet program), so that a second request
// brings it forward instead of starting the program again.
class WindowFinder
{
public:
    virtual ~WindowFinder() = default;
    // True when a window (or the process) showing `document` is still there;
    // it is brought to the front where the desktop allows it. `document` is a
    // full path or a file name.
    virtual bool activateDocument(const QString &document) = 0;
};

// Looks for a running process of the current user whose command line names
// the document (by full path or by file name). Desktops on Linux give no
// program the right to raise another program's window, so "to the front"
// is left to the desktop: the caller only learns that the document is open.
class ProcessWindowFinder final : public WindowFinder
{
public:
    bool activateDocument(const QString &document) override;
};

} // namespace platform::ui
