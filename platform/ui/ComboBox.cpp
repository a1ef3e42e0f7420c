#include "platform/ui/ComboBox.h"

#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include <vector>

namespace platform::ui {

namespace {

// The style draws a list's face (frame, button, arrow) once into a picture
// that it keeps under the palette's cache key with the state and the size,
// and draws each list of the same key from it. A control whose colours are
// set has a palette of its own, whose key no other control shares, so every
// list drew its own face again: most of a screen's first paint. Lists of
// equal colours are drawn here with one kept palette (the first of those
// colours met), which draws exactly the same. Widgets are painted on the
// main thread only; a few dozen colour sets at most are kept.
QPalette sharedPalette(const QPalette &palette)
{
    static std::vector<QPalette> kept;
    constexpr size_t MostKept = 64;
    for (const QPalette &one : kept) {
        if (one == palette) {
            QPalette shared = one;
            shared.setCurrentColorGroup(palette.currentColorGroup());
            return shared;
        }
    }
    if (kept.size() < MostKept)
        kept.push_back(palette);
    return palette;
}

} // namespace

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

void ComboBox::initStyleOption(QStyleOptionComboBox *option) const
{
    QComboBox::initStyleOption(option);
    option->palette = sharedPalette(option->palette);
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
