#pragma once

#include <QString>

// Hand-over files for the second program's tests, written as the
// multi-person illustration workbook writes them before it starts Quorin.
namespace quorin::fixture {

// Writes APPMULTIPLE.ini of the demo group design of `kind` (CS3, WU1, WT2,
// WS2, WV2, DI2, TF1) to `path`, for the installation rooted at `root` (its
// XLSFILENAME names root/EXCEL/<the kind's workbook>). `tcount` replaces the
// written rider count when not null. Throws std::runtime_error when the file
// cannot be written.
void writeHandOver(const QString &path, const QString &root, const QString &kind,
                   const QString &changeFlag = QStringLiteral("TRUE"), const QString &tcount = QString());

// Writes `text` as the file at `path` (UTF-8). Throws std::runtime_error.
void writeTextFile(const QString &path, const QString &text);

} // namespace quorin::fixture
