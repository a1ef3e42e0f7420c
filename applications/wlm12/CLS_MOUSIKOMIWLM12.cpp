#include "applications/wlm12/CLS_MOUSIKOMIWLM12.h"

#include "applications/common/ApplicationError.h"
#include "applications/kit/ApplicationSheets.h"
#include "applications/wlm12/CLS_MOUSIKOMIWLM12HENSYU.h"
#include "applications/wlm12/WLM12ContractFields.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

// The writer logs why it answered False here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplicationsWlm12, "plenora.applications.wlm12")

using Bag = CLS_MOUSIKOMIWLM12HENSYU;

using namespace Qt::StringLiterals;

bool paidForLife(const Bag &bag) { return bag.contract01paymonchk() == 1; }

// The type of the main product, then the form's field table: the main
// contract's tick and the riders (the main contract's two lines are added
// by the writer, see below).
kit::Rows<Bag> contractRows()
{
    using namespace kit;
    // clang-format off
    return concat<Bag>({
        {
            // The 30-day type marks box 1, everything else box 2.
            mapped<Bag>(u"picKata01"_s, field(&Bag::Contract), {{QStringLiteral("30"), QStringLiteral("●")}}),
            whole<Bag>(u"picKata02"_s, [](const Bag &bag) {
                return bag.Contract() == u"30" ? QString() : QStringLiteral("●");
            }),
        },
        fieldRows<Bag>(wlm12ContractFields<Bag>()),
    });
    // clang-format on
}

const kit::Rows<Bag> &mainBody()
{
    static const kit::Rows<Bag> rows =
        kit::concat<Bag>({kit::personRows<Bag>(), kit::beneficiaryRows<Bag>(), kit::proxyRows<Bag>(),
                          kit::paymentRows<Bag>(3), contractRows(), kit::premiumRows<Bag>()});
    return rows;
}

const kit::Rows<Bag> &companyUseBlock()
{
    static const kit::Rows<Bag> rows = kit::companyUseRows<Bag>(4);
    return rows;
}

} // namespace

CLS_MOUSIKOMIWLM12::CLS_MOUSIKOMIWLM12(WriterContext context)
    : m_context(std::move(context))
{
}

QString CLS_MOUSIKOMIWLM12::refusal(const ApplicationBag &bag) const
{
    return kit::applicationRefusal(mainBody(), bag);
}

bool CLS_MOUSIKOMIWLM12::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                                ApplicationBag &bag)
{
    auto *wlm12 = dynamic_cast<Bag *>(&bag);
    if (!wlm12) {
        qCWarning(lcApplicationsWlm12) << "the WLM12 writer was handed another product's entries";
        return false;
    }
    const bool credit = m_context.creditCard && m_context.creditCard();
    // The main contract's amount and payment age swap their alignment with the
    // way of payment: each body keeps its own rows.
    static const kit::Rows<Bag> forLife =
        kit::concat<Bag>({mainBody(),
                          {kit::rightBoxes<Bag>(u"txtContract01payMon"_s, 2, kit::field(&Bag::contract01payMon)),
                           kit::leftBoxes<Bag>(u"txtContract02age"_s, 2, kit::field(&Bag::contract02age)),
                           kit::leftBoxes<Bag>(u"txtContract02payMon"_s, 2, kit::field(&Bag::contract02payMon))}});
    static const kit::Rows<Bag> toAge =
        kit::concat<Bag>({mainBody(),
                          {kit::leftBoxes<Bag>(u"txtContract01payMon"_s, 2, kit::field(&Bag::contract01payMon)),
                           kit::rightBoxes<Bag>(u"txtContract02age"_s, 2, kit::field(&Bag::contract02age)),
                           kit::rightBoxes<Bag>(u"txtContract02payMon"_s, 2, kit::field(&Bag::contract02payMon))}});
    const kit::ApplicationSheets<Bag> sheets{QStringLiteral("申込書_無解約終身医療保険(12).xls"),
                                             QStringLiteral("申込書_終身医療保険（12)"),
                                             paidForLife(*wlm12) ? &forLife : &toAge, &companyUseBlock()};
    return kit::writeApplication(objExcel, strSaveFileName, *wlm12, sheets, credit);
}

MousikomiWriterFactory wlm12WriterFactory()
{
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMIWLM12>(context); };
}

} // namespace plenora
