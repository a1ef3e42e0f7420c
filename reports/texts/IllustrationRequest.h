#pragma once

#include <QString>

namespace plenora::reports {

// What the report selection asks of one illustration run: the fourteen
// arguments that the portrait and the landscape driver share, by name.
struct IllustrationRequest
{
    QString strToolId;
    QString strSosasha;
    QString strVersion;
    QString strFilePassword;
    QString strSheetPassword;
    QString strKeikaType = QStringLiteral("ALL");  // "ALL" or "ICHIMAI"
    QString strHyojiType = QStringLiteral("YEAR"); // "YEAR" or "MONTH"
    bool bTaxtype = false;
    bool bHyoshi = true;
    bool bKeiyakugaiyo = false; // contract overview (portrait only)
    bool bGokeihyo = false;     // totals table (portrait only)
    bool bMeisai = false;       // contract details (portrait only)
    bool bKobetsu = true;
    bool bKeirishori = false;
};

// The request from the drivers' arguments in their order.
IllustrationRequest illustrationRequest(const QString &strToolId, const QString &strSosasha, const QString &strVersion,
                                        const QString &strFilePassword, const QString &strSheetPassword,
                                        const QString &strKeikaType, const QString &strHyojiType, bool bTaxtype,
                                        bool bHyoshi, bool bKeiyakugaiyo, bool bGokeihyo, bool bMeisai, bool bKobetsu,
                                        bool bKeirishori);

// The landscape workbook (third-sector products and TF1) takes the shared
// arguments alone.
using LandscapeRequest = IllustrationRequest;

} // namespace plenora::reports
