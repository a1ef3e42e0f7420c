#pragma once

#include "install/generator/ProductDefinition.h"

#include <QList>

namespace install {

// The actuarial model behind the synthetic rates: a Gompertz–Makeham mortality
// by sex, simple morbidity curves for the third-sector risks, a fixed technical
// interest rate and loadings for acquisition, collection and maintenance.
// Everything is deterministic; docs/rates.md describes the formulas.
class RateModel
{
public:
    struct Basis
    {
        double interest = 0.01;         // technical interest rate a year
        double alphaLife = 0.01;        // acquisition loading per yen of sum (death covers)
        double gammaLife = 0.0005;      // maintenance loading per yen of sum and year
        double alphaRatio = 0.5;        // other covers: acquisition as a share of the first year's cost
        double gammaRatio = 0.05;       // other covers: maintenance as a share of the first year's cost
        double beta = 0.10;             // collection loading of regular premiums
        double betaSingle = 0.03;       // loading of single premiums
        double surrenderYears = 10;     // the surrender charge runs off over these years
        double advanceInterest = 0.003; // discount of premiums paid in advance
    };

    // The premiums and values of one product line, per yen of sum.
    struct Price
    {
        double annual = 0;       // gross yearly premium (0 for a single premium)
        double single = 0;       // gross single premium (0 for regular premiums)
        QList<double> cashValue; // index t: cash value at the end of policy year t, t = 0 … n
        QList<double> reserve;   // index t: net premium reserve at the end of policy year t
    };

    RateModel();
    explicit RateModel(const Basis &basis);

    const Basis &basis() const { return m_basis; }

    // Probability of death within a year at `age` (sex 1 male, anything else female).
    double mortality(int sex, int age) const;

    // Expected benefit per yen of sum paid at the end of policy year `year` (from 0)
    // to a life insured at the start of that year, entry age `age`, term `coverYears`.
    double yearlyCost(const ProductSpec &product, const KataSpec &kata, int sex, int age, int year,
                      int coverYears) const;

    // Premiums and values of a line: `payYears` 0 is a single premium.
    Price price(const ProductSpec &product, const KataSpec &kata, int sex, int age, int coverYears, int payYears) const;

    // Monthly premium in yen of a technical-fee cover at entry age `age`.
    static double technicalFeeMonthly(const ProductSpec &product, int age);

    // Sum-insured factor of an increasing cover in policy year `year` (from 1):
    // rises linearly from 1 to `multiple` over the first five years.
    static double increaseFactor(double multiple, int year);

    // Present value of `years` yearly payments of 1 in advance at the technical interest.
    double annuityCertain(int years) const;

    // Advance-payment factor: `count` yearly premiums paid at once, discounted at
    // the advance-payment interest (the first premium undiscounted).
    double advanceFactor(int count) const;

private:
    bool isDeathCover(const ProductSpec &product) const;
    Basis m_basis;
    // Mortality by sex (0 male, 1 female) and age 0 … 119, computed once.
    QList<double> m_mortality[2];
};

} // namespace install
