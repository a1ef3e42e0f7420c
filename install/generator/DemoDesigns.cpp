/*
 * Supplies two fixed sample sets: one design of eleven lines as an operator would enter it, and
 * the rows of designs that look already saved. The saved designs are held as compact literals and
 * turned into table rows on demand. One pass over them fills a base table with a row per plan and
 * a detail table with a row per product line. The category picks which plans are taken, so two
 * calls, one per category, are needed to get every plan. The design's name is the ID in both
 * tables and both categories and ties the rows together.
 */
#include "install/generator/DemoDesigns.h"

namespace install {

// The main contract comes first and its riders follow. The texts have to equal the product and
// kata names and the terms of the demo catalogue, so renaming a product there means changing it
// here too. The first three lines carry the death benefit: 1000 + 1000 + 500 = 2500. The two
// accident covers come to 1000 + 500 = 1500. The list is built on the first call and shared by
// later ones.
const QList<DesignLine> &elevenLineDesign()
{
    // The ordinary death benefit of main and term riders reaches the 2,500万
    // that whole life with a term rider needs; the accident covers stay within
    // it, the hospital riders share the accident hospital rider's term and daily
    // amount, and the care benefit follows the care cover's payment term. The
    // decreasing-term rider is left out: it excludes the care covers.
    // clang-format off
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
    // clang-format on
    return design;
}

namespace {

// One product line in the order of the columns from HOKENKIND to KINGAKU. The initialisers are
// positional and every field has the same type, so swapped values would still compile. Unlike in
// DesignLine, the sum carries its unit or wording, as in "100万" or "技術料".
struct SavedRow
{
    const char16_t *kind;
    const char16_t *type;
    const char16_t *term;
    const char16_t *hara;
    const char16_t *sum;
    const char16_t *premium;
};

// Plan 1 belongs to the "InsurancePlan" rows, plans 2 and 3 to "InsuranceSetPlan".
struct SavedPlan
{
    int setPlan; // 1 to 3
    QList<SavedRow> rows;
    // Written out, not computed, so it has to be kept equal to the sum of the row premiums: 1,840
    // + 370 = 2,210 in the first design.
    const char16_t *total;
};

// The age is stored beside the birthday and must fit the fixed calculation date 2026/07/01 of the
// base row: born 1986/09/15 gives 39, as that year's birthday is still to come.
struct SavedDesign
{
    const char16_t *id;
    const char16_t *stamp;
    const char16_t *birthday;
    int age;
    int sex;
    const char16_t *bunya;
    const char16_t *toolId;
    QList<SavedPlan> plans;
};

// Premiums as the demo rates gave them when the designs were made.
const QList<SavedDesign> &savedDesigns()
{
    // clang-format off
    static const QList<SavedDesign> designs = {
        {u"見本 セットプラン", u"2026/06/10 09:30:00", u"1971/01/01", 55, 1, u"3", u"MKT1102",
         {{1,
           {{u"ガン治療保険", u"基本型", u"10年", u"10年", u"100万", u"1,840"},
            {u"上皮内新生物治療給付特約", u"基本型", u"10年", u"10年", u"100万", u"370"}},
           u"2,210"},
          {2, {{u"患者申出療養給付＜ひろがり療養サポート＞", u"基本型", u"5年", u"5年", u"技術料", u"149"}}, u"149"},
          {3, {{u"重症化予防支援＜はやめケアサポート＞", u"基本型", u"終身", u"終身", u"10万", u"1,020"}}, u"1,020"}}},
        {u"見本 販売終了", u"2026/06/11 14:00:00", u"1966/04/01", 60, 1, u"3", u"MKT1102",
         {{1,
           {{u"ガン治療保険", u"基本型", u"10年", u"10年", u"100万", u"2,790"},
            {u"ガン先進医療給付特約", u"基本型", u"10年", u"10年", u"技術料", u"110"}},
           u"2,900"}}},
        {u"見本 旧商品名", u"2026/06/12 16:45:00", u"1986/09/15", 39, 2, u"1", u"MKT1101",
         {{1, {{u"無配当終身保険", u"基本型", u"終身", u"60歳", u"1,000万", u"21,440"}}, u"21,440"}}},
    };
    // clang-format on
    return designs;
}

// Reads up to the terminating zero, so it must be given a null-terminated literal and not a null
// pointer.
QString text(const char16_t *s) { return QString::fromUtf16(s); }

} // namespace

// Yields three base and five detail rows for the plain category, and two of each for the set
// plans, which only the first design has.
DatabaseRows savedDesignRows(const QString &category, const QString &ownerId)
{
    DatabaseRows db{category, QString(), {}};
    // These columns end both detail tables. Their order must match the order in which the values
    // are appended to each detail row below.
    const QStringList rowColumns = {"HOKENKIND", "HOKENTYPE", "HOKENTERM",  "HARAITERM", "HOKENSUM",
                                    "KINGAKU",   "CREATEID",  "CREATEDATE", "UPDATEID",  "UPDATEDATE"};
    // Any category other than "InsuranceSetPlan" gets the plain tables; none is rejected.
    const bool setPlans = category == QLatin1String("InsuranceSetPlan");
    TableRows *base = nullptr;
    TableRows *detail = nullptr;
    if (setPlans) {
        base = &db.table("T_HokenInfoSetPlanBase",
                         {"ID", "SETPLAN", "YURYOU", "HARAIKOMIHOUHOU", "BEFORECNT", "SYOKAISUM", "MAESUM", "HOKENTOT",
                          "BUNYA", "TOOLID", "CREDITCARD", "CREATEID", "CREATEDATE", "UPDATEID", "UPDATEDATE"});
        detail = &db.table("T_HokenInfoSetPlanDetail", QStringList{"ID", "IDXNO", "SETPLAN"} + rowColumns);
    } else {
        base = &db.table("T_HokenInfoBase", {"ID",
                                             "ZOKUGARA",
                                             "KEIYAKUSHANAME",
                                             "KEIYAKUSHANAMEKANA",
                                             "HIHOKENSHANAME",
                                             "HIHOKENSHANAMEKANA",
                                             "SEX",
                                             "BIRTHDAY",
                                             "YEARSOLD",
                                             "CALDATE",
                                             "ZEIRITU",
                                             "YURYOU",
                                             "TEMP1",
                                             "TEMP2",
                                             "HARAIKOMIHOUHOU",
                                             "BEFORECNT",
                                             "SYOKAISUM",
                                             "MAESUM",
                                             "HOKENTOT",
                                             "BUNYA",
                                             "TOOLID",
                                             "CREATEID",
                                             "CREATEDATE",
                                             "UPDATEID",
                                             "UPDATEDATE"});
        detail = &db.table("T_HokenInfoDetail", QStringList{"ID", "IDXNO"} + rowColumns);
    }
    const QString method = QStringLiteral("月払（口座振替）");
    for (const SavedDesign &d : savedDesigns()) {
        const QString id = text(d.id);
        const QString stamp = text(d.stamp);
        for (const SavedPlan &plan : d.plans) {
            // Keeps plan 1 for the plain tables and plans above 1 for the set-plan tables. Plan 2
            // gives true, which differs from false in a plain run, so it is skipped there.
            if ((plan.setPlan > 1) != setPlans)
                continue;
            const QString total = text(plan.total);
            if (setPlans) {
                // Values are matched to columns by position alone. The total goes in twice, as
                // SYOKAISUM and HOKENTOT, and the same stamp marks creation and update.
                base->addRow({id, plan.setPlan, QStringLiteral("標準"), method, QStringLiteral("0"), total,
                              QStringLiteral("0"), total, text(d.bunya), text(d.toolId), 0, ownerId, stamp, ownerId,
                              stamp});
            } else {
                // The names as the store masks them.
                base->addRow({id,
                              QStringLiteral("本人"),
                              QStringLiteral("見ｘ太ｘ"),
                              QStringLiteral("ﾐxﾎxﾀx"),
                              QStringLiteral("見ｘ太ｘ"),
                              QStringLiteral("ﾐxﾎxﾀx"),
                              d.sex,
                              text(d.birthday),
                              d.age,
                              QStringLiteral("2026/07/01"),
                              QStringLiteral("33.8"),
                              QStringLiteral("標準"),
                              0,
                              QStringLiteral("なし"),
                              method,
                              QStringLiteral("0"),
                              total,
                              QStringLiteral("0"),
                              total,
                              text(d.bunya),
                              text(d.toolId),
                              ownerId,
                              stamp,
                              ownerId,
                              stamp});
            }
            int idx = 0;
            for (const SavedRow &r : plan.rows) {
                QVariantList row = {id, idx++};
                // Goes in third place, between IDXNO and HOKENKIND, because only the set-plan
                // detail table has the SETPLAN column.
                if (setPlans)
                    row << plan.setPlan;
                row << text(r.kind) << text(r.type) << text(r.term) << text(r.hara) << text(r.sum) << text(r.premium)
                    << ownerId << stamp << ownerId << stamp;
                detail->addRow(row);
            }
        }
    }
    return db;
}

} // namespace install
