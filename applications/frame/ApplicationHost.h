#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace plenora {

class ApplicationBag;
class CLS_HOSYOU_INFO;
namespace catalogue {
struct Product;
}
class CLS_TORIHO;
struct WriterContext;

// What an application entry form needs of the program around it: the design
// it is filled from, whether that design changed since the last save, the
// slot its saved entries live in and the two doors (handling report, print
// control). The main program's host reads g_HosyouInfo, g_SekkeiHenkoFlag and
// g_Hensyu_*, and opens frmToriho and frmMousikomi_PrintCtrl; another
// program's screen frame gives its own, so that pages 1 and 3, the blocks of
// page 2 and the paste run unchanged on its design.
//
//   form.setHost(&myHost);   // before load(); null: the main program's host
class ApplicationHost
{
public:
    virtual ~ApplicationHost() = default;

    // The design record the form reads; null when there is none.
    virtual const CLS_HOSYOU_INFO *design() const = 0;
    // True when the design changed after the entries were last saved.
    virtual bool designChanged() const = 0;
    // A successful close took the design over: the record is released and
    // the flag cleared.
    virtual void designTakenOver() = 0;
    // The slot of the product's saved entries ("g_Hensyu_DI"); null for an
    // unknown name.
    virtual std::shared_ptr<ApplicationBag> *slot(const QString &name) = 0;

    // Shows the handling-report screen for `report` modally over `owner`.
    virtual void openHandlingReport(QWidget *owner, const QString &productName, std::shared_ptr<CLS_TORIHO> report) = 0;
    // Shows the print control for the saved entries of the product's catalogue
    // row modally over `owner`, on this host's design.
    virtual void openPrintControl(QWidget *owner, const catalogue::Product &row, const WriterContext &context) = 0;
};

// The main program's host (one program-wide object).
ApplicationHost &mainProgramHost();

} // namespace plenora
