#include "platform/ui/AfterFirstPaint.h"

#include "platform/ui/Form.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <utility>
#include <vector>

namespace platform::ui {

namespace {

// Watches the application's events up to the first paint of any of its
// widgets. The paint of a window delivers a paint event to each of its
// widgets inside one pass of the event loop; the calls waiting for it are
// queued at the first of them, so that they run once the whole window is
// drawn.
class FirstPaintWatch : public QObject
{
public:
    explicit FirstPaintWatch(QObject *application)
        : QObject(application)
    {
        application->installEventFilter(this);
    }

    void add(std::function<void()> then)
    {
        if (m_painted)
            QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
        else
            m_waiting.push_back(std::move(then));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && !isPicture(watched)) {
            m_seen = true;
            QMetaObject::invokeMethod(
                this, [this] { painted(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The paint of a form's picture of an earlier run (Form::showBeforeLoad)
    // is not yet the window: the watch waits for its real paint.
    // A paint reaches the window (the widget's QWindow) too.
    static bool isPicture(QObject *watched)
    {
        QWidget *widget = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
        if (!widget && watched->isWindowType()) {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (static_cast<QObject *>(top->windowHandle()) == watched)
                    widget = top;
            }
        }
        auto *form = widget ? qobject_cast<Form *>(widget->window()) : nullptr;
        return form && form->showsPicture();
    }

    void painted()
    {
        m_painted = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // A call may add another; it is queued for the next pass.
        std::vector<std::function<void()>> waiting;
        waiting.swap(m_waiting);
        for (std::function<void()> &then : waiting)
            then();
    }

    std::vector<std::function<void()>> m_waiting;
    bool m_seen = false;
    bool m_painted = false;
};

} // namespace

void afterFirstPaint(std::function<void()> then)
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application) {
        then();
        return;
    }
    // The watch belongs to the application object and ends with it.
    static QPointer<FirstPaintWatch> watch;
    if (!watch)
        watch = new FirstPaintWatch(application);
    watch->add(std::move(then));
}

} // namespace platform::ui
