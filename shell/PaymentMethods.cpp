/*
 * Keeps the payment methods in one constant table, which the label look-ups search from the top
 * and the list functions hand out in row order. The stem and the yearly count go through
 * findPaymentMethod, so an unknown label comes out as an empty text or 0 instead of an error. The
 * two form lists stand apart from the table and are indexed by the codes in its rows.
 */
#include "shell/PaymentMethods.h"

#include <QStringList>

namespace plenora {

namespace {

using C = PaymentCycle;

// clang-format off
constexpr PaymentMethod Methods[] = {
    {u"月払（口座振替）", 12, u"DantaiBTsukiBaraiPritsu", C::Monthly, 3, 3, u"口座振替月払"},
    {u"月払（団体Ａ扱）", 12, u"DantaiATsukiBaraiPritsu", C::Monthly, 3, 2, u"団体Ａ月払"},
    {u"月払（団体Ｂ扱）", 12, u"DantaiBTsukiBaraiPritsu", C::Monthly, 3, 2, u"団体Ｂ月払"},
    {u"月払（集団扱）", 12, u"DantaiATsukiBaraiPritsu", C::Monthly, 3, 2, u"集団月払"},
    {u"年払（口座振替）", 1, u"NenBaraiPritsu", C::Yearly, 1, 3, u"年払"},
    {u"年払（団体Ａ扱）", 1, u"NenBaraiPritsu", C::Yearly, 1, 2, u"年払"},
    {u"年払（団体Ｂ扱）", 1, u"NenBaraiPritsu", C::Yearly, 1, 2, u"年払"},
    {u"年払（集団扱）", 1, u"NenBaraiPritsu", C::Yearly, 1, 2, u"年払"},
    {u"年払（振込）", 1, u"NenBaraiPritsu", C::Yearly, 1, 4, u"年払"},
    {u"年払（前納）", 1, u"NenBaraiPritsu", C::Yearly, 1, 1, u"年払"},
    {u"半年払（口座振替）", 2, u"HantoshiBaraiPritsu", C::HalfYearly, 2, 3, u"半年払"},
    {u"半年払（団体Ａ扱）", 2, u"DantaiHantoshiBaraiPritsu", C::HalfYearly, 2, 2, u"団体Ａ半年払"},
    {u"半年払（団体Ｂ扱）", 2, u"HantoshiBaraiPritsu", C::HalfYearly, 2, 2, u"半年払"},
    {u"半年払（集団扱）", 2, u"DantaiHantoshiBaraiPritsu", C::HalfYearly, 2, 2, u"団体Ａ半年払"},
    {u"半年払（振込）", 2, u"HantoshiBaraiPritsu", C::HalfYearly, 2, 4, u"半年払"},
    {u"一時払", 1, u"IchijiBaraiPritsu", C::Single, 4, 0, u"一時払"},
};
// clang-format on

} // namespace

std::span<const PaymentMethod> paymentMethods() { return Methods; }

const PaymentMethod *findPaymentMethod(QStringView label)
{
    for (const PaymentMethod &m : Methods) {
        // The whole label must match: "年払（振込）" finds its row, the bare "年払" of the form list finds
        // none.
        if (m.label == label)
            return &m;
    }
    return nullptr;
}

QStringList paymentMethodLabels()
{
    QStringList labels;
    for (const PaymentMethod &m : Methods)
        labels << m.label.toString();
    return labels;
}

QString rateColumnStem(QStringView label)
{
    const PaymentMethod *m = findPaymentMethod(label);
    return m ? m->rateColumnStem.toString() : QString();
}

qint16 paymentsPerYear(QStringView label)
{
    // A caller that divides by the result has to rule out 0 first.
    const PaymentMethod *m = findPaymentMethod(label);
    return m ? m->paymentsPerYear : 0;
}

const QStringList &formFrequencyEntries()
{
    // The order is the code: formFrequency 3 of "月払（集団扱）" picks "月払".
    static const QStringList entries = {QString(), QStringLiteral("年払"), QStringLiteral("半年払"),
                                        QStringLiteral("月払"), QStringLiteral("一時払")};
    return entries;
}

const QStringList &formRouteEntries()
{
    // Index 0 is blank for "一時払", whose formRoute is 0; "年払（前納）" has 1 and picks "集金".
    static const QStringList entries = {QString(), QStringLiteral("集金"), QStringLiteral("団体・集団"),
                                        QStringLiteral("口座振替"), QStringLiteral("送金")};
    return entries;
}

} // namespace plenora
