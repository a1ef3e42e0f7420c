/*
 * Keeps an array member's index as a dynamic property beside its objectName, and finds controls
 * again by splitting a design name into these two.
 */
#include "platform/ui/ControlArray.h"

#include <QRegularExpression>
#include <QVariant>

namespace platform::ui {

namespace {
constexpr const char *indexProperty = "plenoraControlIndex";
}

void setControlIndex(QWidget *control, const QString &name, int index)
{
    if (!control)
        return;
    control->setObjectName(name);
    control->setProperty(indexProperty, index);
}

int controlIndex(const QObject *control)
{
    if (!control)
        return -1;
    const QVariant v = control->property(indexProperty);
    // An invalid variant would convert to 0, which is a real index, so it is told apart here.
    return v.isValid() ? v.toInt() : -1;
}

QWidget *findControl(const QWidget *form, const QString &designName)
{
    if (!form)
        return nullptr;
    static const QRegularExpression member(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = member.match(designName);
    if (!m.hasMatch())
        return form->findChild<QWidget *>(designName);
    // "Frame1(2)" gives the name "Frame1" and the index 2; members share the objectName, so the
    // index decides.
    const int index = m.captured(2).toInt();
    for (QWidget *child : form->findChildren<QWidget *>(m.captured(1))) {
        if (controlIndex(child) == index)
            return child;
    }
    return nullptr;
}

} // namespace platform::ui
