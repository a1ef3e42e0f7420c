/*
 * Runs page 2 of the entry form that three products share, mostly from tables. Page2 describes the
 * controls, Paper2 the printed text behind them, and page2Kept() ties control names to bag
 * properties, so restoring and saving walk the same rows. The controls must be built before lists
 * are filled, and the lists filled before a position is chosen, either from a kept bag or from a
 * design. The word for the main contract's payment term lies outside the table and is translated
 * by hand in both directions. Registration joins each product to this form and to the writer.
 */
#include "applications/lttp/frmMousikomi_LTTP.h"

#include "applications/common/HensyuSlots.h"
#include "applications/frame/ApplicationRegistration.h"
#include "applications/blocks/ApplicationRules.h"
#include "applications/blocks/FormTable.h"
#include "applications/kit/PaperPicture.h"
#include "applications/lttp/CLS_MOUSIKOMILTTP.h"
#include "applications/lttp/CLS_MOUSIKOMILTTPHENSYU.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/TextBox.h"
#include "platform/text/StringRules.h"

namespace plenora {

using namespace platform::ui;
using L = frmMousikomi_LTTP::Controls;
using Bag = CLS_MOUSIKOMILTTPHENSYU;

namespace {

using namespace application::table;

// Page 2, on its own panel that the frame lays into Frame1(1).
// clang-format off
const ControlSpec Page2[] = {
    {Panel, u"pnlPage2", slot<&L::pnlPage2>, {}, {}, {0, 0, 12120, 6825}},
    {List, u"cbBeneficiaryType", slot<&L::cbBeneficiaryType>, u"pnlPage2", {}, px(130, 6, 160, 22), 0, {}, Open, 30},
    {Text, u"txtBeneficiaryNameFuri", {}, u"pnlPage2", {}, px(90, 32, 170, 22), 17, HalfKana, Open, 31, false, Left},
    {Text, u"txtBeneficiaryName", {}, u"pnlPage2", {}, px(320, 32, 150, 22), 12, Hira, Open, 32, false, Left},
    {Multi, u"txtBeneficiaryRelationship", {}, u"pnlPage2", {}, px(520, 30, 60, 36), 4, Hira, Open, 33},
    {Text, u"txtBeneficiaryPercentage", {}, u"pnlPage2", {}, px(640, 32, 40, 22), 3, None, Open, 34, false, Centre},
    {List, u"cbFullTermType", slot<&L::cbFullTermType>, u"pnlPage2", {}, px(130, 70, 160, 22), 0, {}, Open, 35},
    {Text, u"txtFullTermNameFuri", {}, u"pnlPage2", {}, px(90, 96, 170, 22), 17, HalfKana, Open, 36, false, Left},
    {Text, u"txtFullTermName", {}, u"pnlPage2", {}, px(320, 96, 150, 22), 12, Hira, Open, 37, false, Left},
    {Multi, u"txtFullTermRelationship", {}, u"pnlPage2", {}, px(520, 94, 60, 36), 4, Hira, Open, 39},
    {Tick, u"chkHukasuru", slot<&L::chkHukasuru>, u"pnlPage2", u"付加する", px(130, 134, 80, 22), 0, {}, {}, 40},
    {Tick, u"chkHukasinai", slot<&L::chkHukasinai>, u"pnlPage2", u"付加しない", px(220, 134, 90, 22), 0, {}, {}, 41},
    {Text, u"txtSubstituteNameFuri", {}, u"pnlPage2", {}, px(90, 160, 170, 22), 16, HalfKana, Locked, 42, false, Left},
    {Text, u"txtSubstituteName", {}, u"pnlPage2", {}, px(320, 160, 150, 22), 10, Hira, Locked, 43, false, Left},
    {Multi, u"txtSubstituteRelationship", {}, u"pnlPage2", {}, px(520, 158, 60, 36), 4, Hira, Locked, 44},
    {List, u"cbInsuranceSelect", slot<&L::cbInsuranceSelect>, u"pnlPage2", {}, px(90, 200, 250, 22), 0, {}, Locked, 45},
    {List, u"cbPaymentTerm", slot<&L::cbPaymentTerm>, u"pnlPage2", {}, px(430, 200, 80, 22), 0, {}, Locked, 46},
    {List, u"cbPaymentType", slot<&L::cbPaymentType>, u"pnlPage2", {}, px(600, 200, 120, 22), 0, {}, Locked, 47},
    {Tick, u"chkContractDateYes", slot<&L::chkContractDateYes>, u"pnlPage2", u"はい", px(200, 226, 60, 22), 0, {}, {}, 48},
    {Tick, u"chkSpecialContractYes", slot<&L::chkSpecialContractYes>, u"pnlPage2", u"付加する", px(480, 226, 90, 22), 0, {}, {}, 49},
    {Tick, u"chkContract01TypeChk", slot<&L::chkContract01TypeChk>, u"pnlPage2", u"終身", px(90, 270, 60, 22), 0, {},
     Off, 50},
    {Text, u"txtContract01age", slot<&L::txtContract01age>, u"pnlPage2", {}, px(160, 270, 30, 22), 2, None, Locked, 51, false, Centre},
    {Text, u"txtContract01TermChk", slot<&L::txtContract01TermChk>, u"pnlPage2", {}, px(230, 270, 60, 22), 3, None, Locked, 52, false, Centre},
    {Text, u"txtContract01term", slot<&L::txtContract01term>, u"pnlPage2", {}, px(320, 270, 30, 22), 2, None, Locked, 53, false, Centre},
    {Text, u"txtContract01payMon", slot<&L::txtContract01payMon>, u"pnlPage2", {}, px(380, 270, 100, 22), 7, None, Locked, 54, false, Right},
    {Text, u"txtContract02age", {}, u"pnlPage2", {}, px(160, 294, 30, 18), 2, None, Locked, 55, false, Centre},
    {Text, u"txtContract02term", {}, u"pnlPage2", {}, px(320, 294, 30, 18), 2, None, Locked, 56, false, Centre},
    {Text, u"txtContract02payMon", {}, u"pnlPage2", {}, px(380, 294, 80, 18), 4, None, Locked, 57, false, Right},
    {Text, u"txtContract03age", {}, u"pnlPage2", {}, px(160, 314, 30, 18), 2, None, Locked, 58, false, Centre},
    {Text, u"txtContract03payMon", {}, u"pnlPage2", {}, px(380, 314, 80, 18), 5, None, Locked, 59, false, Right},
    {Text, u"txtContract04age", slot<&L::txtContract04age>, u"pnlPage2", {}, px(160, 334, 30, 18), 2, None, Locked, 60, false, Centre},
    {Text, u"txtContract04payMon", slot<&L::txtContract04payMon>, u"pnlPage2", {}, px(380, 334, 80, 18), 5, None, Locked, 61, false, Right},
    {Text, u"txtContract05age", {}, u"pnlPage2", {}, px(160, 354, 30, 18), 2, None, Locked, 62, false, Centre},
    {Text, u"txtContract05term", {}, u"pnlPage2", {}, px(320, 354, 30, 18), 2, None, Locked, 63, false, Centre},
    {Text, u"txtContract05payMon", {}, u"pnlPage2", {}, px(380, 354, 80, 18), 3, None, Locked, 64, false, Right},
    {Text, u"txtContract06age", {}, u"pnlPage2", {}, px(160, 374, 30, 18), 2, None, Locked, 65, false, Centre},
    {Text, u"txtContract06term", {}, u"pnlPage2", {}, px(320, 374, 30, 18), 2, None, Locked, 66, false, Centre},
    {Text, u"txtContract06payMon", {}, u"pnlPage2", {}, px(380, 374, 80, 18), 4, None, Locked, 67, false, Right},
    {Text, u"txtContract07age", {}, u"pnlPage2", {}, px(160, 394, 30, 18), 2, None, Locked, 68, false, Centre},
    {Text, u"txtContract07term", {}, u"pnlPage2", {}, px(320, 394, 30, 18), 2, None, Locked, 69, false, Centre},
    {Text, u"txtContract07payMon", {}, u"pnlPage2", {}, px(380, 394, 80, 18), 3, None, Locked, 70, false, Right},
    {Text, u"txtContract08age", {}, u"pnlPage2", {}, px(160, 414, 30, 18), 2, None, Locked, 71, false, Centre},
    {Text, u"txtContract08term", {}, u"pnlPage2", {}, px(320, 414, 30, 18), 2, None, Locked, 72, false, Centre},
    {Text, u"txtContract08payMon", {}, u"pnlPage2", {}, px(380, 414, 80, 18), 3, None, Locked, 73, false, Right},
    {List, u"cbLCVWLType", slot<&L::cbLCVWLType>, u"pnlPage2", {}, px(600, 270, 190, 22), 0, {}, Locked, 74},
    {List, u"cbLTTPType", slot<&L::cbLTTPType>, u"pnlPage2", {}, px(600, 314, 190, 22), 0, {}, Locked, 75},
    {Text, u"txtGoukeihoukenryou", slot<&L::txtGoukeihoukenryou>, u"pnlPage2", {}, px(600, 354, 120, 22), 0, None, Locked, 76, false, Right},
    {Text, u"txtMaegarahoukenkai", slot<&L::txtMaegarahoukenkai>, u"pnlPage2", {}, px(600, 382, 40, 22), 2, None, Locked, 77, false, Centre},
    {Text, u"txtMaegarahoukenryou", slot<&L::txtMaegarahoukenryou>, u"pnlPage2", {}, px(600, 410, 120, 22), 0, None, Locked, 78, false, Right},
};
// clang-format on

// The printed page 2 behind its boxes.
// clang-format off
const kit::PrintedText Paper2[] = {
    {8, 6, 118, 22, kit::Ink::Label, u"死亡保険金受取人"},
    {8, 32, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 32, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 32, 36, 22, kit::Ink::Codes, u"続柄"}, {590, 32, 46, 22, kit::Ink::Codes, u"割合"},
    {684, 32, 20, 22, kit::Ink::Codes, u"%"},
    {8, 70, 118, 22, kit::Ink::Label, u"満期保険金受取人"},
    {8, 96, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 96, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 96, 36, 22, kit::Ink::Codes, u"続柄"},
    {8, 134, 118, 22, kit::Ink::Label, u"指定代理請求特約"},
    {8, 160, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 160, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 160, 36, 22, kit::Ink::Codes, u"続柄"},
    {8, 200, 78, 22, kit::Ink::Label, u"保険種類"}, {350, 200, 76, 22, kit::Ink::Label, u"払込方法"},
    {520, 200, 76, 22, kit::Ink::Label, u"払込経路"},
    {8, 226, 188, 22, kit::Ink::Label, u"契約日の特例（生年月日による）"},
    {290, 226, 186, 22, kit::Ink::Label, u"リビング・ニーズ特約"},
    // Each column title over its boxes: the term's tick and age, the payment
    // term's kind and years, the amount.
    {0, 250, 808, 18, kit::Ink::Section, u"ご契約内容"}, {90, 250, 100, 18, kit::Ink::Section, u"保険期間"},
    {230, 250, 120, 18, kit::Ink::Section, u"払込期間"}, {380, 250, 100, 18, kit::Ink::Section, u"保険金額（円）"},
    {8, 270, 78, 22, kit::Ink::Label, u"主契約"},
    {8, 294, 78, 18, kit::Ink::Codes, u"特約02"}, {8, 314, 78, 18, kit::Ink::Codes, u"特約03"},
    {8, 334, 78, 18, kit::Ink::Codes, u"生活障害逓減"}, {8, 354, 78, 18, kit::Ink::Codes, u"特約05"},
    {8, 374, 78, 18, kit::Ink::Codes, u"特約06"}, {8, 394, 78, 18, kit::Ink::Codes, u"特約07"},
    {8, 414, 78, 18, kit::Ink::Codes, u"特約08"},
    {500, 270, 96, 22, kit::Ink::Label, u"低CV終身"}, {500, 314, 96, 22, kit::Ink::Label, u"低CV定期"},
    {500, 354, 96, 22, kit::Ink::Label, u"合計保険料"}, {500, 382, 96, 22, kit::Ink::Label, u"前納回数"},
    {500, 410, 96, 22, kit::Ink::Label, u"前納保険料"},
};
// clang-format on

using application::keepNumber;
using application::keepText;
using application::Kept;

// Page 2 as kept in the bag, in the order of restoring: the frame's blocks
// (the beneficiary's texts only under "下記のとおり指定", the proxy's only with
// "付加する"), the maturity beneficiary likewise, this form's rows, the premiums.
const application::Bindings<Bag> &page2Kept()
{
    // clang-format off
    static const application::Bindings<Bag> table = application::joined<Bag>({
        application::beneficiaryBindings<Bag>(),
        application::proxyBindings<Bag>(),
        {
            keepNumber<Bag>(u"cbFullTermType", &Bag::fulltermtype, &Bag::setFulltermtype),
            keepText<Bag>(u"txtFullTermNameFuri", &Bag::fulltermnamefuri, &Bag::setFulltermnamefuri, Kept::Trimmed, u"cbFullTermType", 2),
            keepText<Bag>(u"txtFullTermName", &Bag::fulltermname, &Bag::setFulltermname, Kept::Trimmed, u"cbFullTermType", 2),
            keepText<Bag>(u"txtFullTermRelationship", &Bag::fulltermrelationship, &Bag::setFulltermrelationship, Kept::Trimmed, u"cbFullTermType", 2),
            keepNumber<Bag>(u"cbInsuranceSelect", &Bag::insuranceselect, &Bag::setInsuranceselect),
            keepNumber<Bag>(u"cbPaymentTerm", &Bag::paymentterms, &Bag::setPaymentterms),
            keepNumber<Bag>(u"cbPaymentType", &Bag::paymenttype, &Bag::setPaymenttype),
            keepNumber<Bag>(u"chkSpecialContractYes", &Bag::specialcontractyes, &Bag::setSpecialcontractyes, Kept::Tick),
            keepNumber<Bag>(u"chkContract01TypeChk", &Bag::contract01typechk, &Bag::setContract01typechk, Kept::Tick),
            keepText<Bag>(u"txtContract01age", &Bag::contract01age, &Bag::setContract01age, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract01term", &Bag::contract01term, &Bag::setContract01term, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract01payMon", &Bag::contract01payMon, &Bag::setContract01payMon),
            keepText<Bag>(u"txtContract02age", &Bag::contract02age, &Bag::setContract02age, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract02term", &Bag::contract02term, &Bag::setContract02term, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract02payMon", &Bag::contract02payMon, &Bag::setContract02payMon),
            keepText<Bag>(u"txtContract03age", &Bag::contract03age, &Bag::setContract03age, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract03payMon", &Bag::contract03payMon, &Bag::setContract03payMon),
            keepText<Bag>(u"txtContract04age", &Bag::contract04age, &Bag::setContract04age, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract04payMon", &Bag::contract04paymon, &Bag::setContract04paymon),
            keepText<Bag>(u"txtContract05age", &Bag::contract05age, &Bag::setContract05age, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract05term", &Bag::contract05term, &Bag::setContract05term, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract05payMon", &Bag::contract05payMon, &Bag::setContract05payMon),
            keepText<Bag>(u"txtContract06age", &Bag::contract06age, &Bag::setContract06age, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract06term", &Bag::contract06term, &Bag::setContract06term, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract06payMon", &Bag::contract06paymon, &Bag::setContract06paymon),
            keepText<Bag>(u"txtContract07age", &Bag::contract07age, &Bag::setContract07age, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract07term", &Bag::contract07term, &Bag::setContract07term, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract07payMon", &Bag::contract07paymon, &Bag::setContract07paymon),
            keepText<Bag>(u"txtContract08age", &Bag::contract08age, &Bag::setContract08age, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract08term", &Bag::contract08term, &Bag::setContract08term, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract08payMon", &Bag::contract08paymon, &Bag::setContract08paymon),
            keepNumber<Bag>(u"cbLCVWLType", &Bag::lcvwltype, &Bag::setLcvwltype),
            keepNumber<Bag>(u"cbLTTPType", &Bag::lttptype, &Bag::setLttptype),
        },
        application::premiumBindings<Bag>(),
    });
    // clang-format on
    return table;
}

// The products of the form, each with the slot it keeps its entries in.
const catalogue::Product *const Products[] = {&catalogue::LowSurrenderTerm, &catalogue::WholeLife,
                                              &catalogue::WholeLifeLowCv};

// The low-surrender-period type of the design's main contract ("60歳低CV型")
// → the position in each type list (0: the type is not of that product).
struct TypeRow
{
    // Compared as a whole with the design's type text; a spelling that is not in the table matches
    // no row and leaves both type lists as they were.
    const char16_t *kata;
    // Position in cbLCVWLType, where 0 is the blank entry: "60歳低CV型" is 2, the second age of that
    // list. The ages 75 and 80 exist for this product only.
    int lcvwl;
    // Position in cbLTTPType: the same "60歳低CV型" is 4 here, because 54, 55 and 59 come before it.
    // Both columns must follow the order of the entries in fillProductLists(), or the design would
    // select a neighbouring type.
    int lttp;
};
// clang-format off
constexpr TypeRow Types[] = {
    {u"54歳低CV型", 0, 1}, {u"55歳低CV型", 1, 2}, {u"59歳低CV型", 0, 3}, {u"60歳低CV型", 2, 4},
    {u"64歳低CV型", 0, 5}, {u"65歳低CV型", 3, 6}, {u"69歳低CV型", 0, 7}, {u"70歳低CV型", 4, 8},
    {u"75歳低CV型", 5, 0}, {u"80歳低CV型", 6, 0}, {u"15年低CV型", 7, 9}, {u"20年低CV型", 8, 10},
};
// clang-format on

// The type lists' entries: the age or term of the type and "低払いもどし期間型".
QStringList typeEntries(std::initializer_list<const char16_t *> prefixes)
{
    // The leading blank puts the first prefix at position 1 and leaves 0 for no choice. A call
    // with 55歳 and 60歳 gives three entries: the blank, 55歳低払いもどし期間型 at 1 and 60歳低払いもどし期間型 at 2.
    QStringList entries{QString()};
    for (const char16_t *prefix : prefixes)
        entries << QString::fromUtf16(prefix) + QStringLiteral("低払いもどし期間型");
    return entries;
}

// One description serves all three products, so nothing in it may depend on which of them is being
// entered.
ApplicationProduct lttpProduct()
{
    ApplicationProduct p;
    p.caption = QStringLiteral("申込書_終身・定期・養老・介護・ガン");
    // The middle height is the 6825 that Page2 gives to pnlPage2, the panel laid into Frame1(1); a
    // taller panel needs both numbers changed.
    p.frameHeights = {7900, 6825, 3495};
    // The blank comes first, so the real entries start at position 1. The five of them are as many
    // as the marks of txtSelectType0 in the writer's company-use table.
    p.selectTypes = {QString(),
                     QStringLiteral("医師扱"),
                     QStringLiteral("健康診断結果通知扱"),
                     QStringLiteral("告知書扱"),
                     QStringLiteral("コンバージョン"),
                     QStringLiteral("人間ドック扱")};
    // Again a blank and then the choices, two of them like the two marks of txtKshoukenryokubunchk
    // on the paper.
    p.premiumClasses = {QString(), QStringLiteral("S建"), QStringLiteral("P建")};
    return p;
}

} // namespace

// The base class receives the whole product list, not one product. The pointers in lt are set
// later by createProductControls(), so methods that use them need it to have run.
frmMousikomi_LTTP::frmMousikomi_LTTP(QWidget *owner)
    : ApplicationForm({std::begin(Products), std::end(Products)}, lttpProduct(), owner)
{
}

frmMousikomi_LTTP::~frmMousikomi_LTTP() = default;

// The order of the steps counts: buildControls makes the widgets and fills the pointers of lt, and
// only then can the panel be placed, the remaining boxes be found by name and the dependent blocks
// be connected.
void frmMousikomi_LTTP::createProductControls()
{
    buildControls(*this, Page2, lt);
    placeProductPanel(lt.pnlPage2, Page2, Paper2);
    // Boxes with an empty slot in Page2 have no pointer in lt and are reached by object name.
    // findChild gives null for a name it does not know, without an error, so the names used below
    // must match Page2 letter for letter.
    const auto field = [this](const char16_t *name) { return findChild<QWidget *>(QString::fromUtf16(name)); };
    // The 2 is the position of "下記のとおり指定" in the list filled by fillProductLists(), the choice on
    // which these four boxes depend. Moving that entry means changing the number too.
    useBeneficiary({lt.cbBeneficiaryType,
                    2,
                    {field(u"txtBeneficiaryNameFuri"), field(u"txtBeneficiaryName"), field(u"txtBeneficiaryPercentage"),
                     field(u"txtBeneficiaryRelationship")}});
    // The same dependency for the maturity beneficiary, with three boxes because page 2 has no
    // percentage for that person. The 2 must equal the one in the cbFullTermType rows of
    // page2Kept(), or the boxes open for entry and the texts kept in the bag would no longer
    // agree.
    m_fullTerm = {lt.cbFullTermType,
                  2,
                  {field(u"txtFullTermNameFuri"), field(u"txtFullTermName"), field(u"txtFullTermRelationship")}};
    // This block does not go through useBeneficiary, so the connection and the focus behaviour of
    // its boxes are both set up here.
    application::connectChoiceBlock(this, m_fullTerm);
    for (QWidget *box : m_fullTerm.boxes)
        selectAllOnFocus(box);
    // The living-needs rider needs the proxy claimant rider.
    useProxyPair({lt.chkHukasuru,
                  lt.chkHukasinai,
                  {field(u"txtSubstituteNameFuri"), field(u"txtSubstituteName"), field(u"txtSubstituteRelationship")},
                  lt.chkSpecialContractYes});
}

// The type matters to others: saveProductData and the writer both cast the bag to this class, and
// neither can work with a different one.
std::shared_ptr<ApplicationBag> frmMousikomi_LTTP::newBag() const
{
    return std::make_shared<CLS_MOUSIKOMILTTPHENSYU>();
}

QWidget *frmMousikomi_LTTP::firstOfPage2() const { return lt.cbBeneficiaryType; }

// The order of the entries is part of the stored data. The bag keeps positions, not texts, and the
// writer turns the positions into marks, so an entry inserted in the middle would shift the
// meaning of saved bags and of the printed marks.
void frmMousikomi_LTTP::fillProductLists()
{
    // Clearing first keeps a second call from doubling the entries. A choice made earlier goes
    // with the old entries, so positions are to be set after this method.
    const auto fill = [](ComboBox *list, const QStringList &entries) {
        list->clear();
        list->addItems(entries);
    };
    // One list of texts for both beneficiary boxes, since both blocks react to the same position
    // 2.
    const QStringList beneficiaries = {QString(), QStringLiteral("保険契約者様"), QStringLiteral("下記のとおり指定")};
    fill(lt.cbBeneficiaryType, beneficiaries);
    fill(lt.cbFullTermType, beneficiaries);
    // Positions run from 0 to 8, but the writer's txtInsuranceSelect has six marks: 7 is printed
    // as mark 1, and 8 has none. Entries 5 and 7 take their text from the product constants, so
    // the list follows a change of those names. initProductFromPlan finds its entry by comparing
    // these texts.
    fill(lt.cbInsuranceSelect, {QString(), QStringLiteral("終身保険"), QStringLiteral("無配当養老保険(08)"),
                                QStringLiteral("5年ごと利差無配当養老保険(08)"), QStringLiteral("介護終身保険"),
                                QString::fromUtf16(LTTPProductName), QStringLiteral("非更新型定期保険"),
                                QString::fromUtf16(LCVWLProductName), QStringLiteral("ガン保険Ⅱ型")});
    // A single premium is one of this form's payment frequencies.
    application::fillPaymentLists(lt.cbPaymentTerm, lt.cbPaymentType, true);
    // Eight entries after the blank, in the order of the lcvwl column of Types and as many as the
    // marks of txtLCVWLType on the paper.
    fill(lt.cbLCVWLType, typeEntries({u"55歳", u"60歳", u"65歳", u"70歳", u"75歳", u"80歳", u"15年", u"20年"}));
    // Ten entries after the blank, matching the lttp column and the ten marks of txtLTTPType. The
    // two lists share texts but not positions: 70歳 is 4 above and 8 here.
    fill(lt.cbLTTPType,
         typeEntries({u"54歳", u"55歳", u"59歳", u"60歳", u"64歳", u"65歳", u"69歳", u"70歳", u"15年", u"20年"}));
}

// A null base and a bag of another product come out alike: the cast gives null, and the page is
// restored without a bag.
void frmMousikomi_LTTP::restoreProductData(const ApplicationBag *base)
{
    const auto *bag = dynamic_cast<const Bag *>(base);
    // The bag holds this choice as a number while the box shows a word, so it is translated here
    // instead of in page2Kept(). 1 and 2 have words; a missing bag or any other number empties the
    // box.
    const qint16 termKind = bag ? bag->contract01termchk() : 0;
    lt.txtContract01TermChk->setText(termKind == 1   ? QStringLiteral("終身")
                                     : termKind == 2 ? QStringLiteral("一時払")
                                                     : QString());
    // The contract-date tick is passed by itself because this form's own rows in page2Kept() do
    // not contain it.
    restorePage2<Bag>(bag, page2Kept(), lt.chkContractDateYes);
}

// Fills the page from a design, where index 0 is the main contract and the riders are looked for
// at 1 to 10. A product, type or rider that is not recognised is passed over and does not make the
// answer False; that depends on the premiums alone.
bool frmMousikomi_LTTP::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    // The brackets of the design's name are converted before it is compared with the list. The
    // search starts at 1 to leave out the blank entry and stops at the first equal text; with no
    // match the list keeps its choice.
    const QString product = F_ChgKakko(info.hokenKind(0));
    for (int i = 1; i < lt.cbInsuranceSelect->listCount(); ++i) {
        if (lt.cbInsuranceSelect->list(i) == product) {
            lt.cbInsuranceSelect->setListIndex(i);
            break;
        }
    }
    application::initPaymentLists(info, lt.cbPaymentTerm, lt.cbPaymentType);

    // The main contract: its periods as the two-box numbers of the form
    // ("60歳" → 60, "5年" → 05), whole life and single premium as marks.
    const QString term = platform::text::Trim(info.hokenTerm(0));
    // Whole life and an age exclude each other. "終身" sets the tick and empties the age box, while
    // "60歳" removes the tick and puts 60 into the box.
    if (term == u"終身") {
        lt.chkContract01TypeChk->setValue(1);
        lt.txtContract01age->setText(QString());
    } else {
        // The shortest real period is a digit with its unit, such as "5年" with two characters;
        // shorter text is not handed to periodBoxes.
        lt.chkContract01TypeChk->setValue(0);
        if (term.size() > 1)
            lt.txtContract01age->setText(application::periodBoxes(term));
    }
    const QString payment = platform::text::Trim(info.haraiTerm(0));
    // These two payment terms have no number of years, so the word goes into its own box and the
    // years are emptied. The words must stay exactly as written here, because saveProductData
    // recognises them by their text.
    if (payment == u"終身" || payment == u"一時払") {
        lt.txtContract01TermChk->setText(payment);
        lt.txtContract01term->setText(QString());
    } else if (!application::periodBoxes(payment).isEmpty()) {
        // Reached only when periodBoxes finds something to show: "5年" gives 05. Text from which it
        // gets nothing leaves the years unchanged.
        lt.txtContract01term->setText(application::periodBoxes(payment));
    }
    // The main amount: the design's figure without "," and "万", followed by
    // "00" (1,000 → 100000); the rider's figure as it stands (1,000 → 1000).
    lt.txtContract01payMon->setText(F_GetKetaMoji(info.HokenSum(0), 5, 5, 1) + QStringLiteral("00"));
    // The rider may stand at any of the ten positions. The loop does not stop at a hit, so if the
    // rider occurred twice, the later one would be shown. Of the rider rows only row 04 is filled
    // from the design here; the boxes of the other riders are not touched.
    for (int i = 1; i <= 10; ++i) {
        // Brackets and outer blanks are evened out first, since the name is then compared as a
        // whole.
        if (platform::text::Trim(F_ChgKakko(info.hokenKind(i))) == u"生活障害保障型逓減定期保険特約") {
            // The rider has a period and an amount but no payment term: row 04 has no such box on
            // the page.
            lt.txtContract04age->setText(application::periodBoxes(info.hokenTerm(i)));
            lt.txtContract04payMon->setText(F_GetKetaMoji(info.HokenSum(i), 4, 4, 1));
        }
    }

    // The type list to set depends on the product as well as on the type text, so the product's
    // name is needed again, this time only trimmed.
    const QString mainProduct = platform::text::Trim(info.hokenKind(0));
    // Each type text occurs once in Types, so at most one row gets past the comparison although
    // the loop runs to the end.
    for (const TypeRow &row : Types) {
        if (info.hokenType(0) != QStringView(row.kata))
            continue;
        // Product and position are both tested because many type texts belong to two products.
        // "65歳低CV型" selects 3 here for the low-CV whole life and 6 below for LTTP; "75歳低CV型" has 0
        // in the LTTP column and selects nothing there.
        if (mainProduct == QStringView(LCVWLProductName) && row.lcvwl > 0)
            lt.cbLCVWLType->setListIndex(row.lcvwl);
        // For plain whole life neither test holds, so both type lists keep their state.
        if (mainProduct == QStringView(LTTPProductName) && row.lttp > 0)
            lt.cbLTTPType->setListIndex(row.lttp);
    }
    // The premiums come last and give the method its answer. On False the fields above have
    // already been written; nothing is taken back.
    return application::initPremiums(info, lt.txtGoukeihoukenryou, lt.txtMaegarahoukenkai, lt.txtMaegarahoukenryou);
}

// The cast to a reference throws std::bad_cast for another product's bag, whereas
// restoreProductData treats one as missing. The bag passed in should therefore be one made by
// newBag().
void frmMousikomi_LTTP::saveProductData(ApplicationBag &base)
{
    auto &bag = dynamic_cast<Bag &>(base);
    // Uses the table that restoring uses, so a row added to page2Kept() is both saved and
    // restored. ZeroPad2 marks the periods, so a typed 5 is kept in the two-digit form that
    // initProductFromPlan also produces, 05.
    savePage2<Bag>(bag, page2Kept(), lt.chkContractDateYes);
    const QString termKind = platform::text::Trim(lt.txtContract01TermChk->text());
    // The reverse of the translation in restoreProductData: "終身" becomes 1, "一時払" 2 and anything
    // else 0, including an empty box. A change to the words has to be made in both methods and in
    // initProductFromPlan. The numbers 1 and 2 are the positions of the writer's two marks for
    // txtContract01TermChk.
    bag.setContract01termchk(termKind == u"終身" ? 1 : termKind == u"一時払" ? 2 : 0);
}

// Has to run before the products can be opened with this form. It goes through the same Products
// array that the constructor passes on, so a further product is added in one place.
void registerLTTP()
{
    // Form class and writer are the same for each product; only the catalogue entry differs. Every
    // registration receives a factory of its own, and each of these builds the same kind of
    // writer.
    for (const catalogue::Product *p : Products)
        registerApplicationForm<frmMousikomi_LTTP>(*p, lttpWriterFactory());
}

} // namespace plenora
