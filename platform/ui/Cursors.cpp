#include "platform/ui/Cursors.h"

#include "platform/ui/Seams.h"

#include <QApplication>
#include <QWidget>

namespace platform::ui {

namespace {

// A program without a desktop application (a console tool, a test without
// widgets) has no pointer to change.
bool hasPointer() { return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr; }

} // namespace

void DesktopCursors::beginWait()
{
    // Qt keeps override cursors on a stack, so nested waits restore in order.
    if (hasPointer())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void DesktopCursors::endWait()
{
    if (hasPointer())
        QApplication::restoreOverrideCursor();
}

void DesktopCursors::setHandCursor(QWidget *widget)
{
    if (widget)
        widget->setCursor(Qt::PointingHandCursor);
}

WaitCursor::WaitCursor() { seams().cursors().beginWait(); }

WaitCursor::~WaitCursor() { seams().cursors().endWait(); }

} // namespace platform::ui
