/*
 * Fills the coverage screen with one of six ready-made plans: three kinds, each with payment to
 * age 60 or for life. Clicking a plan rebuilds the list of amounts that suit it, and 設定 turns the
 * chosen entry back into yen amounts by finding its text in the same tables that filled the list.
 * setPlan then enters products, kata, payment term and amounts row by row through the screen
 * state. The form is shared between openings and only hidden, so the last choices remain.
 */
#include "plan/dialogs/frmHosyou_PlanSettei.h"
#include "shell/ProductNames.h"

#include "calc/screenstate/HosyouScreenState.h"

#include "platform/text/Format.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/OptionButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace plenora {

using namespace platform::ui;

namespace {

// The benefit amounts (yen per day) of an entry of the amount list.
struct Amounts
{
    // Serves both as the text shown in the list and as the key by which the amounts are found
    // again, so spacing counts.
    const char16_t *entry;
    qint64 main;
    qint64 rider; // 0: the plan has no rider of its own
};

// The amounts are right-aligned in six characters, as the list shows them.
// clang-format off
constexpr Amounts SimpleAmounts[] = {
    {u"主契約  5,000円", 5000, 0},
    {u"主契約 10,000円", 10000, 0},
    {u"主契約 15,000円", 15000, 0},
};
// clang-format on
// clang-format off
constexpr Amounts CombinedAmounts[] = {
    {u"主契約  5,000円  特約  5,000円", 5000, 5000},
    {u"主契約 10,000円  特約  5,000円", 10000, 5000},
    {u"主契約 10,000円  特約 10,000円", 10000, 10000},
    {u"主契約 15,000円  特約  5,000円", 15000, 5000},
    {u"主契約 15,000円  特約 10,000円", 15000, 10000},
};
// clang-format on

const QString MainProduct = products::HospitalWholeLife09.toString();
// These names are chosen by their text in the screen's lists, so they must agree with the entries
// there character for character. Note the brackets: the surgery and advanced-care riders use
// half-width ones, the lifestyle and women's riders full-width ones.
const QString MainKata = QStringLiteral("無事故割引なし");
const QString SurgeryRider = QStringLiteral("手術給付特約(09)");
const QString AdvancedCareRider = QStringLiteral("先進医療給付特約(12)");
const QString LifestyleRider = QStringLiteral("生活習慣病入院給付特約（09）");
const QString LifestyleKata = QStringLiteral("無制限型");
const QString WomenRider = QStringLiteral("女性疾病入院・手術給付特約（Ⅱ型）");

// N is deduced from the array, so one function serves the lists of three and of five entries. The
// result points into the constant table and stays valid; it is null when no entry equals the text
// exactly.
template <std::size_t N>
const Amounts *amountsOf(const Amounts (&list)[N], const QString &entry)
{
    for (const Amounts &a : list)
        if (entry == QString::fromUtf16(a.entry))
            return &a;
    return nullptr;
}

// Groups the thousands: 15000 becomes "15,000".
QString amountText(qint64 yen) { return platform::text::Format(yen, QStringLiteral("#,##0")); }

} // namespace

void frmHosyou_PlanSettei::showFor(HosyouScreenState &screen, QWidget *owner)
{
    auto &form = Forms::instance<frmHosyou_PlanSettei>();
    // Set before showModal, since 設定 works on this screen while the modal call is still running.
    form.setScreen(&screen);
    // The present window flags are handed on because setParent replaces them; without them the
    // dialog would lose its standing as a window.
    if (owner && form.parentWidget() != owner)
        form.setParent(owner, form.windowFlags());
    form.showModal();
}

std::span<const ControlSpec> frmHosyou_PlanSettei::controlTable()
{
    using C = Controls;
    using K = ControlKind;
    // clang-format off
    static const ControlSpec table[] = {
        {K::Label, u"Label1", slot<&C::Label1>, {}, u"設定するプランを選択してください。", {300, 210, 4800, 330}},
        {K::Frame, u"Frame1", slot<&C::Frame1>, {}, {}, {300, 630, 4800, 2940}},
        {K::OptionButton, u"optSimplePlan99", slot<&C::optSimplePlan99>, u"Frame1", u"シンプルプラン　　　　 終身払込", {360, 210, 4200, 360}, 0, {}, {}, 0},
        {K::OptionButton, u"optSimplePlan60", slot<&C::optSimplePlan60>, u"Frame1", u"シンプルプラン　　　　 60歳払込", {360, 645, 4200, 360}, 0, {}, {}, 1},
        {K::OptionButton, u"optSeikatsuPlan99", slot<&C::optSeikatsuPlan99>, u"Frame1", u"生活習慣病プラン　   終身払込", {360, 1080, 4200, 360}, 0, {}, {}, 2},
        {K::OptionButton, u"optSeikatsuPlan60", slot<&C::optSeikatsuPlan60>, u"Frame1", u"生活習慣病プラン　   60歳払込", {360, 1515, 4200, 360}, 0, {}, {}, 3},
        {K::OptionButton, u"optJyoseiPlan99", slot<&C::optJyoseiPlan99>, u"Frame1", u"女性専用プラン　　　  終身払込", {360, 1950, 4200, 360}, 0, {}, {}, 4},
        {K::OptionButton, u"optJyoseiPlan60", slot<&C::optJyoseiPlan60>, u"Frame1", u"女性専用プラン　　　  60歳払込", {360, 2385, 4200, 360}, 0, {}, {}, 5},
        {K::Frame, u"Frame2", slot<&C::Frame2>, {}, {}, {300, 3690, 4800, 1110}},
        {K::ComboBox, u"cmbSum", slot<&C::cmbSum>, u"Frame2", {}, {360, 360, 4080, 390}, 0, {}, {}, 6},
        {K::Button, u"cmdCancel", slot<&C::cmdCancel>, {}, u"キャンセル", {1950, 5040, 1500, 450}, 0, {}, {}, 8},
        {K::Button, u"cmdSettei", slot<&C::cmdSettei>, {}, u"設定", {3600, 5040, 1500, 450}, 0, {}, {}, 7},
    };
    // clang-format on
    return table;
}

void frmHosyou_PlanSettei::createControls()
{
    // Creates the controls behind ui, so it must run before the connections and the first choice
    // below.
    buildForm(*this, {u"frmHosyou_PlanSettei", u"入院保障保険のプラン設定", 5400, 5820}, controlTable(), ui);
    setFont(platform::ui::formFont(9.75));
    // One handler is enough for all six buttons, because F_SetSum reads which plan is chosen from
    // the buttons themselves.
    for (OptionButton *plan : {ui.optSimplePlan99, ui.optSimplePlan60, ui.optSeikatsuPlan99, ui.optSeikatsuPlan60,
                               ui.optJyoseiPlan99, ui.optJyoseiPlan60})
        connect(plan, &OptionButton::Click, this, [this] { F_SetSum(); });
    // The design's choice, without the Click a choice by code runs.
    ui.optSimplePlan99->setChecked(true);

    connect(ui.cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(ui.cmdSettei, &QPushButton::clicked, this, [this] { cmdSettei_Click(); });
}

// The first plan is checked in createControls without a Click, so the amount list has to be filled
// here; otherwise it would be empty until the operator clicked a plan.
void frmHosyou_PlanSettei::Form_Load() { F_SetSum(); }

void frmHosyou_PlanSettei::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    // The close box keeps the dialog and its choices, as キャンセル does.
    if (mode == UnloadMode::ControlMenu) {
        // Both steps are needed: the cancel keeps the form loaded, and hide ends the modal
        // display.
        cancel = true;
        hide();
    }
}

void frmHosyou_PlanSettei::F_SetSum()
{
    // Read before the list is cleared, so that an amount the new plan also offers can be chosen
    // again.
    const QString before = ui.cmbSum->text();
    ui.cmbSum->clear();
    if (ui.optSimplePlan99->value() || ui.optSimplePlan60->value()) {
        for (const Amounts &a : SimpleAmounts)
            ui.cmbSum->addItem(QString::fromUtf16(a.entry));
        // Changing between the two simple plans keeps the entry. Coming from "主契約 10,000円  特約
        // 5,000円" the text is not in this list, so the choice falls back to the first entry, 5,000
        // yen.
        ui.cmbSum->setText(amountsOf(SimpleAmounts, before) ? before : QString::fromUtf16(SimpleAmounts[0].entry));
        return;
    }
    // The lifestyle and women's plans share this list, so changing between them keeps the chosen
    // combination.
    for (const Amounts &a : CombinedAmounts)
        ui.cmbSum->addItem(QString::fromUtf16(a.entry));
    // Coming from a plan without a rider, the smallest combination is offered.
    ui.cmbSum->setText(amountsOf(CombinedAmounts, before) ? before : QString::fromUtf16(CombinedAmounts[0].entry));
}

void frmHosyou_PlanSettei::cmdCancel_Click() { hide(); }

void frmHosyou_PlanSettei::cmdSettei_Click()
{
    {
        // The block ends the wait cursor before the dialog is hidden.
        WaitCursor wait;
        if (m_screen)
            setPlan();
    }
    hide();
}

// Works from row 0 downwards and returns at the first choice the screen refuses; what was set
// before that stays on the screen.
void frmHosyou_PlanSettei::setPlan()
{
    HosyouScreenState &screen = *m_screen;
    const bool to60 = ui.optSimplePlan60->value() || ui.optSeikatsuPlan60->value() || ui.optJyoseiPlan60->value();
    const QString haraiTerm = to60 ? QStringLiteral("60歳") : QStringLiteral("終身");
    const QString entry = ui.cmbSum->text();
    // The order of the two look-ups does not matter, since combined entries carry a rider part and
    // no text stands in both tables. If neither knows the text, nothing on the screen is touched.
    const Amounts *amounts = amountsOf(SimpleAmounts, entry);
    if (!amounts)
        amounts = amountsOf(CombinedAmounts, entry);
    if (!amounts)
        return;

    // Each choice is the operator's: the screen refills the row's lists (and
    // the rider lists, for the main product) before the next value is set. A
    // text the refilled list does not offer ends the setting there, the screen
    // keeping its own valid choice.
    if (!screen.selectEntry(HosyouControl::cbHokenSyu, 0, MainProduct)
        || !screen.selectEntry(HosyouControl::cbKei, 0, MainKata)
        || !screen.selectEntry(HosyouControl::cbHaraiTerm, 0, haraiTerm))
        return;
    // Written in yen per day, such as "10,000", not in units of 10,000 yen. It follows the choices
    // of product, kata and payment term, because those refill the row.
    screen.setText(HosyouControl::txtHokenSum, 0, amountText(amounts->main));
    // All six plans carry these two riders on rows 1 and 2, and no amount is entered for them.
    if (!screen.selectEntry(HosyouControl::cbHokenSyu, 1, SurgeryRider)
        || !screen.selectEntry(HosyouControl::cbHokenSyu, 2, AdvancedCareRider))
        return;

    // Row 3 tells the kinds of plan apart. For a lifestyle plan with "主契約 15,000円  特約 10,000円",
    // row 0 has received "15,000" and row 3 gets the lifestyle rider, its kata and "10,000". A
    // simple plan enters neither branch and sets nothing on row 3.
    if (ui.optSeikatsuPlan99->value() || ui.optSeikatsuPlan60->value()) {
        // The product goes first, as choosing it refills the kata list from which the second
        // choice is made.
        if (!screen.selectEntry(HosyouControl::cbHokenSyu, 3, LifestyleRider)
            || !screen.selectEntry(HosyouControl::cbKei, 3, LifestyleKata))
            return;
        screen.setText(HosyouControl::txtHokenSum, 3, amountText(amounts->rider));
    } else if (ui.optJyoseiPlan99->value() || ui.optJyoseiPlan60->value()) {
        // Unlike the lifestyle rider, this one has no kata chosen for it; only its amount follows.
        if (!screen.selectEntry(HosyouControl::cbHokenSyu, 3, WomenRider))
            return;
        screen.setText(HosyouControl::txtHokenSum, 3, amountText(amounts->rider));
    }
}

} // namespace plenora
