/*
 * Shows a busy dialog during a wait that the caller runs in slices: open() makes the dialog and an
 * application-wide input filter, pass() moves the bar and runs a nested event loop for one slice,
 * close() takes both down. The filter refers to the dialog, so it has to go before the dialog is
 * destroyed or replaced.
 */
#include "platform/ui/ProgressDialog.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <QWindow>

namespace platform::ui {

namespace {

// The dialog shows only when a wait lasts longer than this: a quick print
// does not flash a window.
constexpr int kShowAfterMs = 400;

// Drops the user's input to every window but the dialog while a wait runs.
class InputShield final : public QObject
{
public:
    explicit InputShield(QProgressDialog &dialog)
        : m_dialog(dialog)
    {
        qApp->installEventFilter(this);
    }
    ~InputShield() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Painting, timers and the like go through, so the other windows still repaint.
        if (!isInput(event->type()))
            return false;
        // Returning true swallows the event. The dialog and its children, the cancel button among
        // them, keep theirs.
        if (auto *widget = qobject_cast<QWidget *>(watched))
            return widget != &m_dialog && !m_dialog.isAncestorOf(widget);
        // Before the dialog has a native window its handle is null, so input to every window is
        // dropped.
        if (auto *window = qobject_cast<QWindow *>(watched))
            return window != m_dialog.windowHandle();
        // A shortcut of a window behind the dialog.
        return event->type() == QEvent::Shortcut;
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease: return true;
        default: return false;
        }
    }

    QProgressDialog &m_dialog;
};

} // namespace

DesktopProgressDialog::DesktopProgressDialog() = default;

DesktopProgressDialog::~DesktopProgressDialog() { m_shield.reset(); }

void DesktopProgressDialog::open(const ProgressRequest &request)
{
    // When open() is called again without close(), the next line destroys the dialog the old
    // filter refers to.
    m_shield.reset();
    m_dialog = std::make_unique<QProgressDialog>(request.text, QStringLiteral("キャンセル"), 0, 0,
                                                 QApplication::activeWindow());
    m_dialog->setWindowTitle(request.title.isEmpty() ? QApplication::applicationName() : request.title);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(kShowAfterMs);
    m_dialog->setMinimumWidth(360);
    m_dialog->setValue(0);
    m_shield = std::make_unique<InputShield>(*m_dialog);
}

bool DesktopProgressDialog::pass(int ms)
{
    // Without an open dialog this returns at once, without letting the time pass.
    if (!m_dialog)
        return true;
    // A busy bar (range 0..0) moves with each value set.
    m_dialog->setValue(m_dialog->value() + 1);
    // The program's timers and other events are handled in here too, so their code can run in the
    // middle of the caller's wait.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::AllEvents);
    // The flag stays set, so later passes return false as well until open() makes a new dialog.
    return !m_dialog->wasCanceled();
}

void DesktopProgressDialog::close()
{
    m_shield.reset();
    if (m_dialog)
        m_dialog->close();
    m_dialog.reset();
}

QWidget *DesktopProgressDialog::window() const { return m_dialog.get(); }

} // namespace platform::ui
