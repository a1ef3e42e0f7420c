#include "platform/excel/FontMetrics.h"

#include <QHash>
#include <QList>
#include <QMutex>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace platform::excel::fontMetrics {

namespace {

// The font file and face index fontconfig picks for a family name.
bool matchFont(const QString &family, QByteArray &file, int &index)
{
    // A configuration of our own, destroyed after the match: the library's global one is
    // never freed, which the leak checker of the sanitizer builds reports.
    FcConfig *config = FcInitLoadConfigAndFonts();
    if (!config)
        return false;
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(""));
    if (!pattern) {
        FcConfigDestroy(config);
        return false;
    }
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    bool found = false;
    if (match) {
        FcChar8 *path = nullptr;
        int faceIndex = 0;
        found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path;
        if (found) {
            file = QByteArray(reinterpret_cast<const char *>(path));
            if (FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex) != FcResultMatch)
                faceIndex = 0;
            index = faceIndex;
        }
        FcPatternDestroy(match);
    }
    FcConfigDestroy(config);
    return found;
}

// The advance of each character of text in ems of the font fontconfig picks for family,
// read unscaled; a character the font cannot be read for counts -1.
QList<double> advances(const QString &family, const QList<uint> &characters)
{
    QList<double> result(characters.size(), -1.0);
    QByteArray file;
    int index = 0;
    if (!matchFont(family, file, index))
        return result;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return result;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.constData(), index, &face) == 0) {
        if (face->units_per_EM > 0)
            for (qsizetype i = 0; i < characters.size(); ++i)
                if (FT_Get_Char_Index(face, FT_ULong(characters[i])) != 0
                    && FT_Load_Char(face, FT_ULong(characters[i]), FT_LOAD_NO_SCALE) == 0)
                    result[i] = double(face->glyph->metrics.horiAdvance) / face->units_per_EM;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return result;
}

double measure(const QString &family)
{
    double widest = 0;
    for (double advance : advances(family, {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}))
        widest = std::max(widest, advance);
    return widest > 0 ? widest : 0.5;
}

} // namespace

double digitEm(const QString &family)
{
    static QMutex mutex;
    static QHash<QString, double> cache;
    const QMutexLocker lock(&mutex);
    const auto it = cache.constFind(family);
    if (it != cache.constEnd())
        return it.value();
    const double em = measure(family);
    cache.insert(family, em);
    return em;
}

double textEm(const QString &family, const QString &text)
{
    static QMutex mutex;
    static QHash<QString, QHash<uint, double>> cache; // by family: the advance of each character read
    const QList<uint> characters = text.toUcs4();
    const QMutexLocker lock(&mutex);
    QHash<uint, double> &known = cache[family];
    QList<uint> missing;
    for (uint c : characters)
        if (!known.contains(c) && !missing.contains(c))
            missing.append(c);
    if (!missing.isEmpty()) {
        const QList<double> read = advances(family, missing);
        for (qsizetype i = 0; i < missing.size(); ++i)
            known.insert(missing[i], read[i]);
    }
    double em = 0;
    for (uint c : characters) {
        const double advance = known.value(c);
        // A character the font lacks: a full width for the wide scripts, half for the rest.
        em += advance >= 0 ? advance : (c >= 0x1100 ? 1.0 : 0.5);
    }
    return em;
}

int digitTwips(const QString &family, double points)
{
    // The renderer asks for the font at a height given in twips on a device whose logic
    // unit is 1/100 mm at 8640 dots an inch; the font is set at whole device pixels, the
    // digit measured in whole pixels and converted back to whole logic units.
    constexpr double dpi = 8640.0, logicPerInch = 2540.0;
    const auto round = [](double v) { return std::floor(v + 0.5); };
    const double heightPixels = round(points * 20.0 * dpi / logicPerInch);
    const double digitPixels = round(heightPixels * digitEm(family));
    return std::max(1, int(round(digitPixels * logicPerInch / dpi)));
}

int columnTwips(double width, int digitTwips) { return int(std::floor(width * digitTwips + 0.5)); }

} // namespace platform::excel::fontMetrics
