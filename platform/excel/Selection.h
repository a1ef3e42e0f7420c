#pragma once

#include "platform/excel/CellAddress.h"
#include "platform/excel/Range.h"
#include "platform/excel/Shape.h"

namespace platform::excel {

class Worksheet;

// What is selected on the active sheet: a shape (after Shapes(name).Select) or cells
// (after Cells(1, 1).Select). Application::Selection() returns it.
//
//   app.ActiveSheet().Shapes("txtReferNo").Select();
//   app.Selection().Characters().setText(no);
//   app.Selection().ShapeRange().Line().setVisible(false);
//   app.Selection().setName(app.Selection().Name() + "_");
class Selection
{
public:
    bool isShape() const { return static_cast<bool>(m_shape); }
    // The selected shape; WrongSelection when cells are selected.
    excel::Shape ShapeRange() const;
    excel::Characters Characters() const;
    QString Name() const;
    void setName(const QString &name);
    // The selected cells; WrongSelection when a shape is selected.
    excel::Range Range() const;

private:
    friend class Application;
    Selection(Worksheet &sheet, pugi::xml_node shape, const CellRect &cells)
        : m_sheet(&sheet)
        , m_shape(shape)
        , m_cells(cells)
    {
    }
    Worksheet *m_sheet;
    pugi::xml_node m_shape;
    CellRect m_cells;
};

} // namespace platform::excel
