#pragma once

#include "applications/blocks/BlocksAndBindings.h"
#include "applications/blocks/PageFieldControls.h"

#include "applications/DI/DIContractFields.h"

#include "applications/kit/PaperPicture.h"

#include "platform/ui/ControlTable.h"

#include <QStringView>

#include <span>
#include <vector>

class QWidget;

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

namespace plenora::application {

// Page 2 of the application of 生活障害保障型定期保険 (DI): one paper form for
// the individual application of the main program and the representative
// application of a group contract in the second program, so both build it
// from one control table over one printed picture. From the top: the
// death-benefit and the maturity beneficiary, the designated proxy claimant
// rider, the line of product, payment frequency and route, contract-date
// request and living-needs rider, the contract table (the main contract and
// rider rows 02 to 08: coverage period, payment period, amount), two
// low-surrender-period lists that belong to other products of the form, and
// the premiums.
//
//   DIPage2 page;                               // or a Controls struct derived from it
//   buildDIPage2(*panel, DIEntryForm, page);    // the controls, names as the design gives them
//   picture->setPixmap(kit::paperPicture(diPage2Paper(), picture->size()));
//   restoreBindings<Bag>(form, diContractBindings<Bag>(keeping), &bag);
struct DIPage2
{
    platform::ui::ComboBox *cbBeneficiaryType = nullptr;
    platform::ui::ComboBox *cbFullTermType = nullptr;
    platform::ui::CheckBox *chkHukasuru = nullptr;
    platform::ui::CheckBox *chkHukasinai = nullptr;
    platform::ui::ComboBox *cbInsuranceSelect = nullptr;
    platform::ui::ComboBox *cbPaymentTerm = nullptr;
    platform::ui::ComboBox *cbPaymentType = nullptr;
    platform::ui::CheckBox *chkContractDateYes = nullptr;
    platform::ui::CheckBox *chkSpecialContractYes = nullptr;
    platform::ui::CheckBox *chkContract01TypeChk = nullptr;
    platform::ui::TextBox *txtContract01age = nullptr;
    platform::ui::ComboBox *cbContract01TermChk = nullptr;
    platform::ui::TextBox *txtContract01term = nullptr;
    platform::ui::TextBox *txtContract01payMon = nullptr;
    platform::ui::TextBox *txtGoukeihoukenryou = nullptr;
    platform::ui::TextBox *txtMaegarahoukenkai = nullptr;
    platform::ui::TextBox *txtMaegarahoukenryou = nullptr;
    // Every control of the page in the order of the table's rows.
    std::vector<QWidget *> rows;
};

// What differs between the two programs' page: the names of the two
// low-surrender-period lists and how many digits the main contract's amount
// box takes.
struct DIPage2Variant
{
    QStringView lowSurrender1;
    QStringView lowSurrender2;
    int mainAmountLimit = 7;
};
// The main program's entry form frmMousikomi_DI: the amount in yen.
inline constexpr DIPage2Variant DIEntryForm{u"cbLCVWLType", u"cbLTTPType", 7};
// The second program's representative screen: the amount as its leading
// digits, one box more.
inline constexpr DIPage2Variant DIRepresentative{u"cbDI01Type", u"cbDI02Type", 8};

// The page's control table for `variant`: rows on the page itself (no
// parent row), with the tab indexes of the entry form's design (37 to 85).
std::vector<platform::ui::ControlSpec> diPage2Table(const DIPage2Variant &variant);

// The printed page behind the boxes, in pixels of the page.
std::span<const kit::PrintedText> diPage2Paper();

// Builds the table of `variant` on `page` into `controls`.
void buildDIPage2(QWidget &page, const DIPage2Variant &variant, DIPage2 &controls);

// How a program keeps the contract table in its bag.
struct DIContractKeeping
{
    Kept mainPeriods; // txtContract01age and txtContract01term
    Kept mainAmount;  // txtContract01payMon
    bool ridersSaved; // whether rows 02 to 08 are written back (else only shown)
    Kept riders;      // rows 02 to 08 when written back
};

// The living-needs tick, then the contract table in row order
// (diContractFields): line 01's coverage for life, coverage period,
// payment-period kind, payment period and amount, then rows 02 to 08.
template <class Bag>
Bindings<Bag> diContractBindings(const DIContractKeeping &k)
{
    const GroupKeeping groups[] = {{k.mainPeriods}, {k.mainAmount}, {k.riders, k.ridersSaved}};
    return fieldBindings<Bag>(diContractFields<Bag>(), groups);
}

} // namespace plenora::application
