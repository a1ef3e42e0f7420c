#include "platform/excel/testing/HostilePackages.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/RelationshipsPart.h"
#include "platform/excel/ZipArchive.h"

#include <QRandomGenerator>

#include <functional>

namespace platform::excel::testing {

namespace {

constexpr qsizetype kMB = 1024 * 1024;

const QByteArray kSheetHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                              "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                              "<sheetData>";
const QByteArray kSheetTail = "</sheetData></worksheet>";

// A workbook of `sheets` sheets, each with a text in A1, as the engine writes it.
ZipArchive smallWorkbook(int sheets = 1)
{
    Application app;
    app.setSheetsInNewWorkbook(sheets);
    Workbook &book = app.Workbooks().Add();
    for (int i = 1; i <= sheets; ++i)
        book.Sheets(i).Range(QStringLiteral("A1")).setValue(QStringLiteral("中身"));
    return ZipArchive::fromBytes(book.toPackageBytes());
}

QByteArray sheetPart(int sheet) { return "xl/worksheets/sheet" + QByteArray::number(sheet) + ".xml"; }

// Rows of cells `<c><v>1</v></c>` without references until the XML holds `bytes`.
QByteArray cellsWithoutReferences(qsizetype bytes)
{
    QByteArray xml = kSheetHead;
    xml.reserve(bytes + 64);
    const QByteArray cell = "<c><v>1</v></c>";
    while (xml.size() < bytes) {
        xml += "<row>";
        for (int c = 0; c < 16000 && xml.size() < bytes; ++c)
            xml += cell;
        xml += "</row>";
    }
    return xml + kSheetTail;
}

QByteArray sharedStrings(qsizetype count, const std::function<QByteArray(qsizetype)> &text)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (qsizetype i = 0; i < count; ++i)
        xml += "<si><t>" + text(i) + "</t></si>";
    return xml + "</sst>";
}

QByteArray withPart(ZipArchive zip, const QString &name, const QByteArray &xml)
{
    zip.setEntry(name, xml);
    return zip.toBytes();
}

QByteArray manyCells()
{
    // 31 MB of cells in a package of some hundred kilobytes.
    return withPart(smallWorkbook(), QString::fromLatin1(sheetPart(1)), cellsWithoutReferences(31 * kMB));
}

QByteArray oneStringRepeated()
{
    const QByteArray same = QStringLiteral("東京都千代田区丸の内一丁目").toUtf8();
    return withPart(smallWorkbook(), QStringLiteral("xl/sharedStrings.xml"),
                    sharedStrings(31 * kMB / (same.size() + 17), [&](qsizetype) { return same; }));
}

QByteArray twoMillionStrings()
{
    return withPart(smallWorkbook(), QStringLiteral("xl/sharedStrings.xml"),
                    sharedStrings(2'000'000, [](qsizetype i) { return QByteArray::number(i, 36); }));
}

QByteArray digitCells()
{
    // Random digits deflate to about a ninth: 40 MB of cells in a file of some
    // megabytes, far below the ratio that marks a zip bomb.
    QRandomGenerator rng(69);
    QByteArray xml = kSheetHead;
    const qsizetype bytes = 40 * kMB;
    xml.reserve(bytes + 64);
    for (int r = 1; xml.size() < bytes; ++r) {
        xml += "<row r=\"" + QByteArray::number(r) + "\">";
        for (int c = 0; c < 50; ++c) {
            xml += "<c><v>";
            for (int d = 0; d < 12; ++d)
                xml += char('0' + rng.bounded(10));
            xml += "</v></c>";
        }
        xml += "</row>";
    }
    return withPart(smallWorkbook(), QString::fromLatin1(sheetPart(1)), xml + kSheetTail);
}

QByteArray cellsOfSeveralSheets()
{
    // Each sheet alone is within a part's limits; the five hold 1.1 million cells
    // (of random digits, which keep the ratio far from a zip bomb's).
    constexpr int kSheets = 5;
    ZipArchive zip = smallWorkbook(kSheets);
    QRandomGenerator rng(70);
    QByteArray xml = kSheetHead;
    for (int r = 1; r <= 2200; ++r) {
        xml += "<row>";
        for (int c = 0; c < 100; ++c)
            xml += "<c><v>" + QByteArray(1, char('0' + rng.bounded(10))) + "</v></c>";
        xml += "</row>";
    }
    xml += kSheetTail;
    for (int s = 1; s <= kSheets; ++s)
        zip.setEntry(QString::fromLatin1(sheetPart(s)), xml);
    return zip.toBytes();
}

QByteArray drawingsTogether()
{
    // Thirteen sheets whose drawings hold 950,000 tags each: every part within its
    // limit, 12.4 million tags together. Element names of random letters keep the
    // ratio far from a zip bomb's.
    constexpr int kSheets = 13;
    ZipArchive zip = smallWorkbook(kSheets);
    QRandomGenerator rng(71);
    for (int s = 1; s <= kSheets; ++s) {
        QByteArray drawing =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\">";
        drawing.reserve(4 * 950'000 + 256);
        for (int i = 0; i < 950'000 - 2; ++i) {
            const char name[] = {'<', char('a' + rng.bounded(26)), '/', '>'};
            drawing.append(name, 4);
        }
        drawing += "</xdr:wsDr>";
        const QString sheet = QString::fromLatin1(sheetPart(s));
        QByteArray xml = zip.entry(sheet);
        xml.replace("</worksheet>", "<drawing xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                    "relationships\" r:id=\"rIdD\"/></worksheet>");
        zip.setEntry(sheet, xml);
        zip.setEntry(QStringLiteral("xl/worksheets/_rels/sheet%1.xml.rels").arg(s),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rIdD\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                     "relationships/drawing\" Target=\"../drawings/drawing"
                         + QByteArray::number(s) + ".xml\"/></Relationships>");
        zip.setEntry(QStringLiteral("xl/drawings/drawing%1.xml").arg(s), drawing);
    }
    return zip.toBytes();
}

// The relationship id by which the workbook part names its first sheet.
QByteArray firstSheetRelId(const ZipArchive &zip)
{
    const QByteArray xml = zip.entry(QStringLiteral("xl/workbook.xml"));
    const qsizetype at = xml.indexOf("r:id=\"") + 6;
    return xml.mid(at, xml.indexOf('"', at) - at);
}

// The workbook part with `sheets` sheet entries that all name the first sheet's part.
QByteArray sheetsNamingOnePart(const ZipArchive &zip, int sheets)
{
    const QByteArray relId = firstSheetRelId(zip);
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    xml.reserve(qsizetype(sheets) * 48 + 256);
    for (int i = 1; i <= sheets; ++i)
        xml += "<sheet name=\"S" + QByteArray::number(i) + "\" sheetId=\"" + QByteArray::number(i) + "\" r:id=\""
               + relId + "\"/>";
    return xml + "</sheets></workbook>";
}

// Letters that deflate only to about half: a large text that keeps a package's
// ratio far from a zip bomb's.
QByteArray randomLetters(qsizetype count, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray text(count, Qt::Uninitialized);
    for (char &c : text)
        c = char('a' + rng.bounded(26));
    return text;
}

// The small workbook whose one sheet part is `sheet`, named by `sheets` sheets.
QByteArray sharedSheet(const QByteArray &sheet, int sheets)
{
    ZipArchive zip = smallWorkbook();
    zip.setEntry(QStringLiteral("xl/workbook.xml"), sheetsNamingOnePart(zip, sheets));
    zip.setEntry(QString::fromLatin1(sheetPart(1)), sheet);
    return zip.toBytes();
}

QByteArray columnSpans()
{
    // 999,000 records, each over the same 1,001 columns: a billion columns set one by one.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><cols>";
    const QByteArray col = "<col min=\"1\" max=\"1001\"/>";
    xml.reserve(col.size() * 999'000 + 256);
    for (int i = 0; i < 999'000; ++i)
        xml += col;
    return withPart(smallWorkbook(), QString::fromLatin1(sheetPart(1)),
                    xml + "</cols><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>");
}

QByteArray sheetEntriesNamingOneSheet(int sheets)
{
    ZipArchive zip = smallWorkbook();
    return withPart(zip, QStringLiteral("xl/workbook.xml"), sheetsNamingOnePart(zip, sheets));
}

QByteArray entriesJustUnderTheSheetLimit() { return sheetEntriesNamingOneSheet(9'999); }
QByteArray tenTimesTheSheetLimit() { return sheetEntriesNamingOneSheet(100'000); }

// A styles part whose `formats` cell formats (each of its own fill, so that each is a
// format of its own) share one number format of `bytes` characters (24 MB and the
// fills of 50,000 formats stay just under a part's 32 MB).
QByteArray numberFormatOfFormats(qsizetype bytes, int formats)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                     "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\""
                     + randomLetters(bytes, 72) + "\"/></numFmts>"
                     + "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"IPAPGothic\"/></font></fonts><fills>";
    for (int i = 0; i < formats; ++i)
        xml += "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FF"
               + QByteArray::number(i, 16).rightJustified(6, '0') + "\"/></patternFill></fill>";
    xml += "</fills><borders count=\"1\"><border/></borders><cellXfs>";
    for (int i = 0; i < formats; ++i)
        xml += "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"" + QByteArray::number(i) + "\" borderId=\"0\"/>";
    return withPart(smallWorkbook(), QStringLiteral("xl/styles.xml"), xml + "</cellXfs></styleSheet>");
}

QByteArray longNumberFormatOfManyFormats() { return numberFormatOfFormats(24 * kMB, 50'000); }
QByteArray megabyteNumberFormatOfFormats() { return numberFormatOfFormats(kMB, 2'000); }

// A sheet whose protection tag holds `attributes` switches of distinct names.
QByteArray protectionOfAttributes(int attributes)
{
    QByteArray xml = kSheetHead + "</sheetData><sheetProtection sheet=\"1\"";
    xml.reserve(qsizetype(attributes) * 10 + 256);
    for (int i = 0; i < attributes; ++i) {
        char name[] = {' ', 'a', 'a', 'a', 'a', 'a', '=', '"', '1', '"'};
        for (int k = 5, n = i; k >= 1; --k, n /= 26)
            name[k] = char('a' + n % 26);
        xml.append(name, sizeof name);
    }
    return xml + "/></worksheet>";
}

QByteArray protectionJustUnderTheAttributeLimit() { return sharedSheet(protectionOfAttributes(1'999'000), 12); }
QByteArray protectionOfMillionsOfAttributes() { return sharedSheet(protectionOfAttributes(3'000'000), 8); }

QByteArray largeSheetPartOfManySheets()
{
    // One cell of 31 MB of text, in a sheet part named by 40 sheets.
    return sharedSheet(kSheetHead + "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + randomLetters(31 * kMB, 73)
                           + "</t></is></c></row>" + kSheetTail,
                       40);
}

QByteArray relationshipsOfManySheets()
{
    // 200,000 relationships of the workbook (28 MB, just under a part's size), and 9,999
    // sheets that each name the last.
    ZipArchive zip = smallWorkbook();
    const QString relsPath = QStringLiteral("xl/_rels/workbook.xml.rels");
    QByteArray rels = zip.entry(relsPath);
    const QByteArray last = "rIdX199999";
    QByteArray many;
    many.reserve(200'000 * 140);
    for (int i = 0; i < 200'000; ++i)
        many += "<Relationship Id=\"rIdX" + QByteArray::number(i) + "\" Type=\"" + relType::worksheet.toLatin1()
                + "\" Target=\"worksheets/sheet1.xml\"/>";
    rels.replace("</Relationships>", many + "</Relationships>");
    zip.setEntry(relsPath, rels);
    QByteArray book = sheetsNamingOnePart(zip, 9'999);
    book.replace("r:id=\"" + firstSheetRelId(zip) + "\"", "r:id=\"" + last + "\"");
    zip.setEntry(QStringLiteral("xl/workbook.xml"), book);
    return zip.toBytes();
}

QByteArray rowsOfOnePartShared(const QByteArray &row)
{
    QByteArray xml = kSheetHead;
    xml.reserve(row.size() * 999'000 + 256);
    for (int i = 0; i < 999'000; ++i)
        xml += row;
    return sharedSheet(xml + kSheetTail, 12);
}

// A sheet part of one element repeated `count` times after its (empty) cells.
QByteArray sheetOfRepeated(const QByteArray &head, const QByteArray &item, const QByteArray &tail, int count)
{
    QByteArray xml = kSheetHead + "</sheetData>" + head;
    xml.reserve(item.size() * count + 256);
    for (int i = 0; i < count; ++i)
        xml += item;
    return withPart(smallWorkbook(), QString::fromLatin1(sheetPart(1)), xml + tail + "</worksheet>");
}
QByteArray manyMerges()
{
    return sheetOfRepeated("<mergeCells>", "<mergeCell ref=\"A1:B2\"/>", "</mergeCells>", 999'000);
}

QByteArray manyConditionalFormats()
{
    // 800,000 of them are just under a part's 32 MB.
    return sheetOfRepeated("", "<conditionalFormatting sqref=\"A1\"/>", "", 800'000);
}
QByteArray manyDefinedNames()
{
    // Two tags a name: 499,000 of them are just under a part's tags.
    ZipArchive zip = smallWorkbook();
    QByteArray book = zip.entry(QStringLiteral("xl/workbook.xml"));
    QByteArray names = "<definedNames>";
    for (int i = 0; i < 499'000; ++i)
        names += "<definedName name=\"n" + QByteArray::number(i) + "\">Sheet1!$A$1</definedName>";
    book.replace("</sheets>", "</sheets>" + names + "</definedNames>");
    return withPart(zip, QStringLiteral("xl/workbook.xml"), book);
}

QByteArray emptyRowsOfManySheets() { return rowsOfOnePartShared("<row/>"); }
QByteArray hiddenRowsOfManySheets() { return rowsOfOnePartShared("<row hidden=\"1\"/>"); }

} // namespace

const std::vector<HostilePackage> &hostilePackages()
{
    static const std::vector<HostilePackage> kinds{
        {"cellsWithoutReferences", "part holds", manyCells},
        {"oneSharedStringRepeated", "part holds", oneStringRepeated},
        {"twoMillionSharedStrings", "MB", twoMillionStrings},
        {"digitCellsOfAModerateRatio", "MB", digitCells},
        {"cellsOfSeveralSheets", "cells, rows", cellsOfSeveralSheets},
        {"drawingsTogether", "tags together", drawingsTogether},
        {"columnSpansOverTheSameColumns", nullptr, columnSpans},
        {"sheetEntriesJustUnderTheLimitNamingOneSheet", nullptr, entriesJustUnderTheSheetLimit},
        {"sheetEntriesTenTimesTheLimitNamingOneSheet", "sheets", tenTimesTheSheetLimit},
        {"longNumberFormatOfManyCellFormats", nullptr, longNumberFormatOfManyFormats},
        {"megabyteNumberFormatOfCellFormats", nullptr, megabyteNumberFormatOfFormats},
        {"protectionJustUnderTheAttributeLimitSharedBySheets", nullptr, protectionJustUnderTheAttributeLimit},
        {"protectionOfMillionsOfAttributesSharedBySheets", "attributes", protectionOfMillionsOfAttributes},
        {"largeSheetPartNamedByManySheets", nullptr, largeSheetPartOfManySheets},
        {"relationshipsOfManySheets", nullptr, relationshipsOfManySheets},
        {"emptyRowsSharedBySheets", nullptr, emptyRowsOfManySheets},
        {"hiddenRowsSharedBySheets", "cells, rows", hiddenRowsOfManySheets},
    };
    return kinds;
}

const std::vector<HostilePackage> &fullPartsWithinTheLimits()
{
    static const std::vector<HostilePackage> kinds{
        {"mergedAreasOfOnePart", nullptr, manyMerges},
        {"conditionalFormatsOfOnePart", nullptr, manyConditionalFormats},
        {"definedNamesOfTheWorkbook", nullptr, manyDefinedNames},
    };
    return kinds;
}

QByteArray workbookOfCells(int cells)
{
    QByteArray xml = kSheetHead;
    for (int r = 1; cells > 0; ++r) {
        xml += "<row r=\"" + QByteArray::number(r) + "\">";
        for (int c = 0; c < 100 && cells > 0; ++c, --cells)
            xml += "<c><v>" + QByteArray::number(r * 100 + c) + "</v></c>";
        xml += "</row>";
    }
    return withPart(smallWorkbook(), QString::fromLatin1(sheetPart(1)), xml + kSheetTail);
}

} // namespace platform::excel::testing
