#include "applications/DI/CLS_MOUSIKOMIDI.h"

#include "applications/common/ApplicationError.h"
#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/kit/ApplicationSheets.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

// The writer logs why it answered False here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplicationsDi, "plenora.applications.di")

using Bag = CLS_MOUSIKOMIDIHENSYU;

using namespace Qt::StringLiterals;

// DI's own rows of the body: the maturity beneficiary, the product box, the
// main-contract row and the seven rider rows, the DI-specific boxes that stay
// empty.
kit::Rows<Bag> diRows()
{
    using namespace kit;
    const auto right = [](const char16_t *base, int count, Source<Bag> source) {
        return rightBoxes<Bag>(QString::fromUtf16(base), count, std::move(source));
    };
    // clang-format off
    return {
        mark<Bag>(u"txtFullTermType0"_s, 2, field(&Bag::fulltermtype)),
        whole<Bag>(u"txtFullTermNameFuri"_s, field(&Bag::fulltermnamefuri)),
        whole<Bag>(u"txtFullTermName"_s, field(&Bag::fulltermname)),
        wholeSmall<Bag>(u"txtFullTermRelationship"_s, field(&Bag::fulltermrelationship)),
        // The product box of the sheet is DI's own.
        fixedMark<Bag>(u"txtInsuranceSelect"_s, 6, 4),
        markWhenOne<Bag>(u"txtSpecialContractYes"_s, field(&Bag::specialcontractyes)),
        markWhenOne<Bag>(u"txtContract01TypeChk"_s, field(&Bag::contract01typechk)),
        right(u"txtContract01age", 2, field(&Bag::contract01age)),
        mark<Bag>(u"txtContract01TermChk"_s, 2, field(&Bag::contract01termchk)),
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
        clear<Bag>(u"txtDI01Type"_s, 8),
        clear<Bag>(u"txtDI02Type"_s, 10),
        clear<Bag>(u"txtNenkinHuka"_s),
        clear<Bag>(u"txtNenkinYear1"_s),
        clear<Bag>(u"txtNenkinYear2"_s),
        clear<Bag>(u"txtNenkinYear3"_s),
        clear<Bag>(u"txtNenkinYear4"_s),
    };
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
