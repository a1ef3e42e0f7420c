#pragma once

#include <QString>

#include <span>

namespace platform::ui {
class Form;
}

namespace quorin {

// The rule that a box's text must keep when the focus leaves it. Every rule
// passes the empty text; a text of blanks only fails every rule.
enum class LeaveRule {
    Postal,    // exactly `a` half-width digits
    Telephone, // half-width digits and "-" only
    Range,     // half-width digits whose value lies in a … b
    Code,      // upper-case half-width letters and digits only
};

struct LeaveCheck
{
    const char16_t *box;
    LeaveRule rule;
    int a = 0;
    int b = 0;
};

// The leave checks of the representative-application screens: the postal
// code, telephone and birth-date boxes of page 1, the beneficiary's share
// and the 31 company-use boxes. A screen attaches the rows of the boxes it
// has.
std::span<const LeaveCheck> leaveChecks();

// True when `text` keeps the rule of `check`.
bool passes(const LeaveCheck &check, const QString &text);

// The rule of `box`; nullptr for a box without one.
const LeaveCheck *leaveCheckOf(QStringView box);

// The boxes that select their whole text when they get the focus: the text
// boxes of page 1 that can take the focus, those of the beneficiary and the
// proxy claimant and the 31 company-use boxes (companyUseBoxes() of the
// shared company-use page). `beneficiaryKana` false
// leaves txtBeneficiaryNameFuri out.
std::span<const char16_t *const> selectOnFocusBoxes(bool beneficiaryKana);

// Attaches the leave checks and the select-on-focus of the boxes above to the
// boxes of `form` that carry their names (a box that fails is emptied and
// keeps the focus, without a message). Call once its controls are built.
void attachBoxChecks(platform::ui::Form &form, bool beneficiaryKana);

} // namespace quorin
