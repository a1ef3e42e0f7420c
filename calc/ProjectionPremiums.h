#pragma once

#include "platform/text/Money.h"

#include <QString>
#include <QtGlobal>

namespace plenora {

// What one product line pays in one period of the value projection, and the
// premium amounts the accounting rules take as input. Pure arithmetic on the
// values the run has in hand; the run of CLS_CALCSUII calls it for every
// period in which the line is in force.
struct ProjectionPremiumInput
{
    qint32 year = 1;                    // policy year, from 1
    qint32 month = 12;                  // 1 to 12; 12 in a yearly run
    bool monthly = false;               // a "MONTH" run (twelve periods a year)
    platform::text::Money premium;      // P: the premium of one payment in force
    qint64 paymentsPerYear = 0;         // K: 1, 2 or 12 (0 when unknown)
    QString label;                      // payment-method label in force
    qint32 monthsBetweenPayments = 1;   // M: 12, 6 or 1
    qint32 zennokaisu = 0;              // Z: years paid in advance at the start
    double zennoRate = 0.0;             // advance-payment factor of Z payments
    qint16 haraikomikikan = 0;          // HY: payment years of the line
    qint16 hokenkikan = 0;              // TY: insurance years of the line
    bool renewing = false;              // the line renews in this year
    bool singlePremium = false;         // the insured pays once ("一時払")
    bool mainContract = false;          // the line is the main contract
    platform::text::Money firstPayment; // the insured's first payment (advance lump included)
    bool refundsUnearned = true;        // the calculation date is on or after 2010-03-02
};

struct ProjectionPremiums
{
    platform::text::Money hokenryo; // paid in the period
    platform::text::Money nyukin;   // received (curNyukinP)
    platform::text::Money heijyun;  // level premium (curHeijyunP)
    platform::text::Money jyuto;    // allocated to the period (curJyutoP)
    platform::text::Money kabun;    // paid beyond the period, refundable (Kabunhokenryo)
};

// The premiums of one period. Throws CalcError(InvalidValue) when a formula
// the period needs divides by zero (an insurance term of 0 years, or one year
// paid in advance where a later advance year is priced).
ProjectionPremiums projectionPremiums(const ProjectionPremiumInput &in);

// True when `label` pays a premium in `month` of the policy year: month 1 for
// the annual labels, 1 and 7 for the half-yearly ones, every month for the
// monthly ones; never for "一時払" or any other text.
bool isPaymentMonth(const QString &label, qint32 month);

} // namespace plenora
