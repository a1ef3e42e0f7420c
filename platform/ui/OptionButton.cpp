#include "platform/ui/OptionButton.h"

namespace platform::ui {

OptionButton::OptionButton(QWidget *parent)
    : OptionButton(QString(), parent)
{
}

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    connect(this, &QAbstractButton::clicked, this, &OptionButton::Click);
}

void OptionButton::setValue(bool v)
{
    if (v) {
        setChecked(true);
        emit Click();
        return;
    }
    // Qt refuses to take the choice from the chosen button of a group.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

} // namespace platform::ui
