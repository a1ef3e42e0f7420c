/*
 * Packs fourteen positional arguments into one request value by aggregate initialization, so the
 * parameters, the braces and the struct's members must keep the same order.
 */
#include "reports/texts/IllustrationRequest.h"

namespace plenora::reports {

IllustrationRequest illustrationRequest(const QString &strToolId, const QString &strSosasha, const QString &strVersion,
                                        const QString &strFilePassword, const QString &strSheetPassword,
                                        const QString &strKeikaType, const QString &strHyojiType, bool bTaxtype,
                                        bool bHyoshi, bool bKeiyakugaiyo, bool bGokeihyo, bool bMeisai, bool bKobetsu,
                                        bool bKeirishori)
{
    // Each member gets a value here, so the struct's defaults do not apply: an empty strKeikaType
    // stays empty instead of becoming "ALL".
    return IllustrationRequest{strToolId,    strSosasha,   strVersion, strFilePassword, strSheetPassword,
                               strKeikaType, strHyojiType, bTaxtype,   bHyoshi,         bKeiyakugaiyo,
                               bGokeihyo,    bMeisai,      bKobetsu,   bKeirishori};
}

} // namespace plenora::reports
