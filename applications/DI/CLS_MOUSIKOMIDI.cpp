#include "applications/DI/CLS_MOUSIKOMIDI.h"

#include "applications/common/ApplicationError.h"
#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/DI/DIContractFields.h"
#include "applications/kit/ApplicationSheets.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

// The writer logs why it answered False here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplicationsDi, "plenora.applications.di")

using Bag = CLS_MOUSIKOMIDIHENSYU;

using namespace Qt::StringLiterals;

// DI's own rows of the body: the maturity beneficiary, the product box, the
// living-needs tick and the contract table (its field table, which the
// screens read too), the DI-specific boxes that stay empty.
kit::Rows<Bag> diRows()
{
    using namespace kit;
    // clang-format off
    return concat<Bag>({
        {
            mark<Bag>(u"txtFullTermType0"_s, 2, field(&Bag::fulltermtype)),
            whole<Bag>(u"txtFullTermNameFuri"_s, field(&Bag::fulltermnamefuri)),
            whole<Bag>(u"txtFullTermName"_s, field(&Bag::fulltermname)),
            wholeSmall<Bag>(u"txtFullTermRelationship"_s, field(&Bag::fulltermrelationship)),
            // The product box of the sheet is DI's own.
            fixedMark<Bag>(u"txtInsuranceSelect"_s, 6, 4),
        },
        fieldRows<Bag>(diContractFields<Bag>()),
        {
            clear<Bag>(u"txtDI01Type"_s, 8),
            clear<Bag>(u"txtDI02Type"_s, 10),
            clear<Bag>(u"txtNenkinHuka"_s),
            clear<Bag>(u"txtNenkinYear1"_s),
            clear<Bag>(u"txtNenkinYear2"_s),
            clear<Bag>(u"txtNenkinYear3"_s),
            clear<Bag>(u"txtNenkinYear4"_s),
        },
    });
    // clang-format on
}

// The body of every written sheet: the persons, the beneficiaries, the proxy
// claimant, payment, DI's contract rows and the premiums.
const kit::Rows<Bag> &mainBody()
{
    static const kit::Rows<Bag> rows =
        kit::concat<Bag>({kit::personRows<Bag>(), kit::beneficiaryRows<Bag>(), kit::proxyRows<Bag>(),
                          kit::paymentRows<Bag>(4), diRows(), kit::premiumRows<Bag>()});
    return rows;
}

// The company-use block with DI's premium class (S建) always marked.
const kit::Rows<Bag> &companyUseBlock()
{
    static const kit::Rows<Bag> rows =
        kit::concat<Bag>({kit::companyUseRows<Bag>(5), {kit::fixedMark<Bag>(u"txtKshoukenryokubunchk"_s, 2, 1)}});
    return rows;
}

} // namespace

CLS_MOUSIKOMIDI::CLS_MOUSIKOMIDI(WriterContext context)
    : m_context(std::move(context))
{
}

QString CLS_MOUSIKOMIDI::refusal(const ApplicationBag &bag) const { return kit::applicationRefusal(mainBody(), bag); }

bool CLS_MOUSIKOMIDI::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                             ApplicationBag &bag)
{
    auto *di = dynamic_cast<CLS_MOUSIKOMIDIHENSYU *>(&bag);
    if (!di) {
        qCWarning(lcApplicationsDi) << "the DI writer was handed another product's entries";
        return false;
    }
    // Read once, at writing time, as the screen shows it now.
    const bool credit = m_context.creditCard && m_context.creditCard();
    const kit::ApplicationSheets<Bag> sheets{QStringLiteral("申込書_生活障害保障型定期保険.xls"),
                                             QStringLiteral("申込書_生活障害保障型定期保険"), &mainBody(),
                                             &companyUseBlock()};
    return kit::writeApplication(objExcel, strSaveFileName, *di, sheets, credit);
}

MousikomiWriterFactory diWriterFactory()
{
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMIDI>(context); };
}

} // namespace plenora
