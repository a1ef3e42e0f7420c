#pragma once

// The automation constants that writers pass, under the names writers know them by
// (xlUp, xlInsideVertical, xlNone …), each backed by an enum class with the
// automation's numeric value so that a number taken from an old macro still fits.

namespace platform::excel {

// Direction of Range::End.
enum class Direction { Up = -4162, Down = -4121, ToLeft = -4159, ToRight = -4161 };
inline constexpr Direction xlUp = Direction::Up;
inline constexpr Direction xlDown = Direction::Down;
inline constexpr Direction xlToLeft = Direction::ToLeft;
inline constexpr Direction xlToRight = Direction::ToRight;

// Which border of a range Range::Borders addresses.
enum class BordersIndex {
    DiagonalDown = 5,
    DiagonalUp = 6,
    EdgeLeft = 7,
    EdgeTop = 8,
    EdgeBottom = 9,
    EdgeRight = 10,
    InsideVertical = 11,
    InsideHorizontal = 12,
};
inline constexpr BordersIndex xlEdgeLeft = BordersIndex::EdgeLeft;
inline constexpr BordersIndex xlEdgeTop = BordersIndex::EdgeTop;
inline constexpr BordersIndex xlEdgeBottom = BordersIndex::EdgeBottom;
inline constexpr BordersIndex xlEdgeRight = BordersIndex::EdgeRight;
inline constexpr BordersIndex xlInsideVertical = BordersIndex::InsideVertical;
inline constexpr BordersIndex xlInsideHorizontal = BordersIndex::InsideHorizontal;

// Line style of a border (Border::setLineStyle); xlNone removes the line.
enum class LineStyle { None = -4142, Continuous = 1, Dash = -4115, DashDot = 4, Dot = -4118, Double = -4119 };
inline constexpr LineStyle xlLineStyleNone = LineStyle::None;
inline constexpr LineStyle xlContinuous = LineStyle::Continuous;
inline constexpr LineStyle xlDash = LineStyle::Dash;
inline constexpr LineStyle xlDot = LineStyle::Dot;
inline constexpr LineStyle xlDouble = LineStyle::Double;

// Weight of a border line.
enum class BorderWeight { Hairline = 1, Thin = 2, Medium = -4138, Thick = 4 };
inline constexpr BorderWeight xlHairline = BorderWeight::Hairline;
inline constexpr BorderWeight xlThin = BorderWeight::Thin;
inline constexpr BorderWeight xlMedium = BorderWeight::Medium;
inline constexpr BorderWeight xlThick = BorderWeight::Thick;

// xlNone is both "no line" and "no colour" in the automation interface: it converts
// to LineStyle::None where a line style is expected and to -4142 as a colour index.
struct NoneConstant
{
    constexpr operator LineStyle() const { return LineStyle::None; }
    constexpr operator int() const { return -4142; }
};
inline constexpr NoneConstant xlNone{};
inline constexpr int xlColorIndexNone = -4142;

// Horizontal and vertical alignment of cells.
enum class HAlign { General = 1, Left = -4131, Center = -4108, Right = -4152, Justify = -4130 };
enum class VAlign { Top = -4160, Center = -4108, Bottom = -4107 };
inline constexpr HAlign xlLeft = HAlign::Left;
inline constexpr HAlign xlCenter = HAlign::Center;
inline constexpr HAlign xlRight = HAlign::Right;
inline constexpr VAlign xlTop = VAlign::Top;
inline constexpr VAlign xlBottom = VAlign::Bottom;

// Page orientation.
enum class Orientation { Portrait = 1, Landscape = 2 };
inline constexpr Orientation xlPortrait = Orientation::Portrait;
inline constexpr Orientation xlLandscape = Orientation::Landscape;

// Paper sizes (the package's paper codes).
enum class PaperSize { Letter = 1, A3 = 8, A4 = 9, A5 = 11, B4 = 12, B5 = 13 };
inline constexpr PaperSize xlPaperA3 = PaperSize::A3;
inline constexpr PaperSize xlPaperA4 = PaperSize::A4;
inline constexpr PaperSize xlPaperB4 = PaperSize::B4;
inline constexpr PaperSize xlPaperB5 = PaperSize::B5;

// File formats SaveAs accepts. The engine always writes the Office Open XML
// workbook; the older binary format code is accepted for writers that pass it.
enum class FileFormat {
    WorkbookDefault = 51,
    OpenXMLWorkbook = 51,
    OpenXMLTemplate = 54,
    Excel8 = 56,
    WorkbookNormal = -4143
};
inline constexpr FileFormat xlWorkbookDefault = FileFormat::WorkbookDefault;
inline constexpr FileFormat xlOpenXMLWorkbook = FileFormat::OpenXMLWorkbook;
inline constexpr FileFormat xlWorkbookNormal = FileFormat::WorkbookNormal;
inline constexpr FileFormat xlOpenXMLTemplate = FileFormat::OpenXMLTemplate;
inline constexpr FileFormat xlExcel8 = FileFormat::Excel8;

// Who may read a file the engine saves. Work files that carry customer data are saved
// OwnerOnly: mode 0600 whatever the umask, also when an existing file is replaced.
enum class FileAccess { Default, OwnerOnly };

// What kind of drawing object a Shape is. A rectangle that carries a text body is a
// TextBox; Rectangle and Oval are the template builder's outline and fill shapes.
enum class ShapeType { TextBox, Picture, Other, Rectangle, Oval, Line, Group };

// Whether a sheet's tab shows (Worksheet::Visible); very hidden sheets are shown again
// only by code, never from the spreadsheet program's menu.
enum class SheetVisibility { Visible = -1, Hidden = 0, VeryHidden = 2 };
inline constexpr SheetVisibility xlSheetVisible = SheetVisibility::Visible;
inline constexpr SheetVisibility xlSheetHidden = SheetVisibility::Hidden;
inline constexpr SheetVisibility xlSheetVeryHidden = SheetVisibility::VeryHidden;

} // namespace platform::excel
