/*
 * Prints the corporate handling report onto its Excel template and supplies the member table that
 * describes the record. kMembers gives each member its name, its kind and a pointer to the field.
 * MakeExcelToriho() sets up a template job whose fill step calls fillSheet(), which walks the
 * table and lets the kind choose how a value is drawn; eraName() and fatcaCode() first turn list
 * positions into printed text. torihoMembers() shows the same table to other code, so a change to
 * a row affects more than the sheet.
 */
#include "second/core/CLS_TORIHO.h"

#include "second/core/A_Sheet.h"

#include "writers/kit/TemplateJob.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

#include <array>

namespace quorin {

namespace {

using K = TorihoKind;
using T = CLS_TORIHO;

// Key order of the saved section, which is also the order of the paper form.
const std::array<TorihoMember, 54> kMembers{{
    {u"txtContractor", K::Text, &T::txtContractor},
    {u"cbInsuredRange", K::Choice, &T::cbInsuredRange, 4},
    {u"txtInsuredCount", K::Text, &T::txtInsuredCount},
    {u"cbInsuredOpinion", K::Choice, &T::cbInsuredOpinion, 4},
    {u"txtRefDocCode", K::Text, &T::txtRefDocCode},
    {u"txtInterviewYY", K::Text, &T::txtInterviewYY},
    {u"txtInterviewMM", K::Text, &T::txtInterviewMM},
    {u"txtInterviewDD", K::Text, &T::txtInterviewDD},
    {u"cbApplicationRoute", K::Choice, &T::cbApplicationRoute, 8},
    {u"chkContactType1Yes", K::Mark, &T::chkContactType1Yes},
    {u"chkContactType1No", K::Mark, &T::chkContactType1No},
    {u"chkContactType2Yes", K::Mark, &T::chkContactType2Yes},
    {u"chkContactType2No", K::Mark, &T::chkContactType2No},
    {u"txtContactTypeEtc", K::MultiLine, &T::txtContactTypeEtc},
    {u"txtContractorJobContents", K::Text, &T::txtContractorJobContents},
    {u"cbContractorCorpNengo", K::Era, &T::cbContractorCorpNengo},
    {u"txtContractorCorpYear", K::Text, &T::txtContractorCorpYear},
    {u"txtContractorCorpMonth", K::Text, &T::txtContractorCorpMonth},
    {u"txtContractorCapital", K::Text, &T::txtContractorCapital},
    {u"cbContractorOfficeCheck", K::Choice, &T::cbContractorOfficeCheck, 5},
    {u"txtContractorAccountYY", K::Text, &T::txtContractorAccountYY},
    {u"txtContractorAccountAmount", K::Text, &T::txtContractorAccountAmount},
    {u"txtContractorBenefitAmount", K::Text, &T::txtContractorBenefitAmount},
    {u"txtContractorOfficeCheckEtc", K::MultiLine, &T::txtContractorOfficeCheckEtc},
    {u"txtEmployeeCount", K::Text, &T::txtEmployeeCount},
    {u"txtDirectorCount", K::Text, &T::txtDirectorCount},
    {u"cbSignaturePuspose", K::Choice, &T::cbSignaturePuspose, 3},
    {u"cbDicisionStandard", K::Choice, &T::cbDicisionStandard, 5},
    {u"cbBisinessOwnerCheck", K::Choice, &T::cbBisinessOwnerCheck, 5},
    {u"txtSignaturePusposeEtc", K::MultiLine, &T::txtSignaturePusposeEtc},
    {u"chkOthersIsYes", K::Mark, &T::chkOthersIsYes},
    {u"chkOthersIsNo", K::Mark, &T::chkOthersIsNo},
    {u"txtJOthersIsOwner1", K::Text, &T::txtJOthersIsOwner1},
    {u"txtJOthersIsDirector1", K::Text, &T::txtJOthersIsDirector1},
    {u"txtLlifeInsuranceAmount1", K::Text, &T::txtLlifeInsuranceAmount1},
    {u"txtDisasterAmount1", K::Text, &T::txtDisasterAmount1},
    {u"txtEnterHospitalAmount1", K::Text, &T::txtEnterHospitalAmount1},
    {u"txtLlifeInsuranceAmount2", K::Text, &T::txtLlifeInsuranceAmount2},
    {u"txtDisasterAmount2", K::Text, &T::txtDisasterAmount2},
    {u"txtEnterHospitalAmount2", K::Text, &T::txtEnterHospitalAmount2},
    {u"txtJOthersIsOwner2", K::Text, &T::txtJOthersIsOwner2},
    {u"txtJOthersIsDirector2", K::Text, &T::txtJOthersIsDirector2},
    {u"txtLlifeInsuranceAmount3", K::Text, &T::txtLlifeInsuranceAmount3},
    {u"txtDisasterAmount3", K::Text, &T::txtDisasterAmount3},
    {u"txtEnterHospitalAmount3", K::Text, &T::txtEnterHospitalAmount3},
    {u"txtLlifeInsuranceAmount4", K::Text, &T::txtLlifeInsuranceAmount4},
    {u"txtDisasterAmount4", K::Text, &T::txtDisasterAmount4},
    {u"txtEnterHospitalAmount4", K::Text, &T::txtEnterHospitalAmount4},
    {u"chkHuhoYes", K::Mark, &T::chkHuhoYes},
    {u"chkHuhoNo", K::Mark, &T::chkHuhoNo},
    {u"chkNensyu5OverYes", K::Mark, &T::chkNensyu5OverYes},
    {u"chkNensyu5OverNo", K::Mark, &T::chkNensyu5OverNo},
    {u"txtHuhoEtc", K::MultiLine, &T::txtHuhoEtc},
    {u"txtFATCA", K::Fatca, &T::txtFATCA},
}};

// The era of the incorporation date as the paper form prints it; 令和 follows
// 平成 with the next position.
QString eraName(qint16 position)
{
    // Position 0, the empty first item, and any position outside 1 to 4 give an empty string, so
    // the era shape is still written, but with no text.
    switch (position) {
    case 1: return QStringLiteral("大正");
    case 2: return QStringLiteral("昭和");
    case 3: return QStringLiteral("平成");
    case 4: return QStringLiteral("令和");
    default: return {};
    }
}

void fillSheet(const CLS_TORIHO &record, platform::excel::Application &excel)
{
    // No row is skipped for being empty or unticked: the helper is called with the empty text,
    // position 0 or false as well.
    for (const TorihoMember &m : kMembers) {
        // The key doubles as the shape name, so renaming it here requires the same name in the
        // template. fromUtf16() reads up to the terminating zero of the literal.
        const QString name = QString::fromUtf16(m.key);
        // The kind must agree with the pointer type stored in the row: QString for Text, MultiLine
        // and Fatca, qint16 for Choice and Era, bool for Mark. A mismatch compiles, but std::get
        // then throws std::bad_variant_access when the row is reached.
        switch (m.kind) {
        case K::Text:
        case K::MultiLine: F_WriteShapeChars(excel, name, record.*std::get<QString T::*>(m.field), 1, false); break;
        // The number of circles comes from the row, for example 8 for cbApplicationRoute; rows of
        // other kinds leave it at 0.
        case K::Choice:
            F_MarkShapeChoice(excel, name, static_cast<qint16>(m.choices), record.*std::get<qint16 T::*>(m.field));
            break;
        case K::Era: F_WriteShapeChars(excel, name, eraName(record.*std::get<qint16 T::*>(m.field)), 1, false); break;
        // The two answers of a yes/no pair are separate rows, each drawn from its own flag;
        // nothing here makes them exclude each other.
        case K::Mark: F_ShowShapeMark(excel, name, record.*std::get<bool T::*>(m.field)); break;
        case K::Fatca:
            F_WriteShapeChars(excel, name, fatcaCode(record.*std::get<QString T::*>(m.field)), 1, false);
            break;
        }
    }
}

} // namespace

// The array size is written as 54, so a surplus row fails to compile, but a removed row would
// leave a last element with a null key. Change the number with the rows.
std::span<const TorihoMember> torihoMembers() { return kMembers; }

QString fatcaCode(const QString &position)
{
    // The list skips the statuses 3 and 5 of the paper form's code table.
    static const std::array<const char *, 7> codes{"1", "2", "4", "6", "7", "8", "9"};
    bool ok = false;
    const int n = position.toInt(&ok);
    // Comparing with the number written back accepts only the plain decimal form: "03" parses as 3
    // but differs from "3" and gives an empty result. An empty text fails to parse, and "8" parses
    // but lies beyond the seven codes.
    if (!ok || position != QString::number(n) || n < 1 || n > 7)
        return {};
    // Positions count from 1 and the array from 0: "3" reads index 2 and gives "4", "7" reads
    // index 6 and gives "9".
    return QString::fromLatin1(codes[static_cast<std::size_t>(n - 1)]);
}

bool CLS_TORIHO::MakeExcelToriho(platform::excel::Application &objExcel, const QString &strSaveFileName) const
{
    // The template's one sheet is active as it opens; the filled sheet goes,
    // protected with the sheet password, after the last sheet of the target.
    plenora::kit::TemplateJob job;
    job.fileName = QStringLiteral("一括契約取扱者報告書.xls");
    // The workbook argument goes unused because the shapes are reached through the application.
    // The record and the application are captured by reference, so the job must not outlive this
    // call. The step reports no failure of its own: it returns true whenever fillSheet() returns.
    job.fill = [&](platform::excel::Workbook &) {
        fillSheet(*this, objExcel);
        return true;
    };
    job.handOver = {{QStringLiteral("一括契約取扱者報告書"), std::nullopt}};
    job.password = platform::settings::sheetPassword();
    job.failure = plenora::kit::OnFailure::CloseOnly;
    return plenora::kit::runTemplate(objExcel, strSaveFileName, job);
}

} // namespace quorin
