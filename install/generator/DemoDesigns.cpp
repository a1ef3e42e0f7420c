#include "install/generator/DemoDesigns.h"

namespace install {

const QList<DesignLine> &elevenLineDesign()
{
    // The ordinary death benefit of main and term riders reaches the 2,500万
    // that whole life with a term rider needs; the accident covers stay within
    // it, the hospital riders share the accident hospital rider's term and daily
    // amount, and the care benefit follows the care cover's payment term. The
    // decreasing-term rider is left out: it excludes the care covers.
    static const QList<DesignLine> design = {
        {QStringLiteral("終身保険"), QStringLiteral("基本型"), QStringLiteral("終身"), QStringLiteral("60歳"), QStringLiteral("1000")},
        {QStringLiteral("非更新型定期保険特約"), QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"), QStringLiteral("1000")},
        {QStringLiteral("逓増定期特約(08)"), QStringLiteral("5倍型"), QStringLiteral("10年"), QStringLiteral("10年"), QStringLiteral("500")},
        {QStringLiteral("災害割増特約"), QStringLiteral("基本型"), QStringLiteral("終身"), QStringLiteral("60歳"), QStringLiteral("1000")},
        {QStringLiteral("傷害特約"), QStringLiteral("基本型"), QStringLiteral("終身"), QStringLiteral("60歳"), QStringLiteral("500")},
        {QStringLiteral("災害入院特約"), QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"), QStringLiteral("5000")},
        {QStringLiteral("疾病入院特約"), QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"), QStringLiteral("5000")},
        {QStringLiteral("成人病入院特約"), QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"), QStringLiteral("5000")},
        {QStringLiteral("介護終身保険特約(CVあり)"), QStringLiteral("基本型"), QStringLiteral("終身"), QStringLiteral("60歳"), QStringLiteral("300")},
        {QStringLiteral("介護終身給付特約"), QStringLiteral("基本型"), QStringLiteral("終身"), QStringLiteral("60歳"), QStringLiteral("300")},
        {QStringLiteral("先進医療給付特約(12)"), QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"), QString()},
    };
    return design;
}

} // namespace install
