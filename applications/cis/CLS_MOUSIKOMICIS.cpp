#include "applications/cis/CLS_MOUSIKOMICIS.h"

#include "applications/cis/CLS_MOUSIKOMICISHENSYU.h"
#include "applications/common/ApplicationError.h"
#include "applications/kit/ApplicationSheets.h"
#include "applications/kit/ExactRows.h"
#include "applications/kit/SheetSteps.h"
#include "writers/kit/TemplateJob.h"

#include "platform/settings/Settings.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

// The writer logs why it answered False here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplicationsCis, "plenora.applications.cis")

using Bag = CLS_MOUSIKOMICISHENSYU;
using M = CLS_MOUSIKOMIHENSYU;
using namespace kit::exact;
using namespace Qt::StringLiterals;

const QString kContractorCopy = QStringLiteral("保険契約者控");
const QString kInsuredCopy = QStringLiteral("被保険控");
const QString kCompanyUse = QStringLiteral("会社使用");
const QString kDeclaration = QStringLiteral("告知書");

// Type Ⅰ・Ⅱ is the application of the kata codes A, B, E and F; every other
// value of the bag is printed on the Ⅲ・Ⅳ form.
bool typeOneTwo(const Bag &bag) { return bag.iShuKataCode() == 1; }

QString mainSheet(const Bag &bag)
{
    return typeOneTwo(bag) ? QStringLiteral("ガン収入Ⅰ型・Ⅱ型") : QStringLiteral("ガン収入Ⅲ型・Ⅳ型");
}

// The persons. Both forms print the birth dates a digit a box (a part whole
// in the first box of its pair crams two digits into one printed box and
// leaves the second empty); the Ⅰ・Ⅱ form prints the guardian as three marks,
// the Ⅲ・Ⅳ form marks 父 and 母 and shows 後見人 by the outline drawn around
// the printed word.
kit::Rows<Bag> persons(bool oneTwo)
{
    PersonLayout<Bag> layout;
    layout.employer = Employer::Absent;
    layout.annualSalary = false;
    layout.shapes.insuredAddress = u"txtInsuredAddress02";
    if (!oneTwo) {
        layout.guardian = {marks<Bag>(u"txtRelationshipInfant0", 2, kit::common(&M::keiyakusyahukenc)),
                           kit::outline<Bag>(u"picContract01TypeChk"_s, kit::common(&M::keiyakusyahukenc), 3)};
    }
    return personRows<Bag>(layout);
}

enum class Sheet { Main, ContractorCopy, InsuredCopy };

// The fields of the application sheet, which both copies repeat: the main
// sheet and the contractor's copy show the credit-card pictures, the
// contractor's copy a second one after the premiums; the copies carry the
// base dates whatever the type, the main sheet of type Ⅲ・Ⅳ carries them too
// (the Ⅰ・Ⅱ main sheet gets them with its company-use block).
kit::Rows<Bag> body(const Bag &bag, Sheet sheet, const kit::Source<Bag> &credit)
{
    using kit::field;
    // clang-format off
    kit::Rows<Bag> rows = join<Bag>({
        persons(typeOneTwo(bag)),
        beneficiaryRows<Bag>(),
        {marks<Bag>(u"txtSubstituteSelect0", 2, field(&Bag::substituteselect))},
        proxyRows<Bag>(),
        {
            // ＜Ⅰ型＞ and ＜Ⅲ型＞ share the first box of their form, ＜Ⅱ型＞ and ＜Ⅳ型＞ the second.
            kit::mappedMark<Bag>(u"txtInsuranceSelect"_s, 2, field(&Bag::insuranceselect), {{1, 1}, {2, 2}, {3, 1}, {4, 2}}),
            marks<Bag>(u"txtPaymentTerms", 3, field(&Bag::paymentterm)),
            marks<Bag>(u"txtPaymentType", 4, field(&Bag::paymenttype)),
            tick<Bag>(u"txtSpecialContractYes", field(&Bag::contractdateyes)),
        },
    });
    if (sheet != Sheet::InsuredCopy)
        rows.push_back(kit::picture<Bag>(sheet == Sheet::Main ? u"picCredit1"_s : u"picCredit2"_s, credit));
    rows = join<Bag>({rows, {
        tick<Bag>(u"txtContract01TypeChk", field(&Bag::contract01typechk)),
        amount<Bag>(u"txtContract01age", 2, field(&Bag::contract01age), u"保険期間・払込期間"),
        amount<Bag>(u"txtContract01payMon", 3, field(&Bag::contract01payMon), u"年金額"),
        amount<Bag>(u"txtPremiumTotal", 9, field(&Bag::premiumtotal), u"合計保険料"),
        text<Bag>(u"txtPremiumPayNum", field(&Bag::premiumpaynum)),
        amount<Bag>(u"txtPremiumCom", 9, field(&Bag::premiumcom), u"前納保険料"),
    }});
    // clang-format on
    if (sheet == Sheet::ContractorCopy)
        rows.push_back(kit::picture<Bag>(u"picCredit3"_s, credit));
    if (sheet != Sheet::Main || bag.iShuKataCode() == 2)
        rows = join<Bag>({rows, baseDateRows<Bag>()});
    return rows;
}

// The company-use block (会社使用) with the base dates; the Ⅲ・Ⅳ form marks
// the selection method of four above it.
kit::Rows<Bag> companyUse(const Bag &bag)
{
    kit::Rows<Bag> select;
    if (!typeOneTwo(bag))
        select.push_back(marks<Bag>(u"txtSelectType0", 4, kit::common(&M::kskokutichk)));
    return join<Bag>({select, companyCodeRows<Bag>(), baseDateRows<Bag>()});
}

} // namespace

CLS_MOUSIKOMICIS::CLS_MOUSIKOMICIS(WriterContext context)
    : m_context(std::move(context))
{
}

QString CLS_MOUSIKOMICIS::refusal(const ApplicationBag &bag) const
{
    // The copies repeat the main sheet's amounts: its rows decide.
    const auto *cis = dynamic_cast<const Bag *>(&bag);
    return cis ? kit::applicationRefusal(body(*cis, Sheet::Main, kit::value<Bag>([] { return QString(); })), bag)
               : QString();
}

bool CLS_MOUSIKOMICIS::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                              ApplicationBag &objMkcis)
{
    const auto *cis = dynamic_cast<const Bag *>(&objMkcis);
    if (!cis) {
        qCWarning(lcApplicationsCis) << "the CIS writer was handed another product's entries";
        return false;
    }
    const Bag &bag = *cis;
    if (!refusal(bag).isEmpty()) {
        qCWarning(lcApplicationsCis) << "an amount is longer than its boxes; the application is not written";
        return false;
    }
    // The credit-card box is read as the coverage screen shows it at each picture.
    const kit::Source<Bag> credit = kit::value<Bag>(
        [this] { return m_context.creditCard && m_context.creditCard() ? QStringLiteral("1") : QStringLiteral("0"); });
    const bool oneTwo = typeOneTwo(bag);
    const bool insuredCopy = withInsuredCopy(bag.cMkh());
    const QString main = mainSheet(bag);

    std::vector<kit::SheetStep<Bag>> steps = {
        {main, body(bag, Sheet::Main, credit)},
        {oneTwo ? main : kCompanyUse, companyUse(bag), "the company-use block"},
        {kContractorCopy, join<Bag>({copyNames12<Bag>(), body(bag, Sheet::ContractorCopy, credit)}),
         "the contractor's copy"},
    };
    if (insuredCopy)
        steps.push_back(
            {kInsuredCopy,
             join<Bag>({copyNameRows<Bag>(u"txtPolicyholderName3", u"txtPolicyholderName4", u"txtInsuredName2"),
                        body(bag, Sheet::InsuredCopy, credit)}),
             "the insured's copy"});

    kit::TemplateJob job;
    job.fileName =
        oneTwo ? QStringLiteral("申込書_ガン収入Ⅰ型・Ⅱ型.xlt") : QStringLiteral("申込書_ガン収入Ⅲ型・Ⅳ型.xlt");
    job.fill = [&](platform::excel::Workbook &tpl) { return kit::fillSteps(tpl, steps, bag); };
    QStringList sheets = {main};
    if (!oneTwo)
        sheets << kCompanyUse;
    sheets << kContractorCopy;
    if (insuredCopy)
        sheets << kInsuredCopy;
    sheets << kDeclaration;
    for (int k = 0; k < sheets.size(); ++k)
        job.handOver.push_back({sheets[k], k + 1});
    job.password = platform::settings::workbookPassword();
    job.failure = kit::OnFailure::QuitOnFalse;
    return kit::runTemplate(objExcel, strSaveFileName, job);
}

MousikomiWriterFactory cisWriterFactory()
{
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMICIS>(context); };
}

} // namespace plenora
