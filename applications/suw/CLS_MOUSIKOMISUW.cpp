/*
 * Writes the SUW application by describing it to the shared kit: the rows of the main sheet, the
 * template and sheet names, and the sheets that go along unfilled. The refusal check and the
 * filling use the same row table, so a change to a row reaches both.
 */
#include "applications/suw/CLS_MOUSIKOMISUW.h"

#include "applications/common/ApplicationError.h"
#include "applications/kit/ApplicationSheets.h"
#include "applications/suw/CLS_MOUSIKOMISUWHENSYU.h"
#include "applications/suw/SUWContractFields.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

// The writer logs why it answered False here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplicationsSuw, "plenora.applications.suw")

using Bag = CLS_MOUSIKOMISUWHENSYU;

using namespace Qt::StringLiterals;

// The main contract and the two riders, every value right-aligned (the
// form's field table).
kit::Rows<Bag> contractRows() { return kit::fieldRows<Bag>(suwContractFields<Bag>()); }

const kit::Rows<Bag> &mainBody()
{
    // The sheet description takes this table by address, so it must outlive the call; as a static
    // it is built once and stays.
    static const kit::Rows<Bag> rows =
        kit::concat<Bag>({kit::personRows<Bag>(), kit::beneficiaryRows<Bag>(), kit::proxyRows<Bag>(),
                          kit::paymentRows<Bag>(3), contractRows(), kit::premiumRows<Bag>()});
    return rows;
}

} // namespace

CLS_MOUSIKOMISUW::CLS_MOUSIKOMISUW(WriterContext context)
    : m_context(std::move(context))
{
}

QString CLS_MOUSIKOMISUW::refusal(const ApplicationBag &bag) const { return kit::applicationRefusal(mainBody(), bag); }

bool CLS_MOUSIKOMISUW::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                              ApplicationBag &bag)
{
    // A bag of another type gives null, and the writer answers False before it uses objExcel.
    auto *suw = dynamic_cast<Bag *>(&bag);
    if (!suw) {
        qCWarning(lcApplicationsSuw) << "the SUW writer was handed another product's entries";
        return false;
    }
    // An unset callback counts as no credit card. It is called here and not at construction, so
    // the answer is the one current at writing time.
    const bool credit = m_context.creditCard && m_context.creditCard();
    // No selection marks: the company-use fields alone.
    kit::ApplicationSheets<Bag> sheets{QStringLiteral("申込書_限定告知型終身医療保険.xls"),
                                       QStringLiteral("限定告知型終身医療保険"), &mainBody(),
                                       &kit::companyUseFields<Bag>()};
    sheets.unfilledSheets = {QStringLiteral("被保険控裏面"), QStringLiteral("告知書")};
    return kit::writeApplication(objExcel, strSaveFileName, *suw, sheets, credit);
}

MousikomiWriterFactory suwWriterFactory()
{
    // Each call makes a new writer with its own copy of the context.
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMISUW>(context); };
}

} // namespace plenora
