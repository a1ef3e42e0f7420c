#pragma once

#include "calc/screenstate/HosyouScreenState.h"

#include <QString>

#include <array>

namespace plenora {

// One set plan of the coverage screen as it was last shown: every text exactly
// as the screen showed it, empty when unset. Rows are filled from row 0 up to,
// not including, the first row without a product; the rows behind stay empty.
struct SetPlanRecord
{
    using Rows = std::array<QString, kHosyouRowCount>;

    Rows hokenKind;          // product display name (row 0 the main product)
    Rows hokenType;          // kata text
    Rows hokenTerm;          // insurance-term text
    Rows haraiTerm;          // payment-term text
    Rows hokenSum;           // sum-insured text as shown ("1,000万", "技術料" …)
    Rows kingaku;            // premium label text
    QString syokaiSum;       // caption of lbSyokaiSum (初回保険料)
    QString maeSum;          // caption of lbMaeSum (前納保険料)
    QString hokenTot;        // caption of lbHokenSum (保険料合計)
    QString beforeCnt;       // text of txtBeforeCnt (前納回数)
    QString haraikomihouhou; // text of cbHaraikomihouhou
    bool creditChk = false;  // chkCredit ticked

    // A plan whose premium total is neither empty nor "0" has been priced.
    bool isPriced() const { return !hokenTot.isEmpty() && hokenTot != QStringLiteral("0"); }
};

// The four set-plan records of the program: plan n at index n - 1 (index 3 is
// never used).
using SetPlanRecords = std::array<SetPlanRecord, 4>;

} // namespace plenora
