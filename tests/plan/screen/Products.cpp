/*
 * Fills a fixture with three products, two in the list of group 3 and one in the list of group 1,
 * through plain insert calls. A product is added before its kata and terms, because those rows are
 * written under the code that the add call registers. The riders come from one local table and go
 * through a single loop, so they differ just in code, name, unit and position.
 */
#include "Products.h"

#include "ScreenFixture.h"

void addCascadeProducts(ScreenFixture &f)
{
    const QString wu1 = QStringLiteral("入院保障保険（終身型 09）");
    f.addMainProduct("3", "WU1", wu1, 1, 1);
    f.addKata("WU1", "A", QStringLiteral("無事故割引なし"), 1);
    f.addKata("WU1", "B", QStringLiteral("無事故割引あり"), 2);
    f.addMainTerms("WU1", "A", QStringLiteral("終身"), QStringLiteral("60歳"), 1);
    f.addMainTerms("WU1", "A", QStringLiteral("終身"), QStringLiteral("終身"), 2);
    f.addMainTerms("WU1", "B", QStringLiteral("終身"), QStringLiteral("終身"), 1);

    struct Rider
    {
        const char *code;
        const char16_t *name;
        int unit;
    };
    // clang-format off
    const Rider riders[] = {
        {"H72", u"先進医療給付特約(12)", 1}, {"HP1", u"女性疾病入院特約", 1}, {"HL1", u"入院一時金特約", 1},
        {"HM3", u"がん診断特約", 10000},     {"HA1", u"手術特約", 1},         {"HB1", u"放射線治療特約", 1},
        {"HT3", u"長期入院特約", 1},
    };
    // clang-format on
    int order = 1;
    // The position in the table becomes the display order, 1 for H72 up to 7 for HT3, so moving an
    // entry changes the list the tests see.
    for (const Rider &r : riders) {
        const QString code = QString::fromLatin1(r.code);
        f.addRider("3", "WU1", code, QString::fromUtf16(r.name), order++, r.unit);
        f.addKata(code, "A", QStringLiteral("基本型"), 1);
        // Rider terms follow the main contract's payment term.
        for (const char16_t *hara : {u"60歳", u"終身"})
            f.addRiderTerms("WU1", "A", QStringLiteral("終身"), QString::fromUtf16(hara), code, "A",
                            QStringLiteral("終身"), QString::fromUtf16(hara), 1);
        // Kata B of the main product has just one payment term, so a rider ends up with three term
        // rows: two under kata A and this one.
        f.addRiderTerms("WU1", "B", QStringLiteral("終身"), QStringLiteral("終身"), code, "A", QStringLiteral("終身"),
                        QStringLiteral("終身"), 1);
    }
    // A second kata of HT3 so that its kata list stays open.
    f.addKata("HT3", "B", QStringLiteral("180日型"), 2);

    f.addMainProduct("3", "WQ2", QStringLiteral("限定告知型終身医療 <ピオニア(60日)>"), 2, 1);
    f.addKata("WQ2", "A", QStringLiteral("60日型"), 1);
    f.addMainTerms("WQ2", "A", QStringLiteral("終身"), QStringLiteral("終身"), 1);

    // The display order starts at 1 again because group 1 is written to a different list than
    // group 3.
    f.addMainProduct("1", "WL6", QStringLiteral("終身保険"), 1, 10000);
    f.addKata("WL6", "A", QStringLiteral("基本型"), 1);
    f.addMainTerms("WL6", "A", QStringLiteral("終身"), QStringLiteral("60歳"), 1);
    f.addMainTerms("WL6", "A", QStringLiteral("終身"), QStringLiteral("終身"), 2);
}
