#pragma once

#include "tests/reports/selection/SelectionFixture.h"

#include "platform/excel/testing/FakeRenderer.h"
#include "platform/print/PrinterQuery.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/print/testing/ScriptedPrinterQuery.h"
#include "platform/ui/testing/ScriptedPrintDialog.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"

// The main program's steps that write its files, each as the operator takes
// it, on the demo installation of the report selection's fixture: printing
// renders through the fake renderer into a recording sink, and the print and
// save dialogs answer as scripted.
class MainProgramRun : public SelectionFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // The copy that the save dialog is answered with.
    QString copy() const { return root() + QStringLiteral("/copies/") + copyName; }
    // The name the operator gives the copy.
    QString copyName = QStringLiteral("写し.xlsx");
    // The menu loaded from the installation, then left (its agency file written).
    void menuLoadAndLeave();
    // A priced design handed to the value workbooks (PLENORAINFO.ini).
    void valueWorkbookHandOver();
    // The settings dialog saved with an existing spreadsheet program.
    void settingsSaved();
    // The illustration printed, with the commission estimate in COM mode.
    void reportPrinted(bool commission);
    // The illustration copied to copy() with Ctrl+E.
    void reportCopied();
    // The application print control of DI over the saved entries of a
    // corporate contractor ("株式会社みなと精機", represented by "湊太郎", born
    // 昭和58年7月23日): printed, or copied to copy() with Ctrl+E.
    void applicationOutput(bool copied);
    // The handling report of DI printed.
    void handlingReportPrinted();

protected:
    platform::excel::testing::ScopedFakeRenderer renderer;
    platform::print::doubles::RecordingPrintSink sink;
    platform::print::ScopedPrintSink sinkGuard{sink};
    platform::print::doubles::ScriptedPrinterQuery printers;
    platform::print::ScopedPrinterQuery printerGuard{printers};
    platform::ui::doubles::ScriptedPrintDialog printDialog;
    platform::ui::ScopedSeam<platform::ui::PrintDialog> printSeam{printDialog};
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog;
    platform::ui::ScopedSeam<platform::ui::SaveFileDialog> saveSeam{saveDialog};
};
