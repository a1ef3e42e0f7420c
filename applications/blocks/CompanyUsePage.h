#pragma once

#include "applications/blocks/BlocksAndBindings.h"

#include "applications/kit/PaperPicture.h"

#include "platform/ui/ControlTable.h"

#include <span>
#include <utility>
#include <vector>

class QWidget;

namespace plenora {

class CLS_MOUSIKOMIHENSYU;

namespace application {

// The company-use page (会社使用欄), page 3 of every application entry form of
// both programs: the declaration-type and premium-basis lists and the 31
// code boxes that the insurer's staff fill in, over the printed block of the
// paper form. The forms differ only in the entries of the two lists and in
// where the page falls in their tab order; the controls, their places, the
// picture and the way the page is kept in the common data are the same.
//
//   CompanyUsePage page = buildCompanyUsePage(*ui.Frame1[2]);
//   for (size_t i = 0; i < page.tabOrder.size(); ++i) stops.emplace_back(page.tabOrder[i], base + int(i));
//   restoreCompanyUse(this, &bag.cMkh());   // or nullptr to clear
//   saveCompanyUse(this, bag.cMkh());
struct CompanyUsePage
{
    platform::ui::ComboBox *cbSelectType = nullptr;
    platform::ui::ComboBox *cbKshoukenryokubunchk = nullptr;
    // The page's controls in their order of focus: the two lists, then the
    // 31 boxes row by row.
    std::vector<QWidget *> tabOrder;
};

// The page's control table; its rows lie on the page frame itself (no
// parent row) and carry their order of focus from 0.
std::span<const platform::ui::ControlSpec> companyUseTable();

// The printed block behind the boxes, in pixels of the page frame.
std::span<const kit::PrintedText> companyUsePaper();

// The 31 code boxes in their order of focus; each takes the empty text or
// upper-case half-width letters and digits only.
std::span<const char16_t *const> companyUseBoxes();

// Where each control is kept in the common data: the two lists as their
// positions, the boxes as their trimmed texts.
std::span<const Binding<CLS_MOUSIKOMIHENSYU>> companyUseBindings();

// Builds the page's controls on `page` (the form's third page frame); the
// form lays the picture behind them and fills the lists.
CompanyUsePage buildCompanyUsePage(QWidget &page);

// Shows `record` on the page of `form` (a stored position outside its list
// chooses no entry), or clears the page for a null record.
void restoreCompanyUse(QWidget *form, const CLS_MOUSIKOMIHENSYU *record);
// Writes the page of `form` into `record`, each box's text without the
// half-width blanks around it.
void saveCompanyUse(QWidget *form, CLS_MOUSIKOMIHENSYU &record);

} // namespace application
} // namespace plenora
