/*
 * Works out page 2's starting values and the beneficiary lock from the design record and writes
 * them straight into the controls passed in. mainKataCode() touches no control; it also needs the
 * channel and group from hosyouGlobals(). The functions keep no state and do not depend on each
 * other's order.
 */
#include "applications/frame/Page2Blocks.h"

#include "applications/blocks/ApplicationRules.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "plan/screen/HosyouGlobals.h"

#include "shell/A_CommonFunction.h"
#include "shell/CLS_COMMON.h"

#include "platform/text/Rounding.h"
#include "platform/text/StringRules.h"
#include "platform/text/TextError.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/TextBox.h"

namespace plenora::application {

using namespace platform::ui;

void initPaymentLists(const CLS_HOSYOU_INFO &info, ComboBox *term, ComboBox *route)
{
    if (const auto positions = paymentPositions(info.haraikomihouhou())) {
        term->setListIndex(positions->term);
        route->setListIndex(positions->type);
    } else if (info.haraikomihouhou() == u"一時払" && term->listCount() > 4 && term->list(4) == u"一時払") {
        // Position 4 is the fifth entry, known by now to exist and to read 一時払, so a shorter or
        // differently filled list is left alone.
        term->setListIndex(4);
        route->setListIndex(0);
    }
}

void lockBeneficiaryOfLifePayment(ComboBox *list, const CLS_HOSYOU_INFO *info, const QString &lifeRider,
                                  bool trimmedPayment)
{
    const QString payment = info ? info->haraiTerm(0) : QString();
    // One matching rider row is enough to keep the list open. A payment period of "終身" with a
    // trailing blank locks only when `trimmedPayment` is set.
    const bool lock = info && (trimmedPayment ? platform::text::Trim(payment) : payment) == u"終身"
                      && F_ChgKakko(info->hokenKind(1)) != lifeRider && F_ChgKakko(info->hokenKind(2)) != lifeRider;
    // Set in both cases, so a list locked by an earlier call opens again once the design allows
    // it.
    setFieldOpen(list, !lock);
}

bool initPremiums(const CLS_HOSYOU_INFO &info, TextBox *total, TextBox *count, TextBox *advance,
                  bool emptyWithoutAdvance)
{
    const QString planned = platform::text::Trim(info.beforeCnt());
    bool withAdvance = false;
    if (!planned.isEmpty()) {
        // The count as a whole number, a half to the even one ("0.5" plans none).
        try {
            withAdvance = platform::text::cLng(planned) > 0;
        } catch (const platform::text::TextError &) {
            // Leaves before the first setText(), which keeps all three boxes as they were. An
            // empty count does not come here: it means no advance.
            return false;
        }
    }
    // With a count of "3", a first payment of 30000 and a regular premium of 10000, the total
    // takes 30000 and the advance box 10000; with a count of "0" the total takes 10000 and the
    // advance box maeSum().
    total->setText(F_DelKanmaMan(withAdvance ? info.syokaiSum() : info.hokenTot()));
    if (!withAdvance && emptyWithoutAdvance) {
        advance->setText(QString());
        count->setText(QString());
        return true;
    }
    advance->setText(F_DelKanmaMan(withAdvance ? info.hokenTot() : info.maeSum()));
    count->setText(info.beforeCnt());
    return true;
}

std::optional<QString> mainKataCode(const CLS_HOSYOU_INFO &info)
{
    const HosyouGlobals &globals = hosyouGlobals();
    QString shohinCode;
    if (!CLS_GAMEN_SINGLE().ZOVFunc_GetShohinCode(globals.g_Chanel, globals.g_Bunya, info.hokenKind(0), shohinCode))
        return std::nullopt;
    const QString kata = CLS_GAMEN_MULTI().ZOVFunc_GetKataCode(shohinCode, info.hokenType(0));
    // A missing kata becomes a code of its own here, so nullopt keeps the single meaning that the
    // product lookup failed.
    return CLS_COMMON().ZOVFunc_ChgNull(kata, QStringLiteral("ZERO"));
}

} // namespace plenora::application
