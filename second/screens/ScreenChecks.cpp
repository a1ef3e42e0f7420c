/*
 * Keeps two lists of box names, one pairing boxes with leave rules and one naming the boxes that
 * select their text on focus, and wires both to a form. attachBoxChecks walks the lists, finds the
 * controls by name and leaves the verdict on a text to passes. The lists are built on first use
 * and then kept unchanged, so the spans, pointers and references taken from them stay valid.
 */
#include "second/screens/ScreenChecks.h"

#include "applications/blocks/CompanyUsePage.h"
#include "shell/A_CommonFunction.h"

#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quorin {

namespace {

// clang-format off
constexpr std::array<const char16_t *, 17> kSelectingBoxes = {
    u"txtYubin1", u"txtYubin2", u"txtJuusyoHurigana", u"txtJuusyo1", u"txtTel", u"txtName", u"txtKankei",
    u"txtBirthYear", u"txtBirthMonth", u"txtBirthDate", u"txtBeneficiaryNameFuri", u"txtBeneficiaryName",
    u"txtBeneficiaryRelationship", u"txtBeneficiaryPercentage", u"txtSubstituteNameFuri", u"txtSubstituteName",
    u"txtSubstituteRelationship",
};
// clang-format on

std::vector<LeaveCheck> makeChecks()
{
    // clang-format off
    std::vector<LeaveCheck> checks = {
        {u"txtYubin1", LeaveRule::Postal, 3},
        {u"txtYubin2", LeaveRule::Postal, 4},
        {u"txtTel", LeaveRule::Telephone},
        {u"txtBirthYear", LeaveRule::Range, 1, 99},
        {u"txtBirthMonth", LeaveRule::Range, 1, 12},
        {u"txtBirthDate", LeaveRule::Range, 1, 31},
        {u"txtBeneficiaryPercentage", LeaveRule::Range, 1, 100},
    };
    // clang-format on
    for (const char16_t *box : plenora::application::companyUseBoxes())
        checks.push_back({box, LeaveRule::Code});
    return checks;
}

std::vector<const char16_t *> makeSelecting(bool beneficiaryKana)
{
    std::vector<const char16_t *> boxes;
    for (const char16_t *box : kSelectingBoxes) {
        // The view makes this a comparison of characters; two plain char16_t pointers would be
        // compared by address.
        if (beneficiaryKana || QStringView(box) != u"txtBeneficiaryNameFuri")
            boxes.push_back(box);
    }
    const std::span<const char16_t *const> companyUse = plenora::application::companyUseBoxes();
    boxes.insert(boxes.end(), companyUse.begin(), companyUse.end());
    return boxes;
}

} // namespace

std::span<const LeaveCheck> leaveChecks()
{
    static const std::vector<LeaveCheck> checks = makeChecks();
    return checks;
}

bool passes(const LeaveCheck &check, const QString &text)
{
    using namespace plenora;
    switch (check.rule) {
    case LeaveRule::Postal: return F_ChkNumeric(text) && F_ChkLength(text, check.a);
    case LeaveRule::Telephone: return F_ChkTelNo(text);
    case LeaveRule::Range: return F_ChkNumRange(text, check.a, check.b);
    case LeaveRule::Code: return F_ChkEisu(text);
    }
    // Reached only with a value outside the enumeration, since each named rule returns above.
    return false;
}

const LeaveCheck *leaveCheckOf(QStringView box)
{
    const std::span<const LeaveCheck> checks = leaveChecks();
    const auto found = std::find_if(checks.begin(), checks.end(),
                                    [box](const LeaveCheck &check) { return QStringView(check.box) == box; });
    return found == checks.end() ? nullptr : &*found;
}

std::span<const char16_t *const> selectOnFocusBoxes(bool beneficiaryKana)
{
    // Both variants exist side by side, so a span returned for one flag is not disturbed by a
    // later call with the other.
    static const std::vector<const char16_t *> all = makeSelecting(true);
    static const std::vector<const char16_t *> withoutKana = makeSelecting(false);
    return beneficiaryKana ? all : withoutKana;
}

void attachBoxChecks(platform::ui::Form &form, bool beneficiaryKana)
{
    for (const LeaveCheck &check : leaveChecks()) {
        auto *box = form.findChild<platform::ui::TextBox *>(QString::fromUtf16(check.box));
        // A name the form lacks, or one whose control is not a TextBox, is skipped; this lets one
        // table serve forms with different boxes.
        if (!box)
            continue;
        // The handler runs long after the loop, so `check` must refer to the static table's own
        // element; a by-value loop variable would dangle here.
        form.onValidate(box, [box, &check](bool &cancel) {
            if (!passes(check, box->text())) {
                // Emptying also frees the user: "13" in txtBirthMonth lies outside 1 … 12, so it
                // is removed and the focus held, and the now empty box passes on the next try.
                box->clear();
                cancel = true;
            }
        });
    }
    for (const char16_t *name : selectOnFocusBoxes(beneficiaryKana)) {
        // Looked up as a plain QWidget, so selection also works for a named control that is not a
        // TextBox.
        if (QWidget *box = form.findChild<QWidget *>(QString::fromUtf16(name)))
            form.selectAllOnFocus(box);
    }
}

} // namespace quorin
