#include "applications/suw/CLS_MOUSIKOMISUW.h"

#include "applications/common/ApplicationError.h"
#include "applications/kit/ApplicationSheets.h"
#include "applications/suw/CLS_MOUSIKOMISUWHENSYU.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

// The writer logs why it answered False here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplicationsSuw, "plenora.applications.suw")

using Bag = CLS_MOUSIKOMISUWHENSYU;

using namespace Qt::StringLiterals;

// The main contract and the two riders, every value right-aligned.
kit::Rows<Bag> contractRows()
{
    using namespace kit;
    // clang-format off
    return {
        markWhenOne<Bag>(u"picContract01TypeChk"_s, field(&Bag::contract01paymonchk)),
        rightBoxes<Bag>(u"txtContract01age"_s, 2, field(&Bag::contract01age)),
        rightBoxes<Bag>(u"txtContract01payMon"_s, 3, field(&Bag::contract01payMon)),
        markWhenOne<Bag>(u"txtContract02returnMonChk"_s, field(&Bag::contract02typechk)),
        markWhenOne<Bag>(u"picContract03TypeChk"_s, field(&Bag::contract03paymonchk)),
        rightBoxes<Bag>(u"txtContract03age"_s, 2, field(&Bag::contract03age)),
        rightBoxes<Bag>(u"txtContract03payMon"_s, 3, field(&Bag::contract03payMon)),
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

} // namespace

CLS_MOUSIKOMISUW::CLS_MOUSIKOMISUW(WriterContext context)
    : m_context(std::move(context))
{
}

QString CLS_MOUSIKOMISUW::refusal(const ApplicationBag &bag) const { return kit::applicationRefusal(mainBody(), bag); }

bool CLS_MOUSIKOMISUW::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                              ApplicationBag &bag)
{
    auto *suw = dynamic_cast<Bag *>(&bag);
    if (!suw) {
        qCWarning(lcApplicationsSuw) << "the SUW writer was handed another product's entries";
        return false;
    }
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
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMISUW>(context); };
}

} // namespace plenora
