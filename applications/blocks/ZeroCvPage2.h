#pragma once

#include "applications/blocks/BlocksAndBindings.h"

#include "applications/kit/PaperPicture.h"

#include "platform/ui/ControlTable.h"

#include <span>
#include <vector>

class QWidget;

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

namespace plenora::application {

// Page 2 of the application of 無解約払いもどし金型定期保険<ﾌｫﾙﾃ> (0CV): one paper
// form for the individual application of the main program and the
// representative application of a group contract in the second program, so
// both build it from one control table over one printed picture. From the
// top: the death-benefit beneficiary, the designated proxy claimant rider,
// payment frequency and route with the contract-date request, the
// living-needs rider, the main contract and the rider row 生活障害保障型逓減定期
// 保険特約 (period and amount in hundreds of thousands of yen), the
// annuity-payment rider 年金払特約 with its payment period and the special
// arrangement for the rider row, and the premiums.
//
//   ZeroCvPage2 page;                 // or a Controls struct derived from it
//   buildZeroCvPage2(*panel, page);
//   picture->setPixmap(kit::paperPicture(zeroCvPage2Paper(), picture->size()));
struct ZeroCvPage2
{
    platform::ui::ComboBox *cbBeneficiaryType = nullptr;
    platform::ui::CheckBox *chkHukasuru = nullptr;
    platform::ui::CheckBox *chkHukasinai = nullptr;
    platform::ui::ComboBox *cbPaymentTerm = nullptr;
    platform::ui::ComboBox *cbPaymentType = nullptr;
    platform::ui::CheckBox *chkContractDateYes = nullptr;
    platform::ui::CheckBox *chkSpecialContractYes = nullptr;
    platform::ui::TextBox *txtContract01Term = nullptr;
    platform::ui::TextBox *txtContract01payMon = nullptr;
    platform::ui::TextBox *txtContract02Term = nullptr;
    platform::ui::TextBox *txtContract02payMon = nullptr;
    platform::ui::CheckBox *chkNenkinTokuyauHuka = nullptr;
    platform::ui::TextBox *txtNenkinKikan = nullptr;
    platform::ui::CheckBox *chkNenkinHukaWithToku = nullptr;
    platform::ui::TextBox *txtGoukeihoukenryou = nullptr;
    platform::ui::TextBox *txtMaegarahoukenkai = nullptr;
    platform::ui::TextBox *txtMaegarahoukenryou = nullptr;
    // Every control of the page in the order of the table's rows.
    std::vector<QWidget *> rows;
};

// The page's control table: rows on the page itself (no parent row), with
// the tab indexes of the entry form's design (40 to 63).
std::span<const platform::ui::ControlSpec> zeroCvPage2Table();

// The printed page behind the boxes, in pixels of the page.
std::span<const kit::PrintedText> zeroCvPage2Paper();

// Builds the table on `page` into `controls`.
void buildZeroCvPage2(QWidget &page, ZeroCvPage2 &controls);

// The living-needs tick, the two contract rows (periods in two digits,
// amounts trimmed) and the annuity-payment rider (its period as shown,
// blanks and all), in that order.
template <class Bag>
Bindings<Bag> zeroCvContractBindings()
{
    // clang-format off
    return {
        keepNumber<Bag>(u"chkSpecialContractYes", &Bag::specialcontractyes, &Bag::setSpecialcontractyes, Kept::Tick),
        keepText<Bag>(u"txtContract01Term", &Bag::contract01term, &Bag::setContract01term, Kept::ZeroPad2),
        keepText<Bag>(u"txtContract01payMon", &Bag::contract01payMon, &Bag::setContract01payMon),
        keepText<Bag>(u"txtContract02Term", &Bag::contract02term, &Bag::setContract02term, Kept::ZeroPad2),
        keepText<Bag>(u"txtContract02payMon", &Bag::contract02payMon, &Bag::setContract02payMon),
        keepNumber<Bag>(u"chkNenkinTokuyauHuka", &Bag::nenkintokuyakuhuka, &Bag::setNenkintokuyakuhuka, Kept::Tick),
        keepText<Bag>(u"txtNenkinKikan", &Bag::nenkinkikan, &Bag::setNenkinkikan, Kept::Untrimmed),
    };
    // clang-format on
}

} // namespace plenora::application
