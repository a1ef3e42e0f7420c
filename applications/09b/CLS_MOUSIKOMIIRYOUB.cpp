#include "applications/09b/CLS_MOUSIKOMIIRYOUB.h"

#include "applications/09b/CLS_MOUSIKOMIIRYOUBHENSYU.h"
#include "applications/09b/IryouBContractFields.h"
#include "applications/common/ApplicationError.h"
#include "applications/kit/ExactRows.h"
#include "writers/kit/TemplateJob.h"

#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

// The writer logs why it answered False here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplications09b, "plenora.applications.09b")

using Bag = CLS_MOUSIKOMIIRYOUBHENSYU;
using M = CLS_MOUSIKOMIHENSYU;
using namespace kit::exact;
using namespace Qt::StringLiterals;

const QString kMainSheet = QStringLiteral("入院保障保険（終身型 09)");
const QString kInsuredCopy = QStringLiteral("被保険者控");

// The sheets differ in the persons and in the credit-card mark only.
enum class Sheet { Main, ContractorCopy, InsuredCopy };

// Every page field of a sheet, from the contractor's postal code to the
// advance-payment premium, in the order of writing. `credit` shows the
// sheet's credit-card mark (the insured's copy has none).
kit::Rows<Bag> pageRows(Sheet sheet, const kit::Source<Bag> &credit)
{
    using kit::field;
    // The insured's address is the entry form's one address box
    // (hikeiyakuad2), printed on one line from the row's start as on the other
    // forms; the form never fills a first line. The insured's copy leaves the
    // employer and the income brackets empty.
    PersonLayout<Bag> layout;
    layout.shapes.insuredAddress = u"txtInsuredAddress02";
    kit::Rows<Bag> emptied;
    if (sheet == Sheet::InsuredCopy) {
        layout.employer = Employer::Emptied;
        layout.annualSalary = false;
        emptied = {kit::clear<Bag>(u"txtAnnualSalary0"_s, 8)};
    }
    kit::Rows<Bag> payment = {
        marks<Bag>(u"txtSubstituteSelect0", 2, field(&Bag::substituteselect)),
    };
    const kit::Rows<Bag> proxy = proxyRows<Bag>();
    payment.insert(payment.end(), proxy.begin(), proxy.end());
    payment.push_back(marks<Bag>(u"txtPaymentTerms", 3, field(&Bag::paymentterms)));
    payment.push_back(marks<Bag>(u"txtPaymentType", 4, field(&Bag::paymenttype)));
    payment.push_back(tick<Bag>(u"txtContractDateYes", field(&Bag::contractdateyes)));
    // Both copies mark the card payment beside their caption as the main sheet does.
    payment.push_back(
        kit::picture<Bag>(sheet == Sheet::Main ? QStringLiteral("picCredit1") : QStringLiteral("picCredit2"), credit));
    // clang-format off
    // The contract table, one row per field of the form's (IryouBContractFields.h).
    const kit::Rows<Bag> contracts = kit::fieldRows<Bag>(iryouBContractFields<Bag>());
    const kit::Rows<Bag> premiums = {
        amount<Bag>(u"txtPremiumTotal", 9, field(&Bag::premiumtotal), u"合計保険料"),
        text<Bag>(u"txtPremiumPayNum", field(&Bag::premiumpaynum)),
        amount<Bag>(u"txtPremiumCom", 9, field(&Bag::premiumcom), u"前納保険料"),
    };
    // clang-format on
    return join<Bag>({personRows<Bag>(layout), emptied, payment, contracts, beneficiaryRows<Bag>(), premiums});
}

// The company-use block of the main sheet: the selection method, the codes,
// the base dates and the version.
const kit::Rows<Bag> &companyUse()
{
    static const kit::Rows<Bag> rows = join<Bag>({
        {marks<Bag>(u"txtSelectType0", 4, kit::common(&M::kskokutichk))},
        companyCodeRows<Bag>(),
        baseDateRows<Bag>(),
    });
    return rows;
}

} // namespace

CLS_MOUSIKOMIIRYOUB::CLS_MOUSIKOMIIRYOUB(WriterContext context)
    : m_context(std::move(context))
{
}

QString CLS_MOUSIKOMIIRYOUB::refusal(const ApplicationBag &bag) const
{
    // The copies repeat the main sheet's amounts: its rows decide.
    const auto *data = dynamic_cast<const Bag *>(&bag);
    static const kit::Rows<Bag> main = pageRows(Sheet::Main, [](const Bag &) { return QString(); });
    return data ? kit::refusalOf(main, *data, QStringLiteral("申込書")) : QString();
}

bool CLS_MOUSIKOMIIRYOUB::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                                 ApplicationBag &bag)
{
    auto *objMkhiB = dynamic_cast<CLS_MOUSIKOMIIRYOUBHENSYU *>(&bag);
    if (!objMkhiB) {
        qCWarning(lcApplications09b) << "the medical B writer was handed another product's entries";
        return false;
    }
    const Bag &data = *objMkhiB;
    if (!refusal(data).isEmpty()) {
        qCWarning(lcApplications09b) << "an amount is longer than its boxes; the application is not written";
        return false;
    }
    const bool insuredCopy = withInsuredCopy(data.cMkh());
    const kit::Source<Bag> credit = [this](const Bag &) {
        return QString::number(m_context.creditCard && m_context.creditCard() ? 1 : 0);
    };

    kit::TemplateJob job = applicationJob(QStringLiteral("申込書_入院保障保険（終身型 09）.xlt"), kMainSheet,
                                          kInsuredCopy, insuredCopy, kit::OnFailure::QuitOnFalse);
    job.fill = [&](platform::excel::Workbook &tpl) {
        // The main sheet's own fields: an error here reaches the caller.
        platform::excel::Worksheet &main = tpl.Sheets(1);
        main.Select();
        kit::fill(main, pageRows(Sheet::Main, credit), data);

        if (!kit::guarded("the company-use block", [&] { kit::fill(main, companyUse(), data); }))
            return false;
        const bool contractorCopy = kit::guarded("the contractor's copy", [&] {
            platform::excel::Worksheet &contractor = tpl.Sheets(2);
            contractor.Select();
            kit::fill(contractor, copyNames12<Bag>(), data);
            kit::fill(contractor, pageRows(Sheet::ContractorCopy, credit), data);
            kit::fill(contractor, {kit::picture<Bag>(QStringLiteral("picCredit3"), credit)}, data);
            kit::fill(contractor, baseDateRows<Bag>(), data);
        });
        if (!contractorCopy)
            return false;
        return !insuredCopy || kit::guarded("the insured's copy", [&] {
            platform::excel::Worksheet &insured = tpl.Sheets(3);
            insured.Select();
            kit::fill(insured, copyNames45<Bag>(), data);
            kit::fill(insured, pageRows(Sheet::InsuredCopy, credit), data);
            kit::fill(insured, baseDateRows<Bag>(), data);
        });
    };
    return kit::runTemplate(objExcel, strSaveFileName, job);
}

MousikomiWriterFactory iryouBWriterFactory()
{
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMIIRYOUB>(context); };
}

} // namespace plenora
