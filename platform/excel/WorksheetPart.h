#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

namespace platform::excel {

class SharedStringsPart;
class Worksheet;

// xl/worksheets/sheetN.xml: cells, rows, columns, merged areas, protection, view,
// margins, page setup and header/footer of one sheet.
namespace worksheetPart {

// The sheet's XML; texts go into sst; drawingRelId names the sheet's drawing relationship
// (empty: the sheet has no drawing).
// linkIds maps the relationship ids of the kept hyperlinks to the ids they have in the
// sheet's relationships as written.
QByteArray toXml(const Worksheet &sheet, SharedStringsPart &sst, const QString &drawingRelId,
                 const std::map<QString, QString> &linkIds = {});

// Fills sheet from its XML; styleMap turns the file's cell format numbers into the
// workbook's StyleTable indexes. Returns the relationship id of the sheet's drawing
// (empty when none). Throws ExcelError(BadPackage) when the XML cannot be read.
QString fromXml(const QByteArray &bytes, const QString &partName, Worksheet &sheet, const std::vector<QString> &sst,
                const std::vector<int> &styleMap);

// Header/footer text of the package ("&L…&C…&R…") from its three sections, and back.
QString joinHeaderFooter(const QString &left, const QString &center, const QString &right);
void splitHeaderFooter(const QString &text, QString &left, QString &center, QString &right);

} // namespace worksheetPart

} // namespace platform::excel
