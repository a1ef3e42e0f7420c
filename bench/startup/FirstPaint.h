#pragma once

// The moment a window's first paint is done, for the start's bench and its
// floor alike, so that both count up to the same point: the window on the
// screen with every control drawn. A window is painted when the window
// system first exposes it (or at an update request once it is exposed): that
// event is delivered here, and `done` runs right after the first delivery
// that painted anything of a wanted window.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace plenora::bench {

class FirstPaint : public QObject
{
public:
    // Watches the application's windows until one for whose top-level widget
    // `isWanted` holds is painted.
    FirstPaint(std::function<bool(QWidget *)> isWanted, std::function<void()> done)
        : m_isWanted(std::move(isWanted))
        , m_done(std::move(done))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++m_paints;
            return false;
        }
        if (m_delivering || m_finished || (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest))
            return false;
        QWidget *widget = nullptr;
        if (auto *window = qobject_cast<QWindow *>(watched)) {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->windowHandle() == window)
                    widget = top;
            }
        } else if (watched->isWidgetType()) {
            widget = static_cast<QWidget *>(watched);
        }
        if (!widget || !widget->isWindow() || !m_isWanted(widget))
            return false;
        // Delivered here, so that the paint it makes is over when `done` runs.
        const int before = m_paints;
        m_delivering = true;
        QCoreApplication::sendEvent(watched, event);
        m_delivering = false;
        if (m_paints > before) {
            m_finished = true;
            m_done();
        }
        return true;
    }

private:
    std::function<bool(QWidget *)> m_isWanted;
    std::function<void()> m_done;
    bool m_delivering = false;
    bool m_finished = false;
    int m_paints = 0;
};

} // namespace plenora::bench
