#pragma once

#include <QPixmap>
#include <QSize>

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

} // namespace plenora::kit
