#pragma once

#include "applications/blocks/BlocksAndBindings.h"
#include "applications/blocks/FormTable.h"

#include "applications/kit/PageFields.h"

#include "platform/ui/ControlTable.h"

#include <QStringView>

#include <span>
#include <vector>

// The screen's side of a page-2 field table (applications/kit/PageFields.h):
// its rows of the page's control table and its bindings to the bag, derived
// from the same rows the writer writes from.
//
//   const FieldSlot driven[] = {{u"txtContract01payMon", slot<&P::txtContract01payMon>}};
//   rows = fieldControls<Bag>(u"pnlPage2", fields, driven);  // beside the page's other rows
//   bindings = fieldBindings<Bag>(fields, {{Kept::ZeroPad2}, {Kept::Trimmed}, {Kept::Trimmed, false}});
namespace plenora::application {

// Where the page's Controls struct takes a field the page's code drives.
struct FieldSlot
{
    QStringView control;
    platform::ui::ControlSlot to;
};

// How a program keeps the texts of one keeping group of a field table: the
// kept form, and whether the screen writes them back (else it only shows them).
struct GroupKeeping
{
    Kept kept = Kept::Trimmed;
    bool saved = true;
};

// The control-table rows of `fields` in their order, in the control `parent`
// (empty: on the page itself): a text box of as many characters as its paper
// boxes (none: no limit) in the input mode `textInput`; a list; a tick with its
// caption. Only the fields in `driven` go into the page's Controls struct.
template <class Bag>
std::vector<platform::ui::ControlSpec> fieldControls(QStringView parent, std::span<const kit::PageField<Bag>> fields,
                                                     std::span<const FieldSlot> driven = {},
                                                     platform::ui::ImeMode textInput = table::None)
{
    using namespace table;
    using kit::FieldKind;
    using platform::ui::ControlState;
    std::vector<platform::ui::ControlSpec> rows;
    rows.reserve(fields.size());
    for (const kit::PageField<Bag> &f : fields) {
        platform::ui::ControlSlot to;
        for (const FieldSlot &s : driven) {
            if (s.control == f.control)
                to = s.to;
        }
        ControlState state = ControlState::AsBuilt;
        switch (f.state) {
        case kit::FieldState::AsBuilt: state = ControlState::AsBuilt; break;
        case kit::FieldState::Open: state = Open; break;
        case kit::FieldState::Locked: state = Locked; break;
        case kit::FieldState::Off: state = Off; break;
        }
        const platform::ui::TwipsPlace place = px(f.place.x(), f.place.y(), f.place.width(), f.place.height());
        switch (f.kind) {
        case FieldKind::Text: {
            const Qt::Alignment align = f.align == kit::FieldAlign::Left     ? Left
                                        : f.align == kit::FieldAlign::Centre ? Centre
                                                                             : Right;
            rows.emplace_back(Text, f.control, to, parent, QStringView(), place, f.boxes, textInput, state, f.tabIndex,
                              false, align);
            break;
        }
        case FieldKind::List:
            rows.emplace_back(List, f.control, to, parent, QStringView(), place, 0, platform::ui::ImeMode::NoControl,
                              state, f.tabIndex);
            break;
        case FieldKind::Tick:
            rows.emplace_back(Tick, f.control, to, parent, f.caption, place, 0, platform::ui::ImeMode::NoControl, state,
                              f.tabIndex);
            break;
        }
    }
    return rows;
}

// The bindings of `fields` in their order: a text kept as its group says
// (`groups` by the group's number), a list as its position, a tick as its value.
template <class Bag>
Bindings<Bag> fieldBindings(std::span<const kit::PageField<Bag>> fields, std::span<const GroupKeeping> groups)
{
    Bindings<Bag> rows;
    rows.reserve(fields.size());
    for (const kit::PageField<Bag> &f : fields) {
        const char16_t *control = f.control.utf16();
        switch (f.kind) {
        case kit::FieldKind::Text: {
            const GroupKeeping keeping = groups[f.group];
            rows.push_back(keepText<Bag>(control, f.text, keeping.saved ? f.setText : nullptr, keeping.kept));
            break;
        }
        case kit::FieldKind::List: rows.push_back(keepNumber<Bag>(control, f.number, f.setNumber)); break;
        case kit::FieldKind::Tick: rows.push_back(keepNumber<Bag>(control, f.number, f.setNumber, Kept::Tick)); break;
        }
    }
    return rows;
}

} // namespace plenora::application
