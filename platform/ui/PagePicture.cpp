/*
 * Lays a label behind the page's present children; its size is set once and does not follow later
 * resizing.
 */
#include "platform/ui/PagePicture.h"

#include <QLabel>

namespace platform::ui {

QLabel *layPagePicture(QWidget &page, const QString &name, const QPixmap &picture)
{
    auto *label = new QLabel(&page);
    label->setObjectName(name);
    label->setGeometry(0, 0, page.width(), page.height());
    if (!picture.isNull())
        label->setPixmap(picture);
    label->lower();
    return label;
}

} // namespace platform::ui
