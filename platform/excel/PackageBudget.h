#pragma once

#include <QByteArray>
#include <QString>

namespace platform::excel {

class ZipArchive;
struct SheetData;

// What reading one package may cost, counted by what its content would cost to
// hold, not only by its inflated bytes: a workbook of a few kilobytes can inflate to
// tens of megabytes of markup that the parser and the sheet model would hold many
// times over (a cell costs some hundred bytes of memory for a dozen bytes of XML).
// The reader asks the budget for every part it parses and tells it what the part
// gave; a package that would pass a limit is refused (BadPackage, naming the limit)
// before the part is inflated or parsed, or right after the part that passes it:
//
//   PackageBudget budget(zip);
//   const QByteArray xml = budget.xmlPart("xl/worksheets/sheet1.xml");
//   ... parse, fill the sheet ...
//   budget.addSheet(sheetData, "xl/worksheets/sheet1.xml");
//
// Markup is counted by its tags (each '<', opening or closing), which bounds the
// elements and texts a parser makes of it, and by its attributes (each '=' inside a
// tag), which a parser makes nodes of too; both counts run over the bytes before they are
// parsed. A parsed part is freed once read; drawings stay as their XML until
// something looks at their shapes (Drawing::compact), so what stays with an open
// workbook is its cells, its strings and the bytes of its drawings. The reader
// parses a part once however many sheets name it (the further sheets are copies
// of the first, which share its texts), and counts what each of those sheets
// holds again.
//
// The limits leave the system's largest output, a batch of a thousand insured
// (1,000 sheets, 7.5 million tags and 4.6 million attributes, no part above 7,000
// tags or 5,100 attributes, 589,000 entries of which 461,000 cells), room to grow.
class PackageBudget
{
public:
    // One part read as XML inflates to at most this (a template sheet is some
    // hundred kilobytes, a sheet of a thousand filled rows a few megabytes).
    static constexpr qint64 kMaxXmlPartBytes = qint64(32) * 1024 * 1024;
    // One part read as XML holds at most this many tags.
    static constexpr qint64 kMaxPartTags = 1'000'000;
    // All parts read as XML together.
    static constexpr qint64 kMaxTags = 12'000'000;
    // One part read as XML holds at most this many attributes.
    static constexpr qint64 kMaxPartAttributes = 2'000'000;
    // All parts read as XML together.
    static constexpr qint64 kMaxAttributes = 24'000'000;
    // What the sheets hold, all sheets together: their cells, the rows and columns
    // that carry a setting and the merged areas and conditional formats (each an
    // entry of the sheet model, which a copy of the sheet holds again).
    static constexpr qint64 kMaxEntries = 1'000'000;
    // Sheets of one workbook (each costs its model however little it holds).
    static constexpr qint64 kMaxSheets = 10'000;

    explicit PackageBudget(const ZipArchive &zip);

    // The bytes of a part to parse, empty when there is none. Throws
    // ExcelError(BadPackage) when the part passes kMaxXmlPartBytes (before it is
    // inflated) or its tags or attributes pass a limit above.
    QByteArray xmlPart(const QString &name);
    // Throws ExcelError(BadPackage) when the workbook part names more than kMaxSheets
    // sheets (before any is made).
    void checkSheetCount(qint64 sheets, const QString &part);
    // Counts what one sheet holds (read from `part`, or a copy of a sheet read from
    // it); throws ExcelError(BadPackage) past kMaxEntries.
    void addSheet(const SheetData &sheet, const QString &part);

    // The tags of markup: the count the limits above are in.
    static qint64 tags(const QByteArray &xml);
    // The attributes of markup (each '=' inside a tag and outside a quoted value).
    static qint64 attributes(const QByteArray &xml);
    // The entries of a sheet's model that the entry limit counts.
    static qint64 entries(const SheetData &sheet);

private:
    const ZipArchive &m_zip;
    qint64 m_tags = 0;
    qint64 m_attributes = 0;
    qint64 m_entries = 0;
};

} // namespace platform::excel
