#include "applications/DI/CLS_MOUSIKOMIDI.h"

#include "applications/common/ApplicationError.h"
#include "applications/common/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/kit/BoxRows.h"
#include "applications/kit/CompanyUseRows.h"
#include "applications/kit/TemplateRun.h"

#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

namespace plenora {

namespace {

using Bag = CLS_MOUSIKOMIDIHENSYU;
using M = CLS_MOUSIKOMIHENSYU;

const QString kMainSheet = QStringLiteral("申込書_生活障害保障型定期保険");
const QString kContractorCopy = QStringLiteral("保険契約者控");
const QString kInsuredCopy = QStringLiteral("被保険控");

QString s(const char16_t *text) { return QString::fromUtf16(text); }

// The body of every written sheet, in the order of writing.
const kit::Rows<Bag> &mainBody()
{
    using namespace kit;
    const auto left = [](const char16_t *base, int count, Source<Bag> source) {
        return leftBoxes<Bag>(s(base), count, std::move(source));
    };
    const auto right = [](const char16_t *base, int count, Source<Bag> source) {
        return rightBoxes<Bag>(s(base), count, std::move(source));
    };
    const auto text = [](const char16_t *shape, Source<Bag> source) { return whole<Bag>(s(shape), std::move(source)); };
    const auto small = [](const char16_t *shape, Source<Bag> source) {
        return wholeSmall<Bag>(s(shape), std::move(source));
    };
    const auto marks = [](const char16_t *base, int count, Source<Bag> source,
                          std::vector<std::pair<int, int>> extra = {}) {
        return mark<Bag>(s(base), count, std::move(source), std::move(extra));
    };
    // clang-format off
    static const Rows<Bag> rows = {
        left(u"txtPolicyholderPostNum0", 3, common(&M::keiyakusyayubin1)),
        left(u"txtPolicyholderPostNum1", 4, common(&M::keiyakusyayubin2)),
        text(u"txtPolicyholderAddressFuri", common(&M::keiyakusyaadhurigana)),
        text(u"txtPolicyholderAddress01", common(&M::keiyakusyaad1)),
        text(u"txtPolicyholderPhone", common(&M::keiyakusyaadtel)),
        text(u"txtPolicyholderNameFuri", common(&M::keiyakusyanmhurigana)),
        // 雇用主（個人事業主） has no box of its own: it marks the box of 法人.
        marks(u"txtRelationship0", 8, common(&M::keiyakusyakankei), {{9, 7}}),
        small(u"txtRelationshipOtherTx", common(&M::keiyakusyakankei2)),
        clear<Bag>(s(u"txtOfficeName")),
        clear<Bag>(s(u"txtDetailJobContents")),
        marks(u"txtPolicyholderGenderType0", 3, common(&M::keiyakusyaseibetu)),
        // 大正, 昭和, 平成 and 令和.
        marks(u"txtPolicyholderYearType0", 4, common(&M::keiyakusyaseinen)),
        left(u"txtPolicyholderYY", 2, common(&M::keiyasyaseinen1)),
        left(u"txtPolicyholderMM", 2, common(&M::keiyasyaseinen2)),
        left(u"txtPolicyholderDD", 2, common(&M::keiyasyaseinen3)),
        marks(u"txtRelationshipInfant0", 3, common(&M::keiyakusyahukenc)),
        small(u"txtRelationshipInfantOther", common(&M::keiyakusyahukenc2)),
        left(u"txtInsuredPostNum0", 3, common(&M::hikeiyakuyubin1)),
        left(u"txtInsuredPostNum1", 4, common(&M::hikeiyakuyubin2)),
        text(u"txtInsuredAddress01", common(&M::hikeiyakuad2)),
        text(u"txtInsuredPhone", common(&M::hikeiyakusyaadtel)),
        text(u"txtInsuredNameFuri", common(&M::hikeiyakunmhurigana)),
        marks(u"txtAnnualSalary0", 8, common(&M::hikeiyakunensyu)),
        marks(u"txtInsuredGenderType0", 2, common(&M::hikeiyakusyaseibetu)),
        // The insured's era is kept as the text of its position: "1" 昭和, "2" 平成, "3" 令和.
        marks(u"txtInsuredYearType0", 3, common(&M::hikeiyakusyaseinenu)),
        left(u"txtInsuredYY", 2, common(&M::hikeiyakuseinen1)),
        left(u"txtInsuredMM", 2, common(&M::hikeiyakuseinen2)),
        left(u"txtInsuredDD", 2, common(&M::hikeiyakuseinen3)),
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
        // The product box of the sheet is DI's own.
        fixedMark<Bag>(s(u"txtInsuranceSelect"), 6, 4),
        marks(u"txtPaymentTerms", 4, field(&Bag::paymentterm)),
        marks(u"txtPaymentType", 4, field(&Bag::paymenttype)),
        markWhenOne<Bag>(s(u"txtContractDateYes"), field(&Bag::contractdateyes)),
        markWhenOne<Bag>(s(u"txtSpecialContractYes"), field(&Bag::specialcontractyes)),
        markWhenOne<Bag>(s(u"txtContract01TypeChk"), field(&Bag::contract01typechk)),
        right(u"txtContract01age", 2, field(&Bag::contract01age)),
        marks(u"txtContract01TermChk", 2, field(&Bag::contract01termchk)),
        right(u"txtContract01term", 2, field(&Bag::contract01term)),
        right(u"txtContract01payMon", 7, field(&Bag::contract01payMon)),
        right(u"txtContract02age", 2, field(&Bag::contract02age)),
        right(u"txtContract02term", 2, field(&Bag::contract02term)),
        right(u"txtContract02payMon", 4, field(&Bag::contract02payMon)),
        right(u"txtContract03age", 2, field(&Bag::contract03age)),
        right(u"txtContract03payMon", 5, field(&Bag::contract03payMon)),
        right(u"txtContract04age", 2, field(&Bag::contract04age)),
        right(u"txtContract04payMon", 5, field(&Bag::contract04paymon)),
        right(u"txtContract05age", 2, field(&Bag::contract05age)),
        right(u"txtContract05term", 2, field(&Bag::contract05term)),
        right(u"txtContract05payMon", 3, field(&Bag::contract05payMon)),
        right(u"txtContract06age", 2, field(&Bag::contract06age)),
        right(u"txtContract06term", 2, field(&Bag::contract06term)),
        right(u"txtContract06payMon", 4, field(&Bag::contract06paymon)),
        right(u"txtContract07age", 2, field(&Bag::contract07age)),
        right(u"txtContract07term", 2, field(&Bag::contract07term)),
        right(u"txtContract07payMon", 3, field(&Bag::contract07paymon)),
        right(u"txtContract08age", 2, field(&Bag::contract08age)),
        right(u"txtContract08term", 2, field(&Bag::contract08term)),
        right(u"txtContract08payMon", 3, field(&Bag::contract08paymon)),
        clear<Bag>(s(u"txtDI01Type"), 8),
        clear<Bag>(s(u"txtDI02Type"), 10),
        clear<Bag>(s(u"txtNenkinHuka")),
        clear<Bag>(s(u"txtNenkinYear1")),
        clear<Bag>(s(u"txtNenkinYear2")),
        clear<Bag>(s(u"txtNenkinYear3")),
        clear<Bag>(s(u"txtNenkinYear4")),
        right(u"txtPremiumTotal", 9, field(&Bag::premiumtotal)),
        text(u"txtPremiumPayNum", field(&Bag::premiumpaynum)),
        right(u"txtPremiumCom", 9, field(&Bag::premiumcom)),
    };
    // clang-format on
    return rows;
}

// The choice boxes of the company-use block (会社使用), on the application
// sheet only; its fields follow (kit::companyUseFields).
const kit::Rows<Bag> &companyUseChoices()
{
    using namespace kit;
    // clang-format off
    static const Rows<Bag> rows = {
        mark<Bag>(s(u"txtSelectType0"), 5, common(&M::kskokutichk)),
        fixedMark<Bag>(s(u"txtKshoukenryokubunchk"), 2, 1),
    };
    // clang-format on
    return rows;
}

// The base dates and the version, renamed once written.
const kit::Rows<Bag> &baseDates()
{
    using namespace kit;
    // clang-format off
    static const Rows<Bag> rows = {
        whole<Bag>(s(u"txtkeisankijunbi1"), common(&M::keisankijunbi1)),
        rename<Bag>(s(u"txtkeisankijunbi1")),
        whole<Bag>(s(u"txtkeisankijunbi2"), common(&M::keisankijunbi2)),
        rename<Bag>(s(u"txtkeisankijunbi2")),
        whole<Bag>(s(u"txtplenoraver"), common(&M::plenoraver)),
        rename<Bag>(s(u"txtplenoraver")),
    };
    // clang-format on
    return rows;
}

// The names of a copy sheet: the corporation only for a corporate contractor.
const kit::Rows<Bag> &copyNames()
{
    using namespace kit;
    // clang-format off
    static const Rows<Bag> rows = {
        whole<Bag>(s(u"txtPolicyholderName1"), [](const Bag &bag) {
            return bag.cMkh().keiyakusyaseibetu() == 3 ? bag.cMkh().keiyakuhozinnm() : QString();
        }),
        whole<Bag>(s(u"txtPolicyholderName2"), common(&M::keiyakusyanm)),
        whole<Bag>(s(u"txtInsuredName"), common(&M::hikeiyakunm)),
    };
    // clang-format on
    return rows;
}

bool withInsuredCopy(const Bag &bag)
{
    const qint16 relationship = bag.cMkh().keiyakusyakankei();
    return relationship == 7 || relationship == 9;
}

} // namespace

CLS_MOUSIKOMIDI::CLS_MOUSIKOMIDI(WriterContext context)
    : m_context(std::move(context))
{
}

bool CLS_MOUSIKOMIDI::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                             ApplicationBag &bag)
{
    auto *di = dynamic_cast<CLS_MOUSIKOMIDIHENSYU *>(&bag);
    if (!di) {
        qCWarning(lcApplication) << "the DI writer was handed another product's entries";
        return false;
    }
    // Read once, at writing time, as the screen shows it now.
    const QString credit = m_context.creditCard && m_context.creditCard() ? QStringLiteral("1") : QStringLiteral("0");
    const bool insuredCopy = withInsuredCopy(*di);

    kit::TemplateJob job;
    job.fileName = QStringLiteral("申込書_生活障害保障型定期保険.xls");
    job.fill = [&](platform::excel::Workbook &tpl) {
        platform::excel::Worksheet &main = tpl.Sheets(kMainSheet);
        main.Select();
        kit::fill(main, mainBody(), *di);
        kit::setPictureVisible(main, QStringLiteral("picCredit1"), credit == u"1");
        kit::fill(main, companyUseChoices(), *di);
        kit::fill(main, kit::companyUseFields<Bag>(), *di);
        kit::fill(main, baseDates(), *di);

        platform::excel::Worksheet &contractor = tpl.Sheets(kContractorCopy);
        kit::fill(contractor, mainBody(), *di);
        contractor.Select();
        kit::fill(contractor, copyNames(), *di);
        kit::setPictureVisible(contractor, QStringLiteral("picCredit2"), credit == u"1");
        kit::setPictureVisible(contractor, QStringLiteral("picCredit3"), credit == u"1");
        kit::fill(contractor, baseDates(), *di);

        if (insuredCopy) {
            platform::excel::Worksheet &insured = tpl.Sheets(kInsuredCopy);
            kit::fill(insured, mainBody(), *di);
            insured.Select();
            kit::fill(insured, copyNames(), *di);
            kit::fill(insured, baseDates(), *di);
        }
        return true;
    };
    job.handOver = {{kMainSheet, 1}, {kContractorCopy, 2}};
    if (insuredCopy)
        job.handOver.push_back({kInsuredCopy, 3});
    job.password = platform::settings::workbookPassword();
    job.failure = kit::OnFailure::CloseAndQuit;
    return kit::runTemplate(objExcel, strSaveFileName, job);
}

MousikomiWriterFactory diWriterFactory()
{
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMIDI>(context); };
}

} // namespace plenora
