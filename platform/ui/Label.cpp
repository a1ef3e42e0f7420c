/*
 * Turns a left press and a left release inside the label into one Click, with m_pressed carrying
 * the press between the handlers.
 */
#include "platform/ui/Label.h"

#include <QMouseEvent>

namespace platform::ui {

Label::Label(QWidget *parent)
    : Label(QString(), parent)
{
}

Label::Label(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release here even when the pointer has left the label.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit Click();
}

} // namespace platform::ui
