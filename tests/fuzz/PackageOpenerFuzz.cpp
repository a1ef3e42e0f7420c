// Fuzz target: a workbook's bytes opened as the writers open a template, then used as
// a writer uses it: every sheet's shapes read back and counted, a cell read, and the
// workbook written out again. Refusals (ExcelError) are what a damaged or hostile
// package must give; anything else that escapes, and every sanitizer report, is a
// fault.
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <cstddef>
#include <cstdint>

using namespace platform::excel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Application app;
    try {
        Workbook &book = app.Workbooks().OpenBytes(bytes, QStringLiteral("fuzz.xltx"));
        for (Worksheet *ws : book.Worksheets()) {
            ws->Range(QStringLiteral("A1")).Value();
            ws->Shapes().Count();
        }
        book.toPackageBytes();
    } catch (const ExcelError &) {
    }
    app.Quit();
    return 0;
}
