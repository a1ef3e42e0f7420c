/*
 * Builds the catalogue of demo products in memory and looks products up in it by code. Main
 * contracts come first, then products kept only for their rates, then riders, which name the codes
 * of the main contracts they attach to. The list is built once, on first use, and then shared
 * read-only by all callers. The demo data writer walks it and writes one rate database per entry,
 * so adding an entry here adds a database. Codes and names are also used as text elsewhere, among
 * them the sample designs.
 */
#include "install/generator/ProductDefinition.h"

// The catalogue names only the fields that differ from their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace install {

namespace {

// Pairs one insurance term with several payment terms, keeping their order: "終身" with {"60歳",
// "終身"} gives whole life paid to 60 and whole life paid for life. An empty list of payment terms
// gives no pairs.
QList<TermSpec> sameTerms(const QString &hoki, const QStringList &haras)
{
    QList<TermSpec> terms;
    for (const QString &hara : haras)
        terms.append({hoki, hara});
    return terms;
}

// Level terms: the premium is paid over the whole insurance term.
QList<TermSpec> levelTerms(const QStringList &hokis)
{
    // Each text is used twice, so "10年" becomes a term of 10 years paid for 10 years.
    QList<TermSpec> terms;
    for (const QString &hoki : hokis)
        terms.append({hoki, hoki});
    return terms;
}

const QStringList kLifeRiders = {"TW1", "TZ1", "DR2", "AD2", "DM2", "HA2", "HB2", "HE2", "CB4", "CC4", "CF4"};

// Designated initialisers must follow the order in which ProductSpec declares its fields, so a new
// field in an entry has to go in its declared place. Kata entries are positional instead: code,
// name, rule, factor, then an age, a number of years and a list of further codes where they are
// needed.
QList<ProductSpec> buildProducts()
{
    QList<ProductSpec> p;
    // Every product whose katas use this rule also sets cashValue. Keep the two together when
    // adding one.
    const QString wl = QStringLiteral("9_3_4_WL");
    // Shared by the level term covers TE1, TN1, DI2, LU1 and TW1, which have a cash value, and by
    // the decreasing rider DR2, which has none.
    const QString tp = QStringLiteral("Kaho_2_3_TP");
    // No product using this rule or the next one sets cashValue.
    const QString expense = QStringLiteral("9_3_5");
    const QString medical = QStringLiteral("9_3_6_2");

    // Life products (product group 1), in display order.
    p.append({.code = "WK3",
              .name = "終身保険 (低CV型付)",
              .risk = Risk::Death,
              .katas = {{"A", "55歳低CV型", wl, 1.0, 55},
                        {"B", "60歳低CV型", wl, 1.0, 60},
                        {"C", "65歳低CV型", wl, 1.0, 65},
                        {"D", "70歳低CV型", wl, 1.0, 70},
                        {"E", "75歳低CV型", wl, 1.0, 75},
                        {"F", "80歳低CV型", wl, 1.0, 80},
                        {"U", "15年低CV型", wl, 1.0, 0, 15},
                        {"V", "20年低CV型", wl, 1.0, 0, 20}},
              .terms = sameTerms("終身", {"60歳", "65歳", "70歳", "15年", "20年", "終身"}),
              .minSumYen = 3000000,
              .defaultSum = 500,
              .cashValue = true,
              .maturityAtEnd = true,
              .highAmountBands = true,
              .hyojiJyun = 1,
              .haraizumi = true,
              .haraikatahenko = true,
              .shokirisk = true});
    // The plain whole-life contract, with a single kata that takes the default factor. It is the
    // main contract of the eleven-line sample design, and H72 accepts it but not WK3. The default
    // sum counts units of 10,000 yen: 500 is 5,000,000 yen, above the minimum of 2,000,000.
    p.append({.code = "WL6",
              .name = "終身保険",
              .risk = Risk::Death,
              .katas = {{"A", "基本型", wl}},
              .terms = sameTerms("終身", {"10年", "15年", "20年", "60歳", "65歳", "終身"}),
              .minSumYen = 2000000,
              .defaultSum = 500,
              .cashValue = true,
              .maturityAtEnd = true,
              .highAmountBands = true,
              .hyojiJyun = 2,
              .haraizumi = true,
              .haraikatahenko = true,
              .shokirisk = true});
    {
        // Three pairs paid over the full term, then four with shorter payment, seven in all.
        // Payment to 60 is offered only with the term to 90, and payment to 70 only with the term
        // to 95.
        QList<TermSpec> terms = levelTerms({"90歳", "95歳", "99歳"});
        terms.append(TermSpec{"90歳", "60歳"});
        terms.append(TermSpec{"90歳", "65歳"});
        terms.append(TermSpec{"95歳", "65歳"});
        terms.append(TermSpec{"95歳", "70歳"});
        const QString ltpa = QStringLiteral("Ltpa");
        // The katas are listed by rising age, 54 to 70, and then by years, which is why the code
        // letters are out of order. The fifth value repeats the age in the name and the sixth the
        // years, and they have to agree with it. At the highest entry age, 75, the shortest term
        // still runs 90 - 75 = 15 years, more than minYears.
        p.append({.code = "LT4",
                  .name = "低払いもどし金型定期保険<LTTP>",
                  .risk = Risk::Death,
                  .katas = {{"M", "54歳低CV型", ltpa, 1.0, 54},
                            {"A", "55歳低CV型", ltpa, 1.0, 55},
                            {"E", "59歳低CV型", ltpa, 1.0, 59},
                            {"B", "60歳低CV型", ltpa, 1.0, 60},
                            {"F", "64歳低CV型", ltpa, 1.0, 64},
                            {"C", "65歳低CV型", ltpa, 1.0, 65},
                            {"G", "69歳低CV型", ltpa, 1.0, 69},
                            {"D", "70歳低CV型", ltpa, 1.0, 70},
                            {"U", "15年低CV型", ltpa, 1.0, 0, 15},
                            {"V", "20年低CV型", ltpa, 1.0, 0, 20}},
                  .terms = terms,
                  .minAge = 15,
                  .maxAge = 75,
                  .minYears = 10,
                  .minSumYen = 3000000,
                  .defaultSum = 1000,
                  .cashValue = true,
                  .highAmountBands = true,
                  .hyojiJyun = 3,
                  .nenkinbaraiiko = true,
                  .haraikatahenko = true,
                  .shokirisk = true});
    }
    // One of three products, with LU1 and CG2, that name their sales channels. The names have to
    // be among those demoChannels() returns, as each channel is a column of the master tables. Of
    // the riders, only AD2, HA2 and HB2 accept this main contract.
    p.append({.code = "TE1",
              .name = "定期保険",
              .risk = Risk::Death,
              .katas = {{"A", "定期保険", tp}},
              .terms = levelTerms({"10年", "15年", "20年", "30年"}),
              .minSumYen = 3000000,
              .defaultSum = 1000,
              .cashValue = true,
              .channels = {"AG", "CS"},
              .hyojiJyun = 4});
    // The kata factors 5.0 and 3.0 repeat the multiples in the names. The rider TZ1 uses the same
    // risk, rule and factors, but teizo is set here alone. The default of 1000 units is 10,000,000
    // yen, twice the minimum.
    p.append(
        {.code = "TO3",
         .name = "初期低払いもどし金型逓増定期保険",
         .risk = Risk::Increasing,
         .ritsutani = 6,
         .katas = {{"A", "5倍型", "Kaho_2_3_ITP", 5.0, 0, 5}, {"B", "3倍型", "Kaho_2_3_ITP", 3.0, 0, 5}},
         .terms = levelTerms({"10年", "15年", "20年", "25年", "30年", "35年", "40年", "45年", "50年", "90歳", "95歳"}),
         .minAge = 20,
         .maxAge = 70,
         .minYears = 10,
         .minSumYen = 5000000,
         .maxSumYen = 1000000000,
         .defaultSum = 1000,
         .cashValue = true,
         .teizo = true,
         .hyojiJyun = 5,
         .haraizumi = true});
    // Terms in years and terms to an age can count the same number of years: at entry age 30, both
    // "30年" and "60歳" give 30. Code that builds rate keys from this list has to expect such
    // duplicates.
    p.append({.code = "TN1",
              .name = "非更新型定期保険",
              .risk = Risk::Death,
              .katas = {{"A", "非更新型", tp}},
              .terms = levelTerms({"10年", "15年", "20年", "25年", "30年", "60歳", "65歳", "70歳"}),
              .minSumYen = 3000000,
              .defaultSum = 1000,
              .cashValue = true,
              .highAmountBands = true,
              .hyojiJyun = 6,
              .haraizumi = true});
    // Shares its load of 1.35 with DR2, the decreasing rider for the same kind of cover. At the
    // highest entry age, 70, the term to 80 still runs 10 years.
    p.append({.code = "DI2",
              .name = "生活障害保障型定期保険",
              .risk = Risk::Disability,
              .load = 1.35,
              .katas = {{"A", "定額型", tp}},
              .terms = levelTerms({"10年", "15年", "20年", "25年", "30年", "60歳", "65歳", "70歳", "80歳"}),
              .minAge = 15,
              .maxAge = 70,
              .minSumYen = 3000000,
              .defaultSum = 1000,
              .cashValue = true,
              .hyojiJyun = 7,
              .haraizumi = true,
              .haraikatahenko = true,
              .ikkatsumoshikomi = true});
    // The code U stands for the 15-year type here as it does in WK3 and LT4, hence the jump from
    // A. At entry age 80 the term to 80 has 80 - 80 = 0 years left, so the list alone does not say
    // what can be sold; termsAllowed() answers that for an age.
    p.append({.code = "LU1",
              .name = "限定告知型定期保険<ｸﾚｱﾄ>",
              .risk = Risk::Death,
              .load = 1.6,
              .katas = {{"A", "65歳低CV型", tp, 1.0, 65}, {"U", "15年低CV型", tp, 1.0, 0, 15}},
              .terms = levelTerms({"10年", "80歳", "90歳"}),
              .minAge = 40,
              .maxAge = 80,
              .minSumYen = 1000000,
              .maxSumYen = 30000000,
              .defaultSum = 300,
              .cashValue = true,
              .channels = {"AG", "LA", "CCI"},
              .hyojiJyun = 8,
              .haraizumi = true});
    // The only main contract among the life products without cashValue, and DR2 is the only rider
    // that accepts it. The flag nenkinbarai set here is a different field from the nenkinbaraiiko
    // of LT4 and CG2.
    p.append({.code = "TF1",
              .name = "無解約払いもどし金型定期保険<ﾌｫﾙﾃ>",
              .risk = Risk::Death,
              .katas = {{"A", "基本型", "NonCvTeiki"}},
              .terms = levelTerms({"10年", "15年", "20年", "25年", "30年", "60歳", "65歳", "70歳"}),
              .minSumYen = 3000000,
              .defaultSum = 1000,
              .hyojiJyun = 9,
              .nenkinbarai = true,
              .ikkatsumoshikomi = true});

    // Third-sector products (product group 3), in display order: the set-plan
    // products first.
    p.append({.code = "IA1",
              .name = "重症化予防支援＜はやめケアサポート＞",
              .group = 3,
              .risk = Risk::MajorIllness,
              .load = 0.5,
              .katas = {{"3", "基本型", "Kashin_4_100", 1.0, 0, 0, {"0", "1", "2", "4", "5"}}},
              .terms = sameTerms("終身", {"60歳", "終身"}),
              .minAge = 20,
              .maxAge = 70,
              .naikiTaniYen = 10000,
              .minSumYen = 20000,
              .maxSumYen = 200000,
              .defaultSum = 10,
              .setPlans = true,
              .hyojiJyun = 1});
    // Sums are counted in single yen, so the default of 10000 is also the maximum. The other
    // technical-fee covers, H82, H72 and H62, use the same unit, step and limits. The saved set
    // plans 2 and 3 refer to this product and to IA1 by name.
    p.append({.code = "IC1",
              .name = "患者申出療養給付＜ひろがり療養サポート＞",
              .group = 3,
              .risk = Risk::TechnicalFee,
              .load = 0.6,
              .unitYen = 1,
              .katas = {{"A", "基本型", expense}},
              .terms = levelTerms({"5年"}),
              .minYears = 5,
              .naikiTaniYen = 1,
              .minSumYen = 1,
              .maxSumYen = 10000,
              .defaultSum = 10000,
              .koshinAge = 95,
              .renewTerm = 5,
              .setPlans = true,
              .hyojiJyun = 2});
    // The factor rises by 0.05 from type Ⅰ to Ⅳ, and the variants with a doubled first payment add
    // 0.2 to their plain type: Ⅱ型 has 1.05 and its variant 1.25. The only product that sets
    // haraZeroKeys.
    p.append({.code = "CI1",
              .name = "ガン収入保障保険",
              .group = 3,
              .risk = Risk::CancerIncome,
              .katas = {{"A", "Ⅰ型", expense, 1.0},
                        {"B", "Ⅱ型", expense, 1.05},
                        {"C", "Ⅲ型", expense, 1.1},
                        {"D", "Ⅳ型", expense, 1.15},
                        {"E", "Ⅰ型-第1回倍額", expense, 1.2},
                        {"F", "Ⅱ型-第1回倍額", expense, 1.25},
                        {"G", "Ⅲ型-第1回倍額", expense, 1.3},
                        {"H", "Ⅳ型-第1回倍額", expense, 1.35}},
              .terms = levelTerms({"10年", "15年", "20年", "60歳", "65歳", "70歳"}),
              .minAge = 20,
              .maxAge = 70,
              .minSumYen = 600000,
              .maxSumYen = 6000000,
              .defaultSum = 100,
              .haraZeroKeys = true,
              .hyojiJyun = 3});
    // The riders H32, H42 and H82 take their terms from this contract and repeat its minYears,
    // koshinAge and renewTerm. Change those values in all four entries together, or a rider would
    // renew differently from its main contract.
    p.append({.code = "CS3",
              .name = "ガン治療保険",
              .group = 3,
              .risk = Risk::Cancer,
              .load = 10.0,
              .katas = {{"A", "基本型", expense}},
              .terms = levelTerms({"10年"}),
              .minYears = 1,
              .minSumYen = 100000,
              .maxSumYen = 1000000,
              .defaultSum = 50,
              .koshinAge = 90,
              .renewTerm = 10,
              .hyojiJyun = 4});
    // The sum is a daily amount in yen: 3,000 to 30,000 in steps of 1,000. The entries with a
    // daily amount set ritsutani to 3, while the technical-fee covers, which also count in yen,
    // leave it at its default.
    p.append({.code = "WT2",
              .name = "終身医療(09)(CV有) <ルミエルプラス>",
              .group = 3,
              .risk = Risk::Hospital,
              .unitYen = 1,
              .ritsutani = 3,
              .katas = {{"A", "60日型", wl, 1.0}, {"B", "120日型", wl, 1.1}},
              .terms = sameTerms("終身", {"10年", "60歳", "65歳", "終身"}),
              .naikiTaniYen = 1000,
              .minSumYen = 3000,
              .maxSumYen = 30000,
              .defaultSum = 5000,
              .cashValue = true,
              .hyojiJyun = 5,
              .ikkatsumoshikomi = true});
    // Differs from WT2 only in its code, name, display order, rule and missing cash value. Terms,
    // factors and amounts are the same, and the riders that accept one of the two accept the
    // other.
    p.append({.code = "WS2",
              .name = "無解約終身医療(09)(CV無) <ルミエル>",
              .group = 3,
              .risk = Risk::Hospital,
              .unitYen = 1,
              .ritsutani = 3,
              .katas = {{"A", "60日型", medical, 1.0}, {"B", "120日型", medical, 1.1}},
              .terms = sameTerms("終身", {"10年", "60歳", "65歳", "終身"}),
              .naikiTaniYen = 1000,
              .minSumYen = 3000,
              .maxSumYen = 30000,
              .defaultSum = 5000,
              .hyojiJyun = 6,
              .ikkatsumoshikomi = true});
    // The type with a no-accident discount costs 0.95 of the plain one in its factor. The lowest
    // daily amount, 5,000, is also the default, so the default cannot be lowered without lowering
    // the minimum.
    p.append({.code = "WU1",
              .name = "入院保障保険（終身型 09）",
              .group = 3,
              .risk = Risk::Hospital,
              .unitYen = 1,
              .ritsutani = 3,
              .katas = {{"A", "無事故割引なし", expense, 1.0}, {"B", "無事故割引あり", expense, 0.95}},
              .terms = sameTerms("終身", {"60歳", "終身"}),
              .naikiTaniYen = 1000,
              .minSumYen = 5000,
              .maxSumYen = 15000,
              .defaultSum = 5000,
              .hyojiJyun = 7,
              .ikkatsumoshikomi = true});
    // Carries its own riders, H62 and WR3, which no other main contract accepts. All three start
    // at age 40, so a change of the lowest age here concerns the riders as well.
    p.append({.code = "WQ2",
              .name = "限定告知型終身医療 <ピオニア(60日)>",
              .group = 3,
              .risk = Risk::Hospital,
              .load = 1.5,
              .unitYen = 1,
              .ritsutani = 3,
              .katas = {{"A", "60日型", medical, 1.0, 0, 0, {"B"}}},
              .terms = sameTerms("終身", {"60歳", "65歳", "終身"}),
              .minAge = 40,
              .maxAge = 80,
              .naikiTaniYen = 1000,
              .minSumYen = 3000,
              .maxSumYen = 10000,
              .defaultSum = 5000,
              .hyojiJyun = 8});
    // The only product offering a single payment, "一時払", which counts 0 years in the rate keys. At
    // the highest entry age, 75, the payment ages 60 and 65 have already passed, so the pairs on
    // offer depend on the age.
    p.append({.code = "CG2",
              .name = "介護終身保険",
              .group = 3,
              .risk = Risk::Care,
              .katas = {{"A", "基本型", wl}},
              .terms = sameTerms("終身", {"60歳", "65歳", "終身", "一時払"}),
              .minAge = 40,
              .maxAge = 75,
              .minSumYen = 1000000,
              .maxSumYen = 30000000,
              .defaultSum = 300,
              .cashValue = true,
              .maturityAtEnd = true,
              .channels = {"AG", "CS"},
              .hyojiJyun = 9,
              .nenkinbaraiiko = true});
    // A code stands for two katas here, with and without "Ｐ免" in the name, so a kata has to be
    // told apart by its name and not by its code. Together with the extra codes in the last value
    // the entries cover A to H. The 60-day types add 0.1 to the factor of the 30-day ones, and
    // "生習" adds 0.15. Only this product and its rider H72 set waiverRates.
    p.append({.code = "WV2",
              .name = "無解約終身医療(12) <ヴェルナ>",
              .group = 3,
              .risk = Risk::Hospital,
              .unitYen = 1,
              .ritsutani = 3,
              .katas = {{"B", "30日-生習-Ｐ免", medical, 1.05, 0, 0, {"D"}},
                        {"B", "30日-生習", medical, 1.05, 0, 0, {"D"}},
                        {"A", "30日-Ｐ免", medical, 0.9, 0, 0, {"C"}},
                        {"A", "30日-特則なし", medical, 0.9, 0, 0, {"C"}},
                        {"F", "60日-生習-Ｐ免", medical, 1.15, 0, 0, {"H"}},
                        {"F", "60日-生習", medical, 1.15, 0, 0, {"H"}},
                        {"E", "60日-Ｐ免", medical, 1.0, 0, 0, {"G"}},
                        {"E", "60日-特則なし", medical, 1.0, 0, 0, {"G"}}},
              .terms = sameTerms("終身", {"60歳", "65歳", "終身"}),
              .naikiTaniYen = 1000,
              .minSumYen = 5000,
              .maxSumYen = 30000,
              .defaultSum = 5000,
              .waiverRates = true,
              .hyojiJyun = 10});

    // Products kept as rate databases only: the endowment EP1 and the base rates
    // of the accounting rule Wlm03_3 (WM1).
    p.append({.code = "EP1",
              .name = "無配当養老保険(08)",
              .listed = false,
              .risk = Risk::Endowment,
              .katas = {{"A", "基本型", "9_3_4_EN"}},
              .terms = levelTerms({"10年", "15年", "20年", "30年", "60歳", "65歳"}),
              .defaultSum = 500,
              .cashValue = true});
    // Being unlisted does not remove it from the catalogue: demoProducts() still returns it,
    // findDemoProduct() finds it, and its rate database is written like any other. No rider names
    // it as a main contract.
    p.append({.code = "WM1",
              .name = "終身医療(03)",
              .group = 3,
              .listed = false,
              .risk = Risk::Hospital,
              .unitYen = 1,
              .ritsutani = 3,
              .katas = {{"P", "基本型", "Wlm03_3"}},
              .terms = sameTerms("終身", {"10年", "60歳", "65歳", "終身"}),
              .naikiTaniYen = 1000,
              .minSumYen = 3000,
              .maxSumYen = 30000,
              .defaultSum = 5000});

    // Riders of the life products. The accident and hospital riders are
    // limited by the ordinary death benefit of the design, which only the
    // whole-life, LTTP and TE1 covers (and the term riders) count: they attach
    // to those main contracts only.
    auto lifeRider = [](ProductSpec r) {
        // Works on its own copy of the entry, so every life rider is marked as a rider in one
        // place. The group is left as the entry gives it.
        r.main = false;
        return r;
    };
    // The rider form of TN1 with the same risk and rule, but a lower minimum of 1,000,000 yen
    // against 3,000,000. The only entry that sets kogawari.
    p.append(lifeRider({.code = "TW1",
                        .name = "非更新型定期保険特約",
                        .mains = {"WL6", "WK3", "LT4"},
                        .risk = Risk::Death,
                        .katas = {{"A", "基本型", tp}},
                        .terms = levelTerms({"10年", "15年", "20年", "60歳", "65歳"}),
                        .minSumYen = 1000000,
                        .defaultSum = 1000,
                        .cashValue = true,
                        .highAmountBands = true,
                        .kogawari = true}));
    // Entry ages and minYears repeat those of TO3, the main contract with the same kind of risk.
    // Its terms stop at 30 years, where TO3 goes on to 50 years and to ages 90 and 95.
    p.append(lifeRider({.code = "TZ1",
                        .name = "逓増定期特約(08)",
                        .mains = {"WL6", "WK3", "LT4"},
                        .risk = Risk::Increasing,
                        .katas = {{"A", "5倍型", "Kaho_2_3_ITP", 5.0}, {"B", "3倍型", "Kaho_2_3_ITP", 3.0}},
                        .terms = levelTerms({"10年", "15年", "20年", "25年", "30年"}),
                        .minAge = 20,
                        .maxAge = 70,
                        .minYears = 10,
                        .minSumYen = 1000000,
                        .defaultSum = 500,
                        .cashValue = true}));
    // Its terms run to an age only, so the years covered shrink as the entry age rises: at 65, the
    // highest, just the term to 70 has years left, namely 5. The sum moves in steps of 10,000 yen,
    // which is one unit.
    p.append(lifeRider({.code = "DR2",
                        .name = "生活障害保障型逓減定期保険特約",
                        .mains = {"WL6", "WK3", "LT4", "TF1"},
                        .risk = Risk::Decreasing,
                        .load = 1.35,
                        .katas = {{"A", "基本型", tp}},
                        .terms = levelTerms({"60歳", "65歳", "70歳"}),
                        .minAge = 15,
                        .maxAge = 65,
                        .naikiTaniYen = 10000,
                        .minSumYen = 100000,
                        .maxSumYen = 100000000,
                        .defaultSum = 50}));
    // Has no term list of its own. With SameAsMain, offeredTerms() collects the terms of all the
    // main contracts named here, so adding a main contract also widens the terms the rider offers.
    p.append(lifeRider({.code = "AD2",
                        .name = "災害割増特約",
                        .mains = {"WL6", "WK3", "LT4", "TE1"},
                        .risk = Risk::AccidentDeath,
                        .katas = {{"A", "基本型", expense}},
                        .riderTerms = RiderTerms::SameAsMain,
                        .minSumYen = 1000000,
                        .maxSumYen = 50000000,
                        .defaultSum = 500}));
    // Like AD2 in risk, rule and limits, but with a load of 1.2 and without TE1 among its main
    // contracts.
    p.append(lifeRider({.code = "DM2",
                        .name = "傷害特約",
                        .mains = {"WL6", "WK3", "LT4"},
                        .risk = Risk::AccidentDeath,
                        .load = 1.2,
                        .katas = {{"A", "基本型", expense}},
                        .riderTerms = RiderTerms::SameAsMain,
                        .minSumYen = 1000000,
                        .maxSumYen = 50000000,
                        .defaultSum = 500}));
    // One list for the three hospital riders, so that a design can always give them a common term,
    // as the eleven-line sample does.
    const QList<TermSpec> hospitalRiderTerms = levelTerms({"10年", "80歳"});
    // The daily amount moves in steps of 500 yen from 2,000, finer than the 1,000 of the medical
    // main contracts.
    p.append(lifeRider({.code = "HA2",
                        .name = "災害入院特約",
                        .mains = {"WL6", "WK3", "LT4", "TE1"},
                        .risk = Risk::AccidentHospital,
                        .unitYen = 1,
                        .ritsutani = 3,
                        .katas = {{"A", "基本型", expense}},
                        .terms = hospitalRiderTerms,
                        .naikiTaniYen = 500,
                        .minSumYen = 2000,
                        .maxSumYen = 30000,
                        .defaultSum = 5000}));
    // Same limits, terms and main contracts as HA2; what sets it apart is the risk and the load of
    // 0.8.
    p.append(lifeRider({.code = "HB2",
                        .name = "疾病入院特約",
                        .mains = {"WL6", "WK3", "LT4", "TE1"},
                        .risk = Risk::Hospital,
                        .load = 0.8,
                        .unitYen = 1,
                        .ritsutani = 3,
                        .katas = {{"A", "基本型", expense}},
                        .terms = hospitalRiderTerms,
                        .naikiTaniYen = 500,
                        .minSumYen = 2000,
                        .maxSumYen = 30000,
                        .defaultSum = 5000}));
    // Does not accept TE1, unlike the two hospital riders before it.
    p.append(lifeRider({.code = "HE2",
                        .name = "成人病入院特約",
                        .mains = {"WL6", "WK3", "LT4"},
                        .risk = Risk::Hospital,
                        .load = 0.5,
                        .unitYen = 1,
                        .ritsutani = 3,
                        .katas = {{"A", "基本型", expense}},
                        .terms = hospitalRiderTerms,
                        .naikiTaniYen = 500,
                        .minSumYen = 2000,
                        .maxSumYen = 30000,
                        .defaultSum = 5000}));
    // Whole-life care covers attach to the whole-life products only: a term
    // main contract ends before them.
    const QList<TermSpec> careTerms = sameTerms("終身", {"60歳", "65歳", "終身"});
    // Twin of CC4: ages, terms and default sum are equal, but this one uses the expense rule and
    // has no cash value. Neither sets sum limits, so the defaults of ProductSpec apply.
    p.append(lifeRider({.code = "CB4",
                        .name = "介護終身保険特約(CVなし)",
                        .mains = {"WL6", "WK3"},
                        .risk = Risk::Care,
                        .katas = {{"A", "基本型", expense}},
                        .terms = careTerms,
                        .minAge = 20,
                        .maxAge = 70,
                        .defaultSum = 300,
                        .maturityAtEnd = true}));
    // The rule and the cashValue flag change together against CB4. This is the version the
    // eleven-line sample design uses.
    p.append(lifeRider({.code = "CC4",
                        .name = "介護終身保険特約(CVあり)",
                        .mains = {"WL6", "WK3"},
                        .risk = Risk::Care,
                        .katas = {{"A", "基本型", wl}},
                        .terms = careTerms,
                        .minAge = 20,
                        .maxAge = 70,
                        .defaultSum = 300,
                        .cashValue = true,
                        .maturityAtEnd = true}));
    // Uses half the load of a full care cover and, unlike CB4 and CC4, does not set maturityAtEnd.
    // Sharing careTerms lets its payment term follow that of the care cover.
    p.append(lifeRider({.code = "CF4",
                        .name = "介護終身給付特約",
                        .mains = {"WL6", "WK3"},
                        .risk = Risk::Care,
                        .load = 0.5,
                        .katas = {{"A", "基本型", expense}},
                        .terms = careTerms,
                        .minAge = 20,
                        .maxAge = 70,
                        .defaultSum = 300}));

    // Riders of the third-sector products.
    auto rider = [](ProductSpec r) {
        r.main = false;
        // Every rider made here belongs to group 3, even H72, which can also be attached to the
        // life product WL6.
        r.group = 3;
        return r;
    };
    // Its sum has the same limits as that of CS3, 100,000 to 1,000,000 yen. The first saved design
    // holds both at the maximum, "100万".
    p.append(rider({.code = "H32",
                    .name = "上皮内新生物治療給付特約",
                    .mains = {"CS3"},
                    .risk = Risk::Cancer,
                    .load = 2.0,
                    .katas = {{"A", "基本型", expense}},
                    .riderTerms = RiderTerms::SameAsMain,
                    .minYears = 1,
                    .minSumYen = 100000,
                    .maxSumYen = 1000000,
                    .defaultSum = 50,
                    .koshinAge = 90,
                    .renewTerm = 10}));
    // Counts in single yen although CS3 counts in units of 10,000: 5000 here is 5,000 yen a day,
    // while 50 there is 500,000 yen.
    p.append(rider({.code = "H42",
                    .name = "ガン入院給付特約",
                    .mains = {"CS3"},
                    .risk = Risk::Cancer,
                    .load = 20.0,
                    .unitYen = 1,
                    .ritsutani = 3,
                    .katas = {{"A", "基本型", expense}},
                    .riderTerms = RiderTerms::SameAsMain,
                    .minYears = 1,
                    .naikiTaniYen = 1000,
                    .minSumYen = 3000,
                    .maxSumYen = 20000,
                    .defaultSum = 5000,
                    .koshinAge = 90,
                    .renewTerm = 10}));
    // The catalogue name ends in "(12)". The saved design for a discontinued product holds the
    // name without it, so adding an entry under the shorter name would undo that sample.
    p.append(rider({.code = "H82",
                    .name = "ガン先進医療給付特約(12)",
                    .mains = {"CS3"},
                    .risk = Risk::TechnicalFee,
                    .load = 0.5,
                    .unitYen = 1,
                    .katas = {{"A", "基本型", expense}},
                    .riderTerms = RiderTerms::SameAsMain,
                    .minYears = 1,
                    .naikiTaniYen = 1,
                    .minSumYen = 1,
                    .maxSumYen = 10000,
                    .defaultSum = 10000,
                    .koshinAge = 90,
                    .renewTerm = 10}));
    // Used by HU3 and H13. HY1 and HT3 also accept WU1 and write out their own lists, so a new
    // medical main contract has to be added there as well.
    const QStringList medicalMains = {"WT2", "WS2"};
    // Takes its terms from three main contracts. WU1 offers fewer payment terms than WT2 and WS2,
    // so the collected list holds pairs, such as whole life paid for 10 years, that WU1 itself
    // lacks.
    p.append(rider({.code = "HY1",
                    .name = "手術給付特約(09)",
                    .mains = {"WU1", "WT2", "WS2"},
                    .risk = Risk::Surgery,
                    .unitYen = 1,
                    .ritsutani = 3,
                    .katas = {{"A", "基本型", expense}},
                    .riderTerms = RiderTerms::SameAsMain,
                    .naikiTaniYen = 1000,
                    .minSumYen = 3000,
                    .maxSumYen = 30000,
                    .defaultSum = 5000}));
    // Keeps a 10-year term of its own, although its main contracts are whole-life covers. It is
    // the only entry with premiumIsRate, and unlike H82 and H62 it sets neither koshinAge nor
    // renewTerm.
    p.append(rider({.code = "H72",
                    .name = "先進医療給付特約(12)",
                    .mains = {"WV2", "WU1", "WT2", "WS2", "WL6"},
                    .risk = Risk::TechnicalFee,
                    .unitYen = 1,
                    .katas = {{"A", "基本型", expense}},
                    .terms = levelTerms({"10年"}),
                    .minYears = 10,
                    .naikiTaniYen = 1,
                    .minSumYen = 1,
                    .maxSumYen = 10000,
                    .defaultSum = 10000,
                    .waiverRates = true,
                    .premiumIsRate = true}));
    // A lump sum in units of 10,000 yen on a main contract that counts a daily amount in yen. The
    // default of 100 units is 1,000,000 yen, exactly the minimum.
    p.append(rider({.code = "DH3",
                    .name = "3大疾病保障終身保険特約(12)",
                    .mains = {"WV2"},
                    .risk = Risk::MajorIllness,
                    .katas = {{"A", "基本型", medical}},
                    .riderTerms = RiderTerms::SameAsMain,
                    .minSumYen = 1000000,
                    .maxSumYen = 20000000,
                    .defaultSum = 100}));
    // The name has full-width brackets around 09, where HY1 has half-width ones. Names are
    // compared as text, so the characters have to be kept as they are.
    p.append(rider({.code = "HT3",
                    .name = "生活習慣病入院給付特約（09）",
                    .mains = {"WU1", "WT2", "WS2"},
                    .risk = Risk::Hospital,
                    .load = 0.6,
                    .unitYen = 1,
                    .ritsutani = 3,
                    .katas = {{"A", "無制限型", expense, 1.0}, {"B", "180日型", expense, 0.9}},
                    .riderTerms = RiderTerms::SameAsMain,
                    .naikiTaniYen = 1000,
                    .minSumYen = 3000,
                    .maxSumYen = 30000,
                    .defaultSum = 5000}));
    // Offered for women only. HU3 attaches to WT2 and WS2 and HZ1 to WU1, so no main contract
    // offers both types.
    p.append(rider({.code = "HU3",
                    .name = "女性疾病入院・手術給付特約(Ⅰ型)",
                    .mains = medicalMains,
                    .risk = Risk::WomenHospital,
                    .unitYen = 1,
                    .ritsutani = 3,
                    .katas = {{"A", "基本型", expense}},
                    .riderTerms = RiderTerms::SameAsMain,
                    .naikiTaniYen = 1000,
                    .minSumYen = 3000,
                    .maxSumYen = 30000,
                    .defaultSum = 5000,
                    .femaleOnly = true}));
    // Same amounts as HU3, with a load of 1.2. The brackets in its name are full-width, those of
    // HU3 half-width.
    p.append(rider({.code = "HZ1",
                    .name = "女性疾病入院・手術給付特約（Ⅱ型）",
                    .mains = {"WU1"},
                    .risk = Risk::WomenHospital,
                    .load = 1.2,
                    .unitYen = 1,
                    .ritsutani = 3,
                    .katas = {{"A", "基本型", expense}},
                    .riderTerms = RiderTerms::SameAsMain,
                    .naikiTaniYen = 1000,
                    .minSumYen = 3000,
                    .maxSumYen = 30000,
                    .defaultSum = 5000,
                    .femaleOnly = true}));
    // Shares its main contracts and daily amounts with HU3 but is open to both sexes. Its load of
    // 0.3 is the lowest in the catalogue.
    p.append(rider({.code = "H13",
                    .name = "退院後療養給付特約",
                    .mains = medicalMains,
                    .risk = Risk::Hospital,
                    .load = 0.3,
                    .unitYen = 1,
                    .ritsutani = 3,
                    .katas = {{"A", "基本型", expense}},
                    .riderTerms = RiderTerms::SameAsMain,
                    .naikiTaniYen = 1000,
                    .minSumYen = 3000,
                    .maxSumYen = 30000,
                    .defaultSum = 5000}));
    // Renews every 10 years, so it has its own term list instead of following the whole-life term
    // of WQ2. The lowest entry age repeats that of WQ2, while the highest is left at the default.
    p.append(rider({.code = "H62",
                    .name = "限定告知型先進医療給付特約",
                    .mains = {"WQ2"},
                    .risk = Risk::TechnicalFee,
                    .load = 1.3,
                    .unitYen = 1,
                    .katas = {{"A", "基本型", expense}},
                    .terms = levelTerms({"10年"}),
                    .minAge = 40,
                    .minYears = 10,
                    .naikiTaniYen = 1,
                    .minSumYen = 1,
                    .maxSumYen = 10000,
                    .defaultSum = 10000,
                    .koshinAge = 90,
                    .renewTerm = 10}));
    // A whole-life death cover of the limited-declaration medical product, its
    // sum in units of 10,000 yen like the life products.
    p.append(rider({.code = "WR3",
                    .name = "限定告知型終身保険特約",
                    .mains = {"WQ2"},
                    .risk = Risk::Death,
                    .load = 1.6,
                    .katas = {{"A", "基本型", medical}},
                    .riderTerms = RiderTerms::SameAsMain,
                    .minAge = 40,
                    .maxAge = 80,
                    .naikiTaniYen = 100000,
                    .minSumYen = 500000,
                    .maxSumYen = 3000000,
                    .defaultSum = 100,
                    .maturityAtEnd = true}));
    return p;
}

} // namespace

// The list is built on the first call, which the language makes safe across threads, and it lives
// until the program ends. References and pointers into it therefore stay valid.
const QList<ProductSpec> &demoProducts()
{
    static const QList<ProductSpec> products = buildProducts();
    return products;
}

// Compares the code exactly, including case, and returns null when nothing matches, so callers
// have to check. Riders and unlisted products are found too.
const ProductSpec *findDemoProduct(const QString &code)
{
    // Has to loop by reference: the address returned is that of the element in the shared list,
    // whereas the address of a loop copy would dangle.
    for (const ProductSpec &p : demoProducts()) {
        if (p.code == code)
            return &p;
    }
    return nullptr;
}

} // namespace install
