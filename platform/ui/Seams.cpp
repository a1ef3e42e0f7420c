#include "platform/ui/Seams.h"

namespace platform::ui {

Seams &seams()
{
    static Seams instance;
    return instance;
}

MessageBox &Seams::messageBox() const
{
    if (m_messageBox)
        return *m_messageBox;
    // Created on first use, so a program pays only for the seams it uses.
    static DesktopMessageBox real;
    return real;
}

MessageBox *Seams::replace(MessageBox *replacement)
{
    MessageBox *previous = m_messageBox;
    m_messageBox = replacement;
    return previous;
}

SaveFileDialog &Seams::saveFileDialog() const
{
    if (m_saveFileDialog)
        return *m_saveFileDialog;
    // Created on first use, so a program pays only for the seams it uses.
    static DesktopSaveFileDialog real;
    return real;
}

SaveFileDialog *Seams::replace(SaveFileDialog *replacement)
{
    SaveFileDialog *previous = m_saveFileDialog;
    m_saveFileDialog = replacement;
    return previous;
}

PrintDialog &Seams::printDialog() const
{
    if (m_printDialog)
        return *m_printDialog;
    // Created on first use, so a program pays only for the seams it uses.
    static DesktopPrintDialog real;
    return real;
}

PrintDialog *Seams::replace(PrintDialog *replacement)
{
    PrintDialog *previous = m_printDialog;
    m_printDialog = replacement;
    return previous;
}

Clipboard &Seams::clipboard() const
{
    if (m_clipboard)
        return *m_clipboard;
    // Created on first use, so a program pays only for the seams it uses.
    static DesktopClipboard real;
    return real;
}

Clipboard *Seams::replace(Clipboard *replacement)
{
    Clipboard *previous = m_clipboard;
    m_clipboard = replacement;
    return previous;
}

ProcessLauncher &Seams::processLauncher() const
{
    if (m_processLauncher)
        return *m_processLauncher;
    // Created on first use, so a program pays only for the seams it uses.
    static SystemProcessLauncher real;
    return real;
}

ProcessLauncher *Seams::replace(ProcessLauncher *replacement)
{
    ProcessLauncher *previous = m_processLauncher;
    m_processLauncher = replacement;
    return previous;
}

ShellOpen &Seams::shellOpen() const
{
    if (m_shellOpen)
        return *m_shellOpen;
    // Created on first use, so a program pays only for the seams it uses.
    static DesktopShellOpen real;
    return real;
}

ShellOpen *Seams::replace(ShellOpen *replacement)
{
    ShellOpen *previous = m_shellOpen;
    m_shellOpen = replacement;
    return previous;
}

WindowFinder &Seams::windowFinder() const
{
    if (m_windowFinder)
        return *m_windowFinder;
    // Created on first use, so a program pays only for the seams it uses.
    static ProcessWindowFinder real;
    return real;
}

WindowFinder *Seams::replace(WindowFinder *replacement)
{
    WindowFinder *previous = m_windowFinder;
    m_windowFinder = replacement;
    return previous;
}

Clock &Seams::clock() const
{
    if (m_clock)
        return *m_clock;
    // Created on first use, so a program pays only for the seams it uses.
    static SystemClock real;
    return real;
}

Clock *Seams::replace(Clock *replacement)
{
    Clock *previous = m_clock;
    m_clock = replacement;
    return previous;
}

Cursors &Seams::cursors() const
{
    if (m_cursors)
        return *m_cursors;
    // Created on first use, so a program pays only for the seams it uses.
    static DesktopCursors real;
    return real;
}

Cursors *Seams::replace(Cursors *replacement)
{
    Cursors *previous = m_cursors;
    m_cursors = replacement;
    return previous;
}

SystemIdentity &Seams::systemIdentity() const
{
    if (m_systemIdentity)
        return *m_systemIdentity;
    // Created on first use, so a program pays only for the seams it uses.
    static OsSystemIdentity real;
    return real;
}

SystemIdentity *Seams::replace(SystemIdentity *replacement)
{
    SystemIdentity *previous = m_systemIdentity;
    m_systemIdentity = replacement;
    return previous;
}

SingleInstance &Seams::singleInstance() const
{
    if (m_singleInstance)
        return *m_singleInstance;
    // Created on first use, so a program pays only for the seams it uses.
    static LockFileSingleInstance real;
    return real;
}

SingleInstance *Seams::replace(SingleInstance *replacement)
{
    SingleInstance *previous = m_singleInstance;
    m_singleInstance = replacement;
    return previous;
}

ProcessExit &Seams::processExit() const
{
    if (m_processExit)
        return *m_processExit;
    // Created on first use, so a program pays only for the seams it uses.
    static SystemProcessExit real;
    return real;
}

ProcessExit *Seams::replace(ProcessExit *replacement)
{
    ProcessExit *previous = m_processExit;
    m_processExit = replacement;
    return previous;
}

ProgressDialog &Seams::progressDialog() const
{
    if (m_progressDialog)
        return *m_progressDialog;
    static DesktopProgressDialog real;
    return real;
}

ProgressDialog *Seams::replace(ProgressDialog *replacement)
{
    ProgressDialog *previous = m_progressDialog;
    m_progressDialog = replacement;
    return previous;
}

} // namespace platform::ui
