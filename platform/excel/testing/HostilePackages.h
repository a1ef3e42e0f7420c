#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace platform::excel::testing {

// Workbooks that stay within the zip limits (small files, moderate ratios) but whose
// content would cost hundreds of megabytes to hold, or minutes to read when each of
// its parts is read as often as something names it: each is a small workbook with
// one or two parts replaced, made on the spot (a few megabytes at most), so that no
// large file is kept anywhere. The engine must refuse each at once (BadPackage,
// naming the part and the limit it passes), or open it at the cost of what it
// holds, as docs/workbook-engine.md says.
//
//   for (const HostilePackage &h : hostilePackages())
//       if (h.refusal)
//           EXPECT_THROW(app.Workbooks().OpenBytes(h.make(), h.name), ExcelError);
struct HostilePackage
{
    const char *name;
    // What the limit's refusal names ("tags", "cells", "MB"); null for a workbook
    // that the limits let through and that must open.
    const char *refusal;
    QByteArray (*make)();
};

// Every kind: cells without references, one shared string repeated, two million
// shared strings, digit cells of a moderate ratio beyond one part's size, cells of
// several sheets together, drawings together; and each just under a limit or far
// over it: column records over the same wide span, sheet entries naming one sheet
// part, a number format of megabytes shared by thousands of cell formats, a
// protection tag of millions of attributes, a sheet part of 31 MB and rows
// without cells, each named by many sheets, and sheets that name the last of
// 200,000 relationships.
const std::vector<HostilePackage> &hostilePackages();

// Workbooks of one part filled up to its limits with what the reader keeps of each
// element besides cells: merged areas, conditional formats, defined names. They
// open (the benchmark measures what they cost; each takes seconds under the
// sanitizers, so the tests leave them out).
const std::vector<HostilePackage> &fullPartsWithinTheLimits();

// A workbook of one sheet holding `cells` numeric cells, in rows of 100: what the
// limits must still let through.
QByteArray workbookOfCells(int cells);

} // namespace platform::excel::testing
