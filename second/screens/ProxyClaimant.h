#pragma once

#include <QPoint>
#include <QString>

#include <vector>

class QWidget;

namespace platform::ui {
class CheckBox;
class Form;
class MultiLineTextBox;
class TextBox;
} // namespace platform::ui

namespace quorin {

// The designated proxy claimant rider (指定代理請求特約) of a coverage page:
// the check boxes "付加する" (chkHukasuru) and "付加しない" (chkHukasinai),
// ticked one at a time, and the claimant's kana name, name and relationship,
// which are display-only: "付加する" shows "被保険者申込書の通り" as the name
// (the claimant is named on each insured's own application), "付加しない"
// empties it. Kept in a bag as substituteselect (1 付加する, 2 付加しない, 0
// neither) and the three texts, which are saved only under "付加する".
//
//   ProxyClaimant proxy;
//   const auto stops = proxy.build(page, {8, 24});   // on the page, in pixels
//   proxy.restoreFrom(bag);  …  proxy.saveInto(bag);
class ProxyClaimant
{
public:
    struct Controls
    {
        platform::ui::CheckBox *chkHukasuru = nullptr;
        platform::ui::CheckBox *chkHukasinai = nullptr;
        platform::ui::TextBox *txtSubstituteNameFuri = nullptr;
        platform::ui::TextBox *txtSubstituteName = nullptr;
        platform::ui::MultiLineTextBox *txtSubstituteRelationship = nullptr;
    };

    // The name shown under "付加する".
    static QString namedOnApplication();

    // Builds the block on `page` with its top left at `origin` (pixels of the
    // page) and connects its interlocks; answers its controls in their order
    // of focus.
    std::vector<QWidget *> build(QWidget &page, QPoint origin);
    // Takes the block's controls that the page's own table built on `page`
    // and connects its interlocks.
    void attach(QWidget &page);
    // Ties the living-needs rider (chkSpecialContractYes) to the claimant: it
    // can be attached only with the claimant, so "付加する" opens it and
    // unticking "付加する" or ticking "付加しない" unticks and locks it; ticking
    // it ticks "付加する" and locks both boxes, unticking it opens both again.
    void tieLivingNeeds(platform::ui::CheckBox *livingNeeds);
    const Controls &controls() const { return ui; }

    // Ticks by the stored choice (0 or 2: "付加しない", 1: "付加する", other:
    // as they stand), then shows the stored texts.
    void restore(int substituteselect, const QString &kana, const QString &name, const QString &relationship);
    // The choice as stored: 1, 2 or 0.
    int choice() const;

    // A corporate contractor names no proxy claimant: both boxes locked,
    // "付加しない" ticked. unlockChoice enables both again, ticks unchanged.
    void lockForCorporation();
    void unlockChoice();

    template <class Bag>
    void restoreFrom(const Bag &bag)
    {
        restore(bag.substituteselect(), bag.substitutenamefuri(), bag.substitutename(), bag.substituterelationship());
    }
    // The choice, and the three texts without the blanks around them under
    // "付加する", empty otherwise.
    template <class Bag>
    void saveInto(Bag &bag) const
    {
        const int chosen = choice();
        bag.setSubstituteselect(qint16(chosen));
        bag.setSubstitutenamefuri(chosen == 1 ? savedText(0) : QString());
        bag.setSubstitutename(chosen == 1 ? savedText(1) : QString());
        bag.setSubstituterelationship(chosen == 1 ? savedText(2) : QString());
    }

private:
    void lockBoxes();
    void livingNeedsClicked();
    QString savedText(int box) const;

    Controls ui;
    platform::ui::CheckBox *m_livingNeeds = nullptr;
};

} // namespace quorin
