/*
 * Hands out the selected shape or the selected cells of a sheet; m_shape decides which, and asking
 * for the other kind throws WrongSelection.
 */
#include "platform/excel/Selection.h"

#include "platform/excel/ExcelError.h"
#include "platform/excel/Worksheet.h"

namespace platform::excel {

excel::Shape Selection::ShapeRange() const
{
    m_sheet->checkAlive();
    if (!m_shape)
        throw ExcelError(ExcelErrorCode::WrongSelection, m_sheet->Name());
    return excel::Shape(*m_sheet, m_shape);
}

// Like Name() and setName(), goes through ShapeRange() and so throws when cells are selected.
excel::Characters Selection::Characters() const { return ShapeRange().TextFrame().Characters(); }

QString Selection::Name() const { return ShapeRange().Name(); }

void Selection::setName(const QString &name) { ShapeRange().setName(name); }

excel::Range Selection::Range() const
{
    m_sheet->checkAlive();
    if (m_shape)
        throw ExcelError(ExcelErrorCode::WrongSelection, m_sheet->Name());
    return excel::Range(*m_sheet, m_cells);
}

} // namespace platform::excel
