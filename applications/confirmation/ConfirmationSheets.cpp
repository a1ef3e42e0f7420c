/*
 * Fills the confirmation templates from plain inputs and hands their sheets to the target workbook
 * through kit::runTemplate. Row tables pair a field name with a function that derives its text
 * from the inputs; they are static and shared by later calls, so their functions take the inputs
 * as a parameter. Both writers set up a TemplateJob with the file, the fill step, the sheets to
 * hand over and the password, and return what runTemplate reports. The relationship decides who
 * signs, and in the tax confirmation also which pair of sheets is used.
 */
#include "applications/confirmation/ConfirmationSheets.h"

#include "applications/common/ApplicationError.h"
#include "applications/kit/BoxRows.h"
#include "writers/kit/TemplateJob.h"

#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"
#include "platform/text/StringRules.h"

namespace plenora::confirmation {

namespace {

const QString kVersion = QStringLiteral("3.00.00");
const QString kInsurer = QStringLiteral("意向確認書_保険社用");
const QString kContractor = QStringLiteral("意向確認書_契約者控");
const QString kExplainInsurer = QStringLiteral("保険商品ご説明_保険社用");
const QString kExplainContractor = QStringLiteral("保険商品ご説明_契約者控");

bool isCorporation(const QString &relationship) { return relationship == u"法人"; }

// A menu entry that still asks for input prints nothing.
QString unlessPrompt(const QString &text) { return text.contains(QStringLiteral("入力")) ? QString() : text; }

using I = IkouInputs;

const kit::Rows<I> &ikouBody()
{
    using namespace kit;
    static const Rows<I> rows = [] {
        Rows<I> r;
        // item is captured by value because the functions outlive the loop; item 0 gives
        // txtCheck1, which reads checks[0], and item 5 gives txtCheck6.
        for (int item = 0; item < 6; ++item)
            r.push_back(picture<I>(QStringLiteral("txtCheck%1").arg(item + 1), [item](const I &in) {
                return in.checks[size_t(item)] ? QStringLiteral("1") : QStringLiteral("0");
            }));
        r.push_back(picture<I>(QStringLiteral("txtCheck7"), [](const I &in) {
            // Either condition alone gives "1", since || binds before ?:.
            return in.check7Always || isCorporation(in.relationship) ? QStringLiteral("1") : QStringLiteral("0");
        }));
        r.push_back(whole<I>(QStringLiteral("txtSyukeiyaku"), [](const I &in) { return in.productName; }));
        r.push_back(
            whole<I>(QStringLiteral("txtEigyoTenName"), [](const I &in) { return unlessPrompt(in.agencyName); }));
        r.push_back(whole<I>(QStringLiteral("txtManagerName"),
                             [](const I &in) { return unlessPrompt(platform::text::Trim(in.managerName)); }));
        r.push_back(whole<I>(QStringLiteral("txtplenoraver"), [](const I &) { return kVersion; }));
        return r;
    }();
    return rows;
}

const kit::Rows<I> &ikouSignatures(bool withGuardian)
{
    using namespace kit;
    // An individual leaves txtSignatureH empty, and the contractor's name then comes from the
    // design instead of contractorName.
    const auto corporate = [](const I &in) { return isCorporation(in.relationship) ? in.corporateName : QString(); };
    const auto contractor = [](const I &in) {
        return isCorporation(in.relationship) ? in.contractorName : in.designContractorName;
    };
    static const Rows<I> withG = {
        whole<I>(QStringLiteral("txtSignatureH"), corporate), whole<I>(QStringLiteral("txtSignatureC"), contractor),
        whole<I>(QStringLiteral("txtSignatureG"), [](const I &in) { return in.guardianName; })};
    // For the explanation sheet, which is filled without a txtSignatureG row.
    static const Rows<I> withoutG = {whole<I>(QStringLiteral("txtSignatureH"), corporate),
                                     whole<I>(QStringLiteral("txtSignatureC"), contractor)};
    return withGuardian ? withG : withoutG;
}

const kit::Rows<I> &versionOnly()
{
    static const kit::Rows<I> rows = {
        kit::whole<I>(QStringLiteral("txtplenoraver"), [](const I &) { return kVersion; })};
    return rows;
}

} // namespace

bool writeIkouSheets(platform::excel::Application &app, const QString &target, const IkouInputs &inputs)
{
    kit::TemplateJob job;
    job.fileName = QStringLiteral("意向確認書.xls");
    // Captures inputs by reference, so the job must run before this function returns.
    job.fill = [&](platform::excel::Workbook &tpl) {
        kit::fill(tpl.Sheets(kInsurer), ikouBody(), inputs);
        kit::fill(tpl.Sheets(kContractor), ikouBody(), inputs);
        // Signatures go on the contractor's copy only; the insurer's sheet gets just the body
        // rows.
        kit::fill(tpl.Sheets(kContractor), ikouSignatures(true), inputs);
        if (!inputs.under70) {
            kit::fill(tpl.Sheets(kExplainInsurer), versionOnly(), inputs);
            kit::fill(tpl.Sheets(kExplainContractor), versionOnly(), inputs);
            kit::fill(tpl.Sheets(kExplainContractor), ikouSignatures(false), inputs);
        }
        return true;
    };
    // The sheets handed over follow the same under70 condition as the fill: two when it is true,
    // four when it is false.
    job.handOver = {{kInsurer, std::nullopt}, {kContractor, std::nullopt}};
    if (!inputs.under70)
        job.handOver.insert(job.handOver.end(), {{kExplainInsurer, std::nullopt}, {kExplainContractor, std::nullopt}});
    job.password = platform::settings::workbookPassword();
    job.failure = kit::OnFailure::CloseOnly;
    return kit::runTemplate(app, target, job);
}

bool writeZeimuSheets(platform::excel::Application &app, const QString &target, const ZeimuInputs &inputs)
{
    const bool corporation = isCorporation(inputs.relationship);
    const QString first = corporation ? QStringLiteral("税務確認書_法人") : QStringLiteral("税務確認書_個人事業主");
    // A corporation gives 税務確認書_法人 and 税務確認書_法人2, any other relationship 税務確認書_個人事業主 and
    // 税務確認書_個人事業主2.
    const QString second = first + u'2';
    using Z = ZeimuInputs;
    // clang-format off
    static const kit::Rows<Z> signature = {
        kit::whole<Z>(QStringLiteral("txtSignatureC1"),
                      [](const Z &in) { return isCorporation(in.relationship) ? in.corporateName : QString(); }),
        kit::whole<Z>(QStringLiteral("txtSignatureC2"), [](const Z &in) {
            return isCorporation(in.relationship) ? in.contractorName : in.designContractorName;
        }),
    };
    // clang-format on
    kit::TemplateJob job;
    job.fileName = QStringLiteral("税務確認書.xlt");
    job.fill = [&](platform::excel::Workbook &tpl) {
        // Only the second sheet gets the signature rows; the first is handed over with no rows
        // written here.
        kit::fill(tpl.Sheets(second), signature, inputs);
        return true;
    };
    job.handOver = {{first, std::nullopt}, {second, std::nullopt}};
    job.password = platform::settings::workbookPassword();
    job.failure = kit::OnFailure::CloseOnly;
    return kit::runTemplate(app, target, job);
}

QString agencyNameOf(const QString &entry)
{
    // For 012_345_ゾヴ代理店 the underscores are at 3 and 7, so mid(8) gives ゾヴ代理店. With one
    // underscore, as in 012_345, second is -1 and the whole entry is returned; a third underscore
    // stays in the name.
    const qsizetype first = entry.indexOf(u'_');
    const qsizetype second = first < 0 ? -1 : entry.indexOf(u'_', first + 1);
    return second < 0 ? entry : entry.mid(second + 1);
}

} // namespace plenora::confirmation
