/*
 * Keeps dependent controls of the entry forms in step and carries single values between controls
 * and their stored form. Choice blocks and proxy pairs react through Click handlers that hold a
 * copy of the block, so it must be complete when connected, and its controls must live as long as
 * the handlers can run. Bindings name their control; the helpers look it up in the form and go by
 * its widget type: a list gives its position, a tick its value, a text box its text.
 */
#include "applications/blocks/BlocksAndBindings.h"

#include "applications/blocks/ApplicationRules.h"

#include "shell/PaymentMethods.h"

#include "platform/text/StringRules.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"

namespace plenora::application {

using namespace platform::ui;

// Both casts pass null through, so a null pointer or a widget of another type reads as empty text;
// setTextOf likewise leaves such a widget alone.
QString textOf(const QWidget *control)
{
    if (const auto *box = qobject_cast<const TextBox *>(control))
        return box->text();
    if (const auto *multi = qobject_cast<const MultiLineTextBox *>(control))
        return multi->toPlainText();
    return {};
}

void setTextOf(QWidget *control, const QString &text)
{
    if (auto *box = qobject_cast<TextBox *>(control))
        box->setText(text);
    else if (auto *multi = qobject_cast<MultiLineTextBox *>(control))
        multi->setText(text);
}

// --- blocks ----------------------------------------------------------------------

void connectChoiceBlock(QObject *context, const ChoiceBlock &block)
{
    QObject::connect(block.list, &ComboBox::Click, context, [block] {
        const int position = block.list->listIndex();
        // Position -1, nothing chosen, leaves the boxes as they stand unless the block asks for
        // locking; then -1 is compared with openAt like a real position.
        if (position < 0 && !block.lockWhenNone)
            return;
        for (QWidget *box : block.boxes)
            setFieldOpen(box, position == block.openAt);
    });
}

void lockChoiceBlock(const ChoiceBlock &block)
{
    for (QWidget *box : block.boxes)
        setFieldOpen(box, false);
}

namespace {

void openProxyBoxes(const ProxyPair &pair, bool open)
{
    for (QWidget *box : pair.boxes)
        setFieldOpen(box, open);
    // Not each pair has a living-needs tick. Where there is one, closing also clears it, because a
    // disabled tick left at 1 would still be read as chosen; opening only enables it and leaves
    // the choice to the user.
    if (pair.livingNeeds) {
        pair.livingNeeds->setEnabled(open);
        if (!open)
            pair.livingNeeds->setValue(0);
    }
}

} // namespace

void connectProxyPair(QObject *context, const ProxyPair &pair)
{
    QObject::connect(pair.yes, &CheckBox::Click, context, [pair] {
        // Clearing yes closes the boxes but does not tick no, so both can be 0, the state
        // proxyChoice reports as 0.
        if (pair.yes->value() == 1)
            pair.no->setValue(0);
        openProxyBoxes(pair, pair.yes->value() == 1);
    });
    QObject::connect(pair.no, &CheckBox::Click, context, [pair] {
        // Only ticking no has an effect; clearing it does not reopen the boxes, which takes a tick
        // on yes.
        if (pair.no->value() != 1)
            return;
        pair.yes->setValue(0);
        openProxyBoxes(pair, false);
    });
    if (!pair.livingNeeds)
        return;
    QObject::connect(pair.livingNeeds, &CheckBox::Click, context, [pair] {
        // The living-needs rider depends on the proxy choice, so ticking it forces yes and locks
        // both ticks. The user has to clear the rider before the choice can be changed.
        const bool ticked = pair.livingNeeds->value() == 1;
        if (ticked) {
            pair.yes->setValue(1);
            pair.no->setValue(0);
        }
        pair.yes->setEnabled(!ticked);
        pair.no->setEnabled(!ticked);
    });
}

void restoreProxyPair(const ProxyPair &pair, int stored, bool clear)
{
    if (clear) {
        pair.yes->setValue(0);
        pair.no->setValue(0);
        for (QWidget *box : pair.boxes)
            setFieldOpen(box, false);
        return;
    }
    // The codes are those of proxyChoice: 1 yes, 2 no. Another value, such as 0, leaves both ticks
    // as they are.
    if (stored == 1) {
        pair.yes->setValue(1);
        pair.no->setValue(0);
    } else if (stored == 2) {
        pair.yes->setValue(0);
        pair.no->setValue(1);
    }
}

int proxyChoice(const ProxyPair &pair)
{
    // No is tested first and wins if both are ticked, so corporateProxyPair gets 2 here without
    // clearing yes.
    if (pair.no->value() == 1)
        return 2;
    return pair.yes->value() == 1 ? 1 : 0;
}

void corporateProxyPair(const ProxyPair &pair)
{
    pair.no->setValue(1);
    pair.yes->setEnabled(false);
    pair.no->setEnabled(false);
}

void fillPaymentLists(ComboBox *term, ComboBox *route, bool singlePremium)
{
    // The list ends before "一時払" where the product has no single premium.
    const QStringList &terms = formFrequencyEntries();
    term->clear();
    // Dropping the single premium from the end keeps the positions before it, 1 年払 to 3 月払, the
    // same with or without it, so stored positions keep their meaning. The entries must not be
    // empty, as first() needs a valid length.
    term->addItems(singlePremium ? terms : terms.first(terms.size() - 1));
    route->clear();
    route->addItems(formRouteEntries());
}

void restoreContractDate(CheckBox *box, bool creditCard, int stored)
{
    // Payment by credit card overrides the bag: a stored 1 is shown as 0 and cannot be ticked.
    if (creditCard) {
        box->setValue(0);
        box->setEnabled(false);
    } else {
        box->setValue(stored);
    }
}

// --- bindings ------------------------------------------------------------------------

namespace {

// An unknown name gives null, and the helpers below accept it: restoring does nothing, reading
// gives empty text or 0, and a condition on it fails. A misspelt name therefore shows up as a
// value that is not kept, not as an error.
QWidget *controlOf(QWidget *form, const char16_t *name) { return form->findChild<QWidget *>(QString::fromUtf16(name)); }

} // namespace

void restoreControl(QWidget *form, const BindingValue &binding, const QString &text, int number, bool clear)
{
    QWidget *control = controlOf(form, binding.control);
    // Clearing selects position 0, the blank entry of the lists, rather than -1.
    if (auto *list = qobject_cast<ComboBox *>(control)) {
        // A stored position outside the list leaves it without a selection.
        if (!list->setListIndex(clear ? 0 : number))
            list->setListIndex(-1);
    } else if (auto *tick = qobject_cast<CheckBox *>(control)) {
        tick->setValue(clear ? 0 : number);
    } else {
        setTextOf(control, clear ? QString() : text);
    }
}

bool conditionHolds(QWidget *form, const BindingValue &binding)
{
    // A binding without a condition always holds. Otherwise the control's present state decides,
    // not the bag: a text bound to position 2 is out while its list stands at 1.
    if (!binding.when)
        return true;
    QWidget *control = controlOf(form, binding.when);
    if (const auto *list = qobject_cast<ComboBox *>(control))
        return list->listIndex() == binding.whenValue;
    if (const auto *tick = qobject_cast<CheckBox *>(control))
        return tick->value() == binding.whenValue;
    return false;
}

QString keptText(QWidget *form, const BindingValue &binding)
{
    const QString text = textOf(controlOf(form, binding.control));
    switch (binding.kept) {
    case Kept::Untrimmed: return text;
    case Kept::ZeroPad2: return ZeroPad2(text);
    default: return platform::text::Trim(text);
    }
}

int keptNumber(QWidget *form, const BindingValue &binding)
{
    QWidget *control = controlOf(form, binding.control);
    // A list with nothing chosen gives -1, and restoreControl turns a stored -1 back into no
    // selection.
    if (const auto *list = qobject_cast<ComboBox *>(control))
        return list->listIndex();
    if (const auto *tick = qobject_cast<CheckBox *>(control))
        return tick->value();
    return 0;
}

} // namespace plenora::application
