#pragma once

#include <QString>
#include <QStringList>

namespace plenora {
class HosyouScreenState;
}

namespace plenora::reports {

// The commission estimate options of the report selection: whether the
// commission block is offered and what its three lists hold.

// COM mode as the report selection reads LASTAGBR.ini: lines of a fixed
// width, the key in the first nine characters, the value from the eleventh.
// The first line whose trimmed key is "COMMODE" and trimmed value "TRUE"
// (both exact, case-sensitive) turns it on; other lines are passed over; a
// line under ten characters ends the reading there. False for a missing file.
// (The menu's own reader, LastAgBr::readComMode, stops differently; this is
// the dialog's rule.)
bool readCommissionMode(const QString &lastAgBrPath);

// The lists of the commission block for a channel: entries in display order
// and the index of each default (-1: none selected).
struct CommissionLists
{
    QStringList ryohyo01;
    int default01 = -1;
    QStringList ryohyo03;
    int default03 = -1;
    QStringList coefficients; // "0.00"
    int defaultCoefficient = -1;
    // How far the filling got: the lists after a rate-type default that is
    // none of its entries stay empty.
    int filled = 0; // 0 none, 1 ryohyo01, 2 and ryohyo03, 3 all three
};

// The channel whose lists are shown: "AG" becomes "CS" when the marker file
// of category ChanelCorp (Corp.ini) exists. Empty when that category does
// not resolve (the lists then stay empty).
QString commissionChannel(const QString &channel);

// The lists of `channel` from CLS_GAMEN_MULTI::ZOVFunc_ComSettei; `filled`
// 0 when it fails.
CommissionLists commissionLists(const QString &channel);

} // namespace plenora::reports
