#pragma once

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/design/SetPlanRecord.h"
#include "plan/design/ValueWorkbooks.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

namespace plenora {

// The program-wide state of the coverage input screen. It lives for the whole
// run, so a second opening of the screen from the main menu finds the values
// the first one left; the screen's start-up resets only what it must.
struct HosyouGlobals
{
    // Sales channel (the CHANEL line of LASTAGBR.ini, "AG", "CS", "LA", "CCI");
    // also the name of the Boolean column of the master tables that marks
    // what the channel may sell.
    QString g_Chanel;
    // Operator name (the SOSASHA line of LASTAGBR.ini).
    QString g_Sosasha;
    // Product group of the main product: "1" life, "3" third sector, "0" none.
    QString g_Bunya;
    // Tool id of the design ("MKT1101" for group "1", else "MKT1102"): the key
    // of the design's work-table rows.
    QString g_ToolId;
    // Per product row: the amount is in units of 10,000 yen and shown with "万".
    std::array<bool, 11> g_TaniFlag{};
    // The design changed since the screen was opened, saved or loaded.
    bool g_DesignChanged = false;
    // The design changed since an application form took its entries.
    bool g_SekkeiHenkoFlag = false;
    // Every edit of the design marks it changed for the exit question and for
    // the application forms.
    void markDesignChanged()
    {
        g_DesignChanged = true;
        g_SekkeiHenkoFlag = true;
    }
    // The set plan on screen: 0 none, 1 to 3.
    qint16 g_SetPlanNo = 0;
    // Per set-plan number 0 to 4: priced since last changed (0 belongs to a
    // design without set plans).
    std::array<bool, 5> g_SetPlanCalculated{};
    // The insured's last accepted birth date in the era long form, "" when none.
    QString g_HihoBirthday;
    // The design-storage dialog's state: 1 while it writes a loaded design
    // into the screen (the relationship check stays silent then), else 0.
    int g_DBAccessState = 0;

    // --- set-plan records and the design record (set plans and doors) ---

    // The set plans as last shown: plan n at index n - 1 (index 3 is never
    // used). The screen's start-up leaves them as the previous visit left them.
    SetPlanRecords g_SetPlan{};
    // The current design record, absent when none.
    std::unique_ptr<CLS_HOSYOU_INFO> g_HosyouInfo;
    // The value workbooks this run started.
    ValueWorkbooks valueWorkbooks;
};

// The one state object of the program. Main thread only.
HosyouGlobals &hosyouGlobals();

// Back to the values of a fresh program run (for tests).
void resetHosyouGlobals();

} // namespace plenora
