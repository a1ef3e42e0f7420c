/*
 * Paints a window into an in-memory image, showing it off-screen for a moment when it is hidden,
 * and can encode that image as PNG.
 */
#include "platform/ui/Screenshot.h"

#include "platform/ui/Form.h"

#include <QLayout>
#include <QPixmap>
#include <QWidget>

namespace platform::ui {

QImage renderWindow(QWidget *window)
{
    if (!window)
        return {};
    if (auto *form = qobject_cast<Form *>(window))
        form->load();
    const bool wasVisible = window->isVisible();
    const bool dontShow = window->testAttribute(Qt::WA_DontShowOnScreen);
    if (!wasVisible) {
        // Lay the window out as shown, without putting it on a screen.
        window->setAttribute(Qt::WA_DontShowOnScreen, true);
        window->show();
    }
    if (window->layout())
        window->layout()->activate();
    const QImage image = window->grab().toImage();
    // The attribute goes back to its former value only after hide(), because the temporary show
    // depends on it; a window that was already visible is left as it was.
    if (!wasVisible) {
        window->hide();
        window->setAttribute(Qt::WA_DontShowOnScreen, dontShow);
    }
    return image;
}

bool saveScreenshot(QWidget *window, const QString &pngPath)
{
    const QImage image = renderWindow(window);
    return !image.isNull() && image.save(pngPath, "PNG");
}

} // namespace platform::ui
