/*
 * Supplies what the ITP application form adds to its shared frame: the fixed product settings, the
 * controls of page 2, and the passage of their values between the screen, the insurance design and
 * the saved entries. createProductControls has to run before the other overrides, because they use
 * the pointers it puts into w. Restoring and saving go through the same binding table, page2Kept,
 * so a text added there travels both ways. The plan type travels beside that table as one number,
 * 1 to 5, whose meaning rests on the box order in insuranceTypes. A design fills the same boxes
 * through initProductFromPlan, and registerITP makes the form known to the program.
 */
#include "applications/itp/frmMousikomi_ITP.h"

#include "applications/frame/ApplicationRegistration.h"
#include "applications/blocks/CompanyUsePage.h"
#include "applications/blocks/FormTable.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/itp/CLS_MOUSIKOMIITP.h"
#include "applications/itp/CLS_MOUSIKOMIITPHENSYU.h"
#include "applications/kit/PaperPicture.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/TextBox.h"
#include "platform/text/StringRules.h"

namespace plenora {

using namespace platform::ui;
using W = frmMousikomi_ITP::Controls;
using Bag = CLS_MOUSIKOMIITPHENSYU;

namespace {

using namespace application::table;

// Page 2, on its own panel that the frame lays into Frame1(1); places in twips
// over the page's picture.
// clang-format off
const ControlSpec Page2[] = {
    {Panel, u"pnlPage2", slot<&W::pnlPage2>, {}, {}, {0, 0, 12120, 6270}},
    {List, u"cbBeneficiaryType", slot<&W::cbBeneficiaryType>, u"pnlPage2", {}, {1710, 30, 3645, 315}, 0, {}, Open, 29},
    {Text, u"txtBeneficiaryNameFuri", {}, u"pnlPage2", {}, {780, 330, 2055, 315}, 17, HalfKana, Open, 30, false, Left},
    {Text, u"txtBeneficiaryName", {}, u"pnlPage2", {}, {780, 810, 3075, 315}, 12, Hira, Open, 31, false, Left},
    {Multi, u"txtBeneficiaryRelationship", {}, u"pnlPage2", {}, {5490, 240, 945, 375}, 4, Hira, Open, 32},
    {Text, u"txtBeneficiaryPercentage", {}, u"pnlPage2", {}, {5670, 870, 405, 315}, 3, None, Open, 33, false, Centre},
    {Tick, u"chkHukasuru", slot<&W::chkHukasuru>, u"pnlPage2", u"付加する", {6540, 510, 1305, 285}, 0, {}, Open, 34},
    {Tick, u"chkHukasinai", slot<&W::chkHukasinai>, u"pnlPage2", u"付加しない", {6540, 870, 1305, 285}, 0, {}, Open, 35},
    {Text, u"txtSubstituteNameFuri", {}, u"pnlPage2", {}, {8910, 360, 2055, 315}, 16, HalfKana, Locked, 36, false, Left},
    {Text, u"txtSubstituteName", {}, u"pnlPage2", {}, {8400, 810, 2595, 315}, 10, Hira, Locked, 37, false, Left},
    {Multi, u"txtSubstituteRelationship", {}, u"pnlPage2", {}, {11460, 690, 555, 525}, 4, Hira, Locked, 38},
    {Text, u"txtContract01age", slot<&W::txtContract01age>, u"pnlPage2", {}, {2520, 2040, 405, 315}, 2, None, Locked, 39, false, Centre},
    {Text, u"txtContract01payMon", slot<&W::txtContract01payMon>, u"pnlPage2", {}, {5010, 2100, 975, 315}, 4, None, Locked, 40, false, Right},
    {List, u"cbPaymentTerm", slot<&W::cbPaymentTerm>, u"pnlPage2", {}, {7830, 1740, 1245, 315}, 0, {}, Locked, 41},
    {List, u"cbPaymentType", slot<&W::cbPaymentType>, u"pnlPage2", {}, {9090, 1740, 1245, 315}, 0, {}, Locked, 42},
    {Tick, u"chkContractDateYes", slot<&W::chkContractDateYes>, u"pnlPage2", u"はい", {11040, 2430, 735, 255}, 0, {}, Open, 43},
    {Tick, u"chkInsuranceType1", slot<&W::chkInsuranceType1>, u"pnlPage2", {}, {270, 3420, 210, 255}, 0, {}, Locked, 44},
    {Tick, u"chkInsuranceType2", slot<&W::chkInsuranceType2>, u"pnlPage2", {}, {270, 3690, 210, 255}, 0, {}, Locked, 45},
    {Tick, u"chkInsuranceType3", slot<&W::chkInsuranceType3>, u"pnlPage2", {}, {270, 3960, 210, 255}, 0, {}, Locked, 46},
    {Tick, u"chkInsuranceType4", slot<&W::chkInsuranceType4>, u"pnlPage2", {}, {270, 4230, 210, 615}, 0, {}, Locked, 47},
    {Tick, u"chkInsuranceType5", slot<&W::chkInsuranceType5>, u"pnlPage2", {}, {270, 4860, 210, 375}, 0, {}, Locked, 48},
    {Text, u"txtGoukeihoukenryou", slot<&W::txtGoukeihoukenryou>, u"pnlPage2", {}, {9930, 5430, 1935, 315}, 0, None, Locked, 49, false, Right},
    {Text, u"txtMaegarahoukenkai", slot<&W::txtMaegarahoukenkai>, u"pnlPage2", {}, {8850, 5850, 285, 315}, 2, None, Locked, 50, false, Centre},
    {Text, u"txtMaegarahoukenryou", slot<&W::txtMaegarahoukenryou>, u"pnlPage2", {}, {9930, 5850, 1935, 315}, 0, None, Locked, 51, false, Right},
};
// clang-format on

// The printed page 2 behind its boxes (pixels).
// clang-format off
const kit::PrintedText Paper2[] = {
    {2, 2, 110, 21, kit::Ink::Label, u"死亡保険金受取人"},
    {2, 22, 48, 21, kit::Ink::Codes, u"フリガナ"}, {2, 54, 48, 21, kit::Ink::Codes, u"氏名"},
    {326, 16, 38, 21, kit::Ink::Codes, u"続柄"}, {326, 58, 50, 21, kit::Ink::Codes, u"割合"},
    {406, 58, 20, 21, kit::Ink::Codes, u"%"},
    {436, 8, 150, 21, kit::Ink::Label, u"指定代理請求特約"},
    {526, 24, 66, 21, kit::Ink::Codes, u"フリガナ"}, {526, 54, 32, 21, kit::Ink::Codes, u"氏名"},
    {732, 46, 30, 21, kit::Ink::Codes, u"続柄"},
    {0, 92, 808, 18, kit::Ink::Section, u"ご契約内容"},
    {8, 136, 156, 22, kit::Ink::Label, u"主契約　保険期間"}, {198, 136, 20, 22, kit::Ink::Codes, u"年"},
    {250, 140, 80, 22, kit::Ink::Label, u"保険金額"}, {400, 140, 50, 22, kit::Ink::Codes, u"十万円"},
    {460, 116, 60, 22, kit::Ink::Label, u"払込方法"},
    {560, 162, 172, 22, kit::Ink::Label, u"契約日の特例（生年月日による）"},
    {0, 200, 808, 18, kit::Ink::Section, u"保険種類（型）"},
    {36, 228, 200, 17, kit::Ink::Codes, u"A型"}, {36, 246, 200, 17, kit::Ink::Codes, u"B型"},
    {36, 264, 200, 17, kit::Ink::Codes, u"C型"}, {36, 282, 200, 41, kit::Ink::Codes, u"1型"},
    {36, 324, 200, 25, kit::Ink::Codes, u"2型"},
    {0, 349, 808, 12, kit::Ink::Section, u"保険料"},
    {560, 362, 100, 22, kit::Ink::Label, u"合計保険料"},
    {500, 390, 88, 22, kit::Ink::Label, u"前納回数"}, {612, 390, 48, 22, kit::Ink::Codes, u"保険料"},
};
// clang-format on

using application::keepText;
using application::Kept;

// Page 2 as kept in ITP's bag, in the order of restoring (the plan type is
// kept apart): the beneficiary, the proxy texts, payment, the main contract
// and the premiums.
const application::Bindings<Bag> &page2Kept()
{
    using namespace application;
    // clang-format off
    static const Bindings<Bag> rows = joined<Bag>({
        beneficiaryBindings<Bag>(), proxyBindings<Bag>(), paymentBindings<Bag>(),
        {keepText<Bag>(u"txtContract01age", &Bag::contract01age, &Bag::setContract01age, Kept::ZeroPad2),
         keepText<Bag>(u"txtContract01payMon", &Bag::contract01payMon, &Bag::setContract01payMon)},
        premiumBindings<Bag>()});
    // clang-format on
    return rows;
}

// The tab positions of ITP's paper form where the frame orders otherwise.
std::vector<std::pair<QString, int>> itpTabIndexes()
{
    // These positions interlock with those in Page2, which run from 29 to 51: the entries here
    // stop at 28 before that page and go on with 52 after it. A control inserted on page 2
    // therefore means renumbering here as well.
    std::vector<std::pair<QString, int>> tabs = {
        {QStringLiteral("cbSeibetu"), 8},
        {QStringLiteral("cbBirthNengou"), 9},
        {QStringLiteral("txtBirthYear"), 10},
        {QStringLiteral("txtBirthMonth"), 11},
        {QStringLiteral("txtBirthDate"), 12},
        {QStringLiteral("cbKankei"), 13},
        {QStringLiteral("txtKankei"), 14},
        {QStringLiteral("txtHihoukensyaBirthMonth"), 26},
        {QStringLiteral("txtHihoukensyaBirthDate"), 27},
        {QStringLiteral("txtKeiyakuNenrei"), 28},
        {QStringLiteral("txtHihoukensyaBirthYear"), 104},
        {QStringLiteral("cbSelectType"), 52},
        {QStringLiteral("cbKshoukenryokubunchk"), 53},
        {QStringLiteral("btnBefore"), 85},
        {QStringLiteral("btnNext"), 86},
        {QStringLiteral("chkOutput"), 87},
        {QStringLiteral("btnClear"), 88},
        {QStringLiteral("btnToriho"), 89},
        {QStringLiteral("btnReadClipboard"), 90},
        {QStringLiteral("btnEnd"), 91},
    };
    // The company-use boxes take consecutive positions in the order companyUseBoxes lists them,
    // starting right after cbKshoukenryokubunchk at 53. There is room for 31 of them, 54 to 84,
    // before they would share a position with btnBefore at 85.
    int index = 54;
    for (const char16_t *box : application::companyUseBoxes())
        tabs.emplace_back(QString::fromUtf16(box), index++);
    return tabs;
}

// Collects the settings that the constructor hands to ApplicationForm. They are plain values, so
// nothing here depends on a control existing yet.
ApplicationProduct itpProduct()
{
    ApplicationProduct p;
    p.caption = QStringLiteral("申込書_初期低払いもどし金型逓増定期保険");
    // The middle height, 6270, is also the height of pnlPage2 in Page2. Change the two together,
    // or the panel and its frame no longer match.
    p.frameHeights = {7900, 6270, 3495};
    // The list opens with an empty entry, so index 0 stands for no choice and the handling types
    // start at index 1.
    p.selectTypes = {QString(), QStringLiteral("医師扱"), QStringLiteral("健康診断結果通知扱"),
                     QStringLiteral("告知書扱"), QStringLiteral("人間ドック扱")};
    p.premiumClasses = {QStringLiteral("S建")};
    p.titlePlace = {4020, 450, 5670, 285};
    p.pastePlace = {9660, 0};
    // The page label and the notes under the pages where ITP's paper form has them.
    p.places = {{QStringLiteral("lblPage"), {12140, 480, 765, 255}},
                {QStringLiteral("btnNext"), {11115, 8800, 1800, 370}},
                {QStringLiteral("lblOsirese1"), {3030, 8820, 7515, 255}},
                {QStringLiteral("lblOsirese2"), {3030, 9090, 7515, 255}}};
    p.tabIndexes = itpTabIndexes();
    return p;
}

} // namespace

// Only the product settings go to the base here. The pointers in w start out null and get their
// controls later in createProductControls, since a virtual call made while the base is being
// constructed would not reach this class.
frmMousikomi_ITP::frmMousikomi_ITP(QWidget *owner)
    : ApplicationForm({&catalogue::IncreasingTerm}, itpProduct(), owner)
{
}

frmMousikomi_ITP::~frmMousikomi_ITP() = default;

// Gives the plan type boxes in the order of their stored numbers: the box at index n belongs to
// number n + 1. Restoring, saving and filling from the design all index into this array, so a
// changed order would give saved entries another meaning. The pointers are null until
// createProductControls has run.
std::array<CheckBox *, 5> frmMousikomi_ITP::insuranceTypes() const
{
    return {w.chkInsuranceType1, w.chkInsuranceType2, w.chkInsuranceType3, w.chkInsuranceType4, w.chkInsuranceType5};
}

void frmMousikomi_ITP::createProductControls()
{
    // Has to come first: it creates the controls and stores them in w through the slots named in
    // Page2. Rows with an empty slot, such as txtBeneficiaryName, have no pointer in w and are
    // known by their names only.
    buildControls(*this, Page2, w);
    // Page2 is measured in twips and Paper2 in pixels, at 15 twips to the pixel: the panel's width
    // of 12120 twips is the 808 pixels of the section bars. A box moved in one table needs its
    // printed label moved by the converted distance in the other.
    placeProductPanel(w.pnlPage2, Page2, Paper2);
    const QFont bold = platform::ui::formFont(9.75, true);
    w.txtGoukeihoukenryou->setFont(bold);
    w.txtMaegarahoukenryou->setFont(bold);
    useBeneficiary(w.cbBeneficiaryType);
    useProxyPair(w.chkHukasuru, w.chkHukasinai);
}

// The type created here is the one restoreProductData and saveProductData cast to, so the three
// have to change together.
std::shared_ptr<ApplicationBag> frmMousikomi_ITP::newBag() const { return std::make_shared<Bag>(); }

// This list has the lowest tab position in Page2, 29, so the page's first control and its tab
// order agree.
QWidget *frmMousikomi_ITP::firstOfPage2() const { return w.cbBeneficiaryType; }

void frmMousikomi_ITP::fillProductLists()
{
    // Emptied before filling, so that a second call does not append the same entries again.
    w.cbBeneficiaryType->clear();
    // Index 0 is the empty choice; 1 is the policyholder and 2 the person named in the boxes
    // below. Inserting an entry would shift these indexes.
    w.cbBeneficiaryType->addItems({QString(), QStringLiteral("保険契約者様"), QStringLiteral("下記のとおり指定")});
    application::fillPaymentLists(w.cbPaymentTerm, w.cbPaymentType);
}

// Puts saved entries back on page 2. The plan type is handled apart from page2Kept because one
// number is spread over five check boxes.
void frmMousikomi_ITP::restoreProductData(const ApplicationBag *base)
{
    // The pointer form of the cast gives null for a null bag and for a bag of another product
    // alike. Both cases go on: restorePage2 receives the null pointer, and the plan type counts as
    // 0.
    const auto *bag = dynamic_cast<const Bag *>(base);
    restorePage2<Bag>(bag, page2Kept(), w.chkContractDateYes);
    // One plan type at most: the stored number's box.
    const int type = bag ? bag->InsuranceType() : 0;
    const auto boxes = insuranceTypes();
    // All five are cleared first, so that a tick from earlier entries cannot remain beside the
    // restored one. With a stored 0 they simply stay empty.
    for (CheckBox *box : boxes)
        box->setValue(0);
    // The check keeps a number outside 1 to 5 from indexing past the array. A stored 3 ticks
    // boxes[2], which is chkInsuranceType3, the box printed as C型.
    if (type >= 1 && type <= int(boxes.size()))
        boxes[size_t(type - 1)]->setValue(1);
}

// Fills page 2 from the design in steps. A false result can come after some boxes are already
// filled: without a kata code the payment lists, term and sum have been handled, but the plan type
// and the premiums have not.
bool frmMousikomi_ITP::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    application::initPaymentLists(info, w.cbPaymentTerm, w.cbPaymentType);
    // The insurance term's two figures ("10年" → "10").
    const QString term = platform::text::Trim(info.hokenTerm(0));
    // A term of one character or none leaves the box as it was.
    if (term.size() > 1)
        w.txtContract01age->setText(term.left(2));
    // The sum in units of 100,000 yen (1,000万 → 100).
    w.txtContract01payMon->setText(F_GetKetaMoji(info.HokenSum(0), 4, 4, 10));
    // An empty optional ends the filling below, which differs from a code that is present but not
    // in the list: that one ticks no box and the premiums are still filled in.
    const std::optional<QString> kata = application::mainKataCode(info);
    if (!kata)
        return false;
    // The five plan types of the paper form in the order of the kata codes.
    static const QStringList kataCodes = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                          QStringLiteral("1"), QStringLiteral("2")};
    // The position in kataCodes picks the box, so that list and insuranceTypes must keep the same
    // order. Code "1" is at index 3, ticks chkInsuranceType4 and is later saved as 4, not 1. No
    // other box is cleared here, so an earlier tick would stay.
    if (const qsizetype type = kataCodes.indexOf(*kata); type >= 0)
        insuranceTypes()[size_t(type)]->setValue(1);
    // The premiums come last, and their outcome becomes the result of the whole method.
    return application::initPremiums(info, w.txtGoukeihoukenryou, w.txtMaegarahoukenkai, w.txtMaegarahoukenryou);
}

void frmMousikomi_ITP::saveProductData(ApplicationBag &base)
{
    // The reference form of the cast throws std::bad_cast for a bag of another type, before
    // anything is written to it. Restoring, by contrast, accepts such a bag and treats it as
    // empty.
    auto &bag = dynamic_cast<Bag &>(base);
    savePage2<Bag>(bag, page2Kept(), w.chkContractDateYes);
    // The first ticked plan type decides.
    const auto boxes = insuranceTypes();
    // Zero means that no plan type is ticked, and restoreProductData reads it the same way. The
    // loop stops at its first hit: with boxes 2 and 5 both ticked, 2 is saved.
    qint16 type = 0;
    for (size_t i = 0; i < boxes.size() && type == 0; ++i)
        if (boxes[i]->value() == 1)
            type = qint16(i + 1);
    bag.setInsuranceType(type);
}

// Uses the same catalogue entry as the constructor, so that the form is registered under the
// product it is built for.
void registerITP() { registerApplicationForm<frmMousikomi_ITP>(catalogue::IncreasingTerm, itpWriterFactory()); }

} // namespace plenora
