#pragma once

#include <QString>

#include <optional>

namespace platform::print {

// One document sent to a printer. Unset copies and collation leave the
// printer's own defaults in force.
struct PrintJob
{
    QString pdfPath; // the rendered document (PDF); read while print() runs
    QString printer; // the queue; empty: the system's default printer
    std::optional<int> copies;
    std::optional<bool> collate;
    QString title; // the job's name in the queue
};

// Where finished documents go: the print system, or a test's recorder.
class PrintSink
{
public:
    virtual ~PrintSink() = default;
    // Hands the job over. Throws PrintError: NoCurrentPrinter (no printer given
    // and no default printer), PrinterUnavailable (no such printer), ServiceDown
    // (the print system does not answer), JobRejected (it refused the job),
    // FileError.
    virtual void print(const PrintJob &job) = 0;
    // Whether a job for this printer (copies and document aside) would be
    // taken now, asked before the document is rendered so that the user is
    // told at once: throws as print() would (a missing printer or print
    // service, a queue refusing jobs). Takes any job by default.
    virtual void check(const PrintJob &job) { (void)job; }
};

// Sends jobs to the print system (CUPS), with copies and collation as job
// options. It changes no printer's defaults.
// A job handed to a stopped queue is taken and waits there: print() notes
// the queue in the PrintSession (stoppedQueue), so that the print control
// says so instead of a plain success.
class CupsPrintSink final : public PrintSink
{
public:
    void print(const PrintJob &job) override;
    void check(const PrintJob &job) override;
};

// The program's sink: the print system until a test puts a recorder in its place.
PrintSink &printSink();
// Puts a sink in place (nullptr: the print system again); returns the previous one.
PrintSink *replacePrintSink(PrintSink *sink);

class ScopedPrintSink
{
public:
    explicit ScopedPrintSink(PrintSink &sink)
        : m_previous(replacePrintSink(&sink))
    {
    }
    ~ScopedPrintSink() { replacePrintSink(m_previous); }
    ScopedPrintSink(const ScopedPrintSink &) = delete;
    ScopedPrintSink &operator=(const ScopedPrintSink &) = delete;

private:
    PrintSink *m_previous;
};

} // namespace platform::print
