// Texts that XML cannot carry as they are (or that its readers change, as a
// carriage return): escaped with the format's own "_xHHHH_" and read back as the
// same characters, in cells, text boxes and headers.
#include "platform/excel/Application.h"
#include "platform/excel/Drawing.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/XmlUtil.h"
#include "platform/excel/ZipArchive.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace platform::excel;

namespace {

using plenora::testing::PrintTo;

struct TextCase
{
    const char *name;
    QString text;
    QString escaped;
    // What a text box gives back, when not the text itself: its line ends
    // are paragraphs, read back as LF.
    QString boxText = {};
};

std::string textCaseName(const ::testing::TestParamInfo<TextCase> &info) { return info.param.name; }

class TextEscape : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(TextEscape, isWrittenWithTheFormatsEscapeAndReadBackAsItWas)
{
    const TextCase c = GetParam();
    EXPECT_EQ(xml::escapeText(c.text), c.escaped);
    EXPECT_EQ(xml::unescapeText(c.escaped), c.text);

    QByteArray bytes;
    {
        Application app;
        Workbook &book = app.Workbooks().Add();
        Worksheet &ws = book.Sheets(1);
        ws.Range(QStringLiteral("A1")).setValue(c.text);
        ws.drawing().addTextBox(ws.data(), QStringLiteral("txtBox"), {10, 10, 80, 14});
        ws.Shapes(QStringLiteral("txtBox")).TextFrame().Characters().setText(c.text);
        ws.PageSetup().setCenterFooter(c.text);
        bytes = book.toPackageBytes();
    }
    // No part holds a character reference to a character XML forbids.
    const ZipArchive zip = ZipArchive::fromBytes(bytes);
    for (const QString &name : zip.names()) {
        const QByteArray part = zip.entry(name);
        for (const char *bad : {"&#1;", "&#2;", "&#11;", "&#12;", "&#31;", "&#x"})
            EXPECT_FALSE(part.contains(bad)) << name.toStdString() << " holds " << bad;
    }
    Application app;
    Worksheet &ws = app.Workbooks().OpenBytes(bytes, QStringLiteral("texts.xlsx")).Sheets(1);
    EXPECT_EQ(ws.Range(QStringLiteral("A1")).Value().toString(), c.text);
    EXPECT_EQ(ws.Shapes(QStringLiteral("txtBox")).TextFrame().Characters().Text(),
              c.boxText.isNull() ? c.text : c.boxText);
    EXPECT_EQ(ws.PageSetup().CenterFooter(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextEscape,
    ::testing::Values(TextCase{"verticalTab", QStringLiteral("前\u000B後"), QStringLiteral("前_x000B_後")},
                      TextCase{"lowControls", QStringLiteral("\u0001a\u001F"), QStringLiteral("_x0001_a_x001F_")},
                      TextCase{"nonCharacter", QStringLiteral("x\uFFFEy"), QStringLiteral("x_xFFFE_y")},
                      TextCase{"literalEscape", QStringLiteral("_x0041_"), QStringLiteral("_x005F_x0041_")},
                      TextCase{"literalEscapeAmidText", QStringLiteral("a_x000b_b"), QStringLiteral("a_x005F_x000b_b")},
                      TextCase{"underscoresAlone", QStringLiteral("a_b_x_y_"), QStringLiteral("a_b_x_y_")},
                      TextCase{"tabStays", QStringLiteral("a\tb"), QStringLiteral("a\tb")},
                      // A reader turns CR LF into LF on loading: the CR is escaped.
                      TextCase{"crLf", QStringLiteral("2,000万円\r\n～500万円"),
                               QStringLiteral("2,000万円_x000D_\n～500万円"), QStringLiteral("2,000万円\n～500万円")},
                      TextCase{"loneCr", QStringLiteral("a\rb"), QStringLiteral("a_x000D_b"), QStringLiteral("a\nb")},
                      TextCase{"lineFeedStays", QStringLiteral("a\nb"), QStringLiteral("a\nb")}),
    textCaseName);

TEST(TextEscape, sheetNamesWithControlCharactersAreRefused)
{
    Application app;
    Worksheet &ws = app.Workbooks().Add().Sheets(1);
    EXPECT_THROW(ws.setName(QStringLiteral("申込\u000B書")), ExcelError);
    EXPECT_EQ(ws.Name(), QStringLiteral("Sheet1"));
}

} // namespace
