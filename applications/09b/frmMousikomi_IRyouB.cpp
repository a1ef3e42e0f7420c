#include "applications/09b/frmMousikomi_IRyouB.h"

#include "applications/09b/CLS_MOUSIKOMIIRYOUB.h"
#include "applications/09b/CLS_MOUSIKOMIIRYOUBHENSYU.h"
#include "applications/frame/ApplicationRegistration.h"
#include "applications/blocks/ApplicationRules.h"
#include "applications/blocks/CompanyUsePage.h"
#include "applications/blocks/FormTable.h"
#include "applications/blocks/PageFieldControls.h"
#include "applications/09b/IryouBContractFields.h"
#include "applications/blocks/SharedBlockControls.h"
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
#include "platform/ui/VbColor.h"
#include "platform/text/StringRules.h"

#include <QFrame>
#include <QLabel>

namespace plenora {

using namespace platform::ui;
using B = frmMousikomi_IRyouB::Controls;
using Bag = CLS_MOUSIKOMIIRYOUBHENSYU;

namespace {

using namespace application::table;

// The contract fields the form's code drives (the riders' boxes it fills
// from the design).
using FieldOwner = B;
const application::FieldSlot ContractSlots[] = {PLENORA_09B_DRIVEN(PLENORA_FIELD_SLOT)};

// Page 2, on its own panel that the frame lays into Frame1(1), in the tab
// order of the paper form.
// clang-format off
const std::vector<ControlSpec> &page2Rows()
{
    static const std::vector<ControlSpec> rows = joinedControls({
        {
        {Panel, u"pnlPage2", slot<&B::pnlPage2>, {}, {}, {0, 0, 12120, 6240}},
        },
        proxyControls<B>(u"pnlPage2", {px(134, 4, 80, 22), px(224, 4, 90, 22), px(92, 30, 170, 22), px(322, 30, 150, 22), px(524, 28, 60, 36)}, 28),
        paymentControls<B>(u"pnlPage2", {px(92, 70, 100, 22), px(290, 70, 120, 22), px(632, 70, 60, 22)}, 33),
        application::fieldControls<Bag>(u"pnlPage2", iryouBContractFields<Bag>(), ContractSlots),
        beneficiaryControls<B>(u"pnlPage2", {px(134, 346, 160, 22), px(92, 372, 170, 22), px(322, 372, 150, 22), px(524, 370, 60, 36), px(644, 372, 40, 22)}, 49, 50),
        premiumControls<B>(u"pnlPage2", {px(664, 138, 130, 22), px(664, 186, 40, 22), px(664, 234, 130, 22)}, 54),
    });
    return rows;
}
// clang-format on

// The printed page 2 behind its boxes.
// clang-format off
const kit::PrintedText Paper2[] = {
    {8, 4, 122, 22, kit::Ink::Label, u"指定代理請求特約"},
    {8, 30, 80, 22, kit::Ink::Codes, u"フリガナ"}, {272, 30, 46, 22, kit::Ink::Codes, u"氏名"},
    {482, 30, 38, 22, kit::Ink::Codes, u"続柄"},
    {8, 70, 80, 22, kit::Ink::Label, u"払込方法"}, {206, 70, 80, 22, kit::Ink::Label, u"払込経路"},
    {426, 70, 202, 22, kit::Ink::Label, u"契約日の特例（生年月日による）"},
    {0, 98, 808, 18, kit::Ink::Section, u"ご契約内容　　　　　　　　　　　　　　　　　　　　払込期間　　　　給付金日額等"},
    {8, 118, 384, 20, kit::Ink::Label, u"主契約（入院保障保険（終身型09））　終身払"},
    {8, 140, 444, 20, kit::Ink::Label, u"主契約（入院保障保険（終身型09））　有期払"}, {490, 140, 54, 20, kit::Ink::Codes, u"歳払済"},
    {8, 162, 536, 20, kit::Ink::Label, u"生活習慣病入院給付特約(09)　180日型"},
    {8, 184, 536, 20, kit::Ink::Label, u"生活習慣病入院給付特約(09)　無制限型"},
    {8, 206, 536, 20, kit::Ink::Label, u"女性疾病入院・手術給付特約(Ⅱ型)"},
    {8, 228, 536, 20, kit::Ink::Label, u"3大疾病診断給付特約(03)"},
    {596, 118, 40, 20, kit::Ink::Codes, u"千円"}, {596, 140, 40, 20, kit::Ink::Codes, u"千円"},
    {596, 162, 40, 20, kit::Ink::Codes, u"百円"}, {596, 184, 40, 20, kit::Ink::Codes, u"百円"},
    {596, 206, 40, 20, kit::Ink::Codes, u"百円"}, {596, 228, 40, 20, kit::Ink::Codes, u"十万円"},
    {8, 252, 138, 20, kit::Ink::Label, u"退院後療養給付特約"}, {214, 252, 162, 20, kit::Ink::Label, u"先進医療給付特約(12)"},
    {444, 252, 152, 20, kit::Ink::Label, u"特定疾患給付特約(03)"},
    {0, 278, 808, 18, kit::Ink::Section, u"特約・特則"},
    {8, 298, 138, 22, kit::Ink::Label, u"入院時手術給付特約"}, {214, 298, 162, 22, kit::Ink::Label, u"無事故割引特則"},
    {0, 326, 808, 18, kit::Ink::Section, u"死亡保険金受取人"},
    {8, 346, 122, 22, kit::Ink::Label, u"受取人"},
    {8, 372, 80, 22, kit::Ink::Codes, u"フリガナ"}, {272, 372, 46, 22, kit::Ink::Codes, u"氏名"},
    {482, 372, 38, 22, kit::Ink::Codes, u"続柄"}, {594, 372, 46, 22, kit::Ink::Codes, u"割合"},
    {688, 372, 20, 22, kit::Ink::Codes, u"%"},
    {664, 118, 130, 20, kit::Ink::Label, u"合計保険料"}, {664, 166, 130, 20, kit::Ink::Label, u"前納回数"},
    {664, 214, 130, 20, kit::Ink::Label, u"前納保険料"},
};
// clang-format on

using application::keepNumber;
using application::keepText;
using application::Kept;

// The contract table as kept: the amounts trimmed, the paid-up age padded to two digits.
application::Bindings<Bag> contractBindings()
{
    const application::GroupKeeping groups[] = {{Kept::Trimmed}, {Kept::ZeroPad2}};
    return application::fieldBindings<Bag>(iryouBContractFields<Bag>(), groups);
}

// Page 2 as kept in the bag, in the order of restoring: the proxy
// claimant's texts (only with "付加する"), the payment, the contract rows and
// provisions, the beneficiary (its texts only under "下記のとおり指定"), the
// premiums.
const application::Bindings<Bag> &page2Kept()
{
    // clang-format off
    static const application::Bindings<Bag> table = application::joined<Bag>({
        application::proxyBindings<Bag>(),
        {
            keepNumber<Bag>(u"cbPaymentTerm", &Bag::paymentterms, &Bag::setPaymentterms),
            keepNumber<Bag>(u"cbPaymentType", &Bag::paymenttype, &Bag::setPaymenttype),
        },
        contractBindings(),
        application::beneficiaryBindings<Bag>(),
        application::premiumBindings<Bag>(),
    });
    // clang-format on
    return table;
}

// A rider of the design on the paper form, known by its display name (and
// for the lifestyle-disease rider by its kata): the row whose amount box
// takes its sum, counted in the row's boxes (F_GetKetaMoji's count,
// position and unit), or the "付加" box of a rider that is only attached.
struct RiderRow
{
    const char16_t *name;
    const char16_t *kata = nullptr;
    TextBox *B::*amount = nullptr;
    qint16 boxes = 0;
    qint16 position = 0;
    qint16 unit = 1;
    CheckBox *B::*attached = nullptr;
};
// clang-format off
const RiderRow Riders[] = {
    {u"生活習慣病入院給付特約(09)", u"180日型", &B::txtContract03payMon, 5, 3, 1},
    {u"生活習慣病入院給付特約(09)", u"無制限型", &B::txtContract04payMon, 5, 3, 1},
    {u"女性疾病入院・手術給付特約(Ⅱ型)", nullptr, &B::txtContract05payMon, 5, 3, 1},
    {u"3大疾病診断給付特約(03)", nullptr, &B::txtContract06payMon, 3, 3, 10},
    {u"退院後療養給付特約", nullptr, nullptr, 0, 0, 1, &B::chkContract06returnMonChk},
    {u"先進医療給付特約(12)", nullptr, nullptr, 0, 0, 1, &B::chkContract07returnMonChk},
    {u"特定疾患給付特約(03)", nullptr, nullptr, 0, 0, 1, &B::chkContract08returnMonChk},
    {u"入院時手術給付特約", nullptr, nullptr, 0, 0, 1, &B::chkSpecialProvideChk1},
};
// clang-format on

ApplicationProduct iryouBProduct()
{
    ApplicationProduct p;
    p.caption = QStringLiteral("申込書_入院保障");
    p.frameHeights = {7900, 6240, 3495};
    p.selectTypes = {QString(), QStringLiteral("医師扱"), QStringLiteral("健康診断結果通知扱"),
                     QStringLiteral("告知書扱"), QStringLiteral("人間ドック扱")};
    p.premiumClasses = {QStringLiteral("S建")};
    p.titlePlace = {4020, 450, 5670, 285};
    p.places = {{QStringLiteral("lblPage"), {12150, 480, 765, 255}},
                {QStringLiteral("btnBefore"), {800, 8800, 1800, 375}},
                {QStringLiteral("btnNext"), {11115, 8790, 1800, 375}},
                {QStringLiteral("lblOsirese1"), {3030, 8820, 7515, 255}},
                {QStringLiteral("lblOsirese2"), {3030, 9090, 7515, 255}},
                {QStringLiteral("btnReadClipboard"), {9315, 30, 1800, 370}},
                {QStringLiteral("btnAddressCopy"), {10800, 3390, 795, 765}}};
    // The paper form asks for the contractor's sex and birth date before the
    // relationship, the insured's birth year after the age, and the
    // company-use page straight after page 2.
    p.tabIndexes = birthDateBeforeRelationship();
    p.tabIndexes.insert(p.tabIndexes.end(), {{QStringLiteral("txtHihoukensyaBirthMonth"), 26},
                                             {QStringLiteral("txtHihoukensyaBirthDate"), 27},
                                             {QStringLiteral("txtKeiyakuNenrei"), 107},
                                             {QStringLiteral("txtHihoukensyaBirthYear"), 108},
                                             {QStringLiteral("cbSelectType"), 58},
                                             {QStringLiteral("cbKshoukenryokubunchk"), 59},
                                             {QStringLiteral("btnBefore"), 91},
                                             {QStringLiteral("btnNext"), 92},
                                             {QStringLiteral("chkOutput"), 96},
                                             {QStringLiteral("btnClear"), 97},
                                             {QStringLiteral("btnToriho"), 98},
                                             {QStringLiteral("btnReadClipboard"), 99},
                                             {QStringLiteral("btnEnd"), 100}});
    int tab = 60;
    for (const char16_t *box : application::companyUseBoxes())
        p.tabIndexes.emplace_back(QString::fromUtf16(box), tab++);
    return p;
}

} // namespace

frmMousikomi_IRyouB::frmMousikomi_IRyouB(QWidget *owner)
    : ApplicationForm({&catalogue::HospitalWholeLife09}, iryouBProduct(), owner)
{
}

frmMousikomi_IRyouB::~frmMousikomi_IRyouB() = default;

void frmMousikomi_IRyouB::createProductControls()
{
    buildControls(*this, page2Rows(), b);
    placeProductPanel(b.pnlPage2, page2Rows(), Paper2);
    useBeneficiary(b.cbBeneficiaryType);
    useProxyPair(b.chkHukasuru, b.chkHukasinai);
    // Page 1 lies on the system's window colour, the other pages on the form's.
    const VbColor window = VbColor::fromValue(0x80000005u);
    setBackColor(controls().Frame1[0], window);
    setBackColor(findChild<QLabel *>(QStringLiteral("imgPage1")), window);
    const QFont bold = platform::ui::formFont(9.75, true);
    b.txtGoukeihoukenryou->setFont(bold);
    b.txtMaegarahoukenryou->setFont(bold);
}

std::shared_ptr<ApplicationBag> frmMousikomi_IRyouB::newBag() const { return std::make_shared<Bag>(); }

bool frmMousikomi_IRyouB::paidForLife() const
{
    return design() && platform::text::Trim(design()->haraiTerm(0)) == u"終身";
}

// Page 2 begins with the proxy claimant, fixed at "付加しない" for a corporate
// contractor, whose page begins with the contract-date request.
QWidget *frmMousikomi_IRyouB::firstOfPage2() const
{
    return b.chkHukasuru->isEnabled() ? static_cast<QWidget *>(b.chkHukasuru) : b.chkContractDateYes;
}

void frmMousikomi_IRyouB::fillProductLists()
{
    b.cbBeneficiaryType->clear();
    b.cbBeneficiaryType->addItems({QString(), QStringLiteral("保険契約者様"), QStringLiteral("下記のとおり指定")});
    application::fillPaymentLists(b.cbPaymentTerm, b.cbPaymentType);
}

void frmMousikomi_IRyouB::restoreProductData(const ApplicationBag *base)
{
    const auto *bag = dynamic_cast<const Bag *>(base);
    restorePage2<Bag>(bag, page2Kept(), b.chkContractDateYes);
    if (bag && paidForLife()) {
        // A main contract paid for life names no death beneficiary, whatever
        // the entries hold.
        b.cbBeneficiaryType->setListIndex(0);
        setFieldOpen(b.cbBeneficiaryType, false);
        for (QWidget *box : beneficiary()->boxes)
            application::setTextOf(box, QString());
    }
}

bool frmMousikomi_IRyouB::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    application::initPaymentLists(info, b.cbPaymentTerm, b.cbPaymentType);

    // The main contract's daily amount in thousands of yen (5,000 → 5), on
    // row 01 when paid for life, else on row 02 with the age its payments
    // end at ("60歳" → 60, "5年" → 05); only the latter names a beneficiary.
    const QString payment = info.haraiTerm(0);
    const QString amount = F_GetKetaMoji(info.HokenSum(0), 5, 2, 1);
    if (platform::text::Trim(payment) == u"終身") {
        b.chkContract01TypeChk->setValue(1);
        b.txtContract01payMon->setText(amount);
        b.txtContract02payMon->setText(QString());
        b.txtContract02age->setText(QString());
        setFieldOpen(b.cbBeneficiaryType, false);
    } else if (payment.size() >= 2) {
        b.txtContract02age->setText(application::periodBoxes(payment));
        b.txtContract02payMon->setText(amount);
        setFieldOpen(b.cbBeneficiaryType, true);
    }
    if (info.hokenType(0) == u"無事故割引あり")
        b.chkSpecialProvideChk2->setValue(1);

    for (int i = 1; i <= 10; ++i) {
        const QString name = platform::text::Trim(F_ChgKakko(info.hokenKind(i)));
        for (const RiderRow &row : Riders) {
            if (name != QStringView(row.name) || (row.kata && info.hokenType(i) != QStringView(row.kata)))
                continue;
            if (row.amount)
                (b.*row.amount)->setText(F_GetKetaMoji(info.HokenSum(i), row.boxes, row.position, row.unit));
            if (row.attached)
                (b.*row.attached)->setValue(1);
        }
    }
    return application::initPremiums(info, b.txtGoukeihoukenryou, b.txtMaegarahoukenkai, b.txtMaegarahoukenryou);
}

void frmMousikomi_IRyouB::saveProductData(ApplicationBag &base)
{
    savePage2<Bag>(dynamic_cast<Bag &>(base), page2Kept(), b.chkContractDateYes);
}

void registerIRyouB()
{
    registerApplicationForm<frmMousikomi_IRyouB>(catalogue::HospitalWholeLife09, iryouBWriterFactory());
}

} // namespace plenora
