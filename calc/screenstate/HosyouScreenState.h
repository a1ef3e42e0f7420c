#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace plenora {

// The controls of the coverage input screen that the calculation, the plan
// rules and the plan dialogs read or write. The names are the controls' own;
// the ones marked "per row" are control arrays with one element per product
// row (0 the main contract, 1 to 10 the riders).
enum class HosyouControl {
    cbHokenSyu,        // per row: product display name, "" when the row has no product
    cbKei,             // per row: kata display name (Name_Hyoji)
    cbHokenTerm,       // per row: insurance-term text ("10年", "60歳", "終身" …)
    cbHaraiTerm,       // per row: payment-term text ("10年", "60歳", "終身", "一時払" …)
    txtHokenSum,       // per row: amount in the product's display unit, "#,##0" or "#,##0万"
    cbYear,            // era of the insured's birth date
    txtYear,           // birth year within the era
    txtMonth,          // birth month
    txtDay,            // birth day
    txtYears,          // the insured's age in whole years
    cbZokugara,        // contractor's relationship to the insured ("本人", "法人" …)
    txtOkyakuName,     // the contractor's name
    txtName,           // the insured's name
    txtCalDate,        // calculation (contract) date as an era date text
    cbHaraikomihouhou, // payment-method label of the design
    txtBeforeCnt,      // number of advance payments, "0" by default
    cbUryan,           // preferred-risk class label
    chkCredit,         // "初回クレジットカード払い": value 1 when ticked
    cbYearTokuyaku,    // annuity-payment rider: "なし" or a label such as "10年確定型"
    lbSyokaiSum,       // label: the insured's premium total, "0" after a reset
    lbHokenSum,        // label: the insured's first payment, "0" after a reset
};

// Number of product rows of the screen (main contract and ten riders).
inline constexpr int kHosyouRowCount = 11;

// What the coverage input screen offers to the code that works on the design
// on screen. The screen implements it; calculation and rule code take a
// reference to it and never see a widget, so they run headless in tests
// (plan/testing/FakeHosyouScreen.h is the in-memory stand-in).
//
// Values are the controls' texts exactly as they hold them (not trimmed, not
// converted). `row` counts only for the per-row controls and is ignored by the
// others; a row outside 0 to 10 reads as an empty, disabled control.
class HosyouScreenState
{
public:
    virtual ~HosyouScreenState();

    // --- program-wide values of the design on screen ---

    // The current tool id ("MKT1101" or "MKT1102"): the key of the design's
    // work-table rows.
    virtual QString toolId() const = 0;
    // The channel code read from LASTAGBR.ini when the screen opened.
    virtual QString channelCode() const = 0;
    // The product group of the design on screen: "1", "3" or "0".
    virtual QString productGroup() const = 0;
    // The current set-plan number: 0 without set plans, 1 to 3 for the set plan on screen.
    virtual qint16 currentSetPlan() const = 0;
    // The calculated flag of set plan `setPlan` (0 to 4); false outside that range.
    virtual bool isCalculated(int setPlan) const = 0;

    // --- controls ---

    // The text of a control (a list's selected entry, "" when none is selected).
    virtual QString text(HosyouControl control, int row = 0) const = 0;
    // The value of a check box (chkCredit): 1 ticked, 0 not ticked; 0 for other controls.
    virtual int value(HosyouControl control) const = 0;
    virtual bool isEnabled(HosyouControl control, int row = 0) const = 0;
    virtual bool isVisible(HosyouControl control, int row = 0) const = 0;
    // The entries a drop-down list offers now, in list order (empty for other controls).
    virtual QStringList entries(HosyouControl control, int row = 0) const = 0;

    // Selects the entry whose text is `entry` in a drop-down list, as if the
    // operator had chosen it: the screen's reaction (refilling the kata, term
    // and rider lists of the row) has run when this returns, so the next value
    // can be selected from the refilled lists. False, and nothing changes, when
    // the list has no such entry or the control is no list.
    virtual bool selectEntry(HosyouControl control, int row, const QString &entry) = 0;
    // Sets the text of a text box or a label (txtHokenSum, lbSyokaiSum, lbHokenSum).
    virtual void setText(HosyouControl control, int row, const QString &text) = 0;
    // Gives the focus to a control, as a rule does with the control it found faulty.
    virtual void setFocus(HosyouControl control, int row = 0) = 0;

    // --- procedures of the screen ---

    // Shows the set-plan selector for `setPlan` (0 to 3) and makes it the current set plan.
    virtual void F_SetHokenryoDisp(qint16 setPlan) = 0;
    // Sets every premium label and the three total labels to "0", marks the
    // current set plan as not calculated and disables the application-form button.
    virtual void F_ClearKingaku() = 0;
    // "男性" when the male option is selected, "女性" otherwise.
    virtual QString F_GetSeibetsu() const = 0;
    // With mode "BLANK": the whole-number value of `text` when it is a number
    // (thousands separators allowed) not below 0, "" otherwise.
    virtual QString F_FormatSuchi(const QString &text, const QString &mode) const = 0;
};

} // namespace plenora
