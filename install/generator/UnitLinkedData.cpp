/*
 * Builds the demo data of a unit-linked product and hands it to an installation writer. The
 * premium is fixed by the term at a pricing return, and the projections then run an account year
 * by year per yen of sum, taking mortality from a RateModel and the assumed return from the keys.
 * rateUnits() scales the results to stored rates, which fill tables whose width depends on the
 * band of the term. All rows are gathered as DatabaseRows before the first insert.
 */
#include "install/generator/UnitLinkedData.h"

#include "install/generator/DemoData.h"
#include "install/generator/ProductDefinition.h"

#include <QSet>

#include <cmath>

namespace install {

namespace {

// Share of the yearly premium that reaches the account, the yearly
// maintenance charge per yen of sum, and the surrender charge of the first
// ten years (per yen of sum, falling by a tenth a year).
constexpr double kInvestedShare = 0.95;
// Used twice: added to the yearly premium and taken from the account each year. On a sum of 1 000
// 000 yen it is 500 yen a year.
constexpr double kMaintenance = 0.0005;
constexpr double kSurrenderCharge = 0.05;
// The return the premium is priced at.
constexpr double kPricingReturn = 0.035;
// The product's rates are per 10 000 yen of sum.
constexpr int kRitsutani = 4;
// The last age a paid-up contract runs to.
constexpr int kLastEndAge = 90;

// Scales a value per yen to a whole rate per 10 000 yen: 0.45678 becomes 4568.
double rateUnits(double perYen) { return std::round(perYen * std::pow(10.0, kRitsutani)); }

// Part of a year the premiums of a payment method earn on average: paid at
// the start of the year, in two halves, or in twelve months.
double investedYears(const QString &paymentCode)
{
    // One half earns a full year and the other six months: (1 + 0.5) / 2 = 0.75.
    if (paymentCode == QLatin1String("03"))
        return 0.75;
    // The twelve payments earn 12/12, 11/12 … 1/12 of a year, on average 78 / 144 = 13/24.
    if (paymentCode == QLatin1String("08"))
        return 13.0 / 24.0;
    return 1.0;
}

// One instalment as a share of the yearly premium. Two halves add up to 1.02 and twelve months to
// 1.03, so paying in parts costs more; other codes count as yearly.
double modalShare(const QString &paymentCode)
{
    if (paymentCode == QLatin1String("03"))
        return 0.51;
    if (paymentCode == QLatin1String("08"))
        return 1.03 / 12.0;
    return 1.0;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

int bandTop(int years)
{
    // Must stay in step with the bounds in unitLinkedValueTable(), as this one sets the number of
    // value columns and that one the table. 12 years fall into band 15; more than 80 give 0.
    static const int tops[] = {10, 15, 20, 25, 30, 40, 50, 60, 70, 80};
    for (int top : tops)
        if (years <= top)
            return top;
    return 0;
}

} // namespace

UnitLinkedKeys UnitLinkedKeys::demo()
{
    UnitLinkedKeys keys;
    for (int age = 20; age <= 60; ++age)
        keys.ages.append(age);
    // The last key is an end age, not a length, so its years depend on the entry age.
    keys.terms = {QStringLiteral("10年"), QStringLiteral("15年"), QStringLiteral("20年"), QStringLiteral("30年"),
                  QStringLiteral("80歳")};
    // In percent; the projections divide by 100.
    keys.returns = {0.0, 3.5, 6.0};
    keys.paymentCodes = {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("08")};
    return keys;
}

double unitLinkedYearlyPremium(int years)
{
    // What, paid yearly in advance and grown at the pricing return, reaches
    // the sum at the end of the term, with the loadings on top.
    double accumulated = 0;
    // The powers start at 1 because even the last premium is paid a full year before the end. Ten
    // years accumulate to 12.142, giving 1 / (0.95 x 12.142) + 0.0005 = 0.08719 per yen.
    for (int t = 1; t <= years; ++t)
        accumulated += std::pow(1.0 + kPricingReturn, t);
    // A term of zero or fewer years accumulates nothing; the test avoids dividing by zero.
    return accumulated > 0 ? 1.0 / (kInvestedShare * accumulated) + kMaintenance : 0.0;
}

double unitLinkedModalPremium(double sumYen, int years, const QString &paymentCode)
{
    // Rounded once, at the end. For 1 000 000 yen over 10 years the yearly premium is 87 193 yen
    // and the monthly one 7 484 yen.
    return std::round(sumYen * unitLinkedYearlyPremium(years) * modalShare(paymentCode));
}

// Element t - 1 is the value at the end of policy year t, so the list has as many elements as the
// term has years.
QList<double> unitLinkedSurrenderValues(const RateModel &model, int sex, int age, int years, double returnPercent,
                                        const QString &paymentCode)
{
    const double r = returnPercent / 100.0;
    // Depends on the term alone, so all returns, ages and sexes of one term are compared on the
    // same premium.
    const double premium = unitLinkedYearlyPremium(years);
    const double timing = std::pow(1.0 + r, investedYears(paymentCode));
    QList<double> values;
    double account = 0;
    for (int t = 1; t <= years; ++t) {
        // The death benefit is the larger of the sum and the account: the
        // cost of insurance is charged on the amount at risk.
        const double atRisk = std::max(0.0, 1.0 - account);
        // age + t - 1 is the age at the start of year t. The amount at risk uses the account
        // before this year's premium and growth, and becomes zero once the account reaches the
        // sum.
        const double cost = model.mortality(sex, age + t - 1) * atRisk;
        // The old balance earns a full year, the new premium its timing share. A man of 30 with a
        // 10-year term, yearly payment and 0 % return has 0.08283 - 0.00077 - 0.0005 = 0.08157
        // after year 1.
        account = std::max(0.0, account * (1.0 + r) + kInvestedShare * premium * timing - cost - kMaintenance);
        // Year 1 charges 0.05 x 9 / 10 = 0.045, and the charge is gone from year 10 on.
        const double charge = kSurrenderCharge * std::max(0, 10 - t) / 10.0;
        // The charge lowers the reported value and not the account, which continues in full:
        // 0.08157 - 0.045 = 0.03657 in the example, stored as 366.
        values.append(std::max(0.0, account - charge));
    }
    return values;
}

QList<double> unitLinkedPaidUpValues(const RateModel &model, int sex, int age, int years, double returnPercent)
{
    // The price of one yen of paid-up endowment cover at the pricing return,
    // then grown at the assumed return less the cost of insurance.
    const double v = 1.0 / (1.0 + kPricingReturn);
    double price = 0;
    double survival = 1.0;
    for (int t = 1; t <= years; ++t) {
        const double q = model.mortality(sex, age + t - 1);
        // Uses the chance of being alive at the start of year t, so survival must be updated after
        // this line.
        price += std::pow(v, t) * survival * q;
        survival *= 1.0 - q;
    }
    // Survivors to the end receive the sum. With a one-year term the two parts add up to v, about
    // 0.966.
    price += std::pow(v, years) * survival;
    const double r = returnPercent / 100.0;
    QList<double> values;
    double account = price;
    for (int t = 1; t <= years; ++t) {
        // Unlike the surrender projection, no premium comes in and no maintenance is taken. At 3.5
        // % the one-year price of 0.966 grows back to just under 1.
        const double cost = model.mortality(sex, age + t - 1) * std::max(0.0, 1.0 - account);
        account = std::max(0.0, account * (1.0 + r) - cost);
        values.append(account);
    }
    return values;
}

QString unitLinkedValueTable(int years)
{
    static const QStringList tables = {"CMSTM0207", "CMSTM0208", "CMSTM0209", "CMSTM0210", "CMSTM0211",
                                       "CMSTM0212", "CMSTM0213", "CMSTM0214", "CMSTM0215", "CMSTM0216"};
    static const int tops[] = {10, 15, 20, 25, 30, 40, 50, 60, 70, 80};
    // Picks the first band that holds the term: 12 years give CMSTM0208. Zero or negative years
    // also match the first band, so the caller tests for them itself; above 80 the name is empty.
    for (int i = 0; i < 10; ++i)
        if (years <= tops[i])
            return tables[i];
    return QString();
}

DatabaseRows generateUnitLinkedProduct(const UnitLinkedKeys &keys, const RateModel &model)
{
    DatabaseRows db{QStringLiteral("ShohinJyoho"), kUnitLinkedCode, {}};
    const QStringList channels = demoChannels();
    QStringList hokenColumns = {"ShohinCode",       "Name_Hyoji",     "Name_Seishikimeisho", "Hyoji_Tani",
                                "Naiki_Tani",       "Naiki_PTaniNen", "Naiki_PTaniHannen",   "Naiki_PTaniTsuki",
                                "Date_From",        "Date_To",        "Haraizumi",           "Nenkinbarai",
                                "Haraizumi_Minimum"};
    // The channel columns come last; the loop below appends one 1 per channel to match, or
    // addRow() would throw.
    hokenColumns.append(channels);
    QVariantList hoken = {kUnitLinkedCode,
                          QStringLiteral("変額保険（有期型）"),
                          QStringLiteral("変額保険（有期型）"),
                          moneyValue(10000),
                          moneyValue(10000),
                          moneyValue(1),
                          moneyValue(1),
                          moneyValue(1),
                          kSaleFrom,
                          kSaleTo,
                          1,
                          1,
                          moneyValue(100000)};
    for (qsizetype i = 0; i < channels.size(); ++i)
        hoken.append(1);
    db.table(QStringLiteral("T_HyojiHokenshurui"), hokenColumns).addRow(hoken);

    QStringList kataColumns = {"ShohinCode",        "KataCode",  "Name_Hyoji", "Name_Seishikimeisho",
                               "Name_Moshikomisho", "Hyojijyun", "Date_From",  "Date_To"};
    kataColumns.append(channels);
    QVariantList kata = {
        kUnitLinkedCode, kUnitLinkedKata, kUnitLinkedKataName, kUnitLinkedKataName, kUnitLinkedKataName, 1,
        kSaleFrom,       kSaleTo};
    for (qsizetype i = 0; i < channels.size(); ++i)
        kata.append(1);
    db.table(QStringLiteral("T_HyojiKata"), kataColumns).addRow(kata);

    // The stored kRitsutani must be the power of ten that rateUnits() scales by, since the rates
    // are written as whole numbers.
    db.table(QStringLiteral("CMSTM0031"), {"ShouhinCode", "KataCode", "RyouritsuTokuyakuCode", "PritsuyouKataCode",
                                           "WritsuyouKataCode", "FamilyTokusokuCode", "Ritsutani", "KowariHanteiSMin",
                                           "KowariHanteiSMax", "TekiyouKaishibi", "TekiyouShuuryoubi"})
        .addRow({kUnitLinkedCode, kUnitLinkedKata, QStringLiteral("0"), kUnitLinkedKata, kUnitLinkedKata,
                 QStringLiteral("0"), kRitsutani, moneyValue(0), moneyValue(999999999), kValidFrom, kValidTo});

    // Surrender values: one row per terms, age, payment code and return, both
    // sexes side by side.
    for (const QString &term : keys.terms) {
        for (int age : keys.ages) {
            const int years = termKeyYears(term, age);
            const QString table = unitLinkedValueTable(years);
            // Leaves out terms without years, terms beyond the widest band and contracts ending
            // after age 99.
            if (years <= 0 || table.isEmpty() || age + years > 99)
                continue;
            const int top = bandTop(years);
            // The list depends on the band alone, so terms sharing a table agree on its columns:
            // 11 keys and 2 x top values, 31 for band 10. This matters because table() keeps the
            // list of the first call.
            QStringList columns = {"ShouhinCode", "VWritsuyouKataCode", "FamilyTokusokuCode", "RyouritsuTokuyakuCode",
                                   "HokenKikan",  "HaraikomiKikan",     "HihokenshaNenrei",   "IchijiBaraiFlag",
                                   "Ritsushurui", "UnyouRitsu",         "Haraikata"};
            for (const QString &sex : {QStringLiteral("M_"), QStringLiteral("F_")})
                for (int t = 0; t < top; ++t)
                    columns.append(sex + QStringLiteral("VWritsu") + twoDigits(t));
            TableRows &rows = db.table(table, columns);
            for (const QString &code : keys.paymentCodes) {
                for (double r : keys.returns) {
                    QVariantList row = {kUnitLinkedCode,
                                        kUnitLinkedKata,
                                        QStringLiteral("0"),
                                        QStringLiteral("0"),
                                        years,
                                        years,
                                        age,
                                        0,
                                        QStringLiteral("W"),
                                        r,
                                        code};
                    // Men first, then women, in the order the M_ and F_ columns were added.
                    for (int sex = 1; sex <= 2; ++sex) {
                        const QList<double> values = unitLinkedSurrenderValues(model, sex, age, years, r, code);
                        // Suffix 00 holds the end of year 1. Columns past the term become NULL,
                        // for instance the last three of each sex for 12 years in band 15.
                        for (int t = 0; t < top; ++t)
                            row.append(t < values.size() ? QVariant(rateUnits(values[t])) : QVariant());
                    }
                    rows.addRow(row);
                }
            }
        }
    }

    // Paid-up rates: every contract a paid-up trial can look up, the issued
    // one and the paid-up remainder, ends at an age up to kLastEndAge.
    QStringList paidUpColumns = {"ShouhinCode",    "KataCode", "FamiToku", "RyouritsuTokuyaku", "HokenKikan",
                                 "HaraikomiKikan", "Seibetsu", "Nenrei",   "IchijiBaraiFlag",   "Unyouritsu"};
    // One column per policy year; the term loop below stops at the same 80, so no value is cut
    // off.
    for (int m = 0; m < 80; ++m)
        paidUpColumns.append(QStringLiteral("HaraizumiSRitsu%1").arg(m));
    TableRows &paidUp = db.table(QStringLiteral("CMSTM0224"), paidUpColumns);
    // The two start values are replaced by the first key. With no keys they leave the range empty
    // and no paid-up row is made.
    int lowestAge = 99;
    int highestEnd = 0;
    for (const QString &term : keys.terms)
        for (int age : keys.ages) {
            lowestAge = std::min(lowestAge, age);
            highestEnd = std::max(highestEnd, age + termKeyYears(term, age));
        }
    highestEnd = std::min(highestEnd, kLastEndAge);
    QList<double> paidUpReturns = keys.returns;
    // The pricing return in percent is added when the keys lack it, so its paid-up rates exist for
    // any choice of returns.
    if (!paidUpReturns.contains(3.5))
        paidUpReturns.append(3.5);
    // Covers all ages in the range, not just keys.ages, since a remainder starts at an attained
    // age. From age 20 to end age 90 that makes 2 485 pairs of age and term, times two sexes and
    // the returns.
    for (int age = lowestAge; age < highestEnd; ++age) {
        for (int years = 1; age + years <= highestEnd && years <= 80; ++years) {
            for (int sex = 1; sex <= 2; ++sex) {
                for (double r : paidUpReturns) {
                    // Terms and sex are stored as text in this table, while the age stays a
                    // number.
                    QVariantList row = {kUnitLinkedCode,        kUnitLinkedKata,
                                        QStringLiteral("0"),    QStringLiteral("0"),
                                        QString::number(years), QString::number(years),
                                        QString::number(sex),   age,
                                        QStringLiteral("1"),    r};
                    const QList<double> values = unitLinkedPaidUpValues(model, sex, age, years, r);
                    for (int m = 0; m < 80; ++m)
                        row.append(m < values.size() ? QVariant(rateUnits(values[m])) : QVariant());
                    paidUp.addRow(row);
                }
            }
        }
    }

    // The notes of the individual illustration.
    TableRows &notes = db.table(QStringLiteral("T_Mongon"),
                                {"KataCode", "Category", "Date_From", "Date_To", "HyojiJyun", "Mongon1", "Mongon2"});
    notes.addRow(
        {kUnitLinkedKata, QStringLiteral("Sekkeisho"), kSaleFrom, kSaleTo, 1, QStringLiteral("※"),
         QStringLiteral("変額保険は、特別勘定の運用実績により積立金額・解約払いもどし金額が日々変動します。")});
    notes.addRow({kUnitLinkedKata, QStringLiteral("Sekkeisho"), kSaleFrom, kSaleTo, 2, QStringLiteral("※"),
                  QStringLiteral("記載の運用利回りは仮定であり、将来の運用成果を示唆・保証するものではありません。")});
    return db;
}

QList<DatabaseRows> generateUnitLinkedData(const RateModel &model, const UnitLinkedKeys &keys)
{
    QList<DatabaseRows> result;
    result.append(generateUnitLinkedProduct(keys, model));

    // The product list of the investment-type products.
    DatabaseRows list{QStringLiteral("Toshisei"), QString(), {}};
    // Goes into a database of its own category, with no product code, unlike the rate tables.
    list.table(QStringLiteral("T_Hyoji"), {"ShohinMeisho", "ShohinCode", "ShutokuKubun", "ShuShohinCode", "HyojiJyun",
                                           "AG", "CS", "LA", "CCI", "PSKubun", "NyukinTsuka"})
        .addRow({QStringLiteral("変額保険（有期型）"), kUnitLinkedCode, QStringLiteral("1"), kUnitLinkedCode, 1, 1, 1,
                 1, 0, 2, 1});
    result.append(list);

    // WL6's single premium of one yen of whole-life sum by attained age: what
    // a conversion at the end of a unit-linked term buys with.
    const ProductSpec *wl6 = findDemoProduct(QStringLiteral("WL6"));
    // Without WL6 among the demo products its table is left out and the other databases are still
    // made.
    if (wl6 != nullptr) {
        DatabaseRows db{QStringLiteral("ShohinJyoho"), wl6->code, {}};
        TableRows &rows =
            db.table(QStringLiteral("CMSTM0024"), {"ShouhinCode", "KataCode", "HokenKikan", "HaraikomiKikan",
                                                   "Seibetsu", "Nenrei", "IchijiBaraiFlag", "HaraizumiSRitsu0"});
        // Uses WL6's own scale, which need not be kRitsutani.
        const double scale = std::pow(10.0, wl6->ritsutani);
        // Needs at least one kata; its figures price the rows although they are stored under kata
        // code 0.
        const KataSpec &kata = wl6->katas.first();
        for (int sex = 1; sex <= 2; ++sex)
            for (int age = 0; age <= 98; ++age) {
                // Zero pay years make price() fill `single`, the field read below. The cover stops
                // at 105, where the mortality table reaches 1: age 40 is covered for 65 years, age
                // 98 for 7.
                const RateModel::Price price = model.price(*wl6, kata, sex, age, 105 - age, 0);
                rows.addRow({wl6->code, QStringLiteral("0"), QStringLiteral("99"), QStringLiteral("0"),
                             QString::number(sex), age, QStringLiteral("1"), std::round(price.single * scale)});
            }
        result.append(db);
    }

    // UL1's intention-confirmation items (1 and 3) on the individual illustration.
    DatabaseRows work{QStringLiteral("WorkTable"), QString(), {}};
    // The eleven values follow the column order: two codes, then Flag01 to Flag09.
    work.table(QStringLiteral("T_Ikokakunin"), {"ShohinCode", "KataCode", "Flag01", "Flag02", "Flag03", "Flag04",
                                                "Flag05", "Flag06", "Flag07", "Flag08", "Flag09"})
        .addRow({kUnitLinkedCode, kUnitLinkedKata, 1, 0, 1, 0, 0, 0, 0, 0, 0});
    result.append(work);
    return result;
}

void writeUnitLinkedData(InstallationWriter &writer, const UnitLinkedKeys &keys)
{
    // The whole list is built before the loop starts, so a row that addRow() rejects throws before
    // anything reaches the writer. The rates use the default basis.
    for (const DatabaseRows &db : generateUnitLinkedData(RateModel(), keys))
        for (const TableRows &t : db.tables)
            writer.insert(TableData{db.category, db.productCode, t.table, t.columns, t.rows});
}

} // namespace install
