/*
 * Holds one program-wide landscape driver that is set, looked up and cleared through free
 * functions sharing a single slot.
 */
#include "reports/texts/LandscapeDriver.h"

namespace plenora::reports {

namespace {

// A function-local static is built at its first use, so a registration during static
// initialization already finds it.
LandscapeDriver &slot()
{
    static LandscapeDriver driver;
    return driver;
}

} // namespace

IllustrationRequest illustrationRequest(const QString &strToolId, const QString &strSosasha, const QString &strVersion,
                                        const QString &strFilePassword, const QString &strSheetPassword,
                                        const QString &strKeikaType, const QString &strHyojiType, bool bTaxtype,
                                        bool bHyoshi, bool bKeiyakugaiyo, bool bGokeihyo, bool bMeisai, bool bKobetsu,
                                        bool bKeirishori)
{
    return IllustrationRequest{strToolId,    strSosasha,   strVersion, strFilePassword, strSheetPassword,
                               strKeikaType, strHyojiType, bTaxtype,   bHyoshi,         bKeiyakugaiyo,
                               bGokeihyo,    bMeisai,      bKobetsu,   bKeirishori};
}

void setLandscapeDriver(LandscapeDriver driver) { slot() = std::move(driver); }

// The pointer refers to the slot itself, not to a copy: a later set or clear changes what a kept
// pointer calls, so look it up again for each run.
const LandscapeDriver *landscapeDriver() { return slot() ? &slot() : nullptr; }

void clearLandscapeDriver() { slot() = nullptr; }

} // namespace plenora::reports
