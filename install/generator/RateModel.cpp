/*
 * Prices one product line per yen of sum insured. The constructor tabulates mortality from the
 * basis-independent Gompertz curves, yearlyCost() turns that table or a morbidity curve into the
 * expected cost of one policy year, and price() discounts those costs backwards from the end of
 * the term. The loadings of the basis are then added to reach the gross premium, while reserves
 * and cash values come from the unloaded net premium. Nothing changes the object after
 * construction, so results depend on the basis and the arguments alone.
 */
#include "install/generator/RateModel.h"

#include <algorithm>
#include <cmath>

namespace install {

namespace {

// Gompertz–Makeham force of mortality mu(x) = A + B c^x, by sex.
struct Gompertz
{
    double a;
    double b;
    // Must differ from 1, because the integral of mu divides by log(c).
    double c;
};
constexpr Gompertz kMale{0.0004, 0.00002, 1.1};
constexpr Gompertz kFemale{0.0003, 0.0000095, 1.1};

// Expected days in hospital a year at `age`.
double hospitalDays(int sex, int age)
{
    const double days = sex == 1 ? 1.0 * std::exp(0.045 * (age - 30)) : 1.1 * std::exp(0.038 * (age - 30));
    // The cap takes effect at about age 91 for men and 99 for women; without it the exponential
    // would grow without limit.
    return std::min(days, 15.0);
}

// Probability of a first cancer diagnosis within a year at `age`.
double cancerIncidence(int sex, int age)
{
    const double rate = sex == 1 ? 0.0004 * std::exp(0.08 * (age - 30)) : 0.0006 * std::exp(0.055 * (age - 30));
    return std::min(rate, 0.05);
}

// Probability of entering long-term care within a year at `age`.
double careIncidence(int age) { return std::min(0.00015 * std::exp(0.11 * (age - 40)), 0.2); }

} // namespace

RateModel::RateModel()
    : RateModel(Basis())
{
}

RateModel::RateModel(const Basis &basis)
    : m_basis(basis)
{
    for (int s = 0; s < 2; ++s) {
        const Gompertz &g = s == 0 ? kMale : kFemale;
        for (int age = 0; age < 120; ++age) {
            // q = 1 - exp(-integral of mu over the year of age); nobody lives past 105.
            const double integral = g.a + g.b * std::pow(g.c, age) * (g.c - 1.0) / std::log(g.c);
            // A man of 30 gets 0.0004 + 0.00002 x 17.45 x 1.049 = 0.000766 as integral and about
            // the same q. The 1.0 from 105 on makes survival zero there, which ends the recursion
            // in price().
            m_mortality[s].append(age >= 105 ? 1.0 : std::min(1.0, 1.0 - std::exp(-integral)));
        }
    }
}

double RateModel::mortality(int sex, int age) const
{
    const QList<double> &table = m_mortality[sex == 1 ? 0 : 1];
    // Ages outside the table take its nearest end, so a long term cannot index past it: age 130
    // reads entry 119, which is 1.
    return table[std::clamp(age, 0, int(table.size()) - 1)];
}

double RateModel::increaseFactor(double multiple, int year)
{
    // Multiple 5 gives 1, 3 and 5 in years 1, 3 and 5, and the minimum holds it at 5 afterwards.
    // This presumes a multiple of at least 1.
    return std::min(multiple, 1.0 + (multiple - 1.0) * (year - 1) / 4.0);
}

double RateModel::annuityCertain(int years) const
{
    // The first payment is undiscounted: two years at 1 % give 1 + 0.990 = 1.990. Zero or fewer
    // years give 0.
    const double v = 1.0 / (1.0 + m_basis.interest);
    double sum = 0;
    for (int k = 0; k < years; ++k)
        sum += std::pow(v, k);
    return sum;
}

double RateModel::advanceFactor(int count) const
{
    const double v = 1.0 / (1.0 + m_basis.advanceInterest);
    double sum = 0;
    for (int k = 0; k < count; ++k)
        sum += std::pow(v, k);
    return sum;
}

double RateModel::technicalFeeMonthly(const ProductSpec &product, int age)
{
    return std::round((60.0 + 1.5 * age) * product.load);
}

bool RateModel::isDeathCover(const ProductSpec &product) const
{
    // Selects the loadings in price(). AccidentDeath falls to the default, so its loadings follow
    // its first year's cost and not the sum.
    switch (product.risk) {
    case Risk::Death:
    case Risk::Endowment:
    case Risk::Disability:
    case Risk::Decreasing:
    case Risk::Increasing: return true;
    default: return false;
    }
}

double RateModel::yearlyCost(const ProductSpec &product, const KataSpec &kata, int sex, int age, int year,
                             int coverYears) const
{
    const int x = age + year;
    const double q = mortality(sex, x);
    const double load = product.load;
    switch (product.risk) {
    case Risk::Death:
    case Risk::Endowment:
    case Risk::Disability: return q * load * kata.load;
    // In a 10-year term, year 0 counts 10 yearly payments, but year 7 counts 5 although 3 years
    // are left.
    case Risk::Decreasing:
        // The yearly amount is paid for the rest of the term, five years at least.
        return q * load * kata.load * std::max(5, coverYears - year);
    // Here kata.load is the final multiple of the sum, not a plain factor; year + 1 converts to
    // the count from 1 that increaseFactor() expects.
    case Risk::Increasing: return q * load * increaseFactor(kata.load, year + 1);
    case Risk::Hospital: return hospitalDays(sex, x) * load * kata.load;
    case Risk::Surgery: return 10.0 * 0.03 * std::exp(0.05 * (x - 30)) * load * kata.load;
    case Risk::WomenHospital: return 0.25 * std::exp(0.05 * (x - 30)) * load * kata.load;
    case Risk::Cancer: return cancerIncidence(sex, x) * load * kata.load;
    case Risk::CancerIncome:
        // Same five-year minimum as Decreasing, but the payments are discounted, and as certain
        // ones, without regard to survival.
        return cancerIncidence(sex, x) * annuityCertain(std::max(5, coverYears - year)) * load * kata.load;
    case Risk::MajorIllness: return 1.8 * cancerIncidence(sex, x) * load * kata.load;
    case Risk::Care: return careIncidence(x) * load * kata.load;
    case Risk::AccidentDeath: return 0.0002 * std::exp(0.05 * (x - 30)) * load * kata.load;
    case Risk::AccidentHospital: return 0.12 * std::exp(0.05 * (x - 30)) * load * kata.load;
    case Risk::TechnicalFee: return 0;
    }
    return 0;
}

RateModel::Price RateModel::price(const ProductSpec &product, const KataSpec &kata, int sex, int age, int coverYears,
                                  int payYears) const
{
    Price result;
    // At least one year, so that the recursion runs and index n exists; paying longer than the
    // cover is cut to the cover.
    const int n = std::max(coverYears, 1);
    const int m = std::min(payYears, n);
    result.cashValue = QList<double>(n + 1, 0.0);
    result.reserve = QList<double>(n + 1, 0.0);

    if (product.risk == Risk::TechnicalFee) {
        // A flat premium by entry age for a sum of 10 000 yen (the technical fee
        // stands for 10 000 yen): the monthly premium of the account-transfer
        // method is the published figure.
        const double monthly = technicalFeeMonthly(product, age);
        // Multiplying back by 1.03 / 12 and 10 000 yields the monthly figure: at age 40 with load
        // 1, 120 yen a month become 0.1398 a year per yen.
        const double annual = monthly * 12.0 / 1.03 / 10000.0;
        if (m > 0)
            result.annual = annual;
        else
            result.single = annual * annuityCertain(n) * 0.97;
        return result;
    }

    const double v = 1.0 / (1.0 + m_basis.interest);
    const bool maturity = product.risk == Risk::Endowment || product.maturityAtEnd;
    QList<double> benefits(n + 1, 0.0); // A_t: value at t of the benefits from t on
    QList<double> payAnnuity(n + 1, 0.0);
    QList<double> coverAnnuity(n + 1, 0.0);
    benefits[n] = maturity ? 1.0 : 0.0;
    // Runs backwards because each value needs the one a year later. Benefits fall due at the end
    // of the year and are discounted by v; premiums are paid at its start, hence the undiscounted
    // 1.
    for (int t = n - 1; t >= 0; --t) {
        const double p = 1.0 - mortality(sex, age + t);
        benefits[t] = v * (yearlyCost(product, kata, sex, age, t, n) + p * benefits[t + 1]);
        payAnnuity[t] = t < m ? 1.0 + v * p * payAnnuity[t + 1] : 0.0;
        coverAnnuity[t] = 1.0 + v * p * coverAnnuity[t + 1];
    }

    double alpha = m_basis.alphaLife;
    double gamma = m_basis.gammaLife;
    if (!isDeathCover(product)) {
        const double firstCost = yearlyCost(product, kata, sex, age, 0, n);
        alpha = m_basis.alphaRatio * firstCost;
        gamma = m_basis.gammaRatio * firstCost;
    }
    const double loaded = benefits[0] + alpha + gamma * coverAnnuity[0];
    double netPremium = 0;
    if (m > 0) {
        // beta is a share of the gross premium, so the loaded value is divided by 1 - beta rather
        // than increased by it. payAnnuity[0] is at least 1 when m > 0.
        result.annual = loaded / ((1.0 - m_basis.beta) * payAnnuity[0]);
        netPremium = benefits[0] / payAnnuity[0];
    } else {
        result.single = loaded / (1.0 - m_basis.betaSingle);
    }

    for (int t = 1; t <= n; ++t) {
        // Future benefits less future net premiums. For a single premium netPremium stays 0 and
        // the reserve is the full value of the benefits.
        const double reserve = benefits[t] - netPremium * payAnnuity[t];
        result.reserve[t] = std::max(0.0, reserve);
        if (product.cashValue) {
            // surrenderYears is a double, so this is no integer division: with 10 years, year 3
            // still charges 0.7 alpha. The last year carries no charge, however short the term.
            const double charge = alpha * std::max(0.0, 1.0 - t / m_basis.surrenderYears);
            result.cashValue[t] = std::max(0.0, reserve - (t < n ? charge : 0.0));
        }
    }
    return result;
}

} // namespace install
