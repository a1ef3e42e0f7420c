/*
 * Reads and writes a sheet's print settings directly in the sheet's own data, so a change is seen
 * at once by anyone who looks at that sheet. Margins are converted between points and the stored
 * inches on each call. The print area is different: it lives as a defined name in the workbook,
 * scoped to the sheet, and is searched for on each request.
 */
#include "platform/excel/PageSetup.h"

#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

namespace platform::excel {

namespace {
constexpr double kPointsPerInch = 72.0;

// Checks that the sheet still exists before touching its data. It returns a reference, which is
// why the setters can assign straight through it.
PageSetupData &page(Worksheet *sheet)
{
    sheet->checkAlive();
    return sheet->data().pageSetup;
}
} // namespace

// Held and returned as a plain number, so a size that the enum does not list can still be
// reported.
int PageSetup::PaperSize() const { return page(m_sheet).paperSize; }
void PageSetup::setPaperSize(excel::PaperSize size) { page(m_sheet).paperSize = int(size); }
excel::Orientation PageSetup::Orientation() const { return page(m_sheet).orientation; }
void PageSetup::setOrientation(excel::Orientation orientation) { page(m_sheet).orientation = orientation; }

// A stored margin of 0.75 inches is returned as 0.75 × 72 = 54 points.
double PageSetup::LeftMargin() const { return page(m_sheet).leftMargin * kPointsPerInch; }
double PageSetup::RightMargin() const { return page(m_sheet).rightMargin * kPointsPerInch; }
double PageSetup::TopMargin() const { return page(m_sheet).topMargin * kPointsPerInch; }
double PageSetup::BottomMargin() const { return page(m_sheet).bottomMargin * kPointsPerInch; }
double PageSetup::HeaderMargin() const { return page(m_sheet).headerMargin * kPointsPerInch; }
double PageSetup::FooterMargin() const { return page(m_sheet).footerMargin * kPointsPerInch; }
// The reverse of the getters: 36 points are stored as 0.5 inches.
void PageSetup::setLeftMargin(double points) { page(m_sheet).leftMargin = points / kPointsPerInch; }
void PageSetup::setRightMargin(double points) { page(m_sheet).rightMargin = points / kPointsPerInch; }
void PageSetup::setTopMargin(double points) { page(m_sheet).topMargin = points / kPointsPerInch; }
void PageSetup::setBottomMargin(double points) { page(m_sheet).bottomMargin = points / kPointsPerInch; }
void PageSetup::setHeaderMargin(double points) { page(m_sheet).headerMargin = points / kPointsPerInch; }
void PageSetup::setFooterMargin(double points) { page(m_sheet).footerMargin = points / kPointsPerInch; }

// Switches fitting on but leaves the stored zoom as it was. Negative counts become 0, so (1, -1)
// means one page wide and any number tall.
void PageSetup::setFitToPages(int wide, int tall)
{
    PageSetupData &p = page(m_sheet);
    p.fitToPage = true;
    p.fitToPagesWide = std::max(0, wide);
    p.fitToPagesTall = std::max(0, tall);
}

bool PageSetup::FitToPage() const { return page(m_sheet).fitToPage; }
int PageSetup::FitToPagesWide() const { return page(m_sheet).fitToPagesWide; }
int PageSetup::FitToPagesTall() const { return page(m_sheet).fitToPagesTall; }

void PageSetup::setZoom(int percent)
{
    // Both 10 and 400 are accepted. The check precedes the change, so a refused percentage leaves
    // zoom and fitting as they were.
    if (percent < 10 || percent > 400)
        throw ExcelError(ExcelErrorCode::BadAddress, QStringLiteral("Zoom %1").arg(percent));
    PageSetupData &p = page(m_sheet);
    p.zoom = percent;
    p.fitToPage = false;
}

// Gives the stored percentage even while fitting is on; FitToPage tells which of the two applies.
int PageSetup::Zoom() const { return page(m_sheet).zoom; }
void PageSetup::setCenterHorizontally(bool center) { page(m_sheet).centerHorizontally = center; }

QString PageSetup::PrintArea() const
{
    m_sheet->checkAlive();
    // The name must belong to this sheet and also point at it: one scoped here whose target is
    // another sheet is passed over.
    for (const DefinedName &n : m_sheet->Parent().definedNames())
        if (n.scope == m_sheet && n.name == kPrintAreaName && n.target == m_sheet)
            return formatAddress(n.rect, true);
    return QString();
}

void PageSetup::setPrintArea(const QString &address)
{
    m_sheet->checkAlive();
    auto &names = m_sheet->Parent().definedNames();
    if (address.isEmpty()) {
        // Goes by scope and name without looking at the target, so it also removes a print area
        // that PrintArea does not report.
        std::erase_if(names, [&](const DefinedName &n) { return n.scope == m_sheet && n.name == kPrintAreaName; });
        return;
    }
    // Parsed before any name is touched, so a bad address leaves the present print area in place.
    const auto rect = parseAddress(address);
    if (!rect)
        throw ExcelError(ExcelErrorCode::BadAddress, address);
    // The sheet is passed twice, as the place of the rectangle and as the scope, because PrintArea
    // looks for both.
    m_sheet->Parent().addName(kPrintAreaName, *m_sheet, *rect, m_sheet);
}

QString PageSetup::LeftHeader() const { return page(m_sheet).leftHeader; }
QString PageSetup::CenterHeader() const { return page(m_sheet).centerHeader; }
QString PageSetup::RightHeader() const { return page(m_sheet).rightHeader; }
QString PageSetup::LeftFooter() const { return page(m_sheet).leftFooter; }
QString PageSetup::CenterFooter() const { return page(m_sheet).centerFooter; }
QString PageSetup::RightFooter() const { return page(m_sheet).rightFooter; }
// Header and footer texts are stored as given; their codes are not checked here.
void PageSetup::setLeftHeader(const QString &text) { page(m_sheet).leftHeader = text; }
void PageSetup::setCenterHeader(const QString &text) { page(m_sheet).centerHeader = text; }
void PageSetup::setRightHeader(const QString &text) { page(m_sheet).rightHeader = text; }
void PageSetup::setLeftFooter(const QString &text) { page(m_sheet).leftFooter = text; }
void PageSetup::setCenterFooter(const QString &text) { page(m_sheet).centerFooter = text; }
void PageSetup::setRightFooter(const QString &text) { page(m_sheet).rightFooter = text; }

} // namespace platform::excel
