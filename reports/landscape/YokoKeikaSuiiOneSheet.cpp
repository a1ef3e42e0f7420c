// TF1's value table with the annuity columns on a single sheet: every year
// on 54-row pages one below the other, or the years of T_Hyojinen on one page.
#include "reports/landscape/CLS_CHOHYO_YOKO.h"

#include "reports/landscape/LandscapeLog.h"
#include "reports/landscape/YokoRules.h"
#include "reports/landscape/YokoValueRows.h"
#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"

#include "writers/kit/TemplateRun.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/Format.h"
#include "platform/text/Rounding.h"

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::excel::Worksheet;

namespace {

// The template's page frame: one printed page every 54 rows, the table from
// its seventh row, 35 policy years a page.
constexpr int kPageRows = 54;
// Added to a page's offset, so the table starts in row 7 on the first page, 61 on the second and
// 115 on the third.
constexpr int kTableRow = 7;
constexpr int kYearsPerPage = 35;

// Builds an A1-style address from a column letter and a 1-based row: column P with row 58 gives
// P58.
QString cell(const char16_t *column, int row) { return QString::fromUtf16(column) + QString::number(row); }

} // namespace

// Two kinds of failure leave here. An unknown layout or a page that does not start returns false
// at once and leaves m_lastError untouched; an exception from the try block stores its text there
// first. The kata code is accepted but plays no part.
bool CLS_CHOHYO_YOKO::ZOVFunc_0CVTransKeikaSuii0(platform::excel::Application &objExcel, const QString &strSyohinCode,
                                                 const QString & /*strKataCode*/, const QString &strToolId,
                                                 const QString &strVersion, const QString &strBobunbango,
                                                 const QString &strSaveFileName, const QString &strSheetPassword,
                                                 const QString &strSosasha, const QString &strKeikaType, bool bTaxtype)
{
    const bool all = strKeikaType == u"ALL";
    if (!all && strKeikaType != u"ICHIMAI") {
        qCWarning(lcReportsLandscape) << "one-sheet annuity page: no layout" << strKeikaType;
        return false;
    }
    try {
        std::optional<yoko::PageStart> start = yoko::startPage(m_system, strToolId, "one-sheet annuity page:");
        if (!start)
            return false;
        // A reference into start, which therefore has to outlive every query below.
        platform::db::Database &work = *start->work;
        const yoko::InsuredRow &insured = start->insured;
        // Closed unsaved on a failure too.
        kit::TemplateRun tpl(objExcel, start->folder, u"横設計書_推移税あり(0CV).xls"_s);
        Worksheet &sheet = tpl.selectSheet(u"保険設計書P2税あり"_s);

        const yoko::MainLine main = yoko::readMainLine(work, strToolId, strSyohinCode);
        // The whole-life contract runs to 99.
        const int term = main.hokenkikanYear == 99 ? 99 - insured.age : main.hokenkikanYear;
        // The second argument is scaled by 10000 and rounded to a whole number with ties going to
        // the even side: 25000 gives 2.5 and becomes 2, 35000 gives 3.5 and becomes 4.
        const yoko::AnnuityColumns annuity = yoko::annuityColumns(
            main.nenkin, platform::text::roundTo(double(main.a) / 10000.0, 0, platform::text::Rounding::HalfEven));
        // Stays empty without the m_bDR2Fuka flag, and the benefit rule is then built from the
        // empty optional.
        std::optional<yoko::Dr2Line> dr2;
        if (m_bDR2Fuka)
            dr2 = yoko::readDr2(work, strToolId, insured.id);
        const yoko::BenefitRule rule = yoko::annuityBenefitRule(dr2);

        // One page's table and its header and footer, `offset` rows down the sheet.
        const auto page = [&](platform::db::Recordset &rs, int offset) {
            RowTable table = yoko::annuityRows(rs, rule, annuity, insured.age, m_bDR2Fuka, bTaxtype);
            sheet.Range(cell(u"A", offset + kTableRow)).CopyFromRecordset(table);
            sheet.Range(cell(u"P", offset + 3)).setValue(yoko::createdText());
            sheet.Range(cell(u"P", offset + 4)).setValue(yoko::contractText(insured.kijyunbi));
            sheet.Range(cell(u"A", offset + 4))
                .setValue(u"法人税実効税率："_s + platform::text::Format(insured.taxRate, u"0.00%"_s));
            // The identification line takes the page's last row, P54 on the first page and P108 on
            // the second.
            sheet.Range(cell(u"P", offset + kPageRows))
                .setValue(identificationLine(strVersion, strBobunbango, strSosasha));
            // The area always starts at A1 and is set again by each page, so the last page written
            // decides its end: after three pages it is $A$1:$P$162.
            sheet.PageSetup().setPrintArea(u"$A$1:$P$"_s + QString::number(offset + kPageRows));
        };

        if (all) {
            // Every year of the projection, 35 a page, as far as it goes.
            for (int k = 0;; ++k) {
                // Page k asks for years 35k+1 to 35(k+1), that is 1 to 35, then 36 to 70.
                platform::db::Recordset rs =
                    yoko::projectionRange(work, strToolId, insured.id, kYearsPerPage * k + 1, kYearsPerPage * (k + 1));
                // The first empty range ends the loop. A projection of exactly 70 years costs a
                // third query that finds nothing.
                if (rs.eof())
                    break;
                page(rs, kPageRows * k);
            }
        } else {
            // Only this layout uses term: an insured aged 40 with the period code 99 gets 59
            // years.
            platform::db::Recordset rs = yoko::projectionYearList(work, strToolId, insured.id, term);
            if (rs.eof())
                throw ReportError(ReportError::Code::MissingData, u"T_Hyojinen lists no year of the projection"_s);
            page(rs, 0);
        }
        // The sheet belongs to the open template, so it is handed over before the template closes.
        kit::handOver(objExcel, sheet, strSaveFileName, kit::AfterLast, strSheetPassword);
        tpl.close();
        return true;
    } catch (const std::exception &error) {
        m_lastError = QString::fromUtf8(error.what());
        return platform::boundary::failedOperation(lcReportsLandscape, error, "one-sheet annuity page failed:");
    }
}

} // namespace plenora::reports
