/*
 * Supplies the key table of one representative application's bag, through which its product
 * entries can be read and set by saved key. The rows follow the member list in the header, and the
 * row count is checked against KeyCount when compiling.
 */
#include "second/core/CLS_MOUSIKOMI09BHENSYU.h"

#include <iterator>

namespace quorin {

// Static, so the table can be had without a bag. The local alias is what the row macros build
// their member pointers from. Keys are all lower case even where the member is not:
// "contract01paymon" belongs to contract01payMon, while contract04paymon and contract06paymon are
// spelled like their keys.
std::span<const BagKey<CLS_MOUSIKOMI09BHENSYU>> CLS_MOUSIKOMI09BHENSYU::keys()
{
    using Record = CLS_MOUSIKOMI09BHENSYU;
    // clang-format off
    static const BagKey<Record> table[] = {
        QUORIN_BAG_INTEGER_KEY("substituteselect", substituteselect, Substituteselect)
        QUORIN_BAG_TEXT_KEY("substitutenamefuri", substitutenamefuri, Substitutenamefuri)
        QUORIN_BAG_TEXT_KEY("substitutename", substitutename, Substitutename)
        QUORIN_BAG_TEXT_KEY("substituterelationship", substituterelationship, Substituterelationship)
        QUORIN_BAG_INTEGER_KEY("paymentterms", paymentterms, Paymentterms)
        QUORIN_BAG_INTEGER_KEY("paymenttype", paymenttype, Paymenttype)
        QUORIN_BAG_INTEGER_KEY("contract01termchk", contract01termchk, Contract01termchk)
        QUORIN_BAG_TEXT_KEY("contract01term", contract01term, Contract01term)
        QUORIN_BAG_TEXT_KEY("contract01paymon", contract01payMon, Contract01payMon)
        QUORIN_BAG_TEXT_KEY("contract02paymon", contract02payMon, Contract02payMon)
        QUORIN_BAG_TEXT_KEY("contract03paymon", contract03payMon, Contract03payMon)
        QUORIN_BAG_TEXT_KEY("contract04paymon", contract04paymon, Contract04paymon)
        QUORIN_BAG_TEXT_KEY("contract05paymon", contract05payMon, Contract05payMon)
        QUORIN_BAG_TEXT_KEY("contract06paymon", contract06paymon, Contract06paymon)
        QUORIN_BAG_INTEGER_KEY("specialcontract01yes", specialcontract01yes, Specialcontract01yes)
        QUORIN_BAG_INTEGER_KEY("specialcontract02yes", specialcontract02yes, Specialcontract02yes)
        QUORIN_BAG_INTEGER_KEY("specialcontract03yes", specialcontract03yes, Specialcontract03yes)
        QUORIN_BAG_INTEGER_KEY("specialcontract04yes", specialcontract04yes, Specialcontract04yes)
        QUORIN_BAG_INTEGER_KEY("specialcontract05yes", specialcontract05yes, Specialcontract05yes)
        QUORIN_BAG_INTEGER_KEY("beneficiarytype", beneficiarytype, Beneficiarytype)
        QUORIN_BAG_TEXT_KEY("beneficiarynamefuri", beneficiarynamefuri, Beneficiarynamefuri)
        QUORIN_BAG_TEXT_KEY("beneficiaryname", beneficiaryname, Beneficiaryname)
        QUORIN_BAG_TEXT_KEY("beneficiarypercentage", beneficiarypercentage, Beneficiarypercentage)
        QUORIN_BAG_TEXT_KEY("beneficiaryrelationship", beneficiaryrelationship, Beneficiaryrelationship)
        QUORIN_BAG_TEXT_KEY("premiumtotal", premiumtotal, Premiumtotal)
    };
    // clang-format on
    static_assert(std::size(table) == KeyCount);
    // A new entry needs three changes together: the member list, a row here and KeyCount. A member
    // added to the list alone still compiles, but is absent from this table and so from whatever
    // is saved through it.
    return table;
}

} // namespace quorin
