/*
 * Computes the rows of the demo databases from the product catalogue and a RateModel and returns
 * them as DatabaseRows. generateDemoDatabase() makes one database by category, generateDemoData()
 * a whole set; both pass a product to generateProductDatabase(), which fills masters, term
 * combinations, sum bands, rates and cash values in turn. termsAllowed() ties these together: it
 * decides at which ages a pair of terms is open, and rateKeys() prices the same pairs. Cells meet
 * their columns by position, so a column list and the code that fills its rows must change
 * together.
 */
#include "install/generator/DemoData.h"

#include "install/generator/OptionData.h"
#include "install/generator/DemoDesigns.h"
#include "install/generator/ReportTables.h"

#include <QMap>
#include <QSysInfo>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace install {

namespace {

const QString kMale = QStringLiteral("M_");
const QString kFemale = QStringLiteral("F_");
const QString kWholeLife = QStringLiteral("終身");
const QString kSingle = QStringLiteral("一時払");
constexpr int kPricingEndAge = 105;

// Payment modes of the rate columns, each with its share of the yearly premium.
struct PaymentMode
{
    // Name without the sex; rateColumns() puts "M_" or "F_" before it.
    QString column;
    // One payment as a share of the yearly premium: at 1.035 / 12 a yearly 12000 becomes 1035 a
    // month.
    double factor;
};
// The order of this list sets both the columns of rateColumns() and the cells of rateCells(), so
// one change here moves both alike.
const QList<PaymentMode> &paymentModes()
{
    // clang-format off
    static const QList<PaymentMode> modes = {
        {"TsukiBaraiPritsu", 1.035 / 12.0},         // ordinary monthly
        {"DantaiATsukiBaraiPritsu", 1.02 / 12.0},   // monthly, group A and collective
        {"DantaiBTsukiBaraiPritsu", 1.03 / 12.0},   // monthly, account transfer and group B
        {"NenBaraiPritsu", 1.0},                    // yearly
        {"HantoshiBaraiPritsu", 0.51},              // half-yearly
        {"DantaiHantoshiBaraiPritsu", 0.505},       // half-yearly, group A and collective
    };
    // clang-format on
    return modes;
}
const QString kSingleColumn = QStringLiteral("IchijiBaraiPritsu");

// Halves go away from zero, as std::round does: 1.23456 at 4 decimals becomes 12345.6, then 12346,
// then 1.2346.
double roundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// One 1 or 0 for each entry of demoChannels(), in that order: {"CS"} gives 0, 1, 0, 0. An empty
// list gives a row that is offered nowhere.
QVariantList channelValues(const QStringList &channels)
{
    QVariantList values;
    for (const QString &c : demoChannels())
        values.append(channels.contains(c) ? 1 : 0);
    return values;
}

// Counterpart of channelValues(): where a table has these columns, its rows must append the
// channel cells at the same place.
QStringList withChannels(QStringList columns)
{
    columns.append(demoChannels());
    return columns;
}

// Keeps the order of `a`. It is used to offer a rider only on channels that its main product has
// too.
QStringList intersect(const QStringList &a, const QStringList &b)
{
    QStringList out;
    for (const QString &c : a) {
        if (b.contains(c))
            out.append(c);
    }
    return out;
}

// The kata codes that carry rates: every kata's own code and its aliases, once.
QStringList rateKataCodes(const ProductSpec &product)
{
    QStringList codes;
    for (const KataSpec &k : product.katas) {
        // Two katas may share an alias; without this test its rates and bands would be written
        // twice.
        if (!codes.contains(k.code))
            codes.append(k.code);
        for (const QString &a : k.aliases) {
            if (!codes.contains(a))
                codes.append(a);
        }
    }
    return codes;
}

// Finds the kata whose load and rules price a code of rateKataCodes(), which may be an alias. An
// unknown code falls back to the first kata, so the product must have at least one. The reference
// points into `product`.
const KataSpec &kataOfCode(const ProductSpec &product, const QString &code)
{
    for (const KataSpec &k : product.katas) {
        if (k.code == code || k.aliases.contains(code))
            return k;
    }
    return product.katas.first();
}

// Code of the cheaper rate kata of sums from 10 000 000 yen.
QString highAmountKata(const QString &code) { return code + QStringLiteral("2"); }
constexpr double kHighAmountFrom = 10000000;
// Sums from kHighAmountFrom up cost 4 % less per unit.
constexpr double kHighAmountDiscount = 0.96;
constexpr double kBandMax = 99999999999.0;

// One rate key of a product line and the terms it is priced with.
struct RateKey
{
    // hokiKey, haraKey and age are what the stored row is looked up by; coverYears and payYears
    // only feed the price. The two can differ: whole life at age 40 has the key 99 but is priced
    // for 65 years.
    int hokiKey;
    int haraKey;
    int age;
    int coverYears;
    int payYears; // 0: single premium
    bool operator<(const RateKey &o) const
    {
        return std::tie(hokiKey, haraKey, age) < std::tie(o.hokiKey, o.haraKey, o.age);
    }
};

// Every key the product's rates must answer: each offered pair of terms at each
// entry age it is offered, and for renewable products the renewal terms at the
// ages a renewal reaches.
QList<RateKey> rateKeys(const ProductSpec &product)
{
    // The map drops repeated keys, so each key gets one row. On a repeat the later entry replaces
    // the earlier one.
    QMap<std::tuple<int, int, int>, RateKey> keys;
    auto add = [&](int hokiKey, int haraKey, int age, int cover, int pay) {
        // These products are looked up without a payment term, so pairs that differ only in
        // payment fall together on one key.
        if (product.haraZeroKeys)
            haraKey = 0;
        keys.insert({hokiKey, haraKey, age}, RateKey{hokiKey, haraKey, age, cover, pay});
    };
    for (const TermSpec &t : offeredTerms(product)) {
        for (int age = product.minAge; age <= product.maxAge; ++age) {
            // The same test marks the open ages in T_NaikiHokenkikan, which keeps the offered
            // terms and the priced keys in step.
            if (!termsAllowed(product, t, age))
                continue;
            // A whole-life cover is priced to the end of the mortality table (age
            // 105), though the rules and projections count it to age 99.
            const int cover = t.hoki.startsWith(kWholeLife) ? kPricingEndAge - age : termRunYears(t.hoki, age);
            // A single premium is passed to the model as 0 payment years. Lifelong payment has to
            // last as long as the cover, so below it takes the extended whole-life figure too.
            int pay = t.hara == kSingle ? 0 : termRunYears(t.hara, age);
            if (t.hara.startsWith(kWholeLife))
                pay = cover;
            // A fixed age turns into years here: "65歳" at age 40 gives the key 25. "一時払" holds no
            // number and gives 0.
            add(termKeyYears(t.hoki, age), termKeyYears(t.hara, age), age, cover, pay);
        }
    }
    if (product.renewTerm > 0) {
        // The premium after renewal is priced at the age ten years on, for the
        // renewal term (IC1: five years; the others ten years, shortened so that
        // cover ends at 90).
        for (int age = product.minAge + 10; age <= 99; ++age) {
            // With a renewal term of 10, age 80 keeps 10 years, since it ends exactly at 90; age
            // 85 gets 5, and age 90 gets 0 and is skipped below.
            int term = product.renewTerm;
            if (product.renewTerm == 10 && age + 10 > 90)
                term = 90 - age;
            if (term < 1 || age + term > 99)
                continue;
            add(term, term, age, term, term);
        }
    }
    // The values come out in the order of the map's key, by cover, payment and then age, so the
    // rows are in the same order on every run.
    QList<RateKey> list = keys.values();
    return list;
}

// Seven key columns, then seven cells for each sex: the six payment modes and the single premium.
// rateCells() has to append its cells in this same order.
QStringList rateColumns()
{
    QStringList columns = {"ShouhinCode", "PritsuyouKataCode", "FamilyTokusokuCode", "RyouritsuTokuyakuCode",
                           "HokenKikan",  "HaraikomiKikan",    "HihokenshaNenrei"};
    for (const QString &sex : {kMale, kFemale}) {
        for (const PaymentMode &m : paymentModes())
            columns.append(sex + m.column);
        columns.append(sex + kSingleColumn);
    }
    return columns;
}

// Like rateColumns() but without the ordinary monthly column, which makes six cells for each sex.
// Rows for it must call rateCells() with withOrdinaryMonthly false.
QStringList sonkinColumns()
{
    QStringList columns = {"ShouhinCode", "PritsuyouKataCode", "FamilyTokusokuCode", "RyouritsuTokuyakuCode",
                           "HokenKikan",  "HaraikomiKikan",    "HihokenshaNenrei"};
    for (const QString &sex : {kMale, kFemale}) {
        for (const PaymentMode &m : paymentModes()) {
            // The whole name is compared, so the group columns that merely end in the same word
            // stay.
            if (m.column != QLatin1String("TsukiBaraiPritsu"))
                columns.append(sex + m.column);
        }
        columns.append(sex + kSingleColumn);
    }
    return columns;
}

// Rate cells of one sex: the premium of each payment mode for `unit` yen of sum
// (NULL where the mode does not apply), times `scale`.
QVariantList rateCells(const RateModel::Price &price, double unit, double scale, bool withOrdinaryMonthly)
{
    QVariantList cells;
    for (const PaymentMode &m : paymentModes()) {
        // Skips the cell of the column that sonkinColumns() leaves out; otherwise the later cells
        // would shift by one.
        if (!withOrdinaryMonthly && m.column == QLatin1String("TsukiBaraiPritsu"))
            continue;
        // With a yearly premium of 0.012 per yen and a unit of 10000, the yearly cell is 120 and
        // the half-yearly one 61.2. A price of zero or less is stored as NULL, so that it does not
        // read as a free cover.
        if (price.annual > 0)
            cells.append(roundTo(price.annual * m.factor * unit * scale, 4));
        else
            cells.append(QVariant());
    }
    if (price.single > 0)
        cells.append(roundTo(price.single * unit * scale, 4));
    else
        cells.append(QVariant());
    return cells;
}

// Cash values are spread over thirteen tables by cover key, each up to its limit: 5 goes to
// CMSTM0006, 6 to 10 to CMSTM0007, 35 to CMSTM0012 and 99 to CMSTM0018. Keys have to stay at 99 or
// below to find a table.
QString cashValueTable(int hokiKey)
{
    static const int upper[] = {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 99};
    for (int i = 0; i < 13; ++i) {
        if (hokiKey <= upper[i])
            return QStringLiteral("CMSTM%1").arg(6 + i, 4, 10, QLatin1Char('0'));
    }
    return QString();
}

// Eight key columns and 99 year columns for each sex, 206 in all, numbered from 00 to 98. The
// first letter of the kata column decides whether the year columns are named Vritsu or Writsu.
QStringList makeCashValueColumns(const QString &kataColumn)
{
    QStringList columns = {"ShouhinCode", kataColumn,       "FamilyTokusokuCode", "RyouritsuTokuyakuCode",
                           "HokenKikan",  "HaraikomiKikan", "HihokenshaNenrei",   "IchijiBaraiFlag"};
    const QString letter =
        kataColumn.startsWith(QLatin1Char('V')) ? QStringLiteral("Vritsu") : QStringLiteral("Writsu");
    for (const QString &sex : {kMale, kFemale}) {
        for (int n = 0; n < 99; ++n)
            columns.append(sex + letter + twoDigits(n));
    }
    return columns;
}

// Both lists are built once and kept, because addRatesAndValues() asks for one with every single
// row.
const QStringList &cashValueColumns(const QString &kataColumn)
{
    static const QStringList cash = makeCashValueColumns(QStringLiteral("WritsuyouKataCode"));
    static const QStringList reserve = makeCashValueColumns(QStringLiteral("VritsuyouKataCode"));
    return kataColumn.startsWith(QLatin1Char('V')) ? reserve : cash;
}

// Values of policy years 1 … 99 (column nn = end of year nn + 1), 0 after the term.
void appendYearValues(QVariantList &row, const QList<double> &values, double scale, int decimals)
{
    row.reserve(row.size() + 99);
    for (int n = 0; n < 99; ++n) {
        // values[0] is passed over: column 00 takes values[1]. For a list of 11 entries column 09
        // takes the last one, and column 10 onward gets 0.
        const int year = n + 1;
        const double v = year < values.size() ? values[year] : 0.0;
        row.append(roundTo(v * scale, decimals));
    }
}

// Share of the premium booked as expense under the prepaid-premium rules, as the
// optimal-setting table keys it: 1 all, 2 half, 3 a third, 4 a quarter.
int expenseShare(const QString &rule, int age, int years)
{
    // Worked through for Kaho_2_3_ITP: age 45 with 25 years gives 95 and 70, share 2; age 50 with
    // 30 years gives 110 and 80, share 3; age 60 with 35 years gives 130 and 95, share 4.
    const int a2k = age + 2 * years;
    const int ak = age + years;
    if (rule == QLatin1String("Kaho_2_3_ITP")) {
        if (!(a2k > 90 && ak > 60))
            return 1;
        // The narrowest condition is tested first. In the opposite order a contract of share 4
        // would already match the test for 3.
        if (a2k > 120 && ak > 80)
            return 4;
        if (a2k > 105 && ak > 70)
            return 3;
        return 2;
    }
    return (a2k > 105 && ak > 70) ? 2 : 1;
}

// Raises the upper limit in T_NaikiHokenkingaku above the product's own maximum for covers whose
// total is a multiple of the sum entered. The initial maximum in the next column stays unscaled.
double maxSumFactor(const ProductSpec &product)
{
    switch (product.risk) {
    case Risk::Increasing:
    case Risk::Decreasing: return 5.0;
    case Risk::CancerIncome: return 50.0;
    default: return 1.0;
    }
}

// Fills the product, kata and sum-limit masters. Each row ends with the channel cells, matching
// withChannels() on the column list.
void addMasters(DatabaseRows &db, const ProductSpec &product)
{
    TableRows &hoken = db.table(
        "T_HyojiHokenshurui",
        withChannels(
            {"ShohinCode", "Name_Hyoji",     "Name_Seishikimeisho", "Hyoji_Default_Sum", "Hyoji_Tani",
             "Naiki_Tani", "Naiki_PTaniNen", "Naiki_PTaniHannen",   "Naiki_PTaniTsuki",  "Date_From",
             "Date_To",    "PKeisanTeizo",   "KogawariShuGassan",   "AgeZero",           "CvSTekiyo",
             "KoshinFlag", "Haraizumi",      "Nenkinbarai",         "Nenkinbaraiiko",    "Haraikatahenko",
             "Gengaku",    "Shokirisk",      "Ikkatsumoshikomi",    "Haraizumi_Minimum", "Shushinhenko_Minimum"}));
    // The cells follow the column list above one by one. KoshinFlag gets koshinAge itself, while
    // its neighbours are plain 1 or 0.
    QVariantList row = {product.code,
                        product.name,
                        QStringLiteral("無配当") + product.name,
                        moneyValue(product.defaultSum),
                        moneyValue(product.unitYen),
                        moneyValue(product.naikiTaniYen),
                        moneyValue(1),
                        moneyValue(1),
                        moneyValue(1),
                        kSaleFrom,
                        kSaleTo,
                        product.teizo ? 1 : 0,
                        product.kogawari ? 1 : 0,
                        product.ageZero ? 1 : 0,
                        product.cvSTekiyo ? 1 : 0,
                        product.koshinAge,
                        product.haraizumi ? 1 : 0,
                        product.nenkinbarai ? 1 : 0,
                        product.nenkinbaraiiko ? 1 : 0,
                        product.haraikatahenko ? 1 : 0,
                        product.gengaku ? 1 : 0,
                        product.shokirisk ? 1 : 0,
                        product.ikkatsumoshikomi ? 1 : 0,
                        moneyValue(paidUpMinimumYen(product)),
                        moneyValue(conversionMinimumYen(product))};
    row.append(channelValues(product.channels));
    hoken.addRow(row);

    TableRows &kata = db.table(
        "T_HyojiKata", withChannels({"ShohinCode", "KataCode", "Name_Hyoji", "Name_Seishikimeisho", "Name_Moshikomisho",
                                     "Hyojijyun", "Date_From", "Date_To", "KeirishoriType"}));
    // Hyojijyun counts from 1 in catalogue order; the extra row for WQ2 and WV2 continues the
    // count.
    int order = 0;
    for (const KataSpec &k : product.katas) {
        QVariantList r = {product.code, k.code, k.name, k.name, k.name, ++order, kSaleFrom, kSaleTo, k.keiri};
        r.append(channelValues(product.channels));
        kata.addRow(r);
    }
    // The accounting split of WQ2 and WV2 follows the rule of kata "0" whatever
    // the line's kata; the row is offered on no channel, so no list shows it.
    if (product.code == QLatin1String("WQ2") || product.code == QLatin1String("WV2")) {
        const QString name = QStringLiteral("（経理処理区分）");
        QVariantList r = {product.code, QStringLiteral("0"),        name, name, name, ++order, kSaleFrom,
                          kSaleTo,      product.katas.first().keiri};
        r.append(channelValues({}));
        kata.addRow(r);
    }

    TableRows &limits = db.table("T_NaikiHokenkingaku",
                                 withChannels({"Age", "Yuryotai_From", "Yuryotai_To", "Date_From", "Date_To",
                                               "Hokenkingaku_Min", "Hokenkingaku_Max", "Hokenkingaku_MaxSaisho"}));
    // The limits are the same at every entry age, but the table holds one row per age, with the
    // age as two-digit text such as "05".
    for (int age = product.minAge; age <= product.maxAge; ++age) {
        QVariantList r = {twoDigits(age),
                          QStringLiteral("0"),
                          QStringLiteral("9"),
                          kSaleFrom,
                          kSaleTo,
                          moneyValue(product.minSumYen),
                          moneyValue(product.maxSumYen * maxSumFactor(product)),
                          moneyValue(product.maxSumYen)};
        r.append(channelValues(product.channels));
        limits.addRow(r);
    }
}

// Fifteen fixed columns, then Age00 to Age99 as open or closed marks, then the channels.
// addTermCombinations() must hand over exactly 100 ages for this.
QStringList naikiKikanColumns()
{
    QStringList columns = {"Shu_ShohinCode", "Shu_KataCode", "Shu_Hokenkikan", "Shu_Haraikomikikan",
                           "ShohinCode",     "KataCode",     "Hokenkikan",     "Haraikomikikan",
                           "Yuryotai_From",  "Yuryotai_To",  "Seibetsu_From",  "Seibetsu_To",
                           "Date_From",      "Date_To",      "Hyojijyun"};
    for (int a = 0; a < 100; ++a)
        columns.append(QStringLiteral("Age") + twoDigits(a));
    return withChannels(columns);
}

// Writes which terms go together, as pairs of a main contract and a line. A main product is paired
// with itself and returns early; a rider is paired with each main product it may be attached to.
void addTermCombinations(DatabaseRows &db, const ProductSpec &product)
{
    TableRows &combos = db.table("T_NaikiHokenkikan", naikiKikanColumns());
    // 2 to 2 limits a row to women; 2 is also the sex code under which the model prices them.
    const int sexFrom = product.femaleOnly ? 2 : 1;
    const int sexTo = product.femaleOnly ? 2 : 3;
    // Shared by all rows of this product through the lambda, so Hyojijyun runs on across main
    // products, katas and terms.
    int order = 0;
    auto addRow = [&](const QString &shuCode, const QString &shuKata, const TermSpec &shuTerms, const QString &kataCode,
                      const TermSpec &terms, const QList<bool> &ages, const QStringList &channels) {
        QVariantList r = {shuCode,
                          shuKata,
                          shuTerms.hoki,
                          shuTerms.hara,
                          product.code,
                          kataCode,
                          terms.hoki,
                          terms.hara,
                          QStringLiteral("0"),
                          QStringLiteral("9"),
                          sexFrom,
                          sexTo,
                          kSaleFrom,
                          kSaleTo,
                          ++order};
        for (bool open : ages)
            r.append(open ? 1 : 0);
        r.append(channelValues(channels));
        combos.addRow(r);
    };
    const QList<TermSpec> terms = offeredTerms(product);
    // Main contracts carry rows for every kata code the calculation may use (the
    // codes IA1 takes by amount, those WQ2 and WV2 take by payment term), so that
    // the term rule finds its row whichever code a line ends up with.
    if (product.main) {
        // The main row of IA1 is checked with the kata code of its list entry
        // as the main contract's and the code its amount maps to as its own:
        // those pairs have rows too.
        QList<std::pair<QString, QString>> pairs;
        // A kata A with the alias B yields the pairs A/A and B/B here, and A/B from the loop
        // below.
        for (const QString &code : rateKataCodes(product))
            pairs.append({code, code});
        for (const KataSpec &k : product.katas) {
            for (const QString &alias : k.aliases) {
                if (!pairs.contains(std::make_pair(k.code, alias)))
                    pairs.append({k.code, alias});
            }
        }
        for (const auto &[shuCode, code] : pairs) {
            for (const TermSpec &t : terms) {
                QList<bool> ages(100, false);
                bool any = false;
                for (int a = 0; a < 100; ++a) {
                    ages[a] = termsAllowed(product, t, a);
                    any = any || ages[a];
                }
                // A combination open at no age gets no row at all.
                if (any)
                    addRow(product.code, shuCode, t, code, t, ages, product.channels);
            }
        }
        return;
    }
    for (const QString &mainCode : product.mains) {
        // A main product that the catalogue does not hold is passed over, as in offeredTerms().
        const ProductSpec *mainProduct = findDemoProduct(mainCode);
        if (!mainProduct)
            continue;
        const QStringList channels = intersect(product.channels, mainProduct->channels);
        // The main contract may carry an alias code, so its aliases get rows too; the rider
        // appears under its own kata codes only.
        for (const QString &mainKata : rateKataCodes(*mainProduct)) {
            for (const TermSpec &mt : offeredTerms(*mainProduct)) {
                for (const KataSpec &k : product.katas) {
                    for (const TermSpec &t : terms) {
                        // These riders copy the main contract, so both texts must be equal. "20年"
                        // and "60歳" do not match, even at age 40, where both run 20 years.
                        if (product.riderTerms == RiderTerms::SameAsMain && (t.hoki != mt.hoki || t.hara != mt.hara))
                            continue;
                        QList<bool> ages(100, false);
                        bool any = false;
                        for (int a = 0; a < 100; ++a) {
                            if (!termsAllowed(product, t, a) || !termsAllowed(*mainProduct, mt, a))
                                continue;
                            // A rider runs and is paid within its main contract.
                            const bool single = t.hara == kSingle;
                            // A single premium goes only with a single premium, both ways round.
                            // The payment comparison below can then leave single payment out.
                            const bool mainSingle = mt.hara == kSingle;
                            if (single != mainSingle)
                                continue;
                            // Checked for each age, since terms to a fixed age shrink: under a
                            // main contract to "60歳" a rider of "20年" is open at age 40 but closed
                            // at 41, where only 19 years are left.
                            if (termRunYears(t.hoki, a) > termRunYears(mt.hoki, a))
                                continue;
                            if (!single && termRunYears(t.hara, a) > termRunYears(mt.hara, a))
                                continue;
                            ages[a] = true;
                            any = true;
                        }
                        if (any)
                            addRow(mainCode, mainKata, mt, k.code, t, ages, channels);
                    }
                }
            }
        }
    }
}

// Maps a kata code and a sum to the kata codes under which rates and cash values are stored.
void addBands(DatabaseRows &db, const ProductSpec &product)
{
    TableRows &bands =
        db.table("CMSTM0031", {"ShouhinCode", "KataCode", "RyouritsuTokuyakuCode", "PritsuyouKataCode",
                               "WritsuyouKataCode", "FamilyTokusokuCode", "Ritsutani", "KowariHanteiSMin",
                               "KowariHanteiSMax", "TekiyouKaishibi", "TekiyouShuuryoubi"});
    for (const QString &code : rateKataCodes(product)) {
        auto band = [&](const QString &rateKata, double from, double to) {
            // Only the rate kata changes with the band. The cash-value kata stays `code`, because
            // addRatesAndValues() writes no cash values under the high-amount code.
            bands.addRow({product.code, code, QStringLiteral("0"), rateKata, code, QStringLiteral("0"),
                          product.ritsutani, moneyValue(from), moneyValue(to), kValidFrom, kValidTo});
        };
        if (product.highAmountBands) {
            // The lower band ends at 9999999 and the upper one starts at 10000000, so a whole-yen
            // sum falls into exactly one.
            band(code, 0, kHighAmountFrom - 1);
            band(highAmountKata(code), kHighAmountFrom, kBandMax);
        } else {
            band(code, 0, kBandMax);
        }
    }
}

// Prices each key once for each sex and kata code, and derives the premium, waiver and cash-value
// rows from that one pair of prices.
void addRatesAndValues(DatabaseRows &db, const ProductSpec &product, const RateModel &model)
{
    // Premiums and cash values are stored per this many yen: a ritsutani of 4 means per 10000.
    // addBands() writes the same exponent beside the band, so a reader can scale them back.
    const double unit = std::pow(10.0, product.ritsutani);
    // These tables stay in use while the loop adds the cash-value tables through db.table(), so
    // the code relies on table() leaving earlier TableRows where they are.
    TableRows &rates = db.table("CMSTM0005", rateColumns());
    // A null pointer means that the product has no such table; the loop tests it before each use.
    TableRows *waiver = product.waiverRates ? &db.table("CMSTM0065", rateColumns()) : nullptr;
    TableRows *sonkin = product.code == QLatin1String("WM1") ? &db.table("T_SonkinRate", sonkinColumns()) : nullptr;
    const QList<RateKey> keys = rateKeys(product);
    const QStringList katas = rateKataCodes(product);

    for (const QString &code : katas) {
        const KataSpec &kata = kataOfCode(product, code);
        for (const RateKey &key : keys) {
            const RateModel::Price male = model.price(product, kata, 1, key.age, key.coverYears, key.payYears);
            const RateModel::Price female = model.price(product, kata, 2, key.age, key.coverYears, key.payYears);
            // Builds a row of rateColumns() layout from the prices at hand. The scale lets the
            // high-amount and waiver rows reuse them without asking the model again.
            auto rateRow = [&](const QString &rateKata, double scale) {
                QVariantList r = {product.code, rateKata, QStringLiteral("0"), QStringLiteral("0"), key.hokiKey,
                                  key.haraKey,  key.age};
                r.append(rateCells(male, unit, scale, true));
                r.append(rateCells(female, unit, scale, true));
                return r;
            };
            rates.addRow(rateRow(code, 1.0));
            if (product.highAmountBands)
                rates.addRow(rateRow(highAmountKata(code), kHighAmountDiscount));
            if (waiver) {
                // Rates with premium waiver cost 5 % more; they are stored a hundred
                // times (H72) or a thousand times (WV2) the premium.
                waiver->addRow(rateRow(code, (product.premiumIsRate ? 100.0 : 1000.0) * 1.05));
            }
            // These rows carry the kata code "P" whatever the line's kata, and are per 1000 yen
            // whatever the product's own unit.
            if (sonkin) {
                QVariantList r = {product.code,
                                  QStringLiteral("P"),
                                  QStringLiteral("0"),
                                  QStringLiteral("0"),
                                  key.hokiKey,
                                  key.haraKey,
                                  key.age};
                r.append(rateCells(male, 1000.0, 1.0, false));
                r.append(rateCells(female, 1000.0, 1.0, false));
                sonkin->addRow(r);
            }

            // The cover key picks the table, so the rows of one product are spread over several.
            const QString table = cashValueTable(key.hokiKey);
            TableRows &cv = db.table(table, cashValueColumns(QStringLiteral("WritsuyouKataCode")));
            QVariantList r;
            r.reserve(8 + 2 * 99);
            // The last key cell marks a single premium. With haraZeroKeys it stays 0, since those
            // products are looked up without regard to payment.
            r << product.code << code << QStringLiteral("0") << QStringLiteral("0") << key.hokiKey << key.haraKey
              << key.age << (key.payYears == 0 && !product.haraZeroKeys ? 1 : 0);
            // Men before women, as makeCashValueColumns() lays the columns out.
            appendYearValues(r, male.cashValue, unit, 4);
            appendYearValues(r, female.cashValue, unit, 4);
            cv.addRow(r);
        }
    }
}

} // namespace

// The order is part of the table layout: withChannels() takes the column names from it and
// channelValues() the cells.
const QStringList &demoChannels()
{
    static const QStringList channels = {"AG", "CS", "LA", "CCI"};
    return channels;
}

// The number of years a term is stored under: "10年" gives 10 at every age, "65歳" gives 25 at age
// 40, and whole life gives 99. Text that does not parse, such as "一時払", gives 0.
int termKeyYears(const QString &term, int age)
{
    if (term.startsWith(kWholeLife))
        return 99;
    if (term.size() < 2)
        return 0;
    bool ok = false;
    // Everything before the last character has to be a number; that last character then says
    // whether it counts years or names an age.
    const int n = term.left(term.size() - 1).toInt(&ok);
    if (!ok)
        return 0;
    if (term.endsWith(QStringLiteral("年")))
        return n;
    // Zero or negative once the entry age has reached the limit: "60歳" at 65 gives -5.
    // termsAllowed() rejects such a payment term, because it needs at least one year.
    if (term.endsWith(QStringLiteral("歳")))
        return n - age;
    return 0;
}

// The years a term really runs, which differs from its key for whole life alone: at age 40 the key
// is 99 and the run 59 years. Use this one to compare terms, the key to find rows.
int termRunYears(const QString &term, int age)
{
    if (term.startsWith(kWholeLife))
        return 99 - age;
    return termKeyYears(term, age);
}

// The rule for whether a pair of terms is open at an entry age. Rate keys, term combinations and
// the recommended settings all ask it, so a change here reaches all three.
bool termsAllowed(const ProductSpec &product, const TermSpec &terms, int age)
{
    if (age < product.minAge || age > product.maxAge)
        return false;
    const int cover = termRunYears(terms.hoki, age);
    // Whole life ends exactly at 99 and therefore passes the second test. A cover of "20年" passes
    // up to age 79.
    if (cover < product.minYears || age + cover > 99)
        return false;
    // Has to come before the payment test: "一時払" counts as 0 years, which the test below would
    // reject.
    if (terms.hara == kSingle)
        return true;
    const int pay = termRunYears(terms.hara, age);
    return pay >= 1 && pay <= cover;
}

// A rider without terms of its own is offered those of all its main products, in the order they
// are first met. Rates have to cover this whole union, as the rider may be attached to any of
// them.
QList<TermSpec> offeredTerms(const ProductSpec &product)
{
    if (product.main || product.riderTerms == RiderTerms::Own)
        return product.terms;
    QList<TermSpec> terms;
    for (const QString &mainCode : product.mains) {
        const ProductSpec *mainProduct = findDemoProduct(mainCode);
        if (!mainProduct)
            continue;
        for (const TermSpec &t : mainProduct->terms) {
            // Two main products often share a pair of terms; it is taken once, judged by the two
            // texts alone.
            const bool known = std::any_of(terms.cbegin(), terms.cend(),
                                           [&](const TermSpec &o) { return o.hoki == t.hoki && o.hara == t.hara; });
            if (!known)
                terms.append(t);
        }
    }
    return terms;
}

// The order of the calls is the order in which the tables are first asked for. All of them add to
// the same `db`.
DatabaseRows generateProductDatabase(const ProductSpec &product, const RateModel &model)
{
    DatabaseRows db{QStringLiteral("ShohinJyoho"), product.code, {}};
    addMasters(db, product);
    addTermCombinations(db, product);
    addBands(db, product);
    addRatesAndValues(db, product, model);
    addOptionRates(db, product, model);
    addProductNotes(db, product);
    addBeneficiaryRules(db, product);
    return db;
}

// Builds the tables that are shared by all products. Where a table belongs to one product, it is
// requested before the product is looked up, so it is there without rows if the catalogue lacks
// the product.
DatabaseRows generateCommonDatabase(const RateModel &model)
{
    DatabaseRows db{QStringLiteral("Kyotsu"), QString(), {}};

    // Increasing-sum factors of the increasing covers.
    QStringList increaseColumns = {"ShouhinCode", "KataCode"};
    for (int n = 0; n <= 64; ++n)
        increaseColumns.append(QStringLiteral("Teizouritsu%1").arg(n));
    TableRows &increase = db.table("CMSTM0023", increaseColumns);
    for (const ProductSpec &p : demoProducts()) {
        if (p.risk != Risk::Increasing)
            continue;
        for (const KataSpec &k : p.katas) {
            QVariantList r = {p.code, k.code};
            // Column n holds the factor of policy year n + 1, so Teizouritsu0 is the first year.
            for (int n = 0; n <= 64; ++n)
                r.append(roundTo(RateModel::increaseFactor(k.load, n + 1), 4));
            increase.addRow(r);
        }
    }

    // Principal rates of the decreasing cover: the yearly amount is paid for the
    // rest of the term, five years at least; elapsed period 0 stands for the whole term.
    TableRows &principal = db.table("CMSTM0025", {"ShouhinCode", "KataCode", "HokenKikan", "HaraikomiKikan",
                                                  "KeikaKikan", "KashuunenkinGenshiritsu"});
    for (const ProductSpec &p : demoProducts()) {
        if (p.risk != Risk::Decreasing)
            continue;
        // rateKeys() gives many ages for one cover; the set keeps each number of years once,
        // renewal terms included.
        QSet<int> years;
        for (const RateKey &key : rateKeys(p))
            years.insert(key.hokiKey);
        QList<int> sorted(years.cbegin(), years.cend());
        // A QSet has no fixed order, so without the sort the rows could change place from run to
        // run.
        std::sort(sorted.begin(), sorted.end());
        for (const KataSpec &k : p.katas) {
            for (int n : sorted) {
                for (int elapsed = 0; elapsed <= n; ++elapsed) {
                    // For 10 years: elapsed 0 gives 10, 1 also gives 10, 4 gives 7, and from 6 on
                    // the floor of 5 holds.
                    const int rate = elapsed == 0 ? n : std::max(5, n - elapsed + 1);
                    principal.addRow({p.code, k.code, n, n, elapsed, double(rate)});
                }
            }
        }
    }

    // Annuity-certain principal rates: class A as the annuity rider prices it;
    // classes B and C (the annuity-payment trials) at the model's interest.
    TableRows &certain = db.table("CMSTM0026", {"HaitouBunrui", "NenkinHoshouKikan", "NenkinGenshiritsu",
                                                "TekiyouKaishibi", "TekiyouShuuryoubi"});
    // The first four class A rates are written out; those for 15 and 20 years come from the model,
    // like all of classes B and C.
    certain.addRow({QStringLiteral("A"), 3, 2.9998, kValidFrom, kValidTo});
    certain.addRow({QStringLiteral("A"), 4, 3.9804, kValidFrom, kValidTo});
    certain.addRow({QStringLiteral("A"), 5, 4.951, kValidFrom, kValidTo});
    certain.addRow({QStringLiteral("A"), 10, 9.6617, kValidFrom, kValidTo});
    certain.addRow({QStringLiteral("A"), 15, roundTo(model.annuityCertain(15), 4), kValidFrom, kValidTo});
    certain.addRow({QStringLiteral("A"), 20, roundTo(model.annuityCertain(20), 4), kValidFrom, kValidTo});
    for (const QString &rateClass : {QStringLiteral("B"), QStringLiteral("C")}) {
        for (int years : {3, 4, 5, 10, 15, 20})
            certain.addRow({rateClass, years, roundTo(model.annuityCertain(years), 4), kValidFrom, kValidTo});
    }
    addCommissionAndAnnuityRates(db, model);

    // Number of prepaid payments against its factor, for 0 to 98.
    TableRows &advance = db.table("CMSTM0028", {"ZennouKaisuu", "Zennouritsu", "TekiyouKaishibi", "TekiyouShuuryoubi"});
    for (int n = 0; n <= 98; ++n)
        advance.addRow({n, roundTo(model.advanceFactor(n), 4), kValidFrom, kValidTo});

    // Size discounts of the increasing-term product, five bands.
    TableRows &discounts =
        db.table("CMSTM0040", {"ShouhinCode", "KijunHokenkin_From", "Pwaribikiritsu", "PritsuTani", "Swaribikiritsu",
                               "SritsuTani", "TekiyouKaishibi", "TekiyouShuuryoubi"});
    for (const ProductSpec &p : demoProducts()) {
        if (!p.teizo)
            continue;
        const double limits[] = {0, 10000000, 20000000, 30000000, 50000000};
        // The discount grows evenly with the band: the third one, from 20000000, has 2 on the
        // premium side and 100 on the sum side, and the first has none.
        for (int i = 0; i < 5; ++i)
            discounts.addRow({p.code, moneyValue(limits[i]), double(i), 2, 50.0 * i, 6, kValidFrom, kValidTo});
    }

    // Reserve rates of WT2, whose death benefit follows its reserve.
    TableRows &reserves = db.table("CMSTM0118", cashValueColumns(QStringLiteral("VritsuyouKataCode")));
    if (const ProductSpec *wt2 = findDemoProduct(QStringLiteral("WT2"))) {
        for (const QString &code : rateKataCodes(*wt2)) {
            const KataSpec &kata = kataOfCode(*wt2, code);
            for (const RateKey &key : rateKeys(*wt2)) {
                const RateModel::Price male = model.price(*wt2, kata, 1, key.age, key.coverYears, key.payYears);
                const RateModel::Price female = model.price(*wt2, kata, 2, key.age, key.coverYears, key.payYears);
                // The single-premium mark is 0 in every row here, unlike in the cash-value tables.
                QVariantList r = {wt2->code, code, QStringLiteral("0"), QStringLiteral("0"), key.hokiKey, key.haraKey,
                                  key.age,   0};
                // Reserves are stored per 1000000 yen with two decimals, cash values per product
                // unit with four.
                appendYearValues(r, male.reserve, 1000000.0, 2);
                appendYearValues(r, female.reserve, 1000000.0, 2);
                reserves.addRow(r);
            }
        }
    }

    // Annuity principal rates of CI1: annuity-certain factors of the guaranteed years.
    TableRows &annuity = db.table("CMSTM0225", {"ShouhinCode", "KataCode", "HaraikomiKikan", "HosyouKikan",
                                                "NenKinKaisiNenrei", "NenkinGenshiritsu_M", "NenkinGenshiritsu_F"});
    // Both sexes get the same factor, as an annuity certain does not depend on survival.
    if (const ProductSpec *ci1 = findDemoProduct(QStringLiteral("CI1"))) {
        auto factor = [&](int years) { return roundTo(model.annuityCertain(years), 4); };
        // Kata E to H are A to D with the first annuity doubled; they share the
        // guarantee periods of their plain kata.
        for (const QString &kata : {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("G")})
            annuity.addRow({ci1->code, kata, 5, 5, 0, factor(5), factor(5)});
        // The guarantee is as long as the payment term, so there is one row per length, with 0 as
        // the start age.
        for (const QString &kata : {QStringLiteral("D"), QStringLiteral("H")}) {
            for (int n = 1; n <= 99; ++n)
                annuity.addRow({ci1->code, kata, n, n, 0, factor(n), factor(n)});
        }
        // As above, but with a row for each start age, one year after the entry age. The age limit
        // leaves long terms to the young: 90 years are listed for entry ages up to 9 at most.
        for (const QString &kata : {QStringLiteral("B"), QStringLiteral("F")}) {
            for (int n = 1; n <= 99; ++n) {
                for (int age = ci1->minAge; age <= ci1->maxAge && age + n <= 99; ++age)
                    annuity.addRow({ci1->code, kata, n, n, age + 1, factor(n), factor(n)});
            }
        }
    }

    // Fixed death-benefit factors: the sum itself, ten times the daily amount for
    // WU1; the cash value is a floor of the whole-life and endowment benefits.
    TableRows &fixed = db.table("T_SRitsu", {"ShohinCode", "KataCode", "SRitsu", "CvTekiyo"});
    for (const ProductSpec &p : demoProducts()) {
        const bool floor =
            p.code == QLatin1String("WL6") || p.code == QLatin1String("WK3") || p.code == QLatin1String("EP1");
        // Alias codes get a row too, so a line finds its factor whichever code it carries.
        for (const QString &code : rateKataCodes(p))
            fixed.addRow({p.code, code, p.code == QLatin1String("WU1") ? 10.0 : 1.0, floor ? 1 : 0});
    }

    // Low cash values during the low-refund period of a kata, per entry age.
    QStringList lowColumns = {"ShohinCode", "KataCode", "AgeFrom", "AgeTo"};
    for (int n = 1; n <= 99; ++n)
        lowColumns.append(QStringLiteral("Teicvritsu") + twoDigits(n));
    TableRows &low = db.table("T_TeiCvRitsu", lowColumns);
    for (const ProductSpec &p : demoProducts()) {
        for (const KataSpec &k : p.katas) {
            if (k.lowCvToAge == 0 && k.lowCvYears == 0)
                continue;
            const double factor = p.risk == Risk::Increasing ? 0.5 : 0.7;
            for (int age = p.minAge; age <= p.maxAge; ++age) {
                // A fixed number of years wins over an end age. With an end age of 60, entry at 45
                // gives 15 low years: columns 01 to 15 hold the reduced factor and 16 to 99 hold
                // 1.
                const int years = k.lowCvYears > 0 ? k.lowCvYears : k.lowCvToAge - age;
                // Someone entering at or after the end age has no low period and gets no row.
                if (years <= 0)
                    continue;
                QVariantList r = {p.code, k.code, age, age};
                for (int n = 1; n <= 99; ++n)
                    r.append(n <= years ? factor : 1.0);
                low.addRow(r);
            }
        }
    }

    // Recommended kata and terms of the increasing covers by expense share: the
    // first offered pair of terms whose accounting rule books that share.
    TableRows &optimal = db.table(
        "T_SaitekiSettei", {"ShohinCode", "SonkinType", "Seibetsu", "Nenrei", "Kata", "Hokenkikan", "Haraikomikikan"});
    // A code that the catalogue does not hold is skipped.
    for (const QString &code : {QStringLiteral("TO3"), QStringLiteral("DI2"), QStringLiteral("TZ1")}) {
        const ProductSpec *p = findDemoProduct(code);
        if (!p)
            continue;
        const KataSpec &kata = p->katas.first();
        // Has to match the shares that expenseShare() can return for the rule: 1 to 4 for this
        // one, 1 and 2 for the others.
        const int shares = kata.keiri == QLatin1String("Kaho_2_3_ITP") ? 4 : 2;
        for (int share = 1; share <= shares; ++share) {
            for (int sex = 1; sex <= 2; ++sex) {
                for (int age = p->minAge; age <= p->maxAge; ++age) {
                    for (const TermSpec &t : p->terms) {
                        if (!termsAllowed(*p, t, age)
                            || expenseShare(kata.keiri, age, termRunYears(t.hoki, age)) != share)
                            continue;
                        // The Kata column takes the kata's name, not its code.
                        optimal.addRow({p->code, share, sex, age, kata.name, t.hoki, t.hara});
                        // Only the first match counts, so the order of the product's terms decides
                        // the recommendation. If no pair gives the share at this age, the row is
                        // missing.
                        break;
                    }
                }
            }
        }
    }
    addPreferredRateNotes(db);
    return db;
}

namespace {

// Builds the selection list of one product group: main products first, then a row for each rider
// under each main product, so a rider may appear several times.
DatabaseRows productList(const QString &category, int group)
{
    DatabaseRows db{category, QString(), {}};
    TableRows &list = db.table("T_Hyoji", [] {
        QStringList c = withChannels({"ShohinMeisho", "ShohinCode", "ShutokuKubun", "ShuShohinCode", "HyojiJyun"});
        // The set columns stand after the channels, so both kinds of row append their channel
        // cells first and these three last.
        c << "Set1"
          << "Set2"
          << "Set3";
        return c;
    }());
    for (const ProductSpec &p : demoProducts()) {
        if (!p.listed || !p.main || p.group != group)
            continue;
        QVariantList r = {p.name, p.code, QStringLiteral("1"), QString(), p.hyojiJyun};
        r.append(channelValues(p.channels));
        // Every main product is offered in Set1; Set2 and Set3 follow its setPlans mark.
        r << 1 << (p.setPlans ? 1 : 0) << (p.setPlans ? 1 : 0);
        list.addRow(r);
    }
    // Riders in catalogue order under each main product they may be attached to.
    for (const ProductSpec &main : demoProducts()) {
        if (!main.listed || !main.main || main.group != group)
            continue;
        // Riders are numbered anew under each main product.
        int order = 0;
        for (const ProductSpec &r : demoProducts()) {
            if (r.main || !r.mains.contains(main.code))
                continue;
            QVariantList row = {r.name, r.code, QStringLiteral("2"), main.code, ++order};
            // A rider is shown only on channels where its main product is sold as well.
            row.append(channelValues(intersect(r.channels, main.channels)));
            row << 1 << 0 << 0;
            list.addRow(row);
        }
    }
    return db;
}

// Fills the choices of the input screens: risk class, rate tables and payment coefficients. Each
// group of channels has exactly one default per category of rate table and one default
// coefficient.
DatabaseRows screenControl()
{
    DatabaseRows db{QStringLiteral("GamenCtrl"), QString(), {}};
    db.table("T_YURYOTAI", {"Yuryotai_Hyojimeisho", "Yuryotai_Code", "Yuryotai_Seishikimeisho"})
        .addRow({QStringLiteral("標準"), QStringLiteral("0"), QStringLiteral("標準体料率")});
    TableRows &tables =
        db.table("T_GAMEN_RYOHYO", withChannels({"Category", "Ryohyo_Hyoji", "Ryohyo_Code", "Default", "Hyojijyun"}));
    // The corporate channel CS (and an agency with Corp.ini) has rate tables
    // and coefficients of its own; the other channels share theirs.
    const QStringList shared = {QStringLiteral("AG"), QStringLiteral("LA"), QStringLiteral("CCI")};
    const QStringList corporate = {QStringLiteral("CS")};
    // clang-format off
    const QList<std::tuple<QString, QString, int, int, QStringList>> rateTables = {
        {"1", "第1分野料率表Ａ", 1, 1, shared},
        {"1", "第1分野料率表Ｂ", 0, 2, shared},
        {"3", "第3分野料率表Ａ", 1, 1, shared},
        {"3", "第3分野料率表Ｂ", 0, 2, shared},
        {"1", "第1分野法人料率表Ａ", 0, 1, corporate},
        {"1", "第1分野法人料率表Ｂ", 1, 2, corporate},
        {"3", "第3分野法人料率表Ａ", 1, 1, corporate},
    };
    // clang-format on
    for (const auto &[category, text, isDefault, order, channels] : rateTables) {
        // The code is derived from category and text by rateTypeCode(), so renaming a rate table
        // here can change its code.
        QVariantList r = {category, text, rateTypeCode(category, text), isDefault, order};
        r.append(channelValues(channels));
        tables.addRow(r);
    }
    TableRows &coefficients =
        db.table("T_GAMEN_SHIKYUJIKEISU", withChannels({"Shikyujikeisu", "Default", "Hyojijyun"}));
    // 1.0 has two rows because its place differs: first for the shared channels, second for the
    // corporate one.
    const QList<std::tuple<double, int, int, QStringList>> values = {
        {1.0, 1, 1, shared}, {1.2, 0, 2, shared}, {1.5, 0, 3, shared}, {0.8, 0, 1, corporate}, {1.0, 1, 2, corporate}};
    for (const auto &[value, isDefault, order, channels] : values) {
        QVariantList r = {moneyValue(value), isDefault, order};
        r.append(channelValues(channels));
        coefficients.addRow(r);
    }
    return db;
}

DatabaseRows multiPerson()
{
    DatabaseRows db{QStringLiteral("Hukusu"), QString(), {}};
    // This list has the single channel column AG, so it does without withChannels().
    TableRows &list = db.table("T_Hyoji", {"ShohinMeisho", "HosyoCode", "AG", "HyojiJyun"});
    // clang-format off
    const QList<std::tuple<QString, QString, int>> rows = {
        {"ガン治療保険", "CT", 1},
        {"終身医療(09)(CV有) <ルミエルプラス>", "09A1", 1},
        {"無解約終身医療(09)(CV無) <ルミエル>", "09A2", 1},
        {"無解約終身医療(12) <ヴェルナ>", "WLM12", 1},
        {"入院保障保険（終身型 09）", "09B", 1},
        {"生活障害保障型定期保険", "DI", 1},
        {"無解約払いもどし金型定期保険<ﾌｫﾙﾃ>", "0CV", 1},
        {"介護終身保険", "NCB", 0},
    };
    // clang-format on
    int order = 0;
    // A product marked 0 stays in the table and still takes a number.
    for (const auto &[name, code, offered] : rows)
        list.addRow({name, code, offered, ++order});
    return db;
}

// Sample agencies. UserData is a kept category, so an update of an existing installation leaves
// the user's own list in place of these rows.
DatabaseRows agencies()
{
    DatabaseRows db{QStringLiteral("UserData"), QString(), {}};
    TableRows &list = db.table("T_DairitenJyoho",
                               {"ID", "Dairitentoriatsukaisha", "Dairitenmei", "Dairitenjyusho", "Dairitendenwabango"});
    list.addRow({3, "青木　一郎", "青葉保険サービス", "東京都千代田区丸の内一丁目1番1号", "03-1234-5678"});
    list.addRow({12, "佐藤　花子", "さくら保険事務所", "大阪府大阪市北区梅田二丁目2番2号", "06-2345-6789"});
    list.addRow({150, "鈴木　次郎", "みどりライフプランニング", "愛知県名古屋市中区栄三丁目3番3号", "052-345-6789"});
    list.addRow({999, "高橋　三郎", "ひかり保険代理店", "福岡県福岡市博多区博多駅前四丁目4番4号", "092-456-7890"});
    return db;
}

} // namespace

// Makes the rows of one database by its T_SYSTEM category. The product code matters for
// ShohinJyoho alone; an unknown code there falls through to the same exception as an unknown
// category.
DatabaseRows generateDemoDatabase(const QString &category, const QString &productCode, const RateModel &model)
{
    if (category == QLatin1String("ShohinJyoho")) {
        if (const ProductSpec *p = findDemoProduct(productCode))
            return generateProductDatabase(*p, model);
    } else if (category == QLatin1String("Kyotsu")) {
        return generateCommonDatabase(model);
    } else if (category == QLatin1String("GamenCtrl")) {
        return screenControl();
    } else if (category == QLatin1String("Tansu1st")) {
        return productList(category, 1);
    } else if (category == QLatin1String("Tansu3rd")) {
        return productList(category, 3);
    } else if (category == QLatin1String("Hukusu")) {
        return multiPerson();
    } else if (category == QLatin1String("UserData")) {
        return agencies();
    } else if (category == QLatin1String("WorkTable")) {
        return generateReportWorkTables();
    } else if (category == QLatin1String("InsurancePlan") || category == QLatin1String("InsuranceSetPlan")) {
        // The host name goes into these rows, so they can differ from machine to machine.
        return savedDesignRows(category, QSysInfo::machineHostName());
    }
    throw std::invalid_argument("no demo database " + category.toStdString() + " " + productCode.toStdString());
}

// One database for each product, riders included, then the shared ones. The saved designs are not
// part of it; they come only through generateDemoDatabase().
QList<DatabaseRows> generateDemoData(const RateModel &model)
{
    QList<DatabaseRows> all;
    for (const ProductSpec &p : demoProducts())
        all.append(generateProductDatabase(p, model));
    all.append(generateCommonDatabase(model));
    all.append(screenControl());
    all.append(productList(QStringLiteral("Tansu1st"), 1));
    all.append(productList(QStringLiteral("Tansu3rd"), 3));
    all.append(multiPerson());
    all.append(agencies());
    all.append(generateReportWorkTables());
    return all;
}

} // namespace install
