#include "install/generator/OptionData.h"

#include "install/generator/DemoData.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace install {

namespace {

const QString kWholeLife = QStringLiteral("終身");

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

double round4(double value) { return std::round(value * 10000.0) / 10000.0; }

// Net single premium of one yen of level death cover at attained age `age`
// for `years` years (99 or more: for life, to the end of the mortality
// table), at the model's technical interest.
double netSinglePremium(const RateModel &model, int sex, int age, int years)
{
    const double v = 1.0 / (1.0 + model.basis().interest);
    const bool forLife = years >= 99;
    double survival = 1.0;
    double discount = 1.0;
    double value = 0.0;
    for (int t = 0; forLife ? survival > 1e-12 && t < 130 : t < years; ++t) {
        const double q = model.mortality(sex, age + t);
        discount *= v;
        value += discount * survival * q;
        survival *= 1.0 - q;
    }
    return value;
}

// The kata and the terms a paid-up trial of the product looks its rates up
// with: (kata, term) for the term kind and for the whole-life kind.
struct PaidUpKeys
{
    QString termKata;
    QString lifeKata;
    bool lifeAt99; // the whole-life kind looks up term 99
};

PaidUpKeys paidUpKeys(const ProductSpec &product, const QString &kata)
{
    const QString &code = product.code;
    if (code == QLatin1String("TO3")) {
        static const QHash<QString, QString> mapped = {{"A", "I"}, {"B", "J"}, {"C", "K"},
                                                       {"D", "L"}, {"1", "I"}, {"2", "J"}};
        return {mapped.value(kata), QStringLiteral("V"), true};
    }
    if (code == QLatin1String("LT4") || code == QLatin1String("LU1"))
        return {QStringLiteral("M"), QStringLiteral("M"), code == QLatin1String("LU1")};
    if (code == QLatin1String("WK3"))
        return {QStringLiteral("Q"), QStringLiteral("Q"), false};
    return {QStringLiteral("0"), QStringLiteral("0"), code == QLatin1String("DI2")};
}

QStringList paidUpColumns()
{
    QStringList columns = {"ShouhinCode", "KataCode", "HokenKikan",     "HaraikomiKikan",
                           "Seibetsu",    "Nenrei",   "IchijiBaraiFlag"};
    for (int n = 0; n <= 99; ++n)
        columns.append(QStringLiteral("HaraizumiSRitsu%1").arg(n));
    return columns;
}

void addPaidUpRates(DatabaseRows &db, const ProductSpec &product, const RateModel &model)
{
    TableRows &rates = db.table(QStringLiteral("CMSTM0024"), paidUpColumns());
    const double scale = std::pow(10.0, product.ritsutani);
    QSet<QString> written;
    auto addRow = [&](const QString &kata, int term, int pay, int sex, int age) {
        const QString key = QStringLiteral("%1/%2/%3/%4/%5").arg(kata).arg(term).arg(pay).arg(sex).arg(age);
        if (kata.isEmpty() || written.contains(key))
            return;
        written.insert(key);
        QVariantList r = {product.code,         kata, QString::number(term), QString::number(pay),
                          QString::number(sex), age,  QStringLiteral("0")};
        // Column n: one yen of paid-up cover after n + 1 completed years,
        // for the rest of the term (for life at term 99).
        for (int n = 0; n <= 99; ++n) {
            const int done = n + 1;
            const int left = term >= 99 ? 99 : term - done;
            r.append(left <= 0 ? 0.0 : round4(netSinglePremium(model, sex, age + done, left) * scale));
        }
        rates.addRow(r);
    };
    for (const TermSpec &t : offeredTerms(product)) {
        for (int age = product.minAge; age <= product.maxAge; ++age) {
            if (!termsAllowed(product, t, age))
                continue;
            const int hoki = termKeyYears(t.hoki, age);
            const int hara = termKeyYears(t.hara, age);
            for (const KataSpec &kata : product.katas) {
                const PaidUpKeys keys = paidUpKeys(product, kata.code);
                for (int sex = 1; sex <= 2; ++sex) {
                    addRow(keys.termKata, hoki, hara, sex, age);
                    addRow(keys.lifeKata, keys.lifeAt99 ? 99 : hoki, hara, sex, age);
                }
            }
        }
    }
}

// WL6's single-premium rows: column 00 the price of one yen of whole-life
// sum at the entry age, column nn its cash value nn years later.
void addSinglePremiumRows(DatabaseRows &db, const ProductSpec &product, const RateModel &model)
{
    QStringList columns = {"ShouhinCode", "WritsuyouKataCode", "FamilyTokusokuCode", "RyouritsuTokuyakuCode",
                           "HokenKikan",  "HaraikomiKikan",    "HihokenshaNenrei",   "IchijiBaraiFlag"};
    for (const QString &sex : {QStringLiteral("M_"), QStringLiteral("F_")}) {
        for (int n = 0; n < 99; ++n)
            columns.append(sex + QStringLiteral("Writsu") + twoDigits(n));
    }
    TableRows &cv = db.table(QStringLiteral("CMSTM0018"), columns);
    const double scale = std::pow(10.0, product.ritsutani);
    const KataSpec &kata = product.katas.first();
    for (int age = 0; age <= 98; ++age) {
        QVariantList r = {product.code, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 99, 0, age, 1};
        for (int sex = 1; sex <= 2; ++sex) {
            const RateModel::Price price = model.price(product, kata, sex, age, 105 - age, 0);
            r.append(round4(price.single * scale));
            for (int n = 1; n < 99; ++n)
                r.append(round4((n < price.cashValue.size() ? price.cashValue[n] : 0.0) * scale));
        }
        cv.addRow(r);
    }
}

// Annuity principal (present value of 1 a year in advance) of a whole-life
// annuity guaranteed for `years` years from `age`.
double wholeLifeAnnuity(const RateModel &model, int sex, int age, int years)
{
    const double v = 1.0 / (1.0 + model.basis().interest);
    double value = 0;
    double survival = 1.0;
    double discount = 1.0;
    for (int t = 0; t < 130 && (t < years || survival > 1e-12); ++t) {
        value += discount * (t < years ? 1.0 : survival);
        survival *= 1.0 - model.mortality(sex, age + t);
        discount *= v;
    }
    return value;
}

} // namespace

double paidUpMinimumYen(const ProductSpec &product) { return product.cashValue && product.main ? 100000 : 0; }

double conversionMinimumYen(const ProductSpec &product) { return product.code == QLatin1String("WL6") ? 1000000 : 0; }

void addOptionRates(DatabaseRows &db, const ProductSpec &product, const RateModel &model)
{
    if (product.main && product.cashValue)
        addPaidUpRates(db, product, model);
    if (product.code == QLatin1String("WL6"))
        addSinglePremiumRows(db, product, model);
}

QString rateTypeCode(const QString &category, const QString &shown)
{
    // Rate tables Ａ count the whole payment term (first sector) or five years
    // (third sector); Ｂ seven and ten years.
    const bool a = shown.endsWith(QStringLiteral("Ａ"));
    if (category == QLatin1String("1"))
        return a ? QStringLiteral("A") : QStringLiteral("C");
    return a ? QStringLiteral("B") : QStringLiteral("E");
}

void addCommissionAndAnnuityRates(DatabaseRows &db, const RateModel &model)
{
    TableRows &categories = db.table(QStringLiteral("T_CommissionCategory"), {"ShohinCode", "Category"});
    TableRows &conditions =
        db.table(QStringLiteral("CMSTM0038"), {"ShouhinCode", "HaraikomiHouhouJoukenHanteiFlag", "KataJoukenHanteiFlag",
                                               "ZenkiTankiJoukenHanteiFlag"});
    TableRows &rates = db.table(QStringLiteral("CMSTM0039"), {"RyouritsuType",          "ShouhinCode",
                                                              "KeiyakuNenreiFrom",      "KeiyakuNenreiTo",
                                                              "HaraikomiKikanFrom",     "HaraikomiKikanTo",
                                                              "ManryouNenreiFrom",      "ManryouNenreiTo",
                                                              "HokenkinFrom",           "HokenkinTo",
                                                              "HokenryouFrom",          "HokenryouTo",
                                                              "YuukouKikanFrom",        "YuukouKikanTo",
                                                              "HaraikomiHouhou",        "KataCode",
                                                              "ZenkiTankiFlag",         "TaisenGendoFlag",
                                                              "ShonendoTesuuryouRitsu", "ShonendoTaisenGendogaku",
                                                              "JinendoTesuuryouRitsu",  "JinendoTaisenGendogaku"});
    // Products whose rate rows are told apart by one condition each, and
    // those whose commission is limited by an amount per 1,000 of sum.
    const QString byMethod = QStringLiteral("WL6");
    const QString byKata = QStringLiteral("LT4");
    const QString byTerm = QStringLiteral("WK3");
    const QSet<QString> limited = {QStringLiteral("TN1"), QStringLiteral("LT4"), QStringLiteral("TW1"),
                                   QStringLiteral("DI2")};
    const QStringList types = {"A", "B", "C", "D", "E", "F"};
    for (const ProductSpec &p : demoProducts()) {
        const bool third = p.group == 3;
        categories.addRow({p.code, third ? QStringLiteral("3") : QStringLiteral("1")});
        conditions.addRow({p.code, p.code == byMethod ? 1 : 0, p.code == byKata ? 1 : 0, p.code == byTerm ? 1 : 0});
        // Technical-fee covers earn no commission of their own.
        const bool fee = p.risk == Risk::TechnicalFee;
        const double first = fee ? 0 : (third ? 30 : p.main ? 40 : 20);
        const double later = fee ? 0 : (third ? 7.5 : 5);
        QList<std::tuple<int, QString, QString, double>> variants; // method, kata, zenki, rate factor
        if (p.code == byMethod) {
            variants = {{0, "0", "0", 1.0}, {1, "0", "0", 0.1}};
        } else if (p.code == byKata) {
            for (const KataSpec &k : p.katas)
                variants.append({0, k.code, QStringLiteral("0"), k.lowCvToAge ? 0.9 : 1.0});
        } else if (p.code == byTerm) {
            variants = {{0, "0", "0", 1.0}, {0, "0", "1", 0.8}};
        } else {
            variants = {{0, "0", "0", 1.0}};
        }
        for (const QString &type : types) {
            for (const auto &[method, kata, zenki, factor] : variants) {
                const bool limit = limited.contains(p.code);
                rates.addRow({type,
                              p.code,
                              0,
                              99,
                              0,
                              99,
                              0,
                              120,
                              moneyValue(0),
                              moneyValue(99999999999.0),
                              moneyValue(0),
                              moneyValue(99999999999.0),
                              kValidFrom,
                              kValidTo,
                              method,
                              kata,
                              zenki,
                              limit ? 1 : 0,
                              moneyValue(first * factor),
                              moneyValue(limit ? 3.0 : 0),
                              moneyValue(later * factor),
                              moneyValue(limit ? 0.5 : 0)});
            }
        }
    }

    TableRows &wholeLife =
        db.table(QStringLiteral("CMSTM0067"), {"Seibetsu", "Nenrei", "NenkinHoshouKikan", "NenkinGenshiritsu",
                                               "TekiyouKaishibi", "TekiyouShuuryoubi"});
    for (int sex = 1; sex <= 2; ++sex) {
        for (int age = 50; age <= 80; ++age)
            wholeLife.addRow({sex, age, 10, round4(wholeLifeAnnuity(model, sex, age, 10)), kValidFrom, kValidTo});
    }
}

} // namespace install
