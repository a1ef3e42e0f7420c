#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/ImeMode.h"

#include <QString>
#include <QStringView>

#include <span>
#include <type_traits>
#include <typeinfo>

class QWidget;

namespace platform::ui {

class Form;

// Forms are written as the designs give them: a table of controls, one row
// per control, built by one call. A form keeps its control pointers in a
// `Controls` struct (valid while the form is loaded) and its header holds
// behaviour only:
//
//     class frmX : public Form {
//     public:
//         struct Controls {
//             QLabel *lblTitle = nullptr;
//             TextBox *txtName = nullptr;
//             ControlArray<QFrame> Frame1{QStringLiteral("Frame1")};
//         };
//         const Controls &controls() const { return ui; }
//     protected:
//         void createControls() override;
//     private:
//         Controls ui;
//     };
//
//     const ControlSpec Table[] = {
//         {ControlKind::Panel,   u"Frame1(0)", slot<&frmX::Controls::Frame1>, {}, {}, {800, 800, 12120, 7900}},
//         {ControlKind::TextBox, u"txtName",   slot<&frmX::Controls::txtName>, u"Frame1(0)", {},
//          {120, 120, 3000, 315}, 24, ImeMode::Hiragana, ControlState::Open, 1},
//     };
//     void frmX::createControls()
//     {
//         buildForm(*this, {u"frmX", u"申込書", 13710, 9405}, Table, ui);
//         connect(ui.txtName, ...);           // behaviour follows the table
//     }

// What a row builds.
enum class ControlKind {
    Label,            // QLabel
    ClickLabel,       // platform::ui::Label: a label or image with a Click
    Frame,            // QGroupBox: a frame with its caption as title
    Panel,            // QFrame without border: a page or a plain container
    TextBox,          // platform::ui::TextBox
    MultiLineTextBox, // platform::ui::MultiLineTextBox
    ComboBox,         // platform::ui::ComboBox
    CheckBox,         // platform::ui::CheckBox
    OptionButton,     // platform::ui::OptionButton
    Button,           // QPushButton
    ListBox,          // platform::ui::ListBox: a list of lines, one selected at a time
};

// The design state of a control; Hidden combines with the others
// (ControlState::Locked | ControlState::Hidden).
enum class ControlState : unsigned {
    AsBuilt = 0,  // enabled, visible, the form's colours
    Open = 1,     // enabled, with the open-field colour (setFieldOpen)
    Locked = 2,   // disabled, with the locked-field colour (setFieldOpen)
    Disabled = 4, // disabled, colours untouched
    Hidden = 8,   // not visible
};
constexpr ControlState operator|(ControlState a, ControlState b)
{
    return static_cast<ControlState>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasState(ControlState states, ControlState one)
{
    return (static_cast<unsigned>(states) & static_cast<unsigned>(one)) != 0;
}

// A place in twips, as the designs give it: left, top, width x height.
struct TwipsPlace
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where the builder puts a built control in the form's Controls struct: a
// pointer member (the control) or a ControlArray member (the control under
// the index its row's name gives). Written slot<&frmX::Controls::member>.
struct ControlSlot
{
    const std::type_info *owner = nullptr; // the Controls struct it belongs to
    // Stores `control` into `controls` (into the array `arrayName` at
    // `index` for an array member); false when the control is not of the
    // member's type.
    bool (*assign)(void *controls, QWidget *control, const QString &arrayName, int index) = nullptr;
    bool isArray = false;
    // The control class the member holds.
    const QMetaObject *type = nullptr;
};

namespace detail {
template <class T>
struct MemberOf;
template <class C, class M>
struct MemberOf<M C::*>
{
    using Owner = C;
    using Type = M;
};
template <class T>
struct IsControlArray : std::false_type
{
};
template <class T>
struct IsControlArray<ControlArray<T>> : std::true_type
{
    using Element = T;
};
} // namespace detail

template <auto Member>
inline constexpr ControlSlot slot = [] {
    using Traits = detail::MemberOf<decltype(Member)>;
    using Owner = typename Traits::Owner;
    using Type = typename Traits::Type;
    ControlSlot s;
    s.owner = &typeid(Owner);
    if constexpr (detail::IsControlArray<Type>::value) {
        using Element = typename detail::IsControlArray<Type>::Element;
        s.isArray = true;
        s.type = &Element::staticMetaObject;
        s.assign = [](void *controls, QWidget *control, const QString &arrayName, int index) {
            auto *typed = qobject_cast<Element *>(control);
            if (!typed)
                return false;
            auto &array = static_cast<Owner *>(controls)->*Member;
            array.setName(arrayName);
            array.add(index, typed);
            return true;
        };
    } else {
        static_assert(std::is_pointer_v<Type>, "a slot is a control pointer or a ControlArray");
        using Element = std::remove_pointer_t<Type>;
        s.type = &Element::staticMetaObject;
        s.assign = [](void *controls, QWidget *control, const QString &, int) {
            auto *typed = qobject_cast<Element *>(control);
            if (!typed)
                return false;
            static_cast<Owner *>(controls)->*Member = typed;
            return true;
        };
    }
    return s;
}();

// One control of a form design. A row gives its fields in this order and
// may stop after any of them (the rest keep their defaults):
//     {kind, name, slot, parent, caption, place, limit, input, state, tabIndex, handCursor, align, toolTip}
struct ControlSpec
{
    constexpr ControlSpec(ControlKind kind_, QStringView name_, ControlSlot to_ = {}, QStringView parent_ = {},
                          QStringView caption_ = {}, TwipsPlace place_ = {}, int limit_ = 0,
                          ImeMode input_ = ImeMode::NoControl, ControlState state_ = ControlState::AsBuilt,
                          int tabIndex_ = -1, bool handCursor_ = false, Qt::Alignment align_ = {},
                          QStringView toolTip_ = {})
        : kind(kind_)
        , name(name_)
        , to(to_)
        , parent(parent_)
        , caption(caption_)
        , place(place_)
        , limit(limit_)
        , input(input_)
        , state(state_)
        , tabIndex(tabIndex_)
        , handCursor(handCursor_)
        , align(align_)
        , toolTip(toolTip_)
    {
    }

    ControlKind kind;
    // The design name: "txtName", or "Frame1(0)" for member 0 of the
    // control array Frame1 (objectName "Frame1", index 0).
    QStringView name;
    // Where the control goes in the Controls struct; none for controls that
    // no code touches.
    ControlSlot to;
    // The design name of the frame, panel or button it lies in (an earlier
    // row; a button carries a text box or label as its caption); empty: the
    // form itself.
    QStringView parent;
    // The caption of a label, frame, button, check or option box; the first
    // text of a text box; nothing for a list.
    QStringView caption;
    TwipsPlace place;
    // Maximum length typed into a text box (0: none).
    int limit;
    ImeMode input;
    ControlState state;
    // The design's tab index; -1 for a control outside the tab order.
    int tabIndex;
    // The hand pointer over the control.
    bool handCursor;
    // Alignment of a label's or a single-line box's text; none: Qt's default.
    Qt::Alignment align;
    QStringView toolTip;
};

// The window of a form: its design name, caption and fixed client size in
// twips (fixed dialog border, no minimise or maximise button).
struct FormSpec
{
    QStringView name;
    QStringView caption;
    int widthTwips = 0;
    int heightTwips = 0;
};

// Builds the controls of `table` on `form`, in the order of the rows: each
// is created under its parent, named, placed, given its caption, limit,
// input mode, state, alignment and tool tip, and stored through its slot
// into `controls`; then the tab order of the rows with a tab index is
// chained (controls without one keep Qt's order after them) and the hand
// pointer set. Throws UiError, before creating any control, for a table with
// a row without a name, two rows of one name, a parent that is no earlier
// frame, panel or button row, a limit on a control that is no text box, a slot of
// another Controls struct or a slot whose member type does not take the
// row's kind.
void buildControls(QWidget &form, std::span<const ControlSpec> table, void *controls,
                   const std::type_info &controlsType);

template <class Controls>
void buildControls(QWidget &form, std::span<const ControlSpec> table, Controls &controls)
{
    controls = Controls{};
    buildControls(form, table, &controls, typeid(Controls));
}

// The window of `spec` (objectName, caption, fixed dialog border), then the
// controls of `table`.
void applyFormSpec(Form &form, const FormSpec &spec);

template <class Controls>
void buildForm(Form &form, const FormSpec &spec, std::span<const ControlSpec> table, Controls &controls)
{
    applyFormSpec(form, spec);
    buildControls(form, table, controls);
}

} // namespace platform::ui
