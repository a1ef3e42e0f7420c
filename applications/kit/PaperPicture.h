#pragma once

#include <QPixmap>
#include <QSize>
#include <QStringList>

#include <span>

// The pictures of paper forms that the entry screens lay their boxes over:
// the printed titles, labels and code lists of one page, drawn at the size of
// its panel, so that every entry box lies over the field it fills.
namespace plenora::kit {

enum class Ink {
    Title,   // the form's title, large and bold
    Section, // a grey band heading a part of the form
    Label,   // a field's label on a shaded box
    Codes,   // small print: code lists, units, notes
};

// One printed text, in pixels of its panel.
struct PrintedText
{
    int x, y, w, h;
    Ink ink;
    const char16_t *text;
};

QPixmap paperPicture(std::span<const PrintedText> prints, QSize size);

// The titles, section headings and labels among `prints` whose text does not
// fit its box on one line, in the font paperPicture() draws it with: the
// picture would wrap it onto a second line that the box cuts off. Small print
// (Ink::Codes) may wrap. Empty when every one fits.
QStringList overflowingTexts(std::span<const PrintedText> prints);

} // namespace plenora::kit
