// The gates behind the column titles of the product grid: which plan dialog a
// design allows, the message when it allows none, and the dialog itself.
#include "plan/screen/frmHosyou.h"

#include "plan/screen/HosyouGlobals.h"
#include "plan/rules/PlanValues.h"
#include "plan/dialogs/frmHosyou_Pgyakuzan.h"
#include "plan/dialogs/frmHosyou_PlanSettei.h"
#include "plan/dialogs/frmHosyou_SaitekiSettei.h"

#include "platform/text/StringRules.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextBox.h"

namespace plenora {

using platform::ui::msgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

namespace {

const QString AgeTitle = QStringLiteral("被保険者年齢エラー");
const QString AgeMissing = QStringLiteral("年齢を設定してください。");
const QString ProductTitle = QStringLiteral("保険種類エラー");
const QString ProductNotUsable = QStringLiteral("この機能をご利用いただけない保険種類が設定されています。");
const QString OnlyWholeLife =
    QStringLiteral("無配当終身保険もしくは無配当終身保険＋非更新型定期保険以外ではこの機能をご利用いただけません。");
const QString OnlyNursingCare = QStringLiteral("介護終身保険以外ではこの機能をご利用いただけません。");
const QString OnlyIncreasingTerm =
    QStringLiteral("初期低払いもどし金型逓増定期保険が付加されている場合のみこの機能をご利用いただけます。");
const QString OnlyHospitalWholeLife =
    QStringLiteral("入院保障保険(終身型 09)が付加されている場合のみこの機能をご利用いただけます。");

void critical(const QString &text, const QString &title) { msgBox(text, MsgButtons::OK, MsgIcon::Critical, title); }

} // namespace

// The optimal kata and term setting (life group) and the preset plans (third
// sector) belong to a few main products only; the life group's setting also
// needs the insured's age, the presets do not.
void frmHosyou::SaitekiSettei_Click()
{
    const QString bunya = hosyouGlobals().g_Bunya;
    bool ok = false;
    const QString code = productCode(0, &ok);
    const bool allowed =
        ok && (code == QLatin1String("WU1") || code == QLatin1String("TO3") || code == QLatin1String("DI2"));
    if (!allowed) {
        if (bunya == QLatin1String("1"))
            critical(OnlyIncreasingTerm, ProductTitle);
        else if (bunya == QLatin1String("3"))
            critical(OnlyHospitalWholeLife, ProductTitle);
        return;
    }

    if (bunya == QLatin1String("1")) {
        if (platform::text::Trim(ui.txtYears->text()).isEmpty()) {
            critical(AgeMissing, AgeTitle);
            ui.cbYear->setFocus();
            return;
        }
        frmHosyou_SaitekiSettei::showFor(*this, this);
    } else if (bunya == QLatin1String("3")) {
        frmHosyou_PlanSettei::showFor(*this, this);
    }
}

// The inverse calculation from a premium: every group needs the age; the life
// group allows only a whole-life main contract with at most the non-renewable
// term rider, the third sector only the nursing-care whole-life product.
void frmHosyou::Gyakuzan_Click()
{
    if (platform::text::Trim(ui.txtYears->text()).isEmpty()) {
        critical(AgeMissing, AgeTitle);
        ui.cbYear->setFocus();
        return;
    }
    // A refused design: the message, then the operator starts again at the main product.
    const auto refuse = [this](const QString &text) {
        critical(text, ProductTitle);
        ui.cbHokenSyu(0)->setFocus();
    };

    bool ok = false;
    const QString mainCode = productCode(0, &ok);
    if (!ok) {
        refuse(ProductNotUsable);
        return;
    }

    const QString bunya = hosyouGlobals().g_Bunya;
    if (bunya == QLatin1String("1")) {
        if (mainCode != QLatin1String("WK3") && mainCode != QLatin1String("WL6")) {
            refuse(OnlyWholeLife);
            return;
        }
        if (!platform::text::Trim(ui.cbHokenSyu(1)->text()).isEmpty()) {
            const QString riderCode = productCode(1, &ok);
            if (!ok) {
                refuse(ProductNotUsable);
                return;
            }
            if (riderCode != QLatin1String("TW1")) {
                refuse(OnlyWholeLife);
                return;
            }
        }
        if (!platform::text::Trim(ui.cbHokenSyu(2)->text()).isEmpty()) {
            refuse(OnlyWholeLife);
            return;
        }
    } else if (bunya == QLatin1String("3")) {
        if (mainCode != QLatin1String("CG2")) {
            refuse(OnlyNursingCare);
            return;
        }
    }
    frmHosyou_Pgyakuzan::showFor(*this, this);
}

} // namespace plenora
