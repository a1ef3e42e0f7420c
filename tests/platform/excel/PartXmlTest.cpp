// One part of the package at a time: what the styles and drawing parts say in XML,
// checked on the elements and attributes that readers rely on.
#include "platform/excel/Application.h"
#include "platform/excel/Drawing.h"
#include "platform/excel/RelationshipsPart.h"
#include "platform/excel/StylesPart.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/ZipArchive.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

using namespace platform::excel;

namespace {

using plenora::testing::PrintTo;

pugi::xml_document parsed(const QByteArray &bytes)
{
    pugi::xml_document doc;
    const auto result = doc.load_buffer(bytes.constData(), size_t(bytes.size()));
    EXPECT_TRUE(result) << result.description();
    return doc;
}

QByteArray partOf(const Workbook &book, const QString &name)
{
    const ZipArchive zip = ZipArchive::fromBytes(book.toPackageBytes());
    EXPECT_TRUE(zip.contains(name)) << name.toStdString();
    return zip.entry(name);
}

TEST(StylesPart, defaultFontCustomFormatsAndCellFormatsAreWrittenAsReadersExpectThem)
{
    StyleTable table;
    CellFormat normal = table.at(0);
    normal.font.name = QStringLiteral("IPAPGothic");
    normal.font.size = 10;
    table.setNormal(normal);
    CellFormat yen = normal;
    yen.numberFormat = QStringLiteral("#,##0円");
    yen.font.bold = true;
    yen.fill = qRgb(0x99, 0xCC, 0xFF);
    yen.left = yen.right = {LineStyle::Continuous, BorderWeight::Thin, 0};
    const int yenIndex = table.intern(yen);
    CellFormat thousands = normal;
    thousands.numberFormat = QStringLiteral("#,##0");
    const int thousandsIndex = table.intern(thousands);

    const pugi::xml_document doc = parsed(stylesPart::toXml(table));
    const pugi::xml_node ss = doc.child("styleSheet");
    // Custom formats get ids from 164 on; built-in codes keep their built-in id.
    const pugi::xml_node numFmt = ss.child("numFmts").child("numFmt");
    EXPECT_STREQ(numFmt.attribute("formatCode").value(), "#,##0円");
    EXPECT_EQ(numFmt.attribute("numFmtId").as_int(), 164);
    EXPECT_EQ(ss.child("numFmts").attribute("count").as_int(), 1);
    // Font 0 is the workbook's default font: it sets the column unit of every reader.
    const pugi::xml_node font0 = ss.child("fonts").child("font");
    EXPECT_STREQ(font0.child("name").attribute("val").value(), "IPAPGothic");
    EXPECT_EQ(font0.child("sz").attribute("val").as_double(), 10.0);
    // Fills 0 and 1 are the reserved none and gray125 patterns.
    const pugi::xml_node fills = ss.child("fills");
    EXPECT_STREQ(fills.child("fill").child("patternFill").attribute("patternType").value(), "none");
    EXPECT_STREQ(fills.child("fill").next_sibling().child("patternFill").attribute("patternType").value(), "gray125");

    std::vector<pugi::xml_node> xfs;
    for (pugi::xml_node xf : ss.child("cellXfs").children("xf"))
        xfs.push_back(xf);
    ASSERT_EQ(int(xfs.size()), table.size());
    EXPECT_EQ(ss.child("cellXfs").attribute("count").as_int(), table.size());
    const pugi::xml_node y = xfs[size_t(yenIndex)];
    EXPECT_EQ(y.attribute("numFmtId").as_int(), 164);
    EXPECT_TRUE(y.attribute("applyNumberFormat").as_bool());
    EXPECT_GE(y.attribute("fillId").as_int(), 2);
    int fontIndex = 0;
    pugi::xml_node boldFont;
    for (pugi::xml_node f : ss.child("fonts").children("font"))
        if (fontIndex++ == y.attribute("fontId").as_int())
            boldFont = f;
    EXPECT_TRUE(boldFont.child("b")) << "the bold font is the one the cell format names";
    EXPECT_EQ(xfs[size_t(thousandsIndex)].attribute("numFmtId").as_int(), 3);

    // Read back, every format comes out as it went in.
    StyleTable back;
    const std::vector<int> map = stylesPart::fromXml(stylesPart::toXml(table), back);
    ASSERT_EQ(int(map.size()), table.size());
    EXPECT_EQ(back.at(map[size_t(yenIndex)]), yen);
    EXPECT_EQ(back.at(map[size_t(thousandsIndex)]), thousands);
    EXPECT_EQ(back.at(0).font, normal.font);
}

TEST(DrawingPart, textBoxesAndPicturesCarryUniqueIdsNamesAnchorsAndTheirRelationship)
{
    Application app;
    Workbook &book = app.Workbooks().Add();
    Worksheet &ws = book.Sheets(1);
    Drawing &d = ws.drawing();
    d.addTextBox(ws.data(), QStringLiteral("txtName"), {30, 40, 120, 18});
    d.addTextBox(ws.data(), QStringLiteral("txtKana"), {30, 60, 120, 18});
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==");
    d.addPicture(ws.data(), QStringLiteral("picCredit1"), {200, 40, 20, 20}, {png, QStringLiteral("png")});
    ws.Shapes(QStringLiteral("txtKana")).setVisible(false);
    ws.Shapes(QStringLiteral("txtName")).TextFrame().Characters().setText(QStringLiteral("山田\n太郎"));

    const pugi::xml_document doc = parsed(partOf(book, QStringLiteral("xl/drawings/drawing1.xml")));
    const pugi::xml_node root = doc.child("xdr:wsDr");
    ASSERT_TRUE(root);
    std::set<int> ids;
    int anchors = 0;
    for (pugi::xml_node anchor : root.children()) {
        ++anchors;
        EXPECT_TRUE(anchor.child("xdr:from") && anchor.child("xdr:clientData")) << anchor.name();
        const pugi::xml_node shape = anchor.child("xdr:sp") ? anchor.child("xdr:sp") : anchor.child("xdr:pic");
        ASSERT_TRUE(shape);
        const pugi::xml_node nv = shape.first_child().child("xdr:cNvPr");
        EXPECT_TRUE(ids.insert(nv.attribute("id").as_int()).second) << "ids repeat";
        EXPECT_GT(nv.attribute("id").as_int(), 0);
    }
    EXPECT_EQ(anchors, 3);

    const pugi::xml_node name = root.first_child().child("xdr:sp");
    EXPECT_STREQ(name.child("xdr:nvSpPr").child("xdr:cNvPr").attribute("name").value(), "txtName");
    EXPECT_TRUE(name.child("xdr:nvSpPr").child("xdr:cNvSpPr").attribute("txBox").as_bool());
    // A line feed starts a paragraph; each keeps the box's run properties.
    int paragraphs = 0;
    for (pugi::xml_node p : name.child("xdr:txBody").children("a:p")) {
        ++paragraphs;
        EXPECT_TRUE(p.child("a:r").child("a:rPr")) << "paragraph " << paragraphs;
    }
    EXPECT_EQ(paragraphs, 2);
    const pugi::xml_node kana = root.first_child().next_sibling().child("xdr:sp");
    EXPECT_TRUE(kana.child("xdr:nvSpPr").child("xdr:cNvPr").attribute("hidden").as_bool());

    // The picture's embed id is a relationship of the drawing to an image part.
    const pugi::xml_node pic = root.last_child().child("xdr:pic");
    const QString embed = QString::fromUtf8(pic.child("xdr:blipFill").child("a:blip").attribute("r:embed").value());
    const pugi::xml_document rels = parsed(partOf(book, QStringLiteral("xl/drawings/_rels/drawing1.xml.rels")));
    const pugi::xml_node rel = rels.child("Relationships").find_child_by_attribute("Id", embed.toUtf8().constData());
    ASSERT_TRUE(rel) << embed.toStdString();
    EXPECT_STREQ(rel.attribute("Target").value(), "../media/image1.png");
    const pugi::xml_document types = parsed(partOf(book, QStringLiteral("[Content_Types].xml")));
    EXPECT_TRUE(types.child("Types").find_child_by_attribute("Default", "Extension", "png"));
}

std::string xmlOf(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// Emptying a box writes one paragraph that keeps the alignment and the font of its first
// character, whatever the box held; emptying it again (a writer empties every box of a
// form before it fills it) leaves exactly that.
TEST(DrawingPart, anEmptiedBoxKeepsAlignmentAndFontAndEmptyingItAgainChangesNothing)
{
    const QStringList before{QString(), QStringLiteral("山田"), QStringLiteral("一行目\n二行目"),
                             QStringLiteral(" 空白 "), QStringLiteral("\n")};
    for (const QString &text : before) {
        SCOPED_TRACE(text.toStdString());
        Application app;
        Worksheet &ws = app.Workbooks().Add().Sheets(1);
        ws.drawing().addTextBox(ws.data(), QStringLiteral("txtName"), {30, 40, 120, 18});
        Characters chars = ws.Shapes(QStringLiteral("txtName")).TextFrame().Characters();
        chars.Font().setSize(8);
        chars.setText(text);
        chars.setText(QString());

        const pugi::xml_node body = ws.Shapes(QStringLiteral("txtName")).node().child("xdr:txBody");
        EXPECT_EQ(chars.Text(), QString());
        ASSERT_EQ(std::distance(body.children("a:p").begin(), body.children("a:p").end()), 1);
        const pugi::xml_node p = body.child("a:p");
        EXPECT_STREQ(p.child("a:pPr").attribute("algn").value(), "l");
        EXPECT_FALSE(p.child("a:r"));
        EXPECT_EQ(p.child("a:endParaRPr").attribute("sz").as_int(), 800);

        const std::string emptied = xmlOf(body);
        chars.setText(QString());
        EXPECT_EQ(xmlOf(body), emptied);
        chars.setText(QStringLiteral("佐藤"));
        EXPECT_EQ(body.child("a:p").child("a:r").child("a:rPr").attribute("sz").as_int(), 800);
    }
}

// A paragraph that looks empty but is not what emptying writes (a line break, its own
// attributes, a second paragraph) is written anew.
TEST(DrawingPart, emptyingRewritesAParagraphThatIsNotPlainlyEmpty)
{
    const std::vector<std::function<void(pugi::xml_node body)>> changes{
        [](pugi::xml_node body) {
            body.child("a:p").insert_child_before("a:br", body.child("a:p").child("a:endParaRPr"));
        },
        [](pugi::xml_node body) { body.child("a:p").append_attribute("dir") = "x"; },
        [](pugi::xml_node body) { body.append_copy(body.child("a:p")); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        Application app;
        Worksheet &ws = app.Workbooks().Add().Sheets(1);
        const pugi::xml_node box = ws.drawing().addTextBox(ws.data(), QStringLiteral("txtName"), {30, 40, 120, 18});
        const pugi::xml_node body = box.child("xdr:txBody");
        const std::string plain = xmlOf(body);
        changes[i](body);
        ASSERT_NE(xmlOf(body), plain);
        ws.Shapes(QStringLiteral("txtName")).TextFrame().Characters().setText(QString());
        EXPECT_EQ(xmlOf(body), plain);
    }
}

// The ids a .rels part gives: "rIdN" of the smallest free N above the count of
// relationships before it, whatever a reader or writer appended itself in
// between (a part read with ids of its own, the drawing's pictures under
// theirs), and a part cleared or cut short gives them afresh. A step is an id
// appended as it is, "+" an add (its id expected in `added`), "-" the list
// cut to its first relationship.
struct RelationshipIdCase
{
    const char *name;
    std::vector<const char *> steps;
    QStringList added;
};

class RelationshipIds : public ::testing::TestWithParam<RelationshipIdCase>
{
};

TEST_P(RelationshipIds, areTheSmallestFreeAboveTheCount)
{
    RelationshipsPart part;
    QStringList added;
    for (const char *step : GetParam().steps) {
        if (std::string_view(step) == "+")
            added.append(part.add(relType::hyperlink, QStringLiteral("https://example.com/%1").arg(added.size())));
        else if (std::string_view(step) == "-")
            part.relationships.resize(1);
        else
            part.relationships.push_back({QString::fromLatin1(step), relType::image, QStringLiteral("x"), false});
    }
    EXPECT_EQ(added, GetParam().added);
    // Every id is found as the first relationship of it, and a free one is not.
    for (const Relationship &r : part.relationships) {
        const Relationship *found = part.find(r.id);
        ASSERT_NE(found, nullptr) << r.id.toStdString();
        EXPECT_EQ(found - part.relationships.data(),
                  std::find_if(part.relationships.cbegin(), part.relationships.cend(), [&](const Relationship &o) {
                      return o.id == r.id;
                  }) - part.relationships.cbegin());
    }
    EXPECT_EQ(part.find(QStringLiteral("rId999")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    RelationshipsPart, RelationshipIds,
    ::testing::Values(
        RelationshipIdCase{"FreshPart", {"+", "+", "+", "+"}, {"rId1", "rId2", "rId3", "rId4"}},
        RelationshipIdCase{"ReadIdsInAnotherOrder", {"rId3", "rId1", "+", "+", "+"}, {"rId4", "rId5", "rId6"}},
        RelationshipIdCase{
            "ReadIdFarAbove", {"rId5", "+", "+", "+", "+", "+"}, {"rId2", "rId3", "rId4", "rId6", "rId7"}},
        RelationshipIdCase{"AppendedBetweenAdds",
                           {"+", "rId3", "+", "rId6", "+", "+", "rId8", "+"},
                           {"rId1", "rId4", "rId5", "rId7", "rId9"}},
        RelationshipIdCase{"TheFirstOfATwiceReadId", {"rId2", "rId2", "rId1", "+"}, {"rId4"}},
        RelationshipIdCase{"CutShort", {"+", "+", "+", "-", "+", "+"}, {"rId1", "rId2", "rId3", "rId2", "rId3"}}),
    plenora::testing::CaseName());

} // namespace
