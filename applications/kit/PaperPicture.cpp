#include "applications/kit/PaperPicture.h"

#include <QFont>
#include <QPainter>

namespace plenora::kit {

QPixmap paperPicture(std::span<const PrintedText> prints, QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(0x33, 0x33, 0x66));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    QFont font(QStringLiteral("IPAPGothic"));
    for (const PrintedText &print : prints) {
        const QRect area(print.x, print.y, print.w, print.h);
        switch (print.ink) {
        case Ink::Title:
            font.setPixelSize(16);
            font.setBold(true);
            break;
        case Ink::Section:
            painter.fillRect(area, QColor(0xC0, 0xC0, 0xC0));
            font.setPixelSize(12);
            font.setBold(true);
            break;
        case Ink::Label:
            painter.fillRect(area, QColor(0xCC, 0xCC, 0xFF));
            painter.drawRect(area.adjusted(0, 0, -1, -1));
            font.setPixelSize(11);
            font.setBold(false);
            break;
        case Ink::Codes:
            font.setPixelSize(10);
            font.setBold(false);
            break;
        }
        painter.setFont(font);
        painter.drawText(area.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                         QString::fromUtf16(print.text));
    }
    return picture;
}

} // namespace plenora::kit
