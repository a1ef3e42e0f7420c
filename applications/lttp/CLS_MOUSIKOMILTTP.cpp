/*
 * Fills the Excel template of one application from the data bag. Static tables pair names on the
 * sheets with fields of the bag, and the same tables serve the main sheet and both copies.
 * ZOVFunc_TransMousikomi checks the bag's type, has refusal() measure the amounts of two of those
 * tables, and only then hands a fill routine to kit::runTemplate. ZOVFunc_MousikomishoShutsuryoku
 * wraps the same routine in a work file of its own. The writer keeps nothing between runs except
 * its context, whose credit-card callback is asked while the sheets are being filled.
 */
#include "applications/lttp/CLS_MOUSIKOMILTTP.h"

#include "applications/common/ApplicationError.h"
#include "applications/kit/ExactRows.h"
#include "writers/kit/TemplateJob.h"
#include "writers/kit/WorkFile.h"
#include "applications/lttp/CLS_MOUSIKOMILTTPHENSYU.h"

#include "shell/Session.h"

#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

// The writer logs why it answered False here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplicationsLttp, "plenora.applications.lttp")

using Bag = CLS_MOUSIKOMILTTPHENSYU;
using M = CLS_MOUSIKOMIHENSYU;

// Both names go to applicationJob; the fill routine itself addresses the sheets by position (1, 2,
// 3), so the order of the template's sheets matters as much as these names.
const QString kMainSheet = QStringLiteral("申込書_終身・定期・養老・介護・ガン");
const QString kInsuredCopy = QStringLiteral("被保険控");

using namespace kit::exact;
using namespace Qt::StringLiterals;

// The contractor, the insured, the beneficiaries and the proxy claimant: the
// same on all three sheets.
const kit::Rows<Bag> &persons()
{
    using kit::field;
    // clang-format off
    static const kit::Rows<Bag> rows = join<Bag>({
        kit::exact::personRows<Bag>(Employer::Written),
        beneficiaryRows<Bag>(),
        {
            marks<Bag>(u"txtFullTermType0", 2, field(&Bag::fulltermtype)),
            text<Bag>(u"txtFullTermNameFuri", field(&Bag::fulltermnamefuri)),
            text<Bag>(u"txtFullTermName", field(&Bag::fulltermname)),
            small<Bag>(u"txtFullTermRelationship", field(&Bag::fulltermrelationship)),
        },
        proxyRows<Bag>(),
    });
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
        marks<Bag>(u"txtInsuranceSelect", 6, field(&Bag::insuranceselect), {{7, 1}}),
        marks<Bag>(u"txtPaymentTerms", 4, field(&Bag::paymentterms)),
        marks<Bag>(u"txtPaymentType", 4, field(&Bag::paymenttype)),
        tick<Bag>(u"txtContractDateYes", field(&Bag::contractdateyes)),
    };
    // clang-format on
    return rows;
}

// Standing apart from planRows() lets the writer set a credit-card picture between the payment
// choices and this tick.
const kit::Rows<Bag> &specialContractRow()
{
    // Built on the first call and shared from then on: the rows hold accessors of the bag and no
    // entries, so one table serves every application.
    static const kit::Rows<Bag> rows = {tick<Bag>(u"txtSpecialContractYes", kit::field(&Bag::specialcontractyes))};
    return rows;
}

// The contract table: row 01 the main contract with its three marks, rows 02 … 08.
const kit::Rows<Bag> &contractRows()
{
    using kit::field;
    // clang-format off
    static const kit::Rows<Bag> rows = {
        tick<Bag>(u"txtContract01TypeChk", field(&Bag::contract01typechk)),
        amount<Bag>(u"txtContract01age", 2, field(&Bag::contract01age), u"主契約の保険期間"),
        marks<Bag>(u"txtContract01TermChk", 2, field(&Bag::contract01termchk)),
        amount<Bag>(u"txtContract01term", 2, field(&Bag::contract01term), u"主契約の払込期間"),
        amount<Bag>(u"txtContract01payMon", 7, field(&Bag::contract01payMon), u"主契約の保険金額"),
        amount<Bag>(u"txtContract02age", 2, field(&Bag::contract02age), u"特約02の保険期間"),
        amount<Bag>(u"txtContract02term", 2, field(&Bag::contract02term), u"特約02の払込期間"),
        amount<Bag>(u"txtContract02payMon", 4, field(&Bag::contract02payMon), u"特約02の保険金額"),
        amount<Bag>(u"txtContract03age", 2, field(&Bag::contract03age), u"特約03の保険期間"),
        amount<Bag>(u"txtContract03payMon", 5, field(&Bag::contract03payMon), u"特約03の保険金額"),
        amount<Bag>(u"txtContract04age", 2, field(&Bag::contract04age), u"生活障害保障型逓減定期保険特約の保険期間"),
        amount<Bag>(u"txtContract04payMon", 5, field(&Bag::contract04paymon), u"生活障害保障型逓減定期保険特約の保険金額"),
        amount<Bag>(u"txtContract05age", 2, field(&Bag::contract05age), u"特約05の保険期間"),
        amount<Bag>(u"txtContract05term", 2, field(&Bag::contract05term), u"特約05の払込期間"),
        amount<Bag>(u"txtContract05payMon", 3, field(&Bag::contract05payMon), u"特約05の保険金額"),
        amount<Bag>(u"txtContract06age", 2, field(&Bag::contract06age), u"特約06の保険期間"),
        amount<Bag>(u"txtContract06term", 2, field(&Bag::contract06term), u"特約06の払込期間"),
        amount<Bag>(u"txtContract06payMon", 4, field(&Bag::contract06paymon), u"特約06の保険金額"),
        amount<Bag>(u"txtContract07age", 2, field(&Bag::contract07age), u"特約07の保険期間"),
        amount<Bag>(u"txtContract07term", 2, field(&Bag::contract07term), u"特約07の払込期間"),
        amount<Bag>(u"txtContract07payMon", 3, field(&Bag::contract07paymon), u"特約07の保険金額"),
        amount<Bag>(u"txtContract08age", 2, field(&Bag::contract08age), u"特約08の保険期間"),
        amount<Bag>(u"txtContract08term", 2, field(&Bag::contract08term), u"特約08の払込期間"),
        amount<Bag>(u"txtContract08payMon", 3, field(&Bag::contract08paymon), u"特約08の保険金額"),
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
        marks<Bag>(u"txtLCVWLType", 8, field(&Bag::lcvwltype)),
        marks<Bag>(u"txtLTTPType", 10, field(&Bag::lttptype)),
        kit::clear<Bag>(u"txtNenkinHuka"_s),
        kit::clear<Bag>(u"txtNenkinYear"_s, 4),
        amount<Bag>(u"txtPremiumTotal", 9, field(&Bag::premiumtotal), u"合計保険料"),
        text<Bag>(u"txtPremiumPayNum", field(&Bag::premiumpaynum)),
        amount<Bag>(u"txtPremiumCom", 9, field(&Bag::premiumcom), u"前納保険料"),
    };
    // clang-format on
    return rows;
}

// The company-use block (会社使用) of the main sheet with the base dates.
const kit::Rows<Bag> &companyUse()
{
    using kit::common;
    // common() reads the common data (CLS_MOUSIKOMIHENSYU), while field() in the other tables
    // reads the bag itself. The copies take only the base dates from this block.
    static const kit::Rows<Bag> rows = join<Bag>({
        {marks<Bag>(u"txtSelectType0", 5, common(&M::kskokutichk)),
         marks<Bag>(u"txtKshoukenryokubunchk", 2, common(&M::kshoukenryokubunchk))},
        companyCodeRows<Bag>(),
        kit::exact::baseDateRows<Bag>(),
    });
    return rows;
}

} // namespace

// The context is taken by value and moved, so the writer owns its copy.
CLS_MOUSIKOMILTTP::CLS_MOUSIKOMILTTP(WriterContext context)
    : m_context(std::move(context))
{
}

// Asks the contract rows first and the premiums only if the former raise nothing, so a bag with a
// fault in both reports the contract row. An empty answer means no objection. With the 4 boxes of
// txtContract02payMon, for instance, 9999 fits and 12000 is refused. Names, marks and the
// company-use block are not measured here.
QString CLS_MOUSIKOMILTTP::refusal(const ApplicationBag &bag) const
{
    const auto *data = dynamic_cast<const Bag *>(&bag);
    // Another product's bag also gets an empty answer, so a caller has to test the type itself, as
    // ZOVFunc_TransMousikomi does before it relies on this method.
    if (!data)
        return {};
    const QString paper = QStringLiteral("申込書");
    const QString contract = kit::refusalOf(contractRows(), *data, paper);
    return contract.isEmpty() ? kit::refusalOf(premiumRows(), *data, paper) : contract;
}

bool CLS_MOUSIKOMILTTP::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                               ApplicationBag &bag)
{
    // The pointer form of the cast gives null for a foreign bag instead of throwing, so such a
    // mix-up ends as a logged False.
    auto *objMklttp = dynamic_cast<CLS_MOUSIKOMILTTPHENSYU *>(&bag);
    if (!objMklttp) {
        qCWarning(lcApplicationsLttp) << "the LTTP writer was handed another product's entries";
        return false;
    }
    const Bag &data = *objMklttp;
    // Asked before the job is built, so an over-long amount costs no opened template. The text of
    // the refusal is kept out of the log.
    if (!refusal(data).isEmpty()) {
        qCWarning(lcApplicationsLttp) << "an amount is longer than its boxes; the application is not written";
        return false;
    }
    // The credit-card box is read as the coverage screen shows it at each picture.
    const auto credit = [this] { return m_context.creditCard && m_context.creditCard(); };

    // withInsuredCopy is asked here for the job and again in the fill routine. The two answers
    // must agree, or the job and the filled sheets would differ on whether the insured's copy
    // belongs to the output.
    kit::TemplateJob job = applicationJob(QStringLiteral("申込書_終身・定期・養老・介護・ガン.xls"), kMainSheet,
                                          kInsuredCopy, withInsuredCopy(data.cMkh()), kit::OnFailure::QuitOnFalse);
    // The routine refers to the locals of this method, so the job must not be kept beyond this
    // call.
    job.fill = [&](platform::excel::Workbook &tpl) {
        // The main sheet's own fields: an error here is the run's and reaches the caller.
        platform::excel::Worksheet &main = tpl.Sheets(1);
        main.Select();
        kit::fill(main, persons(), data);
        kit::fill(main, planRows(), data);
        // credit() is also false when the context carries no creditCard callback.
        kit::setPictureVisible(main, QStringLiteral("picCredit1"), credit());
        kit::fill(main, specialContractRow(), data);
        const auto FillContractRows = [&] { kit::fill(main, contractRows(), data); };
        // guarded() turns an error of this one step into False. The fills around it are not
        // wrapped, so the same kind of error in the premiums below leaves this method as an
        // exception.
        if (!kit::guarded("the contract rows", FillContractRows))
            return false;
        kit::fill(main, premiumRows(), data);

        const auto FillCompanyUseBlock = [&] { kit::fill(main, companyUse(), data); };
        if (!kit::guarded("the company-use block", FillCompanyUseBlock))
            return false;

        // The whole copy is a single guarded step: an error in one field gives up the run, not
        // just that field. This sheet has two credit-card pictures, one before the special
        // contract and one after the contract rows.
        const auto FillContractorCopy = [&] {
            platform::excel::Worksheet &copy = tpl.Sheets(2);
            copy.Select();
            kit::fill(copy, copyNames12<Bag>(), data);
            kit::fill(copy, persons(), data);
            kit::fill(copy, planRows(), data);
            kit::setPictureVisible(copy, QStringLiteral("picCredit2"), credit());
            kit::fill(copy, specialContractRow(), data);
            kit::fill(copy, contractRows(), data);
            kit::setPictureVisible(copy, QStringLiteral("picCredit3"), credit());
            kit::fill(copy, kit::exact::baseDateRows<Bag>(), data);
            kit::fill(copy, premiumRows(), data);
        };
        if (!kit::guarded("the contractor's copy", FillContractorCopy))
            return false;

        // When the test fails, sheet 3 is not touched at all. Unlike the other two sheets, this
        // copy has no credit-card picture to set.
        if (withInsuredCopy(data.cMkh())) {
            const auto FillInsuredCopy = [&] {
                platform::excel::Worksheet &copy = tpl.Sheets(3);
                copy.Select();
                kit::fill(copy, copyNames45<Bag>(), data);
                kit::fill(copy, persons(), data);
                kit::fill(copy, planRows(), data);
                kit::fill(copy, specialContractRow(), data);
                kit::fill(copy, contractRows(), data);
                kit::fill(copy, premiumRows(), data);
                kit::fill(copy, kit::exact::baseDateRows<Bag>(), data);
            };
            if (!kit::guarded("the insured's copy", FillInsuredCopy))
                return false;
        }
        return true;
    };
    // Everything above only describes the work; the fill routine runs from here.
    return kit::runTemplate(objExcel, strSaveFileName, job);
}

bool CLS_MOUSIKOMILTTP::ZOVFunc_MousikomishoShutsuryoku(ApplicationBag &objMklttp)
{
    // The work file supplies the application and the file name, and the lambda passes them on to
    // the routine used for printing, so both ways give the same sheets and the same refusals.
    return kit::makeWorkFile(session().folders.g_OtherDir + QStringLiteral("/申込書.xlsx"), "the LTTP application",
                             [&](platform::excel::Application &app, const QString &name) {
                                 return ZOVFunc_TransMousikomi(app, name, objMklttp);
                             });
}

MousikomiWriterFactory lttpWriterFactory()
{
    // Each call makes a new writer with its own copy of the context.
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMILTTP>(context); };
}

} // namespace plenora
