#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace platform::excel::testing {

// Workbooks that stay within the zip limits (small files, moderate ratios) but whose
// content would cost hundreds of megabytes to hold: each is a small workbook with
// one or two parts replaced, made on the spot (a few megabytes at most), so that no
// large file is kept anywhere. The engine must refuse each at once (BadPackage,
// naming the limit it passes), as docs/workbook-engine.md says.
//
//   for (const HostilePackage &h : hostilePackages())
//       EXPECT_THROW(app.Workbooks().OpenBytes(h.make(), h.name), ExcelError);
struct HostilePackage
{
    const char *name;
    // What the limit's refusal names ("tags", "cells", "MB").
    const char *refusal;
    QByteArray (*make)();
};

// Every kind: cells without references, one shared string repeated, two million
// shared strings, digit cells of a moderate ratio beyond one part's size, cells of
// several sheets together and drawings together.
const std::vector<HostilePackage> &hostilePackages();

// A workbook of one sheet holding `cells` numeric cells, in rows of 100: what the
// limits must still let through.
QByteArray workbookOfCells(int cells);

} // namespace platform::excel::testing
