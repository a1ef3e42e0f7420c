#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace install {

// What a product pays for; it selects the cost model of the rate generator.
enum class Risk {
    Death,            // death benefit (term and whole-life cover)
    Endowment,        // death benefit and the sum at maturity
    Disability,       // death or severe disability
    Decreasing,       // yearly amount paid for the rest of the term, at least five years
    Increasing,       // death benefit growing over the first years (increasing term)
    Hospital,         // amount per day in hospital
    Surgery,          // ten times the daily amount per operation
    WomenHospital,    // hospital days for diseases of women
    Cancer,           // lump sum on cancer diagnosis
    CancerIncome,     // yearly income after a cancer diagnosis, five years at least
    MajorIllness,     // lump sum on cancer, heart attack or stroke
    Care,             // lump sum on entering long-term care
    AccidentDeath,    // extra death benefit after an accident
    AccidentHospital, // amount per day in hospital after an accident
    TechnicalFee,     // cost of advanced treatment: a flat premium by age
};

// How the terms of a rider follow its main contract.
enum class RiderTerms {
    SameAsMain, // the rider takes the insurance and payment terms of the main contract
    Own,        // the rider offers its own terms within the main contract's
};

// One kata (plan type) of a product.
struct KataSpec
{
    QString code;       // KataCode as the kata master stores it
    QString name;       // Name_Hyoji, the text of the screen's kata list
    QString keiri;      // KeirishoriType, the accounting rule of the kata
    double load = 1.0;  // benefit level relative to the product's base risk
    int lowCvToAge = 0; // low cash values up to this attained age (0: none)
    int lowCvYears = 0; // or during this many policy years (0: none)
    // Further kata codes that the calculation maps this kata to (by payment term,
    // by amount); they carry the same rates, bands and cash values.
    QStringList aliases;
};

// One allowed pair of terms, as display texts ("10年", "60歳", "終身", "一時払").
struct TermSpec
{
    QString hoki;
    QString hara;
};

// A demo product: its display data, underwriting limits and the parameters from
// which the rate generator derives its rates.
struct ProductSpec
{
    QString code;       // rate product code, also the rate database's file name
    QString name;       // display name, exactly as the screens list it
    int group = 1;      // product group: 1 life (Tansu1st), 3 third sector (Tansu3rd)
    bool main = true;   // main product, or a rider of `mains`
    QStringList mains;  // riders: the main products it may be attached to
    bool listed = true; // offered in the product lists (false: rate database only)
    Risk risk = Risk::Death;
    double load = 1.0;      // benefit level of the product
    double unitYen = 10000; // Hyoji_Tani: 10 000 for amounts in units of 10 000 yen, 1 for yen
    int ritsutani = 4;      // rates are premiums for 10 ^ ritsutani yen of sum
    QList<KataSpec> katas;
    QList<TermSpec> terms; // main products and riders with their own terms
    RiderTerms riderTerms = RiderTerms::Own;
    int minAge = 0;
    int maxAge = 80;
    int minYears = 5; // shortest insurance term in years
    double naikiTaniYen = 100000;
    double minSumYen = 1000000;
    double maxSumYen = 500000000;
    double defaultSum = 0; // Hyoji_Default_Sum, in display units
    bool cashValue = false;
    bool maturityAtEnd = false;   // whole-life cover: the sum is paid at the end of the mortality table
    bool highAmountBands = false; // sums from 10 000 000 yen priced with a cheaper rate kata
    bool teizo = false;           // PKeisanTeizo
    bool kogawari = false;        // KogawariShuGassan
    bool ageZero = false;         // AgeZero
    bool cvSTekiyo = false;       // CvSTekiyo
    int koshinAge = 0;            // KoshinFlag: renewal up to this age
    int renewTerm = 0;            // renewal term in years (renewable products)
    bool femaleOnly = false;
    bool haraZeroKeys = false;  // rates and cash values keyed with payment years 0 (CI1)
    bool waiverRates = false;   // CMSTM0065 rates with premium waiver
    bool premiumIsRate = false; // the rate cell holds the premium in yen (H72)
    QStringList channels = {QStringLiteral("AG"), QStringLiteral("CS"), QStringLiteral("LA"), QStringLiteral("CCI")};
    bool setPlans = false; // offered in set plans 2 and 3 as well
    int hyojiJyun = 0;
    // Option reports the product allows.
    bool haraizumi = false;
    bool nenkinbarai = false;
    bool nenkinbaraiiko = false;
    bool haraikatahenko = false;
    bool gengaku = false;
    bool shokirisk = false;
    bool ikkatsumoshikomi = false;
};

// The demo products of the installation, main products first, each in its
// display order; riders after them.
const QList<ProductSpec> &demoProducts();

// The product of that code, or nullptr.
const ProductSpec *findDemoProduct(const QString &code);

} // namespace install
