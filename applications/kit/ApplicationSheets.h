#pragma once

#include "applications/common/ApplicationBag.h"
#include "applications/common/CLS_MOUSIKOMIHENSYU.h"
#include "applications/kit/BoxRows.h"
#include "applications/kit/CompanyUseRows.h"
#include "writers/kit/TemplateJob.h"

#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What the paper application forms of the main program's products print
// alike, as row tables over any product bag (the bag's page-2 fields carry
// the same names in every product: beneficiarytype, substitutename …), and
// the run that fills the application sheet, the contractor's copy and the
// insured's copy of a template and hands them over.
//
//   static const kit::Rows<Bag> body = kit::concat<Bag>({kit::personRows<Bag>(), kit::beneficiaryRows<Bag>(), …});
//   kit::ApplicationSheets<Bag> sheets{u"申込書_….xls"_s, u"申込書_…"_s, &body, &companyUse};
//   return kit::writeApplication(objExcel, strSaveFileName, bag, sheets, creditCard);
namespace plenora::kit {

// Rows in the order of the given tables.
template <class Data>
Rows<Data> concat(std::initializer_list<Rows<Data>> tables)
{
    Rows<Data> all;
    for (const Rows<Data> &t : tables)
        all.insert(all.end(), t.begin(), t.end());
    return all;
}

// How a paper form shows the relationship, the guardian and the insured's
// income bracket: "●" in a row of boxes (txtRelationship0 …), or an outline
// around the printed choice (picRelationship0 …), where no income bracket
// is ever marked.
enum class PersonMarks { Text, Outline };

// The contractor, the guardian and the insured (page 1 of the entry forms):
// postal boxes left to right, the relationship mark of 8 boxes with
// 雇用主（個人事業主） (code 9) on the box of 法人, the eras with 令和 (the
// contractor's 4 boxes 大正 … 令和; the insured's era kept as the text of its
// position, "1" 昭和 … "3" 令和), the small relationship texts at 7 points.
template <class Bag>
Rows<Bag> personRows(PersonMarks marks = PersonMarks::Text)
{
    const bool outline = marks == PersonMarks::Outline;
    const auto choice = [outline](const QString &text, const QString &pic, int count, Source<Bag> source,
                                  std::vector<std::pair<int, int>> extra = {}) {
        return outline ? outlineMark<Bag>(pic, count, std::move(source), std::move(extra))
                       : mark<Bag>(text, count, std::move(source), std::move(extra));
    };
    using M = CLS_MOUSIKOMIHENSYU;
    using namespace Qt::StringLiterals;
    // clang-format off
    return {
        leftBoxes<Bag>(u"txtPolicyholderPostNum0"_s, 3, common(&M::keiyakusyayubin1)),
        leftBoxes<Bag>(u"txtPolicyholderPostNum1"_s, 4, common(&M::keiyakusyayubin2)),
        whole<Bag>(u"txtPolicyholderAddressFuri"_s, common(&M::keiyakusyaadhurigana)),
        whole<Bag>(u"txtPolicyholderAddress01"_s, common(&M::keiyakusyaad1)),
        whole<Bag>(u"txtPolicyholderPhone"_s, common(&M::keiyakusyaadtel)),
        whole<Bag>(u"txtPolicyholderNameFuri"_s, common(&M::keiyakusyanmhurigana)),
        choice(u"txtRelationship0"_s, u"picRelationship0"_s, 8, common(&M::keiyakusyakankei), {{9, 7}}),
        wholeSmall<Bag>(u"txtRelationshipOtherTx"_s, common(&M::keiyakusyakankei2)),
        clear<Bag>(u"txtOfficeName"_s),
        clear<Bag>(u"txtDetailJobContents"_s),
        mark<Bag>(u"txtPolicyholderGenderType0"_s, 3, common(&M::keiyakusyaseibetu)),
        mark<Bag>(u"txtPolicyholderYearType0"_s, 4, common(&M::keiyakusyaseinen)),
        leftBoxes<Bag>(u"txtPolicyholderYY"_s, 2, common(&M::keiyasyaseinen1)),
        leftBoxes<Bag>(u"txtPolicyholderMM"_s, 2, common(&M::keiyasyaseinen2)),
        leftBoxes<Bag>(u"txtPolicyholderDD"_s, 2, common(&M::keiyasyaseinen3)),
        choice(u"txtRelationshipInfant0"_s, u"picRelationshipInfant0"_s, 3, common(&M::keiyakusyahukenc)),
        wholeSmall<Bag>(u"txtRelationshipInfantOther"_s, common(&M::keiyakusyahukenc2)),
        leftBoxes<Bag>(u"txtInsuredPostNum0"_s, 3, common(&M::hikeiyakuyubin1)),
        leftBoxes<Bag>(u"txtInsuredPostNum1"_s, 4, common(&M::hikeiyakuyubin2)),
        whole<Bag>(u"txtInsuredAddress01"_s, common(&M::hikeiyakuad2)),
        whole<Bag>(u"txtInsuredPhone"_s, common(&M::hikeiyakusyaadtel)),
        whole<Bag>(u"txtInsuredNameFuri"_s, common(&M::hikeiyakunmhurigana)),
        outline ? outlineMark<Bag>(u"picAnnualSalary0"_s, 8, nullptr)
                : mark<Bag>(u"txtAnnualSalary0"_s, 8, common(&M::hikeiyakunensyu)),
        mark<Bag>(u"txtInsuredGenderType0"_s, 2, common(&M::hikeiyakusyaseibetu)),
        mark<Bag>(u"txtInsuredYearType0"_s, 3, common(&M::hikeiyakusyaseinenu)),
        leftBoxes<Bag>(u"txtInsuredYY"_s, 2, common(&M::hikeiyakuseinen1)),
        leftBoxes<Bag>(u"txtInsuredMM"_s, 2, common(&M::hikeiyakuseinen2)),
        leftBoxes<Bag>(u"txtInsuredDD"_s, 2, common(&M::hikeiyakuseinen3)),
        whole<Bag>(u"txtInsuredAge"_s, common(&M::hikeiyakurennei)),
    };
    // clang-format on
}

// An amount for digit boxes only when it is a whole number of the boxes'
// unit: a sum that is no multiple of it ("123.4") is left for the operator to
// write by hand rather than printed with its point in a box or cut short.
template <class Bag>
Source<Bag> wholeUnits(QString (Bag::*getter)() const)
{
    return [getter](const Bag &bag) {
        const QString amount = (bag.*getter)();
        for (const QChar c : amount)
            if (c < u'0' || c > u'9')
                return QString();
        return amount;
    };
}

// The death-benefit beneficiary.
template <class Bag>
Rows<Bag> beneficiaryRows()
{
    using namespace Qt::StringLiterals;
    return {
        mark<Bag>(u"txtBeneficiaryType0"_s, 2, field(&Bag::beneficiarytype)),
        whole<Bag>(u"txtBeneficiaryNameFuri"_s, field(&Bag::beneficiarynamefuri)),
        whole<Bag>(u"txtBeneficiaryName"_s, field(&Bag::beneficiaryname)),
        whole<Bag>(u"txtBeneficiaryPercentage"_s, field(&Bag::beneficiarypercentage)),
        wholeSmall<Bag>(u"txtBeneficiaryRelationship"_s, field(&Bag::beneficiaryrelationship)),
    };
}

// The designated proxy claimant.
template <class Bag>
Rows<Bag> proxyRows()
{
    using namespace Qt::StringLiterals;
    return {
        whole<Bag>(u"txtSubstituteNameFuri"_s, field(&Bag::substitutenamefuri)),
        whole<Bag>(u"txtSubstituteName"_s, field(&Bag::substitutename)),
        wholeSmall<Bag>(u"txtSubstituteRelationship"_s, field(&Bag::substituterelationship)),
    };
}

// Payment frequency and route, and the contract-date request ("はい").
template <class Bag>
Rows<Bag> paymentRows(int frequencyBoxes)
{
    using namespace Qt::StringLiterals;
    return {
        mark<Bag>(u"txtPaymentTerms"_s, frequencyBoxes, field(&Bag::paymentterm)),
        mark<Bag>(u"txtPaymentType"_s, 4, field(&Bag::paymenttype)),
        markWhenOne<Bag>(u"txtContractDateYes"_s, field(&Bag::contractdateyes)),
    };
}

// The premium total, the advance count and the advance premium. A premium
// of ten digits or more (a single or advance premium of a large contract) is
// refused: nine boxes would print its first nine digits.
template <class Bag>
Rows<Bag> premiumRows()
{
    using namespace Qt::StringLiterals;
    return {
        amountBoxes<Bag>(u"txtPremiumTotal"_s, 9, field(&Bag::premiumtotal), u"合計保険料"_s),
        whole<Bag>(u"txtPremiumPayNum"_s, field(&Bag::premiumpaynum)),
        amountBoxes<Bag>(u"txtPremiumCom"_s, 9, field(&Bag::premiumcom), u"前納保険料"_s),
    };
}

// What keeps a product's saved entries off its application sheets, told on
// the paper "申込書": refusalOf the writer's body for `bag`, empty when every
// amount fits (or `bag` is another product's). The writers' refusal.
template <class Bag>
QString applicationRefusal(const Rows<Bag> &body, const ApplicationBag &bag)
{
    const auto *entries = dynamic_cast<const Bag *>(&bag);
    return entries ? refusalOf(body, *entries, QStringLiteral("申込書")) : QString();
}

// The company-use block (会社使用): the handling type as a mark of
// `selectBoxes`, then the block's fields (companyUseFields).
template <class Bag>
Rows<Bag> companyUseRows(int selectBoxes)
{
    using M = CLS_MOUSIKOMIHENSYU;
    using namespace Qt::StringLiterals;
    return concat<Bag>(
        {{mark<Bag>(u"txtSelectType0"_s, selectBoxes, common(&M::kskokutichk))}, companyUseFields<Bag>()});
}

// The base dates and the version, each renamed with "_" once written.
template <class Bag>
Rows<Bag> baseDateRows()
{
    using M = CLS_MOUSIKOMIHENSYU;
    using namespace Qt::StringLiterals;
    return {
        whole<Bag>(u"txtkeisankijunbi1"_s, common(&M::keisankijunbi1)), rename<Bag>(u"txtkeisankijunbi1"_s),
        whole<Bag>(u"txtkeisankijunbi2"_s, common(&M::keisankijunbi2)), rename<Bag>(u"txtkeisankijunbi2"_s),
        whole<Bag>(u"txtplenoraver"_s, common(&M::plenoraver)),         rename<Bag>(u"txtplenoraver"_s),
    };
}

// The names on a copy sheet: the corporation only for a corporate contractor
// (sex code 3), the contractor's and the insured's names.
template <class Bag>
Rows<Bag> copyNameRows()
{
    using M = CLS_MOUSIKOMIHENSYU;
    using namespace Qt::StringLiterals;
    return {
        whole<Bag>(u"txtPolicyholderName1"_s,
                   [](const Bag &bag) {
                       return bag.cMkh().keiyakusyaseibetu() == 3 ? bag.cMkh().keiyakuhozinnm() : QString();
                   }),
        whole<Bag>(u"txtPolicyholderName2"_s, common(&M::keiyakusyanm)),
        whole<Bag>(u"txtInsuredName"_s, common(&M::hikeiyakunm)),
    };
}

// True for a corporate contractor or an employer (relationship 7 or 9), who
// get the insured's copy too.
inline bool withInsuredCopy(const CLS_MOUSIKOMIHENSYU &record)
{
    return record.keiyakusyakankei() == 7 || record.keiyakusyakankei() == 9;
}

// An application template of three sheets: the application sheet (body,
// company-use block, base dates, "picCredit1"), the contractor's copy (body,
// names, "picCredit2" and "picCredit3", base dates) and, for relationship 7
// or 9, the insured's copy (body, names, base dates), handed over after
// sheets 1, 2 and 3 of the output workbook, and the unfilled sheets after them.
template <class Bag>
struct ApplicationSheets
{
    QString templateFile;
    QString mainSheet;
    const Rows<Bag> *body = nullptr;
    const Rows<Bag> *companyUse = nullptr;
    QString contractorCopy = QStringLiteral("保険契約者控");
    QString insuredCopy = QStringLiteral("被保険控");
    // Sheets handed over unfilled after the filled ones (a disclosure form).
    QStringList unfilledSheets = {};
};

// Runs the template for `bag` (CloseAndQuit on failure, see TemplateRun.h).
template <class Bag>
bool writeApplication(excel::Application &app, const QString &targetName, const Bag &bag,
                      const ApplicationSheets<Bag> &sheets, bool creditCard)
{
    static const Rows<Bag> dates = baseDateRows<Bag>();
    static const Rows<Bag> names = copyNameRows<Bag>();
    const bool insuredCopy = withInsuredCopy(bag.cMkh());
    TemplateJob job;
    job.fileName = sheets.templateFile;
    job.fill = [&](excel::Workbook &tpl) {
        excel::Worksheet &main = tpl.Sheets(sheets.mainSheet);
        main.Select();
        fill(main, *sheets.body, bag);
        setPictureVisible(main, QStringLiteral("picCredit1"), creditCard);
        fill(main, *sheets.companyUse, bag);
        fill(main, dates, bag);
        // A copy: the body, the names, and on the contractor's copy the credit pictures.
        const auto copy = [&](const QString &name, bool pictures) {
            excel::Worksheet &sheet = tpl.Sheets(name);
            fill(sheet, *sheets.body, bag);
            sheet.Select();
            fill(sheet, names, bag);
            if (pictures) {
                setPictureVisible(sheet, QStringLiteral("picCredit2"), creditCard);
                setPictureVisible(sheet, QStringLiteral("picCredit3"), creditCard);
            }
            fill(sheet, dates, bag);
        };
        copy(sheets.contractorCopy, true);
        if (insuredCopy)
            copy(sheets.insuredCopy, false);
        return true;
    };
    job.handOver = {{sheets.mainSheet, 1}, {sheets.contractorCopy, 2}};
    if (insuredCopy)
        job.handOver.push_back({sheets.insuredCopy, 3});
    for (const QString &sheet : sheets.unfilledSheets)
        job.handOver.push_back({sheet, int(job.handOver.size()) + 1});
    job.password = platform::settings::workbookPassword();
    job.failure = OnFailure::CloseAndQuit;
    return runTemplate(app, targetName, job);
}

} // namespace plenora::kit
