#include "calc/ProjectionPremiums.h"

#include "calc/CalcError.h"

#include "shell/CLS_COMMON.h"
#include "shell/PaymentMethods.h"

namespace plenora {

using platform::text::Money;

namespace {

Money rounded(double value, const char *mode, qint32 decimals)
{
    return Money::fromDouble(CLS_COMMON().ZOVFunc_Round(value, QLatin1String(mode), decimals));
}

} // namespace

bool isPaymentMonth(const QString &label, qint32 month)
{
    const PaymentMethod *method = findPaymentMethod(label);
    if (!method)
        return false;
    switch (method->cycle) {
    case PaymentCycle::Yearly: return month == 1;
    case PaymentCycle::HalfYearly: return month == 1 || month == 7;
    case PaymentCycle::Monthly: return true;
    case PaymentCycle::Single: return false;
    }
    return false;
}

ProjectionPremiums projectionPremiums(const ProjectionPremiumInput &in)
{
    const Money p = in.premium;
    const qint32 i = in.year;
    const qint32 z = in.zennokaisu;
    const bool inPayment = i <= in.haraikomikikan || in.renewing;

    // The premium is spread evenly over the insurance term: a payment term
    // shorter than the cover leaves a share of each premium for the years
    // after it.
    const auto allocation = [&](Money x) {
        if (in.hokenkikan == 0)
            throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("insurance term of 0 years"));
        return rounded(x.toDouble() * in.haraikomikikan / in.hokenkikan, "ROUNDDOWN", 0);
    };
    // Each later year of an advance payment carries an even share of what the
    // lump paid beyond the first premium.
    const auto advanceYear = [&]() {
        if (z == 1)
            throw CalcError(CalcError::Code::InvalidValue,
                            QStringLiteral("one advance payment priced as a later year"));
        const Money lump = rounded(p.toDouble() * in.zennoRate, "ROUND", 0);
        return rounded((lump - p).toDouble() / (z - 1), "ROUNDDOWN", 0);
    };
    const Money firstOfMain = in.mainContract ? in.firstPayment : Money();

    ProjectionPremiums out;
    if (!in.monthly) {
        if (i == 1 && z != 0) {
            out = {firstOfMain, p, p, allocation(p), Money()};
        } else if (i == 1) {
            out = {p * in.paymentsPerYear, p, p, allocation(p), Money()};
        } else if (i <= z) {
            const Money l = advanceYear();
            out = {Money(), Money(), l, allocation(l), Money()};
        } else if (inPayment) {
            out = {p * in.paymentsPerYear, p, p, allocation(p), Money()};
        } else {
            out = {Money(), Money(), Money(), allocation(p), Money()};
        }
        return out;
    }

    const qint32 m = in.month;
    const bool paymentMonth = isPaymentMonth(in.label, m);
    bool refundable = true;
    if (i == 1 && m == 1 && z != 0) {
        out = {firstOfMain, p, p, allocation(p), Money()};
    } else if (i == 1 && m == 1) {
        out = {p, p, p, allocation(p), Money()};
    } else if (i <= z && m == 1) {
        const Money l = advanceYear();
        out = {Money(), Money(), l, allocation(l), Money()};
    } else if (i <= z) {
        out = {};
    } else if (inPayment && paymentMonth) {
        out = {p, p, p, allocation(p), Money()};
    } else if (inPayment) {
        out = {};
    } else {
        // Paid up: nothing is received, and nothing was paid beyond the period.
        refundable = false;
        out = {Money(), Money(), Money(), paymentMonth ? allocation(p) : Money(), Money()};
    }

    // The part of the current payment interval still to run is refunded on
    // surrender (for contracts calculated from 2 March 2010 on); a single
    // premium and the last month of an interval leave nothing.
    const qint32 interval = in.monthsBetweenPayments;
    if (refundable && in.refundsUnearned && !in.singlePremium && interval != 0 && m % interval != 0) {
        const double share =
            CLS_COMMON().ZOVFunc_Round(double(interval - m % interval) / interval, QStringLiteral("ROUND"), 4);
        out.kabun = rounded(p.toDouble() * share, "ROUND", 0);
    }
    return out;
}

} // namespace plenora
