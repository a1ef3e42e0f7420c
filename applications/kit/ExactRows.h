#pragma once

#include "applications/common/CLS_MOUSIKOMIHENSYU.h"
#include "applications/kit/BoxRows.h"
#include "writers/kit/TemplateJob.h"

#include "platform/settings/Settings.h"

#include <QString>

#include <functional>

// The row tables of the application forms whose writers leave a value out
// rather than cut it to its boxes (the whole-life and term form, the medical
// forms): a free text is written only when it is not blank; digit boxes take
// a text of exactly their count; amounts stand right-aligned and a longer
// amount is refused by its name (kit::amountBoxes: the writer fails rather
// than print an application short of it, and its refusal() names it);
// company-use codes stand left-aligned, a "*" inside one leaves its box
// empty and a longer code is left out; a small text is set at 7 points only
// once written. Every table works on any product
// bag whose page-2 fields carry the common names (beneficiarytype,
// substitutename …).
//
//   static const kit::Rows<Bag> rows = kit::exact::personRows<Bag>(kit::exact::Employer::Written);
//   kit::fill(sheet, rows, bag);
namespace plenora::kit::exact {

// Rows in the order of the given tables.
template <class Bag>
Rows<Bag> join(std::initializer_list<Rows<Bag>> tables)
{
    Rows<Bag> all;
    for (const Rows<Bag> &t : tables)
        all.insert(all.end(), t.begin(), t.end());
    return all;
}

template <class Bag>
Row<Bag> text(const char16_t *shape, Source<Bag> source)
{
    return whole<Bag>(QString::fromUtf16(shape), std::move(source), WholeWhen::NotBlank);
}
template <class Bag>
Row<Bag> small(const char16_t *shape, Source<Bag> source)
{
    return wholeSmall<Bag>(QString::fromUtf16(shape), std::move(source), true, WholeWhen::NotBlank);
}
template <class Bag>
Row<Bag> digits(const char16_t *base, int count, Source<Bag> source)
{
    return leftBoxes<Bag>(QString::fromUtf16(base), count, std::move(source), LeftFit::Exact);
}
// `name` is the amount as the paper captions it ("合計保険料"), for the
// refusal of a longer one.
template <class Bag>
Row<Bag> amount(const char16_t *base, int count, Source<Bag> source, const char16_t *name)
{
    return amountBoxes<Bag>(QString::fromUtf16(base), count, std::move(source), QString::fromUtf16(name));
}
template <class Bag>
Row<Bag> marks(const char16_t *base, int count, Source<Bag> source, std::vector<std::pair<int, int>> extra = {})
{
    return mark<Bag>(QString::fromUtf16(base), count, std::move(source), std::move(extra));
}
template <class Bag>
Row<Bag> tick(const char16_t *shape, Source<Bag> source)
{
    return markWhenOne<Bag>(QString::fromUtf16(shape), std::move(source));
}
template <class Bag>
Row<Bag> code(const char16_t *base, int count, QString (CLS_MOUSIKOMIHENSYU::*getter)() const, int firstBox = 1)
{
    return from<Bag>(firstBox, leftBoxes<Bag>(QString::fromUtf16(base), count, common(getter), LeftFit::AtMost));
}

// Whether the contractor's employer and duties are printed, only emptied,
// or not on the form at all.
enum class Employer { Written, Emptied, Absent };

// The shape names of the persons on a paper form; the defaults are the names
// most forms use. A part of a postal code or an era group may start at a box
// other than 1 of its numbered family.
struct PersonShapes
{
    const char16_t *postNum = u"txtPolicyholderPostNum0";
    const char16_t *postNum2 = u"txtPolicyholderPostNum1";
    int postNum2First = 1;
    const char16_t *addressKana = u"txtPolicyholderAddressFuri";
    const char16_t *address = u"txtPolicyholderAddress01";
    const char16_t *phone = u"txtPolicyholderPhone";
    const char16_t *nameKana = u"txtPolicyholderNameFuri";
    const char16_t *relationship = u"txtRelationship0";
    const char16_t *relationshipOther = u"txtRelationshipOtherTx";
    const char16_t *office = u"txtOfficeName";
    const char16_t *duties = u"txtDetailJobContents";
    const char16_t *gender = u"txtPolicyholderGenderType0";
    const char16_t *era = u"txtPolicyholderYearType0";
    const char16_t *year = u"txtPolicyholderYY";
    const char16_t *month = u"txtPolicyholderMM";
    const char16_t *day = u"txtPolicyholderDD";
    const char16_t *guardian = u"txtRelationshipInfant0";
    const char16_t *guardianOther = u"txtRelationshipInfantOther";
    const char16_t *insuredPostNum = u"txtInsuredPostNum0";
    const char16_t *insuredPostNum2 = u"txtInsuredPostNum1";
    int insuredPostNum2First = 1;
    // The insured's first address line (hikeiyakuad1); null: not on the form.
    const char16_t *insuredAddress1 = nullptr;
    const char16_t *insuredAddress = u"txtInsuredAddress01";
    const char16_t *insuredPhone = u"txtInsuredPhone";
    const char16_t *insuredNameKana = u"txtInsuredNameFuri";
    const char16_t *salary = u"txtAnnualSalary0";
    const char16_t *insuredGender = u"txtInsuredGenderType0";
    const char16_t *insuredEra = u"txtInsuredYearType0";
    int insuredEraFirst = 2;
    const char16_t *insuredYear = u"txtInsuredYY";
    const char16_t *insuredMonth = u"txtInsuredMM";
    const char16_t *insuredDay = u"txtInsuredDD";
    const char16_t *age = u"txtInsuredAge";
};

// What a product's paper form prints of the persons beyond the boxes every
// form has.
template <class Bag>
struct PersonLayout
{
    Employer employer = Employer::Written;
    // The insured's income bracket (8 marks).
    bool annualSalary = true;
    // The guardian's relationship when it is not the three marks of the
    // guardian group.
    Rows<Bag> guardian = {};
    // The insured's era marks only the exact text of its code ("1", not " 1").
    bool insuredEraAsText = false;
    PersonShapes shapes = {};
};

// The contractor, the guardian and the insured. The relationship mark of 8
// boxes puts 雇用主（個人事業主） (code 9) on the box of 法人; the contractor's
// era group has 令和 as its box 4; the insured's era, kept as the text of its
// position ("1" 昭和, "2" 平成, "3" 令和), starts at box 2 of its group, whose
// box 1 is not the insured's and stays as printed.
template <class Bag>
Rows<Bag> personRows(const PersonLayout<Bag> &layout)
{
    using M = CLS_MOUSIKOMIHENSYU;
    const PersonShapes &n = layout.shapes;
    const Employer employer = layout.employer;
    const auto job = [employer](const char16_t *shape, QString (M::*getter)() const) {
        return employer == Employer::Written ? text<Bag>(shape, common(getter)) : clear<Bag>(QString::fromUtf16(shape));
    };
    // The birth dates: each part's two characters in its two boxes.
    const auto date = [](const char16_t *base, QString (M::*getter)() const) {
        return digits<Bag>(base, 2, common(getter));
    };
    Rows<Bag> rows = {
        digits<Bag>(n.postNum, 3, common(&M::keiyakusyayubin1)),
        from<Bag>(n.postNum2First, digits<Bag>(n.postNum2, 4, common(&M::keiyakusyayubin2))),
        text<Bag>(n.addressKana, common(&M::keiyakusyaadhurigana)),
        text<Bag>(n.address, common(&M::keiyakusyaad1)),
        text<Bag>(n.phone, common(&M::keiyakusyaadtel)),
        text<Bag>(n.nameKana, common(&M::keiyakusyanmhurigana)),
        marks<Bag>(n.relationship, 8, common(&M::keiyakusyakankei), {{9, 7}}),
        small<Bag>(n.relationshipOther, common(&M::keiyakusyakankei2)),
    };
    if (employer != Employer::Absent) {
        rows.push_back(job(n.office, &M::keiyakusyakinmusaki));
        rows.push_back(job(n.duties, &M::keiyakusyashokumu));
    }
    const Rows<Bag> guardian =
        layout.guardian.empty() ? Rows<Bag>{marks<Bag>(n.guardian, 3, common(&M::keiyakusyahukenc))} : layout.guardian;
    rows = join<Bag>(
        {rows,
         {
             marks<Bag>(n.gender, 3, common(&M::keiyakusyaseibetu)),
             marks<Bag>(n.era, 4, common(&M::keiyakusyaseinen)),
             date(n.year, &M::keiyasyaseinen1),
             date(n.month, &M::keiyasyaseinen2),
             date(n.day, &M::keiyasyaseinen3),
         },
         guardian,
         {
             small<Bag>(n.guardianOther, common(&M::keiyakusyahukenc2)),
             digits<Bag>(n.insuredPostNum, 3, common(&M::hikeiyakuyubin1)),
             from<Bag>(n.insuredPostNum2First, digits<Bag>(n.insuredPostNum2, 4, common(&M::hikeiyakuyubin2))),
         }});
    if (n.insuredAddress1)
        rows.push_back(text<Bag>(n.insuredAddress1, common(&M::hikeiyakuad1)));
    rows = join<Bag>({rows,
                      {
                          text<Bag>(n.insuredAddress, common(&M::hikeiyakuad2)),
                          text<Bag>(n.insuredPhone, common(&M::hikeiyakusyaadtel)),
                          text<Bag>(n.insuredNameKana, common(&M::hikeiyakunmhurigana)),
                      }});
    if (layout.annualSalary)
        rows.push_back(marks<Bag>(n.salary, 8, common(&M::hikeiyakunensyu)));
    // Read as text, only the plain decimal of a code marks a box.
    Source<Bag> insuredEra = common(&M::hikeiyakusyaseinenu);
    if (layout.insuredEraAsText)
        insuredEra = [insuredEra](const Bag &bag) {
            const QString code = insuredEra(bag);
            return QString::number(code.toInt()) == code ? code : QString();
        };
    const Row<Bag> era = from<Bag>(n.insuredEraFirst, marks<Bag>(n.insuredEra, 3, insuredEra));
    return join<Bag>({rows,
                      {
                          marks<Bag>(n.insuredGender, 2, common(&M::hikeiyakusyaseibetu)),
                          era,
                          date(n.insuredYear, &M::hikeiyakuseinen1),
                          date(n.insuredMonth, &M::hikeiyakuseinen2),
                          date(n.insuredDay, &M::hikeiyakuseinen3),
                          text<Bag>(n.age, common(&M::hikeiyakurennei)),
                      }});
}

// The persons of a form that has every common box, with the employer as given.
template <class Bag>
Rows<Bag> personRows(Employer employer)
{
    PersonLayout<Bag> layout;
    layout.employer = employer;
    return personRows<Bag>(layout);
}

// The death-benefit beneficiary; with `shown`, the beneficiary is printed only
// while it answers true (else its boxes are only emptied).
template <class Bag>
Rows<Bag> beneficiaryRows(std::function<bool(const Bag &)> shown = {})
{
    const auto gated = [shown](Source<Bag> source) -> Source<Bag> {
        if (!shown)
            return source;
        return [shown, source](const Bag &bag) { return shown(bag) ? source(bag) : QString(); };
    };
    return {
        marks<Bag>(u"txtBeneficiaryType0", 2, gated(field(&Bag::beneficiarytype))),
        text<Bag>(u"txtBeneficiaryNameFuri", gated(field(&Bag::beneficiarynamefuri))),
        text<Bag>(u"txtBeneficiaryName", gated(field(&Bag::beneficiaryname))),
        text<Bag>(u"txtBeneficiaryPercentage", gated(field(&Bag::beneficiarypercentage))),
        small<Bag>(u"txtBeneficiaryRelationship", gated(field(&Bag::beneficiaryrelationship))),
    };
}

// The designated proxy claimant, whenever not blank.
template <class Bag>
Rows<Bag> proxyRows()
{
    return {
        text<Bag>(u"txtSubstituteNameFuri", field(&Bag::substitutenamefuri)),
        text<Bag>(u"txtSubstituteName", field(&Bag::substitutename)),
        small<Bag>(u"txtSubstituteRelationship", field(&Bag::substituterelationship)),
    };
}

// The company-use codes (会社使用) one character a box from the left, the
// single-box codes at exactly one character, and the provisional contract's
// account and policy number each split over one row of nine boxes (part 1 in
// boxes 1 … 3, part 2 in 4 … 9, each judged by itself).
template <class Bag>
Rows<Bag> companyCodeRows()
{
    using M = CLS_MOUSIKOMIHENSYU;
    using namespace Qt::StringLiterals;
    const auto single = [](const char16_t *shape, QString (M::*getter)() const) {
        return digits<Bag>(shape, 1, common(getter));
    };
    // clang-format off
    return {
        code<Bag>(u"txtkssyokugyocode", 3, &M::kssyokugyocode),
        code<Bag>(u"txtkstoriatukaisyaiti", 8, &M::kstoriatukaisyaiti),
        code<Bag>(u"txtkstoitiwariai", 3, &M::kstoitiwariai),
        code<Bag>(u"txtkstoriatukaisyani", 8, &M::kstoriatukaisyani),
        code<Bag>(u"txtkstoniwariai", 3, &M::kstoniwariai),
        single(u"txtkskeijoucha", &M::kskeijoucha),
        single(u"txtkskeijou", &M::kskeijou),
        code<Bag>(u"txtkssanjoukai", 5, &M::kssanjoukai),
        code<Bag>(u"txtkssyokaitairiten", 8, &M::kssyokaitairiten),
        code<Bag>(u"txtkssyokanten", 3, &M::kssyokanten),
        single(u"txtksmousikomikeiro", &M::ksmousikomikeiro),
        code<Bag>(u"txtkssyukinten", 3, &M::kssyukinten),
        single(u"txtksumukubun", &M::ksumukubun),
        code<Bag>(u"txtkshanbaipuran", 2, &M::kshanbaipuran),
        code<Bag>(u"txtkskokakubangou", 5, &M::kskokakubangou),
        code<Bag>(u"txtkshosokubangou", 3, &M::kshosokubangou),
        code<Bag>(u"txtksknyuukinbangou", 3, &M::ksknyuukinbangou),
        code<Bag>(u"txtkszimusyoiti", 5, &M::kszimusyoiti),
        code<Bag>(u"txtkszimusyoni", 5, &M::kszimusyoni),
        code<Bag>(u"txtkszimusyosan", 10, &M::kszimusyosan),
        code<Bag>(u"txtkskanyusyabangou", 11, &M::kskanyusyabangou),
        code<Bag>(u"txtksokyakusama", 10, &M::ksokyakusama),
        single(u"txtksmousikomikeitai", &M::ksmousikomikeitai),
        single(u"txtkskeiyaku", &M::kskeiyaku),
        single(u"txtksjuusyokubun", &M::ksjuusyokubun),
        code<Bag>(u"txtksjuusyocode", 10, &M::ksjuusyocode),
        clear<Bag>(u"txtkskarikeiyakukouza"_s, 9),
        code<Bag>(u"txtkskarikeiyakukouza", 3, &M::kskarikeiyakukouza1),
        code<Bag>(u"txtkskarikeiyakukouza", 6, &M::Kskarikeiyakukouza2, 4),
        clear<Bag>(u"txtkskarikeiyakusyoken"_s, 9),
        code<Bag>(u"txtkskarikeiyakusyoken", 3, &M::kskarikeiyakusyoken1),
        code<Bag>(u"txtkskarikeiyakusyoken", 6, &M::kskarikeiyakusyoken2, 4),
        single(u"txtkshubi", &M::kshubi),
    };
    // clang-format on
}

// The two base dates and the version, whole texts.
template <class Bag>
const Rows<Bag> &baseDateRows()
{
    using M = CLS_MOUSIKOMIHENSYU;
    static const Rows<Bag> rows = {
        text<Bag>(u"txtkeisankijunbi1", common(&M::keisankijunbi1)),
        text<Bag>(u"txtkeisankijunbi2", common(&M::keisankijunbi2)),
        text<Bag>(u"txtplenoraver", common(&M::plenoraver)),
    };
    return rows;
}

// The names at the top of a copy sheet: the corporation only for a corporate
// contractor (sex code 3), the contractor's and the insured's names.
template <class Bag>
Rows<Bag> copyNameRows(const char16_t *corporation, const char16_t *contractor, const char16_t *insured)
{
    using M = CLS_MOUSIKOMIHENSYU;
    return {
        text<Bag>(corporation,
                  [](const Bag &bag) {
                      return bag.cMkh().keiyakusyaseibetu() == 3 ? bag.cMkh().keiyakuhozinnm() : QString();
                  }),
        text<Bag>(contractor, common(&M::keiyakusyanm)),
        text<Bag>(insured, common(&M::hikeiyakunm)),
    };
}

// The names of the contractor's copy of forms that name them 1, 2 and
// txtInsuredName, and of the copies that name them 4, 5 and txtInsuredName2.
template <class Bag>
const Rows<Bag> &copyNames12()
{
    static const Rows<Bag> rows =
        copyNameRows<Bag>(u"txtPolicyholderName1", u"txtPolicyholderName2", u"txtInsuredName");
    return rows;
}
template <class Bag>
const Rows<Bag> &copyNames45()
{
    static const Rows<Bag> rows =
        copyNameRows<Bag>(u"txtPolicyholderName4", u"txtPolicyholderName5", u"txtInsuredName2");
    return rows;
}

// True for a corporate contractor or an employer (relationship 7 or 9),
// whose application carries the insured's copy too.
inline bool withInsuredCopy(const CLS_MOUSIKOMIHENSYU &record)
{
    return record.keiyakusyakankei() == 9 || record.keiyakusyakankei() == 7;
}

// The job of an application template of three sheets: the main sheet, the
// contractor's copy "保険契約者控" and, with `insuredCopy`, the insured's copy
// `insuredSheet`, handed over after sheets 1, 2 and 3 of the output workbook
// and protected with the workbook password. The caller sets the fill.
inline TemplateJob applicationJob(const QString &fileName, const QString &mainSheet, const QString &insuredSheet,
                                  bool insuredCopy, OnFailure failure)
{
    TemplateJob job;
    job.fileName = fileName;
    job.handOver = {{mainSheet, 1}, {QStringLiteral("保険契約者控"), 2}};
    if (insuredCopy)
        job.handOver.push_back({insuredSheet, 3});
    job.password = platform::settings::workbookPassword();
    job.failure = failure;
    return job;
}

} // namespace plenora::kit::exact
