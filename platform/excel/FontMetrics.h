#pragma once

#include <QString>

// The column unit of a sheet. A column width in the package counts characters of the
// workbook's default font (the font of the Normal style): the width of its widest digit.
// LibreOffice, which renders and prints every workbook of the system, measures that
// digit on its reference device (1/100 mm logic units at 8640 dpi) with the font that
// fontconfig picks for the name, and keeps column widths in whole twips. The engine
// measures the same way, so that shapes anchored to cells print where their points say.
//
//   const int digit = fontMetrics::digitTwips(QStringLiteral("IPAPGothic"), 11); // 138
//   const int column = fontMetrics::columnTwips(10, digit);                       // 1380 = 69 pt
namespace platform::excel::fontMetrics {

// The widest of the digits 0 … 9 as a fraction of the em of the font that fontconfig
// picks for family (its fallback when the family is not installed), read unscaled from
// the font file. 0.5 when no font can be read at all. Cached per family; thread-safe.
double digitEm(const QString &family);

// The width of text set in the font fontconfig picks for family, in ems: the sum of its
// characters' advances (no kerning), as a cell lays out a line of it. A character the font
// lacks counts one em when it is of a wide script (kana, kanji, full-width forms) and half
// one otherwise. Cached per family and character; thread-safe.
//   const double points = fontMetrics::textEm(QStringLiteral("IPAPGothic"), QStringLiteral("年払")) * 7;
double textEm(const QString &family, const QString &text);

// The digit width in twips for the font at a size in points, rounded as the renderer
// rounds it (see above).
int digitTwips(const QString &family, double points);

// A column of width characters in twips.
int columnTwips(double width, int digitTwips);

} // namespace platform::excel::fontMetrics
