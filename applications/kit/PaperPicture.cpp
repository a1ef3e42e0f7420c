/*
 * Draws the printed part of a form page into a pixmap and tells which of its texts are too wide
 * for their boxes. Both public functions take the font and the text area from the same two
 * helpers, so what is measured matches what is painted; a size or margin changed there changes for
 * both.
 */
#include "applications/kit/PaperPicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace plenora::kit {

namespace {

QFont inkFont(Ink ink)
{
    QFont font(QStringLiteral("IPAPGothic"));
    switch (ink) {
    case Ink::Title:
        font.setPixelSize(16);
        font.setBold(true);
        break;
    case Ink::Section:
        font.setPixelSize(12);
        font.setBold(true);
        break;
    case Ink::Label: font.setPixelSize(11); break;
    case Ink::Codes: font.setPixelSize(10); break;
    }
    return font;
}

// Where the text stands in its box: three pixels in from either side.
QRect textArea(const PrintedText &print) { return QRect(print.x, print.y, print.w, print.h).adjusted(3, 0, -3, 0); }

} // namespace

// Prints are painted in the order given, so a shaded box covers whatever an earlier print drew
// beneath it.
QPixmap paperPicture(std::span<const PrintedText> prints, QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(0x33, 0x33, 0x66));
    // The outline's pen reaches one pixel beyond the given width and height, so both are reduced
    // by one to keep the right and bottom edges inside the picture.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    for (const PrintedText &print : prints) {
        const QRect area(print.x, print.y, print.w, print.h);
        if (print.ink == Ink::Section)
            painter.fillRect(area, QColor(0xC0, 0xC0, 0xC0));
        if (print.ink == Ink::Label) {
            painter.fillRect(area, QColor(0xCC, 0xCC, 0xFF));
            painter.drawRect(area.adjusted(0, 0, -1, -1));
        }
        painter.setFont(inkFont(print.ink));
        painter.drawText(textArea(print), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                         QString::fromUtf16(print.text));
    }
    return picture;
}

QStringList overflowingTexts(std::span<const PrintedText> prints)
{
    QStringList found;
    for (const PrintedText &print : prints) {
        if (print.ink == Ink::Codes)
            continue;
        const QString text = QString::fromUtf16(print.text);
        // A label 100 pixels wide leaves 94 for its text: an advance of 94 fits, 95 is reported.
        if (QFontMetrics(inkFont(print.ink)).horizontalAdvance(text) > textArea(print).width())
            found.append(text);
    }
    return found;
}

} // namespace plenora::kit
