#pragma once

#include <QByteArray>
#include <QString>

namespace platform::excel {

class ZipArchive;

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
//   budget.addCells(cellsRead, "xl/worksheets/sheet1.xml");
//
// Markup is counted by its tags (each '<', opening or closing), which bounds the
// elements and texts a parser makes of it; the count runs over the bytes before
// they are parsed. A parsed part is freed once read; drawings stay as their XML
// until something looks at their shapes (Drawing::compact), so what stays with an
// open workbook is its cells, its strings and the bytes of its drawings.
//
// The limits leave the system's largest output, a batch of a thousand insured
// (7.5 million tags, 461,000 cells, no part above 7,000 tags), room to grow.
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
    // Cells of all sheets together.
    static constexpr qint64 kMaxCells = 1'000'000;

    explicit PackageBudget(const ZipArchive &zip);

    // The bytes of a part to parse, empty when there is none. Throws
    // ExcelError(BadPackage) when the part passes kMaxXmlPartBytes (before it is
    // inflated) or its tags pass a limit above.
    QByteArray xmlPart(const QString &name);
    // Counts the cells a sheet gave; throws ExcelError(BadPackage) past kMaxCells.
    void addCells(qint64 cells, const QString &part);

    // The tags of markup: the count the limits above are in.
    static qint64 tags(const QByteArray &xml);

private:
    const ZipArchive &m_zip;
    qint64 m_tags = 0;
    qint64 m_cells = 0;
};

} // namespace platform::excel
