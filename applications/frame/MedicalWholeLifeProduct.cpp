/*
 * Builds the paper's fixed settings anew at each call and returns them by value, so a caller may
 * change its own without touching another's.
 */
#include "applications/frame/MedicalWholeLifeProduct.h"

namespace plenora {

ApplicationProduct medicalWholeLifeProduct()
{
    ApplicationProduct p;
    p.caption = QStringLiteral("申込書_終身医療");
    p.frameHeights = {7900, 6930, 3495};
    p.selectTypes = {QString(), QStringLiteral("医師扱"), QStringLiteral("健康診断結果通知扱"),
                     QStringLiteral("告知書扱"), QStringLiteral("人間ドック扱")};
    p.premiumClasses = {QStringLiteral("S建")};
    p.titlePlace = {4020, 450, 5670, 285};
    p.pastePlace = {9660, -15};
    return p;
}

} // namespace plenora
