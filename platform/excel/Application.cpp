#include "platform/excel/Application.h"

#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

namespace platform::excel {

void Window::Activate() { m_book->Activate(); }

Application::Application()
    : m_workbooks(*this)
{
}

Application::~Application() { Quit(); }

void Application::checkRunning(const char *operation) const
{
    if (m_quit)
        throw ExcelError(ExcelErrorCode::ApplicationQuit, QString::fromLatin1(operation));
}

Workbook &Application::ActiveWorkbook()
{
    checkRunning("ActiveWorkbook");
    if (!m_active)
        throw ExcelError(ExcelErrorCode::NoActiveWorkbook, QStringLiteral("ActiveWorkbook"));
    return *m_active;
}

Worksheet &Application::ActiveSheet() { return ActiveWorkbook().ActiveSheet(); }

Window Application::Windows(const QString &name)
{
    checkRunning("Windows");
    return Window(m_workbooks.Item(name));
}

excel::Selection Application::Selection()
{
    checkRunning("Selection");
    Worksheet &ws = ActiveSheet();
    return excel::Selection(ws, ws.selectedShape(), ws.data().selection);
}

Worksheet &Application::Sheets(const QString &name) { return ActiveWorkbook().Sheets(name); }

Worksheet &Application::Sheets(int index) { return ActiveWorkbook().Sheets(index); }

excel::Range Application::Range(const QString &addressOrName) { return ActiveSheet().Range(addressOrName); }

excel::Range Application::Cells(int row, int column) { return ActiveSheet().Cells(row, column); }

excel::Range Application::Rows(const QString &rows) { return ActiveSheet().Rows(rows); }

void Application::setSheetsInNewWorkbook(int count)
{
    checkRunning("SheetsInNewWorkbook");
    if (count < 1 || count > 255)
        throw ExcelError(ExcelErrorCode::IndexOutOfRange, QStringLiteral("SheetsInNewWorkbook %1").arg(count));
    m_sheetsInNewWorkbook = count;
}

void Application::Quit()
{
    if (m_quit)
        return;
    m_workbooks.closeAll();
    m_active = nullptr;
    m_quit = true;
}

} // namespace platform::excel
