#pragma once

#include <QString>

#include <functional>
#include <future>

namespace platform::db {
class Database;
}

namespace plenora {

// The payment-change trial of a report run writes its monthly totals
// (T_SuiiJyoho, thousands of rows through the cipher, a sixth of the run),
// which no sheet before the trial's own reads. Within a report run (a
// LineRowsLater scope on the thread, calc/LineRowsLater.h) its projection
// hands their writing to a thread with a connection of its own to the work
// tables, opened as the projection begins computing, and the run goes on
// with its sheets on the two cores at once; whatever reads the written rows
// waits for them first:
//
//   RowsBeside beside(deleteTheOldRows);      // the projection begins: the old rows go beside it
//   ... the projection computed (nothing written) ...
//   if (beside.begun())
//       beside.write(outToolId, [=](Database &work) { ... });   // the new rows written there
//   ...
//   if (!finishRowsBeside()) return false;    // the trial's sheet, and any step that reads the rows
//
// The write runs in one transaction of its own, begun with `first`. One that
// fails is rolled back, the tool id's projection rows are then removed on
// their own (as a projection that fails in place has them removed), the line
// rows the scope kept for the tool id are dropped at the wait, and
// finishRowsBeside answers false (logged): the step that waited fails as the
// projection would have. A RowsBeside that writes nothing rolls `first` back
// and closes its connection. Without a scope on the thread, or where no
// thread can be had, begun() is false and the projection writes in place, as
// outside a report run.
//
// The writes handed over on a thread are waited for by that thread: at
// finishRowsBeside, which every projection run calls first through
// finishLineRowsLater, and at the end of the scope.
class RowsBeside
{
public:
    // `first`: the statements that begin the write's transaction (the
    // deletion of the rows it replaces), run on the thread as soon as its
    // connection is open, while the caller still computes the rows. The
    // transaction holds the work tables' write lock from then on: until
    // write() or the end of this object, the caller writes nothing there.
    explicit RowsBeside(std::function<void(platform::db::Database &)> first = {});
    // Rolls `first` back and closes the connection unless write() handed it rows.
    ~RowsBeside();
    RowsBeside(const RowsBeside &) = delete;
    RowsBeside &operator=(const RowsBeside &) = delete;

    bool begun() const { return m_done.valid(); }
    // Hands `rows` (the statements that write the new rows of `outToolId`) to
    // the thread, which runs them after `first` and commits both. Once, and only
    // when begun().
    void write(const QString &outToolId, std::function<void(platform::db::Database &)> rows);

    struct Task
    {
        QString outToolId;
        std::function<void(platform::db::Database &)> rows;
    };

private:
    std::promise<Task> m_task;
    std::future<bool> m_done;
};

// Waits for the writes handed over on this thread: true when each was
// written (at once when there are none).
bool finishRowsBeside();

} // namespace plenora
