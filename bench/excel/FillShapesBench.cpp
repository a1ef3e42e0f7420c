// A writer's run on a form-sized template: open the template as a new workbook, write
// the text of 500 text boxes through the selection as the writers do, set some to small
// type, protect the sheet and save the workbook.

#include "platform/excel/Application.h"
#include "platform/excel/TemplateBuilder.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace platform::excel;

namespace {

// The template is built once, before the timed loop, and held as bytes. Each iteration opens those
// bytes in an Application of its own, so the text written by one iteration is not there for the
// next. The timing covers opening, filling, protecting and saving, together with setting up and
// tearing down the Application. These two constants drive both the JSON source and the fill loop,
// which keeps the names looked up in step with the names built.
constexpr int kRows = 50;
constexpr int kBoxesPerRow = 10; // 500 text boxes, named txtBox<row>_1 … txtBox<row>_10

QByteArray templateBytes(const QTemporaryDir &dir)
{
    QJsonArray shapes;
    // One JSON entry stands for a whole row: the prefix "txtBox3_" with a count of 10 becomes
    // txtBox3_1 to txtBox3_10. Rows are 16 apart and boxes 14 high, so the first row ends at 34
    // and the second starts at 36.
    for (int r = 0; r < kRows; ++r)
        shapes.append(QJsonObject{{"name", QStringLiteral("txtBox%1_").arg(r + 1)},
                                  {"count", kBoxesPerRow},
                                  {"left", 20},
                                  {"top", 20 + r * 16},
                                  {"width", 14},
                                  {"height", 14},
                                  {"line", true},
                                  {"text", QStringLiteral("見本")}});
    const QJsonObject source{
        {"sheets", QJsonArray{QJsonObject{{"name", QStringLiteral("申込書")}, {"shapes", shapes}}}}};
    const QString sourcePath = dir.filePath(QStringLiteral("bench.xltx.json"));
    QFile file(sourcePath);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(source).toJson());
    // QFile buffers its writes, so the source must be closed before the builder opens it by path.
    file.close();
    const QString out = dir.filePath(QStringLiteral("bench.xltx"));
    TemplateBuilder::buildFile(sourcePath, out);
    QFile built(out);
    built.open(QIODevice::ReadOnly);
    return built.readAll();
}

void FillFiveHundredShapesAndSave(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray bytes = templateBytes(dir);
    const QString target = dir.filePath(QStringLiteral("out.xlsx"));
    for (auto _ : state) {
        Application app;
        app.setDisplayAlerts(false);
        Workbook &wb = app.Workbooks().OpenBytes(bytes, dir.filePath(QStringLiteral("bench.xltx")));
        Worksheet &ws = wb.Sheets(1);
        for (int r = 1; r <= kRows; ++r)
            for (int b = 1; b <= kBoxesPerRow; ++b) {
                ws.Shapes(QStringLiteral("txtBox%1_%2").arg(r).arg(b)).Select();
                // Keeps the text to one digit: row 7, box 8 gives 56 % 10, so "6".
                app.Selection().Characters().setText(QString::number((r * b) % 10));
                // One box in ten, 50 in all, is set to small type, reached through the shape
                // itself and not through the selection.
                if (b == 1)
                    ws.Shapes(QStringLiteral("txtBox%1_1").arg(r)).TextFrame().Characters().Font().setSize(7);
            }
        // Moves the selection off the last text box, txtBox50_10, before the sheet is protected
        // and saved.
        ws.Cells(1, 1).Select();
        ws.Protect(QStringLiteral("bench"));
        wb.SaveAs(target);
        benchmark::DoNotOptimize(wb.Saved());
    }
}
BENCHMARK(FillFiveHundredShapesAndSave)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
