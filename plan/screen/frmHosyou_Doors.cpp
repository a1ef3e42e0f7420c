// The doors of the coverage screen to the application forms and the report
// selection, the design record they read, and the events of the header
// buttons, the premium run and the set-plan frame.
#include "plan/screen/frmHosyou.h"

#include "plan/rules/ScreenRules.h"
#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/design/HosyouForms.h"
#include "plan/screen/HosyouGlobals.h"

#include "shell/A_CommonFunction.h"
#include "shell/Boundary.h"
#include "shell/ProductCatalogue.h"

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

// Ties the header buttons, the set-plan help label and the three plan selectors to the handlers of
// this form. It must run after the widgets exist and once per form: Qt does not merge lambda
// connections, so a second call would make every click run its handler twice.
void frmHosyou::connectDoors()
{
    connect(ui.btnInsurCal, &QPushButton::clicked, this, [this] { btnInsurCal_Click(); });
    connect(ui.btnAppMake, &QPushButton::clicked, this, [this] { btnAppMake_Click(); });
    connect(ui.btnListMake, &QPushButton::clicked, this, [this] { btnListMake_Click(); });
    connect(ui.btnSuiijyohoYear, &QPushButton::clicked, this,
            [this] { F_CallSuiiInfo(QStringLiteral("推移情報(年)")); });
    connect(ui.btnSuiijyohoMonth, &QPushButton::clicked, this,
            [this] { F_CallSuiiInfo(QStringLiteral("推移情報(月)")); });
    connect(ui.btnDataSave, &QPushButton::clicked, this, [this] { btnDataSave_Click(); });
    connect(ui.btnDataLoad, &QPushButton::clicked, this, [this] { btnDataLoad_Click(); });
    connect(ui.btnEnd, &QPushButton::clicked, this, [this] { btnEnd_Click(); });
    connect(ui.lbltxtHelpSetPran, &platform::ui::Label::Click, this, [this] { lbltxtHelpSetPran_Click(); });

    // Both arrays are in plan order, so index i stands for plan i + 1. The lambda takes the plan
    // number by value because the loop variable is gone by the time a button is clicked.
    QPushButton *const selectors[] = {ui.btnTotalDgn1, ui.btnTotalDgn2, ui.btnTotalDgn3};
    platform::ui::TextBox *const numbers[] = {ui.txtTotalDgn1, ui.txtTotalDgn2, ui.txtTotalDgn3};
    for (int i = 0; i < 3; ++i) {
        const auto plan = qint16(i + 1);
        connect(selectors[i], &QPushButton::clicked, this, [this, plan] { changeSetPlan(plan); });
        // A click on the number is a click on its selector beneath it.
        numbers[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

// Builds a fresh design record from the screen and puts it in the global state, which destroys the
// previous record. A reference or pointer to the old record must not be kept across this call.
void frmHosyou::setHosyouInfo()
{
    HosyouGlobals &g = hosyouGlobals();
    g.g_HosyouInfo = std::make_unique<CLS_HOSYOU_INFO>();
    CLS_HOSYOU_INFO &info = *g.g_HosyouInfo;

    info.setBeforeCnt(ui.txtBeforeCnt->text());
    // The birth date as the boxes show it, era or Western year.
    const QString year =
        ui.cbYear->text() == QStringLiteral("西暦") ? ui.txtYear->text() : ui.cbYear->text() + ui.txtYear->text();
    // With the era "昭和" and the boxes 55, 4 and 1 this reads "昭和55年4月1日". With "西暦" and 1980 the
    // era word is dropped and it reads "1980年4月1日".
    const QString birth = year + QStringLiteral("年") + ui.txtMonth->text() + QStringLiteral("月") + ui.txtDay->text()
                          + QStringLiteral("日");
    // The converted date is kept in the global state as well as in the record, because
    // writeInsuredRow takes the birthday from there and not from the boxes.
    g.g_HihoBirthday = F_GetWarekiDate(birth, QStringLiteral("BLANK"));
    info.setBirthday(Format(g.g_HihoBirthday, QStringLiteral("YYYY/MM/DD")));
    info.setCalDate(Format(ui.txtCalDate->text(), QStringLiteral("YYYY/MM/DD")));
    info.setHaraikomihouhou(ui.cbHaraikomihouhou->text());
    info.setHihokenshaName(ui.txtName->text());
    info.setHihokenshaNameKana(ui.txtNameKana->text());
    info.setKeiyakushaName(ui.txtOkyakuName->text());
    info.setKeiyakushaNameKana(ui.txtOkyakuNameKana->text());
    // An empty age box leaves the record's initial age untouched instead of sending an empty text
    // to cInt.
    if (!ui.txtYears->text().isEmpty())
        info.setYearsOld(platform::text::cInt(ui.txtYears->text()));
    info.setYuryou(ui.cbUryan->text());
    info.setYearkinBarai(ui.cbYearTokuyaku->text());
    info.setCreditChk(QString::number(ui.chkCredit->value()));
    info.setZeiRitu(ui.txtZeiRitu->text());
    info.setZokugara(ui.cbZokugara->text());
    // The insured is the contractor.
    if (ui.cbZokugara->text() == QStringLiteral("本人")) {
        // Must come after the insured's own name boxes are copied above, since it replaces both
        // values with the contractor's names.
        info.setHihokenshaName(ui.txtOkyakuName->text());
        info.setHihokenshaNameKana(ui.txtOkyakuNameKana->text());
    }
    info.setBeforeCnt(ui.txtBeforeCnt->text());
    info.setSex(ui.optMale->value() ? 1 : 2);
    // Product lines are taken without gaps. If rows 0 and 1 are filled, row 2 is empty and row 3
    // is filled, the record gets rows 0 and 1.
    for (int row = 0; row < RowCount; ++row) {
        if (ui.cbHokenSyu(row)->text().isEmpty())
            break;
        info.setHokenKind(row, ui.cbHokenSyu(row)->text());
        info.setHokenType(row, ui.cbKei(row)->text());
        info.setHokenTerm(row, ui.cbHokenTerm(row)->text());
        info.setHaraiTerm(row, ui.cbHaraiTerm(row)->text());
        info.setHokenSum(row, ui.txtHokenSum(row)->text());
        info.setKingaku(row, ui.lbKingaku(row)->text());
    }
    info.setSyokaiSum(ui.lbSyokaiSum->text());
    info.setMaeSum(ui.lbMaeSum->text());
    info.setHokenTot(ui.lbHokenSum->text());
    // The tool id and the field are handed over as a pair; if either is empty, the record receives
    // neither.
    if (!g.g_ToolId.isEmpty() && !g.g_Bunya.isEmpty()) {
        info.setToolID(g.g_ToolId);
        info.setBunya(g.g_Bunya);
    }
}

// Opens the application form of the main product after a chain of gates: the recorded verdict, the
// credit card rule, the three birth date boxes and the catalogue. The first gate that refuses ends
// the method, so the order decides which message the user sees.
void frmHosyou::btnAppMake_Click()
{
    try {
        if (!F_ChkGamenKekka(*this))
            return;
        // The card rule applies only while the credit box is ticked. It supplies its own refusal
        // text, which is shown unchanged.
        if (ui.chkCredit->value() == 1) {
            QString refusal;
            if (!F_ChkCreditCard(*this, refusal)) {
                platform::ui::msgBox(refusal, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("入力項目エラー"));
                return;
            }
        }
        // The record is rebuilt here even when the birth date stops the door.
        setHosyouInfo();
        // Checked in the order year, month, day, stopping at the first blank one. With month and
        // day both empty there is one message and the focus lands on the month.
        for (platform::ui::TextBox *box : {ui.txtYear, ui.txtMonth, ui.txtDay}) {
            if (platform::text::Trim(box->text()).isEmpty()) {
                platform::ui::msgBox(QStringLiteral("申込書類を作成するには被保険者生年月日を入力してください"),
                                     MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("画面遷移エラー"));
                box->setFocus();
                return;
            }
        }
        // The catalogue row of the main product says what the door does; a
        // product that takes no application here opens nothing.
        const catalogue::Product *product = catalogue::find(ui.cbHokenSyu(0)->text());
        // A main product unknown to the catalogue ends the door without a message, unlike a
        // product that is marked as not supported.
        if (!product)
            return;
        if (product->door == catalogue::ApplicationDoor::NotSupported) {
            // The product name comes from the record and not from the combo box, so setHosyouInfo
            // must have run before this point.
            platform::ui::msgBox(QStringLiteral("申し訳ございませんが、お使いのバージョンでは、") + QStringLiteral("\n")
                                     + QStringLiteral("現在") + hosyouGlobals().g_HosyouInfo->hokenKind(0)
                                     + QStringLiteral("の申込書作成は対応致しておりません"),
                                 MsgButtons::OK, MsgIcon::Critical, QStringLiteral("未対応申込書"));
            return;
        }
        // The form is looked up only for products whose door opens one. When show reports false,
        // the user is told that the function is not available yet.
        if (product->door == catalogue::ApplicationDoor::OpensForm
            && !HosyouForms::show(product->form.toString(), this))
            notAvailableYet(QStringLiteral("申込書作成"));
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmHosyou::btnAppMake_Click failed:");
        // A value the door cannot read ends it; nothing opens.
    }
}

// Opens the report selection once the recorded verdict lets the user leave the screen. It neither
// rebuilds the design record nor checks the birth date, as the application door does.
void frmHosyou::btnListMake_Click()
{
    try {
        if (!F_ChkGamenKekka(*this))
            return;
        const auto &calculated = hosyouGlobals().g_SetPlanCalculated;
        // Once a set plan has been priced, the screen may show another plan than the one last
        // written to the work tables. setCalP rewrites them from the screen before the reports
        // open. Index 0 stands for "no set plan" and is left out of the test.
        if (calculated[1] || calculated[2] || calculated[3])
            setCalP();
        // The program registers the report selection at start.
        HosyouForms::show(QStringLiteral("frmHosyou_PrintCtrl"), this);
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmHosyou::btnListMake_Click failed:");
        // The gate could not read the verdict; nothing opens.
    }
}

// The function name serves twice, as the start of the sentence and as the title of the box, so
// pass a plain noun without punctuation.
void frmHosyou::notAvailableYet(const QString &function)
{
    platform::ui::msgBox(function + QStringLiteral("はまだ利用できません。"), MsgButtons::OK, MsgIcon::Information,
                         function);
}

} // namespace plenora
