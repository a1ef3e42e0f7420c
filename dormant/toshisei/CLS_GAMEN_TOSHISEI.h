#pragma once

#include <QString>
#include <QtGlobal>

namespace plenora {

// The screen logic of the investment-type (unit-linked) products: the two
// look-ups of their product list (T_Hyoji of the database Toshisei). No
// screen of the program creates it; a caller makes an instance, asks and lets
// it go. It keeps no state and opens the product list anew at every call.
//
//   qint16 ps = 0;
//   if (CLS_GAMEN_TOSHISEI().ZOVFunc_GetPSKubun("AG", "20260401", "UL1", ps))
//       ... // ps: 1 entered by premium, 2 by sum insured
//
// Both answer False with the out value 1 when the list cannot be read, the
// channel does not offer the product, the value is NULL or the channel code
// names no channel column. The calculation date is not used.
class CLS_GAMEN_TOSHISEI
{
public:
    // The P/S division (how a design of the product is entered).
    bool ZOVFunc_GetPSKubun(const QString &strChanel, const QString &strKijyunbi, const QString &strShuShohinCode,
                            qint16 &intPSKubun) const;
    // The currency the product's premiums are paid in.
    bool ZOVFunc_GetNyukinTsuka(const QString &strChanel, const QString &strKijyunbi, const QString &strShuShohinCode,
                                qint16 &intNyukinTsuka) const;
};

} // namespace plenora
