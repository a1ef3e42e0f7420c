#pragma once

#include "plan/design/SetPlanRecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace plenora {

class CLS_HOSYOU_INFO;

// The saved-design store of the design storage dialog: designs of the coverage
// screen kept under a save name in InsurancePlan.mdb (the design and the rows
// of set plan 1) and InsuranceSetPlan.mdb (set plans 2 and 3), every row
// keyed by the save name and the owner id (the computer name). The owner id
// is a filter, not an access control: a computer lists, opens, overwrites and
// deletes only its own designs, but anyone who can open the files can read
// them. Names and kana are stored masked (design_text::F_MaskName).
//
//   DesignStore store;
//   if (store.F_ExistsDesign(name, owner) ...)
//       store.F_UpdateDesign(name, owner, record, setPlans, calculated);
//
// The operations use the connection CLS_SYSTEM keeps for InsurancePlan.mdb
// for the whole run (InsuranceSetPlan.mdb attached to it), so that a listing
// reads again from the pages the last one decrypted; an insert, an overwrite
// and a delete run in one transaction over both files, so a failure leaves
// the stored design as it was. One clock stamp ("yyyy/MM/dd hh:mm:ss", from the clock seam) serves
// every date column an operation writes. Values are always bound. Failures
// are logged (never a name) and answered false; only the listing shows a box.
class DesignStore
{
public:
    // Calculated flags per set-plan number (index 0 to 4), as the screen keeps them.
    using CalculatedFlags = std::array<bool, 5>;

    // Appends one line per stored design of `ownerId` (the last saved first)
    // to `lines`, its save name to `strIdList` and its stored insured name to
    // `strHihoNameList`. No design: nothing appended, true. On failure shows
    // "データ読込に失敗しました。" / "DBの設定を確認してください。" (critical,
    // "DB接続エラー") and answers false; lines appended before stay. The lines
    // are kept for the thread's next listing, which hands them out again
    // without reading while the files hold the same; the store's own insert,
    // overwrite and delete bring the kept lines up to date (the one design's
    // line read again and put in its place), any other change has them read
    // again (where listings are kept from one run to the next, see
    // keepListingsIn, only the lines of the owner's designs written since).
    bool F_LoadDesignList(const QString &ownerId, QStringList &lines, QStringList &strIdList,
                          QStringList &strHihoNameList) const;

    // The first `count` lines of the listing of `ownerId` that F_LoadDesignList
    // appends, byte for byte and in its order, with their save names and
    // stored insured names, in place of what the three lists held: read on a
    // connection of its own to the files, so that it neither waits for a
    // listing read ahead nor takes the store's connection from it (the
    // dialog shows them while the rest is still being read). Each design's
    // line is read as the store's own writes read it again, the owner's
    // dated designs taken in the listing's order from the index of the dates,
    // which the engine stops reading after them. False, with the lists
    // emptied and no box shown, when no such lines are to be had: the owner
    // has fewer dated designs than `count` (the undated ones come last), the
    // store lacks the listing's indexes (a store of an earlier installation),
    // a date is no text, or the files cannot be read (the failure is logged).
    bool F_LoadFirstLines(const QString &ownerId, int count, QStringList &lines, QStringList &strIdList,
                          QStringList &strHihoNameList) const;

    // Whether F_LoadDesignList(`ownerId`) answers now, without reading the
    // files and without waiting for a listing read ahead: the listing kept
    // by this thread still holds what the files hold, or the listing read
    // ahead is finished. False while a read ahead is under way; where none
    // is and nothing is kept (the listing would be read from the files on
    // this thread), listAhead(`ownerId`) is started and the answer is false
    // too. True also when the store cannot be opened, so that the listing
    // itself reports it. listingAheadDone() tells when the listing has come.
    static bool listingAtHand(const QString &ownerId);
    // Whether no listing read ahead for this thread is still under way (one
    // finished, or none started): the store's next use waits for nothing.
    static bool listingAheadDone();

    // Starts reading the listing of `ownerId` on a thread of its own, on the
    // store's connection lent to it (platform::db::DatabasePool::workAhead),
    // and returns at once: the program's start (listAheadAfterFirstPaint) and the
    // coverage screen, when it opens, call it, so that the listing is read
    // while the user is at the menu or works on the design. The
    // thread's next use of the store waits for the read and takes the
    // listing as the kept one, so the dialog lists it without reading, under
    // the same check of the files (a change meanwhile, by this program or
    // another, is read again). Nothing is started while a listing read ahead
    // is still to be taken or the kept listing still holds what the files
    // hold; a failure ahead is forgotten (the dialog's listing reads and
    // reports it).
    static void listAhead(const QString &ownerId);
    // Calls listAhead(`ownerId`) at the event loop's pass after the first
    // window's paint (platform/ui/AfterFirstPaint.h; at the loop's first pass
    // without a GUI application) and returns at once: the program's start
    // calls it for the user of this computer, so that the listing is read on
    // its own thread while the user is still at the menu, and a dialog opened
    // from the menu or the coverage screen a moment later lists without
    // waiting for the files. A listing an earlier run kept (keepListingsIn)
    // is taken in a fraction of the files' time; a store read cold (nothing
    // kept, or the files no longer what was kept) has the whole of the
    // user's way to the dialog. The read keeps the program's priority: the
    // menu is answering by then, and on a busy machine a thread of lower
    // priority could still be reading when the user asks. Nothing is started
    // without an application object.
    static void listAheadAfterFirstPaint(const QString &ownerId);
    // How many listings this process has read from the files, ahead or not
    // (one handed out again from the kept listing, or taken from the listing
    // an earlier run kept, is none).
    static int listingReads();
    // How many of those were read in two halves at once, on two connections
    // (a store of some thousands of designs).
    static int listingReadsInTwo();

    // From now on the last listing is also kept from one run to the next, in
    // `folder` (platform::db::KeptKeys::userFolder() in the programs; empty,
    // the default, keeps none): a later run, its read ahead or its dialog,
    // takes it instead of reading the files while both files are as they
    // were, which triggers in the files themselves tell (a mark drawn anew
    // by every write of any program, platform/db/WriteMark.h; the files are
    // made to keep it at their first listing, a write once for each). Once
    // any program wrote the files (another computer saving its designs), the
    // same triggers' history of the writes tells which of the owner's designs
    // were written since: only their lines are read again (none for other
    // owners' designs), and the listing is kept anew under the files' new
    // marks; where the history no longer holds every write since (more than
    // WriteMark::HistoryLength rows, a file put back from a copy, triggers
    // missing or of an earlier version), or names more designs than reading
    // them one by one is worth, the files are read. The listing holds
    // customers' names: it is sealed with a key derived from the store's own
    // key, for the user alone (platform/db/SealedFile.h), and one damaged, of
    // other files or of another owner is not used. The store's own writes
    // keep it up to date, on a thread of their own.
    static void keepListingsIn(const QString &folder);

    // Whether a design of this save name and owner is stored; no value when
    // the store cannot be read.
    std::optional<bool> existsDesign(const QString &name, const QString &ownerId) const;
    // The same, a failure counting as "not stored".
    bool F_ExistsDesign(const QString &name, const QString &ownerId) const;

    // Stores the design: the record, set plan 1's record and the calculated
    // set plans 2 and 3 (3 only after 2).
    bool F_InsertDesign(const QString &name, const QString &ownerId, const CLS_HOSYOU_INFO &record,
                        const SetPlanRecords &setPlans, const CalculatedFlags &calculated) const;
    // Overwrites the stored design of the pair: the base row keeps its first
    // owner and time, the set plans and rows are written anew.
    bool F_UpdateDesign(const QString &name, const QString &ownerId, const CLS_HOSYOU_INFO &record,
                        const SetPlanRecords &setPlans, const CalculatedFlags &calculated) const;
    // Removes every row of the pair from the four tables; true also when
    // nothing matched.
    bool F_DeleteDesign(const QString &name, const QString &ownerId) const;

    // Reads the stored design into `record` (cleared first) and the set-plan
    // records (all emptied, set plans 2 and 3 filled). On false they may be
    // partly filled: callers load into records of their own and commit them
    // only on success.
    bool F_LoadDesign(const QString &name, const QString &ownerId, CLS_HOSYOU_INFO &record,
                      SetPlanRecords &setPlans) const;

    // Empties every property of the record (sex and age 0, credit flag "0").
    static void ClearHosyouInfo(CLS_HOSYOU_INFO &cHoInfo);

private:
    enum class Write { Insert, Update };
    bool write(Write kind, const QString &name, const QString &ownerId, const CLS_HOSYOU_INFO &record,
               const SetPlanRecords &setPlans, const CalculatedFlags &calculated) const;
};

} // namespace plenora
