#include "applications/lttp/CLS_MOUSIKOMILTTP.h"

#include "applications/common/ApplicationError.h"
#include "applications/kit/BoxRows.h"
#include "applications/kit/TemplateRun.h"
#include "applications/lttp/CLS_MOUSIKOMILTTPHENSYU.h"

#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

namespace plenora {

namespace {

using Bag = CLS_MOUSIKOMILTTPHENSYU;
using M = CLS_MOUSIKOMIHENSYU;

const QString kMainSheet = QStringLiteral("申込書_終身・定期・養老・介護・ガン");
const QString kContractorCopy = QStringLiteral("保険契約者控");
const QString kInsuredCopy = QStringLiteral("被保険控");

QString s(const char16_t *text) { return QString::fromUtf16(text); }

// Every field of this form is emptied first and written only when its text,
// trimmed of spaces, is not empty; digit boxes take a text of exactly their
// count, amounts stand right-aligned and a longer amount is left out, never cut.
kit::Row<Bag> text(const char16_t *shape, kit::Source<Bag> source)
{
    return kit::whole<Bag>(s(shape), std::move(source), kit::WholeWhen::NotBlank);
}
kit::Row<Bag> small(const char16_t *shape, kit::Source<Bag> source)
{
    return kit::wholeSmall<Bag>(s(shape), std::move(source), true, kit::WholeWhen::NotBlank);
}
kit::Row<Bag> digits(const char16_t *base, int count, kit::Source<Bag> source)
{
    return kit::leftBoxes<Bag>(s(base), count, std::move(source), kit::LeftFit::Exact);
}
kit::Row<Bag> amount(const char16_t *base, int count, kit::Source<Bag> source)
{
    return kit::rightBoxes<Bag>(s(base), count, std::move(source), kit::RightFit::EmptyWhenLonger);
}
kit::Row<Bag> marks(const char16_t *base, int count, kit::Source<Bag> source,
                    std::vector<std::pair<int, int>> extra = {})
{
    return kit::mark<Bag>(s(base), count, std::move(source), std::move(extra));
}
kit::Row<Bag> tick(const char16_t *shape, kit::Source<Bag> source)
{
    return kit::markWhenOne<Bag>(s(shape), std::move(source));
}
kit::Row<Bag> code(const char16_t *base, int count, QString (M::*getter)() const, int firstBox = 1)
{
    return kit::from<Bag>(firstBox, kit::leftBoxes<Bag>(s(base), count, kit::common(getter), kit::LeftFit::AtMost));
}

// The contractor, the insured and the beneficiaries: the same on all three sheets.
const kit::Rows<Bag> &personRows()
{
    using kit::common;
    using kit::field;
    // clang-format off
    static const kit::Rows<Bag> rows = {
        digits(u"txtPolicyholderPostNum0", 3, common(&M::keiyakusyayubin1)),
        digits(u"txtPolicyholderPostNum1", 4, common(&M::keiyakusyayubin2)),
        text(u"txtPolicyholderAddressFuri", common(&M::keiyakusyaadhurigana)),
        text(u"txtPolicyholderAddress01", common(&M::keiyakusyaad1)),
        text(u"txtPolicyholderPhone", common(&M::keiyakusyaadtel)),
        text(u"txtPolicyholderNameFuri", common(&M::keiyakusyanmhurigana)),
        // 雇用主（個人事業主） has no box of its own: it marks the box of 法人.
        marks(u"txtRelationship0", 8, common(&M::keiyakusyakankei), {{9, 7}}),
        small(u"txtRelationshipOtherTx", common(&M::keiyakusyakankei2)),
        text(u"txtOfficeName", common(&M::keiyakusyakinmusaki)),
        text(u"txtDetailJobContents", common(&M::keiyakusyashokumu)),
        marks(u"txtPolicyholderGenderType0", 3, common(&M::keiyakusyaseibetu)),
        // 大正, 昭和, 平成 and 令和.
        marks(u"txtPolicyholderYearType0", 4, common(&M::keiyakusyaseinen)),
        digits(u"txtPolicyholderYY", 2, common(&M::keiyasyaseinen1)),
        digits(u"txtPolicyholderMM", 2, common(&M::keiyasyaseinen2)),
        digits(u"txtPolicyholderDD", 2, common(&M::keiyasyaseinen3)),
        marks(u"txtRelationshipInfant0", 3, common(&M::keiyakusyahukenc)),
        small(u"txtRelationshipInfantOther", common(&M::keiyakusyahukenc2)),
        digits(u"txtInsuredPostNum0", 3, common(&M::hikeiyakuyubin1)),
        digits(u"txtInsuredPostNum1", 4, common(&M::hikeiyakuyubin2)),
        text(u"txtInsuredAddress01", common(&M::hikeiyakuad2)),
        text(u"txtInsuredPhone", common(&M::hikeiyakusyaadtel)),
        text(u"txtInsuredNameFuri", common(&M::hikeiyakunmhurigana)),
        marks(u"txtAnnualSalary0", 8, common(&M::hikeiyakunensyu)),
        marks(u"txtInsuredGenderType0", 2, common(&M::hikeiyakusyaseibetu)),
        // The insured's era is the text of its position ("1" 昭和, "2" 平成,
        // "3" 令和); the sheet's first era box is not the insured's and stays
        // as printed.
        kit::from<Bag>(2, marks(u"txtInsuredYearType0", 3, common(&M::hikeiyakusyaseinenu))),
        digits(u"txtInsuredYY", 2, common(&M::hikeiyakuseinen1)),
        digits(u"txtInsuredMM", 2, common(&M::hikeiyakuseinen2)),
        digits(u"txtInsuredDD", 2, common(&M::hikeiyakuseinen3)),
        text(u"txtInsuredAge", common(&M::hikeiyakurennei)),
        marks(u"txtBeneficiaryType0", 2, field(&Bag::beneficiarytype)),
        text(u"txtBeneficiaryNameFuri", field(&Bag::beneficiarynamefuri)),
        text(u"txtBeneficiaryName", field(&Bag::beneficiaryname)),
        text(u"txtBeneficiaryPercentage", field(&Bag::beneficiarypercentage)),
        small(u"txtBeneficiaryRelationship", field(&Bag::beneficiaryrelationship)),
        marks(u"txtFullTermType0", 2, field(&Bag::fulltermtype)),
        text(u"txtFullTermNameFuri", field(&Bag::fulltermnamefuri)),
        text(u"txtFullTermName", field(&Bag::fulltermname)),
        small(u"txtFullTermRelationship", field(&Bag::fulltermrelationship)),
        text(u"txtSubstituteNameFuri", field(&Bag::substitutenamefuri)),
        text(u"txtSubstituteName", field(&Bag::substitutename)),
        small(u"txtSubstituteRelationship", field(&Bag::substituterelationship)),
    };
    // clang-format on
    return rows;
}

// The product and the payment choices, up to the contract-date request.
const kit::Rows<Bag> &planRows()
{
    using kit::field;
    // clang-format off
    static const kit::Rows<Bag> rows = {
        // 終身保険 (低CV型付) is printed as 終身保険; ガン保険Ⅱ型 has no box.
        marks(u"txtInsuranceSelect", 6, field(&Bag::insuranceselect), {{7, 1}}),
        marks(u"txtPaymentTerms", 4, field(&Bag::paymentterms)),
        marks(u"txtPaymentType", 4, field(&Bag::paymenttype)),
        tick(u"txtContractDateYes", field(&Bag::contractdateyes)),
    };
    // clang-format on
    return rows;
}

// The contract table: row 01 the main contract with its three marks, rows 02 … 08.
const kit::Rows<Bag> &contractRows()
{
    using kit::field;
    // clang-format off
    static const kit::Rows<Bag> rows = {
        tick(u"txtContract01TypeChk", field(&Bag::contract01typechk)),
        amount(u"txtContract01age", 2, field(&Bag::contract01age)),
        marks(u"txtContract01TermChk", 2, field(&Bag::contract01termchk)),
        amount(u"txtContract01term", 2, field(&Bag::contract01term)),
        amount(u"txtContract01payMon", 7, field(&Bag::contract01payMon)),
        amount(u"txtContract02age", 2, field(&Bag::contract02age)),
        amount(u"txtContract02term", 2, field(&Bag::contract02term)),
        amount(u"txtContract02payMon", 4, field(&Bag::contract02payMon)),
        amount(u"txtContract03age", 2, field(&Bag::contract03age)),
        amount(u"txtContract03payMon", 5, field(&Bag::contract03payMon)),
        amount(u"txtContract04age", 2, field(&Bag::contract04age)),
        amount(u"txtContract04payMon", 5, field(&Bag::contract04paymon)),
        amount(u"txtContract05age", 2, field(&Bag::contract05age)),
        amount(u"txtContract05term", 2, field(&Bag::contract05term)),
        amount(u"txtContract05payMon", 3, field(&Bag::contract05payMon)),
        amount(u"txtContract06age", 2, field(&Bag::contract06age)),
        amount(u"txtContract06term", 2, field(&Bag::contract06term)),
        amount(u"txtContract06payMon", 4, field(&Bag::contract06paymon)),
        amount(u"txtContract07age", 2, field(&Bag::contract07age)),
        amount(u"txtContract07term", 2, field(&Bag::contract07term)),
        amount(u"txtContract07payMon", 3, field(&Bag::contract07paymon)),
        amount(u"txtContract08age", 2, field(&Bag::contract08age)),
        amount(u"txtContract08term", 2, field(&Bag::contract08term)),
        amount(u"txtContract08payMon", 3, field(&Bag::contract08paymon)),
    };
    // clang-format on
    return rows;
}

// The low-surrender-period types of both products, the annuity boxes (never
// written) and the premiums.
const kit::Rows<Bag> &premiumRows()
{
    using kit::field;
    // clang-format off
    static const kit::Rows<Bag> rows = {
        marks(u"txtLCVWLType", 8, field(&Bag::lcvwltype)),
        marks(u"txtLTTPType", 10, field(&Bag::lttptype)),
        kit::clear<Bag>(s(u"txtNenkinHuka")),
        kit::clear<Bag>(s(u"txtNenkinYear"), 4),
        amount(u"txtPremiumTotal", 9, field(&Bag::premiumtotal)),
        text(u"txtPremiumPayNum", field(&Bag::premiumpaynum)),
        amount(u"txtPremiumCom", 9, field(&Bag::premiumcom)),
    };
    // clang-format on
    return rows;
}

// The company-use block (会社使用) of the main sheet: codes left-aligned, one
// character a box, a code longer than its row left out; the provisional
// contract's account and policy number each split over one row of nine boxes.
const kit::Rows<Bag> &companyUseRows()
{
    using kit::common;
    // clang-format off
    static const kit::Rows<Bag> rows = {
        marks(u"txtSelectType0", 5, common(&M::kskokutichk)),
        marks(u"txtKshoukenryokubunchk", 2, common(&M::kshoukenryokubunchk)),
        code(u"txtkssyokugyocode", 3, &M::kssyokugyocode),
        code(u"txtkstoriatukaisyaiti", 8, &M::kstoriatukaisyaiti),
        code(u"txtkstoitiwariai", 3, &M::kstoitiwariai),
        code(u"txtkstoriatukaisyani", 8, &M::kstoriatukaisyani),
        code(u"txtkstoniwariai", 3, &M::kstoniwariai),
        digits(u"txtkskeijoucha", 1, common(&M::kskeijoucha)),
        digits(u"txtkskeijou", 1, common(&M::kskeijou)),
        code(u"txtkssanjoukai", 5, &M::kssanjoukai),
        code(u"txtkssyokaitairiten", 8, &M::kssyokaitairiten),
        code(u"txtkssyokanten", 3, &M::kssyokanten),
        digits(u"txtksmousikomikeiro", 1, common(&M::ksmousikomikeiro)),
        code(u"txtkssyukinten", 3, &M::kssyukinten),
        digits(u"txtksumukubun", 1, common(&M::ksumukubun)),
        code(u"txtkshanbaipuran", 2, &M::kshanbaipuran),
        code(u"txtkskokakubangou", 5, &M::kskokakubangou),
        code(u"txtkshosokubangou", 3, &M::kshosokubangou),
        code(u"txtksknyuukinbangou", 3, &M::ksknyuukinbangou),
        code(u"txtkszimusyoiti", 5, &M::kszimusyoiti),
        code(u"txtkszimusyoni", 5, &M::kszimusyoni),
        code(u"txtkszimusyosan", 10, &M::kszimusyosan),
        code(u"txtkskanyusyabangou", 11, &M::kskanyusyabangou),
        code(u"txtksokyakusama", 10, &M::ksokyakusama),
        digits(u"txtksmousikomikeitai", 1, common(&M::ksmousikomikeitai)),
        digits(u"txtkskeiyaku", 1, common(&M::kskeiyaku)),
        digits(u"txtksjuusyokubun", 1, common(&M::ksjuusyokubun)),
        code(u"txtksjuusyocode", 10, &M::ksjuusyocode),
        kit::clear<Bag>(s(u"txtkskarikeiyakukouza"), 9),
        code(u"txtkskarikeiyakukouza", 3, &M::kskarikeiyakukouza1),
        code(u"txtkskarikeiyakukouza", 6, &M::Kskarikeiyakukouza2, 4),
        kit::clear<Bag>(s(u"txtkskarikeiyakusyoken"), 9),
        code(u"txtkskarikeiyakusyoken", 3, &M::kskarikeiyakusyoken1),
        code(u"txtkskarikeiyakusyoken", 6, &M::kskarikeiyakusyoken2, 4),
        digits(u"txtkshubi", 1, common(&M::kshubi)),
    };
    // clang-format on
    return rows;
}

// The two base dates and the version.
const kit::Rows<Bag> &baseDateRows()
{
    using kit::common;
    // clang-format off
    static const kit::Rows<Bag> rows = {
        text(u"txtkeisankijunbi1", common(&M::keisankijunbi1)),
        text(u"txtkeisankijunbi2", common(&M::keisankijunbi2)),
        text(u"txtplenoraver", common(&M::plenoraver)),
    };
    // clang-format on
    return rows;
}

// The names at the top of a copy: the corporation only for a corporate contractor.
kit::Rows<Bag> copyNames(const char16_t *corporation, const char16_t *contractor, const char16_t *insured)
{
    using kit::common;
    return {
        text(corporation,
             [](const Bag &bag) {
                 return bag.cMkh().keiyakusyaseibetu() == 3 ? bag.cMkh().keiyakuhozinnm() : QString();
             }),
        text(contractor, common(&M::keiyakusyanm)),
        text(insured, common(&M::hikeiyakunm)),
    };
}

bool withInsuredCopy(const Bag &bag)
{
    const qint16 relationship = bag.cMkh().keiyakusyakankei();
    return relationship == 9 || relationship == 7;
}

} // namespace

CLS_MOUSIKOMILTTP::CLS_MOUSIKOMILTTP(WriterContext context)
    : m_context(std::move(context))
{
}

bool CLS_MOUSIKOMILTTP::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel,
                                               const QString &strSaveFileName, ApplicationBag &bag)
{
    auto *objMklttp = dynamic_cast<CLS_MOUSIKOMILTTPHENSYU *>(&bag);
    if (!objMklttp) {
        qCWarning(lcApplication) << "the LTTP writer was handed another product's entries";
        return false;
    }
    const Bag &data = *objMklttp;
    // The credit-card box is read as the coverage screen shows it at each picture.
    const auto credit = [this] { return m_context.creditCard && m_context.creditCard(); };

    kit::TemplateJob job;
    job.fileName = QStringLiteral("申込書_終身・定期・養老・介護・ガン.xls");
    job.fill = [&](platform::excel::Workbook &tpl) {
        // The main sheet's own fields: an error here is the run's and reaches the caller.
        platform::excel::Worksheet &main = tpl.Sheets(1);
        main.Select();
        kit::fill(main, personRows(), data);
        kit::fill(main, planRows(), data);
        kit::setPictureVisible(main, QStringLiteral("picCredit1"), credit());
        kit::fill(main, {tick(u"txtSpecialContractYes", kit::field(&Bag::specialcontractyes))}, data);
        const auto FillContractRows = [&] { kit::fill(main, contractRows(), data); };
        if (!kit::guarded("the contract rows", FillContractRows))
            return false;
        kit::fill(main, premiumRows(), data);

        const auto FillCompanyUseBlock = [&] {
            kit::fill(main, companyUseRows(), data);
            kit::fill(main, baseDateRows(), data);
        };
        if (!kit::guarded("the company-use block", FillCompanyUseBlock))
            return false;

        const auto FillContractorCopy = [&] {
            platform::excel::Worksheet &copy = tpl.Sheets(2);
            copy.Select();
            kit::fill(copy, copyNames(u"txtPolicyholderName1", u"txtPolicyholderName2", u"txtInsuredName"), data);
            kit::fill(copy, personRows(), data);
            kit::fill(copy, planRows(), data);
            kit::setPictureVisible(copy, QStringLiteral("picCredit2"), credit());
            kit::fill(copy, {tick(u"txtSpecialContractYes", kit::field(&Bag::specialcontractyes))}, data);
            kit::fill(copy, contractRows(), data);
            kit::setPictureVisible(copy, QStringLiteral("picCredit3"), credit());
            kit::fill(copy, baseDateRows(), data);
            kit::fill(copy, premiumRows(), data);
        };
        if (!kit::guarded("the contractor's copy", FillContractorCopy))
            return false;

        if (withInsuredCopy(data)) {
            const auto FillInsuredCopy = [&] {
                platform::excel::Worksheet &copy = tpl.Sheets(3);
                copy.Select();
                kit::fill(copy, copyNames(u"txtPolicyholderName4", u"txtPolicyholderName5", u"txtInsuredName2"),
                          data);
                kit::fill(copy, personRows(), data);
                kit::fill(copy, planRows(), data);
                kit::fill(copy, {tick(u"txtSpecialContractYes", kit::field(&Bag::specialcontractyes))}, data);
                kit::fill(copy, contractRows(), data);
                kit::fill(copy, premiumRows(), data);
                kit::fill(copy, baseDateRows(), data);
            };
            if (!kit::guarded("the insured's copy", FillInsuredCopy))
                return false;
        }
        return true;
    };
    job.handOver = {{kMainSheet, 1}, {kContractorCopy, 2}};
    if (withInsuredCopy(data))
        job.handOver.push_back({kInsuredCopy, 3});
    job.password = platform::settings::workbookPassword();
    job.failure = kit::OnFailure::QuitOnFalse;
    return kit::runTemplate(objExcel, strSaveFileName, job);
}

MousikomiWriterFactory lttpWriterFactory()
{
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMILTTP>(context); };
}

} // namespace plenora
