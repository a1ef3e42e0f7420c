#pragma once

#include <QString>

namespace platform::print {

// What the user sees while the program waits for the spreadsheet application
// to render a workbook: nothing by default (the wait just blocks, for tools
// and tests), or a progress dialog with a cancel button that the print
// controls put in place for the length of a print (platform_print_dialogs).
class PrintWait
{
public:
    virtual ~PrintWait() = default;
    // A wait begins; `text` says what is being waited for.
    virtual void begin(const QString &text) = 0;
    // Lets up to `ms` milliseconds pass (the window repaints and answers in a
    // dialog's wait). False once the user asked to stop.
    virtual bool pass(int ms) = 0;
    // The wait is over, however it ended.
    virtual void end() = 0;
};

// The program's wait: a plain blocking one until a dialog is put in place.
PrintWait &printWait();
// Puts a wait in place (nullptr: the plain one again); returns the previous one.
PrintWait *replacePrintWait(PrintWait *wait);

class ScopedPrintWait
{
public:
    explicit ScopedPrintWait(PrintWait &wait)
        : m_previous(replacePrintWait(&wait))
    {
    }
    ~ScopedPrintWait() { replacePrintWait(m_previous); }
    ScopedPrintWait(const ScopedPrintWait &) = delete;
    ScopedPrintWait &operator=(const ScopedPrintWait &) = delete;

private:
    PrintWait *m_previous;
};

} // namespace platform::print
