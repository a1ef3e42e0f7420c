/*
 * Ties the saved product keys of this record to its members, one table row for each value. The
 * macro of a row fixes whether the value is an integer or a text, and the row's position fixes its
 * place in the key order. keys() gives callers a read-only view of the table; values stay in the
 * record, so one table serves all its instances.
 */
#include "second/core/CLS_MOUSIKOMIWLM09AHENSYU.h"

#include <iterator>

namespace quorin {

// Here each literal equals its member's name, including the uneven capitals: rows 01, 02, 03 and
// 05 use payMon, rows 04, 06, 07 and 08 paymon. The same row can be spelled otherwise in another
// record's table (CLS_MOUSIKOMIDIHENSYU has "contract04payMon"), so a row copied from there brings
// a different key. Contract rows carry only the entries they need: 02 to 04 have a payment alone,
// 07 and 08 an age and a payment.
std::span<const BagKey<CLS_MOUSIKOMIWLM09AHENSYU>> CLS_MOUSIKOMIWLM09AHENSYU::keys()
{
    using Record = CLS_MOUSIKOMIWLM09AHENSYU;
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
        QUORIN_BAG_INTEGER_KEY("insuranceselect", insuranceselect, Insuranceselect)
        QUORIN_BAG_INTEGER_KEY("paymentterms", paymentterms, Paymentterms)
        QUORIN_BAG_INTEGER_KEY("paymenttype", paymenttype, Paymenttype)
        QUORIN_BAG_INTEGER_KEY("contract01termchk", contract01termchk, Contract01termchk)
        QUORIN_BAG_TEXT_KEY("contract01term", contract01term, Contract01term)
        QUORIN_BAG_TEXT_KEY("contract01payMon", contract01payMon, Contract01payMon)
        QUORIN_BAG_TEXT_KEY("contract02payMon", contract02payMon, Contract02payMon)
        QUORIN_BAG_TEXT_KEY("contract03payMon", contract03payMon, Contract03payMon)
        QUORIN_BAG_TEXT_KEY("contract04paymon", contract04paymon, Contract04paymon)
        QUORIN_BAG_INTEGER_KEY("contract05typechk", contract05typechk, Contract05typechk)
        QUORIN_BAG_INTEGER_KEY("contract05termchk", contract05termchk, Contract05termchk)
        QUORIN_BAG_TEXT_KEY("contract05term", contract05term, Contract05term)
        QUORIN_BAG_TEXT_KEY("contract05payMon", contract05payMon, Contract05payMon)
        QUORIN_BAG_INTEGER_KEY("contract06termchk", contract06termchk, Contract06termchk)
        QUORIN_BAG_TEXT_KEY("contract06term", contract06term, Contract06term)
        QUORIN_BAG_TEXT_KEY("contract06paymon", contract06paymon, Contract06paymon)
        QUORIN_BAG_TEXT_KEY("contract07age", contract07age, Contract07age)
        QUORIN_BAG_TEXT_KEY("contract07paymon", contract07paymon, Contract07paymon)
        QUORIN_BAG_TEXT_KEY("contract08age", contract08age, Contract08age)
        QUORIN_BAG_TEXT_KEY("contract08paymon", contract08paymon, Contract08paymon)
        QUORIN_BAG_INTEGER_KEY("specialcontract01yes", specialcontract01yes, Specialcontract01yes)
        QUORIN_BAG_INTEGER_KEY("specialcontract02yes", specialcontract02yes, Specialcontract02yes)
        QUORIN_BAG_INTEGER_KEY("specialcontract03yes", specialcontract03yes, Specialcontract03yes)
        QUORIN_BAG_TEXT_KEY("premiumtotal", premiumtotal, Premiumtotal)
    };
    // clang-format on
    static_assert(std::size(table) == KeyCount);
    // The view covers 33 rows and owns none of them; the static array behind it lasts until the
    // program ends. KeyCount has to be 33 as well, or the assertion fails at compile time.
    return table;
}

} // namespace quorin
