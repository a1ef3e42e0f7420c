/*
 * Writes a handling report into its Excel template and hands the finished sheet to a workbook. A
 * static row table ties shape names to report getters. MakeExcelToriho wraps the filling in a job
 * that kit::runTemplate carries out in an application the caller supplies. MakeTorihoWorkbook is
 * the outer path: kit::makeWorkFile supplies the application and the workbook name, and its
 * callback passes both on to MakeExcelToriho with the report.
 */
#include "applications/toriho/MakeExcelToriho.h"

#include "applications/common/ApplicationError.h"
#include "applications/common/CLS_TORIHO.h"
#include "applications/kit/BoxRows.h"
#include "writers/kit/TemplateJob.h"
#include "writers/kit/WorkFile.h"

#include "shell/Session.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

#include <exception>

namespace plenora {

namespace {

using Report = CLS_TORIHO;

// The 92 shapes of the sheet in the order of writing.
const kit::Rows<Report> &torihoRows()
{
    using namespace kit;
    // These three helpers only build rows; no report is read here. The getter is kept as a member
    // pointer and applied to the report given to kit::fill, so one table serves every report.
    const auto text = [](const char16_t *shape, QString (Report::*getter)() const) {
        return whole<Report>(QString::fromUtf16(shape), field(getter));
    };
    // Each option button has its own row and is judged alone. The sheet shows one mark for a
    // Yes/No pair only if the report holds a single non-zero value of the two.
    const auto tick = [](const char16_t *shape, qint16 (Report::*getter)() const) {
        return markWhenNotZero<Report>(QString::fromUtf16(shape), field(getter));
    };
    // Here the name is the base of a group of one-digit boxes, not a full shape name. With 5
    // boxes, "850" takes the three rightmost. The count has to cover the longest number the screen
    // accepts: txtYearPay goes up to 99999 and has 5 boxes, txtContractorCapital up to 9999999 and
    // has 7.
    const auto digits = [](const char16_t *base, int count, QString (Report::*getter)() const) {
        return boxesFromRight<Report>(QString::fromUtf16(base), count, field(getter));
    };
    // The FATCA list holds its entries "1.非該当", "2.W9提出", "4.W8BEN提出" …; the
    // report keeps the position, the sheet the code that heads the entry.
    // clang-format off
    static const TextMap fatcaCodes = {
        {QStringLiteral("1"), QStringLiteral("1")}, {QStringLiteral("2"), QStringLiteral("2")},
        {QStringLiteral("3"), QStringLiteral("4")}, {QStringLiteral("4"), QStringLiteral("6")},
        {QStringLiteral("5"), QStringLiteral("7")}, {QStringLiteral("6"), QStringLiteral("8")},
        {QStringLiteral("7"), QStringLiteral("9")}};

    // Built on the first call and shared afterwards. The left name must match the shape in the
    // template, the right one is the report's getter, and the two may differ: shape txtSyokenNo1
    // takes txtSyouken1, and txtWithOthersEnterHospitalAmou1 is cut short. Renaming a getter must
    // therefore leave the shape name alone.
    static const Rows<Report> rows = {
        tick(u"optKarisha", &Report::optKarisha),
        tick(u"optJizen", &Report::optJizen),
        text(u"txtReferNo", &Report::txtReferNo),
        text(u"txtContractor", &Report::txtContractor),
        text(u"txtInsured", &Report::txtInsured),
        digits(u"txtInterviewYY", 2, &Report::txtInterviewYY),
        digits(u"txtInterviewMM", 2, &Report::txtInterviewMM),
        digits(u"txtInterviewDD", 2, &Report::txtInterviewDD),
        text(u"txtRefDocCode", &Report::txtRefDocCode),
        tick(u"optInterviewYes", &Report::optInterviewYes),
        tick(u"optInterviewNo", &Report::optInterviewNo),
        text(u"txtInterviewArea", &Report::txtInterviewArea),
        text(u"txtCCI", &Report::txtCCI),
        text(u"txtApplicationRoute", &Report::txtApplicationRoute),
        text(u"txtEnterObject", &Report::txtEnterObject),
        tick(u"optContactCheckYes", &Report::optContactCheckYes),
        tick(u"optContactCheckNo", &Report::optContactCheckNo),
        text(u"txtKoza", &Report::txtKoza),
        text(u"txtApplicationRouteEtc", &Report::txtApplicationRouteEtc),
        text(u"txtOfficeName", &Report::txtOfficeName),
        text(u"txtBusinessContents", &Report::txtBusinessContents),
        text(u"txtDetailJobContents", &Report::txtDetailJobContents),
        digits(u"txtCareerYY", 2, &Report::txtCareerYY),
        digits(u"txtCareerMM", 2, &Report::txtCareerMM),
        digits(u"txtYearPay", 5, &Report::txtYearPay),
        text(u"txtJobKind", &Report::txtJobKind),
        tick(u"optHealthStateYes", &Report::optHealthStateYes),
        tick(u"optHealthStateNo", &Report::optHealthStateNo),
        text(u"txtJobKindEtc", &Report::txtJobKindEtc),
        text(u"txtOthersOfficeName1", &Report::txtOthersOfficeName1),
        text(u"txtOthersOfficeName2", &Report::txtOthersOfficeName2),
        text(u"txtOthersEnterDate1", &Report::txtOthersEnterDate1),
        text(u"txtOthersEnterDate2", &Report::txtOthersEnterDate2),
        text(u"txtOthersInsuranceAmount1", &Report::txtOthersInsuranceAmount1),
        text(u"txtOthersInsuranceAmount2", &Report::txtOthersInsuranceAmount2),
        // The sheet's shapes of the daily hospital benefits carry shorter names.
        text(u"txtOthersEnterHospitalAmount1", &Report::txtOthersEnterHospitalAmountByDay1),
        text(u"txtOthersEnterHospitalAmount2", &Report::txtOthersEnterHospitalAmountByDay2),
        text(u"txtWithOthersOfficeName1", &Report::txtWithOthersOfficeName1),
        text(u"txtWithOthersOfficeName2", &Report::txtWithOthersOfficeName2),
        text(u"txtWithOthersEnterDate1", &Report::txtWithOthersEnterDate1),
        text(u"txtWithOthersEnterDate2", &Report::txtWithOthersEnterDate2),
        text(u"txtWithOthersInsuranceAmount1", &Report::txtWithOthersInsuranceAmount1),
        text(u"txtWithOthersInsuranceAmount2", &Report::txtWithOthersInsuranceAmount2),
        text(u"txtWithOthersEnterHospitalAmou1", &Report::txtWithOthersEnterHospitalAmountByDay1),
        text(u"txtWithOthersEnterHospitalAmou2", &Report::txtWithOthersEnterHospitalAmountByDay2),
        text(u"txtSyokenNo1", &Report::txtSyouken1),
        text(u"txtSyokenNo2", &Report::txtSyouken2),
        text(u"txtIdou1", &Report::txtIdou1),
        text(u"txtIdou2", &Report::txtIdou2),
        text(u"txtS1", &Report::txtS1),
        text(u"txtS2", &Report::txtS2),
        text(u"txtNyuin1", &Report::txtNyuin1),
        text(u"txtNyuin2", &Report::txtNyuin2),
        text(u"txtContractorBusinessContents", &Report::txtContractorBusinessContents),
        digits(u"txtContractorCapital", 7, &Report::txtContractorCapital),
        digits(u"txtEmployeeCount", 5, &Report::txtEmployeeCount),
        digits(u"txtRecentlyAccountAmount", 7, &Report::txtRecentlyAccountAmount),
        text(u"txtContractorOfficeCheck", &Report::txtContractorOfficeCheck),
        tick(u"optContractorSignYes", &Report::optContractorSignYes),
        tick(u"optContractorSignNo", &Report::optContractorSignNo),
        tick(u"optHuhoYes", &Report::optHuhoYes),
        tick(u"optHuhoNo", &Report::optHuhoNo),
        text(u"txtContractorOwnerCheck", &Report::txtContractorOwnerCheck),
        text(u"txtContractorInterviewCheck", &Report::txtContractorInterviewCheck),
        text(u"txtContractorCheckEtc", &Report::txtContractorCheckEtc),
        text(u"txtContractorInterviewCheckEtc", &Report::txtContractorInterviewCheckEtc),
        mapped<Report>(QStringLiteral("txtFATCA"), field(&Report::txtFATCA), fatcaCodes),
    };
    // clang-format on
    return rows;
}

// The sheet's name inside the template, by which it is handed over. The template file and the work
// file carry the same words in their own literals, so a change here does not rename them.
const QString kSheet = QStringLiteral("取扱者報告書");

} // namespace

// Describes the work as a job and leaves opening, filling, copying and closing to
// kit::runTemplate, whose result is returned unchanged. The target is addressed by workbook name,
// so it must already be open in objExcel.
bool MakeExcelToriho(const CLS_TORIHO &report, platform::excel::Application &objExcel, const QString &strSaveFileName)
{
    kit::TemplateJob job;
    job.fileName = QStringLiteral("取扱者報告書.xlt");
    // Filling goes to the active sheet while the hand-over goes by name, so the template has to
    // open with the report sheet active. The lambda holds the report by reference and must not
    // outlive this call.
    job.fill = [&](platform::excel::Workbook &tpl) {
        kit::fill(tpl.ActiveSheet(), torihoRows(), report);
        return true;
    };
    job.handOver = {{kSheet, std::nullopt}};
    job.password = platform::settings::sheetPassword();
    // The application belongs to the caller, so a failure closes the template and leaves objExcel
    // running.
    job.failure = kit::OnFailure::CloseOnly;
    return kit::runTemplate(objExcel, strSaveFileName, job);
}

// The path is put together on each call, so the session's folders must be set first. The slash is
// added here, so g_OtherDir is expected without one at its end. The file name is fixed, so each
// new report takes the place of the last.
QString torihoWorkFile() { return session().folders.g_OtherDir + QStringLiteral("/取扱者報告書.xlsx"); }

bool MakeTorihoWorkbook(const CLS_TORIHO &report)
{
    return kit::makeWorkFile(torihoWorkFile(), "the handling-report work file",
                             [&report](platform::excel::Application &app, const QString &name) {
                                 // The name comes from makeWorkFile and is the open workbook that
                                 // receives the sheet, not the path of the work file.
                                 return MakeExcelToriho(report, app, name);
                             });
}

} // namespace plenora
