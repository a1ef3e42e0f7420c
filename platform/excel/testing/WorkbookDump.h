#pragma once

#include <QString>

namespace platform::excel {
class Workbook;
}

namespace platform::excel::testing {

// What dumpWorkbook writes besides the always-present facts.
struct DumpOptions
{
    // Each shape's position and size in points (one decimal): "at 20.0,110.0 200.0x22.0".
    bool geometry = false;
    // Cells that carry a format but no value ("B3 [#,##0円]"), for templates.
    bool emptyFormattedCells = false;
};

// A text picture of a workbook for writer tests: stable (no ids, file names or dates
// of the run), one fact per line, sheets in tab order, cells row by row, shapes in
// drawing order, so that a changed writer shows as a readable diff.
//
//   workbook active "申込書"
//   sheet 1 "申込書"
//     protection sheet objects scenarios hash CBEB
//     print area $A$1:$H$40
//     page A4 portrait fit 1x1
//     footer right "&\"Arial,標準\"&8MKT3001/"
//     hidden rows 20:21
//     merged A1:H1 B3:C3
//     A1 "テスト申込書"
//     B3 45413 [ggge年m月d日] (2024-05-01)
//     C20 12000 [#,##0円]
//     shape txtName textbox outline "山田 太郎" size 12
//     shape ovlSex1 oval outline
//     shape picCredit1 picture hidden
//
// Texts are quoted with \" \\ \n \r \t and \uXXXX for other control characters; numbers in
// their shortest exact form; a number format other than General in brackets, and the
// date it shows when the format is a date format. Sheet states other than visible, tab
// colours and protection appear on the sheet's lines only when set.
QString dumpWorkbook(const Workbook &book, const DumpOptions &options = {});

// Opens the file in a private engine instance (with its password to open when given)
// and dumps it; throws the engine's ExcelError when it cannot be opened.
QString dumpFile(const QString &path, const QString &password = QString(), const DumpOptions &options = {});

// A text quoted as the dump quotes it.
QString quoted(const QString &text);

} // namespace platform::excel::testing
