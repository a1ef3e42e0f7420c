/*
 * Ties the saved product keys of kind DI2 to the members of the record that hold their values. A
 * row gives the key as a string literal, then the member, and its macro tells an integer value
 * from a text. keys() builds no list per call: it hands out a read-only span over one static
 * table, so callers walk the same 56 rows in the same order. The members and KeyCount are declared
 * in the class, so a new entry touches the table, the member and the count together.
 */
#include "second/core/CLS_MOUSIKOMIDIHENSYU.h"

#include <iterator>

namespace quorin {

// Key and member are spelled separately and differ in places: "paymentterms" belongs to
// paymentterm, and "contract04payMon" to contract04paymon, as in rows 06 to 11, while rows 01, 02,
// 03 and 05 use payMon for both. Renaming a member can leave its saved key alone; editing a
// literal changes the key itself. The order is also the table's own: the class declares rows 09 to
// 11 grouped by age, term and payment, whereas here the three entries of a row stand together,
// between row 08 and di01type. Rows 03 and 04 have no term entry.
std::span<const BagKey<CLS_MOUSIKOMIDIHENSYU>> CLS_MOUSIKOMIDIHENSYU::keys()
{
    using Record = CLS_MOUSIKOMIDIHENSYU;
    // clang-format off
    static const BagKey<Record> table[] = {
        QUORIN_BAG_INTEGER_KEY("beneficiarytype", beneficiarytype, Beneficiarytype)
        QUORIN_BAG_TEXT_KEY("beneficiarynamefuri", beneficiarynamefuri, Beneficiarynamefuri)
        QUORIN_BAG_TEXT_KEY("beneficiaryname", beneficiaryname, Beneficiaryname)
        QUORIN_BAG_TEXT_KEY("beneficiarypercentage", beneficiarypercentage, Beneficiarypercentage)
        QUORIN_BAG_TEXT_KEY("beneficiaryrelationship", beneficiaryrelationship, Beneficiaryrelationship)
        QUORIN_BAG_INTEGER_KEY("fulltermtype", fulltermtype, Fulltermtype)
        QUORIN_BAG_TEXT_KEY("fulltermnamefuri", fulltermnamefuri, Fulltermnamefuri)
        QUORIN_BAG_TEXT_KEY("fulltermname", fulltermname, Fulltermname)
        QUORIN_BAG_TEXT_KEY("fulltermrelationship", fulltermrelationship, Fulltermrelationship)
        QUORIN_BAG_INTEGER_KEY("substituteselect", substituteselect, Substituteselect)
        QUORIN_BAG_TEXT_KEY("substitutenamefuri", substitutenamefuri, Substitutenamefuri)
        QUORIN_BAG_TEXT_KEY("substitutename", substitutename, Substitutename)
        QUORIN_BAG_TEXT_KEY("substituterelationship", substituterelationship, Substituterelationship)
        QUORIN_BAG_INTEGER_KEY("insuranceselect", insuranceselect, Insuranceselect)
        QUORIN_BAG_INTEGER_KEY("paymentterms", paymentterm, Paymentterm)
        QUORIN_BAG_INTEGER_KEY("paymenttype", paymenttype, Paymenttype)
        QUORIN_BAG_INTEGER_KEY("contractdateyes", contractdateyes, Contractdateyes)
        QUORIN_BAG_INTEGER_KEY("specialcontractyes", specialcontractyes, Specialcontractyes)
        QUORIN_BAG_INTEGER_KEY("contract01typechk", contract01typechk, Contract01typechk)
        QUORIN_BAG_TEXT_KEY("contract01age", contract01age, Contract01age)
        QUORIN_BAG_INTEGER_KEY("contract01termchk", contract01termchk, Contract01termchk)
        QUORIN_BAG_TEXT_KEY("contract01term", contract01term, Contract01term)
        QUORIN_BAG_TEXT_KEY("contract01payMon", contract01payMon, Contract01payMon)
        QUORIN_BAG_TEXT_KEY("contract02age", contract02age, Contract02age)
        QUORIN_BAG_TEXT_KEY("contract02term", contract02term, Contract02term)
        QUORIN_BAG_TEXT_KEY("contract02payMon", contract02payMon, Contract02payMon)
        QUORIN_BAG_TEXT_KEY("contract03age", contract03age, Contract03age)
        QUORIN_BAG_TEXT_KEY("contract03payMon", contract03payMon, Contract03payMon)
        QUORIN_BAG_TEXT_KEY("contract04age", contract04age, Contract04age)
        QUORIN_BAG_TEXT_KEY("contract04payMon", contract04paymon, Contract04paymon)
        QUORIN_BAG_TEXT_KEY("contract05age", contract05age, Contract05age)
        QUORIN_BAG_TEXT_KEY("contract05term", contract05term, Contract05term)
        QUORIN_BAG_TEXT_KEY("contract05payMon", contract05payMon, Contract05payMon)
        QUORIN_BAG_TEXT_KEY("contract06age", contract06age, Contract06age)
        QUORIN_BAG_TEXT_KEY("contract06term", contract06term, Contract06term)
        QUORIN_BAG_TEXT_KEY("contract06payMon", contract06paymon, Contract06paymon)
        QUORIN_BAG_TEXT_KEY("contract07age", contract07age, Contract07age)
        QUORIN_BAG_TEXT_KEY("contract07term", contract07term, Contract07term)
        QUORIN_BAG_TEXT_KEY("contract07payMon", contract07paymon, Contract07paymon)
        QUORIN_BAG_TEXT_KEY("contract08age", contract08age, Contract08age)
        QUORIN_BAG_TEXT_KEY("contract08term", contract08term, Contract08term)
        QUORIN_BAG_TEXT_KEY("contract08payMon", contract08paymon, Contract08paymon)
        QUORIN_BAG_TEXT_KEY("contract09age", contract09age, Contract09age)
        QUORIN_BAG_TEXT_KEY("contract09term", contract09term, Contract09term)
        QUORIN_BAG_TEXT_KEY("contract09payMon", contract09paymon, Contract09paymon)
        QUORIN_BAG_TEXT_KEY("contract10age", contract10age, Contract10age)
        QUORIN_BAG_TEXT_KEY("contract10term", contract10term, Contract10term)
        QUORIN_BAG_TEXT_KEY("contract10payMon", contract10paymon, Contract10paymon)
        QUORIN_BAG_TEXT_KEY("contract11age", contract11age, Contract11age)
        QUORIN_BAG_TEXT_KEY("contract11term", contract11term, Contract11term)
        QUORIN_BAG_TEXT_KEY("contract11payMon", contract11paymon, Contract11paymon)
        QUORIN_BAG_INTEGER_KEY("di01type", di01type, Di01type)
        QUORIN_BAG_INTEGER_KEY("di02type", di02type, Di02type)
        QUORIN_BAG_TEXT_KEY("premiumtotal", premiumtotal, Premiumtotal)
        QUORIN_BAG_TEXT_KEY("premiumpaynum", premiumpaynum, Premiumpaynum)
        QUORIN_BAG_TEXT_KEY("premiumcom", premiumcom, Premiumcom)
    };
    // clang-format on
    static_assert(std::size(table) == KeyCount);
    // The span only points into the array, which is static so that the span stays valid after the
    // return. The assertion compares nothing but the number of rows with KeyCount: a 57th row
    // without a new count stops the build, but two swapped rows or one key entered twice would
    // pass.
    return table;
}

} // namespace quorin
