#pragma once

#include "platform/excel/CellAddress.h"

#include <QString>

namespace platform::excel {

class Worksheet;

// A defined name of a workbook ("SakuseiDate" → 'Sheet'!$B$2). Names that refer to one
// rectangle of one sheet keep that sheet by pointer, so that renaming the sheet keeps the
// reference right; any other formula is kept as its text.
struct DefinedName
{
    QString name;
    Worksheet *scope = nullptr;  // null: the whole workbook; else local to that sheet
    Worksheet *target = nullptr; // the sheet referred to (null: see formula)
    CellRect rect;
    QString formula; // the formula when there is no target (for example "#REF!")
    bool hidden = false;

    // The formula as the package writes it ('Sheet name'!$A$1:$B$2).
    QString refersTo() const;
};

// The print area's reserved name.
inline const QString kPrintAreaName = QStringLiteral("_xlnm.Print_Area");

} // namespace platform::excel
