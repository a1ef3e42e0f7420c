#include "platform/excel/testing/HostilePackages.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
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

} // namespace

const std::vector<HostilePackage> &hostilePackages()
{
    static const std::vector<HostilePackage> kinds{
        {"cellsWithoutReferences", "part holds", manyCells},
        {"oneSharedStringRepeated", "part holds", oneStringRepeated},
        {"twoMillionSharedStrings", "MB", twoMillionStrings},
        {"digitCellsOfAModerateRatio", "MB", digitCells},
        {"cellsOfSeveralSheets", "cells together", cellsOfSeveralSheets},
        {"drawingsTogether", "tags together", drawingsTogether},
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
