#pragma once

#include "second/core/CLS_GETFROMINI.h"
#include "second/core/CLS_INITOKUYAKU.h"

#include <QString>

#include <array>
#include <memory>

namespace quorin {

class RepresentativeBag;

// Program-wide values of one run of the second program. The start-up sets
// them once; nothing resets them during a run; tests reset them.
struct Session
{
    // The kind code of the command line ("WT2", …): names the INI sections
    // the writers save to and selects writer, screen and batch writer.
    QString g_Kind;
    // root/MDB/System and root/OTHER, the root being the program's own
    // folder less its last six characters (the program lies in OTHER).
    QString g_SystemPath;
    QString g_OtherPath;
    // The agency's name and handling person from the agency list, each with
    // one blank in front, or empty.
    QString g_AgencyName;
    QString g_AgencyHandler;
    // The main program's print-dialog option (PRINTDLG "1").
    bool g_PrintDlg = false;
    // End flag of the event loop of the product screen.
    bool g_ModalDone = false;

    // The hand-over values (section [DAIHYOUMOUSIKOMI]) and the riders
    // [TO1] … [TO10] at positions 1 … 10 (position 0 unused; positions above
    // TCOUNT hold empty records).
    std::shared_ptr<CLS_GETFROMINI> g_GetFromIni;
    std::array<CLS_INITOKUYAKU, 11> g_Tokuyaku{};

    // The one data bag of the run, of the started kind's class; the typed
    // views g_Bag_CT() … of the bag headers read it.
    std::shared_ptr<RepresentativeBag> g_Bag;
};

// The one session of the program; main thread only.
Session &session();

// A fresh session (for tests).
void resetSession();

} // namespace quorin
