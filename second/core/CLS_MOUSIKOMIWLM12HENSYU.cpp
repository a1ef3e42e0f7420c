/*
 * Ties the saved product keys of this record to its members through one static table that keys()
 * exposes as a read-only span. The position of a row is the place of its key in the order, and its
 * macro separates integers from texts.
 */
#include "second/core/CLS_MOUSIKOMIWLM12HENSYU.h"

#include <iterator>

namespace quorin {

// The payment keys are all lower case while their members are not: "contract01paymon" belongs to
// contract01payMon, and rows 02 and 05 follow the same pattern. Deriving a literal from the member
// name would give another key. The key "contract" has no row number and is a text entry of its
// own.
std::span<const BagKey<CLS_MOUSIKOMIWLM12HENSYU>> CLS_MOUSIKOMIWLM12HENSYU::keys()
{
    using Record = CLS_MOUSIKOMIWLM12HENSYU;
    // clang-format off
    static const BagKey<Record> table[] = {
        QUORIN_BAG_INTEGER_KEY("beneficiarytype", beneficiarytype, Beneficiarytype)
        QUORIN_BAG_TEXT_KEY("beneficiarynamefuri", beneficiarynamefuri, Beneficiarynamefuri)
        QUORIN_BAG_TEXT_KEY("beneficiaryname", beneficiaryname, Beneficiaryname)
        QUORIN_BAG_TEXT_KEY("beneficiarypercentage", beneficiarypercentage, Beneficiarypercentage)
        QUORIN_BAG_TEXT_KEY("beneficiaryrelationship", beneficiaryrelationship, Beneficiaryrelationship)
        QUORIN_BAG_INTEGER_KEY("substituteselect", substituteselect, Substituteselect)
        QUORIN_BAG_TEXT_KEY("substitutenamefuri", substitutenamefuri, Substitutenamefuri)
        QUORIN_BAG_TEXT_KEY("substitutename", substitutename, Substitutename)
        QUORIN_BAG_TEXT_KEY("substituterelationship", substituterelationship, Substituterelationship)
        QUORIN_BAG_INTEGER_KEY("paymentterms", paymentterms, Paymentterms)
        QUORIN_BAG_INTEGER_KEY("paymenttype", paymenttype, Paymenttype)
        QUORIN_BAG_INTEGER_KEY("contract01termchk", contract01termchk, Contract01termchk)
        QUORIN_BAG_TEXT_KEY("contract01paymon", contract01payMon, Contract01payMon)
        QUORIN_BAG_TEXT_KEY("contract02age", contract02age, Contract02age)
        QUORIN_BAG_TEXT_KEY("contract02paymon", contract02payMon, Contract02payMon)
        QUORIN_BAG_INTEGER_KEY("contract03typechk", contract03typechk, Contract03typechk)
        QUORIN_BAG_INTEGER_KEY("contract04typechk", contract04typechk, Contract04typechk)
        QUORIN_BAG_TEXT_KEY("contract05paymon", contract05payMon, Contract05payMon)
        QUORIN_BAG_INTEGER_KEY("contract06termchk", contract06termchk, Contract06termchk)
        QUORIN_BAG_TEXT_KEY("contract", contract, Contract)
        QUORIN_BAG_TEXT_KEY("premiumtotal", premiumtotal, Premiumtotal)
    };
    // clang-format on
    static_assert(std::size(table) == KeyCount);
    // The static array outlives the call, so the span may be kept. Its 21 rows must equal KeyCount
    // for the build to pass.
    return table;
}

} // namespace quorin
