#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QWidget;

namespace platform::ui {

// One control of a form design with its tab index.
struct TabStop
{
    QString control; // design name, "txtYubin1" or "Frame1(0)"
    int tabIndex;
};

// Chains the focus order of `form` by the tab indexes of the design, across
// frames and page panels: Tab then follows the indexes and passes over
// hidden and disabled controls and over controls that take no focus
// (labels, frames). Returns the names that `form` does not hold (they are
// skipped); an empty list means every control was placed.
QStringList applyTabOrder(QWidget *form, std::vector<TabStop> stops);

// The same with the controls themselves.
void applyTabOrder(std::vector<std::pair<QWidget *, int>> stops);

} // namespace platform::ui
