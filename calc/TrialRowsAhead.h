#pragma once

#include <QString>

namespace platform::db {
class Database;
}

namespace plenora {

// The projection rows of an output tool id, both tables (T_SuiiJyohoTemp and
// T_SuiiJyoho), deleted in the caller's transaction: what a projection run
// replaces.
void deleteProjectionRows(platform::db::Database &work, const QString &outToolId);

// The rows the payment-change trial of a design left at its last run, in
// the work tables under the design's tool id followed by "H", are shown by
// nothing: the next trial replaces them, and no other part reads them. Their
// deletion is a quarter of a trial's run (its thousands of monthly rows:
// their pages read, journaled and written again through the cipher),
// so the report selection removes them ahead, on a thread with a connection
// of its own to the work tables (found here, on the caller's thread), while
// the user makes the choices:
//
//   removeTrialRowsAhead(screen.toolId());   // the selection opened
//   waitForTrialRowsAhead();                 // every projection run does this
//                                            // first, and the selection's close
//
// One removal at a time: a call waits for the one before. The removal takes
// the totals (T_SuiiJyoho, a tenth of the rows), then the line rows, 300 ms
// after the call (no user has chosen a trial by then); each step waits at
// most a quarter of a second for the file's lock and otherwise leaves the
// rows to the trial, which deletes them itself as it always did. A wait that
// comes before a step has begun to delete calls the rest off (the trial then
// deletes those rows itself) and returns at once; one that comes while a step
// deletes returns when that step has ended. Its faults are logged, never shown.
void removeTrialRowsAhead(const QString &toolId);
void waitForTrialRowsAhead();
// Waits for the removal under way to end, whatever it does (for a caller
// that reads the rows it removes).
void finishTrialRowsAhead();

} // namespace plenora
