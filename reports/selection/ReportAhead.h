#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <memory>

namespace plenora {
class HosyouScreenState;
}

namespace plenora::reports {

// The first steps of a report run, computed while the user is still at the
// report selection: the design's own projection (by the unit box) and the
// payment-change trial (once its box is ticked, a year typed and a method
// chosen). Their inputs are the design's rows in the work tables, which no
// one changes while the selection is open, and the choices, which the user
// may change at any moment: each step done ahead is kept with the choices and
// the design's rows it was computed from, and the run takes it only where it
// would make that very step itself.
//
//   computeReportAhead(screen, {tool, u"YEAR"_s, label, year});  // the selection, at every change
//   const AheadWork ahead = takeReportAhead();                   // the run, before it writes anything
//   if (!ahead.projected(tool, step)) CLS_CALCSUII(screen).ZOVFunc_SetSuii(tool, step, ...);
//   endReportAhead();                                            // the selection's close
//
// The work runs on a thread of its own with connections of its own, on a copy
// of the coverage screen taken by the call, and begins 300 ms after the last
// call (a run that comes sooner calls it off and finds nothing done ahead).
// A call while a step is under way leaves that step to end and gives the
// thread the newest choices for its next one. Faults are logged, never shown:
// a step that fails counts as not done, and the run makes it itself.
struct AheadChoice
{
    QString toolId;
    // "YEAR" or "MONTH": the design's projection; empty for none.
    QString step;
    // The payment-change trial's new method and year; an empty method or a
    // year of 0 for none.
    QString trialMethod;
    qint16 trialYear = 0;
};

// The design's rows that a step done ahead was computed from, as the run
// compares them: the insured rows (without the names the run writes into
// them), the check results and the product lines of the tool id.
using DesignRows = QList<QVariantList>;

// What was done ahead, handed to one run.
class AheadWork
{
public:
    // True when the design's projection of `toolId` by `step` was made ahead
    // from the design's rows as they are now (read through this thread's
    // connection to the work tables).
    bool projected(const QString &toolId, const QString &step) const;
    // True when the payment-change trial of `toolId` to `method` from `year`
    // was made ahead from the design's rows as they are now.
    bool tried(const QString &toolId, const QString &method, qint16 year) const;

    // Set by the work ahead.
    struct Step
    {
        bool done = false;
        AheadChoice choice;
        DesignRows rows;
    };
    Step projection;
    Step trial;
};

// Begins the work ahead for `choice` on a copy of `screen` (see above).
void computeReportAhead(const HosyouScreenState &screen, const AheadChoice &choice);
// Ends the work ahead (called off if it has not begun, else after the step
// under way) and hands over what it did; later calls hand over nothing until
// the next computeReportAhead.
AheadWork takeReportAhead();
// Ends the work ahead and forgets what it did.
void endReportAhead();
// Waits until the work ahead has done what it was given, and keeps it for
// the next takeReportAhead (for a caller that reads what it writes).
void finishReportAhead();

// The design's rows of `toolId` as the steps ahead read them (for tests).
DesignRows designRowsOf(const QString &toolId);

} // namespace plenora::reports
