/*
 * Builds page 2 of the ガン治療保険 form and moves its values between the boxes, the design and the bag.
 * Two tables drive it: Page2 creates the controls and fills the pointers in w, while page2Kept
 * pairs boxes with bag properties for both restoring and saving. The proxy choice and the
 * contract-date tick are in neither direction of page2Kept, so restoreProductData and
 * saveProductData handle them by hand. The controls have to exist before any other step, because
 * the methods use the pointers in w unchecked.
 */
#include "applications/gan/frmMousikomi_Gan.h"

#include "applications/frame/ApplicationRegistration.h"
#include "applications/blocks/FormTable.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/gan/CLS_MOUSIKOMIGAN.h"
#include "applications/gan/CLS_MOUSIKOMIHENSYUGAN.h"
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
using W = frmMousikomi_Gan::Controls;
using Bag = CLS_MOUSIKOMIHENSYUGAN;

namespace {

using namespace application::table;

// Page 2 of Gan, on its own panel that the frame lays into Frame1(1).
// clang-format off
const ControlSpec Page2[] = {
    {ControlKind::Panel, u"pnlPage2", slot<&W::pnlPage2>, {}, {}, {0, 0, 12120, 5685}},
    {Tick, u"chkHukasuru", slot<&W::chkHukasuru>, u"pnlPage2", u"付加する", px(130, 6, 90, 22), 0, {}, Open, 30},
    {Tick, u"chkHukasinai", slot<&W::chkHukasinai>, u"pnlPage2", u"付加しない", px(230, 6, 100, 22), 0, {}, Open, 31},
    {Text, u"txtTairisseukyuuHurigana", slot<&W::txtTairisseukyuuHurigana>, u"pnlPage2", {}, px(90, 32, 170, 22), 16, HalfKana, Locked, 32, false, Left},
    {Text, u"txtTairisseukyuunm", slot<&W::txtTairisseukyuunm>, u"pnlPage2", {}, px(320, 32, 150, 22), 10, Hira, Locked, 33, false, Left},
    {Text, u"txtTairisseukyuukankei", slot<&W::txtTairisseukyuukankei>, u"pnlPage2", {}, px(520, 32, 60, 22), 4, Hira, Locked, 34, false, Centre},
    {List, u"cbPaymentTerm", slot<&W::cbPaymentTerm>, u"pnlPage2", {}, px(90, 90, 80, 22), 0, {}, Locked, 35},
    {List, u"cbSiharaikeiro", slot<&W::cbSiharaikeiro>, u"pnlPage2", {}, px(260, 90, 120, 22), 0, {}, Locked, 36},
    {Tick, u"chkKeiyakubichk", slot<&W::chkKeiyakubichk>, u"pnlPage2", u"はい", px(620, 90, 60, 22), 0, {}, Open, 37},
    {Text, u"txtKihonkyuhukingaku", slot<&W::txtKihonkyuhukingaku>, u"pnlPage2", {}, px(300, 150, 40, 22), 3, None, Locked, 38, false, Right},
    {Text, u"txtKannyuuinkyuhukingaku", slot<&W::txtKannyuuinkyuhukingaku>, u"pnlPage2", {}, px(300, 180, 40, 22), 2, None, Locked, 39, false, Right},
    {Tick, u"chkTuika", slot<&W::chkTuika>, u"pnlPage2", u"付加する", px(300, 210, 90, 22), 0, {}, Off, 40},
    {Text, u"txtGoukeihoukenryou", slot<&W::txtGoukeihoukenryou>, u"pnlPage2", {}, px(110, 270, 120, 22), 0, None, Locked, 41, false, Right},
    {Text, u"txtMaegarahoukenkai", slot<&W::txtMaegarahoukenkai>, u"pnlPage2", {}, px(340, 270, 40, 22), 2, None, Locked, 42, false, Centre},
    {Text, u"txtMaegarahoukenryou", slot<&W::txtMaegarahoukenryou>, u"pnlPage2", {}, px(520, 270, 120, 22), 0, None, Locked, 43, false, Right},
};
// clang-format on

// The printed page 2 behind its boxes. The basic benefit is the main sum
// in 万円 (100 at this product's largest), the hospital benefit in 千円.
// clang-format off
const kit::PrintedText Paper2[] = {
    {8, 6, 118, 22, kit::Ink::Label, u"指定代理請求特約"},
    {8, 32, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 32, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 32, 36, 22, kit::Ink::Codes, u"続柄"},
    {0, 64, 808, 18, kit::Ink::Section, u"払込方法"},
    {8, 90, 78, 22, kit::Ink::Label, u"払込方法"}, {180, 90, 76, 22, kit::Ink::Label, u"払込経路"},
    {410, 90, 206, 22, kit::Ink::Label, u"契約日の特例（生年月日による）"},
    {0, 124, 808, 18, kit::Ink::Section, u"ご契約内容"},
    {8, 150, 288, 22, kit::Ink::Label, u"主契約　基本給付金額"}, {344, 150, 60, 22, kit::Ink::Codes, u"万円"},
    {8, 180, 288, 22, kit::Ink::Label, u"ガン入院給付特約　入院給付金日額"}, {344, 180, 60, 22, kit::Ink::Codes, u"千円"},
    {8, 210, 288, 22, kit::Ink::Label, u"ガン先進医療給付特約(12)"},
    {8, 270, 98, 22, kit::Ink::Label, u"合計保険料"}, {240, 270, 96, 22, kit::Ink::Label, u"前納回数"},
    {420, 270, 96, 22, kit::Ink::Label, u"前納保険料"},
};
// clang-format on

using application::keepNumber;
using application::keepText;
using application::Kept;

// Page 2 as kept in Gan's bag, in the order of restoring: the proxy texts
// (saved only under "付加する"), payment, the rider tick, the amounts and the
// premiums (the proxy pair and the contract-date request are the frame's rules).
const application::Bindings<Bag> &page2Kept()
{
    // clang-format off
    static const application::Bindings<Bag> rows = {
        keepText<Bag>(u"txtTairisseukyuuHurigana", &Bag::tairiseikyuunmgana, &Bag::setTairiseikyuunmgana, Kept::Trimmed, u"chkHukasuru", 1),
        keepText<Bag>(u"txtTairisseukyuunm", &Bag::tairiseikyuunm, &Bag::setTairiseikyuunm, Kept::Trimmed, u"chkHukasuru", 1),
        keepText<Bag>(u"txtTairisseukyuukankei", &Bag::tairiseikyuuzokugara, &Bag::setTairiseikyuuzokugara, Kept::Trimmed, u"chkHukasuru", 1),
        keepNumber<Bag>(u"cbPaymentTerm", &Bag::siharaihouhouchk, &Bag::setSiharaihouhouchk),
        keepNumber<Bag>(u"cbSiharaikeiro", &Bag::siharaikeirouchk, &Bag::setSiharaikeirouchk),
        keepNumber<Bag>(u"chkTuika", &Bag::tuikachk, &Bag::setTuikachk, Kept::Tick),
        keepText<Bag>(u"txtKihonkyuhukingaku", &Bag::kihonkyuuhukingaku, &Bag::setKihonkyuuhukingaku),
        keepText<Bag>(u"txtKannyuuinkyuhukingaku", &Bag::kannyuinkyuuhukingaku, &Bag::setKannyuinkyuuhukingaku),
        keepText<Bag>(u"txtGoukeihoukenryou", &Bag::koukeihoukenryo, &Bag::setKoukeihoukenryo),
        keepText<Bag>(u"txtMaegarahoukenkai", &Bag::maegarahoukenkai, &Bag::setMaegarahoukenkai),
        keepText<Bag>(u"txtMaegarahoukenryou", &Bag::maegarahoukenryo, &Bag::setMaegarahoukenryo),
    };
    // clang-format on
    return rows;
}

// The two rider names are compared whole with the design's trimmed row names, so a different
// spelling, even in the "(12)", counts as no match and leaves the rider's box untouched.
const QString kHospitalRider = QStringLiteral("ガン入院給付特約");
const QString kAdvancedRider = QStringLiteral("ガン先進医療給付特約(12)");

// Collects the fixed settings that the constructor hands to the frame.
ApplicationProduct ganProduct()
{
    ApplicationProduct p;
    p.caption = QStringLiteral("申込書_ガン治療保険");
    // The middle height, 5685, is also the height of pnlPage2 in the Page2 table; when page 2
    // grows, both have to change together.
    p.frameHeights = {7900, 5685, 3495};
    // This list and the premium classes below hold one entry each, which fits the FirstEntry
    // answer the form gives for both page 3 lists.
    p.selectTypes = {QStringLiteral("告知書扱")};
    p.premiumClasses = {QStringLiteral("S建")};
    p.titlePlace = {4020, 450, 5670, 285};
    p.pastePlace = {9690, 0};
    // The paper form asks for the contractor's sex and birth date before the
    // relationship.
    p.tabIndexes = birthDateBeforeRelationship();
    return p;
}

} // namespace

frmMousikomi_Gan::frmMousikomi_Gan(QWidget *owner)
    : ApplicationForm({&catalogue::CancerTreatment}, ganProduct(), owner)
{
}

frmMousikomi_Gan::~frmMousikomi_Gan() = default;

// buildControls has to come first: until it has run, the pointers in w are null, and each later
// statement here uses them.
void frmMousikomi_Gan::createProductControls()
{
    buildControls(*this, Page2, w);
    placeProductPanel(w.pnlPage2, Page2, Paper2);
    const QFont bold = platform::ui::formFont(9.75, true);
    w.txtGoukeihoukenryou->setFont(bold);
    w.txtMaegarahoukenryou->setFont(bold);
    // Restoring and saving dereference proxyPair() without a check, so the pair is registered
    // while the form is being built. The three texts are the same ones that page2Kept ties to
    // chkHukasuru.
    useProxyPair(application::ProxyPair{
        w.chkHukasuru, w.chkHukasinai, {w.txtTairisseukyuuHurigana, w.txtTairisseukyuunm, w.txtTairisseukyuukankei}});
}

// The type has to stay Bag, because saveProductData casts to it by reference and another type
// would throw std::bad_cast.
std::shared_ptr<ApplicationBag> frmMousikomi_Gan::newBag() const { return std::make_shared<Bag>(); }

QString frmMousikomi_Gan::titleText(const CLS_HOSYOU_INFO &) const
{
    return QStringLiteral("ガン治療保険（無解約払いもどし金型）");
}

// When chkHukasuru is disabled, the answer is chkKeiyakubichk, the only tick outside the proxy
// pair that Page2 creates as Open.
QWidget *frmMousikomi_Gan::firstOfPage2() const
{
    return w.chkHukasuru->isEnabled() ? static_cast<QWidget *>(w.chkHukasuru) : w.chkKeiyakubichk;
}

void frmMousikomi_Gan::fillProductLists() { application::fillPaymentLists(w.cbPaymentTerm, w.cbSiharaikeiro); }

// Puts a saved bag back into page 2, or the empty state when there is none. The proxy choice goes
// first, then the bound boxes, and last the contract-date tick, which also depends on the
// credit-card tick.
void frmMousikomi_Gan::restoreProductData(const ApplicationBag *base)
{
    // A null base and a bag of another product both give null here, so both are treated as nothing
    // saved.
    const auto *bag = dynamic_cast<const Bag *>(base);
    // The last argument tells "nothing saved" apart from a saved 0: a bag holding 2 passes 2 and
    // false, no bag passes 0 and true.
    application::restoreProxyPair(*proxyPair(), bag ? bag->tairiseikyuuchk() : 0, !bag);
    application::restoreBindings<Bag>(this, page2Kept(), bag);
    application::restoreContractDate(w.chkKeiyakubichk, creditCardTicked(), bag ? bag->keiyakubichk() : 0);
}

// Fills page 2 from the design: row 0 is the main contract, rows 1 to 10 are the riders. The boxes
// of a rider that the design lacks are not cleared here.
bool frmMousikomi_Gan::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    application::initPaymentLists(info, w.cbPaymentTerm, w.cbSiharaikeiro);
    // The basic benefit: the main sum in 万円 as the design shows it ("50万"
    // gives "50"; a sum of more than two digits comes whole, "100万" gives "100").
    w.txtKihonkyuhukingaku->setText(F_GetKetaMoji(info.HokenSum(0), 2, 2, 1));
    // Every rider row is looked at: the hospital benefit in thousands of yen
    // (12,000 a day gives "12"), the advanced-treatment rider as a tick.
    for (int row = 1; row <= 10; ++row) {
        // Trimming lets a name padded with blanks still match. If two rows carry the hospital
        // rider, the later one overwrites the amount of the earlier one.
        const QString rider = platform::text::Trim(info.hokenKind(row));
        if (rider == kHospitalRider)
            w.txtKannyuuinkyuhukingaku->setText(F_GetKetaMoji(info.HokenSum(row), 5, 2, 1));
        if (rider == kAdvancedRider)
            w.chkTuika->setValue(1);
    }
    // The result is that of the premiums alone; a missing rider does not turn it to false.
    return application::initPremiums(info, w.txtGoukeihoukenryou, w.txtMaegarahoukenkai, w.txtMaegarahoukenryou);
}

// Mirrors restoreProductData: the proxy choice and the contract-date tick are written by hand, the
// rest through page2Kept. A new box that is to be kept needs a row there, or a line in both
// methods.
void frmMousikomi_Gan::saveProductData(ApplicationBag &base)
{
    // The reference cast throws instead of giving null, so a bag of another product cannot be
    // filled silently.
    auto &bag = dynamic_cast<Bag &>(base);
    bag.setTairiseikyuuchk(qint16(application::proxyChoice(*proxyPair())));
    application::saveBindings<Bag>(this, page2Kept(), bag);
    bag.setKeiyakubichk(qint16(w.chkKeiyakubichk->value()));
}

// Gives out the same table that createProductControls lays behind the boxes, so a changed label
// shows in both uses. The array has static storage, so the span does not expire.
std::span<const kit::PrintedText> ganPage2Paper() { return Paper2; }

// The catalogue entry is the one the constructor passes to the frame; the two have to stay the
// same.
void registerGan() { registerApplicationForm<frmMousikomi_Gan>(catalogue::CancerTreatment, ganWriterFactory()); }

} // namespace plenora
