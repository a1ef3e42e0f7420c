#pragma once

#include "platform/excel/Constants.h"

#include <QString>

#include <pugixml.hpp>

#include <vector>

namespace platform::excel {

class Worksheet;
class Shape;

// The font of a text box's characters: Shape::TextFrame().Characters().Font().
class ShapeFont
{
public:
    // The size in points of the first character (11 when the box sets none).
    double Size() const;
    // Sets the size of every character and of text written later.
    void setSize(double points);
    QString Name() const;
    void setName(const QString &name);
    bool Bold() const;
    void setBold(bool bold);

private:
    friend class Characters;
    ShapeFont(Worksheet *sheet, pugi::xml_node shape)
        : m_sheet(sheet)
        , m_shape(shape)
    {
    }
    Worksheet *m_sheet;
    pugi::xml_node m_shape;
};

// All characters of a text box: Shape::TextFrame().Characters() or Selection().Characters().
class Characters
{
public:
    // The text; paragraphs are joined with a line feed.
    QString Text() const;
    // Replaces the text, keeping the box's font, size and alignment (those of its first
    // character and paragraph). A line feed (CR LF, LF or a lone CR) starts a new
    // paragraph: Text() gives a CR LF text back with LF.
    void setText(const QString &text);
    excel::ShapeFont Font() const { return excel::ShapeFont(m_sheet, m_shape); }

private:
    friend class TextFrame;
    friend class Selection;
    Characters(Worksheet *sheet, pugi::xml_node shape)
        : m_sheet(sheet)
        , m_shape(shape)
    {
    }
    Worksheet *m_sheet;
    pugi::xml_node m_shape;
};

class TextFrame
{
public:
    excel::Characters Characters() const { return excel::Characters(m_sheet, m_shape); }

private:
    friend class Shape;
    TextFrame(Worksheet *sheet, pugi::xml_node shape)
        : m_sheet(sheet)
        , m_shape(shape)
    {
    }
    Worksheet *m_sheet;
    pugi::xml_node m_shape;
};

// The outline (Line) or the fill (Fill) of a shape, shown or hidden.
class LineFormat
{
public:
    bool Visible() const;
    // Hiding keeps the outline so that showing it again brings the same line back
    // (a black hairline when the shape had none).
    void setVisible(bool visible);

private:
    friend class Shape;
    LineFormat(Worksheet *sheet, pugi::xml_node shape, bool fill)
        : m_sheet(sheet)
        , m_shape(shape)
        , m_fill(fill)
    {
    }
    Worksheet *m_sheet;
    pugi::xml_node m_shape;
    bool m_fill;
};
using FillFormat = LineFormat;

// A named drawing object of a sheet (text box, picture …): Worksheet::Shapes(name).
// A light handle, valid while the sheet exists.
//
//   ws.Shapes("txtName").TextFrame().Characters().setText(QStringLiteral("山田"));
//   ws.Shapes("txtRelationshipOtherTx").TextFrame().Characters().Font().setSize(7);
//   ws.Shapes("picCredit1").setVisible(false);
//   ws.Shapes("txtkeisankijunbi1").setName(QStringLiteral("txtkeisankijunbi1_"));
//   ws.Shapes("picProduct").setTop(120); ws.Shapes("picProduct").setLeft(50);
//
// Changes on a protected sheet raise SheetProtected.
class Shape
{
public:
    Shape(excel::Worksheet &sheet, pugi::xml_node shape)
        : m_sheet(&sheet)
        , m_shape(shape)
    {
    }

    QString Name() const;
    // Renames the shape; its old name no longer finds it.
    void setName(const QString &name);
    ShapeType Type() const;
    bool Visible() const;
    void setVisible(bool visible);

    // Position and size in points from the sheet's top-left corner, with the columns
    // measured as LibreOffice measures them (SheetData.h, FontMetrics.h): what LibreOffice
    // shows and prints. Setting one keeps the others; a negative value raises BadAddress.
    double Top() const;
    double Left() const;
    double Width() const;
    double Height() const;
    void setTop(double points);
    void setLeft(double points);
    void setWidth(double points);
    void setHeight(double points);

    // The text of a text box. Raises WrongSelection on a picture or other shape.
    excel::TextFrame TextFrame() const;
    // True when the shape carries a text body (text boxes, and rectangles and ovals given one).
    bool HasTextFrame() const;
    excel::LineFormat Line() const { return excel::LineFormat(m_sheet, m_shape, false); }
    excel::FillFormat Fill() const { return excel::FillFormat(m_sheet, m_shape, true); }

    // Makes the shape the sheet's selection (Application::Selection()).
    void Select() const;

    pugi::xml_node node() const { return m_shape; }
    excel::Worksheet &Worksheet() const { return *m_sheet; }

private:
    excel::Worksheet *m_sheet;
    pugi::xml_node m_shape;
};

// A text box of the sheet's TextBoxes collection: a Shape with its characters at hand.
//   ws.TextBoxes(i).Characters().setText(QString());
class TextBox : public Shape
{
public:
    TextBox(excel::Worksheet &sheet, pugi::xml_node shape)
        : Shape(sheet, shape)
    {
    }
    excel::Characters Characters() const { return TextFrame().Characters(); }
    QString Text() const { return Characters().Text(); }
    void setText(const QString &text) { Characters().setText(text); }
};

// The text boxes of a sheet in drawing order (the shapes of type TextBox; pictures,
// ovals, rectangles and lines are not among them): Worksheet::TextBoxes(). Count and
// Item look at the sheet as it is now.
//
//   const int n = ws.TextBoxes().Count();                 // counted once
//   for (int i = 1; i <= n; ++i)
//       ws.TextBoxes(i).Characters().setText(QString());  // empties every box
class TextBoxes
{
public:
    int Count() const;
    // 1-based; beyond Count raises IndexOutOfRange.
    excel::TextBox Item(int index) const;
    // Case-insensitive; a missing name, or a shape that is no text box, raises ShapeNotFound.
    excel::TextBox Item(const QString &name) const;

private:
    friend class Worksheet;
    explicit TextBoxes(Worksheet &sheet)
        : m_sheet(&sheet)
    {
    }
    Worksheet *m_sheet;
};

// The shapes of a sheet: Worksheet::Shapes().
class Shapes
{
public:
    int Count() const;
    // 1-based, in drawing order; beyond Count raises IndexOutOfRange.
    excel::Shape Item(int index) const;
    // Case-insensitive; a missing name raises ShapeNotFound.
    excel::Shape Item(const QString &name) const;

private:
    friend class Worksheet;
    explicit Shapes(Worksheet &sheet)
        : m_sheet(&sheet)
    {
    }
    Worksheet *m_sheet;
};

} // namespace platform::excel
