/*
 * Holds the printing choices in memory for the life of the process, with job settings kept per
 * printer.
 */
#include "platform/print/PrintSession.h"

namespace platform::print {

PrintSession &PrintSession::instance()
{
    static PrintSession session;
    return session;
}

std::optional<PrinterSettings> PrintSession::jobDefaults(const QString &printer) const
{
    const auto it = m_jobDefaults.constFind(printer.toCaseFolded());
    if (it == m_jobDefaults.constEnd())
        return std::nullopt;
    return *it;
}

void PrintSession::setJobDefaults(const QString &printer, const PrinterSettings &settings)
{
    // The key is folded exactly as in jobDefaults(), so "Office" and "OFFICE" share one entry and
    // the later call replaces the earlier.
    m_jobDefaults.insert(printer.toCaseFolded(), settings);
}

void PrintSession::reset()
{
    m_currentPrinter.clear();
    m_jobDefaults.clear();
    g_SavedDevMode = PrinterSettings();
    m_lastSaveFolder.clear();
    m_stoppedQueue.clear();
}

} // namespace platform::print
