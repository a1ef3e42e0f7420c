#pragma once

#include <QString>

namespace platform::print {
class PrintWait;
}

// The spreadsheet service of a program session: one headless LibreOffice,
// started in the background when the program starts and kept running, that
// renders every print to PDF over UNO, one conversion at a time. Starting
// LibreOffice for each print costs about a second with a seeded profile (ten
// with a new one); a running one converts a report in a tenth of that.
//
//   SpreadsheetService::start();               // at the program's start, returns at once
//   ...
//   const auto r = SpreadsheetService::convert(workbook, pdf, timeoutMs, print::printWait());
//   if (r.outcome == SpreadsheetService::Outcome::Unavailable) { ... the plain command ... }
//
// It belongs to the program: its profile is a slot of the user's private cache
// folder ("~/.cache/plenora/office", mode 0700, or $XDG_CACHE_HOME's), locked
// by the program for the length of the session; LibreOffice listens on a UNO
// pipe with a random name, owner-only, and talks to the program only through a
// helper (spreadsheet_service.py, run by Debian's python3 with its uno module)
// whose standard input and output are a socket pair with the program. The
// helper leads a process group holding LibreOffice; the program ends that
// group when it ends (stop(), also at exit), the helper ends it when the
// program dies (its input closes), and the next start ends what a killed
// session left in a slot and removes the slot's temporary folder. A service
// that died is started once more; after that, and when it cannot start at all
// (no python3, no uno module, LibreOffice missing), prints use the plain
// command.
namespace platform::excel::SpreadsheetService {

// Starts the service in the background for the spreadsheet program's current
// executable (SpreadsheetProgram::executable()), after ending what an earlier,
// killed session left. Does nothing when one is running.
void start();

// Starts the service `ms` milliseconds from now, from the event loop, so that
// the program's first screens never share the processors with LibreOffice's
// start; a print that comes first starts it at once.
void startAfter(int ms);

// Ends the service and its LibreOffice, removes its temporary folder and frees
// its slot. Registered to run at the program's exit by start().
void stop();

// Whether a service was started and has not been given up (it may still be
// starting).
bool running();

enum class Outcome {
    Converted,   // the PDF is there
    Failed,      // LibreOffice could not convert the workbook (detail says why)
    Unavailable, // no service: convert with the plain command
    Cancelled,   // the user stopped the wait; the service was ended and starts again
    TimedOut,    // no answer within the time; the service was ended and starts again
};

struct Result
{
    Outcome outcome = Outcome::Unavailable;
    QString detail;
};

// Converts `workbook` to `pdf` (absolute paths), waiting at most `timeoutMs`
// for the conversion itself (a service still starting is waited for first, as
// long as a start may take) in slices handed to `wait`. Unavailable when no
// service runs for the current executable, when it cannot start, or when it
// died a second time.
Result convert(const QString &workbook, const QString &pdf, int timeoutMs, print::PrintWait &wait);

// The process group of the running service (its helper's process id), or 0.
qint64 processGroup();

// The folder holding the service's profile slots: the user's private cache
// folder's "plenora/office" unless set (tests give a folder of their own;
// empty: back to the cache folder).
QString folder();
void setFolder(const QString &path);

// Ends the processes and removes the temporary folders that sessions which
// were killed left in the slots no running program holds; returns how many
// slots it cleaned. start() calls it first.
int endStaleServices();

} // namespace platform::excel::SpreadsheetService
