#pragma once

#include <QString>

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class QObject;
class QWidget;

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

namespace plenora {

// The pieces of page 2 that the application forms of both programs share,
// without the design: the blocks (beneficiary, maturity beneficiary, proxy
// claimant pair, payment lists, contract-date request) and the bindings that
// restore, clear and save them. A product lays them out in its own page-2
// control table and hands the frame (or the second program's screen) the
// controls; what reads the main program's design is applications/frame/Page2Blocks.h.
namespace application {

// The text of a text box or a multi-line box; empty for other controls.
QString textOf(const QWidget *control);
// Sets the text of a text box or a multi-line box.
void setTextOf(QWidget *control, const QString &text);

// A list that opens its boxes at one position: the death-benefit beneficiary
// (cbBeneficiaryType, "下記の通り指定する" at 2 opens the name, relationship and
// share) and the maturity beneficiary. A position of −1 changes nothing
// (unless `lockWhenNone`); any other position locks the boxes.
struct ChoiceBlock
{
    platform::ui::ComboBox *list = nullptr;
    int openAt = 2;
    // The boxes in the order the clipboard record gives them: kana name,
    // name, share, relationship (the beneficiary); kana name, name,
    // relationship (the maturity beneficiary).
    std::vector<QWidget *> boxes;
    // Whether a list without a selection (−1) locks the boxes too.
    bool lockWhenNone = false;
};
// Connects the block's rule to its list's Click.
void connectChoiceBlock(QObject *context, const ChoiceBlock &block);
// Locks every box of the block (what a clear leaves).
void lockChoiceBlock(const ChoiceBlock &block);

// The designated proxy claimant rider: "付加する" and "付加しない", ticked one
// at a time, and the claimant's boxes, open only while "付加する" is ticked.
// With a living-needs box, that box is open only while "付加する" is ticked,
// and ticking it ticks and fixes "付加する" (the living-needs rider needs a
// proxy claimant); unticking "付加する" or ticking "付加しない" unticks it.
struct ProxyPair
{
    platform::ui::CheckBox *yes = nullptr;
    platform::ui::CheckBox *no = nullptr;
    // Kana name, name, relationship.
    std::vector<QWidget *> boxes;
    platform::ui::CheckBox *livingNeeds = nullptr;
};
void connectProxyPair(QObject *context, const ProxyPair &pair);
// Restores the ticks from the stored choice (1 付加する, 2 付加しない, other:
// unchanged) or, for a clear (`clear`), unticks both and locks the boxes.
void restoreProxyPair(const ProxyPair &pair, int stored, bool clear);
// What the pair saves: 1 with "付加する" ticked, 2 with "付加しない" (which
// wins), else 0.
int proxyChoice(const ProxyPair &pair);
// A corporate contractor names no proxy claimant: "付加しない" ticked, both fixed.
void corporateProxyPair(const ProxyPair &pair);

// The payment lists of page 2: the frequency (年払, 半年払, 月払, and 一時払
// where the product can be paid by a single premium) and the route (集金,
// 団体・集団, 口座振替, 送金), each after an empty entry.
void fillPaymentLists(platform::ui::ComboBox *term, platform::ui::ComboBox *route, bool singlePremium = false);
// The request for the contract date by the birth date: under a first premium
// by credit card the request does not apply, the box is unticked and
// disabled; otherwise it takes the stored tick.
void restoreContractDate(platform::ui::CheckBox *box, bool creditCard, int stored);

// --- page-2 bindings -------------------------------------------------------

// How a page-2 control is kept in the product's bag.
enum class Kept {
    // The text without the half-width blanks around it (the runtime's Trim:
    // full-width blanks, tabs and line breaks stay).
    Trimmed,
    Untrimmed,
    ZeroPad2, // trimmed, one character padded with "0"
    Position, // a list's position
    Tick,     // a check box's value
};

// One control of page 2 and its bag property. `when` names a list or check
// box that must stand at `whenValue` for the value to be saved (empty:
// always); a row without a setter is restored but never saved. A restore
// always puts the stored value back, a clear empties the box, sets the list
// to 0 or unticks the box.
template <class Bag>
struct Binding
{
    const char16_t *control;
    Kept kept;
    QString (Bag::*text)() const = nullptr;
    void (Bag::*setText)(const QString &) = nullptr;
    qint16 (Bag::*integer)() const = nullptr;
    void (Bag::*setInteger)(qint16) = nullptr;
    const char16_t *when = nullptr;
    int whenValue = 0;
};

template <class Bag>
constexpr Binding<Bag> keepText(const char16_t *control, QString (Bag::*get)() const, void (Bag::*set)(const QString &),
                                Kept kept = Kept::Trimmed, const char16_t *when = nullptr, int whenValue = 0)
{
    return {control, kept, get, set, nullptr, nullptr, when, whenValue};
}
template <class Bag>
constexpr Binding<Bag> keepNumber(const char16_t *control, qint16 (Bag::*get)() const, void (Bag::*set)(qint16),
                                  Kept kept = Kept::Position)
{
    return {control, kept, nullptr, nullptr, get, set, nullptr, 0};
}

// The untyped side of a binding, so that the walking code is not a template.
struct BindingValue
{
    const char16_t *control;
    Kept kept;
    const char16_t *when;
    int whenValue;
};
// Puts `text` or `number` back into the control (a clear when `clear`).
void restoreControl(QWidget *form, const BindingValue &binding, const QString &text, int number, bool clear);
// Whether the binding's condition stands on the form.
bool conditionHolds(QWidget *form, const BindingValue &binding);
// The control's value as kept: text for the text kinds, else the number.
QString keptText(QWidget *form, const BindingValue &binding);
int keptNumber(QWidget *form, const BindingValue &binding);

// The bindings of the shared blocks, for any bag whose fields carry the
// common names (substitutename, paymentterm, beneficiarytype, premiumtotal …).
template <class Bag>
using Bindings = std::vector<Binding<Bag>>;

// The proxy claimant's texts, saved only under "付加する".
template <class Bag>
Bindings<Bag> proxyBindings()
{
    return {keepText<Bag>(u"txtSubstituteNameFuri", &Bag::substitutenamefuri, &Bag::setSubstitutenamefuri,
                          Kept::Trimmed, u"chkHukasuru", 1),
            keepText<Bag>(u"txtSubstituteName", &Bag::substitutename, &Bag::setSubstitutename, Kept::Trimmed,
                          u"chkHukasuru", 1),
            keepText<Bag>(u"txtSubstituteRelationship", &Bag::substituterelationship, &Bag::setSubstituterelationship,
                          Kept::Trimmed, u"chkHukasuru", 1)};
}
// The payment frequency and route.
template <class Bag>
Bindings<Bag> paymentBindings()
{
    return {keepNumber<Bag>(u"cbPaymentTerm", &Bag::paymentterm, &Bag::setPaymentterm),
            keepNumber<Bag>(u"cbPaymentType", &Bag::paymenttype, &Bag::setPaymenttype)};
}
// The death-benefit beneficiary: the list, and its texts only under "下記の通り指定する".
template <class Bag>
Bindings<Bag> beneficiaryBindings()
{
    return {keepNumber<Bag>(u"cbBeneficiaryType", &Bag::beneficiarytype, &Bag::setBeneficiarytype),
            keepText<Bag>(u"txtBeneficiaryNameFuri", &Bag::beneficiarynamefuri, &Bag::setBeneficiarynamefuri,
                          Kept::Trimmed, u"cbBeneficiaryType", 2),
            keepText<Bag>(u"txtBeneficiaryName", &Bag::beneficiaryname, &Bag::setBeneficiaryname, Kept::Trimmed,
                          u"cbBeneficiaryType", 2),
            keepText<Bag>(u"txtBeneficiaryRelationship", &Bag::beneficiaryrelationship,
                          &Bag::setBeneficiaryrelationship, Kept::Trimmed, u"cbBeneficiaryType", 2),
            keepText<Bag>(u"txtBeneficiaryPercentage", &Bag::beneficiarypercentage, &Bag::setBeneficiarypercentage,
                          Kept::Trimmed, u"cbBeneficiaryType", 2)};
}
// The premium total, the advance count and the advance premium.
template <class Bag>
Bindings<Bag> premiumBindings()
{
    return {keepText<Bag>(u"txtGoukeihoukenryou", &Bag::premiumtotal, &Bag::setPremiumtotal),
            keepText<Bag>(u"txtMaegarahoukenkai", &Bag::premiumpaynum, &Bag::setPremiumpaynum),
            keepText<Bag>(u"txtMaegarahoukenryou", &Bag::premiumcom, &Bag::setPremiumcom)};
}
// The tables in order, as one.
template <class Bag>
Bindings<Bag> joined(std::initializer_list<Bindings<Bag>> tables)
{
    Bindings<Bag> all;
    for (const Bindings<Bag> &t : tables)
        all.insert(all.end(), t.begin(), t.end());
    return all;
}

// Restores the controls from `bag`, in table order, or clears them for a
// null bag.
template <class Bag>
void restoreBindings(QWidget *form, std::span<const Binding<Bag>> table, const Bag *bag)
{
    for (const Binding<Bag> &b : table) {
        const BindingValue v{b.control, b.kept, b.when, b.whenValue};
        if (b.text)
            restoreControl(form, v, bag ? (bag->*b.text)() : QString(), 0, !bag);
        else
            restoreControl(form, v, {}, bag ? (bag->*b.integer)() : 0, !bag);
    }
}
// Saves the controls into `bag`, in table order, each only under its condition.
template <class Bag>
void saveBindings(QWidget *form, std::span<const Binding<Bag>> table, Bag &bag)
{
    for (const Binding<Bag> &b : table) {
        const BindingValue v{b.control, b.kept, b.when, b.whenValue};
        if (!conditionHolds(form, v))
            continue;
        if (b.setText)
            (bag.*b.setText)(keptText(form, v));
        else if (b.setInteger)
            (bag.*b.setInteger)(qint16(keptNumber(form, v)));
    }
}

} // namespace application
} // namespace plenora
