/*
 * Fills the Excel template of a representative application from its bag, one table of rows per
 * kind of application. The form() overload for the bag's type returns a Form built once and
 * shared: template and sheet names, the body rows, and the company-use choices. run() hands a
 * TemplateJob to the kit, whose fill step writes the body to the main sheet and again to the
 * contractor's copy, then adds the rows that belong to one sheet only. formRefusal() and
 * formNames() read the same tables, so a change to a row or name reaches the checks and the
 * printing together.
 */
#include "second/writers/RepresentativeForms.h"

#include "applications/kit/BoxRows.h"
#include "applications/kit/CompanyUseRows.h"
#include "writers/kit/TemplateJob.h"

#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

#include <functional>

namespace quorin {

namespace {

namespace kit = plenora::kit;
using M = plenora::CLS_MOUSIKOMIHENSYU;

// The sheet name is shared by the six kinds: run() looks it up in whichever template is open and
// names it again in the hand-over list, so each template needs a sheet with exactly this name.
const QString kContractorCopy = QStringLiteral("保険契約者控");

using namespace Qt::StringLiterals;

// The text of `source` when `condition` holds, else "" (the row then only
// empties its shapes).
template <class Bag>
kit::Source<Bag> when(std::function<bool(const Bag &)> condition, kit::Source<Bag> source)
{
    // The condition and source are moved into the returned function, because it lives on in a
    // static table long after this call. The condition is asked again for each bag, and the source
    // is not called when it fails.
    return [condition = std::move(condition), source = std::move(source)](const Bag &bag) {
        return condition(bag) ? source(bag) : QString();
    };
}

// Gates the beneficiary's texts. Type 2 or 3 prints them; type 1, 0 or any other value gives "",
// so names still held in the bag after a change back to type 1 stay off the paper.
template <class Bag>
bool beneficiaryNamed(const Bag &bag)
{
    return bag.beneficiarytype() == 2 || bag.beneficiarytype() == 3;
}

// Gates the proxy claimant's texts in the same way: a select value of 1 prints them, while 0 or 2
// empties the shapes even if the bag still holds names.
template <class Bag>
bool proxyAttached(const Bag &bag)
{
    return bag.substituteselect() == 1;
}

// The relationship has one printed box: any code above 0 marks `box`.
template <class Bag>
kit::Source<Bag> relationshipBox(int box)
{
    // The code itself never reaches the form, only whether it is above 0. With box 8, code 3 gives
    // "8" and code 0 gives "0", which stands for no box.
    return [box](const Bag &bag) { return QString::number(bag.cMkh().keiyakusyakankei() > 0 ? box : 0); };
}

// How a kind prints the contractor's relationship: "●" in txtRelationship08,
// or (0CV) the outline of the oval picRelationship07 with the text at 7 pt.
enum class Relationship { Mark, Oval };

// The contractor block of every form, in the order of writing. The era row
// has a fourth box for 令和.
template <class Bag>
kit::Rows<Bag> contractorRows(Relationship relationship)
{
    using namespace kit;
    // These rows go into the body, so they are written on both the main sheet and the copy. The
    // name appears here only as its reading (txtPolicyholderNameFuri); the copy gets the name
    // proper from copyNames().
    Rows<Bag> rows = {
        leftBoxes<Bag>(u"txtPolicyholderPostNum0"_s, 3, common(&M::keiyakusyayubin1)),
        leftBoxes<Bag>(u"txtPolicyholderPostNum1"_s, 4, common(&M::keiyakusyayubin2)),
        whole<Bag>(u"txtPolicyholderAddressFuri"_s, common(&M::keiyakusyaadhurigana)),
        whole<Bag>(u"txtPolicyholderAddress01"_s, common(&M::keiyakusyaad1)),
        whole<Bag>(u"txtPolicyholderPhone"_s, common(&M::keiyakusyaadtel)),
        whole<Bag>(u"txtPolicyholderNameFuri"_s, common(&M::keiyakusyanmhurigana)),
    };
    // The base name carries the leading zero and the box number completes it: base
    // txtRelationship0 with box 8 is the shape txtRelationship08. Both branches print the same
    // free text, keiyakusyakankei2, and differ in the mark and the text size.
    if (relationship == Relationship::Mark) {
        rows.push_back(mark<Bag>(u"txtRelationship0"_s, 8, relationshipBox<Bag>(8)));
        rows.push_back(whole<Bag>(u"txtRelationshipOtherTx"_s, common(&M::keiyakusyakankei2)));
    } else {
        // Eight ovals are covered but the source can give only 7 or 0, so picRelationship07 is the
        // one that can be shown.
        rows.push_back(ovalMark<Bag>(u"picRelationship0"_s, 8, relationshipBox<Bag>(7)));
        rows.push_back(wholeSmall<Bag>(u"txtRelationshipOtherTx"_s, common(&M::keiyakusyakankei2)));
    }
    rows.push_back(mark<Bag>(u"txtPolicyholderGenderType0"_s, 3, common(&M::keiyakusyaseibetu)));
    rows.push_back(mark<Bag>(u"txtPolicyholderYearType0"_s, 4, common(&M::keiyakusyaseinen)));
    // The getters for year, month and day are spelled keiyasyaseinen, without the "ku" of
    // keiyakusyaseinen used for the era above. They are separate properties, so do not align the
    // spelling here.
    rows.push_back(leftBoxes<Bag>(u"txtPolicyholderYY"_s, 2, common(&M::keiyasyaseinen1)));
    rows.push_back(leftBoxes<Bag>(u"txtPolicyholderMM"_s, 2, common(&M::keiyasyaseinen2)));
    rows.push_back(leftBoxes<Bag>(u"txtPolicyholderDD"_s, 2, common(&M::keiyasyaseinen3)));
    return rows;
}

// The death beneficiary: type 1 marks box 1, types 2 and 3 box 2 and print
// the named beneficiary; `kind3Marks` false (0CV) leaves type 3 unmarked.
template <class Bag>
kit::Rows<Bag> beneficiaryRows(bool kind3Marks = true, bool smallRelationship = false)
{
    using namespace kit;
    // Wraps a text getter so that it yields its text for types 2 and 3 alone. The four texts below
    // share this one rule and therefore appear and vanish together.
    const auto named = [](QString (Bag::*getter)() const) { return when<Bag>(&beneficiaryNamed<Bag>, field(getter)); };
    // The pair {3, 2} sends type 3 to box 2, as the form has two boxes for three types. kind3Marks
    // affects this mark alone: with false, type 3 marks nothing but its name, share and
    // relationship are still printed, because beneficiaryNamed() does not look at the flag.
    Rows<Bag> rows = {
        kind3Marks ? mark<Bag>(u"txtBeneficiaryType0"_s, 2, field(&Bag::beneficiarytype), {{3, 2}})
                   : mark<Bag>(u"txtBeneficiaryType0"_s, 2, field(&Bag::beneficiarytype)),
        whole<Bag>(u"txtBeneficiaryNameFuri"_s, named(&Bag::beneficiarynamefuri)),
        whole<Bag>(u"txtBeneficiaryName"_s, named(&Bag::beneficiaryname)),
        whole<Bag>(u"txtBeneficiaryPercentage"_s, named(&Bag::beneficiarypercentage)),
        smallRelationship ? wholeSmall<Bag>(u"txtBeneficiaryRelationship"_s, named(&Bag::beneficiaryrelationship), true)
                          : whole<Bag>(u"txtBeneficiaryRelationship"_s, named(&Bag::beneficiaryrelationship)),
    };
    return rows;
}

// The designated proxy claimant, printed only when the rider is attached.
template <class Bag>
kit::Rows<Bag> proxyRows()
{
    using namespace kit;
    // Same pattern as for the beneficiary, with proxyAttached() as the condition. The select value
    // itself is not printed by these rows; a form with boxes for it adds its own row.
    const auto attached = [](QString (Bag::*getter)() const) { return when<Bag>(&proxyAttached<Bag>, field(getter)); };
    return {
        whole<Bag>(u"txtSubstituteNameFuri"_s, attached(&Bag::substitutenamefuri)),
        whole<Bag>(u"txtSubstituteName"_s, attached(&Bag::substitutename)),
        whole<Bag>(u"txtSubstituteRelationship"_s, attached(&Bag::substituterelationship)),
    };
}

// The annuity boxes of the paper form, which these products leave empty.
template <class Bag>
kit::Rows<Bag> annuityCleared()
{
    // The rows take no source, so nothing from the bag can reach these shapes. The loop adds
    // txtNenkinYear1 to txtNenkinYear4 after txtNenkinHuka, five rows in all.
    kit::Rows<Bag> rows{kit::clear<Bag>(u"txtNenkinHuka"_s)};
    for (int year = 1; year <= 4; ++year)
        rows.push_back(kit::clear<Bag>(QStringLiteral("txtNenkinYear%1").arg(year)));
    return rows;
}

// Chains row groups into one list, keeping the order of the groups and of the rows inside them,
// which is the order of writing. It lets a table mix the shared blocks with braced lists of its
// own rows.
template <class Bag>
kit::Rows<Bag> join(std::initializer_list<kit::Rows<Bag>> parts)
{
    kit::Rows<Bag> rows;
    for (const kit::Rows<Bag> &part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// A source that ignores the bag and gives the same text every time. The text is captured by value
// because the function outlives the argument it was made from.
template <class Bag>
kit::Source<Bag> constant(const QString &text)
{
    return [text](const Bag &) { return text; };
}

// The mark character as text, for rows that write it as a plain value through constant() instead
// of choosing a box by number.
const QString kMark = QString(QChar(kit::MarkCharacter));

// The declaration type and premium basis of the company-use block.
template <class Bag>
kit::Rows<Bag> selectTypeRows(int boxes)
{
    // Returns a list of one row so that 0CV can use it as its whole company-use table; the forms
    // that add a premium basis row take element [0] into a braced list. The number of boxes
    // differs by form, 4 or 2.
    return {kit::mark<Bag>(u"txtSelectType0"_s, boxes, kit::common(&M::kskokutichk))};
}
// Marks the first premium basis box whatever the entry holds: the source is a constant, so the
// bag's kshoukenryokubunchk has no effect on this row.
template <class Bag>
kit::Row<Bag> premiumBasisBox()
{
    return kit::whole<Bag>(u"txtKshoukenryokubunchk1"_s, constant<Bag>(kMark));
}

// One kind's form.
template <class Bag>
struct Form
{
    // The tables below initialise this struct by position, so the order of the fields must not
    // change without changing all six tables.
    FormNames names;
    // Written on both sheets, and the rows that formRefusal() checks. A row meant for the main
    // sheet alone does not belong here.
    kit::Rows<Bag> body;
    // Written on the main sheet only, after the body and before the kit's common company-use
    // fields.
    kit::Rows<Bag> companyUseChoices;
    // 0CV renames its base-date shapes once written.
    bool renameDates = false;
};

// --- the six forms -----------------------------------------------------------
// clang-format off

const Form<CLS_MOUSIKOMICTHENSYU> &form(const CLS_MOUSIKOMICTHENSYU &)
{
    using Bag = CLS_MOUSIKOMICTHENSYU;
    using namespace kit;
    // Built at the first call and reused for every later bag, which is why the parameter has no
    // name: a row may keep getters and constants but never a value from one bag. This form has no
    // beneficiary block, so it joins only the contractor and proxy rows before its own.
    static const Form<Bag> f{
        {u"代表申込書_ガン治療保険.xls"_s, u"代表申込書_ガン治療保険"_s},
        join<Bag>({contractorRows<Bag>(Relationship::Mark), proxyRows<Bag>(), {
            mark<Bag>(u"txtPaymentTerms"_s, 3, field(&Bag::paymentterms)),
            mark<Bag>(u"txtPaymentType"_s, 4, field(&Bag::paymenttype)),
            rightBoxes<Bag>(u"txtContract01payMon"_s, 2, field(&Bag::contract01payMon), RightFit::SurplusInBoxOne),
            rightBoxes<Bag>(u"txtContract02payMon"_s, 2, field(&Bag::contract02payMon), RightFit::SurplusInBoxOne),
            markWhenOne<Bag>(u"txtContract03TypeChk"_s, field(&Bag::contract03typechk)),
            rightBoxes<Bag>(u"txtPremiumTotal"_s, 9, field(&Bag::premiumtotal), RightFit::SurplusInBoxOne),
        }}),
        // The CT form lists one declaration type only: its box is always marked.
        {whole<Bag>(u"txtSelectType01"_s, constant<Bag>(kMark)), premiumBasisBox<Bag>()},
    };
    return f;
}

const Form<CLS_MOUSIKOMI09BHENSYU> &form(const CLS_MOUSIKOMI09BHENSYU &)
{
    using Bag = CLS_MOUSIKOMI09BHENSYU;
    using namespace kit;
    // Passed for the amounts. The age row below leaves it out and takes the default fit of
    // rightBoxes.
    constexpr auto surplus = RightFit::SurplusInBoxOne;
    static const Form<Bag> f{
        {u"代表申込書_入院保障保険（終身型09）.xls"_s, u"代表申込書_入院保障保険（終身型09）"_s},
        join<Bag>({contractorRows<Bag>(Relationship::Mark), {
            mark<Bag>(u"txtSubstituteSelect0"_s, 2, field(&Bag::substituteselect)),
        }, proxyRows<Bag>(), {
            mark<Bag>(u"txtPaymentTerms"_s, 3, field(&Bag::paymentterms)),
            mark<Bag>(u"txtPaymentType"_s, 4, field(&Bag::paymenttype)),
            // The printed ring around 終身.
            ovalMark<Bag>(u"txtContract01termChk"_s, 1, field(&Bag::contract01termchk)),
            rightBoxes<Bag>(u"txtContract01age"_s, 2, field(&Bag::contract01term)),
            rightBoxes<Bag>(u"txtContract01payMon"_s, 2, field(&Bag::contract01payMon), surplus),
            rightBoxes<Bag>(u"txtContract02payMon"_s, 2, field(&Bag::contract02payMon), surplus),
            rightBoxes<Bag>(u"txtContract03payMon"_s, 3, field(&Bag::contract03payMon), surplus),
            rightBoxes<Bag>(u"txtContract04payMon"_s, 3, field(&Bag::contract04paymon), surplus),
            rightBoxes<Bag>(u"txtContract05payMon"_s, 3, field(&Bag::contract05payMon), surplus),
            rightBoxes<Bag>(u"txtContract06payMon"_s, 2, field(&Bag::contract06paymon), surplus),
            markWhenOne<Bag>(u"txtSpecialProvideChk1"_s, field(&Bag::specialcontract01yes)),
            markWhenOne<Bag>(u"txtSpecialProvideChk2"_s, field(&Bag::specialcontract02yes)),
            markWhenOne<Bag>(u"txtSpecialProvideChk3"_s, field(&Bag::specialcontract03yes)),
            markWhenOne<Bag>(u"txtSpecialProvideChk4"_s, field(&Bag::specialcontract04yes)),
            markWhenOne<Bag>(u"txtSpecialProvideChk5"_s, field(&Bag::specialcontract05yes)),
        }, beneficiaryRows<Bag>(), {
            rightBoxes<Bag>(u"txtPremiumTotal"_s, 9, field(&Bag::premiumtotal), surplus),
        }}),
        {selectTypeRows<Bag>(4)[0], premiumBasisBox<Bag>()},
    };
    return f;
}

const Form<CLS_MOUSIKOMIWLM09AHENSYU> &form(const CLS_MOUSIKOMIWLM09AHENSYU &)
{
    using Bag = CLS_MOUSIKOMIWLM09AHENSYU;
    using namespace kit;
    constexpr auto surplus = RightFit::SurplusInBoxOne;
    static const Form<Bag> f{
        {u"代表申込書_終身医療（09）.xls"_s, u"代表申込書_終身医療（09）"_s},
        join<Bag>({contractorRows<Bag>(Relationship::Mark), beneficiaryRows<Bag>(), proxyRows<Bag>(), {
            mark<Bag>(u"txtInsuranceSelect"_s, 2, field(&Bag::insuranceselect)),
            mark<Bag>(u"txtPaymentTerms"_s, 3, field(&Bag::paymentterms)),
            mark<Bag>(u"txtPaymentType"_s, 4, field(&Bag::paymenttype)),
            markWhenOne<Bag>(u"txtContract01TypeChk"_s, field(&Bag::contract01termchk)),
            rightBoxes<Bag>(u"txtContract01age"_s, 2, field(&Bag::contract01term)),
            rightBoxes<Bag>(u"txtContract01payMon"_s, 3, field(&Bag::contract01payMon), surplus),
            rightBoxes<Bag>(u"txtContract02payMon"_s, 3, field(&Bag::contract02payMon), surplus),
            rightBoxes<Bag>(u"txtContract03payMon"_s, 3, field(&Bag::contract03payMon), surplus),
            rightBoxes<Bag>(u"txtContract04payMon"_s, 2, field(&Bag::contract04paymon), surplus),
            markWhenOne<Bag>(u"txtContract05returnMonChk"_s, field(&Bag::contract05typechk)),
            markWhenOne<Bag>(u"txtContract05payMonChk"_s, field(&Bag::contract05termchk)),
            rightBoxes<Bag>(u"txtContract05age"_s, 2, field(&Bag::contract05term)),
            rightBoxes<Bag>(u"txtContract05payMon"_s, 3, field(&Bag::contract05payMon), surplus),
            markWhenOne<Bag>(u"txtContract06payMonChk"_s, field(&Bag::contract06termchk)),
            rightBoxes<Bag>(u"txtContract06age"_s, 2, field(&Bag::contract06term)),
            rightBoxes<Bag>(u"txtContract06payMon"_s, 2, field(&Bag::contract06paymon), surplus),
            // Line 07 is saved but never printed.
            clear<Bag>(u"txtContract07periodAge"_s, 2),
            clear<Bag>(u"txtContract07payMon"_s, 4),
            rightBoxes<Bag>(u"txtContract08periodAge"_s, 2, field(&Bag::contract08age)),
            rightBoxes<Bag>(u"txtContract08payMon"_s, 4, field(&Bag::contract08paymon), surplus),
            markWhenOne<Bag>(u"txtSpecialProvideChk1"_s, field(&Bag::specialcontract01yes)),
            markWhenOne<Bag>(u"txtSpecialProvideChk2"_s, field(&Bag::specialcontract02yes)),
            markWhenOne<Bag>(u"txtSpecialProvideChk3"_s, field(&Bag::specialcontract03yes)),
        }, annuityCleared<Bag>(), {
            rightBoxes<Bag>(u"txtPremiumTotal"_s, 9, field(&Bag::premiumtotal), surplus),
        }}),
        {selectTypeRows<Bag>(4)[0], premiumBasisBox<Bag>()},
    };
    return f;
}

const Form<CLS_MOUSIKOMIWLM12HENSYU> &form(const CLS_MOUSIKOMIWLM12HENSYU &)
{
    using Bag = CLS_MOUSIKOMIWLM12HENSYU;
    using namespace kit;
    constexpr auto surplus = RightFit::SurplusInBoxOne;
    // The day-count type: box 1 for "30" exactly, box 2 for anything else.
    const Source<Bag> kata = [](const Bag &bag) {
        // The comparison is with the whole text: "30" gives box 1, while "60" and also an empty
        // contract give box 2, so one of the two boxes is marked even when nothing was entered.
        return bag.contract() == u"30" ? QStringLiteral("1") : QStringLiteral("2");
    };
    static const Form<Bag> f{
        {u"代表申込書_無解約終身医療保険(12).xls"_s, u"代表申込書_無解約終身医療保険(12)"_s},
        join<Bag>({contractorRows<Bag>(Relationship::Mark), beneficiaryRows<Bag>(), proxyRows<Bag>(), {
            mark<Bag>(u"txtPaymentTerms"_s, 3, field(&Bag::paymentterms)),
            mark<Bag>(u"txtPaymentType"_s, 4, field(&Bag::paymenttype)),
            markWhenOne<Bag>(u"txtContract01TypeChk"_s, field(&Bag::contract01termchk)),
            mark<Bag>(u"picKata0"_s, 2, kata),
            rightBoxes<Bag>(u"txtContract01payMon"_s, 2, field(&Bag::contract01payMon), surplus),
            rightBoxes<Bag>(u"txtContract02age"_s, 2, field(&Bag::contract02age)),
            rightBoxes<Bag>(u"txtContract02payMon"_s, 2, field(&Bag::contract02payMon), surplus),
            markWhenOne<Bag>(u"chkContract03returnMonChk"_s, field(&Bag::contract03typechk)),
            markWhenOne<Bag>(u"chkContract04returnMonChk"_s, field(&Bag::contract04typechk)),
            rightBoxes<Bag>(u"txtContract05payMon"_s, 3, field(&Bag::contract05payMon), surplus),
            markWhenOne<Bag>(u"chkContract06returnMonChk"_s, field(&Bag::contract06termchk)),
            rightBoxes<Bag>(u"txtPremiumTotal"_s, 9, field(&Bag::premiumtotal), surplus),
        }}),
        {selectTypeRows<Bag>(2)[0], premiumBasisBox<Bag>()},
    };
    return f;
}

const Form<CLS_MOUSIKOMIDIHENSYU> &form(const CLS_MOUSIKOMIDIHENSYU &)
{
    using Bag = CLS_MOUSIKOMIDIHENSYU;
    using namespace kit;
    constexpr auto surplus = RightFit::SurplusInBoxOne;
    // Gives the full-term recipient's texts the same rule as the beneficiary's: types 2 and 3
    // print them, other types empty them. The mark row maps 3 to box 2 to match, so type 3 marks
    // box 2 and prints the name.
    const auto fullTermNamed = [](QString (Bag::*getter)() const) {
        return when<Bag>([](const Bag &bag) { return bag.fulltermtype() == 2 || bag.fulltermtype() == 3; },
                         field(getter));
    };
    // Lines 02 to 08: age, term (lines 03 and 04 have none) and amount.
    const auto line = [](const char16_t *age, QString (Bag::*ageOf)() const, const char16_t *term,
                         QString (Bag::*termOf)() const, const char16_t *amount, QString (Bag::*amountOf)() const,
                         int boxes) {
        // Makes two or three rows for one contract line. Ages and terms have two boxes; the caller
        // gives the number for the amount, since it varies from 3 to 5 between lines.
        Rows<Bag> rows{rightBoxes<Bag>(QString::fromUtf16(age), 2, field(ageOf))};
        if (term)
            rows.push_back(rightBoxes<Bag>(QString::fromUtf16(term), 2, field(termOf)));
        rows.push_back(rightBoxes<Bag>(QString::fromUtf16(amount), boxes, field(amountOf), RightFit::SurplusInBoxOne));
        return rows;
    };
    // contract01termchk feeds two rows: value 1 marks txtContract01TypeChk and box 1 of
    // txtContract01TermChk, value 2 marks only box 2 of the latter. The product box is fixed at 4
    // of 6 and the premium basis at 1 of 2, so neither follows the bag.
    static const Form<Bag> f{
        {u"代表申込書_生活障害保障型定期保険.xls"_s, u"代表申込書_生活障害保障型定期保険"_s},
        join<Bag>({contractorRows<Bag>(Relationship::Mark), beneficiaryRows<Bag>(), {
            mark<Bag>(u"txtFullTermType0"_s, 2, field(&Bag::fulltermtype), {{3, 2}}),
            whole<Bag>(u"txtFullTermNameFuri"_s, fullTermNamed(&Bag::fulltermnamefuri)),
            whole<Bag>(u"txtFullTermName"_s, fullTermNamed(&Bag::fulltermname)),
            whole<Bag>(u"txtFullTermRelationship"_s, fullTermNamed(&Bag::fulltermrelationship)),
        }, proxyRows<Bag>(), {
            // The product box of the sheet is DI's own, whatever the entry holds.
            fixedMark<Bag>(u"txtInsuranceSelect"_s, 6, 4),
            mark<Bag>(u"txtPaymentTerms"_s, 4, field(&Bag::paymentterm)),
            mark<Bag>(u"txtPaymentType"_s, 4, field(&Bag::paymenttype)),
            markWhenOne<Bag>(u"txtContractDateYes"_s, field(&Bag::contractdateyes)),
            markWhenOne<Bag>(u"txtSpecialContractYes"_s, field(&Bag::specialcontractyes)),
        }, annuityCleared<Bag>(), {
            // The payment-term mark, not contract01typechk, which is not printed.
            markWhenOne<Bag>(u"txtContract01TypeChk"_s, field(&Bag::contract01termchk)),
            rightBoxes<Bag>(u"txtContract01age"_s, 2, field(&Bag::contract01age)),
            mark<Bag>(u"txtContract01TermChk"_s, 2, field(&Bag::contract01termchk)),
            rightBoxes<Bag>(u"txtContract01term"_s, 2, field(&Bag::contract01term)),
            rightBoxes<Bag>(u"txtContract01payMon"_s, 7, field(&Bag::contract01payMon), surplus),
        },
        line(u"txtContract02age", &Bag::contract02age, u"txtContract02term", &Bag::contract02term, u"txtContract02payMon", &Bag::contract02payMon, 4),
        line(u"txtContract03age", &Bag::contract03age, nullptr, nullptr, u"txtContract03payMon", &Bag::contract03payMon, 5),
        line(u"txtContract04age", &Bag::contract04age, nullptr, nullptr, u"txtContract04payMon", &Bag::contract04paymon, 5),
        line(u"txtContract05age", &Bag::contract05age, u"txtContract05term", &Bag::contract05term, u"txtContract05payMon", &Bag::contract05payMon, 3),
        line(u"txtContract06age", &Bag::contract06age, u"txtContract06term", &Bag::contract06term, u"txtContract06payMon", &Bag::contract06paymon, 4),
        line(u"txtContract07age", &Bag::contract07age, u"txtContract07term", &Bag::contract07term, u"txtContract07payMon", &Bag::contract07paymon, 3),
        line(u"txtContract08age", &Bag::contract08age, u"txtContract08term", &Bag::contract08term, u"txtContract08payMon", &Bag::contract08paymon, 3),
        {
            clear<Bag>(u"txtDI01Type"_s, 8),
            clear<Bag>(u"txtDI02Type"_s, 10),
            rightBoxes<Bag>(u"txtPremiumTotal"_s, 9, field(&Bag::premiumtotal), surplus),
            whole<Bag>(u"txtPremiumPayNum"_s, field(&Bag::premiumpaynum)),
            amountBoxes<Bag>(u"txtPremiumCom"_s, 9, field(&Bag::premiumcom), u"前納保険料"_s),
        }}),
        {selectTypeRows<Bag>(2)[0], fixedMark<Bag>(u"txtKshoukenryokubunchk"_s, 2, 1)},
    };
    return f;
}

const Form<CLS_MOUSIKOMI0CVHENSYU> &form(const CLS_MOUSIKOMI0CVHENSYU &)
{
    using Bag = CLS_MOUSIKOMI0CVHENSYU;
    using namespace kit;
    // The annuity period's oval: 3年, 4年, 5年 or 10年 exactly.
    const Source<Bag> period = [](const Bag &bag) {
        const QString &p = bag.nenkinkikan();
        // Whole texts are compared, unit included: "10年" gives 4, but "10", "6年" or an empty
        // period gives 0 and no oval is chosen.
        const int box = p == u"3年" ? 1 : p == u"4年" ? 2 : p == u"5年" ? 3 : p == u"10年" ? 4 : 0;
        return QString::number(box);
    };
    // The 0CV form marks its choices with ovals (the outline shown).
    const auto oval = [](const char16_t *base, int count, Source<Bag> source) {
        // Shortens the table below. A count of 1 serves the yes/no choices, where value 1 is the
        // only one with an oval.
        return ovalMark<Bag>(QString::fromUtf16(base), count, std::move(source));
    };
    // The sheet name differs from the file name here; in the other five tables it is the file name
    // without .xls. The two beneficiary arguments leave type 3 unmarked and print the relationship
    // small. The company-use list has no premium basis row, and the final true asks for the
    // renamed date shapes.
    static const Form<Bag> f{
        {u"代表申込書_無解約払いもどし金型定期保険.xls"_s, u"代表申込書_0CV"_s},
        join<Bag>({contractorRows<Bag>(Relationship::Oval), beneficiaryRows<Bag>(false, true), proxyRows<Bag>(), {
            oval(u"picPaymentTerms", 3, field(&Bag::paymentterm)),
            oval(u"picPaymentType", 4, field(&Bag::paymenttype)),
            oval(u"picContractDateYes", 1, field(&Bag::contractdateyes)),
            oval(u"picSpecialContractYes", 1, field(&Bag::specialcontractyes)),
            // The amounts are refused, never cut, when longer than their boxes.
            rightBoxes<Bag>(u"txtContract01Term"_s, 2, field(&Bag::contract01term)),
            amountBoxes<Bag>(u"txtContract01payMon"_s, 4, field(&Bag::contract01payMon), u"主契約の保険金額"_s),
            rightBoxes<Bag>(u"txtContract02Term"_s, 2, field(&Bag::contract02term)),
            amountBoxes<Bag>(u"txtContract02payMon"_s, 3, field(&Bag::contract02payMon), u"特約の保険金額"_s),
            oval(u"picNenkinTokuhuka", 1, field(&Bag::nenkintokuyakuhuka)),
            oval(u"picNenkinKikan", 4, period),
            amountBoxes<Bag>(u"txtPremiumTotal"_s, 9, field(&Bag::premiumtotal), u"合計保険料"_s),
            whole<Bag>(u"txtPremiumPayNum"_s, field(&Bag::premiumpaynum)),
            amountBoxes<Bag>(u"txtPremiumCom"_s, 9, field(&Bag::premiumcom), u"前納保険料"_s),
        }}),
        selectTypeRows<Bag>(2),
        true,
    };
    return f;
}

// clang-format on

// The base dates and the version, renamed with "_" once written when the
// form asks for it.
template <class Bag>
const kit::Rows<Bag> &baseDates(bool rename)
{
    using namespace kit;
    // Builds either variant from one list of shapes, so the two cannot drift apart: three rows
    // plain, six with renaming.
    const auto rows = [](bool renamed) {
        Rows<Bag> r;
        for (const auto &[shape, getter] :
             {std::pair{u"txtkeisankijunbi1", &M::keisankijunbi1}, std::pair{u"txtkeisankijunbi2", &M::keisankijunbi2},
              std::pair{u"txtplenoraver", &M::plenoraver}}) {
            r.push_back(whole<Bag>(QString::fromUtf16(shape), common(getter)));
            // The rename comes directly after the write to the same shape. The other way round,
            // the write would look for a name the shape no longer has.
            if (renamed)
                r.push_back(kit::rename<Bag>(QString::fromUtf16(shape)));
        }
        return r;
    };
    // Both variants are built at the first call for a bag type, whichever is asked for, and live
    // until the program ends, so the returned reference stays valid.
    static const Rows<Bag> plain = rows(false);
    static const Rows<Bag> renamed = rows(true);
    return rename ? renamed : plain;
}

// The contractor's names on the copy: the corporation only for a corporate
// contractor (sex 3), the contractor's name always.
template <class Bag>
const kit::Rows<Bag> &copyNames()
{
    using namespace kit;
    static const Rows<Bag> rows = {
        whole<Bag>(u"txtPolicyholderName1"_s,
                   [](const Bag &bag) {
                       // Any other contractor gets an empty text instead of no row, so the shape
                       // is emptied and a corporation name left in the bag is not printed.
                       return bag.cMkh().keiyakusyaseibetu() == 3 ? bag.cMkh().keiyakuhozinnm() : QString();
                   }),
        whole<Bag>(u"txtPolicyholderName2"_s, common(&M::keiyakusyanm)),
    };
    return rows;
}

// The common path of the six writeForm() overloads. The type of the bag selects the table, and the
// result is whatever runTemplate() reports.
template <class Bag>
bool run(platform::excel::Application &excel, const QString &bookName, const Bag &bag)
{
    const Form<Bag> &f = form(bag);
    kit::TemplateJob job;
    job.fileName = f.names.templateFile;
    // The function holds references to the bag and the table, so the job must not be kept beyond
    // this call. It has no failure result of its own: it returns true once both sheets are filled.
    job.fill = [&](platform::excel::Workbook &tpl) {
        // The main sheet: body, company-use block, base dates.
        platform::excel::Worksheet &main = tpl.Sheets(f.names.mainSheet);
        main.Select();
        kit::fill(main, f.body, bag);
        kit::fill(main, f.companyUseChoices, bag);
        kit::fill(main, kit::companyUseFields<Bag>(), bag);
        // Last on the main sheet, as this step may rename the shapes it has written. The copy has
        // shapes of its own and gets its own pass below.
        kit::fill(main, baseDates<Bag>(f.renameDates), bag);
        // The contractor's copy: the same body, the names, base dates.
        platform::excel::Worksheet &copy = tpl.Sheets(kContractorCopy);
        copy.Select();
        // The copy gets the same body from the same bag, so the two sheets agree; the company-use
        // rows are left out of it.
        kit::fill(copy, f.body, bag);
        kit::fill(copy, copyNames<Bag>(), bag);
        kit::fill(copy, baseDates<Bag>(f.renameDates), bag);
        return true;
    };
    job.handOver = {{f.names.mainSheet, 1}, {kContractorCopy, 2}};
    job.password = platform::settings::workbookPassword();
    job.failure = kit::OnFailure::CloseAndQuit;
    return kit::runTemplate(excel, bookName, job);
}

} // namespace

// Runs the kit's refusal check over the body rows without opening Excel. The amountBoxes rows of
// these tables all sit in the bodies, so they are covered; company-use choices, names on the copy
// and base dates are not passed.
template <class Bag>
QString formRefusal(const Bag &bag)
{
    return kit::refusalOf(form(bag).body, bag, QStringLiteral("代表申込書"));
}
// The template is defined in this source file, so callers elsewhere can link only to the kinds
// instantiated here. A new kind needs its own line.
template QString formRefusal(const CLS_MOUSIKOMICTHENSYU &);
template QString formRefusal(const CLS_MOUSIKOMI09BHENSYU &);
template QString formRefusal(const CLS_MOUSIKOMIWLM09AHENSYU &);
template QString formRefusal(const CLS_MOUSIKOMIWLM12HENSYU &);
template QString formRefusal(const CLS_MOUSIKOMIDIHENSYU &);
template QString formRefusal(const CLS_MOUSIKOMI0CVHENSYU &);

// Returns a copy of the names; the bag's contents are not read, its type alone picks the table, so
// a default bag does as well. A new kind needs an overload here, one of form() and one of
// writeForm().
FormNames formNames(const CLS_MOUSIKOMICTHENSYU &bag) { return form(bag).names; }
FormNames formNames(const CLS_MOUSIKOMI09BHENSYU &bag) { return form(bag).names; }
FormNames formNames(const CLS_MOUSIKOMIWLM09AHENSYU &bag) { return form(bag).names; }
FormNames formNames(const CLS_MOUSIKOMIWLM12HENSYU &bag) { return form(bag).names; }
FormNames formNames(const CLS_MOUSIKOMIDIHENSYU &bag) { return form(bag).names; }
FormNames formNames(const CLS_MOUSIKOMI0CVHENSYU &bag) { return form(bag).names; }

// The overloads keep run() and the tables private to this file while callers pass their own bag
// type. The bag is used by reference throughout the call and is not changed.
bool writeForm(platform::excel::Application &excel, const QString &bookName, const CLS_MOUSIKOMICTHENSYU &bag)
{
    return run(excel, bookName, bag);
}
bool writeForm(platform::excel::Application &excel, const QString &bookName, const CLS_MOUSIKOMI09BHENSYU &bag)
{
    return run(excel, bookName, bag);
}
bool writeForm(platform::excel::Application &excel, const QString &bookName, const CLS_MOUSIKOMIWLM09AHENSYU &bag)
{
    return run(excel, bookName, bag);
}
bool writeForm(platform::excel::Application &excel, const QString &bookName, const CLS_MOUSIKOMIWLM12HENSYU &bag)
{
    return run(excel, bookName, bag);
}
bool writeForm(platform::excel::Application &excel, const QString &bookName, const CLS_MOUSIKOMIDIHENSYU &bag)
{
    return run(excel, bookName, bag);
}
// The call is the same for 0CV; its ovals, smaller texts and renamed date shapes come entirely
// from its table, so run() needs no special case.
bool writeForm(platform::excel::Application &excel, const QString &bookName, const CLS_MOUSIKOMI0CVHENSYU &bag)
{
    return run(excel, bookName, bag);
}

} // namespace quorin
