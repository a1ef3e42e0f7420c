/*
 * Supplies the key table for a bag whose members come from the main program's property list. The
 * table is written out by hand, so a property added to that list does not appear here by itself.
 */
#include "second/core/CLS_MOUSIKOMI0CVHENSYU.h"

#include <iterator>

namespace quorin {

// The row order is this kind's own: the beneficiary entries come first and the substitute's after
// them. The key here is "paymentterm", without the final s of "paymentterms" in
// CLS_MOUSIKOMI09BHENSYU, so the two tables cannot be exchanged.
std::span<const BagKey<CLS_MOUSIKOMI0CVHENSYU>> CLS_MOUSIKOMI0CVHENSYU::keys()
{
    using Record = CLS_MOUSIKOMI0CVHENSYU;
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
        QUORIN_BAG_INTEGER_KEY("paymentterm", paymentterm, Paymentterm)
        QUORIN_BAG_INTEGER_KEY("paymenttype", paymenttype, Paymenttype)
        QUORIN_BAG_INTEGER_KEY("contractdateyes", contractdateyes, Contractdateyes)
        QUORIN_BAG_INTEGER_KEY("specialcontractyes", specialcontractyes, Specialcontractyes)
        QUORIN_BAG_TEXT_KEY("contract01term", contract01term, Contract01term)
        QUORIN_BAG_TEXT_KEY("contract01paymon", contract01payMon, Contract01payMon)
        QUORIN_BAG_TEXT_KEY("contract02term", contract02term, Contract02term)
        QUORIN_BAG_TEXT_KEY("contract02paymon", contract02payMon, Contract02payMon)
        QUORIN_BAG_INTEGER_KEY("nenkintokuyakuhuka", nenkintokuyakuhuka, Nenkintokuyakuhuka)
        QUORIN_BAG_TEXT_KEY("nenkinkikan", nenkinkikan, Nenkinkikan)
        QUORIN_BAG_TEXT_KEY("premiumtotal", premiumtotal, Premiumtotal)
        QUORIN_BAG_TEXT_KEY("premiumpaynum", premiumpaynum, Premiumpaynum)
        QUORIN_BAG_TEXT_KEY("premiumcom", premiumcom, Premiumcom)
    };
    // clang-format on
    static_assert(std::size(table) == KeyCount);
    // The assertion above compares the rows with KeyCount, 22, so a row added or removed without
    // adjusting the constant stops the build. The returned view points into static storage and may
    // be kept.
    return table;
}

} // namespace quorin
