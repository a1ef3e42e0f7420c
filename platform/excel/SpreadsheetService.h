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
// by the program for the length of the session (ServiceSlot), in a folder of a
// random name that no other account can list or compute, handed to LibreOffice
// in its environment; LibreOffice listens on a UNO pipe with a random name,
// owner-only, in the slot's temporary folder, which is the /tmp of the helper
// and LibreOffice (launchOffice), and talks to the program only through a helper
// (spreadsheet_service.py, run by Debian's python3 with its uno module) whose
// standard input and output are a socket pair with the program, and whose
// command line names nothing of the profile or the pipe. The helper leads a
// process group holding LibreOffice and a guard that ends the group when the
// helper ends, however it ends; the program ends that group when it ends
// (stop(), also at exit) or when it sees the helper end, the helper ends it
// when the program dies (its input closes), and the next start ends what the
// slot's lock file records of a killed session (the helper by its id and start
// time, its group, LibreOffice), removes the pipes it recorded and the slot's
// temporary folder. A print never waits for a service that is still starting:
// it takes the plain command, and a start that takes longer than 30 s from
// its start is given up. A service that died is started once more; after
// that, and when it cannot start at all (no python3, no uno module,
// LibreOffice missing), prints use the plain command.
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

// Whether the service is up and answers prints now (reads what its helper
// sent, without waiting).
bool ready();

// Waits up to `ms` for the service to be ready (for tools, tests and
// benchmarks that need it up; a print never waits). Starts it when a delayed
// start is due. False when it is not ready by then or was given up.
bool waitUntilReady(int ms);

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
// for the conversion in slices handed to `wait`. Unavailable, at once, when no
// service runs for the current executable, when it is still starting (the
// start is then ended and made again by resumeAfterPlainPrint()), when it
// cannot start, or when it died (it then starts once more in the background,
// the second time it is given up).
Result convert(const QString &workbook, const QString &pdf, int timeoutMs, print::PrintWait &wait);

// Starts the service again after a print of the plain command for which a
// start still under way was ended (convert() ends it so that the two
// LibreOffices do not share the processors while the user waits). Nothing
// otherwise.
void resumeAfterPlainPrint();

// The process group of the running service (its helper's process id), or 0.
qint64 processGroup();

// The folder holding the service's profile slots: the user's private cache
// folder's "plenora/office" unless set (tests give a folder of their own;
// empty: back to the cache folder).
QString folder();
void setFolder(const QString &path);

// Ends the processes (those their records name, never found by their command
// lines) and removes the pipes and temporary folders that sessions which were
// killed left in the slots no running program holds, and the service pipes
// killed LibreOffices left; returns how many slots it cleaned. start() calls
// it first.
int endStaleServices();

} // namespace platform::excel::SpreadsheetService
