#pragma once

#include <QByteArray>

namespace platform::excel {

class Workbook;

// The whole package: builds the zip bytes of a workbook from its parts, and fills a
// workbook from zip bytes. Files are written and read elsewhere, so that a layer that
// encrypts or decrypts can sit between the bytes and the disk.
namespace package {

// The workbook as .xlsx bytes (.xltx with asTemplate). Throws ExcelError(FileWrite) when
// the zip cannot be built.
QByteArray write(const Workbook &book, bool asTemplate);

// Fills an empty workbook (no sheets yet) from package bytes; returns true when the package
// is a template. Throws ExcelError(BadPackage) when the bytes are not a workbook we can read.
bool read(const QByteArray &bytes, Workbook &book);

} // namespace package

} // namespace platform::excel
