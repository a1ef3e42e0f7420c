/*
 * Looks up design names as widgets, sorts them by tab index and links each to the next through
 * QWidget::setTabOrder.
 */
#include "platform/ui/TabOrder.h"

#include "platform/ui/ControlArray.h"

#include <QWidget>

#include <algorithm>

namespace platform::ui {

void applyTabOrder(std::vector<std::pair<QWidget *, int>> stops)
{
    // The sort is stable, so controls sharing an index keep their given order: indexes 2, 0, 2
    // come out as second, first, third.
    std::stable_sort(stops.begin(), stops.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
    QWidget *previous = nullptr;
    for (const auto &stop : stops) {
        // A null entry leaves `previous` alone, so its neighbours are linked directly.
        if (!stop.first)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, stop.first);
        previous = stop.first;
    }
}

QStringList applyTabOrder(QWidget *form, std::vector<TabStop> stops)
{
    QStringList missing;
    std::vector<std::pair<QWidget *, int>> found;
    for (const TabStop &stop : stops) {
        QWidget *control = findControl(form, stop.control);
        if (control)
            found.emplace_back(control, stop.tabIndex);
        else
            missing << stop.control;
    }
    applyTabOrder(std::move(found));
    return missing;
}

} // namespace platform::ui
