#include "platform/ui/Cursors.h"

#include "platform/ui/Seams.h"

#include <QApplication>
#include <QWidget>

namespace platform::ui {

void DesktopCursors::beginWait()
{
    // Qt keeps override cursors on a stack, so nested waits restore in order.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void DesktopCursors::endWait() { QApplication::restoreOverrideCursor(); }

void DesktopCursors::setHandCursor(QWidget *widget)
{
    if (widget)
        widget->setCursor(Qt::PointingHandCursor);
}

WaitCursor::WaitCursor() { seams().cursors().beginWait(); }

WaitCursor::~WaitCursor() { seams().cursors().endWait(); }

} // namespace platform::ui
