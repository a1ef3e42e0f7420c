/*
 * Holds the fixed tables that tie each saved key of the common data to the getter and setter of
 * its property. Each function hands out a view of its own table, so code that saves or restores
 * can loop over the rows without naming a property. The row macros refer to a type called Record,
 * which is why the alias stands before the tables.
 */
#include "second/core/BagKeys.h"

#include <iterator>

namespace quorin {

using Record = plenora::CLS_MOUSIKOMIHENSYU;

// An Integer row fills the first pair of accessors and leaves the second null, a Text row the
// reverse, so a caller must look at the kind before calling through a row. The key strings are
// what saved files contain: "keiyasyaseinen1" is spelled differently from "keiyakusyaseinen" and
// has to stay so, or values already saved under it are no longer found.
std::span<const BagKey<Record>> contractorKeys()
{
    // clang-format off
    static const BagKey<Record> table[] = {
        QUORIN_BAG_TEXT_KEY("keiyakusyayubin1", keiyakusyayubin1, Keiyakusyayubin1)
        QUORIN_BAG_TEXT_KEY("keiyakusyayubin2", keiyakusyayubin2, Keiyakusyayubin2)
        QUORIN_BAG_TEXT_KEY("keiyakusyaadhurigana", keiyakusyaadhurigana, Keiyakusyaadhurigana)
        QUORIN_BAG_TEXT_KEY("keiyakusyaad1", keiyakusyaad1, Keiyakusyaad1)
        QUORIN_BAG_TEXT_KEY("keiyakusyaad2", keiyakusyaad2, Keiyakusyaad2)
        QUORIN_BAG_TEXT_KEY("keiyakusyaadtel", keiyakusyaadtel, Keiyakusyaadtel)
        QUORIN_BAG_TEXT_KEY("keiyakusyanmhurigana", keiyakusyanmhurigana, Keiyakusyanmhurigana)
        QUORIN_BAG_TEXT_KEY("keiyakuhozinnm", keiyakuhozinnm, Keiyakuhozinnm)
        QUORIN_BAG_TEXT_KEY("keiyakusyanm", keiyakusyanm, Keiyakusyanm)
        QUORIN_BAG_INTEGER_KEY("keiyakusyakankei", keiyakusyakankei, Keiyakusyakankei)
        QUORIN_BAG_TEXT_KEY("keiyakusyakankei2", keiyakusyakankei2, Keiyakusyakankei2)
        QUORIN_BAG_INTEGER_KEY("keiyakusyaseibetu", keiyakusyaseibetu, Keiyakusyaseibetu)
        QUORIN_BAG_INTEGER_KEY("keiyakusyaseinen", keiyakusyaseinen, Keiyakusyaseinen)
        QUORIN_BAG_TEXT_KEY("keiyasyaseinen1", keiyasyaseinen1, Keiyasyaseinen1)
        QUORIN_BAG_TEXT_KEY("keiyasyaseinen2", keiyasyaseinen2, Keiyasyaseinen2)
        QUORIN_BAG_TEXT_KEY("keiyasyaseinen3", keiyasyaseinen3, Keiyasyaseinen3)
    };
    // clang-format on
    static_assert(std::size(table) == 16);
    // The span owns nothing; it stays valid after the return because the table is static, built at
    // the first call and kept until the program ends.
    return table;
}

// Nearly all rows are Text, codes and percentages included, so their values pass through as
// strings; only the first two are Integer.
std::span<const BagKey<Record>> companyUseKeys()
{
    // clang-format off
    static const BagKey<Record> table[] = {
        QUORIN_BAG_INTEGER_KEY("kskokutichk", kskokutichk, Kskokutichk)
        QUORIN_BAG_INTEGER_KEY("kshoukenryokubunchk", kshoukenryokubunchk, Kshoukenryokubunchk)
        QUORIN_BAG_TEXT_KEY("kssyokugyocode", kssyokugyocode, Kssyokugyocode)
        QUORIN_BAG_TEXT_KEY("kstoriatukaisyaiti", kstoriatukaisyaiti, Kstoriatukaisyaiti)
        QUORIN_BAG_TEXT_KEY("kstoitiwariai", kstoitiwariai, Kstoitiwariai)
        QUORIN_BAG_TEXT_KEY("kstoriatukaisyani", kstoriatukaisyani, Kstoriatukaisyani)
        QUORIN_BAG_TEXT_KEY("kstoniwariai", kstoniwariai, Kstoniwariai)
        QUORIN_BAG_TEXT_KEY("kskeijoucha", kskeijoucha, Kskeijoucha)
        QUORIN_BAG_TEXT_KEY("kskeijou", kskeijou, Kskeijou)
        QUORIN_BAG_TEXT_KEY("kssanjoukai", kssanjoukai, Kssanjoukai)
        QUORIN_BAG_TEXT_KEY("kssyokaitairiten", kssyokaitairiten, Kssyokaitairiten)
        QUORIN_BAG_TEXT_KEY("kssyokanten", kssyokanten, Kssyokanten)
        QUORIN_BAG_TEXT_KEY("ksmousikomikeiro", ksmousikomikeiro, Ksmousikomikeiro)
        QUORIN_BAG_TEXT_KEY("kssyukinten", kssyukinten, Kssyukinten)
        QUORIN_BAG_TEXT_KEY("ksumukubun", ksumukubun, Ksumukubun)
        QUORIN_BAG_TEXT_KEY("kshanbaipuran", kshanbaipuran, Kshanbaipuran)
        QUORIN_BAG_TEXT_KEY("kskokakubangou", kskokakubangou, Kskokakubangou)
        QUORIN_BAG_TEXT_KEY("kshosokubangou", kshosokubangou, Kshosokubangou)
        QUORIN_BAG_TEXT_KEY("ksknyuukinbangou", ksknyuukinbangou, Ksknyuukinbangou)
        QUORIN_BAG_TEXT_KEY("kszimusyoiti", kszimusyoiti, Kszimusyoiti)
        QUORIN_BAG_TEXT_KEY("kszimusyoni", kszimusyoni, Kszimusyoni)
        QUORIN_BAG_TEXT_KEY("kszimusyosan", kszimusyosan, Kszimusyosan)
        QUORIN_BAG_TEXT_KEY("kskanyusyabangou", kskanyusyabangou, Kskanyusyabangou)
        QUORIN_BAG_TEXT_KEY("ksokyakusama", ksokyakusama, Ksokyakusama)
        QUORIN_BAG_TEXT_KEY("ksmousikomikeitai", ksmousikomikeitai, Ksmousikomikeitai)
        QUORIN_BAG_TEXT_KEY("kskeiyaku", kskeiyaku, Kskeiyaku)
        QUORIN_BAG_TEXT_KEY("ksjuusyokubun", ksjuusyokubun, Ksjuusyokubun)
        QUORIN_BAG_TEXT_KEY("ksjuusyocode", ksjuusyocode, Ksjuusyocode)
        QUORIN_BAG_TEXT_KEY("kskarikeiyakukouza1", kskarikeiyakukouza1, Kskarikeiyakukouza1)
        QUORIN_BAG_TEXT_KEY("Kskarikeiyakukouza2", Kskarikeiyakukouza2, Kskarikeiyakukouza2)
        QUORIN_BAG_TEXT_KEY("kskarikeiyakusyoken1", kskarikeiyakusyoken1, Kskarikeiyakusyoken1)
        QUORIN_BAG_TEXT_KEY("kskarikeiyakusyoken2", kskarikeiyakusyoken2, Kskarikeiyakusyoken2)
        QUORIN_BAG_TEXT_KEY("kshubi", kshubi, Kshubi)
    };
    // clang-format on
    static_assert(std::size(table) == 33);
    // The assertion above fixes the number of rows, not their content: a dropped or doubled row
    // stops the build, but two swapped setters of the same type would compile.
    return table;
}

// The last block of the section, after the company-use keys. With 16 and 33 rows before it, these
// 3 make up the 52 common properties. All three are Text, so the dates are handed on as strings,
// with no parsing at this level.
std::span<const BagKey<Record>> dateKeys()
{
    // clang-format off
    static const BagKey<Record> table[] = {
        QUORIN_BAG_TEXT_KEY("keisankijunbi1", keisankijunbi1, Keisankijunbi1)
        QUORIN_BAG_TEXT_KEY("keisankijunbi2", keisankijunbi2, Keisankijunbi2)
        QUORIN_BAG_TEXT_KEY("plenoraver", plenoraver, Plenoraver)
    };
    // clang-format on
    static_assert(std::size(table) == 3);
    // A further property needs its row here and the asserted count raised with it; the count of 52
    // in the header then changes too.
    return table;
}

} // namespace quorin
