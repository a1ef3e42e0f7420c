/*
 * Answers two questions about a product by passing the channel, the product code and a column name
 * to one shared look-up. The value comes back through the qint16 reference and the bool tells
 * whether it was found.
 */
#include "dormant/toshisei/CLS_GAMEN_TOSHISEI.h"

#include "dormant/toshisei/ToshiseiLookups.h"

namespace plenora {

bool CLS_GAMEN_TOSHISEI::ZOVFunc_GetPSKubun(const QString &strChanel, const QString & /*strKijyunbi*/,
                                            const QString &strShuShohinCode, qint16 &intPSKubun) const
{
    return toshisei::lookUpProductListValue("CLS_GAMEN_TOSHISEI::ZOVFunc_GetPSKubun", QStringLiteral("PSKubun"),
                                            strChanel, strShuShohinCode, intPSKubun);
}

// Differs from the look-up above only in the column it asks for.
bool CLS_GAMEN_TOSHISEI::ZOVFunc_GetNyukinTsuka(const QString &strChanel, const QString & /*strKijyunbi*/,
                                                const QString &strShuShohinCode, qint16 &intNyukinTsuka) const
{
    return toshisei::lookUpProductListValue("CLS_GAMEN_TOSHISEI::ZOVFunc_GetNyukinTsuka", QStringLiteral("NyukinTsuka"),
                                            strChanel, strShuShohinCode, intNyukinTsuka);
}

} // namespace plenora
