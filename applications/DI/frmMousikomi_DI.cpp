/*
 * Builds DI's page 2, fills it from a stored bag or from the design, and writes it back into a
 * bag. The binding table of page2Kept serves both restoring and saving, so a field bound there
 * travels both ways; the contract-date tick goes beside it as an argument, and the insurance list
 * is set by position. createProductControls has to run before the filling, restoring and saving
 * methods, because it sets the control pointers in di that they use. registerDI ties the form to
 * its catalogue product and to the writer factory.
 */
#include "applications/DI/frmMousikomi_DI.h"

#include "applications/DI/CLS_MOUSIKOMIDI.h"
#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/frame/ApplicationRegistration.h"
#include "applications/blocks/DIPage2.h"
#include "applications/blocks/FormTable.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/TextBox.h"
#include "platform/text/StringRules.h"

namespace plenora {

using namespace platform::ui;
using D = frmMousikomi_DI::Controls;
using Bag = CLS_MOUSIKOMIDIHENSYU;

namespace {

using namespace application::table;

// The panel that the frame lays into Frame1(1); DI's page 2 is built on it.
// clang-format off
const ControlSpec Panel2[] = {
    {ControlKind::Panel, u"pnlPage2", slot<&D::pnlPage2>, {}, {}, {0, 0, 12120, 7140}},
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
application::Bindings<Bag> fullTermBindings()
{
    // The list name and the 2 at the end of each text row are its condition: the row counts only
    // while cbFullTermType stands at position 2.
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
    // Built on the first call and shared by every DI form. That works because the rows hold
    // control names and bag accessors, not pointers to the widgets of one form.
    static const Bindings<Bag> rows =
        joined<Bag>({proxyBindings<Bag>(), paymentBindings<Bag>(),
                     diContractBindings<Bag>({Kept::ZeroPad2, Kept::Trimmed, false, Kept::Trimmed}),
                     beneficiaryBindings<Bag>(), fullTermBindings(), premiumBindings<Bag>()});
    return rows;
}

ApplicationProduct diProduct()
{
    // The middle frame height, 7140, equals the height of Panel2 above, so the two have to change
    // together. The empty first entry of selectTypes makes position 0 the blank choice.
    ApplicationProduct p;
    p.caption = QStringLiteral("申込書_生活障害保障型定期保険");
    p.frameHeights = {7900, 7140, 3495};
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
    : ApplicationForm({&catalogue::DisabilityTerm}, diProduct(), owner)
{
}

frmMousikomi_DI::~frmMousikomi_DI() = default;

void frmMousikomi_DI::createProductControls()
{
    // The panel comes first because buildDIPage2 dereferences di.pnlPage2. The searches by name
    // further down find a control only once it has been built; findChild answers null for a name
    // the form does not have.
    buildControls(*this, Panel2, di);
    application::buildDIPage2(*di.pnlPage2, application::DIEntryForm, di);
    di.cbLCVWLType = findChild<ComboBox *>(QStringLiteral("cbLCVWLType"));
    di.cbLTTPType = findChild<ComboBox *>(QStringLiteral("cbLTTPType"));
    placeProductPanel(di.pnlPage2, application::diPage2Table(application::DIEntryForm), application::diPage2Paper());
    const auto field = [this](const char16_t *name) { return findChild<QWidget *>(QString::fromUtf16(name)); };
    useBeneficiary(di.cbBeneficiaryType);
    // The block has to be complete before it is connected, since connectChoiceBlock copies it into
    // its handler and a later change to m_fullTerm would not reach that copy.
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
    // Clearing first lets the lists be filled again without doubling their entries.
    const auto fill = [](ComboBox *list, const QStringList &entries) {
        list->clear();
        list->addItems(entries);
    };
    // The order is fixed by other code: position 2 opens the maturity boxes in m_fullTerm and is
    // the condition of the text rows in fullTermBindings.
    const QStringList beneficiaries = {QString(), QStringLiteral("契約者様"), QStringLiteral("下記の通り指定する")};
    fill(di.cbBeneficiaryType, beneficiaries);
    fill(di.cbFullTermType, beneficiaries);
    // Without a design the second entry is empty but still there, so position 1 can be selected
    // either way.
    fill(di.cbInsuranceSelect, {QString(), design() ? platform::text::Trim(design()->hokenKind(0)) : QString()});
    application::fillPaymentLists(di.cbPaymentTerm, di.cbPaymentType);
    // Positions 1 and 2 are what initProductFromPlan selects and what the bag keeps in
    // contract01termchk; a new entry belongs at the end.
    fill(di.cbContract01TermChk, {QString(), QStringLiteral("終身"), QStringLiteral("一時払")});
}

void frmMousikomi_DI::restoreProductData(const ApplicationBag *base)
{
    // The pointer cast turns a missing bag, or one of another product, into null, and the
    // insurance list below then goes to its blank entry.
    const auto *bag = dynamic_cast<const Bag *>(base);
    restorePage2<Bag>(bag, page2Kept(), di.chkContractDateYes);
    di.cbInsuranceSelect->setListIndex(bag ? 1 : 0);
}

bool frmMousikomi_DI::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    application::initPaymentLists(info, di.cbPaymentTerm, di.cbPaymentType);
    di.cbInsuranceSelect->setListIndex(1);
    // Cover for life is a tick with an empty age box; another period gives its first two
    // characters, "60歳" becoming "60". Both branches set the tick, so one left from an earlier
    // design does not survive.
    const QString term = info.hokenTerm(0);
    if (platform::text::Trim(term) == u"終身") {
        di.chkContract01TypeChk->setValue(1);
        di.txtContract01age->setText(QString());
    } else {
        di.chkContract01TypeChk->setValue(0);
        if (platform::text::Trim(term).size() > 1)
            di.txtContract01age->setText(term.left(2));
    }
    // Payment for life and single payment have no number, so the list carries them and the box is
    // emptied. A period in years does the reverse: "10年" puts the list on its blank entry and "10"
    // in the box.
    const QString payment = info.haraiTerm(0);
    if (platform::text::Trim(payment) == u"終身") {
        di.cbContract01TermChk->setListIndex(1);
        di.txtContract01term->setText(QString());
    } else if (platform::text::Trim(payment) == u"一時払") {
        di.cbContract01TermChk->setListIndex(2);
        di.txtContract01term->setText(QString());
    } else if (payment.size() > 2) {
        di.cbContract01TermChk->setListIndex(0);
        di.txtContract01term->setText(payment.left(2));
    }
    // The zeros are joined on as text, not multiplied: "15" from F_DelKanmaMan becomes "1500" in
    // the box.
    di.txtContract01payMon->setText(F_DelKanmaMan(info.HokenSum(0)) + QStringLiteral("00"));
    // The answer is that of initPremiums alone; the periods and the amount set above do not affect
    // it.
    return application::initPremiums(info, di.txtGoukeihoukenryou, di.txtMaegarahoukenkai, di.txtMaegarahoukenryou);
}

void frmMousikomi_DI::saveProductData(ApplicationBag &base)
{
    // The reference cast throws std::bad_cast for a bag of another product, so the base has to be
    // of the type that newBag creates.
    savePage2<Bag>(dynamic_cast<Bag &>(base), page2Kept(), di.chkContractDateYes);
}

void registerDI() { registerApplicationForm<frmMousikomi_DI>(catalogue::DisabilityTerm, diWriterFactory()); }

} // namespace plenora
