#pragma once

#include "platform/excel/Constants.h"

#include <QRgb>
#include <QString>

namespace platform::excel {

// The font of a cell.
struct FontFormat
{
    QString name = QStringLiteral("IPAPGothic");
    double size = 11.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QRgb color = 0; // 0: automatic (black)
    bool operator==(const FontFormat &) const = default;
};

// One edge of a cell's border.
struct BorderLine
{
    LineStyle style = LineStyle::None;
    BorderWeight weight = BorderWeight::Thin;
    QRgb color = 0; // 0: automatic
    bool operator==(const BorderLine &) const = default;
};

// Everything that styles one cell: number format, font, fill, borders, alignment and
// the protection flags. Workbooks keep each distinct format once (StyleTable).
struct CellFormat
{
    QString numberFormat = QStringLiteral("General");
    FontFormat font;
    QRgb fill = 0; // 0: no fill, otherwise a solid fill of this colour
    BorderLine left, right, top, bottom;
    HAlign horizontal = HAlign::General;
    VAlign vertical = VAlign::Center;
    bool wrapText = false;
    bool shrinkToFit = false;
    bool locked = true;
    bool formulaHidden = false;
    bool operator==(const CellFormat &) const = default;

    // A text that is equal for equal formats (the interning key), with the number
    // format and the font's name by their ids in the style table (StyleTable::textId):
    // a number format of megabytes makes no key of megabytes.
    QString key(int numberFormatId, int fontNameId) const;
};

// True when a number format shows dates or times ("yyyy/m/d", "ggge年m月d日", "h:mm").
bool isDateFormat(const QString &numberFormat);

} // namespace platform::excel
