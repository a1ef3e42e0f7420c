#include "applications/sulttp/CLS_MOUSIKOMISULTTP.h"

#include "applications/common/ApplicationError.h"
#include "applications/kit/ApplicationSheets.h"
#include "applications/sulttp/CLS_MOUSIKOMISULTTPHENSYU.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

// The writer logs why it answered False here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplicationsSulttp, "plenora.applications.sulttp")

using Bag = CLS_MOUSIKOMISULTTPHENSYU;

using namespace Qt::StringLiterals;

// The low-CV type and the main contract's payment term and sum (in 10万),
// each refused by name when longer than its boxes.
kit::Rows<Bag> contractRows()
{
    using namespace kit;
    // clang-format off
    return {
        mark<Bag>(u"txtSULTTPType"_s, 11, field(&Bag::SulttpType)),
        amountBoxes<Bag>(u"txtContract01age"_s, 2, field(&Bag::contract01age), u"払込期間"_s),
        amountBoxes<Bag>(u"txtContract01payMon"_s, 3, wholeUnits<Bag>(&Bag::contract01payMon), u"保険金額"_s),
    };
    // clang-format on
}

const kit::Rows<Bag> &mainBody()
{
    static const kit::Rows<Bag> rows =
        kit::concat<Bag>({kit::personRows<Bag>(), kit::beneficiaryRows<Bag>(), kit::proxyRows<Bag>(),
                          kit::paymentRows<Bag>(3), contractRows(), kit::premiumRows<Bag>()});
    return rows;
}

// The company-use codes; this paper form has no selection marks.
const kit::Rows<Bag> &companyUseBlock()
{
    static const kit::Rows<Bag> rows = kit::companyUseFields<Bag>();
    return rows;
}

} // namespace

CLS_MOUSIKOMISULTTP::CLS_MOUSIKOMISULTTP(WriterContext context)
    : m_context(std::move(context))
{
}

QString CLS_MOUSIKOMISULTTP::refusal(const ApplicationBag &bag) const
{
    return kit::applicationRefusal(mainBody(), bag);
}

bool CLS_MOUSIKOMISULTTP::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                                 ApplicationBag &bag)
{
    auto *entries = dynamic_cast<Bag *>(&bag);
    if (!entries) {
        qCWarning(lcApplicationsSulttp) << "the SULTTP writer was handed another product's entries";
        return false;
    }
    const bool credit = m_context.creditCard && m_context.creditCard();
    kit::ApplicationSheets<Bag> sheets{QStringLiteral("申込書_限定告知型終身医療保険(払低いもどし金型).xls"),
                                       QStringLiteral("限定告知型終身医療保険(低払いもどし金型)"), &mainBody(),
                                       &companyUseBlock()};
    sheets.unfilledSheets = {QStringLiteral("被保険控裏面")};
    return kit::writeApplication(objExcel, strSaveFileName, *entries, sheets, credit);
}

MousikomiWriterFactory sulttpWriterFactory()
{
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMISULTTP>(context); };
}

} // namespace plenora
