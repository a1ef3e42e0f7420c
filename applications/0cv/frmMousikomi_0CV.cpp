#include "applications/0cv/frmMousikomi_0CV.h"

#include "applications/0cv/CLS_MOUSIKOMI0CV.h"
#include "applications/common/CLS_MOUSIKOMI0CVHENSYU.h"
#include "applications/frame/ApplicationRegistration.h"
#include "applications/frame/ApplicationRules.h"
#include "applications/frame/FormTable.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/kit/PaperPicture.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/TextBox.h"

#include <QPushButton>

namespace plenora {

using namespace platform::ui;
using W = frmMousikomi_0CV::Controls;
using Bag = CLS_MOUSIKOMI0CVHENSYU;

namespace {

using namespace application::table;

// Page 2 of 0CV, on its own panel that the frame lays into Frame1(1).
// clang-format off
const ControlSpec Page2[] = {
    {ControlKind::Panel, u"pnlPage2", slot<&W::pnlPage2>, {}, {}, {0, 0, 12120, 6870}},
    {List, u"cbBeneficiaryType", slot<&W::cbBeneficiaryType>, u"pnlPage2", {}, px(130, 6, 160, 22), 0, {}, Open, 40},
    {Text, u"txtBeneficiaryNameFuri", {}, u"pnlPage2", {}, px(90, 32, 170, 22), 17, HalfKana, Open, 41, false, Left},
    {Text, u"txtBeneficiaryName", {}, u"pnlPage2", {}, px(320, 32, 150, 22), 12, Hira, Open, 42, false, Left},
    {Text, u"txtBeneficiaryPercentage", {}, u"pnlPage2", {}, px(640, 32, 40, 22), 3, None, Open, 43, false, Centre},
    {Multi, u"txtBeneficiaryRelationship", {}, u"pnlPage2", {}, px(520, 30, 60, 36), 4, Hira, Open, 44},
    {Tick, u"chkHukasuru", slot<&W::chkHukasuru>, u"pnlPage2", u"付加する", px(130, 76, 80, 22), 0, {}, Open, 45},
    {Tick, u"chkHukasinai", slot<&W::chkHukasinai>, u"pnlPage2", u"付加しない", px(220, 76, 90, 22), 0, {}, Open, 46},
    {Text, u"txtSubstituteNameFuri", {}, u"pnlPage2", {}, px(90, 102, 170, 22), 16, HalfKana, Locked, 47, false, Left},
    {Text, u"txtSubstituteName", {}, u"pnlPage2", {}, px(320, 102, 150, 22), 10, Hira, Locked, 48, false, Left},
    {Multi, u"txtSubstituteRelationship", {}, u"pnlPage2", {}, px(520, 100, 60, 36), 4, Hira, Locked, 49},
    {List, u"cbPaymentTerm", slot<&W::cbPaymentTerm>, u"pnlPage2", {}, px(90, 148, 80, 22), 0, {}, Locked, 50},
    {List, u"cbPaymentType", slot<&W::cbPaymentType>, u"pnlPage2", {}, px(260, 148, 120, 22), 0, {}, Locked, 51},
    {Tick, u"chkContractDateYes", slot<&W::chkContractDateYes>, u"pnlPage2", u"はい", px(600, 148, 60, 22), 0, {}, Open, 52},
    {Tick, u"chkSpecialContractYes", slot<&W::chkSpecialContractYes>, u"pnlPage2", u"付加する", px(200, 176, 80, 22), 0, {}, Open, 53},
    {Text, u"txtContract01Term", slot<&W::txtContract01Term>, u"pnlPage2", {}, px(200, 230, 30, 22), 2, None, Locked, 54, false, Centre},
    {Text, u"txtContract01payMon", slot<&W::txtContract01payMon>, u"pnlPage2", {}, px(420, 230, 60, 22), 0, None, Locked, 55, false, Right},
    {Text, u"txtContract02Term", slot<&W::txtContract02Term>, u"pnlPage2", {}, px(200, 256, 30, 22), 2, None, Locked, 56, false, Centre},
    {Text, u"txtContract02payMon", slot<&W::txtContract02payMon>, u"pnlPage2", {}, px(420, 256, 60, 22), 4, None, Locked, 57, false, Right},
    {Tick, u"chkNenkinTokuyauHuka", slot<&W::chkNenkinTokuyauHuka>, u"pnlPage2", u"付加する", px(200, 292, 80, 22), 0, {}, Off, 58},
    {Text, u"txtNenkinKikan", slot<&W::txtNenkinKikan>, u"pnlPage2", {}, px(420, 292, 50, 22), 0, None, Locked, 59, false, Centre},
    {Tick, u"chkNenkinHukaWithToku", slot<&W::chkNenkinHukaWithToku>, u"pnlPage2", u"適用する", px(620, 292, 80, 22), 0, {}, Off, 60},
    {Text, u"txtGoukeihoukenryou", slot<&W::txtGoukeihoukenryou>, u"pnlPage2", {}, px(110, 340, 120, 22), 0, None, Locked, 61, false, Right},
    {Text, u"txtMaegarahoukenkai", slot<&W::txtMaegarahoukenkai>, u"pnlPage2", {}, px(340, 340, 40, 22), 2, None, Locked, 62, false, Centre},
    {Text, u"txtMaegarahoukenryou", slot<&W::txtMaegarahoukenryou>, u"pnlPage2", {}, px(520, 340, 120, 22), 0, None, Locked, 63, false, Right},
};
// clang-format on

// The printed page 2 behind its boxes.
// clang-format off
const kit::PrintedText Paper2[] = {
    {8, 6, 118, 22, kit::Ink::Label, u"死亡保険金受取人"},
    {8, 32, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 32, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 32, 36, 22, kit::Ink::Codes, u"続柄"}, {590, 32, 46, 22, kit::Ink::Codes, u"割合"},
    {684, 32, 20, 22, kit::Ink::Codes, u"%"},
    {8, 76, 118, 22, kit::Ink::Label, u"指定代理請求特約"},
    {8, 102, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 102, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 102, 36, 22, kit::Ink::Codes, u"続柄"},
    {8, 148, 78, 22, kit::Ink::Label, u"払込方法"}, {180, 148, 76, 22, kit::Ink::Label, u"払込経路"},
    {400, 148, 196, 22, kit::Ink::Label, u"契約日の特例（生年月日による）"},
    {8, 176, 188, 22, kit::Ink::Label, u"リビング・ニーズ特約"},
    {0, 206, 808, 18, kit::Ink::Section, u"ご契約内容　　　　　　　　保険期間　　　　　　　保険金額（十万円）"},
    {8, 230, 188, 22, kit::Ink::Label, u"主契約"}, {234, 230, 30, 22, kit::Ink::Codes, u"年"},
    {8, 256, 188, 22, kit::Ink::Label, u"特約"}, {234, 256, 30, 22, kit::Ink::Codes, u"年"},
    {8, 292, 188, 22, kit::Ink::Label, u"年金支払特約"}, {300, 292, 116, 22, kit::Ink::Codes, u"確定年金の期間"},
    {8, 340, 98, 22, kit::Ink::Label, u"合計保険料"}, {240, 340, 96, 22, kit::Ink::Label, u"前納回数"},
    {420, 340, 96, 22, kit::Ink::Label, u"前納保険料"},
};
// clang-format on

using application::keepNumber;
using application::keepText;
using application::Kept;

// Page 2 as kept in 0CV's bag, in the order of restoring: the beneficiary,
// the proxy texts, payment, the living-needs rider, the contract lines, the
// annuity-payment rider (its period as shown, blanks and all) and the premiums.
// clang-format off
application::Bindings<Bag> contractBindings()
{
    return {
        keepNumber<Bag>(u"chkSpecialContractYes", &Bag::specialcontractyes, &Bag::setSpecialcontractyes, Kept::Tick),
        keepText<Bag>(u"txtContract01Term", &Bag::contract01term, &Bag::setContract01term, Kept::ZeroPad2),
        keepText<Bag>(u"txtContract01payMon", &Bag::contract01payMon, &Bag::setContract01payMon),
        keepText<Bag>(u"txtContract02Term", &Bag::contract02term, &Bag::setContract02term, Kept::ZeroPad2),
        keepText<Bag>(u"txtContract02payMon", &Bag::contract02payMon, &Bag::setContract02payMon),
        keepNumber<Bag>(u"chkNenkinTokuyauHuka", &Bag::nenkintokuyakuhuka, &Bag::setNenkintokuyakuhuka, Kept::Tick),
        keepText<Bag>(u"txtNenkinKikan", &Bag::nenkinkikan, &Bag::setNenkinkikan, Kept::Untrimmed),
    };
}
// clang-format on

const application::Bindings<Bag> &page2Kept()
{
    using namespace application;
    static const Bindings<Bag> rows = joined<Bag>({beneficiaryBindings<Bag>(), proxyBindings<Bag>(),
                                                   paymentBindings<Bag>(), contractBindings(), premiumBindings<Bag>()});
    return rows;
}

// The annuity-payment choices of the design and the period they print.
const std::pair<const char16_t *, const char16_t *> kAnnuities[] = {
    {u"3年確定型", u"3年"}, {u"4年確定型", u"4年"}, {u"5年確定型", u"5年"}, {u"10年確定型", u"10年"}};

ApplicationProduct zeroCvProduct()
{
    ApplicationProduct p;
    p.productName = QString::fromUtf16(ZeroCvProductName);
    p.caption = QStringLiteral("申込書_無解約払いもどし金型定期保険");
    p.frameHeights = {7925, 6870, 3495};
    p.slot = QStringLiteral("g_Hensyu_0CV");
    p.selectTypes = {QString(), QStringLiteral("医師扱"), QStringLiteral("健康診断結果通知扱"),
                     QStringLiteral("告知書扱"), QStringLiteral("人間ドック扱")};
    p.premiumClasses = {QStringLiteral("S建")};
    p.titlePlace = {800, 420, 4500, 330};
    return p;
}

} // namespace

frmMousikomi_0CV::frmMousikomi_0CV(QWidget *owner)
    : ApplicationForm(zeroCvProduct(), owner)
{
}

frmMousikomi_0CV::~frmMousikomi_0CV() = default;

void frmMousikomi_0CV::createProductControls()
{
    buildControls(*this, Page2, w);
    placeProductPanel(w.pnlPage2, Page2, Paper2);
    findChild<QWidget *>(QStringLiteral("txtBeneficiaryRelationship"))
        ->setFont(legacyFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25));
    // The insured's kana name is half-width on this form.
    findChild<TextBox *>(QStringLiteral("txtHihoukensyaNameHuri"))->setImeMode(HalfKana);
    // A list without a selection closes the beneficiary's boxes too.
    useBeneficiary(w.cbBeneficiaryType, true);
    // The living-needs rider needs the proxy claimant rider.
    useProxyPair(w.chkHukasuru, w.chkHukasinai, w.chkSpecialContractYes);
}

std::shared_ptr<ApplicationBag> frmMousikomi_0CV::newBag() const { return std::make_shared<Bag>(); }

// Page 2 begins at the beneficiary, unless the annuity rider has locked it:
// the focus then stays where it is.
QWidget *frmMousikomi_0CV::firstOfPage2() const
{
    return w.cbBeneficiaryType->isEnabled() ? w.cbBeneficiaryType : nullptr;
}

void frmMousikomi_0CV::fillProductLists()
{
    controls().btnAddressCopy->setText(QStringLiteral("契約者コピー"));
    w.cbBeneficiaryType->clear();
    w.cbBeneficiaryType->addItems({QString(), QStringLiteral("保険契約者様"), QStringLiteral("下記のとおり指定")});
    application::fillPaymentLists(w.cbPaymentTerm, w.cbPaymentType, true);
}

// A design with the annuity-payment rider pays the death benefit to the
// contractor: the list shows "保険契約者様" and is locked, still yellow.
void frmMousikomi_0CV::annuityBeneficiary()
{
    if (w.txtNenkinKikan->text().isEmpty())
        return;
    w.cbBeneficiaryType->setListIndex(1);
    w.cbBeneficiaryType->setEnabled(false);
}

void frmMousikomi_0CV::restoreProductData(const ApplicationBag *base)
{
    const auto *bag = dynamic_cast<const Bag *>(base);
    if (!bag) {
        // A reset opens the beneficiary list again, at its empty entry.
        setFieldOpen(w.cbBeneficiaryType, true);
    }
    application::restoreProxyPair(*proxyPair(), bag ? bag->substituteselect() : 0, !bag);
    application::restoreBindings<Bag>(this, page2Kept(), bag);
    application::restoreContractDate(w.chkContractDateYes, creditCardTicked(), bag ? bag->contractdateyes() : 0);
    if (!bag) {
        application::restoreProxyPair(*proxyPair(), 0, true);
        application::lockChoiceBlock(*beneficiary());
    }
    // Saved entries of a design with the annuity rider keep the list locked.
    annuityBeneficiary();
}

bool frmMousikomi_0CV::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    application::initPaymentLists(info, w.cbPaymentTerm, w.cbPaymentType);
    // The contract lines: the term in years and the sum in units of 10万.
    w.txtContract01Term->setText(application::leadingDigits(info.hokenTerm(0).left(2), 2));
    w.txtContract01payMon->setText(F_GetKetaMoji(info.HokenSum(0), 4, 4, 10));
    if (!info.hokenKind(1).isEmpty()) {
        w.txtContract02Term->setText(application::leadingDigits(info.hokenTerm(1).left(2), 2));
        w.txtContract02payMon->setText(F_GetKetaMoji(info.HokenSum(1), 4, 4, 10));
    }
    const QString annuity = info.yearkinBarai();
    QString period;
    for (const auto &[choice, years] : kAnnuities)
        if (annuity == choice)
            period = QString::fromUtf16(years);
    w.chkNenkinTokuyauHuka->setValue(period.isEmpty() ? 0 : 1);
    w.txtNenkinKikan->setText(period);
    annuityBeneficiary();
    return application::initPremiums(info, w.txtGoukeihoukenryou, w.txtMaegarahoukenkai, w.txtMaegarahoukenryou, true);
}

void frmMousikomi_0CV::saveProductData(ApplicationBag &base)
{
    auto &bag = dynamic_cast<Bag &>(base);
    application::saveBindings<Bag>(this, page2Kept(), bag);
    bag.setSubstituteselect(qint16(application::proxyChoice(*proxyPair())));
    bag.setContractdateyes(qint16(w.chkContractDateYes->value()));
}

void register0CV()
{
    registerApplicationForm<frmMousikomi_0CV>(QStringLiteral("frmMousikomi_0CV"), QStringLiteral("g_Hensyu_0CV"),
                                              QString::fromUtf16(ZeroCvProductName), zeroCvWriterFactory());
}

} // namespace plenora
