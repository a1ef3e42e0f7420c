#pragma once

#include "platform/text/Money.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <vector>

namespace platform::db {
class Database;
}

namespace plenora {

// One row of T_SuiiJyohoTemp: a product line of an insured in one month of a
// projection, its values in the order of the table's columns after the tool id.
struct LineRow
{
    QVariant idHihokensha;
    QVariant idShohin;
    qint32 year = 0;
    qint32 month = 0;
    platform::text::Money hokenkingaku, hokenryo, hokenryoruikei, haraimodoshikin, sonkingaku, sonkingakuruikei,
        shisankeijyogaku, shisankeijyogakuruikei, maebaraihokenryoruikei;
    double zennoritsu = 0.0;
    platform::text::Money zennokijyunhokenryo, hokentsumiatakin, maebaraihokenryo, shiharaihokenryo, fukurikoseihi,
        kabunhokenryo;
};
using LineRows = std::vector<LineRow>;

// Writes `rows` under `outToolId` into T_SuiiJyohoTemp in the connection's
// open transaction, in their order. Throws DbError on a fault.
void writeLineRows(platform::db::Database &work, const QString &outToolId, const LineRows &rows);

// The line rows of a projection (T_SuiiJyohoTemp) are read by nothing once
// the projection has made its totals from them in memory: they stay in the
// work tables for whoever adds them up again (CLS_CALCSUII::ZOVFunc_SetSuii_Next),
// until the next projection of the same output tool id replaces them. A
// report run's projections write thousands of them (the payment-change
// trial's monthly rows: a third of the run, with the deletion of the rows of
// the last run), while its sheets read only the totals. So a report run
// keeps them, from its first projection on, and has them written when its
// workbook is made, on a thread with a connection of its own to the work
// tables, while the user reads its closing message:
//
//   LineRowsLater later;          // the run begins: projections on this thread keep their line rows
//   ... projections, trials, the workbook ...
//   later.write();                // the workbook is saved: the rows go in on their own thread
//   finishLineRowsLater();        // every projection run does this first, and the selection's close
//
// Each output tool id's rows replace that tool id's rows of the table in one
// transaction of their own (the rows of the last run are deleted there, not
// in the run); a projection of the same output tool id later in the run
// replaces what was kept for it, and one that fails drops it (its run
// removes the tool id's rows in place, as before). The rows kept are written
// when the scope ends at the latest. Were the process to end before, the
// table would hold the line rows of the tool id's earlier run beside the new
// totals: nothing reads them, and the work tables are a scratch file that
// the next projection rewrites; nothing a user keeps is lost. A failed write
// is logged, never shown.
//
// One scope at a time, on the thread that opened it; projections on other
// threads (the work the selection makes ahead) write their rows in place.
class LineRowsLater
{
public:
    LineRowsLater();
    // Begins the write if write() did not.
    ~LineRowsLater();
    LineRowsLater(const LineRowsLater &) = delete;
    LineRowsLater &operator=(const LineRowsLater &) = delete;

    // Begins writing the rows kept so far on their own thread (none: nothing);
    // projections after it keep theirs for the next write() or the scope's end.
    void write();

    // For the projection run: true when a scope is open on the calling thread.
    static bool keeping();
    // Keeps `rows` for `outToolId` in the scope open on the calling thread,
    // in the place of what it kept for that tool id before (nothing without a
    // scope).
    static void keep(const QString &outToolId, LineRows rows);
    // For the projection run that failed or writes in place: forgets what the
    // open scope of the calling thread kept for `outToolId`.
    static void drop(const QString &outToolId);
};

// Waits until the line rows handed to their thread are written (at once when
// there are none), and the rows this thread handed to be written beside it
// (calc/RowsBeside.h). Every projection run calls it before it touches the
// work tables, and so does every reader of T_SuiiJyohoTemp.
void finishLineRowsLater();

} // namespace plenora
