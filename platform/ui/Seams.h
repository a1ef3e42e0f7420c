#pragma once

#include "platform/ui/Clipboard.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/ProcessExit.h"
#include "platform/ui/ProcessLauncher.h"
#include "platform/ui/ProgressDialog.h"
#include "platform/ui/SaveFileDialog.h"
#include "platform/ui/ShellOpen.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/SystemIdentity.h"
#include "platform/ui/WindowFinder.h"

namespace platform::ui {

// Where the program meets the desktop and the operating system. Each seam
// answers with its real implementation until a test puts a double in its
// place with ScopedSeam. Swap seams on the main thread only.
class Seams
{
public:
    MessageBox &messageBox() const;
    SaveFileDialog &saveFileDialog() const;
    PrintDialog &printDialog() const;
    Clipboard &clipboard() const;
    ProcessLauncher &processLauncher() const;
    ShellOpen &shellOpen() const;
    WindowFinder &windowFinder() const;
    Clock &clock() const;
    Cursors &cursors() const;
    SystemIdentity &systemIdentity() const;
    SingleInstance &singleInstance() const;
    ProcessExit &processExit() const;
    ProgressDialog &progressDialog() const;

    // Puts `replacement` in place of the seam of its type (nullptr: the real
    // one again) and returns what was there before. Prefer ScopedSeam.
    MessageBox *replace(MessageBox *replacement);
    SaveFileDialog *replace(SaveFileDialog *replacement);
    PrintDialog *replace(PrintDialog *replacement);
    Clipboard *replace(Clipboard *replacement);
    ProcessLauncher *replace(ProcessLauncher *replacement);
    ShellOpen *replace(ShellOpen *replacement);
    WindowFinder *replace(WindowFinder *replacement);
    Clock *replace(Clock *replacement);
    Cursors *replace(Cursors *replacement);
    SystemIdentity *replace(SystemIdentity *replacement);
    SingleInstance *replace(SingleInstance *replacement);
    ProcessExit *replace(ProcessExit *replacement);
    ProgressDialog *replace(ProgressDialog *replacement);

private:
    MessageBox *m_messageBox = nullptr;
    SaveFileDialog *m_saveFileDialog = nullptr;
    PrintDialog *m_printDialog = nullptr;
    Clipboard *m_clipboard = nullptr;
    ProcessLauncher *m_processLauncher = nullptr;
    ShellOpen *m_shellOpen = nullptr;
    WindowFinder *m_windowFinder = nullptr;
    Clock *m_clock = nullptr;
    Cursors *m_cursors = nullptr;
    SystemIdentity *m_systemIdentity = nullptr;
    SingleInstance *m_singleInstance = nullptr;
    ProcessExit *m_processExit = nullptr;
    ProgressDialog *m_progressDialog = nullptr;
};

// The program's seams.
Seams &seams();

// Puts a double in place of one seam for the lifetime of the guard:
//     ScriptedMessageBox box({MsgAnswer::Yes});
//     ScopedSeam<MessageBox> guard(box);
// The guard does not own the double; the double must outlive it.
template <class Interface>
class ScopedSeam
{
public:
    explicit ScopedSeam(Interface &replacement)
        : m_previous(seams().replace(&replacement))
    {
    }
    ~ScopedSeam() { seams().replace(m_previous); }
    ScopedSeam(const ScopedSeam &) = delete;
    ScopedSeam &operator=(const ScopedSeam &) = delete;

private:
    Interface *m_previous;
};

} // namespace platform::ui
