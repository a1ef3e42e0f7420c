#pragma once

#include "applications/kit/BoxRows.h"

#include <QRect>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <span>

// A page-2 field as one row: the screen's box (kind, name, place, tab index,
// state), the bag's property it is kept in (getter and setter, and for a text
// the page's keeping group) and the paper's boxes it is written into. From one
// table of such rows the entry screens derive their control-table rows and
// their bindings (applications/blocks/PageFieldControls.h), and the writer its
// rows (fieldRows below), so that a field added to a form is one row:
//
//   using namespace kit::fields;
//   template <class Bag>
//   std::vector<kit::PageField<Bag>> contractFields()
//   {
//       return {
//           text<Bag>(u"txtContract01payMon", {380, 276, 100, 22}, 61, Right, &Bag::contract01payMon,
//                     &Bag::setContract01payMon, MainAmount, 7),
//       };
//   }
//   kit::fill(sheet, kit::fieldRows<Bag>(contractFields<Bag>()), bag);
//
// A text's `boxes` is both how many digit boxes the paper gives it (written
// right-aligned) and how many characters the screen's box takes. The table
// holds no widget: the writers, which link none, read it too.
namespace plenora::kit {

// What the screen shows for a field.
enum class FieldKind {
    Text, // a text box
    List, // a list
    Tick, // a check box
};
// The box's state as the design gives it (the control table's states).
enum class FieldState {
    AsBuilt, // enabled, the form's colours
    Open,    // enabled, the open-field colour
    Locked,  // disabled, the locked-field colour
    Off,     // disabled, colours untouched
};
// Where a text box aligns its text.
enum class FieldAlign { Left, Centre, Right };
// How the field goes onto the paper.
enum class FieldPaper {
    RightBoxes,  // a text right-aligned in `boxes` boxes
    Mark,        // "●" in the box of the list's position, of `boxes`
    MarkWhenOne, // one shape: "●" when the tick is set
    Ring,        // one shape: ringed when the tick is set
    Apart,       // written by the writer's own rows (WLM12 aligns its main contract by the way of payment)
};

template <class Bag>
struct PageField
{
    FieldKind kind = FieldKind::Text;
    // The screen's control ("txtContract01payMon"); the paper's shapes bear
    // the same name unless `shape` gives theirs.
    QStringView control;
    // On the page, in pixels: left, top, width, height.
    QRect place;
    int tabIndex = -1;
    FieldState state = FieldState::Locked;
    FieldAlign align = FieldAlign::Centre;
    // A tick's caption.
    QStringView caption;
    // The bag's property: a text's, or a list's or tick's number.
    QString (Bag::*text)() const = nullptr;
    void (Bag::*setText)(const QString &) = nullptr;
    qint16 (Bag::*number)() const = nullptr;
    void (Bag::*setNumber)(qint16) = nullptr;
    // The keeping group of a text, which the page names and each program
    // keeps its own way (trimmed, padded, shown only …).
    int group = 0;
    FieldPaper paper = FieldPaper::RightBoxes;
    // The paper's boxes (a text's and a list's); a text box takes as many
    // characters (a text written apart: its characters).
    int boxes = 1;
    // The paper's shape name when it is not the control's ("txtSpecialContractYes").
    QStringView shape;
    // What a text longer than its boxes does (RightBoxes), and the amount's
    // name as the paper captions it, for the refusal of a longer one
    // (RightFit::Refuse).
    RightFit fit = RightFit::Cut;
    QStringView amountName;

    QString shapeName() const { return (shape.isEmpty() ? control : shape).toString(); }
};

// The rows of a field table, one per kind.
namespace fields {

inline constexpr auto Left = FieldAlign::Left;
inline constexpr auto Centre = FieldAlign::Centre;
inline constexpr auto Right = FieldAlign::Right;

// A locked text box of `boxes` characters, kept in group `group`, written
// right-aligned into as many boxes.
template <class Bag>
PageField<Bag> text(QStringView control, QRect place, int tabIndex, FieldAlign align, QString (Bag::*get)() const,
                    void (Bag::*set)(const QString &), int group, int boxes)
{
    PageField<Bag> f;
    f.kind = FieldKind::Text;
    f.control = control;
    f.place = place;
    f.tabIndex = tabIndex;
    f.align = align;
    f.text = get;
    f.setText = set;
    f.group = group;
    f.paper = FieldPaper::RightBoxes;
    f.boxes = boxes;
    return f;
}

// A text() that is an amount: one longer than its paper boxes is refused by
// `name`, the amount as the paper captions it ("主契約の入院給付金日額"), and the
// writer writes nothing (kit::refusalOf).
template <class Bag>
PageField<Bag> amount(QStringView control, QRect place, int tabIndex, FieldAlign align, QString (Bag::*get)() const,
                      void (Bag::*set)(const QString &), int group, int boxes, QStringView name)
{
    PageField<Bag> f = text<Bag>(control, place, tabIndex, align, get, set, group, boxes);
    f.fit = RightFit::Refuse;
    f.amountName = name;
    return f;
}

// A locked text box of `limit` characters (0: any), kept in group `group`,
// that the writer writes with rows of its own (FieldPaper::Apart).
template <class Bag>
PageField<Bag> textApart(QStringView control, QRect place, int tabIndex, FieldAlign align, QString (Bag::*get)() const,
                         void (Bag::*set)(const QString &), int group, int limit)
{
    PageField<Bag> f = text<Bag>(control, place, tabIndex, align, get, set, group, limit);
    f.paper = FieldPaper::Apart;
    return f;
}

// Any field of the rows here that the writer writes with rows of its own (a
// screen whose paper is laid out otherwise: the representative forms).
template <class Bag>
PageField<Bag> apart(PageField<Bag> f)
{
    f.paper = FieldPaper::Apart;
    return f;
}

// A locked list, kept as its position and marked in the paper's box of it (of `boxes`).
template <class Bag>
PageField<Bag> list(QStringView control, QRect place, int tabIndex, qint16 (Bag::*get)() const,
                    void (Bag::*set)(qint16), int boxes, QStringView shape)
{
    PageField<Bag> f;
    f.kind = FieldKind::List;
    f.control = control;
    f.place = place;
    f.tabIndex = tabIndex;
    f.number = get;
    f.setNumber = set;
    f.paper = FieldPaper::Mark;
    f.boxes = boxes;
    f.shape = shape;
    return f;
}

// A tick, kept as 0 or 1 and marked on the paper's one shape when set.
template <class Bag>
PageField<Bag> tick(QStringView control, QStringView caption, QRect place, int tabIndex, FieldState state,
                    qint16 (Bag::*get)() const, void (Bag::*set)(qint16), QStringView shape)
{
    PageField<Bag> f;
    f.kind = FieldKind::Tick;
    f.control = control;
    f.caption = caption;
    f.place = place;
    f.tabIndex = tabIndex;
    f.state = state;
    f.number = get;
    f.setNumber = set;
    f.paper = FieldPaper::MarkWhenOne;
    f.shape = shape;
    return f;
}

// A tick() whose paper rings its one shape when set.
template <class Bag>
PageField<Bag> ringTick(QStringView control, QStringView caption, QRect place, int tabIndex, FieldState state,
                        qint16 (Bag::*get)() const, void (Bag::*set)(qint16), QStringView shape)
{
    PageField<Bag> f = tick<Bag>(control, caption, place, tabIndex, state, get, set, shape);
    f.paper = FieldPaper::Ring;
    return f;
}

} // namespace fields

// The writer's rows of a field table, in its order (none for a field written apart).
template <class Bag>
Rows<Bag> fieldRows(std::span<const PageField<Bag>> table)
{
    Rows<Bag> rows;
    rows.reserve(table.size());
    for (const PageField<Bag> &f : table) {
        switch (f.paper) {
        case FieldPaper::RightBoxes:
            if (f.fit == RightFit::Refuse)
                rows.push_back(amountBoxes<Bag>(f.shapeName(), f.boxes, field(f.text), f.amountName.toString()));
            else
                rows.push_back(rightBoxes<Bag>(f.shapeName(), f.boxes, field(f.text), f.fit));
            break;
        case FieldPaper::Mark: rows.push_back(mark<Bag>(f.shapeName(), f.boxes, field(f.number))); break;
        case FieldPaper::MarkWhenOne: rows.push_back(markWhenOne<Bag>(f.shapeName(), field(f.number))); break;
        case FieldPaper::Ring: rows.push_back(ring<Bag>(f.shapeName(), field(f.number))); break;
        case FieldPaper::Apart: break;
        }
    }
    return rows;
}

} // namespace plenora::kit
