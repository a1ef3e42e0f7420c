#include "applications/itp/CLS_MOUSIKOMIITP.h"

#include "applications/common/ApplicationError.h"
#include "applications/itp/CLS_MOUSIKOMIITPHENSYU.h"
#include "applications/kit/ApplicationSheets.h"
#include "applications/kit/BoxKit.h"
#include "applications/kit/ExactRows.h"
#include "writers/kit/TemplateJob.h"
#include "writers/kit/WorkFile.h"

#include "shell/Session.h"

#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

// The writer logs why it answered False here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplicationsItp, "plenora.applications.itp")

using Bag = CLS_MOUSIKOMIITPHENSYU;
using M = CLS_MOUSIKOMIHENSYU;

const QString kTemplate = QStringLiteral("申込書_初期低払いもどし金型逓増定期.xlt");
const QString kMainSheet = QStringLiteral("申込書_初期低払いもどし金型逓増定期");
const QString kInsuredCopy = QStringLiteral("被保険控");

using namespace kit::exact;

// The contractor, the guardian and the insured as ITP's paper form prints
// them: no employer, no income bracket, the insured's address in its second
// line, the insured's era marked only for the exact text of its code.
const kit::Rows<Bag> &persons()
{
    static const kit::Rows<Bag> rows = [] {
        PersonLayout<Bag> layout;
        layout.employer = Employer::Absent;
        layout.annualSalary = false;
        layout.insuredEraAsText = true;
        layout.shapes.insuredAddress = u"txtInsuredAddress02";
        return kit::exact::personRows<Bag>(layout);
    }();
    return rows;
}

// The body up to the contract-date request: persons, the death beneficiary,
// the designated proxy claimant and the payment.
const kit::Rows<Bag> &bodyToPayment()
{
    using kit::field;
    // clang-format off
    static const kit::Rows<Bag> rows = join<Bag>({
        persons(),
        beneficiaryRows<Bag>(),
        {marks<Bag>(u"txtSubstituteSelect0", 2, field(&Bag::substituteselect))},
        proxyRows<Bag>(),
        {
            marks<Bag>(u"txtPaymentTerms", 3, field(&Bag::paymentterm)),
            marks<Bag>(u"txtPaymentType", 4, field(&Bag::paymenttype)),
            tick<Bag>(u"txtContractDateYes", field(&Bag::contractdateyes)),
        },
    });
    // clang-format on
    return rows;
}

// The main contract's term and amount, the plan type and the premiums.
const kit::Rows<Bag> &contractAndPremiums()
{
    using kit::field;
    // clang-format off
    static const kit::Rows<Bag> rows = {
        amount<Bag>(u"txtContract01age", 2, field(&Bag::contract01age), u"保険期間"),
        amount<Bag>(u"txtContract01payMon", 4, field(&Bag::contract01payMon), u"保険金額"),
        marks<Bag>(u"txtInsuranceType", 5, field(&Bag::InsuranceType)),
        amount<Bag>(u"txtPremiumTotal", 9, field(&Bag::premiumtotal), u"合計保険料"),
        text<Bag>(u"txtPremiumPayNum", field(&Bag::premiumpaynum)),
        amount<Bag>(u"txtPremiumCom", 9, field(&Bag::premiumcom), u"前納保険料"),
    };
    // clang-format on
    return rows;
}

// The responsible branch (所管店) prints in three boxes but accepts a code of
// up to five characters, of which the first three are printed; a longer code
// is left out.
QString branchCode(const Bag &bag)
{
    const QString code = bag.cMkh().kssyokanten();
    if (code.size() > 5)
        return {};
    return CLS_MOUSIKOMIITP::PadStar(code, 5, false).left(3);
}

// The company-use block (会社使用) of the main sheet: the handling type as
// one of four marks, the codes left-aligned, then the base dates.
const kit::Rows<Bag> &companyUse()
{
    static const kit::Rows<Bag> rows = [] {
        kit::Rows<Bag> codes = companyCodeRows<Bag>();
        for (kit::Row<Bag> &row : codes)
            if (row.shape == u"txtkssyokanten")
                row.source = branchCode;
        return join<Bag>(
            {{marks<Bag>(u"txtSelectType0", 4, kit::common(&M::kskokutichk))}, codes, kit::exact::baseDateRows<Bag>()});
    }();
    return rows;
}

// The names at the top of the insured's copy.
const kit::Rows<Bag> &insuredCopyNames()
{
    static const kit::Rows<Bag> rows =
        copyNameRows<Bag>(u"txtPolicyholderName3", u"txtPolicyholderName4", u"txtInsuredName2");
    return rows;
}

} // namespace

CLS_MOUSIKOMIITP::CLS_MOUSIKOMIITP(WriterContext context)
    : m_context(std::move(context))
{
}

QString CLS_MOUSIKOMIITP::PadStar(const QString &text, int width, bool padLeft)
{
    QString value = text;
    return kit::PadStar(value, width, padLeft, false);
}

QString CLS_MOUSIKOMIITP::refusal(const ApplicationBag &bag) const
{
    // The copies repeat the main sheet's amounts.
    return kit::applicationRefusal(contractAndPremiums(), bag);
}

bool CLS_MOUSIKOMIITP::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                              ApplicationBag &objMkitp)
{
    auto *itp = dynamic_cast<Bag *>(&objMkitp);
    if (!itp) {
        qCWarning(lcApplicationsItp) << "the ITP writer was handed another product's entries";
        return false;
    }
    const Bag &data = *itp;
    if (!refusal(data).isEmpty()) {
        qCWarning(lcApplicationsItp) << "an amount is longer than its boxes; the application is not written";
        return false;
    }
    // The credit-card box is read as the coverage screen shows it at each picture.
    const auto credit = [this] { return m_context.creditCard && m_context.creditCard(); };
    const bool insuredCopy = withInsuredCopy(data.cMkh());

    kit::TemplateJob job =
        applicationJob(kTemplate, kMainSheet, kInsuredCopy, insuredCopy, kit::OnFailure::QuitOnFalse);
    job.fill = [&](platform::excel::Workbook &tpl) {
        // The main sheet's body: an error here is the run's and reaches the caller.
        platform::excel::Worksheet &main = tpl.Sheets(1);
        main.Select();
        kit::fill(main, bodyToPayment(), data);
        kit::setPictureVisible(main, QStringLiteral("picCredit1"), credit());
        kit::fill(main, contractAndPremiums(), data);

        const auto FillCompanyUseBlock = [&] { kit::fill(main, companyUse(), data); };
        if (!kit::guarded("the company-use block", FillCompanyUseBlock))
            return false;

        const auto FillContractorCopy = [&] {
            platform::excel::Worksheet &copy = tpl.Sheets(2);
            copy.Select();
            kit::fill(copy, copyNames12<Bag>(), data);
            kit::fill(copy, bodyToPayment(), data);
            kit::setPictureVisible(copy, QStringLiteral("picCredit2"), credit());
            kit::fill(copy, contractAndPremiums(), data);
            kit::setPictureVisible(copy, QStringLiteral("picCredit3"), credit());
            kit::fill(copy, kit::exact::baseDateRows<Bag>(), data);
        };
        if (!kit::guarded("the contractor's copy", FillContractorCopy))
            return false;

        if (insuredCopy) {
            // The insured's copy shows no credit-card picture.
            const auto FillInsuredCopy = [&] {
                platform::excel::Worksheet &copy = tpl.Sheets(3);
                copy.Select();
                kit::fill(copy, insuredCopyNames(), data);
                kit::fill(copy, bodyToPayment(), data);
                kit::fill(copy, contractAndPremiums(), data);
                kit::fill(copy, kit::exact::baseDateRows<Bag>(), data);
            };
            if (!kit::guarded("the insured's copy", FillInsuredCopy))
                return false;
        }
        return true;
    };
    return kit::runTemplate(objExcel, strSaveFileName, job);
}

bool CLS_MOUSIKOMIITP::ZOVFunc_MousikomishoShutsuryoku(ApplicationBag &objMkitp)
{
    return kit::makeWorkFile(session().folders.g_OtherDir + QStringLiteral("/申込書.xlsx"), "the ITP application",
                             [&](platform::excel::Application &app, const QString &name) {
                                 return ZOVFunc_TransMousikomi(app, name, objMkitp);
                             });
}

MousikomiWriterFactory itpWriterFactory()
{
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMIITP>(context); };
}

} // namespace plenora
