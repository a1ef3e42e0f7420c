// The layout check itself, on small spoilt workbooks: each kind of print fault a form can
// show is found and named by its sheet, cell or shape (a number that prints ###, a text
// clipped or cut, a text box too small for its text or grown past its row, one text box over another, one shape
// over two digit boxes, a caption written over, a value pasted past the form's frame).
#include "tests/support/ShapeLayout.h"

#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/Shape.h"
#include "platform/excel/TemplateBuilder.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/RealClient.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

using platform::excel::Worksheet;

// A form of one sheet: captions in A, a box for an amount (#,##0), a merged box for a
// name, a one-line note, two digit boxes with one text box each, a text box for a name,
// a premium's box with the caption of the total below it and an empty box under that.
const char *const kForm = R"({
  "defaultFont": {"name": "IPAPGothic", "size": 10},
  "styles": {
    "label": {"border": {"all": "thin"}, "fill": 24, "align": "center", "valign": "center"},
    "box": {"border": {"all": "thin"}, "valign": "center"}
  },
  "sheets": [{
    "name": "見本",
    "gridLines": false,
    "columns": [{"range": "A", "width": 12}, {"range": "B:H", "width": 8}],
    "cells": [
      {"ref": "A1", "value": "金額", "style": "label"},
      {"ref": "B1", "style": "box", "numberFormat": "#,##0", "align": "right"},
      {"ref": "A2", "value": "氏名", "style": "label"},
      {"ref": "B2:C2", "style": "box"},
      {"ref": "A3", "value": "備考", "style": "label"},
      {"ref": "B3:F3", "style": "box", "wrap": true},
      {"ref": "A4", "value": "年", "style": "label"},
      {"ref": "B4", "style": "box", "align": "center"},
      {"ref": "C4", "style": "box", "align": "center"},
      {"ref": "A5", "value": "契約者", "style": "label"},
      {"ref": "B5:D5", "style": "box"},
      {"ref": "A6", "value": "保険料", "style": "label"},
      {"ref": "B6", "style": "box", "numberFormat": "#,##0"},
      {"ref": "C6", "value": "円"},
      {"ref": "B7", "value": "合計", "style": "label"},
      {"ref": "B8", "style": "box"}
    ],
    "merge": ["B2:C2", "B3:F3", "B5:D5"],
    "shapes": [
      {"type": "textbox", "name": "txtYear1", "cell": "B4", "inset": 1, "align": "center", "valign": "center",
       "font": {"size": 10}, "line": false, "fill": false, "text": ""},
      {"type": "textbox", "name": "txtYear2", "cell": "C4", "inset": 1, "align": "center", "valign": "center",
       "font": {"size": 10}, "line": false, "fill": false, "text": ""},
      {"type": "textbox", "name": "txtName", "cell": "B5:D5", "inset": 1, "align": "left", "valign": "center",
       "font": {"size": 10}, "line": false, "fill": false, "text": ""}
    ],
    "pageSetup": {"paper": "A4", "orientation": "portrait", "printArea": "A1:H20"}
  }]
})";

// The form filled as it should be: every value in its room.
void fill(Worksheet &ws)
{
    ws.Range(QStringLiteral("B1")).setValue(12345);
    ws.Range(QStringLiteral("B2")).setValue(QStringLiteral("山田太郎"));
    ws.Range(QStringLiteral("B3")).setValue(QStringLiteral("備考は一行に収まります。"));
    ws.Shapes(QStringLiteral("txtYear1")).TextFrame().Characters().setText(QStringLiteral("6"));
    ws.Shapes(QStringLiteral("txtYear2")).TextFrame().Characters().setText(QStringLiteral("4"));
    ws.Shapes(QStringLiteral("txtName")).TextFrame().Characters().setText(QStringLiteral("株式会社ゾヴ商事"));
    ws.Range(QStringLiteral("B6")).setValue(9999);
}

struct Spoilt
{
    const char *name;
    std::function<void(Worksheet &)> spoil;
    std::vector<const char *> faults; // what each fault says, after the template and sheet
};

using PrintedTextLayoutRealClient = ::testing::Test;

TEST_F(PrintedTextLayoutRealClient, namesEachKindOfPrintFaultOfASpoiltForm)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("見本.xlsx.json"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kForm);
    }
    const Spoilt spoilt[] = {
        {"filled", [](Worksheet &) {}, {}},
        {"hashes",
         [](Worksheet &ws) { ws.Range(QStringLiteral("B1")).setValue(123456789); },
         {"cell B1: \"123,456,789\" prints ###"}},
        {"clipped",
         [](Worksheet &ws) { ws.Range(QStringLiteral("B2")).setValue(QStringLiteral("長谷川美智子長谷川美智子")); },
         {"cell B2:C2: \"長谷川美智子長谷川美智子\" is"}},
        {"cut",
         [](Worksheet &ws) {
             ws.Range(QStringLiteral("B3"))
                 .setValue(QStringLiteral(
                     "経過年数とは契約日から起算した年数です。各数値は保険料が全額払い込まれたことを前提とします。"));
         },
         {"cell B3:F3: \"経過年数とは"}},
        {"overrun",
         [](Worksheet &ws) { ws.Range(QStringLiteral("B6")).setValue(QStringLiteral("先進医療特約保険")); },
         {"cell B6: \"先進医療特約保険\" is"}},
        {"straddling",
         [](Worksheet &ws) {
             platform::excel::Shape year = ws.Shapes(QStringLiteral("txtYear1"));
             year.TextFrame().Characters().setText(QStringLiteral("64"));
             year.setWidth(year.Width() * 2);
             ws.Shapes(QStringLiteral("txtYear2")).TextFrame().Characters().setText(QString());
         },
         {"shape txtYear1: \"64\" spans more than one printed box: the box line between B4 and C4 runs through it"}},
        {"overfull",
         [](Worksheet &ws) {
             ws.Shapes(QStringLiteral("txtName"))
                 .TextFrame()
                 .Characters()
                 .setText(QStringLiteral("株式会社ゾヴ商事ホールディングス東日本支社営業本部"));
         },
         {"shape txtName: \"株式会社ゾヴ商事ホールディングス東日本支社営業本部\""}},
        // A box that grew with its two lines of text, its centre still in its row.
        {"grown",
         [](Worksheet &ws) {
             platform::excel::Shape name = ws.Shapes(QStringLiteral("txtName"));
             name.setTop(name.Top() - name.Height() / 2);
             name.setHeight(name.Height() * 2);
         },
         // It reaches into the year's boxes above it.
         {"shape txtName cell B5:D5: \"株式会社ゾヴ商事\" makes its box",
          "shape txtYear1: its text prints over the text of shape txtName",
          "shape txtYear2: its text prints over the text of shape txtName"}},
        {"overlapping",
         [](Worksheet &ws) {
             platform::excel::Shape year = ws.Shapes(QStringLiteral("txtYear2"));
             year.setLeft(ws.Shapes(QStringLiteral("txtYear1")).Left() + 4);
         },
         // Moved, the box stands outside its cell too.
         {"shape txtYear2 cell C4: its centre", "shape txtYear1: its text prints over the text of shape txtYear2"}},
        // The rows of a table pasted on over the caption below it, and past it.
        {"captionWritten",
         [](Worksheet &ws) { ws.Range(QStringLiteral("B7")).setValue(QStringLiteral("特約")); },
         {"cell B7: the label \"合計\" reads \"特約\": a row was pasted over it"}},
        {"pastFrame",
         [](Worksheet &ws) {
             ws.Range(QStringLiteral("B7")).setValue(QStringLiteral("特約"));
             ws.Range(QStringLiteral("B8")).setValue(QStringLiteral("特約"));
             ws.Range(QStringLiteral("B9")).setValue(QStringLiteral("特約 12345"));
         },
         {"cell B7: the label", "cell B9: \"特約 12345\" stands in a cell the form does not prepare, below the rows of "
                                "its frame: written past its frame"}},
        // … and with a blank line among the rows pasted past it (the box under the caption).
        {"pastFrameAfterABlankLine",
         [](Worksheet &ws) {
             ws.Range(QStringLiteral("B7")).setValue(QStringLiteral("特約"));
             ws.Range(QStringLiteral("B9")).setValue(QStringLiteral("特約 12345"));
         },
         {"cell B7: the label", "cell B9: \"特約 12345\" stands in a cell the form does not prepare, below the rows of "
                                "its frame: written past its frame"}},
    };
    std::vector<LayoutCase> cases;
    for (const Spoilt &s : spoilt) {
        platform::excel::Application app;
        platform::excel::Workbook &book = platform::excel::TemplateBuilder::build(app, source);
        Worksheet &ws = book.Sheets(1);
        fill(ws);
        s.spoil(ws);
        const QString path = dir.filePath(QString::fromLatin1(s.name) + QStringLiteral(".xlsx"));
        book.SaveAs(path);
        cases.push_back(LayoutCase{QString::fromLatin1(s.name), path, QString(), {source}, false});
    }
    const std::vector<LayoutResult> results = checkLayouts(cases, dir.filePath(QStringLiteral("layout")));
    ASSERT_EQ(results.size(), std::size(spoilt));
    for (std::size_t i = 0; i < results.size(); ++i) {
        const LayoutResult &r = results[i];
        const std::string faults = r.faults.join(u'\n').toStdString();
        ASSERT_EQ(r.faults.size(), spoilt[i].faults.size()) << r.name.toStdString() << "\n" << faults;
        for (std::size_t k = 0; k < spoilt[i].faults.size(); ++k)
            EXPECT_TRUE(r.faults[int(k)].startsWith(QStringLiteral("見本.xlsx.json sheet 見本 ")
                                                    + QString::fromUtf8(spoilt[i].faults[k])))
                << r.name.toStdString() << "\n"
                << faults;
    }
}

} // namespace
