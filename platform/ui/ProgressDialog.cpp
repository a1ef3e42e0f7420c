#include "platform/ui/ProgressDialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace platform::ui {

namespace {

// The dialog shows only when a wait lasts longer than this: a quick print
// does not flash a window.
constexpr int kShowAfterMs = 400;

} // namespace

DesktopProgressDialog::DesktopProgressDialog() = default;

DesktopProgressDialog::~DesktopProgressDialog() = default;

void DesktopProgressDialog::open(const ProgressRequest &request)
{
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
}

bool DesktopProgressDialog::pass(int ms)
{
    if (!m_dialog)
        return true;
    // A busy bar (range 0..0) moves with each value set.
    m_dialog->setValue(m_dialog->value() + 1);
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::AllEvents);
    return !m_dialog->wasCanceled();
}

void DesktopProgressDialog::close()
{
    if (m_dialog)
        m_dialog->close();
    m_dialog.reset();
}

QWidget *DesktopProgressDialog::window() const { return m_dialog.get(); }

} // namespace platform::ui
