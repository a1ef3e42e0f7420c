#pragma once

#include <QFont>
#include <QString>

#include <vector>

namespace platform::ui {

// The fonts the form designs and templates name, and the installed font that
// stands in for each.
struct FontSubstitute
{
    QString legacyFamily; // as the designs write it, "ＭＳ Ｐゴシック"
    QString family;       // the installed family, "IPAPGothic"
    bool bold;            // the stand-in is drawn bold (for heavy faces)
};

// The substitution table.
const std::vector<FontSubstitute> &fontSubstitutes();

// The installed family for a legacy family name. Names are compared after
// width folding (full-width letters and spaces equal half-width ones) and
// without regard to case; an unknown name is returned unchanged.
QString substituteFontFamily(const QString &legacyFamily);

// Registers the table with Qt's font matching, so that QFont("ＭＳ ゴシック")
// draws with the stand-in. Safe to call more than once.
void installFontSubstitutions();

// A font of the designs: legacy family, size in points, bold.
QFont legacyFont(const QString &legacyFamily, double pointSize, bool bold = false);

// The forms' own face, "ＭＳ Ｐゴシック", at `pointSize` (the family every
// form design of the system writes).
QFont formFont(double pointSize, bool bold = false);

} // namespace platform::ui
