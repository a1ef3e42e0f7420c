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
    // What the illustration sheets print for the method: the monthly methods
    // keep their route ("口座振替月払"), the yearly ones are plain "年払", and the
    // half-yearly group methods print as the group-A kind ("団体Ａ半年払"), as
    // the sheets have always printed them.
    QStringView reportWording;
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

// The entries of the application forms' frequency list, at the index of their
// code (formFrequency): "", "年払", "半年払", "月払", "一時払".
const QStringList &formFrequencyEntries();

// The entries of the application forms' route list, at the index of their
// code (formRoute): "", "集金", "団体・集団", "口座振替", "送金".
const QStringList &formRouteEntries();

} // namespace plenora
