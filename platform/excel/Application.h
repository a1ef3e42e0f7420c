#pragma once

#include "platform/excel/Range.h"
#include "platform/excel/Selection.h"
#include "platform/excel/Workbooks.h"

#include <QString>

namespace platform::excel {

class Workbook;
class Worksheet;

// The window of a workbook: Application::Windows(name). Activate makes its workbook active.
class Window
{
public:
    void Activate();

private:
    friend class Application;
    explicit Window(Workbook &book)
        : m_book(&book)
    {
    }
    Workbook *m_book;
};

// One instance of the workbook engine, standing in for the spreadsheet application that
// the writers drive. Owns its workbooks. Several instances may exist one after another
// or side by side; they share nothing.
//
//   platform::excel::Application app;
//   app.setDisplayAlerts(false);
//   Workbook &out = app.Workbooks().Add();
//   const QString outName = out.Name();                       // "Book1"
//   app.Workbooks().Open(templateFolder + "/申込書.xls");      // becomes the active workbook
//   const QString tplName = app.ActiveWorkbook().Name();
//   app.Windows(tplName).Activate();
//   app.Sheets("申込書").Select();
//   app.ActiveSheet().Shapes("txtName").Select();
//   app.Selection().Characters().setText(name);
//   app.ActiveSheet().Cells(1, 1).Select();
//   app.ActiveSheet().Protect(sheetPassword);
//   app.ActiveSheet().CopyAfter(app.Workbooks(outName).Sheets(1));
//   app.Windows(tplName).Activate();
//   app.ActiveWorkbook().Close(false);
//   app.Quit();
//
// Every failure is an ExcelError with a code; nothing is shown to the user.
class Application
{
public:
    Application();
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    // The collection stays usable after Quit (Count is 0, Add and Open raise ApplicationQuit).
    excel::Workbooks &Workbooks() { return m_workbooks; }
    Workbook &Workbooks(const QString &name)
    {
        checkRunning("Workbooks");
        return m_workbooks.Item(name);
    }
    Workbook &Workbooks(int index)
    {
        checkRunning("Workbooks");
        return m_workbooks.Item(index);
    }

    // NoActiveWorkbook when no workbook is open.
    Workbook &ActiveWorkbook();
    Worksheet &ActiveSheet();
    // WorkbookNotFound when no open workbook carries the name.
    Window Windows(const QString &name);
    // What is selected on the active sheet: a shape or cells.
    excel::Selection Selection();

    // Shortcuts on the active workbook and its active sheet, as the automation offers them.
    Worksheet &Sheets(const QString &name);
    Worksheet &Sheets(int index);
    excel::Range Range(const QString &addressOrName);
    excel::Range Cells(int row, int column);
    excel::Range Rows(const QString &rows);

    // Off: SaveAs replaces existing files and deletions ask nothing (there is no one to ask;
    // with alerts on, SaveAs over an existing file raises FileExists).
    bool DisplayAlerts() const { return m_displayAlerts; }
    void setDisplayAlerts(bool on) { m_displayAlerts = on; }
    // How many sheets Workbooks().Add() gives a new workbook (1 … 255; default 3).
    int SheetsInNewWorkbook() const { return m_sheetsInNewWorkbook; }
    void setSheetsInNewWorkbook(int count);

    // Closes every workbook without saving. Afterwards the application refuses further
    // use: Workbooks(name/index), ActiveWorkbook, ActiveSheet, Windows, Selection, the
    // shortcuts on the active sheet, setSheetsInNewWorkbook, Workbooks().Add and Open
    // raise ApplicationQuit; workbook and sheet references held from before raise
    // WorkbookClosed. What a clean-up calls stays harmless: Quit again, Close on any of its
    // workbooks, setDisplayAlerts and the destructor do nothing. So a writer that quits
    // an application it was handed cannot break its caller's clean-up:
    //
    //   platform::excel::Application app;
    //   const bool ok = writer.run(bag, app);     // may call app.Quit() itself
    //   book.Close(false);                        // no error, whatever the writer did
    //   app.Quit();
    void Quit();
    bool hasQuit() const { return m_quit; }
    // Raises ApplicationQuit naming the operation when the application has quit.
    void checkRunning(const char *operation) const;

    // The folder of the spreadsheet application (see SpreadsheetProgram::folder()).
    QString Path() const;

    // Engine internals.
    void setActiveWorkbook(Workbook *book) { m_active = book; }
    Workbook *activeWorkbookOrNull() const { return m_active; }

private:
    excel::Workbooks m_workbooks;
    Workbook *m_active = nullptr;
    bool m_displayAlerts = true;
    int m_sheetsInNewWorkbook = 3;
    bool m_quit = false;
};

} // namespace platform::excel
