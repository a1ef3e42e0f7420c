/*
 * Translates between Qt's check states and the numbers 0 to 2, and brings user clicks and value
 * changes from code together in one Click signal.
 */
#include "platform/ui/CheckBox.h"

namespace platform::ui {

CheckBox::CheckBox(QWidget *parent)
    : CheckBox(QString(), parent)
{
}

CheckBox::CheckBox(const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    // clicked comes from the user (mouse, Space, mnemonic), never from code.
    connect(this, &QAbstractButton::clicked, this, &CheckBox::Click);
}

int CheckBox::value() const
{
    switch (checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    }
    return 0;
}

void CheckBox::setValue(int v)
{
    if (v < 0 || v > 2 || v == value())
        return;
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    // setCheckState emits no clicked, so the connection made in the constructor stays silent and
    // Click is emitted here.
    emit Click();
}

void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

} // namespace platform::ui
