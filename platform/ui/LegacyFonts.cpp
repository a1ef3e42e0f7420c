/*
 * Maps the designs' font names to installed families through one fixed table, used both for direct
 * lookup and for registration with Qt. legacyFont consults it twice, for the weight and for the
 * family, and lookups compare names only after foldName.
 */
#include "platform/ui/LegacyFonts.h"

namespace platform::ui {

namespace {

QString foldName(const QString &name)
{
    // NFKC turns full-width letters and the ideographic space into half-width ones, so "ＭＳ Ｐゴシック"
    // and "ms pゴシック" fold to the same string.
    return name.normalized(QString::NormalizationForm_KC).simplified().toCaseFolded();
}

} // namespace

const std::vector<FontSubstitute> &fontSubstitutes()
{
    // IPA fonts from Debian: a proportional and a fixed-pitch Gothic.
    static const std::vector<FontSubstitute> table{
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"), false},
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"), false},
        // A heavy display Gothic: the Gothic drawn bold.
        {QStringLiteral("HG創英角ゴシックUB"), QStringLiteral("IPAGothic"), true},
        {QStringLiteral("Arial"), QStringLiteral("IPAPGothic"), false},
    };
    return table;
}

QString substituteFontFamily(const QString &legacyFamily)
{
    const QString wanted = foldName(legacyFamily);
    for (const FontSubstitute &s : fontSubstitutes()) {
        if (foldName(s.legacyFamily) == wanted)
            return s.family;
    }
    return legacyFamily;
}

void installFontSubstitutions()
{
    for (const FontSubstitute &s : fontSubstitutes()) {
        // The name as written and in half-width letters ("MS Pゴシック").
        for (const QString &name : {s.legacyFamily, s.legacyFamily.normalized(QString::NormalizationForm_KC)}) {
            QFont::removeSubstitutions(name);
            QFont::insertSubstitution(name, s.family);
        }
    }
}

QFont legacyFont(const QString &legacyFamily, double pointSize, bool bold)
{
    bool heavy = false;
    const QString wanted = foldName(legacyFamily);
    for (const FontSubstitute &s : fontSubstitutes()) {
        if (foldName(s.legacyFamily) == wanted)
            heavy = s.bold;
    }
    QFont font(substituteFontFamily(legacyFamily));
    font.setPointSizeF(pointSize);
    // The table can only add weight: HG創英角ゴシックUB comes out bold even when `bold` is false.
    font.setBold(bold || heavy);
    return font;
}

QFont formFont(double pointSize, bool bold) { return legacyFont(QStringLiteral("ＭＳ Ｐゴシック"), pointSize, bold); }

} // namespace platform::ui
