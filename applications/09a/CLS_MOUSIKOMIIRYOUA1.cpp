/*
 * Turns one saved set of entries into a filled Excel application form. Tables of rows pair cell
 * names with getters of the bag, and ZOVFunc_TransMousikomi runs them over two or three sheets of
 * a template once refusal() has found no amount in contractRows() too long. The tables are built
 * on first use and shared by later calls, so they hold getters and conditions but no customer's
 * values. The filling is a callback inside a kit::TemplateJob, and kit::runTemplate gives the
 * final answer.
 */
#include "applications/09a/CLS_MOUSIKOMIIRYOUA1.h"

#include "applications/09a/CLS_MOUSIKOMIIRYOUA1HENSYU.h"
#include "applications/common/ApplicationError.h"
#include "applications/kit/ExactRows.h"
#include "writers/kit/TemplateJob.h"

#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

// The writer logs why it answered False here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplications09a, "plenora.applications.09a")

using Bag = CLS_MOUSIKOMIIRYOUA1HENSYU;
using M = CLS_MOUSIKOMIHENSYU;
using namespace kit::exact;
using namespace Qt::StringLiterals;

// The opening bracket is full width and the closing one is ASCII, while the template's file name
// has both full width. Keep the two spellings apart when editing.
const QString kMainSheet = QStringLiteral("申込書_終身医療保険（09)");
const QString kInsuredCopy = QStringLiteral("被保険者控");

// The persons: the contractor's employer and duties are printed on the
// insured's copy only; the death beneficiary only for the product without
// cash value (on the product with it the benefit goes to the insured's heirs).
kit::Rows<Bag> persons(Employer employer)
{
    // The condition looks at the bag and is no fixed value, because one joined table serves both
    // products: insuranceselect 2 passes, while 1, the blank 0 and the unchosen -1 do not.
    return join<Bag>({
        kit::exact::personRows<Bag>(employer),
        beneficiaryRows<Bag>([](const Bag &bag) { return bag.insuranceselect() == 2; }),
        proxyRows<Bag>(),
    });
}

const kit::Rows<Bag> &sheetPersons()
{
    static const kit::Rows<Bag> rows = persons(Employer::Emptied);
    return rows;
}

const kit::Rows<Bag> &insuredCopyPersons()
{
    static const kit::Rows<Bag> rows = persons(Employer::Written);
    return rows;
}

// The product and the payment choices, up to the contract-date request.
const kit::Rows<Bag> &planRows()
{
    using kit::field;
    // clang-format off
    static const kit::Rows<Bag> rows = {
        marks<Bag>(u"txtInsuranceSelect", 2, field(&Bag::insuranceselect)),
        marks<Bag>(u"txtPaymentTerms", 3, field(&Bag::paymentterms)),
        marks<Bag>(u"txtPaymentType", 4, field(&Bag::paymenttype)),
        tick<Bag>(u"txtContractDateYes", field(&Bag::contractdateyes)),
    };
    // clang-format on
    return rows;
}

// The contract rows, the special provisions, the annuity boxes (never
// written) and the premiums.
const kit::Rows<Bag> &contractRows()
{
    using kit::field;
    // clang-format off
    static const kit::Rows<Bag> rows = {
        tick<Bag>(u"txtContract01TypeChk", field(&Bag::contract01typechk)),
        amount<Bag>(u"txtContract01age", 2, field(&Bag::contract01age), u"主契約の払込期間"),
        amount<Bag>(u"txtContract01payMon", 3, field(&Bag::contract01payMon), u"主契約の入院給付金日額"),
        amount<Bag>(u"txtContract02payMon", 3, field(&Bag::contract02payMon), u"生活習慣病入院給付特約(09)の入院給付金日額"),
        amount<Bag>(u"txtContract03payMon", 3, field(&Bag::contract03payMon), u"女性疾病入院・手術給付特約(Ⅰ型)の入院給付金日額"),
        amount<Bag>(u"txtContract04payMon", 2, field(&Bag::contract04paymon), u"3大疾病診断給付特約(03)の給付金額"),
        tick<Bag>(u"txtContract05returnMonChk", field(&Bag::contract05returnmonchk)),
        tick<Bag>(u"txtContract05payMonChk", field(&Bag::contract05paymonchk)),
        amount<Bag>(u"txtContract05age", 2, field(&Bag::contract05age), u"介護終身保険特約の払込期間"),
        amount<Bag>(u"txtContract05payMon", 3, field(&Bag::contract05payMon), u"介護終身保険特約の保険金額"),
        tick<Bag>(u"txtContract06payMonChk", field(&Bag::contract06paymonchk)),
        amount<Bag>(u"txtContract06age", 2, field(&Bag::contract06age), u"介護終身給付特約の払込期間"),
        amount<Bag>(u"txtContract06payMon", 2, field(&Bag::contract06paymon), u"介護終身給付特約の給付金額"),
        amount<Bag>(u"txtContract07periodAge", 2, field(&Bag::contract07periodage), u"非更新型家族収入特約Ⅰ型A＜５年保証定額型＞の保険期間"),
        amount<Bag>(u"txtContract07payMon", 4, field(&Bag::contract07paymon), u"非更新型家族収入特約Ⅰ型A＜５年保証定額型＞の金額"),
        amount<Bag>(u"txtContract08periodAge", 2, field(&Bag::contract08periodage), u"生活障害保障型逓減定期保険特約の保険期間"),
        amount<Bag>(u"txtContract08payMon", 4, field(&Bag::contract08paymon), u"生活障害保障型逓減定期保険特約の保険金額"),
        tick<Bag>(u"txtSpecialProvideChk1", field(&Bag::specialprovidechk1)),
        tick<Bag>(u"txtSpecialProvideChk2", field(&Bag::specialprovidechk2)),
        tick<Bag>(u"txtSpecialProvideChk3", field(&Bag::specialprovidechk3)),
        kit::clear<Bag>(u"txtNenkinHuka"_s),
        kit::clear<Bag>(u"txtNenkinYear"_s, 4),
        amount<Bag>(u"txtPremiumTotal", 9, field(&Bag::premiumtotal), u"合計保険料"),
        text<Bag>(u"txtPremiumPayNum", field(&Bag::premiumpaynum)),
        amount<Bag>(u"txtPremiumCom", 9, field(&Bag::premiumcom), u"前納保険料"),
    };
    // clang-format on
    return rows;
}

// The company-use block of the main sheet: the four handling types, the
// codes, the base dates and the version, these three renamed once written.
const kit::Rows<Bag> &companyUse()
{
    // The renames stand last because the rows before them write under the names the template
    // starts with. The two copies take baseDateRows() directly and so go without the renaming.
    static const kit::Rows<Bag> rows = join<Bag>({
        {marks<Bag>(u"txtSelectType0", 4, kit::common(&M::kskokutichk))},
        companyCodeRows<Bag>(),
        kit::exact::baseDateRows<Bag>(),
        {kit::rename<Bag>(u"txtkeisankijunbi1"_s), kit::rename<Bag>(u"txtkeisankijunbi2"_s),
         kit::rename<Bag>(u"txtplenoraver"_s)},
    });
    return rows;
}

} // namespace

CLS_MOUSIKOMIIRYOUA1::CLS_MOUSIKOMIIRYOUA1(WriterContext context)
    : m_context(std::move(context))
{
}

QString CLS_MOUSIKOMIIRYOUA1::refusal(const ApplicationBag &bag) const
{
    // A bag of another type gives an empty text, the same answer as entries that fit.
    // ZOVFunc_TransMousikomi therefore tests the type itself before it asks here.
    const auto *data = dynamic_cast<const Bag *>(&bag);
    return data ? kit::refusalOf(contractRows(), *data, QStringLiteral("申込書")) : QString();
}

bool CLS_MOUSIKOMIIRYOUA1::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel,
                                                  const QString &strSaveFileName, ApplicationBag &bag)
{
    auto *objMkhia1 = dynamic_cast<CLS_MOUSIKOMIIRYOUA1HENSYU *>(&bag);
    if (!objMkhia1) {
        qCWarning(lcApplications09a) << "the medical A1 writer was handed another product's entries";
        return false;
    }
    const Bag &data = *objMkhia1;
    // Asked before any job is built, so Excel is still untouched on this way out. Four digits for
    // the three boxes of txtContract01payMon, for example, end here.
    if (!refusal(data).isEmpty()) {
        qCWarning(lcApplications09a) << "an amount is longer than its boxes; the application is not written";
        return false;
    }
    // A function, so the credit-card box is read at the moment each picture is set. A context
    // without the callback counts as not ticked.
    const auto credit = [this] { return m_context.creditCard && m_context.creditCard(); };

    // Whether the insured's copy is wanted is asked here for the job and again inside the
    // callback; both must rest on the same test, or sheet 3 could be handed over unfilled.
    kit::TemplateJob job = applicationJob(QStringLiteral("申込書_終身医療保険（09）.xls"), kMainSheet, kInsuredCopy,
                                          withInsuredCopy(data.cMkh()), kit::OnFailure::QuitOnAnyFailure);
    // Captures by reference: data and credit are locals of this call, so the job must not outlive
    // it.
    job.fill = [&](platform::excel::Workbook &tpl) {
        // Sheets count from 1 and are taken by position, so the template must keep the order main
        // sheet, contractor's copy, insured's copy.
        platform::excel::Worksheet &main = tpl.Sheets(1);
        main.Select();
        kit::fill(main, sheetPersons(), data);
        kit::fill(main, planRows(), data);
        // Set on both outcomes, so the picture's state in the template does not matter.
        kit::setPictureVisible(main, QStringLiteral("picCredit1"), credit());
        kit::fill(main, contractRows(), data);
        kit::fill(main, companyUse(), data);

        platform::excel::Worksheet &contractor = tpl.Sheets(2);
        contractor.Select();
        kit::fill(contractor, copyNames45<Bag>(), data);
        kit::fill(contractor, sheetPersons(), data);
        kit::fill(contractor, planRows(), data);
        kit::setPictureVisible(contractor, QStringLiteral("picCredit2"), credit());
        kit::fill(contractor, contractRows(), data);
        kit::setPictureVisible(contractor, QStringLiteral("picCredit3"), credit());
        // Only the base dates follow here; the handling types and company codes stay on the main
        // sheet.
        kit::fill(contractor, kit::exact::baseDateRows<Bag>(), data);

        if (withInsuredCopy(data.cMkh())) {
            platform::excel::Worksheet &insured = tpl.Sheets(3);
            insured.Select();
            kit::fill(insured, copyNames45<Bag>(), data);
            // Differs from the contractor's copy in that the employer is written. No credit
            // picture is set on this sheet.
            kit::fill(insured, insuredCopyPersons(), data);
            kit::fill(insured, planRows(), data);
            kit::fill(insured, contractRows(), data);
            kit::fill(insured, kit::exact::baseDateRows<Bag>(), data);
        }
        return true;
    };
    return kit::runTemplate(objExcel, strSaveFileName, job);
}

MousikomiWriterFactory iryouA1WriterFactory()
{
    // Each call makes a new writer with its own copy of the context.
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMIIRYOUA1>(context); };
}

} // namespace plenora
