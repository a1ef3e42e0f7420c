/*
 * Turns a table of control rows into widgets on a form. The whole table is checked first, so that
 * a row refused there throws before any widget exists. The rows are then built in order, each
 * under the form or under a control built from an earlier row, and stored through their slots into
 * the caller's struct. Tab order and hand pointers follow once every control exists. Building
 * relies on the check having passed and repeats few of its tests.
 */
#include "platform/ui/ControlTable.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiError.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>

#include <optional>
#include <utility>
#include <vector>

namespace platform::ui {

namespace {

// A design name split into the objectName and, for a member of a control
// array, its index ("Frame1(2)" -> "Frame1", 2; "txtName" -> "txtName", -1).
struct DesignName
{
    QString base;
    int index = -1;
};

bool isIdentifier(QStringView text)
{
    if (text.isEmpty() || text.front().isDigit())
        return false;
    for (QChar c : text) {
        // isLetterOrNumber also accepts kanji and full-width letters; the 0x7f bound limits names
        // to ASCII.
        if (!(c.isLetterOrNumber() || c == u'_') || c.unicode() > 0x7f)
            return false;
    }
    return true;
}

std::optional<DesignName> splitName(QStringView name)
{
    if (!name.endsWith(u')'))
        return isIdentifier(name) ? std::optional(DesignName{name.toString(), -1}) : std::nullopt;
    const qsizetype open = name.indexOf(u'(');
    // Covers both a missing bracket (-1) and an empty base name (0).
    if (open <= 0)
        return std::nullopt;
    const QStringView base = name.left(open);
    // For "Frame1(2)" the size is 9 and open is 6, so mid(7, 1) gives "2".
    const QStringView digits = name.mid(open + 1, name.size() - open - 2);
    bool ok = false;
    const int index = digits.toInt(&ok);
    // toInt also accepts a sign, so "Frame1(+2)" would pass as 2; the test of the first character
    // refuses it.
    if (!isIdentifier(base) || !ok || index < 0 || digits.isEmpty() || !digits.front().isDigit())
        return std::nullopt;
    return DesignName{base.toString(), index};
}

// What a row may lie in: a frame or panel, or a button that carries a text
// box or label as its caption.
bool holdsControls(ControlKind kind)
{
    return kind == ControlKind::Frame || kind == ControlKind::Panel || kind == ControlKind::Button;
}

bool takesLimit(ControlKind kind) { return kind == ControlKind::TextBox || kind == ControlKind::MultiLineTextBox; }

// The class that create() makes for each kind, known before any control exists so that checkTable
// can compare it with the slot's type. Both switches must change together.
const QMetaObject &classOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return QLabel::staticMetaObject;
    case ControlKind::ClickLabel: return Label::staticMetaObject;
    case ControlKind::Frame: return QGroupBox::staticMetaObject;
    case ControlKind::Panel: return QFrame::staticMetaObject;
    case ControlKind::TextBox: return TextBox::staticMetaObject;
    case ControlKind::MultiLineTextBox: return MultiLineTextBox::staticMetaObject;
    case ControlKind::ComboBox: return ComboBox::staticMetaObject;
    case ControlKind::CheckBox: return CheckBox::staticMetaObject;
    case ControlKind::OptionButton: return OptionButton::staticMetaObject;
    case ControlKind::Button: return QPushButton::staticMetaObject;
    case ControlKind::ListBox: return ListBox::staticMetaObject;
    }
    // Reached only by a value outside the enumeration; create() refuses such a row.
    return QWidget::staticMetaObject;
}

// Puts the row's design name in front of the reason. Being noreturn, it can also end create(),
// which has no widget to return there.
[[noreturn]] void refuse(const ControlSpec &row, const QString &why)
{
    throw UiError(UiError::Code::BadControlTable, row.name.toString() + QStringLiteral(": ") + why);
}

// Every check that needs no control, so that a bad table creates nothing.
void checkTable(std::span<const ControlSpec> table, const std::type_info &controlsType)
{
    // Holds only the rows already passed, so a parent must stand above its children and a row
    // cannot be its own parent.
    QHash<QString, ControlKind> seen;
    for (const ControlSpec &row : table) {
        if (row.name.isEmpty())
            throw UiError(UiError::Code::BadControlTable, QStringLiteral("a row without a name"));
        const auto name = splitName(row.name);
        if (!name)
            refuse(row, QStringLiteral("not a control name"));
        // The key is the full design name: "Frame1(0)" and "Frame1(1)" are different rows, though
        // both controls get the objectName "Frame1".
        const QString key = row.name.toString();
        if (seen.contains(key))
            refuse(row, QStringLiteral("named twice"));
        if (!row.parent.isEmpty()) {
            const auto parent = seen.constFind(row.parent.toString());
            if (parent == seen.constEnd())
                refuse(row, QStringLiteral("parent ") + row.parent.toString() + QStringLiteral(" is no earlier row"));
            if (!holdsControls(*parent))
                refuse(row, QStringLiteral("parent ") + row.parent.toString()
                                + QStringLiteral(" is no frame, panel or button"));
        }
        if (row.limit != 0 && !takesLimit(row.kind))
            refuse(row, QStringLiteral("a limit on a control that takes no typing"));
        if (row.limit < 0)
            refuse(row, QStringLiteral("a negative limit"));
        if (row.to.assign) {
            // assign casts the untyped controls pointer to the owner's type, so a slot of another
            // struct would write into the wrong memory.
            if (!row.to.owner || *row.to.owner != controlsType)
                refuse(row, QStringLiteral("a slot of another form's controls"));
            // An indexed name needs an array slot and a plain name a pointer slot; otherwise
            // members would overwrite each other in one pointer, or a single control would enter
            // an array at -1.
            if (row.to.isArray != (name->index >= 0))
                refuse(row, row.to.isArray ? QStringLiteral("an array slot for a single control")
                                           : QStringLiteral("an array member stored in a single slot"));
            // inherits also holds for the class itself and its bases, so a QWidget pointer takes
            // any kind, while a QFrame slot refuses a Frame row, because QGroupBox is no QFrame.
            if (row.to.type && !classOf(row.kind).inherits(row.to.type))
                refuse(row, QStringLiteral("its slot does not take this kind of control"));
        }
        seen.insert(key, row.kind);
    }
}

// The new control belongs to its Qt parent, which deletes it. Panels, combo boxes and list boxes
// ignore the caption.
QWidget *create(const ControlSpec &row, QWidget *parent)
{
    const QString caption = row.caption.toString();
    switch (row.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(caption, parent);
        // An empty alignment is skipped, so that Qt's default stays in force instead of being
        // replaced by no flags.
        if (row.align)
            label->setAlignment(row.align);
        return label;
    }
    case ControlKind::ClickLabel: {
        auto *label = new Label(caption, parent);
        if (row.align)
            label->setAlignment(row.align);
        return label;
    }
    case ControlKind::Frame: return new QGroupBox(caption, parent);
    case ControlKind::Panel: {
        auto *panel = new QFrame(parent);
        panel->setFrameShape(QFrame::NoFrame);
        return panel;
    }
    case ControlKind::TextBox: {
        auto *box = new TextBox(parent);
        // The limit is set before the caption, so it is already in place when the first text
        // arrives.
        if (row.limit > 0)
            box->setMaxLength(row.limit);
        if (row.align)
            box->setAlignment(row.align);
        if (!caption.isEmpty())
            box->setText(caption);
        return box;
    }
    case ControlKind::MultiLineTextBox: {
        auto *box = new MultiLineTextBox(parent);
        if (row.limit > 0)
            box->setMaxLength(row.limit);
        if (!caption.isEmpty())
            box->setText(caption);
        return box;
    }
    case ControlKind::ComboBox: return new ComboBox(parent);
    case ControlKind::CheckBox: return new CheckBox(caption, parent);
    case ControlKind::OptionButton: return new OptionButton(caption, parent);
    case ControlKind::Button: return new QPushButton(caption, parent);
    case ControlKind::ListBox: return new ListBox(parent);
    }
    refuse(row, QStringLiteral("unknown kind"));
}

} // namespace

// `controls` must point to a struct of the type `controlsType` describes. The template overload in
// the header ensures this and resets the struct first, so that no pointers from an earlier build
// remain.
void buildControls(QWidget &form, std::span<const ControlSpec> table, void *controls,
                   const std::type_info &controlsType)
{
    checkTable(table, controlsType);

    QHash<QString, QWidget *> built;
    std::vector<std::pair<QWidget *, int>> tabStops;
    std::vector<QWidget *> hands;
    for (const ControlSpec &row : table) {
        // Dereferenced without a test because checkTable has refused every name that splitName
        // cannot split.
        const DesignName name = *splitName(row.name);
        // Looked up by the full design name, such as "Frame1(0)". The check guarantees the entry;
        // a null parent would make the control a window of its own.
        QWidget *parent = row.parent.isEmpty() ? &form : built.value(row.parent.toString());
        QWidget *control = create(row, parent);
        if (name.index >= 0)
            setControlIndex(control, name.base, name.index);
        else
            control->setObjectName(name.base);
        // The place is relative to the parent control, not to the form, when the row names a
        // parent.
        control->setGeometry(twipsRect(row.place.left, row.place.top, row.place.width, row.place.height));
        if (row.input != ImeMode::NoControl)
            setImeMode(control, row.input);
        if (!row.toolTip.isEmpty())
            control->setToolTip(row.toolTip.toString());
        // The states are separate bits applied in this order, so a later one prevails: Open with
        // Disabled keeps the open-field call but ends up disabled.
        if (hasState(row.state, ControlState::Open))
            setFieldOpen(control, true);
        if (hasState(row.state, ControlState::Locked))
            setFieldOpen(control, false);
        if (hasState(row.state, ControlState::Disabled))
            control->setEnabled(false);
        if (hasState(row.state, ControlState::Hidden))
            control->setVisible(false);
        // For a slot made by slot<>, the class was compared before building, so false here means
        // that classOf and create() disagree about the kind.
        if (row.to.assign && !row.to.assign(controls, control, name.base, name.index))
            refuse(row, QStringLiteral("its slot does not take this kind of control"));
        if (row.tabIndex >= 0)
            tabStops.emplace_back(control, row.tabIndex);
        if (row.handCursor)
            hands.push_back(control);
        // Entered under the full design name, which later rows use as their parent.
        built.insert(row.name.toString(), control);
    }
    // Done after the loop because tab indexes need not follow the row order, so all the stops must
    // be collected first.
    applyTabOrder(std::move(tabStops));
    for (QWidget *control : hands)
        seams().cursors().setHandCursor(control);
}

void applyFormSpec(Form &form, const FormSpec &spec)
{
    // An empty name leaves the form's objectName as it was, whereas an empty caption still
    // replaces the window title.
    if (!spec.name.isEmpty())
        form.setObjectName(spec.name.toString());
    form.setWindowTitle(spec.caption.toString());
    form.setFixedDialogBorder(QSize(twipsToPixels(spec.widthTwips), twipsToPixels(spec.heightTwips)));
}

} // namespace platform::ui
