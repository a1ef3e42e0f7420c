#include "applications/DI/frmMousikomi_DI.h"

#include "applications/DI/CLS_MOUSIKOMIDI.h"
#include "applications/common/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/common/HensyuSlots.h"
#include "applications/frame/ApplicationRules.h"
#include "applications/kit/PaperPicture.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/toriho/TorihoHandBack.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/design/HosyouForms.h"
#include "plan/screenstate/HosyouScreenState.h"
#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"

#include <QFrame>
#include <QLabel>

namespace plenora {

using namespace platform::ui;
using D = frmMousikomi_DI::Controls;
using Bag = CLS_MOUSIKOMIDIHENSYU;

namespace {

constexpr TwipsPlace px(int x, int y, int w, int h) { return {x * 15, y * 15, w * 15, h * 15}; }

constexpr auto Hira = ImeMode::Hiragana;
constexpr auto HalfKana = ImeMode::KatakanaHalf;
constexpr auto None = ImeMode::NoControl;
constexpr auto Open = ControlState::Open;
constexpr auto Locked = ControlState::Locked;
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr ControlKind Text = ControlKind::TextBox;
constexpr ControlKind Multi = ControlKind::MultiLineTextBox;
constexpr ControlKind List = ControlKind::ComboBox;
constexpr ControlKind Tick = ControlKind::CheckBox;

// Page 2 of DI, on its own panel that the frame lays into Frame1(1).
// clang-format off
const ControlSpec Page2[] = {
    {ControlKind::Panel, u"pnlPage2", slot<&D::pnlPage2>, {}, {}, {0, 0, 12120, 7140}},
    {List, u"cbBeneficiaryType", slot<&D::cbBeneficiaryType>, u"pnlPage2", {}, px(130, 6, 160, 22), 0, {}, Open, 37},
    {Text, u"txtBeneficiaryNameFuri", {}, u"pnlPage2", {}, px(90, 32, 170, 22), 17, HalfKana, Open, 39, false, Left},
    {Text, u"txtBeneficiaryName", {}, u"pnlPage2", {}, px(320, 32, 150, 22), 12, Hira, Open, 40, false, Left},
    {Multi, u"txtBeneficiaryRelationship", {}, u"pnlPage2", {}, px(520, 30, 60, 36), 4, Hira, Open, 41},
    {Text, u"txtBeneficiaryPercentage", {}, u"pnlPage2", {}, px(640, 32, 40, 22), 3, None, Open, 42, false, Centre},
    {List, u"cbFullTermType", slot<&D::cbFullTermType>, u"pnlPage2", {}, px(130, 72, 160, 22), 0, {}, Open, 43},
    {Text, u"txtFullTermNameFuri", {}, u"pnlPage2", {}, px(90, 98, 170, 22), 17, HalfKana, Open, 44, false, Left},
    {Text, u"txtFullTermName", {}, u"pnlPage2", {}, px(320, 98, 150, 22), 12, Hira, Open, 45, false, Left},
    {Multi, u"txtFullTermRelationship", {}, u"pnlPage2", {}, px(520, 96, 60, 36), 4, Hira, Open, 46},
    {Tick, u"chkHukasuru", slot<&D::chkHukasuru>, u"pnlPage2", u"付加する", px(130, 138, 80, 22), 0, {}, {}, 47},
    {Tick, u"chkHukasinai", slot<&D::chkHukasinai>, u"pnlPage2", u"付加しない", px(220, 138, 90, 22), 0, {}, {}, 48},
    {Text, u"txtSubstituteNameFuri", {}, u"pnlPage2", {}, px(90, 164, 170, 22), 16, HalfKana, Locked, 49, false, Left},
    {Text, u"txtSubstituteName", {}, u"pnlPage2", {}, px(320, 164, 150, 22), 10, Hira, Locked, 50, false, Left},
    {Multi, u"txtSubstituteRelationship", {}, u"pnlPage2", {}, px(520, 162, 60, 36), 4, Hira, Locked, 51},
    {List, u"cbInsuranceSelect", slot<&D::cbInsuranceSelect>, u"pnlPage2", {}, px(90, 206, 250, 22), 0, {}, Locked, 52},
    {List, u"cbPaymentTerm", slot<&D::cbPaymentTerm>, u"pnlPage2", {}, px(430, 206, 80, 22), 0, {}, Locked, 53},
    {List, u"cbPaymentType", slot<&D::cbPaymentType>, u"pnlPage2", {}, px(600, 206, 120, 22), 0, {}, Locked, 54},
    {Tick, u"chkContractDateYes", slot<&D::chkContractDateYes>, u"pnlPage2", u"はい", px(200, 232, 60, 22), 0, {}, {}, 55},
    {Tick, u"chkSpecialContractYes", slot<&D::chkSpecialContractYes>, u"pnlPage2", u"付加する", px(480, 232, 90, 22), 0, {}, {}, 56},
    {Tick, u"chkContract01TypeChk", slot<&D::chkContract01TypeChk>, u"pnlPage2", u"終身", px(90, 276, 60, 22), 0, {},
     ControlState::Disabled, 57},
    {Text, u"txtContract01age", slot<&D::txtContract01age>, u"pnlPage2", {}, px(160, 276, 30, 22), 2, None, Locked, 58, false, Centre},
    {List, u"cbContract01TermChk", slot<&D::cbContract01TermChk>, u"pnlPage2", {}, px(230, 276, 80, 22), 0, {}, Locked, 59},
    {Text, u"txtContract01term", slot<&D::txtContract01term>, u"pnlPage2", {}, px(320, 276, 30, 22), 2, None, Locked, 60, false, Centre},
    {Text, u"txtContract01payMon", slot<&D::txtContract01payMon>, u"pnlPage2", {}, px(380, 276, 100, 22), 7, None, Locked, 61, false, Right},
    {Text, u"txtContract02age", {}, u"pnlPage2", {}, px(160, 300, 30, 18), 2, None, Locked, 62, false, Centre},
    {Text, u"txtContract02term", {}, u"pnlPage2", {}, px(320, 300, 30, 18), 2, None, Locked, 63, false, Centre},
    {Text, u"txtContract02payMon", {}, u"pnlPage2", {}, px(380, 300, 80, 18), 4, None, Locked, 64, false, Right},
    {Text, u"txtContract03age", {}, u"pnlPage2", {}, px(160, 320, 30, 18), 2, None, Locked, 65, false, Centre},
    {Text, u"txtContract03payMon", {}, u"pnlPage2", {}, px(380, 320, 80, 18), 5, None, Locked, 66, false, Right},
    {Text, u"txtContract04age", {}, u"pnlPage2", {}, px(160, 340, 30, 18), 2, None, Locked, 67, false, Centre},
    {Text, u"txtContract04payMon", {}, u"pnlPage2", {}, px(380, 340, 80, 18), 5, None, Locked, 68, false, Right},
    {Text, u"txtContract05age", {}, u"pnlPage2", {}, px(160, 360, 30, 18), 2, None, Locked, 69, false, Centre},
    {Text, u"txtContract05term", {}, u"pnlPage2", {}, px(320, 360, 30, 18), 2, None, Locked, 70, false, Centre},
    {Text, u"txtContract05payMon", {}, u"pnlPage2", {}, px(380, 360, 80, 18), 3, None, Locked, 71, false, Right},
    {Text, u"txtContract06age", {}, u"pnlPage2", {}, px(160, 380, 30, 18), 2, None, Locked, 72, false, Centre},
    {Text, u"txtContract06term", {}, u"pnlPage2", {}, px(320, 380, 30, 18), 2, None, Locked, 73, false, Centre},
    {Text, u"txtContract06payMon", {}, u"pnlPage2", {}, px(380, 380, 80, 18), 4, None, Locked, 75, false, Right},
    {Text, u"txtContract07age", {}, u"pnlPage2", {}, px(160, 400, 30, 18), 2, None, Locked, 74, false, Centre},
    {Text, u"txtContract07term", {}, u"pnlPage2", {}, px(320, 400, 30, 18), 2, None, Locked, 76, false, Centre},
    {Text, u"txtContract07payMon", {}, u"pnlPage2", {}, px(380, 400, 80, 18), 3, None, Locked, 77, false, Right},
    {Text, u"txtContract08age", {}, u"pnlPage2", {}, px(160, 420, 30, 18), 2, None, Locked, 78, false, Centre},
    {Text, u"txtContract08term", {}, u"pnlPage2", {}, px(320, 420, 30, 18), 2, None, Locked, 79, false, Centre},
    {Text, u"txtContract08payMon", {}, u"pnlPage2", {}, px(380, 420, 80, 18), 3, None, Locked, 80, false, Right},
    {List, u"cbLCVWLType", slot<&D::cbLCVWLType>, u"pnlPage2", {}, px(620, 232, 80, 22), 0, {}, Locked, 81},
    {List, u"cbLTTPType", slot<&D::cbLTTPType>, u"pnlPage2", {}, px(710, 232, 80, 22), 0, {}, Locked, 82},
    {Text, u"txtGoukeihoukenryou", slot<&D::txtGoukeihoukenryou>, u"pnlPage2", {}, px(600, 300, 120, 22), 0, None, Locked, 83, false, Right},
    {Text, u"txtMaegarahoukenkai", slot<&D::txtMaegarahoukenkai>, u"pnlPage2", {}, px(600, 330, 40, 22), 2, None, Locked, 84, false, Centre},
    {Text, u"txtMaegarahoukenryou", slot<&D::txtMaegarahoukenryou>, u"pnlPage2", {}, px(600, 360, 120, 22), 0, None, Locked, 85, false, Right},
};
// clang-format on

// clang-format off
const kit::PrintedText Paper2[] = {
    {8, 6, 118, 22, kit::Ink::Label, u"死亡保険金受取人"},
    {8, 32, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 32, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 32, 36, 22, kit::Ink::Codes, u"続柄"}, {590, 32, 46, 22, kit::Ink::Codes, u"割合"},
    {684, 32, 20, 22, kit::Ink::Codes, u"%"},
    {8, 72, 118, 22, kit::Ink::Label, u"満期保険金受取人"},
    {8, 98, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 98, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 98, 36, 22, kit::Ink::Codes, u"続柄"},
    {8, 138, 118, 22, kit::Ink::Label, u"指定代理請求特約"},
    {8, 164, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 164, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 164, 36, 22, kit::Ink::Codes, u"続柄"},
    {8, 206, 78, 22, kit::Ink::Label, u"保険種類"}, {350, 206, 76, 22, kit::Ink::Label, u"払込方法"},
    {520, 206, 76, 22, kit::Ink::Label, u"払込経路"},
    {8, 232, 188, 22, kit::Ink::Label, u"契約日の特例（生年月日による）"},
    {290, 232, 186, 22, kit::Ink::Label, u"生活障害リビング・ニーズ特約"},
    {0, 256, 808, 18, kit::Ink::Section, u"ご契約内容　　保険期間　　払込期間　　保険金額（円）"},
    {8, 276, 78, 22, kit::Ink::Label, u"主契約"},
    {8, 300, 78, 18, kit::Ink::Codes, u"特約02"}, {8, 320, 78, 18, kit::Ink::Codes, u"特約03"},
    {8, 340, 78, 18, kit::Ink::Codes, u"特約04"}, {8, 360, 78, 18, kit::Ink::Codes, u"特約05"},
    {8, 380, 78, 18, kit::Ink::Codes, u"特約06"}, {8, 400, 78, 18, kit::Ink::Codes, u"特約07"},
    {8, 420, 78, 18, kit::Ink::Codes, u"特約08"},
    {500, 300, 96, 22, kit::Ink::Label, u"合計保険料"}, {500, 330, 96, 22, kit::Ink::Label, u"前納回数"},
    {500, 360, 96, 22, kit::Ink::Label, u"前納保険料"},
};
// clang-format on

QString trimmedOf(QWidget *w)
{
    if (auto *box = qobject_cast<TextBox *>(w))
        return box->text().trimmed();
    if (auto *multi = qobject_cast<MultiLineTextBox *>(w))
        return multi->toPlainText().trimmed();
    return {};
}

void setTextOf(QWidget *w, const QString &text)
{
    if (auto *box = qobject_cast<TextBox *>(w))
        box->setText(text);
    else if (auto *multi = qobject_cast<MultiLineTextBox *>(w))
        multi->setText(text);
}

// The text boxes of page 2 that a restore puts back and a clear empties, in order.
struct TextField
{
    const char16_t *box;
    QString (Bag::*get)() const;
};
const TextField ProxyTexts[] = {{u"txtSubstituteNameFuri", &Bag::substitutenamefuri},
                                {u"txtSubstituteName", &Bag::substitutename},
                                {u"txtSubstituteRelationship", &Bag::substituterelationship}};
const TextField RiderTexts[] = {
    {u"txtContract02age", &Bag::contract02age},       {u"txtContract02term", &Bag::contract02term},
    {u"txtContract02payMon", &Bag::contract02payMon}, {u"txtContract03age", &Bag::contract03age},
    {u"txtContract03payMon", &Bag::contract03payMon}, {u"txtContract04age", &Bag::contract04age},
    {u"txtContract04payMon", &Bag::contract04paymon}, {u"txtContract05age", &Bag::contract05age},
    {u"txtContract05term", &Bag::contract05term},     {u"txtContract05payMon", &Bag::contract05payMon},
    {u"txtContract06age", &Bag::contract06age},       {u"txtContract06term", &Bag::contract06term},
    {u"txtContract06payMon", &Bag::contract06paymon}, {u"txtContract07age", &Bag::contract07age},
    {u"txtContract07term", &Bag::contract07term},     {u"txtContract07payMon", &Bag::contract07paymon},
    {u"txtContract08age", &Bag::contract08age},       {u"txtContract08term", &Bag::contract08term},
    {u"txtContract08payMon", &Bag::contract08paymon}};
const TextField BeneficiaryTexts[] = {{u"txtBeneficiaryNameFuri", &Bag::beneficiarynamefuri},
                                      {u"txtBeneficiaryName", &Bag::beneficiaryname},
                                      {u"txtBeneficiaryRelationship", &Bag::beneficiaryrelationship},
                                      {u"txtBeneficiaryPercentage", &Bag::beneficiarypercentage}};
const TextField FullTermTexts[] = {{u"txtFullTermNameFuri", &Bag::fulltermnamefuri},
                                   {u"txtFullTermName", &Bag::fulltermname},
                                   {u"txtFullTermRelationship", &Bag::fulltermrelationship}};

ApplicationProduct diProduct()
{
    ApplicationProduct p;
    p.productName = QString::fromUtf16(DIProductName);
    p.caption = QStringLiteral("申込書_生活障害保障型定期保険");
    p.frameHeights = {7900, 7140, 3495};
    p.slot = QStringLiteral("g_Hensyu_DI");
    p.selectTypes = {QString(),
                     QStringLiteral("医師扱"),
                     QStringLiteral("健康診断結果通知扱"),
                     QStringLiteral("告知書扱"),
                     QStringLiteral("コンバージョン"),
                     QStringLiteral("人間ドック扱")};
    p.premiumClasses = {QStringLiteral("S建")};
    return p;
}

} // namespace

frmMousikomi_DI::frmMousikomi_DI(QWidget *owner)
    : ApplicationForm(diProduct(), owner)
{
}

frmMousikomi_DI::~frmMousikomi_DI() = default;

void frmMousikomi_DI::createProductControls()
{
    buildControls(*this, Page2, di);
    placeProductPanel(di.pnlPage2, Page2);
    auto *picture = findChild<QLabel *>(QStringLiteral("imgPage2"));
    picture->setPixmap(kit::paperPicture(Paper2, picture->size()));
    connectRules();
}

std::shared_ptr<ApplicationBag> frmMousikomi_DI::newBag() const { return std::make_shared<CLS_MOUSIKOMIDIHENSYU>(); }

QWidget *frmMousikomi_DI::firstOfPage2() const { return di.cbBeneficiaryType; }

void frmMousikomi_DI::fillProductLists()
{
    const auto fill = [](ComboBox *list, const QStringList &entries) {
        list->clear();
        list->addItems(entries);
    };
    const QStringList beneficiaries = {QString(), QStringLiteral("契約者様"), QStringLiteral("下記の通り指定する")};
    fill(di.cbBeneficiaryType, beneficiaries);
    fill(di.cbFullTermType, beneficiaries);
    fill(di.cbInsuranceSelect, {QString(), design() ? design()->hokenKind(0).trimmed() : QString()});
    fill(di.cbPaymentTerm, {QString(), QStringLiteral("年払"), QStringLiteral("半年払"), QStringLiteral("月払")});
    fill(di.cbPaymentType, {QString(), QStringLiteral("集金"), QStringLiteral("団体・集団"), QStringLiteral("口座振替"),
                            QStringLiteral("送金")});
    fill(di.cbContract01TermChk, {QString(), QStringLiteral("終身"), QStringLiteral("一時払")});
}

void frmMousikomi_DI::corporateContractor()
{
    di.chkHukasinai->setValue(1);
    di.chkHukasuru->setEnabled(false);
    di.chkHukasinai->setEnabled(false);
}

void frmMousikomi_DI::restoreProductData(const ApplicationBag *base)
{
    const auto *bag = dynamic_cast<const Bag *>(base);
    const auto box = [this](const char16_t *name) { return findChild<QWidget *>(QString::fromUtf16(name)); };
    const auto select = [](ComboBox *list, int position) {
        if (!list->setListIndex(position))
            list->setListIndex(-1);
    };
    if (bag) {
        if (bag->substituteselect() == 1) {
            di.chkHukasuru->setValue(1);
            di.chkHukasinai->setValue(0);
        } else if (bag->substituteselect() == 2) {
            di.chkHukasuru->setValue(0);
            di.chkHukasinai->setValue(1);
        }
    } else {
        di.chkHukasuru->setValue(0);
        di.chkHukasinai->setValue(0);
    }
    for (const TextField &f : ProxyTexts)
        setTextOf(box(f.box), bag ? (bag->*f.get)() : QString());
    select(di.cbPaymentTerm, bag ? bag->paymentterm() : 0);
    select(di.cbPaymentType, bag ? bag->paymenttype() : 0);
    // Under a credit-card first premium the contract-date request does not apply.
    if (creditCardTicked()) {
        di.chkContractDateYes->setValue(0);
        di.chkContractDateYes->setEnabled(false);
    } else {
        di.chkContractDateYes->setValue(bag ? bag->contractdateyes() : 0);
    }
    di.chkSpecialContractYes->setValue(bag ? bag->specialcontractyes() : 0);
    di.chkContract01TypeChk->setValue(bag ? bag->contract01typechk() : 0);
    di.txtContract01age->setText(bag ? bag->contract01age() : QString());
    select(di.cbContract01TermChk, bag ? bag->contract01termchk() : 0);
    di.txtContract01term->setText(bag ? bag->contract01term() : QString());
    di.txtContract01payMon->setText(bag ? bag->contract01payMon() : QString());
    for (const TextField &f : RiderTexts)
        setTextOf(box(f.box), bag ? (bag->*f.get)() : QString());
    select(di.cbBeneficiaryType, bag ? bag->beneficiarytype() : 0);
    for (const TextField &f : BeneficiaryTexts)
        setTextOf(box(f.box), bag ? (bag->*f.get)() : QString());
    select(di.cbFullTermType, bag ? bag->fulltermtype() : 0);
    for (const TextField &f : FullTermTexts)
        setTextOf(box(f.box), bag ? (bag->*f.get)() : QString());
    select(di.cbInsuranceSelect, bag ? 1 : 0);
    di.txtGoukeihoukenryou->setText(bag ? bag->premiumtotal() : QString());
    di.txtMaegarahoukenkai->setText(bag ? bag->premiumpaynum() : QString());
    di.txtMaegarahoukenryou->setText(bag ? bag->premiumcom() : QString());
    if (!bag) {
        // A clear locks the proxy and beneficiary boxes whatever the ticks were.
        for (const TextField &f : ProxyTexts)
            setFieldOpen(box(f.box), false);
        for (const TextField &f : BeneficiaryTexts)
            setFieldOpen(box(f.box), false);
    }
}

bool frmMousikomi_DI::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    if (const auto positions = application::paymentPositions(info.haraikomihouhou())) {
        di.cbPaymentTerm->setListIndex(positions->term);
        di.cbPaymentType->setListIndex(positions->type);
    }
    di.cbInsuranceSelect->setListIndex(1);
    const QString term = info.hokenTerm(0);
    if (term.trimmed() == u"終身") {
        di.chkContract01TypeChk->setValue(1);
        di.txtContract01age->setText(QString());
    } else {
        di.chkContract01TypeChk->setValue(0);
        if (term.trimmed().size() > 1)
            di.txtContract01age->setText(term.left(2));
    }
    const QString payment = info.haraiTerm(0);
    if (payment.trimmed() == u"終身") {
        di.cbContract01TermChk->setListIndex(1);
        di.txtContract01term->setText(QString());
    } else if (payment.trimmed() == u"一時払") {
        di.cbContract01TermChk->setListIndex(2);
        di.txtContract01term->setText(QString());
    } else if (payment.size() > 2) {
        di.cbContract01TermChk->setListIndex(0);
        di.txtContract01term->setText(payment.left(2));
    }
    di.txtContract01payMon->setText(F_DelKanmaMan(info.HokenSum(0)) + QStringLiteral("00"));
    // With advance payments planned the first premium is the total to pay now.
    const QString count = info.beforeCnt().trimmed();
    bool advance = false;
    if (!count.isEmpty()) {
        bool ok = false;
        const int value = count.toInt(&ok);
        if (!ok)
            return false;
        advance = value > 0;
    }
    di.txtGoukeihoukenryou->setText(F_DelKanmaMan(advance ? info.syokaiSum() : info.hokenTot()));
    di.txtMaegarahoukenryou->setText(F_DelKanmaMan(advance ? info.hokenTot() : info.maeSum()));
    di.txtMaegarahoukenkai->setText(info.beforeCnt());
    return true;
}

void frmMousikomi_DI::saveProductData(ApplicationBag &base)
{
    auto &bag = dynamic_cast<Bag &>(base);
    const auto box = [this](const char16_t *name) { return trimmedOf(findChild<QWidget *>(QString::fromUtf16(name))); };
    bag.setBeneficiarytype(qint16(di.cbBeneficiaryType->listIndex()));
    if (di.cbBeneficiaryType->listIndex() == 2) {
        bag.setBeneficiarynamefuri(box(u"txtBeneficiaryNameFuri"));
        bag.setBeneficiaryname(box(u"txtBeneficiaryName"));
        bag.setBeneficiarypercentage(box(u"txtBeneficiaryPercentage"));
        bag.setBeneficiaryrelationship(box(u"txtBeneficiaryRelationship"));
    }
    bag.setFulltermtype(qint16(di.cbFullTermType->listIndex()));
    if (di.cbFullTermType->listIndex() == 2) {
        bag.setFulltermnamefuri(box(u"txtFullTermNameFuri"));
        bag.setFulltermname(box(u"txtFullTermName"));
        bag.setFulltermrelationship(box(u"txtFullTermRelationship"));
    }
    if (di.chkHukasuru->value() == 1) {
        bag.setSubstituteselect(1);
        bag.setSubstitutenamefuri(box(u"txtSubstituteNameFuri"));
        bag.setSubstitutename(box(u"txtSubstituteName"));
        bag.setSubstituterelationship(box(u"txtSubstituteRelationship"));
    }
    if (di.chkHukasinai->value() == 1)
        bag.setSubstituteselect(2);
    bag.setPaymentterm(qint16(di.cbPaymentTerm->listIndex()));
    bag.setPaymenttype(qint16(di.cbPaymentType->listIndex()));
    bag.setContractdateyes(qint16(di.chkContractDateYes->value()));
    bag.setSpecialcontractyes(qint16(di.chkSpecialContractYes->value()));
    bag.setContract01typechk(qint16(di.chkContract01TypeChk->value()));
    bag.setContract01age(application::ZeroPad2(di.txtContract01age->text()));
    bag.setContract01termchk(qint16(di.cbContract01TermChk->listIndex()));
    bag.setContract01term(application::ZeroPad2(di.txtContract01term->text()));
    bag.setContract01payMon(di.txtContract01payMon->text().trimmed());
    bag.setPremiumtotal(di.txtGoukeihoukenryou->text().trimmed());
    bag.setPremiumpaynum(di.txtMaegarahoukenkai->text().trimmed());
    bag.setPremiumcom(di.txtMaegarahoukenryou->text().trimmed());
}

void frmMousikomi_DI::connectRules()
{
    const auto field = [this](const char16_t *name) { return findChild<QWidget *>(QString::fromUtf16(name)); };
    const auto lockAll = [field](std::span<const TextField> fields, bool open) {
        for (const TextField &f : fields)
            setFieldOpen(field(f.box), open);
    };
    connect(di.cbBeneficiaryType, &ComboBox::Click, this, [this, lockAll] {
        const int position = di.cbBeneficiaryType->listIndex();
        if (position >= 0)
            lockAll(BeneficiaryTexts, position == 2);
    });
    connect(di.cbFullTermType, &ComboBox::Click, this, [this, lockAll] {
        const int position = di.cbFullTermType->listIndex();
        if (position >= 0)
            lockAll(FullTermTexts, position == 2);
    });
    connect(di.chkHukasuru, &CheckBox::Click, this, [this, lockAll] {
        if (di.chkHukasuru->value() == 1) {
            di.chkHukasinai->setValue(0);
            lockAll(ProxyTexts, true);
            di.chkSpecialContractYes->setEnabled(true);
        } else {
            lockAll(ProxyTexts, false);
            di.chkSpecialContractYes->setEnabled(false);
            di.chkSpecialContractYes->setValue(0);
        }
    });
    connect(di.chkHukasinai, &CheckBox::Click, this, [this, lockAll] {
        if (di.chkHukasinai->value() != 1)
            return;
        di.chkHukasuru->setValue(0);
        lockAll(ProxyTexts, false);
        di.chkSpecialContractYes->setEnabled(false);
        di.chkSpecialContractYes->setValue(0);
    });
    // The living-needs rider needs the proxy claimant rider.
    connect(di.chkSpecialContractYes, &CheckBox::Click, this, [this] {
        if (di.chkSpecialContractYes->value() == 1) {
            di.chkHukasuru->setValue(1);
            di.chkHukasuru->setEnabled(false);
            di.chkHukasinai->setValue(0);
            di.chkHukasinai->setEnabled(false);
        } else {
            di.chkHukasuru->setEnabled(true);
            di.chkHukasinai->setEnabled(true);
        }
    });
    auto *share = findChild<TextBox *>(QStringLiteral("txtBeneficiaryPercentage"));
    onValidate(share, [share](bool &cancel) {
        if (!F_ChkNumRange(share->text(), 1, 100)) {
            share->setText(QString());
            cancel = true;
        }
    });
    for (const char16_t *name :
         {u"txtBeneficiaryPercentage", u"txtBeneficiaryNameFuri", u"txtSubstituteNameFuri", u"txtBeneficiaryName",
          u"txtBeneficiaryRelationship", u"txtSubstituteName", u"txtSubstituteRelationship"})
        selectAllOnFocus(field(name));
}

void registerDI()
{
    const QString name = QString::fromUtf16(DIProductName);
    HosyouForms::registerForm(QStringLiteral("frmMousikomi_DI"), [](QWidget *owner) {
        auto &form = Forms::instance<frmMousikomi_DI>();
        form.setScreen(dynamic_cast<const HosyouScreenState *>(owner));
        if (owner && form.parentWidget() != owner)
            form.setParent(owner, form.windowFlags());
        form.showModal();
    });
    HosyouForms::registerSavedEntries(QStringLiteral("g_Hensyu_DI"), [] { hensyuSlots().g_Hensyu_DI.reset(); });
    TorihoHandBack::registerForm(name, [](std::shared_ptr<CLS_TORIHO> report) {
        Forms::instance<frmMousikomi_DI>().setToriho(std::move(report));
    });
    MousikomiWriters::registerWriter(name, diWriterFactory());
}

} // namespace plenora
