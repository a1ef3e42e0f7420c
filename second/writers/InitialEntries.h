#pragma once

#include "second/core/QuorinBags.h"

#include <QString>
#include <QtGlobal>

#include <utility>

// The entries a representative application starts from when the
// illustration changed (CHANGEFLAG "TRUE"): what each kind's setInitInfo puts
// into a new bag from the hand-over values (session().g_GetFromIni and the
// riders g_Tokuyaku 1 … TCOUNT). Every kind sets the contractor's names, the
// payment frequency and route, the premium total, the two base dates and the
// version; the rest is each product's rule. Amounts are cut for the sheet's
// digit boxes by F_GetKetaMoji. Throws (platform::text::TextError) for an
// amount that is no number, and EntryRefused, its message naming the rider
// and the amount, for a rider amount in tens that its two digit boxes cannot
// carry (09B's DG4, WLM09A's DG4 and CF4: "105", "1,000"); the bag then holds
// what was set before.
namespace quorin {

// (frequency, route) of a payment label: "月払（口座振替）" (3, 3) …
// "一時払" (4, 0); (0, 0) for any other text.
std::pair<qint16, qint16> paymentCodes(const QString &label);

void initCT(CLS_MOUSIKOMICTHENSYU &bag);
void init09B(CLS_MOUSIKOMI09BHENSYU &bag);
void initWLM09A(CLS_MOUSIKOMIWLM09AHENSYU &bag);
void initWLM12(CLS_MOUSIKOMIWLM12HENSYU &bag);
void initDI(CLS_MOUSIKOMIDIHENSYU &bag);
void init0CV(CLS_MOUSIKOMI0CVHENSYU &bag);

// DI's sum insured for its seven digit boxes: the amount without "," and
// "万", times 100 when it has at most five characters, times 10000 when it
// has six; "" when longer.
QString F_GetDIHokenKingaku(const QString &amount);

// The 0CV screen's two contract lines from the hand-over, as the screen
// shows them: the main contract's period (HARAIKIKAN without "歳") and
// amount (F_GetKetaMoji 4, 4, 10: the amount in hundreds of thousands of yen,
// a fraction kept), and, when TCOUNT is above 0, the same of the first rider
// ([TO1]). The screen and setInitInfo both use them (setInitInfo with the
// periods in two digits), so a bag never shown agrees with the screen. An
// amount that is no number leaves its box empty: the screen always opens.
struct ZeroCvLines
{
    QString contract01term, contract01payMon, contract02term, contract02payMon;
};
ZeroCvLines zeroCvLines();

} // namespace quorin
