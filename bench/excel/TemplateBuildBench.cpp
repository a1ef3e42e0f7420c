// Building an application-form template of 400 shapes from its source, as the
// installation builder does for every form (target: < 50 ms): digit boxes in rows,
// choice ovals, masking rectangles and rules, on a page frame included from a fragment.

#include "platform/excel/TemplateBuilder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace platform::excel;

namespace {

// Writes a page frame and a form that includes it as JSON into a temporary directory, then times
// the build of a template from them. formSource() makes both sources through this helper and
// returns the form's path, which the benchmark hands to TemplateBuilder::buildFile() in each
// iteration. The form names the frame by its bare file name, so the two are kept in one directory.
// The QFile here is local and closes on return, which flushes each source to disk before the
// builder reads it.
void write(const QString &path, const QJsonObject &o)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(o).toJson());
}

// The shapes add up to 400 only with the frame: 300 digit boxes, 60 ovals, 20 rectangles and 19
// rules make 399, and the frame's linFold is the last one. Keep the sum when changing a loop,
// since the benchmark's name and its target speak of 400.
QString formSource(const QTemporaryDir &dir)
{
    QJsonArray frameCells;
    // One arg() call replaces both %1 markers, so r = 5 gives the range "A5:H5".
    for (int r = 1; r <= 60; ++r)
        frameCells.append(
            QJsonObject{{"ref", QStringLiteral("A%1:H%1").arg(r)}, {"border", QJsonObject{{"outline", "thin"}}}});
    write(dir.filePath(QStringLiteral("frame.json")),
          QJsonObject{
              {"cells", frameCells},
              {"merge", QJsonArray{"A1:H1"}},
              {"shapes",
               QJsonArray{QJsonObject{
                   {"type", "line"}, {"name", "linFold"}, {"left", 0}, {"top", 420}, {"width", 560}, {"height", 0}}}}});
    // The last digit row starts at 30 + 29 * 18 = 552 and is 16 high, so it ends at 568, above the
    // rules, which start at 600.
    QJsonArray shapes;
    // 30 rows of 10 digit boxes: 300 text boxes.
    for (int r = 0; r < 30; ++r)
        shapes.append(QJsonObject{{"name", QStringLiteral("txtRow%1_").arg(r + 1)},
                                  {"count", 10},
                                  {"left", 40},
                                  {"top", 30 + r * 18},
                                  {"width", 14},
                                  {"height", 16},
                                  {"align", "center"},
                                  {"line", true}});
    // 30 pairs of choice ovals, 20 rectangles, 19 rules.
    for (int r = 0; r < 30; ++r)
        shapes.append(QJsonObject{{"type", "oval"},
                                  {"name", QStringLiteral("ovlChoice%1_").arg(r + 1)},
                                  {"count", 2},
                                  {"step", QJsonArray{30, 0}},
                                  {"left", 300},
                                  {"top", 30 + r * 18},
                                  {"width", 16},
                                  {"height", 16},
                                  {"visible", false}});
    // The masks have a pitch of 20 against the digit rows' 18, so they drift out of line with the
    // rows; the last one covers 410 to 426.
    for (int r = 0; r < 20; ++r)
        shapes.append(QJsonObject{{"type", "rectangle"},
                                  {"name", QStringLiteral("rctMask%1").arg(r + 1)},
                                  {"left", 400},
                                  {"top", 30 + r * 20},
                                  {"width", 100},
                                  {"height", 16},
                                  {"line", false},
                                  {"fill", true}});
    // A height of 0 makes each line horizontal. The tops run from 600 to 780.
    for (int r = 0; r < 19; ++r)
        shapes.append(QJsonObject{{"type", "line"},
                                  {"name", QStringLiteral("linRule%1").arg(r + 1)},
                                  {"left", 20},
                                  {"top", 600 + r * 10},
                                  {"width", 520},
                                  {"height", 0}});
    // The included frame brings its own cells, merge and shape, while the font, the columns and
    // the other 399 shapes are given here.
    const QJsonObject source{
        {"defaultFont", QJsonObject{{"name", "IPAPGothic"}, {"size", 10}}},
        {"sheets", QJsonArray{QJsonObject{{"name", QStringLiteral("申込書")},
                                          {"columns", QJsonArray{QJsonObject{{"range", "A:H"}, {"width", 11}}}},
                                          {"include", QJsonArray{"frame.json"}},
                                          {"shapes", shapes}}}}};
    const QString path = dir.filePath(QStringLiteral("form.xltx.json"));
    write(path, source);
    return path;
}

void BuildFourHundredShapeFormTemplate(benchmark::State &state)
{
    // The directory must outlive the loop, because every iteration reads the sources from it and
    // writes the template back to the same path.
    QTemporaryDir dir;
    const QString source = formSource(dir);
    const QString out = dir.filePath(QStringLiteral("form.xltx"));
    for (auto _ : state)
        TemplateBuilder::buildFile(source, out);
}
BENCHMARK(BuildFourHundredShapeFormTemplate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
