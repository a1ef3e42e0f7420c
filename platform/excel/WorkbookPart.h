#pragma once

#include "platform/excel/Constants.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace platform::excel {

class Workbook;

// xl/workbook.xml: the sheets in tab order with their relationship ids, the defined
// names and the active tab.
namespace workbookPart {

struct SheetEntry
{
    QString name;
    QString relId;
    SheetVisibility visibility = SheetVisibility::Visible;
};

struct NameEntry
{
    QString name;
    int localSheet = -1; // 0-based sheet index, -1: workbook-wide
    QString formula;
    bool hidden = false;
};

struct Info
{
    std::vector<SheetEntry> sheets;
    std::vector<NameEntry> names;
    int activeTab = 0;
};

// sheetRelIds[i] is the relationship id of sheet i.
QByteArray toXml(const Workbook &book, const std::vector<QString> &sheetRelIds);
// Throws ExcelError(BadPackage) when the XML cannot be read or lists no sheet.
Info fromXml(const QByteArray &bytes, const QString &partName);

} // namespace workbookPart

} // namespace platform::excel
