#pragma once

#include <QString>

#include <functional>

namespace plenora {
class HosyouScreenState;
}

namespace plenora::reports {

// The landscape illustration workbook (CLS_CHOHYO_YOKO) as the report run
// calls it. The landscape library registers its driver here (from its
// registerXxx(), called by the program's main and by tests); the report
// selection dispatches through it, so neither library depends on the other.

// The arguments both illustration drivers take, by name, in the order the
// report run passes them (the portrait driver's SekkeishoRequest adds its
// option sheets).
struct IllustrationRequest
{
    QString strToolId;
    QString strSosasha;
    QString strVersion;
    QString strFilePassword;
    QString strSheetPassword;
    QString strKeikaType; // "ALL" or "ICHIMAI"
    QString strHyojiType; // "YEAR" or "MONTH"
    bool bTaxtype = false;
    bool bHyoshi = true;
    bool bKeiyakugaiyo = false;
    bool bGokeihyo = false;
    bool bMeisai = false;
    bool bKobetsu = true;
    bool bKeirishori = false;
};
using LandscapeRequest = IllustrationRequest;

// Writes the landscape workbook of `request` for the design on `screen` and
// saves it under the work file of category PreSekkeisho. True when saved;
// false leaves `errorDescription` with why ("" when a rule answered False
// without an error). Never throws.
using LandscapeDriver =
    std::function<bool(const HosyouScreenState &screen, const LandscapeRequest &request, QString &errorDescription)>;

// Puts the landscape driver in place (a later registration replaces an
// earlier one; an empty function removes it). Main thread only.
void registerLandscapeIllustration(LandscapeDriver driver);
// The registered driver, nullptr when none is.
const LandscapeDriver *landscapeIllustration();

} // namespace plenora::reports
