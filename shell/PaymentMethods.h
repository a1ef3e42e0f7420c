#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace plenora {

// How a payment method spreads the premiums over a year.
enum class PaymentCycle {
    Monthly,    // twelve payments, every month
    HalfYearly, // two payments, in months 1 and 7
    Yearly,     // one payment, in month 1 (advance payments included)
    Single,     // one payment for the whole term
};

// One payment method of a design, as the coverage screen lists it.
struct PaymentMethod
{
    QStringView label;          // "月払（口座振替）" …
    qint16 paymentsPerYear;     // 12, 2 or 1 (a single premium counts as 1)
    QStringView rateColumnStem; // the rate column after the sex prefix: "NenBaraiPritsu" …
    PaymentCycle cycle;
    // The application forms' two boxes for the method: the frequency (1 年払,
    // 2 半年払, 3 月払, 4 一時払) and the route (1 集金 — advance payment, 2 団体・集団,
    // 3 口座振替, 4 送金; 0 for a single premium).
    qint16 formFrequency;
    qint16 formRoute;
};

// The sixteen payment methods, in the order of the coverage screen's list.
std::span<const PaymentMethod> paymentMethods();

// The method with exactly this label; nullptr for any other text.
const PaymentMethod *findPaymentMethod(QStringView label);

// The labels, in list order.
QStringList paymentMethodLabels();

// The rate-column stem of a label; "" for a text that is no payment method.
QString rateColumnStem(QStringView label);

// Payments a year of a label: 12, 2 or 1; 0 for a text that is no payment
// method.
qint16 paymentsPerYear(QStringView label);

} // namespace plenora
