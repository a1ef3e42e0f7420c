#include "applications/gan/CLS_MOUSIKOMIGAN.h"

#include "applications/common/ApplicationError.h"
#include "applications/gan/CLS_MOUSIKOMIHENSYUGAN.h"
#include "applications/kit/ApplicationSheets.h"
#include "applications/kit/ExactRows.h"
#include "applications/kit/SheetSteps.h"
#include "writers/kit/TemplateJob.h"
#include "writers/kit/WorkFile.h"

#include "shell/Session.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/settings/Settings.h"

#include <QLoggingCategory>

namespace plenora {

namespace {

// The writer logs why it answered False here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplicationsGan, "plenora.applications.gan")

using Bag = CLS_MOUSIKOMIHENSYUGAN;
using namespace kit::exact;
using namespace Qt::StringLiterals;

const QString kMainSheet = QStringLiteral("ガン治療保険");
const QString kContractorCopy = QStringLiteral("保険契約者控");
const QString kInsuredCopy = QStringLiteral("被保険者控");

// The persons as the Gan form names their boxes: both postal codes one row
// of seven boxes, the employer and duties printed, the insured's first
// address line and income bracket, the insured's era from its first box,
// read as the exact text of its code.
PersonLayout<Bag> ganPersons()
{
    PersonLayout<Bag> layout;
    layout.employer = Employer::Written;
    layout.insuredEraAsText = true;
    PersonShapes &s = layout.shapes;
    s.postNum = u"txtkeiyakusyayubin";
    s.postNum2 = u"txtkeiyakusyayubin";
    s.postNum2First = 4;
    s.addressKana = u"txtkeiyakusyaadhurigana";
    s.address = u"txtkeiyakusyaad1";
    s.phone = u"txtkeiyakusyaadtel";
    s.nameKana = u"txtkeiyakusyanmhurigana";
    s.relationship = u"txtkeiyakusyakankeichk";
    s.relationshipOther = u"txtkeiyakusyakankei2";
    s.office = u"txtkeiyakusyakinmusaki";
    s.duties = u"txtkeiyakusyashokumu";
    s.gender = u"txtkeiyakusyaseibetuchk";
    s.era = u"txtkeiyakusyaseinenuchk";
    s.year = u"txtkeiyasyaseinennen";
    s.month = u"txtkeiyasyaseinengat";
    s.day = u"txtkeiyasyaseinenni";
    s.guardian = u"txtkeiyakusyahukenchk";
    s.guardianOther = u"txtkeiyakusyahuken2";
    s.insuredPostNum = u"txthikeiyakuyubin";
    s.insuredPostNum2 = u"txthikeiyakuyubin";
    s.insuredPostNum2First = 4;
    s.insuredAddress1 = u"txthikeiyakuad1";
    s.insuredAddress = u"txthikeiyakuad2";
    s.insuredPhone = u"txthikeiyakusyaadtel";
    s.insuredNameKana = u"txthikeiyakunmhurigana";
    s.salary = u"txthikeiyakunensyuchk";
    s.insuredGender = u"txthikeiyakusyaseibetuchk";
    s.insuredEra = u"txthikeiyakusyaseinenuchk";
    s.insuredEraFirst = 1;
    s.insuredYear = u"txthikeiyakuseinennen";
    s.insuredMonth = u"txthikeiyakuseinengat";
    s.insuredDay = u"txthikeiyakuseinenni";
    s.age = u"txthikeiyakurennei";
    return layout;
}

enum class Sheet { Main, ContractorCopy, InsuredCopy };

// The fields of the application sheet, which both copies repeat: the main
// sheet and the contractor's copy show the credit-card picture after the
// contract-date mark, the contractor's copy a second one after the product;
// only the main sheet carries the company-use block.
kit::Rows<Bag> body(Sheet sheet, const kit::Source<Bag> &credit)
{
    using kit::field;
    static const kit::Rows<Bag> persons = personRows<Bag>(ganPersons());
    // clang-format off
    kit::Rows<Bag> rows = join<Bag>({persons, {
        text<Bag>(u"txttairiseikyuunmgana", field(&Bag::tairiseikyuunmgana)),
        text<Bag>(u"txttairiseikyuunm", field(&Bag::tairiseikyuunm)),
        small<Bag>(u"txttairiseikyuuzokugara", field(&Bag::tairiseikyuuzokugara)),
        marks<Bag>(u"txtsiharaihouhouchk", 3, field(&Bag::siharaihouhouchk)),
        marks<Bag>(u"txtsiharaikeirouchk", 4, field(&Bag::siharaikeirouchk)),
        tick<Bag>(u"txtkeiyakubichk", field(&Bag::keiyakubichk)),
    }});
    if (sheet != Sheet::InsuredCopy)
        rows.push_back(kit::picture<Bag>(sheet == Sheet::Main ? u"picCredit1"_s : u"picCredit2"_s, credit));
    // The basic benefit is the main sum in 万円 (10 to 100 for this product),
    // hence three boxes; the daily hospital benefit is in 千円.
    rows = join<Bag>({rows, {
        amount<Bag>(u"txtkihonkyuuhukingaku", 3, field(&Bag::kihonkyuuhukingaku), u"基本給付金額"),
        amount<Bag>(u"txtkannyuinkyuuhukingaku", 2, field(&Bag::kannyuinkyuuhukingaku), u"入院給付金日額"),
        tick<Bag>(u"txttuikachk", field(&Bag::tuikachk)),
        amount<Bag>(u"txtkoukeihoukenryo", 9, field(&Bag::koukeihoukenryo), u"合計保険料"),
        text<Bag>(u"txtMaegarahoukenkai", field(&Bag::maegarahoukenkai)),
        amount<Bag>(u"txtmaegarahoukenryo", 9, field(&Bag::maegarahoukenryo), u"前納保険料"),
    }});
    // clang-format on
    if (sheet == Sheet::ContractorCopy)
        rows.push_back(kit::picture<Bag>(u"picCredit3"_s, credit));
    // The form keeps neither page-3 list: their marks are only emptied.
    if (sheet == Sheet::Main)
        rows = join<Bag>({rows,
                          companyCodeRows<Bag>(),
                          {kit::clear<Bag>(u"txtkskokutichk"_s), kit::clear<Bag>(u"txtkshoukenryokubunchk"_s)}});
    return join<Bag>({rows, baseDateRows<Bag>()});
}

} // namespace

CLS_MOUSIKOMIGAN::CLS_MOUSIKOMIGAN(WriterContext context)
    : m_context(std::move(context))
{
}

QString CLS_MOUSIKOMIGAN::refusal(const ApplicationBag &bag) const
{
    // The copies repeat the main sheet's amounts: its rows decide.
    static const kit::Rows<Bag> main = body(Sheet::Main, kit::value<Bag>([] { return QString(); }));
    return kit::applicationRefusal(main, bag);
}

bool CLS_MOUSIKOMIGAN::ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                              ApplicationBag &objMkhg)
{
    const auto *gan = dynamic_cast<const Bag *>(&objMkhg);
    if (!gan) {
        qCWarning(lcApplicationsGan) << "the Gan writer was handed another product's entries";
        return false;
    }
    const Bag &bag = *gan;
    if (!refusal(bag).isEmpty()) {
        qCWarning(lcApplicationsGan) << "an amount is longer than its boxes; the application is not written";
        return false;
    }
    // The credit-card box is read as the coverage screen shows it at each picture.
    const kit::Source<Bag> credit = kit::value<Bag>(
        [this] { return m_context.creditCard && m_context.creditCard() ? QStringLiteral("1") : QStringLiteral("0"); });
    const bool insuredCopy = withInsuredCopy(bag.cMkh());

    // The three filled sheets are taken by their places in the template.
    std::vector<kit::SheetStep<Bag>> steps = {
        {kMainSheet, body(Sheet::Main, credit), nullptr, 1},
        {kContractorCopy,
         join<Bag>({copyNameRows<Bag>(u"txtkeiyakusyahouzin", u"txtkeiyakusyanm2", u"txthikeiyakunm"),
                    body(Sheet::ContractorCopy, credit)}),
         nullptr, 2},
    };
    if (insuredCopy)
        steps.push_back({kInsuredCopy,
                         join<Bag>({copyNameRows<Bag>(u"txtkeiyakusyahouzin", u"txtkeiyakusyanm2", u"txthikeiyakunm"),
                                    body(Sheet::InsuredCopy, credit)}),
                         nullptr, 3});

    kit::TemplateJob job;
    job.fileName = QStringLiteral("申込書_ガン治療保険.xlt");
    job.fill = [&](platform::excel::Workbook &tpl) { return kit::fillSteps(tpl, steps, bag); };
    QStringList sheets = {kMainSheet, kContractorCopy};
    if (insuredCopy)
        sheets << kInsuredCopy;
    sheets << QStringLiteral("告知書") << QStringLiteral("告知書2");
    for (int n = 0; n < sheets.size(); ++n)
        job.handOver.push_back({sheets[n], n + 1});
    job.password = platform::settings::workbookPassword();
    job.failure = kit::OnFailure::QuitOnAnyFailure;
    return kit::runTemplate(objExcel, strSaveFileName, job);
}

bool CLS_MOUSIKOMIGAN::ZOVFunc_MousikomishoShutsuryoku(ApplicationBag &objMkhg)
{
    platform::excel::Application app;
    bool ok = false;
    try {
        platform::excel::Workbook &book = app.Workbooks().Add();
        if (ZOVFunc_TransMousikomi(app, book.Name(), objMkhg)) {
            app.setDisplayAlerts(false);
            book.Activate();
            book.deleteSheetsLike(QStringLiteral("Sheet*"));
            book.Sheets(1).Select();
            kit::saveWorkFile(book, session().folders.g_OtherDir + QStringLiteral("/申込書.xlsx"));
            ok = true;
        }
    } catch (const std::exception &error) {
        ok = platform::boundary::failedOperation(lcApplicationsGan, error, "the Gan application was not written:");
    }
    // A run that failed has quit already; quitting again changes nothing.
    if (!app.hasQuit())
        app.Quit();
    app.setDisplayAlerts(true);
    return ok;
}

MousikomiWriterFactory ganWriterFactory()
{
    return [](const WriterContext &context) { return std::make_unique<CLS_MOUSIKOMIGAN>(context); };
}

} // namespace plenora
