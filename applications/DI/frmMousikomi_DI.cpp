#include "applications/DI/frmMousikomi_DI.h"

#include "applications/DI/CLS_MOUSIKOMIDI.h"
#include "applications/common/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/common/HensyuSlots.h"
#include "applications/frame/ApplicationRegistration.h"
#include "applications/frame/ApplicationRules.h"
#include "applications/frame/FormTable.h"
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

using namespace application::table;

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

using application::keepNumber;
using application::keepText;
using application::Kept;

// Page 2 as kept in DI's bag, in the order of restoring: the proxy texts, the
// payment lists, the contract rows (the seven rider rows restored, never
// filled), the beneficiaries and the premiums. The maturity texts are saved
// only under "下記の通り指定する", as the beneficiary's are.
// clang-format off
application::Bindings<Bag> diBindings()
{
    return {
        keepNumber<Bag>(u"chkSpecialContractYes", &Bag::specialcontractyes, &Bag::setSpecialcontractyes, Kept::Tick),
        keepNumber<Bag>(u"chkContract01TypeChk", &Bag::contract01typechk, &Bag::setContract01typechk, Kept::Tick),
        keepText<Bag>(u"txtContract01age", &Bag::contract01age, &Bag::setContract01age, Kept::ZeroPad2),
        keepNumber<Bag>(u"cbContract01TermChk", &Bag::contract01termchk, &Bag::setContract01termchk),
        keepText<Bag>(u"txtContract01term", &Bag::contract01term, &Bag::setContract01term, Kept::ZeroPad2),
        keepText<Bag>(u"txtContract01payMon", &Bag::contract01payMon, &Bag::setContract01payMon),
        keepText<Bag>(u"txtContract02age", &Bag::contract02age, nullptr),
        keepText<Bag>(u"txtContract02term", &Bag::contract02term, nullptr),
        keepText<Bag>(u"txtContract02payMon", &Bag::contract02payMon, nullptr),
        keepText<Bag>(u"txtContract03age", &Bag::contract03age, nullptr),
        keepText<Bag>(u"txtContract03payMon", &Bag::contract03payMon, nullptr),
        keepText<Bag>(u"txtContract04age", &Bag::contract04age, nullptr),
        keepText<Bag>(u"txtContract04payMon", &Bag::contract04paymon, nullptr),
        keepText<Bag>(u"txtContract05age", &Bag::contract05age, nullptr),
        keepText<Bag>(u"txtContract05term", &Bag::contract05term, nullptr),
        keepText<Bag>(u"txtContract05payMon", &Bag::contract05payMon, nullptr),
        keepText<Bag>(u"txtContract06age", &Bag::contract06age, nullptr),
        keepText<Bag>(u"txtContract06term", &Bag::contract06term, nullptr),
        keepText<Bag>(u"txtContract06payMon", &Bag::contract06paymon, nullptr),
        keepText<Bag>(u"txtContract07age", &Bag::contract07age, nullptr),
        keepText<Bag>(u"txtContract07term", &Bag::contract07term, nullptr),
        keepText<Bag>(u"txtContract07payMon", &Bag::contract07paymon, nullptr),
        keepText<Bag>(u"txtContract08age", &Bag::contract08age, nullptr),
        keepText<Bag>(u"txtContract08term", &Bag::contract08term, nullptr),
        keepText<Bag>(u"txtContract08payMon", &Bag::contract08paymon, nullptr),
    };
}
application::Bindings<Bag> fullTermBindings()
{
    return {
        keepNumber<Bag>(u"cbFullTermType", &Bag::fulltermtype, &Bag::setFulltermtype),
        keepText<Bag>(u"txtFullTermNameFuri", &Bag::fulltermnamefuri, &Bag::setFulltermnamefuri, Kept::Trimmed, u"cbFullTermType", 2),
        keepText<Bag>(u"txtFullTermName", &Bag::fulltermname, &Bag::setFulltermname, Kept::Trimmed, u"cbFullTermType", 2),
        keepText<Bag>(u"txtFullTermRelationship", &Bag::fulltermrelationship, &Bag::setFulltermrelationship, Kept::Trimmed, u"cbFullTermType", 2),
    };
}
// clang-format on

const application::Bindings<Bag> &page2Kept()
{
    using namespace application;
    static const Bindings<Bag> rows =
        joined<Bag>({proxyBindings<Bag>(), paymentBindings<Bag>(), diBindings(), beneficiaryBindings<Bag>(),
                     fullTermBindings(), premiumBindings<Bag>()});
    return rows;
}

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
    const auto field = [this](const char16_t *name) { return findChild<QWidget *>(QString::fromUtf16(name)); };
    useBeneficiary(di.cbBeneficiaryType);
    m_fullTerm = {di.cbFullTermType,
                  2,
                  {field(u"txtFullTermNameFuri"), field(u"txtFullTermName"), field(u"txtFullTermRelationship")}};
    application::connectChoiceBlock(this, m_fullTerm);
    // The living-needs rider needs the proxy claimant rider.
    useProxyPair(di.chkHukasuru, di.chkHukasinai, di.chkSpecialContractYes);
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
    application::fillPaymentLists(di.cbPaymentTerm, di.cbPaymentType);
    fill(di.cbContract01TermChk, {QString(), QStringLiteral("終身"), QStringLiteral("一時払")});
}

void frmMousikomi_DI::restoreProductData(const ApplicationBag *base)
{
    const auto *bag = dynamic_cast<const Bag *>(base);
    application::restoreProxyPair(*proxyPair(), bag ? bag->substituteselect() : 0, !bag);
    application::restoreBindings<Bag>(this, page2Kept(), bag);
    application::restoreContractDate(di.chkContractDateYes, creditCardTicked(), bag ? bag->contractdateyes() : 0);
    di.cbInsuranceSelect->setListIndex(bag ? 1 : 0);
    if (!bag) {
        // A clear locks the proxy and beneficiary boxes whatever the ticks were.
        application::restoreProxyPair(*proxyPair(), 0, true);
        application::lockChoiceBlock(*beneficiary());
    }
}

bool frmMousikomi_DI::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    application::initPaymentLists(info, di.cbPaymentTerm, di.cbPaymentType);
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
    return application::initPremiums(info, di.txtGoukeihoukenryou, di.txtMaegarahoukenkai, di.txtMaegarahoukenryou);
}

void frmMousikomi_DI::saveProductData(ApplicationBag &base)
{
    auto &bag = dynamic_cast<Bag &>(base);
    application::saveBindings<Bag>(this, page2Kept(), bag);
    bag.setSubstituteselect(qint16(application::proxyChoice(*proxyPair())));
    bag.setContractdateyes(qint16(di.chkContractDateYes->value()));
}

void registerDI()
{
    registerApplicationForm<frmMousikomi_DI>(QStringLiteral("frmMousikomi_DI"), QStringLiteral("g_Hensyu_DI"),
                                             QString::fromUtf16(DIProductName), diWriterFactory());
}

} // namespace plenora
