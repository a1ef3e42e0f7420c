#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace platform::ui {
class ComboBox;
} // namespace platform::ui

namespace quorin {

// A beneficiary of a coverage page: a kind list and display-only boxes that
// the list fills with the wording of its choice. The kinds are empty,
// 保険契約者様, the named designation and 労基法施行規則の遺族: the named
// designation points to each insured's own application ("被保険者申込書の
// 通り"), the survivors under the labour standards rules are written out in
// kana and kanji and take the whole share ("100").
//
// The death-benefit beneficiary (死亡保険金受取人) is cbBeneficiaryType with
// the kana name, name, share and relationship; the maturity beneficiary
// (満期保険金受取人, DI only) is cbFullTermType with the kana name, name and
// relationship. A bag keeps the position and the texts, which are saved only
// for the positions 2 and 3 and emptied for every other one: the death
// beneficiary's without the blanks around them, the maturity beneficiary's
// as the boxes hold them.
class BeneficiaryBlock
{
public:
    enum class Benefit {
        Death,
        Maturity,
    };

    explicit BeneficiaryBlock(Benefit benefit = Benefit::Death)
        : m_benefit(benefit)
    {
    }

    // Builds the death-benefit block on `page` with its top left at `origin`
    // (pixels of the page) and connects the list's wordings; answers its
    // controls in their order of focus.
    std::vector<QWidget *> build(QWidget &page, QPoint origin);
    // Takes the block's controls that the page's own table built on `page`
    // and connects the list's wordings.
    void attach(QWidget &page);

    // Fills the list with `entries` (the screen's wording of position 2).
    void fillList(const QStringList &entries);

    // Chooses the stored type (a position outside the list chooses none),
    // shows the stored texts over the type's wording and locks the boxes.
    void restore(int type, const QStringList &texts);
    // The stored texts of the current choice, in the order of the boxes; all
    // empty for a position other than 2 and 3.
    QStringList savedTexts() const;
    int type() const;
    platform::ui::ComboBox *list() const { return m_list; }
    // No beneficiary on this design: the empty entry chosen, the list locked.
    void lockOff();

    template <class Bag>
    void restoreFrom(const Bag &bag)
    {
        restore(bag.beneficiarytype(), {bag.beneficiarynamefuri(), bag.beneficiaryname(), bag.beneficiarypercentage(),
                                        bag.beneficiaryrelationship()});
    }
    template <class Bag>
    void saveInto(Bag &bag) const
    {
        const QStringList texts = savedTexts();
        bag.setBeneficiarytype(qint16(type()));
        bag.setBeneficiarynamefuri(texts[0]);
        bag.setBeneficiaryname(texts[1]);
        bag.setBeneficiarypercentage(texts[2]);
        bag.setBeneficiaryrelationship(texts[3]);
    }
    template <class Bag>
    void restoreMaturityFrom(const Bag &bag)
    {
        restore(bag.fulltermtype(), {bag.fulltermnamefuri(), bag.fulltermname(), bag.fulltermrelationship()});
    }
    template <class Bag>
    void saveMaturityInto(Bag &bag) const
    {
        const QStringList texts = savedTexts();
        bag.setFulltermtype(qint16(type()));
        bag.setFulltermnamefuri(texts[0]);
        bag.setFulltermname(texts[1]);
        bag.setFulltermrelationship(texts[2]);
    }

private:
    void connectWording(QWidget &page);
    QStringList wording() const;

    Benefit m_benefit;
    platform::ui::ComboBox *m_list = nullptr;
    std::vector<QWidget *> m_boxes;
};

} // namespace quorin
