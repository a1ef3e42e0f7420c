/*
 * Runs the proxy-claimant block: two tick boxes that exclude each other, three display-only texts
 * and an optional tie to the living-needs rider. The controls are either built here or taken from
 * a page that already has them, and both ways end in attach, which connects the click handlers.
 * After that, clicks, restore and the corporate lock all work on the same controls, and choice
 * reads the answer back from the ticks.
 */
#include "second/screens/ProxyClaimant.h"

#include "applications/blocks/FormTable.h"
#include "applications/blocks/BlocksAndBindings.h"

#include "platform/text/StringRules.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"

using namespace Qt::StringLiterals;

namespace quorin {

using namespace platform::ui;
using namespace plenora::application::table;
using C = ProxyClaimant::Controls;

namespace {

// Places in pixels from the block's top left; the labels are the page's picture.
// clang-format off
const ControlSpec Table[] = {
    {Tick, u"chkHukasuru", slot<&C::chkHukasuru>, {}, u"付加する", px(96, 0, 90, 22), 0, {}, Open, 0},
    {Tick, u"chkHukasinai", slot<&C::chkHukasinai>, {}, u"付加しない", px(196, 0, 100, 22), 0, {}, Open, 1},
    {Text, u"txtSubstituteNameFuri", slot<&C::txtSubstituteNameFuri>, {}, {}, px(96, 28, 200, 22), 16, HalfKana, Locked, 2, false, Left},
    {Text, u"txtSubstituteName", slot<&C::txtSubstituteName>, {}, {}, px(96, 56, 200, 22), 10, Hira, Locked, 3, false, Left},
    {Multi, u"txtSubstituteRelationship", slot<&C::txtSubstituteRelationship>, {}, {}, px(340, 28, 56, 50), 4, Hira, Locked, 4, false, Centre},
};
// clang-format on

} // namespace

// A save under 付加する reads the name box, so this phrase also reaches the bag as the claimant's
// name.
QString ProxyClaimant::namedOnApplication() { return u"被保険者申込書の通り"_s; }

std::vector<QWidget *> ProxyClaimant::build(QWidget &page, QPoint origin)
{
    buildControls(page, Table, ui);
    const std::vector<QWidget *> stops = {ui.chkHukasuru, ui.chkHukasinai, ui.txtSubstituteNameFuri,
                                          ui.txtSubstituteName, ui.txtSubstituteRelationship};
    // The table places the controls from the block's corner, so each is shifted once: with origin
    // (0, 150), a box at (96, 28) moves to (96, 178).
    for (QWidget *control : stops)
        control->move(control->pos() + origin);
    // Finds the same controls again by name and connects them; a further attach would connect the
    // handlers twice.
    attach(page);
    return stops;
}

void ProxyClaimant::attach(QWidget &page)
{
    ui.chkHukasuru = page.findChild<CheckBox *>(u"chkHukasuru"_s);
    ui.chkHukasinai = page.findChild<CheckBox *>(u"chkHukasinai"_s);
    ui.txtSubstituteNameFuri = page.findChild<TextBox *>(u"txtSubstituteNameFuri"_s);
    ui.txtSubstituteName = page.findChild<TextBox *>(u"txtSubstituteName"_s);
    ui.txtSubstituteRelationship = page.findChild<MultiLineTextBox *>(u"txtSubstituteRelationship"_s);
    // The narrow relationship box takes its two lines in a smaller type.
    ui.txtSubstituteRelationship->setFont(platform::ui::formFont(8.4));

    // The handlers hold this object's address, so it must stay in place while the page's boxes can
    // be clicked.
    QObject::connect(ui.chkHukasuru, &CheckBox::Click, &page, [this] {
        const bool added = ui.chkHukasuru->value() == 1;
        if (added)
            ui.chkHukasinai->setValue(0);
        lockBoxes();
        // Unticking leaves 付加しない as it is, so both boxes can end up empty, which choice reports as
        // 0.
        ui.txtSubstituteName->setText(added ? namedOnApplication() : QString());
        // Looked up at click time, so the rider may be tied after attach or not at all.
        if (m_livingNeeds) {
            m_livingNeeds->setEnabled(added);
            if (!added)
                m_livingNeeds->setValue(0);
        }
    });
    QObject::connect(ui.chkHukasinai, &CheckBox::Click, &page, [this] {
        // Unticking this box changes nothing else; only ticking it clears the name and locks the
        // rider.
        if (ui.chkHukasinai->value() != 1)
            return;
        ui.chkHukasuru->setValue(0);
        lockBoxes();
        ui.txtSubstituteName->setText(QString());
        if (m_livingNeeds) {
            m_livingNeeds->setEnabled(false);
            m_livingNeeds->setValue(0);
        }
    });
}

void ProxyClaimant::tieLivingNeeds(CheckBox *livingNeeds)
{
    m_livingNeeds = livingNeeds;
    QObject::connect(livingNeeds, &CheckBox::Click, livingNeeds, [this] { livingNeedsClicked(); });
}

void ProxyClaimant::livingNeedsClicked()
{
    if (m_livingNeeds->value() == 1) {
        ui.chkHukasuru->setValue(1);
        // While the rider is ticked, the claimant cannot be dropped; the rider has to be unticked
        // first.
        ui.chkHukasuru->setEnabled(false);
        ui.chkHukasinai->setValue(0);
        ui.chkHukasinai->setEnabled(false);
    } else {
        ui.chkHukasuru->setEnabled(true);
        ui.chkHukasinai->setEnabled(true);
    }
}

void ProxyClaimant::lockBoxes()
{
    setFieldOpen(ui.txtSubstituteNameFuri, false);
    setFieldOpen(ui.txtSubstituteName, false);
    setFieldOpen(ui.txtSubstituteRelationship, false);
}

void ProxyClaimant::restore(int substituteselect, const QString &kana, const QString &name, const QString &relationship)
{
    // A stored 0 is shown as 付加しない, so a save without changes stores 2. Any other number, such as
    // 3, leaves the ticks alone.
    if (substituteselect == 0 || substituteselect == 2) {
        ui.chkHukasuru->setValue(0);
        ui.chkHukasinai->setValue(1);
    } else if (substituteselect == 1) {
        ui.chkHukasuru->setValue(1);
        ui.chkHukasinai->setValue(0);
    }
    // The texts follow the ticks, so the stored name stands whatever the ticks did to the box.
    ui.txtSubstituteNameFuri->setText(kana);
    ui.txtSubstituteName->setText(name);
    ui.txtSubstituteRelationship->setText(relationship);
}

int ProxyClaimant::choice() const
{
    // Asked first, so 付加する wins should both boxes be ticked.
    if (ui.chkHukasuru->value() == 1)
        return 1;
    return ui.chkHukasinai->value() == 1 ? 2 : 0;
}

void ProxyClaimant::lockForCorporation()
{
    ui.chkHukasinai->setEnabled(false);
    ui.chkHukasuru->setEnabled(false);
    ui.chkHukasinai->setValue(1);
}

void ProxyClaimant::unlockChoice()
{
    ui.chkHukasinai->setEnabled(true);
    ui.chkHukasuru->setEnabled(true);
}

QString ProxyClaimant::savedText(int box) const
{
    // The order is fixed by saveInto: 0 kana, 1 name, 2 relationship; no other index is valid.
    const QWidget *boxes[] = {ui.txtSubstituteNameFuri, ui.txtSubstituteName, ui.txtSubstituteRelationship};
    return platform::text::Trim(plenora::application::textOf(boxes[box]));
}

} // namespace quorin
