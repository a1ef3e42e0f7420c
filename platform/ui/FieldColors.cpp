/*
 * Recolours widgets through their palettes, choosing the role by widget class because each kind
 * paints its background with a different one. Setters resolve the colour first, then change a copy
 * of the control's palette and put it back, so roles they don't touch stay as they were. A null
 * control is ignored throughout.
 */
#include "platform/ui/FieldColors.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace platform::ui {

namespace {

void setInAllGroups(QPalette &palette, QPalette::ColorRole role, const QColor &colour)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

bool isField(const QWidget *w)
{
    // Scroll areas take in multi-line text boxes as well as lists and tables.
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractScrollArea *>(w);
}

} // namespace

void setBackColor(QWidget *control, const VbColor &colour)
{
    if (!control)
        return;
    // System colours come from the desktop's palette for this kind of control.
    const QColor c = colour.resolve(QApplication::palette(control));
    QPalette palette = control->palette();
    if (isField(control)) {
        setInAllGroups(palette, QPalette::Base, c);
    } else if (qobject_cast<QComboBox *>(control)) {
        // A list without an edit field paints its face with the button role.
        setInAllGroups(palette, QPalette::Base, c);
        setInAllGroups(palette, QPalette::Button, c);
    } else if (qobject_cast<QPushButton *>(control)) {
        setInAllGroups(palette, QPalette::Button, c);
    } else {
        // Check and option boxes land here, as they are not QPushButtons. A child widget does not
        // normally fill its own background, so the Window colour alone might not show.
        setInAllGroups(palette, QPalette::Window, c);
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

void setForeColor(QWidget *control, const VbColor &colour)
{
    if (!control)
        return;
    const QColor c = colour.resolve(QApplication::palette(control));
    QPalette palette = control->palette();
    // Labels draw with WindowText, fields with Text and push buttons with ButtonText, so setting
    // all three needs no test of the class.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, c);
        palette.setColor(group, QPalette::WindowText, c);
        palette.setColor(group, QPalette::ButtonText, c);
    }
    control->setPalette(palette);
}

void setFieldOpen(QWidget *control, bool open, const VbColor &openColour, const VbColor &lockedColour)
{
    if (!control)
        return;
    control->setEnabled(open);
    // With `open` false, a line edit gets `lockedColour` as Base, in the Disabled group too.
    setBackColor(control, open ? openColour : lockedColour);
}

} // namespace platform::ui
