/*
 * Supplies the key table of a smaller bag, built like those of the other kinds: saved key, kind of
 * value, getter and setter in each row.
 */
#include "second/core/CLS_MOUSIKOMICTHENSYU.h"

#include <iterator>

namespace quorin {

// Ten rows, which KeyCount has to match. The two contract amounts are Text, whereas
// contract03typechk is an Integer and goes through the other pair of accessors.
std::span<const BagKey<CLS_MOUSIKOMICTHENSYU>> CLS_MOUSIKOMICTHENSYU::keys()
{
    using Record = CLS_MOUSIKOMICTHENSYU;
    // clang-format off
    static const BagKey<Record> table[] = {
        QUORIN_BAG_INTEGER_KEY("substituteselect", substituteselect, Substituteselect)
        QUORIN_BAG_TEXT_KEY("substitutenamefuri", substitutenamefuri, Substitutenamefuri)
        QUORIN_BAG_TEXT_KEY("substitutename", substitutename, Substitutename)
        QUORIN_BAG_TEXT_KEY("substituterelationship", substituterelationship, Substituterelationship)
        QUORIN_BAG_INTEGER_KEY("paymentterms", paymentterms, Paymentterms)
        QUORIN_BAG_INTEGER_KEY("paymenttype", paymenttype, Paymenttype)
        QUORIN_BAG_TEXT_KEY("contract01paymon", contract01payMon, Contract01payMon)
        QUORIN_BAG_TEXT_KEY("contract02paymon", contract02payMon, Contract02payMon)
        QUORIN_BAG_INTEGER_KEY("contract03typechk", contract03typechk, Contract03typechk)
        QUORIN_BAG_TEXT_KEY("premiumtotal", premiumtotal, Premiumtotal)
    };
    // clang-format on
    static_assert(std::size(table) == KeyCount);
    return table;
}

} // namespace quorin
