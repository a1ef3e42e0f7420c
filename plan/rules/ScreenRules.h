#pragma once

#include <QString>

namespace plenora {

class HosyouScreenState;

// The rules of the coverage screen, which the screen's actions call: the gate
// before leaving a design for a screen or workbook that needs it priced, the
// completeness checks, the rider-combination and amount rules, the
// minimum-premium rule after pricing, and the credit-card rule of the
// application button. They read the screen through `screen` and never keep it.
//
// Verdict pair: `strNgFlag` "*" and `strNgTxt` the message mark a rejection;
// the full-width space in both marks an accepted design. A rule that finds a
// fault sets both and returns at once; one that finds none leaves them as they
// were (F_ChkHosyouInput alone writes the accepted pair). Rejections give the
// focus to the faulty control where the rule names one and show no box: the
// calling action shows the text. Boxes shown by the rules themselves (the
// gate, the warnings) go through the message-box seam (platform::ui).
//
// None of them catches anything: a value that is not a number or not a date,
// or a failing statement, throws (platform::text::TextError, ShellError,
// PlanError, platform::db::DbError) to the calling action, which then ends
// quietly.

// Whether the design on screen may be left for a screen or workbook that needs
// it priced: the current set plan must be calculated and its verdict accepted.
// Every refusal shows its own critical box ("画面遷移エラー", or "内規エラー"
// with the verdict text) and answers false.
bool F_ChkGamenKekka(HosyouScreenState &screen);

// The completeness checks that open the premium run: era, age or birth date,
// the corporate contract of the cancer income product, advance payments with
// the payment method, the required fields of every product row and the
// advance-payment count. Writes the rejection or the accepted pair.
void F_ChkHosyouInput(HosyouScreenState &screen, QString &strNgFlag, QString &strNgTxt);

// Whether the first premium may be paid by credit card. False with the reason
// in `strMsg` (and the focus on the faulty control where it has one); true
// with `strMsg` unchanged.
bool F_ChkCreditCard(HosyouScreenState &screen, QString &strMsg);

// The rules over several product rows: payment method against single-premium
// rows, product codes, duplicates, rider amounts against the death benefit,
// whole-life minimums and terms, the decreasing-term rider, hospital, medical,
// cancer and care riders, the annuity limit and the children's death limit.
// Shows the warning box "最低保険金額注意" when all rules passed and a minimum
// was only advisory.
void F_ChkNaiki(HosyouScreenState &screen, QString &strNgFlag, QString &strNgTxt);

// The minimum-premium rule after pricing, by the main product: a rejection for
// CS3 and IA1, otherwise at most a warning box "保険料注意事項".
void F_ChkHokenryoMin(HosyouScreenState &screen, QString &strNgFlag, QString &strNgTxt);

} // namespace plenora
