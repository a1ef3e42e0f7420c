#pragma once

#include "platform/excel/Constants.h"

#include <QString>

namespace platform::excel {

class Worksheet;

// The print settings of a sheet: Worksheet::PageSetup(). Margins are in points, as the
// automation gives them (the package keeps inches). Header and footer texts carry the
// header codes unchanged: "&\"Arial,標準\"&8MKT3001/Ver3.00.00" is Arial regular 8 pt.
//
//   ws.PageSetup().setPrintArea(QStringLiteral("$A$1:$N$12"));
//   ws.PageSetup().setRightFooter(QStringLiteral("&\"Arial,標準\"&8MKT3001/") + version);
//   ws.PageSetup().setFitToPages(1, 1);
class PageSetup
{
public:
    int PaperSize() const;
    void setPaperSize(excel::PaperSize size);
    excel::Orientation Orientation() const;
    void setOrientation(excel::Orientation orientation);

    double LeftMargin() const;
    double RightMargin() const;
    double TopMargin() const;
    double BottomMargin() const;
    double HeaderMargin() const;
    double FooterMargin() const;
    void setLeftMargin(double points);
    void setRightMargin(double points);
    void setTopMargin(double points);
    void setBottomMargin(double points);
    void setHeaderMargin(double points);
    void setFooterMargin(double points);

    // Fit to pages: the sheet is scaled to at most wide × tall pages (0: any number).
    void setFitToPages(int wide, int tall);
    bool FitToPage() const;
    int FitToPagesWide() const;
    int FitToPagesTall() const;
    // A fixed zoom in percent (10 … 400); switches fitting off.
    void setZoom(int percent);
    int Zoom() const;
    void setCenterHorizontally(bool center);

    // The print area as an absolute address ("$A$1:$N$12"); empty when none is set.
    QString PrintArea() const;
    // Sets the print area from an address; the empty text removes it. A bad address
    // raises BadAddress.
    void setPrintArea(const QString &address);

    QString LeftHeader() const;
    QString CenterHeader() const;
    QString RightHeader() const;
    QString LeftFooter() const;
    QString CenterFooter() const;
    QString RightFooter() const;
    void setLeftHeader(const QString &text);
    void setCenterHeader(const QString &text);
    void setRightHeader(const QString &text);
    void setLeftFooter(const QString &text);
    void setCenterFooter(const QString &text);
    void setRightFooter(const QString &text);

private:
    friend class Worksheet;
    explicit PageSetup(Worksheet &sheet)
        : m_sheet(&sheet)
    {
    }
    Worksheet *m_sheet;
};

} // namespace platform::excel
