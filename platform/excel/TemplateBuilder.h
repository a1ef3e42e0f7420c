#pragma once

#include "platform/excel/CellAddress.h"

#include <QHash>
#include <QList>
#include <QString>

namespace platform::excel {

class Application;
class Workbook;

// Builds template workbooks from their readable sources (JSON, see docs/workbook-engine.md
// and install/templates/README.md): sheets, cells with values and styles, borders, merged
// areas, fonts, column widths and row heights, defined names, named text boxes (single or
// numbered box rows), rectangles and ovals with an outline and a fill that writers switch
// separately, lines and pictures, page setup, and fragments: files of shared content (a page
// frame, a box grid) that several sources include, each placement moved and its shape names
// prefixed. A box, mark or text shape is placed by its cell or merged range ("cell", with an
// "inset" in points; a row steps by whole cells) and anchored to that range's own corners,
// so every client draws it inside its cells; points are for what belongs to no cell.
//
//   "shapes": [{"type": "oval", "name": "ovlSex", "count": 2, "step": [2, 0], "cell": "E11:F11",
//               "overLabel": true, "visible": false},
//              {"name": "txtPremium", "count": 8, "cell": "Q20", "inset": 1.2},
//              {"type": "rectangle", "name": "rctMask", "left": 20, "top": 300, "width": 100,
//               "height": 30, "line": false, "fill": true},
//              {"type": "line", "name": "linCut", "left": 20, "top": 400, "width": 500, "height": 0}],
//   "include": ["fragments/page-frame.json",
//               {"file": "fragments/digit-boxes.json", "left": 200, "top": 80, "prefix": "Birth"}]
//
//   platform::excel::TemplateBuilder::buildFile(
//       "install/templates/取扱者報告書.xltx.json", "build/bin/TEMPLATE/取扱者報告書.xltx");
//
// Every fault of a source is an ExcelError: BadTemplate (unreadable JSON, an unknown key,
// a missing picture or fragment file, a fragment that includes itself, a bad address or
// value, a text box or mark placed by points where PointShapes::Refused, and the layout faults
// of shapes placed by cells, named by sheet, shape and cell: a text box or mark over a printed
// label unless "overLabel" says it is meant, a row of boxes running past its printed boxes or
// with an empty printed box beside it, an oval off the centre of the printed choice it rings
// (templateRules in TemplateLayoutRules.h), a shape outside the print area) or DuplicateShapeName (two shapes of one
// sheet, fragments included, whose names differ at most in case), with the source file and the place in it. Where the
// shapes of a source that are placed by cells stand, and which cells print a label: what the layout checks compare with
// the places a client draws them at.
struct TemplateLayout
{
    struct Shape
    {
        QString sheet, name;
        CellRect range;
        QString kind; // "text" (a text box), "mark" (rectangle, oval) or "picture"
        bool overLabel = false;
        bool ring = false; // an oval
        // The first or last box of a row on printed boxes: the cells beside it, past the row's end.
        QList<CellRect> beside = {};
    };
    QList<Shape> shapes;
    QHash<QString, QList<CellRect>> labels; // by sheet: the cells, merged areas whole, that hold a value
    QHash<QString, QStringList> labelTexts; // by sheet: the text of each of labels, in its order
    // By sheet: the cells the source fills or formats, as runs of neighbouring cells of a row
    // (merged areas whole): where a writer's value has a box, a number format and a font.
    QHash<QString, QList<CellRect>> prepared;
};

// Whether a source may place a text box or a mark (an oval, a rectangle with an outline) by
// left/top/width/height points. The system's templates may not (plenora-template refuses it
// unless told --point-shapes): a point is only as right as the column model of the client
// that opens the file, so what holds or marks a value stands in its cells. Pictures, lines
// and rectangles without an outline (a mask, a shade laid over a page) belong to no cell and
// stay in points either way. The engine's own fixtures of the point geometry allow them.
enum class PointShapes { Allowed, Refused };

class TemplateBuilder
{
public:
    // Builds the source into a new workbook of app (made active) and returns it.
    static Workbook &build(Application &app, const QString &sourcePath, PointShapes points = PointShapes::Allowed);
    // Builds the source and writes it to outputPath, as a template when outputPath ends in
    // .xltx and as a workbook otherwise; the file is replaced only when the build succeeded.
    static void buildFile(const QString &sourcePath, const QString &outputPath,
                          PointShapes points = PointShapes::Allowed);
    // Builds the source (throwing as build does) and returns the layout of its shapes placed by cells.
    static TemplateLayout layout(const QString &sourcePath, PointShapes points = PointShapes::Allowed);
};

} // namespace platform::excel
