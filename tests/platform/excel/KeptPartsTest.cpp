// What the engine keeps without modelling it: sheet states, tab colours, page breaks,
// hyperlinks, autofilters, data validation and conditional formats survive a round trip;
// a chart it does not keep leaves no dangling relationship.
#include "platform/excel/Application.h"
#include "platform/excel/Drawing.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/ZipArchive.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace platform::excel;

namespace {

// Takes the place of the sheet's own mergeCells element, so it repeats the E1:F1 merge. The first
// hyperlink leaves the book through the relationship rIdLink, the second stays inside it by
// location.
const char *const kSheetExtras =
    "<autoFilter ref=\"A1:C20\"/>"
    "<mergeCells count=\"1\"><mergeCell ref=\"E1:F1\"/></mergeCells>"
    "<conditionalFormatting sqref=\"B2:B20\"><cfRule type=\"cellIs\" dxfId=\"0\" priority=\"1\" operator=\"greaterThan\">"
    "<formula>100</formula></cfRule></conditionalFormatting>"
    "<dataValidations count=\"1\"><dataValidation type=\"list\" allowBlank=\"1\" sqref=\"C2:C20\" xr:uid=\"{1}\">"
    "<formula1>\"有,無\"</formula1></dataValidation></dataValidations>"
    "<hyperlinks><hyperlink ref=\"A1\" r:id=\"rIdLink\"/><hyperlink ref=\"A2\" location=\"'Sheet2'!A1\" display=\"次\"/></hyperlinks>";

// A package whose first sheet carries the extras above, a tab colour, page breaks and a
// drawing with a text box and a chart; the second sheet is hidden, the third very hidden.
QByteArray packageWithExtras()
{
    QByteArray bytes;
    {
        // The engine writes a plain book first, and the extras are then spliced into its XML as
        // text. The merge and the text box are there to give the later replacements a mergeCells
        // element, a drawing element and a drawing part to work on.
        Application app;
        Workbook &book = app.Workbooks().Add();
        Worksheet &ws = book.Sheets(1);
        ws.Range(QStringLiteral("A1")).setValue(QStringLiteral("リンク"));
        ws.Range(QStringLiteral("E1:F1")).Merge();
        ws.drawing().addTextBox(ws.data(), QStringLiteral("txtKept"), {10, 10, 40, 14});
        bytes = book.toPackageBytes();
    }
    ZipArchive zip = ZipArchive::fromBytes(bytes);
    QByteArray sheet = zip.entry(QStringLiteral("xl/worksheets/sheet1.xml"));
    // QByteArray::replace changes nothing when its text is not found, so each searched string here
    // must match what the engine writes, to the letter. The xr prefix is declared because the
    // validation's xr:uid uses it.
    sheet.replace("<worksheet ",
                  "<worksheet xmlns:xr=\"http://schemas.microsoft.com/office/spreadsheetml/2014/revision\" ");
    sheet.replace("<dimension", "<sheetPr><tabColor rgb=\"FFFF0000\"/></sheetPr><dimension");
    sheet.replace("<mergeCells count=\"1\"><mergeCell ref=\"E1:F1\"/></mergeCells>", kSheetExtras);
    // The searched text is put back at the end of the replacement, which places both kinds of
    // breaks directly before the drawing.
    sheet.replace(
        "<drawing",
        "<rowBreaks count=\"1\" manualBreakCount=\"1\"><brk id=\"40\" max=\"16383\" man=\"1\"/></rowBreaks>"
        "<colBreaks count=\"1\" manualBreakCount=\"1\"><brk id=\"8\" max=\"1048575\" man=\"1\"/></colBreaks><drawing");
    zip.setEntry(QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
    QByteArray rels = zip.entry(QStringLiteral("xl/worksheets/_rels/sheet1.xml.rels"));
    // Gives the A1 hyperlink its target. The address is percent-escaped so that the test can see
    // whether it comes back unchanged.
    rels.replace("</Relationships>",
                 "<Relationship Id=\"rIdLink\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "relationships/hyperlink\" Target=\"https://example.com/%E7%94%B3\" TargetMode=\"External\"/>"
                 "</Relationships>");
    zip.setEntry(QStringLiteral("xl/worksheets/_rels/sheet1.xml.rels"), rels);
    QByteArray drawing = zip.entry(QStringLiteral("xl/drawings/drawing1.xml"));
    // Adds the chart as a second anchor beside the text box. Its rIdChart is the id that must not
    // turn up in the saved drawing.
    drawing.replace(
        "</xdr:wsDr>",
        "<xdr:twoCellAnchor><xdr:from><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>3</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>"
        "<xdr:to><xdr:col>8</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>15</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>"
        "<xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr><xdr:cNvPr id=\"9\" name=\"Chart 1\"/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr>"
        "<xdr:xfrm/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
        "<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" r:id=\"rIdChart\"/></a:graphicData></a:graphic>"
        "</xdr:graphicFrame><xdr:clientData/></xdr:twoCellAnchor></xdr:wsDr>");
    zip.setEntry(QStringLiteral("xl/drawings/drawing1.xml"), drawing);
    QByteArray book = zip.entry(QStringLiteral("xl/workbook.xml"));
    // Relies on a new book having Sheet2 and Sheet3 under these ids. Sheet1 is left without a
    // state, which the test checks after the save.
    book.replace("name=\"Sheet2\" sheetId=\"2\"", "name=\"Sheet2\" sheetId=\"2\" state=\"hidden\"");
    book.replace("name=\"Sheet3\" sheetId=\"3\"", "name=\"Sheet3\" sheetId=\"3\" state=\"veryHidden\"");
    zip.setEntry(QStringLiteral("xl/workbook.xml"), book);
    return zip.toBytes();
}

pugi::xml_document parse(const QByteArray &bytes)
{
    pugi::xml_document doc;
    // Not a fatal assertion, as those need a function returning void. After a failed load, lookups
    // in the document give empty values and the caller's checks fail in turn. load_buffer copies
    // the bytes, so a temporary may be passed.
    EXPECT_TRUE(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
    return doc;
}

TEST(KeptParts, survivePastTheEngineAndTheDroppedChartLeavesNoDanglingId)
{
    const QByteArray input = packageWithExtras();
    QByteArray output;
    {
        Application app;
        Workbook &book = app.Workbooks().OpenBytes(input, QStringLiteral("extras.xlsx"));
        EXPECT_EQ(book.Sheets(2).data().visibility, SheetVisibility::Hidden);
        EXPECT_EQ(book.Sheets(3).data().visibility, SheetVisibility::VeryHidden);
        // The file's FFFF0000 has its alpha first, and qRgb sets alpha to 255 as well, so the two
        // are equal as whole values.
        EXPECT_EQ(book.Sheets(1).data().tabColor, qRgb(0xFF, 0, 0));
        EXPECT_EQ(book.Sheets(1).Shapes().Count(), 1) << "the chart is dropped, the text box kept";
        // An edit inside the conditional format's B2:B20 comes before the save, so the extras have
        // to outlive a changed sheet and not just an untouched one.
        book.Sheets(1).Range(QStringLiteral("B2")).setValue(150);
        output = book.toPackageBytes();
    }
    // From here the saved XML is read directly, without the engine, so a mistake made alike in its
    // reading and its writing cannot hide.
    const ZipArchive zip = ZipArchive::fromBytes(output);
    const pugi::xml_document sheet = parse(zip.entry(QStringLiteral("xl/worksheets/sheet1.xml")));
    const pugi::xml_node ws = sheet.child("worksheet");
    EXPECT_STREQ(ws.child("sheetPr").child("tabColor").attribute("rgb").value(), "FFFF0000");
    EXPECT_STREQ(ws.child("autoFilter").attribute("ref").value(), "A1:C20");
    EXPECT_STREQ(ws.child("conditionalFormatting").child("cfRule").child_value("formula"), "100");
    const pugi::xml_node validation = ws.child("dataValidations").child("dataValidation");
    EXPECT_STREQ(validation.child_value("formula1"), "\"有,無\"");
    EXPECT_FALSE(validation.attribute("xr:uid")) << "attributes of undeclared namespaces go";
    EXPECT_STREQ(ws.child("rowBreaks").child("brk").attribute("id").value(), "40");
    EXPECT_STREQ(ws.child("colBreaks").child("brk").attribute("id").value(), "8");
    // The schema's order: autoFilter before mergeCells, hyperlinks before pageMargins,
    // breaks before the drawing.
    std::vector<std::string> order;
    for (pugi::xml_node c : ws.children())
        order.push_back(c.name());
    // Index of the first child with that name. A missing one gets order.size(), past every real
    // index, so a comparison with it on the left fails.
    auto pos = [&](const char *n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_LT(pos("autoFilter"), pos("mergeCells"));
    EXPECT_LT(pos("mergeCells"), pos("conditionalFormatting"));
    EXPECT_LT(pos("hyperlinks"), pos("pageMargins"));
    EXPECT_LT(pos("colBreaks"), pos("drawing"));

    // The external link points at a relationship with its address; the internal one stays.
    const pugi::xml_node links = ws.child("hyperlinks");
    // The id is taken from the saved sheet and then looked up in the saved relationships, so the
    // engine may rename rIdLink as long as both sides agree. An empty id would make that lookup
    // meaningless, hence the fatal check.
    const std::string linkId = links.first_child().attribute("r:id").value();
    ASSERT_FALSE(linkId.empty());
    EXPECT_STREQ(links.last_child().attribute("location").value(), "'Sheet2'!A1");
    const pugi::xml_document rels = parse(zip.entry(QStringLiteral("xl/worksheets/_rels/sheet1.xml.rels")));
    const pugi::xml_node link = rels.child("Relationships").find_child_by_attribute("Id", linkId.c_str());
    EXPECT_STREQ(link.attribute("Target").value(), "https://example.com/%E7%94%B3");
    EXPECT_STREQ(link.attribute("TargetMode").value(), "External");
    // Every r:id of the drawing has its relationship.
    const QByteArray drawing = zip.entry(QStringLiteral("xl/drawings/drawing1.xml"));
    // Both must be gone: a frame left behind would be an empty chart, and an id left behind would
    // name no relationship.
    EXPECT_FALSE(drawing.contains("rIdChart"));
    EXPECT_FALSE(drawing.contains("graphicFrame"));

    const pugi::xml_document book = parse(zip.entry(QStringLiteral("xl/workbook.xml")));
    const pugi::xml_node sheets = book.child("workbook").child("sheets");
    EXPECT_STREQ(sheets.find_child_by_attribute("name", "Sheet2").attribute("state").value(), "hidden");
    EXPECT_STREQ(sheets.find_child_by_attribute("name", "Sheet3").attribute("state").value(), "veryHidden");
    // A visible sheet is written with no state attribute at all, so the test looks for its absence
    // and not for a value.
    EXPECT_FALSE(sheets.find_child_by_attribute("name", "Sheet1").attribute("state"));
}

} // namespace

namespace {

TEST(KeptParts, sheetProtectionKeepsItsModernRecordAndSwitchesOnARoundTrip)
{
    QByteArray bytes;
    {
        Application app;
        Workbook &book = app.Workbooks().Add();
        // Setting a password makes the engine write the hash, salt and spin count that the rest of
        // the test follows.
        book.Sheets(1).Protect(QStringLiteral("秘密"));
        bytes = book.toPackageBytes();
    }
    ZipArchive zip = ZipArchive::fromBytes(bytes);
    QByteArray sheet = zip.entry(QStringLiteral("xl/worksheets/sheet1.xml"));
    // Both switches are set against the schema's defaults, so a writer that left them out would
    // change what the protection allows.
    sheet.replace("<sheetProtection ", "<sheetProtection formatCells=\"0\" selectLockedCells=\"1\" ");
    zip.setEntry(QStringLiteral("xl/worksheets/sheet1.xml"), sheet);

    Application app;
    Workbook &once = app.Workbooks().OpenBytes(zip.toBytes(), QStringLiteral("once.xlsx"));
    // A copy, so the values compared below stay as first read, whatever happens to the workbook
    // afterwards.
    const SheetProtection read = once.Sheets(1).data().protection;
    EXPECT_EQ(read.algorithmName, QStringLiteral("SHA-512"));
    // Opens what the first book saved, so the record has been read, written and read again before
    // it is compared.
    Workbook &twice = app.Workbooks().OpenBytes(once.toPackageBytes(), QStringLiteral("twice.xlsx"));
    Worksheet &ws = twice.Sheets(1);
    // Hash, salt and spin count belong together: the password is checked by hashing it with that
    // salt that many times, so a change in one of them would lock out the right password.
    EXPECT_EQ(ws.data().protection.hashValue, read.hashValue);
    EXPECT_EQ(ws.data().protection.saltValue, read.saltValue);
    EXPECT_EQ(ws.data().protection.spinCount, read.spinCount);
    // Saved before the Unprotect calls below, while the sheet still carries its protection.
    const QByteArray written =
        ZipArchive::fromBytes(twice.toPackageBytes()).entry(QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(written.contains("formatCells=\"0\"")) << written.toStdString();
    EXPECT_TRUE(written.contains("selectLockedCells=\"1\""));
    // The wrong password goes first, while there is still protection to refuse it. The right one
    // must then still work, which shows that the record survived both round trips in a usable
    // form.
    EXPECT_THROW(ws.Unprotect(QStringLiteral("違う")), ExcelError);
    EXPECT_NO_THROW(ws.Unprotect(QStringLiteral("秘密")));
    EXPECT_FALSE(ws.ProtectContents());
}

} // namespace
