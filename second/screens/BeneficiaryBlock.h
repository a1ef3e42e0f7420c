#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace platform::ui {
class ComboBox;
class MultiLineTextBox;
class TextBox;
} // namespace platform::ui

namespace quorin {

// The death-benefit beneficiary (死亡保険金受取人) of a coverage page: the list
// cbBeneficiaryType (empty, 保険契約者様, the named designation, 労基法施行規則の
// 遺族) and four display-only boxes that the list fills with the wording of
// its choice: the named designation points to each insured's own
// application ("被保険者申込書の通り"), the survivors under the labour
// standards rules take the whole share ("100"). Kept in a bag as
// beneficiarytype (the position) and the four texts, which are saved only for
// the positions 2 and 3 and emptied for every other one.
class BeneficiaryBlock
{
public:
    struct Controls
    {
        platform::ui::ComboBox *cbBeneficiaryType = nullptr;
        platform::ui::TextBox *txtBeneficiaryNameFuri = nullptr;
        platform::ui::TextBox *txtBeneficiaryName = nullptr;
        platform::ui::TextBox *txtBeneficiaryPercentage = nullptr;
        platform::ui::MultiLineTextBox *txtBeneficiaryRelationship = nullptr;
    };

    // Builds the block on `page` with its top left at `origin` (pixels of the
    // page) and connects the list's wordings; answers its controls in their
    // order of focus.
    std::vector<QWidget *> build(QWidget &page, QPoint origin);
    const Controls &controls() const { return ui; }

    // Fills the list with `entries` (the screen's wording of position 2).
    void fillList(const QStringList &entries);

    // Chooses the stored type (a position outside the list chooses none),
    // shows the stored texts over the type's wording and locks the four boxes.
    void restore(int type, const QStringList &texts);
    // The stored texts of the current choice: the four trimmed texts for the
    // positions 2 and 3, four empty texts otherwise.
    QStringList savedTexts() const;
    int type() const;
    // No beneficiary on this kind: the empty entry chosen, the list locked.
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

private:
    std::vector<QWidget *> boxes() const;
    Controls ui;
};

} // namespace quorin
