#pragma once

#include "applications/common/RecordProperty.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace plenora {

// The properties in the order of the record.
#define PLENORA_CLS_MOUSIKOMIHENSYU_PROPERTIES(INTEGER, TEXT)                                                          \
    TEXT(keiyakuhozinnm, Keiyakuhozinnm)                                                                               \
    TEXT(kskarikeiyakusyoken2, Kskarikeiyakusyoken2)                                                                   \
    TEXT(Kskarikeiyakukouza2, Kskarikeiyakukouza2)                                                                     \
    TEXT(plenoraver, Plenoraver)                                                                                       \
    TEXT(keisankijunbi2, Keisankijunbi2)                                                                               \
    TEXT(keisankijunbi1, Keisankijunbi1)                                                                               \
    TEXT(kshubi, Kshubi)                                                                                               \
    TEXT(kskarikeiyakusyoken1, Kskarikeiyakusyoken1)                                                                   \
    TEXT(kskarikeiyakukouza1, Kskarikeiyakukouza1)                                                                     \
    TEXT(ksjuusyocode, Ksjuusyocode)                                                                                   \
    TEXT(ksjuusyokubun, Ksjuusyokubun)                                                                                 \
    TEXT(kskeiyaku, Kskeiyaku)                                                                                         \
    TEXT(ksmousikomikeitai, Ksmousikomikeitai)                                                                         \
    TEXT(ksokyakusama, Ksokyakusama)                                                                                   \
    TEXT(kskanyusyabangou, Kskanyusyabangou)                                                                           \
    TEXT(kszimusyosan, Kszimusyosan)                                                                                   \
    TEXT(kszimusyoni, Kszimusyoni)                                                                                     \
    TEXT(kszimusyoiti, Kszimusyoiti)                                                                                   \
    TEXT(ksknyuukinbangou, Ksknyuukinbangou)                                                                           \
    TEXT(kshosokubangou, Kshosokubangou)                                                                               \
    TEXT(kskokakubangou, Kskokakubangou)                                                                               \
    TEXT(kshanbaipuran, Kshanbaipuran)                                                                                 \
    TEXT(ksumukubun, Ksumukubun)                                                                                       \
    TEXT(kssyukinten, Kssyukinten)                                                                                     \
    TEXT(ksmousikomikeiro, Ksmousikomikeiro)                                                                           \
    TEXT(kssyokanten, Kssyokanten)                                                                                     \
    TEXT(kssyokaitairiten, Kssyokaitairiten)                                                                           \
    TEXT(kssanjoukai, Kssanjoukai)                                                                                     \
    TEXT(kskeijou, Kskeijou)                                                                                           \
    TEXT(kskeijoucha, Kskeijoucha)                                                                                     \
    TEXT(kstoniwariai, Kstoniwariai)                                                                                   \
    TEXT(kstoriatukaisyani, Kstoriatukaisyani)                                                                         \
    TEXT(kstoitiwariai, Kstoitiwariai)                                                                                 \
    TEXT(kstoriatukaisyaiti, Kstoriatukaisyaiti)                                                                       \
    TEXT(kssyokugyocode, Kssyokugyocode)                                                                               \
    INTEGER(kshoukenryokubunchk, Kshoukenryokubunchk)                                                                  \
    INTEGER(kskokutichk, Kskokutichk)                                                                                  \
    TEXT(hikeiyakurennei, Hikeiyakurennei)                                                                             \
    TEXT(hikeiyakuseinen3, Hikeiyakuseinen3)                                                                           \
    TEXT(hikeiyakuseinen2, Hikeiyakuseinen2)                                                                           \
    TEXT(hikeiyakuseinen1, Hikeiyakuseinen1)                                                                           \
    TEXT(hikeiyakusyaseinenu, Hikeiyakusyaseinenu)                                                                     \
    INTEGER(hikeiyakusyaseibetu, Hikeiyakusyaseibetu)                                                                  \
    INTEGER(hikeiyakunensyu, Hikeiyakunensyu)                                                                          \
    TEXT(hikeiyakunm, Hikeiyakunm)                                                                                     \
    TEXT(hikeiyakunmhurigana, Hikeiyakunmhurigana)                                                                     \
    TEXT(hikeiyakusyaadtel, Hikeiyakusyaadtel)                                                                         \
    TEXT(hikeiyakuad1, Hikeiyakuad1)                                                                                   \
    TEXT(hikeiyakuad2, Hikeiyakuad2)                                                                                   \
    TEXT(hikeiyakuyubin2, Hikeiyakuyubin2)                                                                             \
    TEXT(hikeiyakuyubin1, Hikeiyakuyubin1)                                                                             \
    TEXT(keiyakusyahukenc2, Keiyakusyahukenc2)                                                                         \
    INTEGER(keiyakusyahukenc, Keiyakusyahukenc)                                                                        \
    TEXT(keiyakusyahuken, Keiyakusyahuken)                                                                             \
    TEXT(keiyasyaseinen3, Keiyasyaseinen3)                                                                             \
    TEXT(keiyasyaseinen2, Keiyasyaseinen2)                                                                             \
    TEXT(keiyasyaseinen1, Keiyasyaseinen1)                                                                             \
    INTEGER(keiyakusyaseinen, Keiyakusyaseinen)                                                                        \
    INTEGER(keiyakusyahouzin, Keiyakusyahouzin)                                                                        \
    INTEGER(keiyakusyaseibetu, Keiyakusyaseibetu)                                                                      \
    TEXT(keiyakusyashokumu, Keiyakusyashokumu)                                                                         \
    TEXT(keiyakusyakinmusaki, Keiyakusyakinmusaki)                                                                     \
    TEXT(keiyakusyakankei2, Keiyakusyakankei2)                                                                         \
    INTEGER(keiyakusyakankei, Keiyakusyakankei)                                                                        \
    TEXT(keiyakusyanm, Keiyakusyanm)                                                                                   \
    TEXT(keiyakusyanmhurigana, Keiyakusyanmhurigana)                                                                   \
    TEXT(keiyakusyaadtel, Keiyakusyaadtel)                                                                             \
    TEXT(keiyakusyaadhurigana, Keiyakusyaadhurigana)                                                                   \
    TEXT(keiyakusyaad1, Keiyakusyaad1)                                                                                 \
    TEXT(keiyakusyaad2, Keiyakusyaad2)                                                                                 \
    TEXT(keiyakusyayubin2, Keiyakusyayubin2)                                                                           \
    TEXT(keiyakusyayubin1, Keiyakusyayubin1)                                                                           \
    TEXT(Mousikomobiniti, Mousikomobiniti)                                                                             \
    TEXT(Mousikomobigat, Mousikomobigat)                                                                               \
    TEXT(Mousikomobinen, Mousikomobinen)

// The common application data (申込書共通項目) of every application form: page 1
// of the entry forms (the contractor, the contractor's parent or guardian, the
// insured), page 3 (the company-use codes, 会社使用), the two base dates and the
// program version. Every product bag owns exactly one as its cMkh()
// (ApplicationBag); the product's own page-2 fields live in the bag.
//
// A plain property bag of 75 properties: a setter stores its value unchanged
// (no trimming, filling or range check), a getter returns what was last set.
// Integer properties are signed 16-bit (list positions: 0 the blank entry, -1
// nothing chosen). A new record holds "" and 0 everywhere. Nothing of it is
// ever written to a file; it leaves the program only through the printed or
// exported application workbook. Both programs use it (the second program
// leaves the insured fields and a few contractor fields unused).
//
// Lists behind the integer fields, as the entry forms of the main program
// store them: keiyakusyakankei 1 本人 … 7 法人, 8 その他, 9 雇用主（個人事業主）;
// keiyakusyaseibetu 1 男, 2 女, 3 法人; keiyakusyaseinen 1 大正, 2 昭和, 3 平成,
// 4 令和; keiyakusyahukenc 1 父, 2 母, 3 後見人; hikeiyakusyaseibetu 1 男, 2 女;
// hikeiyakusyaseinenu (a text) "1" 昭和, "2" 平成, "3" 令和. keisankijunbi1 is
// the design's calculation date, keisankijunbi2 the date of the save,
// plenoraver "3.00.00".
class CLS_MOUSIKOMIHENSYU
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMIHENSYU_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    static constexpr int PropertyCount = 75;
    // The 75 properties in the record's order.
    static std::span<const RecordProperty<CLS_MOUSIKOMIHENSYU>> properties();
};

} // namespace plenora
