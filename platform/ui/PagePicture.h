#pragma once

#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

namespace platform::ui {

// Lays a picture behind everything on a page of a form, as the paper
// application forms lay the printed form behind their entry boxes: a label
// named `name`, a child of `page`, covering the whole page at its present
// size and below every other child, showing `picture` (a null picture leaves
// it empty, for a setPixmap once the page's panel is placed). The page owns
// the label.
//
//   platform::ui::layPagePicture(*frame, u"imgPage1"_s, kit::paperPicture(Paper1, frame->size()));
QLabel *layPagePicture(QWidget &page, const QString &name, const QPixmap &picture);

} // namespace platform::ui
