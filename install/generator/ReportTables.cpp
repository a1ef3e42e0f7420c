#include "install/generator/ReportTables.h"

#include <QSet>

namespace install {

namespace {

// The statements of the intention-grasp sheet, in the template's order:
// 1 death cover, 2 hospital and surgery, 3 illness with lasting care (three
// major illnesses, lifestyle diseases), 4 cancer, 5 savings and surrender
// values, 6 income protection. A product ticks what it is sold for.
struct Statements
{
    bool death = false, medical = false, illness = false, cancer = false, savings = false, income = false;
};

Statements statementsOf(const ProductSpec &product)
{
    Statements s;
    switch (product.risk) {
    case Risk::Death:
    case Risk::Endowment:
    case Risk::Increasing:
    case Risk::AccidentDeath: s.death = true; break;
    case Risk::Disability:
    case Risk::Decreasing:
        s.death = true;
        s.income = true;
        break;
    case Risk::Cancer: s.cancer = true; break;
    case Risk::CancerIncome:
        s.cancer = true;
        s.income = true;
        break;
    case Risk::MajorIllness:
    case Risk::Care: s.illness = true; break;
    default: s.medical = true; break;
    }
    s.savings = product.cashValue;
    return s;
}

QVariantList matrixRow(const QString &code, const QVariant &kata, const Statements &s)
{
    return {code, kata, int(s.death), int(s.medical), int(s.illness), int(s.cancer), int(s.savings), int(s.income)};
}

} // namespace

DatabaseRows generateReportWorkTables()
{
    DatabaseRows db{QStringLiteral("WorkTable"), QString(), {}};
    TableRows &matrix = db.table(QStringLiteral("T_IkouHaakuMatrix"),
                                 {"SyohinCode", "SyohinKata", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6"});
    TableRows &flags =
        db.table(QStringLiteral("T_Ikokakunin"), {"ShohinCode", "KataCode", "Flag01", "Flag02", "Flag03", "Flag04",
                                                  "Flag05", "Flag06", "Flag07", "Flag08", "Flag09"});
    QSet<QString> seen;
    for (const ProductSpec &p : demoProducts()) {
        if (seen.contains(p.code))
            continue;
        seen.insert(p.code);
        const Statements s = statementsOf(p);
        if (p.code == QLatin1String("CI1")) {
            // CI1's variants A (benefit paid as a lump sum) and B (as an income).
            Statements lump = s;
            lump.cancer = true;
            Statements income = lump;
            income.income = true;
            matrix.addRow(matrixRow(p.code, QStringLiteral("A"), lump));
            matrix.addRow(matrixRow(p.code, QStringLiteral("B"), income));
        } else {
            matrix.addRow(matrixRow(p.code, QVariant(), s));
        }
        // Items of the intention-confirmation form: 1 the need, 2 the amount,
        // 3 the term, 4 the premium, 5 savings, 6 medical, 7 riders, 8 special
        // clauses, 9 the payment method. Main products confirm 1 to 4 and 9.
        for (const KataSpec &k : p.katas) {
            QVariantList row = {p.code, k.code};
            for (int n = 1; n <= 9; ++n) {
                bool on = false;
                if (p.main)
                    on = n <= 4 || n == 9 || (n == 5 && p.cashValue) || (n == 6 && !s.death);
                else
                    on = n == 7;
                row << int(on);
            }
            flags.addRow(row);
        }
    }
    // One-page value tables: the first ten years, then every fifth year up to
    // the end of the term, the last year always; as many as the page holds
    // (25 rows of the usual layout, 19 of the long-line layout).
    TableRows &years = db.table(QStringLiteral("T_Hyojinen"), {"Type", "Hokenkikan", "Year", "Row"});
    for (const int type : {25, 19}) {
        for (int term = 1; term <= 99; ++term) {
            QList<int> list;
            for (int y = 1; y <= qMin(term, 10); ++y)
                list << y;
            for (int y = 15; y < term; y += 5)
                list << y;
            if (!list.contains(term))
                list << term;
            while (list.size() > type)
                list.removeAt(list.size() - 2);
            int row = 0;
            for (const int y : list)
                years.addRow({type, term, y, ++row});
        }
    }
    return db;
}

void addProductNotes(DatabaseRows &productDb, const ProductSpec &product)
{
    TableRows &notes = productDb.table(QStringLiteral("T_Mongon"), {"KataCode", "Category", "Date_From", "Date_To",
                                                                    "HyojiJyun", "Mongon1", "Mongon2"});
    if (!product.main)
        return;
    for (const KataSpec &k : product.katas) {
        notes.addRow({k.code, QStringLiteral("Sekkeisho"), 20000101, 20991231, 1, QStringLiteral("※"),
                      QStringLiteral("%1の詳細は「契約概要」「注意喚起情報」をご確認ください。").arg(product.name)});
    }
    // The lines the batch application form prints under the product. The
    // hospital-benefit products begin with their death-benefit clause, which
    // the form completes by the payment term.
    const bool deathClause = product.code == QLatin1String("WU1") || product.code == QLatin1String("WO1");
    QSet<QString> katas;
    for (const KataSpec &k : product.katas) {
        // Two display names of one kata code share its notes.
        if (katas.contains(k.code))
            continue;
        katas.insert(k.code);
        int order = 0;
        if (deathClause)
            notes.addRow({k.code, QStringLiteral("Moshikomisho"), 20000101, 20991231, ++order, QString(),
                          QStringLiteral("死亡保険金の特則：")});
        notes.addRow({k.code, QStringLiteral("Moshikomisho"), 20000101, 20991231, ++order, QString(),
                      QStringLiteral("%1（%2）の保障内容は「契約概要」でご確認ください。").arg(product.name, k.name)});
    }
}

void addBeneficiaryRules(DatabaseRows &productDb, const ProductSpec &product)
{
    TableRows &rules =
        productDb.table(QStringLiteral("T_Uketorinin"), {"ShohinCode", "KataCode", "Hokenkikan", "Haraikomikikan",
                                                         "Date_From", "Date_To", "ShiboUketorinin", "MankiUketorinin"});
    if (!product.main)
        return;
    bool death = false;
    switch (product.risk) {
    case Risk::Death:
    case Risk::Endowment:
    case Risk::Disability:
    case Risk::Decreasing:
    case Risk::Increasing:
    case Risk::AccidentDeath: death = true; break;
    default:
        // The hospital-benefit products pay a death benefit unless paid for life.
        death = product.code == QLatin1String("WU1") || product.code == QLatin1String("WO1");
        break;
    }
    const bool maturity = product.risk == Risk::Endowment;
    QSet<QString> katas;
    for (const KataSpec &k : product.katas) {
        if (katas.contains(k.code))
            continue;
        katas.insert(k.code);
        for (const TermSpec &t : product.terms)
            rules.addRow({product.code, k.code, t.hoki, t.hara, 20000101, 20991231, int(death), int(maturity)});
    }
}

void addPreferredRateNotes(DatabaseRows &commonDb)
{
    TableRows &notes =
        commonDb.table(QStringLiteral("T_YuryotaiMongon"), {"ID", "Category", "HyojiJyun", "Mongon1", "Mongon2"});
    for (int id = 1; id <= 10; ++id) {
        notes.addRow({id, QStringLiteral("Sekkeisho"), 1, QStringLiteral("※"),
                      QStringLiteral("優良体料率は告知および健康状態の確認により適用されます（区分%1）。").arg(id)});
    }
}

} // namespace install
