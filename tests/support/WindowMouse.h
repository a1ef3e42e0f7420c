#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Mouse clicks that travel the window system, as the operator's do: the form's
// window sees the press before the control under the pointer takes the focus,
// so the check of the box being left runs first (platform/ui/Form).
//
// QtTest gives such clicks to a source that defines QTEST_QPA_MOUSE_HANDLING,
// but its mouse functions are inline: when two sources of one test program
// chose differently, both get whichever definition the linker kept (unless the
// compiler happened to inline it). These are the window-system clicks under a
// name of their own, so every source gets the clicks it asks for.
namespace windowMouse {

// Clicks the widget at pos (its centre when pos is null) through its window.
inline void click(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}, QPoint pos = QPoint(),
                  int delay = -1)
{
    if (pos.isNull())
        pos = widget->rect().center();
    QWindow *window = widget->window()->windowHandle();
    QTEST_ASSERT(window);
    QTest::mouseClick(window, button, modifiers, window->mapFromGlobal(widget->mapToGlobal(pos)), delay);
}

} // namespace windowMouse
