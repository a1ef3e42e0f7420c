/*
 * Fills the 0CV application sheets from one bag of saved entries. Row tables say which entry goes
 * to which outline or box, and the shared kit does the writing. The body table serves both the
 * refusal check and the writing, so both work from the same rows. The writing call first checks
 * the bag's type, then reads the credit-card state, and returns the kit's answer.
 */
#include "applications/0cv/CLS_MOUSIKOMI0CV.h"

#include "applications/common/ApplicationError.h"
#include "applications/0cv/CLS_MOUSIKOMI0CVHENSYU.h"
#include "applications/kit/ApplicationSheets.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

// The writer logs why it answered False here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplications0cv, "plenora.applications.0cv")

using Bag = CLS_MOUSIKOMI0CVHENSYU;

using namespace Qt::StringLiterals;

// The annuity-certain period, compared as the whole text that the form kept.
kit::Source<Bag> annuityPeriod()
{
    return [](const Bag &bag) {
        const QString period = bag.nenkinkikan();
        const QString periods[] = {u"3年"_s, u"4年"_s, u"5年"_s, u"10年"_s};
        // The outline number is the list position counted from 1: "5年" at index 2 gives "3", "10年"
        // gives "4". The texts must stay equal to those frmMousikomi_0CV puts into txtNenkinKikan,
        // and their order must follow the outlines of picNenkinKikan.
        for (int i = 0; i < 4; ++i)
            if (period == periods[i])
                return QString::number(i + 1);
        // An empty or unlisted period, as in a design without the annuity rider, yields an empty
        // text instead of a number.
        return QString();
    };
}

// Payment, the riders and the two contract lines of 0CV.
kit::Rows<Bag> contractRows()
{
    using namespace kit;
    // clang-format off
    return {
        // 一時払 (4) has no outline on the paper form.
        outlineMark<Bag>(u"picPaymentTerms"_s, 3, field(&Bag::paymentterm)),
        outlineMark<Bag>(u"picPaymentType"_s, 4, field(&Bag::paymenttype)),
        outlineMark<Bag>(u"picContractDateYes"_s, 1, field(&Bag::contractdateyes)),
        outlineMark<Bag>(u"picSpecialContractYes"_s, 1, field(&Bag::specialcontractyes)),
        amountBoxes<Bag>(u"txtContract01Term"_s, 2, field(&Bag::contract01term), u"無解約払いもどし金型定期保険の保険期間"_s),
        amountBoxes<Bag>(u"txtContract01payMon"_s, 4, wholeUnits<Bag>(&Bag::contract01payMon), u"無解約払いもどし金型定期保険の保険金額"_s),
        amountBoxes<Bag>(u"txtContract02Term"_s, 2, field(&Bag::contract02term), u"生活障害保障型逓減定期保険特約の保険期間"_s),
        amountBoxes<Bag>(u"txtContract02payMon"_s, 3, wholeUnits<Bag>(&Bag::contract02payMon), u"生活障害保障型逓減定期保険特約の保険金額"_s),
        outlineMark<Bag>(u"picNenkinTokuhuka"_s, 1, field(&Bag::nenkintokuyakuhuka)),
        outlineMark<Bag>(u"picNenkinKikan"_s, 4, annuityPeriod()),
    };
    // clang-format on
}

const kit::Rows<Bag> &mainBody()
{
    // Built on the first call and kept until the program ends, so the pointer passed in
    // ApplicationSheets stays valid.
    static const kit::Rows<Bag> rows =
        kit::concat<Bag>({kit::personRows<Bag>(kit::PersonMarks::Outline), kit::beneficiaryRows<Bag>(),
                          kit::proxyRows<Bag>(), contractRows(), kit::premiumRows<Bag>()});
    return rows;
}

const kit::Rows<Bag> &companyUseBlock()
{
    static const kit::Rows<Bag> rows = kit::companyUseRows<Bag>(4);
    return rows;
}

} // namespace

CLS_MOUSIKOMI0CV::CLS_MOUSIKOMI0CV(WriterContext context)
    : m_context(std::move(context))
{
}

QString CLS_MOUSIKOMI0CV::refusal(const ApplicationBag &bag) const { return kit::applicationRefusal(mainBody(), bag); }

bool CLS_MOUSIKOMI0CV::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                              ApplicationBag &bag)
{
    // The cast gives null for a bag of another product; the answer is then False before objExcel
    // is used.
    auto *entries = dynamic_cast<Bag *>(&bag);
    if (!entries) {
        qCWarning(lcApplications0cv) << "the 0CV writer was handed another product's entries";
        return false;
    }
    // An unset callback counts as no credit card. It is asked at each writing, so a box changed
    // after the writer was made still counts.
    const bool credit = m_context.creditCard && m_context.creditCard();
    const kit::ApplicationSheets<Bag> sheets{QStringLiteral("申込書_無解約払いもどし金型定期保険.xls"),
                                             QStringLiteral("申込書_0CV"), &mainBody(), &companyUseBlock()};
    return kit::writeApplication(objExcel, strSaveFileName, *entries, sheets, credit);
}

MousikomiWriterFactory zeroCvWriterFactory()
{
    // Each call makes a new writer holding its own copy of the context.
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMI0CV>(context); };
}

} // namespace plenora
