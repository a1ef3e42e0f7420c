// The doors of the coverage screen to the application forms and the report
// selection, the design record they read, and the events of the header
// buttons, the premium run and the set-plan frame.
#include "plan/screen/frmHosyou.h"

#include "plan/rules/A_CommonFunction.h"
#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/design/HosyouForms.h"
#include "plan/screen/HosyouGlobals.h"

#include "shell/A_CommonFunction.h"
#include "shell/Boundary.h"
#include "shell/ProductNames.h"

#include "platform/text/Format.h"
#include "platform/text/Rounding.h"
#include "platform/text/StringRules.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

#include <QLabel>
#include <QPushButton>

#include <exception>
#include <memory>

namespace plenora {

using platform::text::Format;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

namespace {

// The main products whose application has no form in this version.
const QStringList UnsupportedApplications = {QStringLiteral("介護終身保険"),
                                             QStringLiteral("初期低払いもどし金型逓増定期保険")};

// The application form of each main product that has one.
struct ApplicationForm
{
    QStringView product;
    const char *form;
};
// clang-format off
const ApplicationForm ApplicationForms[] = {
    {products::CancerIncome, "frmMousikomi_CIS"},
    {products::CancerTreatment, "frmMousikomi_Gan"},
    {products::MedicalWholeLife09Cv, "frmMousikomi_IRyouA1"},
    {products::MedicalWholeLife09NoCv, "frmMousikomi_IRyouA1"},
    {products::MedicalWholeLife12, "frmMousikomi_WLM12"},
    {products::HospitalWholeLife09, "frmMousikomi_IRyouB"},
    {products::WholeLifeLowCv, "frmMousikomi_LTTP"},
    {products::WholeLife, "frmMousikomi_LTTP"},
    {products::LowSurrenderTerm, "frmMousikomi_LTTP"},
    {products::LimitedMedicalWholeLife, "frmMousikomi_SUW"},
    {products::DisabilityTerm, "frmMousikomi_DI"},
    {products::LimitedTerm, "frmMousikomi_SULTTP"},
    {products::NoSurrenderTerm, "frmMousikomi_0CV"},
};
// clang-format on

} // namespace

void frmHosyou::connectDoors()
{
    connect(btnInsurCal, &QPushButton::clicked, this, [this] { btnInsurCal_Click(); });
    connect(btnAppMake, &QPushButton::clicked, this, [this] { btnAppMake_Click(); });
    connect(btnListMake, &QPushButton::clicked, this, [this] { btnListMake_Click(); });
    connect(btnSuiijyohoYear, &QPushButton::clicked, this, [this] { F_CallSuiiInfo(QStringLiteral("推移情報(年)")); });
    connect(btnSuiijyohoMonth, &QPushButton::clicked, this, [this] { F_CallSuiiInfo(QStringLiteral("推移情報(月)")); });
    connect(btnDataSave, &QPushButton::clicked, this, [this] { btnDataSave_Click(); });
    connect(btnDataLoad, &QPushButton::clicked, this, [this] { btnDataLoad_Click(); });
    connect(btnEnd, &QPushButton::clicked, this, [this] { btnEnd_Click(); });
    connect(lbltxtHelpSetPran, &platform::ui::Label::Click, this, [this] { lbltxtHelpSetPran_Click(); });

    QPushButton *const selectors[] = {btnTotalDgn1, btnTotalDgn2, btnTotalDgn3};
    platform::ui::TextBox *const numbers[] = {txtTotalDgn1, txtTotalDgn2, txtTotalDgn3};
    for (int i = 0; i < 3; ++i) {
        const auto plan = qint16(i + 1);
        connect(selectors[i], &QPushButton::clicked, this, [this, plan] { changeSetPlan(plan); });
        // A click on the number is a click on its selector beneath it.
        numbers[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void frmHosyou::setHosyouInfo()
{
    HosyouGlobals &g = hosyouGlobals();
    g.g_HosyouInfo = std::make_unique<CLS_HOSYOU_INFO>();
    CLS_HOSYOU_INFO &info = *g.g_HosyouInfo;

    info.setBeforeCnt(txtBeforeCnt->text());
    // The birth date as the boxes show it, era or Western year.
    const QString year = cbYear->text() == QStringLiteral("西暦") ? txtYear->text() : cbYear->text() + txtYear->text();
    const QString birth =
        year + QStringLiteral("年") + txtMonth->text() + QStringLiteral("月") + txtDay->text() + QStringLiteral("日");
    g.g_HihoBirthday = F_GetWarekiDate(birth, QStringLiteral("BLANK"));
    info.setBirthday(Format(g.g_HihoBirthday, QStringLiteral("YYYY/MM/DD")));
    info.setCalDate(Format(txtCalDate->text(), QStringLiteral("YYYY/MM/DD")));
    info.setHaraikomihouhou(cbHaraikomihouhou->text());
    info.setHihokenshaName(txtName->text());
    info.setHihokenshaNameKana(txtNameKana->text());
    info.setKeiyakushaName(txtOkyakuName->text());
    info.setKeiyakushaNameKana(txtOkyakuNameKana->text());
    if (!txtYears->text().isEmpty())
        info.setYearsOld(platform::text::cInt(txtYears->text()));
    info.setYuryou(cbUryan->text());
    info.setYearkinBarai(cbYearTokuyaku->text());
    info.setCreditChk(QString::number(chkCredit->value()));
    info.setZeiRitu(txtZeiRitu->text());
    info.setZokugara(cbZokugara->text());
    // The insured is the contractor.
    if (cbZokugara->text() == QStringLiteral("本人")) {
        info.setHihokenshaName(txtOkyakuName->text());
        info.setHihokenshaNameKana(txtOkyakuNameKana->text());
    }
    info.setBeforeCnt(txtBeforeCnt->text());
    info.setSex(optMale->value() ? 1 : 2);
    for (int row = 0; row < RowCount; ++row) {
        if (cbHokenSyu(row)->text().isEmpty())
            break;
        info.setHokenKind(row, cbHokenSyu(row)->text());
        info.setHokenType(row, cbKei(row)->text());
        info.setHokenTerm(row, cbHokenTerm(row)->text());
        info.setHaraiTerm(row, cbHaraiTerm(row)->text());
        info.setHokenSum(row, txtHokenSum(row)->text());
        info.setKingaku(row, lbKingaku(row)->text());
    }
    info.setSyokaiSum(lbSyokaiSum->text());
    info.setMaeSum(lbMaeSum->text());
    info.setHokenTot(lbHokenSum->text());
    if (!g.g_ToolId.isEmpty() && !g.g_Bunya.isEmpty()) {
        info.setToolID(g.g_ToolId);
        info.setBunya(g.g_Bunya);
    }
}

void frmHosyou::btnAppMake_Click()
{
    try {
        if (!F_ChkGamenKekka(*this))
            return;
        if (chkCredit->value() == 1) {
            QString refusal;
            if (!F_ChkCreditCard(*this, refusal)) {
                platform::ui::msgBox(refusal, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("入力項目エラー"));
                return;
            }
        }
        // The record is rebuilt here even when the birth date stops the door.
        setHosyouInfo();
        for (platform::ui::TextBox *box : {txtYear, txtMonth, txtDay}) {
            if (platform::text::Trim(box->text()).isEmpty()) {
                platform::ui::msgBox(QStringLiteral("申込書類を作成するには被保険者生年月日を入力してください"),
                                     MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("画面遷移エラー"));
                box->setFocus();
                return;
            }
        }
        const QString product = cbHokenSyu(0)->text();
        if (UnsupportedApplications.contains(product)) {
            platform::ui::msgBox(QStringLiteral("申し訳ございませんが、お使いのバージョンでは、") + QStringLiteral("\n")
                                     + QStringLiteral("現在") + hosyouGlobals().g_HosyouInfo->hokenKind(0)
                                     + QStringLiteral("の申込書作成は対応致しておりません"),
                                 MsgButtons::OK, MsgIcon::Critical, QStringLiteral("未対応申込書"));
            return;
        }
        for (const ApplicationForm &entry : ApplicationForms) {
            if (product != entry.product)
                continue;
            if (!HosyouForms::show(QString::fromLatin1(entry.form), this))
                notAvailableYet(QStringLiteral("申込書作成"));
            return;
        }
    } catch (const std::exception &error) {
        failedOperation("frmHosyou::btnAppMake_Click", error);
        // A value the door cannot read ends it; nothing opens.
    }
}

void frmHosyou::btnListMake_Click()
{
    try {
        if (!F_ChkGamenKekka(*this))
            return;
        const auto &calculated = hosyouGlobals().g_SetPlanCalculated;
        if (calculated[1] || calculated[2] || calculated[3])
            setCalP();
        // The program registers the report selection at start.
        HosyouForms::show(QStringLiteral("frmHosyou_PrintCtrl"), this);
    } catch (const std::exception &error) {
        failedOperation("frmHosyou::btnListMake_Click", error);
        // The gate could not read the verdict; nothing opens.
    }
}

void frmHosyou::notAvailableYet(const QString &function)
{
    platform::ui::msgBox(function + QStringLiteral("はまだ利用できません。"), MsgButtons::OK, MsgIcon::Information,
                         function);
}

} // namespace plenora
