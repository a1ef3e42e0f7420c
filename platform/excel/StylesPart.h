#pragma once

#include "platform/excel/StyleTable.h"

#include <QByteArray>

#include <vector>

namespace platform::excel {

// xl/styles.xml: number formats, fonts, fills, borders and the cell formats (cellXfs).
// Our writer emits one cellXfs entry per StyleTable index, so a cell's style index in
// the sheet is its StyleTable index.
namespace stylesPart {

QByteArray toXml(const StyleTable &table);

// Reads styles.xml into table (its normal format becomes cellXfs entry 0) and returns,
// for every cellXfs entry of the file, the StyleTable index it was interned as.
// Throws ExcelError(BadPackage) when the XML cannot be read.
std::vector<int> fromXml(const QByteArray &bytes, StyleTable &table);

} // namespace stylesPart

} // namespace platform::excel
