#pragma once

#include "second/screens/CoveragePage.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

namespace quorin {

// Where the focus goes when the coverage page (page 2) is turned to.
enum class CoverageFocus {
    Control,            // to `coverageFocus`
    ControlWhenEnabled, // to `coverageFocus` while it is enabled; else it stays where it was
};

// Whose name the handling report gets as its contractor.
enum class ReportContractor {
    CorporateOrName, // txtHozinName when cbKankei shows "法人", else txtName
    Name,            // always txtName
};

// What one kind's representative-application screen is on the common screen
// frame: its name, page sizes, the page-2 focus, the contractor rule of the
// handling report, its own list entries and the rules that differ between
// screens. Everything not named here is the frame's and the same on all.
struct RepresentativeScreenKind
{
    QString kind;       // "CS3"
    QString screenName; // "frmMousikomi_CT"
    // Width × height of Frame1(0), Frame1(1), Frame1(2) in twips.
    std::array<QSize, 3> pageSizes;
    QString coverageFocus;
    CoverageFocus coverageFocusRule = CoverageFocus::Control;
    ReportContractor reportContractor = ReportContractor::CorporateOrName;
    // The entries of cbSelectType, in position order.
    QStringList selectTypes;
    // The entries of cbBeneficiaryType; empty on a screen without a death
    // beneficiary.
    QStringList beneficiaryTypes;
    // A corporate contractor (relationship 法人) has no birth date and no
    // proxy claimant: choosing 法人 empties and locks the era list, locks both
    // proxy check boxes and ticks "付加しない"; any other relationship empties
    // the era and opens the list and the check boxes again.
    bool corporateLocksEraAndProxy = false;
    // A design paid out as an annuity (hand-over NENKINBARAI a number above
    // 0) fixes the contractor's sex: the list is disabled at restore and
    // keeps its colour.
    bool annuityLocksSex = false;
    // The tab order of the page buttons: 次へ before 前へ.
    bool nextBeforePrevious = false;
    // txtBeneficiaryNameFuri selects its whole text on getting the focus.
    bool beneficiaryKanaSelects = true;
    // txtTel switches the input method off (false: leaves it as it is).
    bool telephoneImeOff = true;
    // Top of 次へ in twips.
    int nextButtonTop = 8800;
    // The kind's coverage page; with none, page 2 stays empty.
    CoverageFactory coverage = nullptr;
};

// The screen of a kind code (CS3, WU1, WT2, WS2, WV2, DI2, TF1); nullptr for
// any other text.
const RepresentativeScreenKind *screenKindOf(const QString &kind);

// The entries of every payment-frequency list of the screens: the empty
// entry, 年払, 半年払, 月払 and 一時払, so a single-premium design (code 4)
// shows and keeps its frequency.
const QStringList &paymentTermEntries();
// The entries of the payment-route list: the empty entry, 集金, 団体・集団,
// 口座振替, 送金.
const QStringList &paymentTypeEntries();
// The entries of cbBirthNengou: the empty entry, 大正, 昭和, 平成, 令和 (the era
// codes 0 … 4 of the contractor's birth date).
const QStringList &birthEraEntries();
// cbKshoukenryokubunchk: "S建" alone.
const QStringList &premiumBasisEntries();

} // namespace quorin
