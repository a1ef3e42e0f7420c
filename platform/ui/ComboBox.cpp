#include "platform/ui/ComboBox.h"

#include <QSignalBlocker>
#include <QWheelEvent>

namespace platform::ui {

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    // A list takes the focus by click and Tab only, never by the wheel.
    setFocusPolicy(Qt::StrongFocus);
    // Every choice of the user, also of the entry already chosen.
    connect(this, &QComboBox::activated, this, &ComboBox::Click);
}

bool ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    QComboBox::setCurrentIndex(index);
    emit Click();
    return true;
}

bool ComboBox::setText(const QString &text)
{
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    return setListIndex(index);
}

void ComboBox::addItem(const QString &text, const QVariant &userData)
{
    const int before = currentIndex();
    QComboBox::addItem(text, userData);
    // Qt chooses the first entry of a list that was empty; the original did not.
    if (before == -1 && currentIndex() != -1) {
        const QSignalBlocker quiet(this);
        QComboBox::setCurrentIndex(-1);
    }
}

void ComboBox::addItems(const QStringList &texts)
{
    for (const QString &t : texts)
        addItem(t);
}

void ComboBox::removeItem(int index)
{
    const int before = currentIndex();
    QComboBox::removeItem(index);
    // Removing the chosen entry leaves nothing chosen.
    if (index == before) {
        const QSignalBlocker quiet(this);
        QComboBox::setCurrentIndex(-1);
    }
}

void ComboBox::clear()
{
    const QSignalBlocker quiet(this);
    QComboBox::clear();
}

void ComboBox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace platform::ui
