#include "platform/ui/ImeMode.h"

#include <QVariant>
#include <QWidget>

namespace platform::ui {

namespace {
constexpr const char *property = "plenoraImeMode";
}

void setImeMode(QWidget *widget, ImeMode mode)
{
    if (!widget)
        return;
    widget->setProperty(property, static_cast<int>(mode));
    widget->setAttribute(Qt::WA_InputMethodEnabled, mode != ImeMode::Off);
}

ImeMode imeMode(const QWidget *widget)
{
    if (!widget)
        return ImeMode::NoControl;
    const QVariant v = widget->property(property);
    return v.isValid() ? static_cast<ImeMode>(v.toInt()) : ImeMode::NoControl;
}

} // namespace platform::ui
