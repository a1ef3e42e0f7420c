#pragma once

#include "platform/print/PrinterSettings.h"

#include <QHash>
#include <QString>

#include <optional>
#include <utility>

namespace platform::print {

// The program-wide printing state: the program's current printer, the saved
// settings record of the last confirmed print dialog, and the settings that
// the print dialog chose for the program's print jobs on each printer. None of
// it is ever written to the print system: other programs and the system's own
// defaults see no change.
class PrintSession
{
public:
    // The one session of the program.
    static PrintSession &instance();

    // The program's current printer; empty until a print dialog chose one,
    // which means the system's default printer.
    QString currentPrinter() const { return m_currentPrinter; }
    void setCurrentPrinter(const QString &printer) { m_currentPrinter = printer; }

    // The settings the program's jobs on this printer use unless a job names its
    // own (the printer name compares without regard to case, as queue names do).
    std::optional<PrinterSettings> jobDefaults(const QString &printer) const;
    void setJobDefaults(const QString &printer, const PrinterSettings &settings);

    // The current printer's settings as they were before the last confirmed
    // print dialog; starts empty (no printer name). The print controls hand it
    // back after printing.
    PrinterSettings g_SavedDevMode;

    // The folder of the file last chosen in the save dialog; empty until one
    // was chosen, when the dialog opens in the user's documents folder.
    QString lastSaveFolder() const { return m_lastSaveFolder; }
    void setLastSaveFolder(const QString &folder) { m_lastSaveFolder = folder; }

    // The queue that took the last job while stopped (the job waits there
    // until someone starts it); takeStoppedQueue answers it once and forgets it.
    void setStoppedQueue(const QString &printer) { m_stoppedQueue = printer; }
    QString takeStoppedQueue() { return std::exchange(m_stoppedQueue, QString()); }

    // Back to the state of a fresh program start (for tests).
    void reset();

private:
    QString m_currentPrinter;
    QHash<QString, PrinterSettings> m_jobDefaults;
    QString m_lastSaveFolder;
    QString m_stoppedQueue;
};

} // namespace platform::print
