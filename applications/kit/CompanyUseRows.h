#pragma once

#include "applications/common/CLS_MOUSIKOMIHENSYU.h"
#include "applications/kit/BoxRows.h"

// The 31 fields of the company-use block (会社使用) that every application
// form of both programs prints in the same boxes, read from the bag's common
// data cMkh(): a one-box field takes its whole text, a field of several boxes
// is right-aligned with its leading boxes empty (a longer text keeps its first
// characters). The choice boxes above them (declaration type, premium basis)
// differ by form and stay with each writer.
namespace plenora::kit {

template <class Bag>
const Rows<Bag> &companyUseFields()
{
    using M = CLS_MOUSIKOMIHENSYU;
    const auto right = [](const char16_t *base, int count, QString (M::*getter)() const) {
        return rightBoxes<Bag>(QString::fromUtf16(base), count, common(getter));
    };
    const auto text = [](const char16_t *shape, QString (M::*getter)() const) {
        return whole<Bag>(QString::fromUtf16(shape), common(getter));
    };
    // clang-format off
    static const Rows<Bag> rows = {
        right(u"txtkssyokugyocode", 3, &M::kssyokugyocode),
        right(u"txtkstoriatukaisyaiti", 8, &M::kstoriatukaisyaiti),
        right(u"txtkstoitiwariai", 3, &M::kstoitiwariai),
        right(u"txtkstoriatukaisyani", 8, &M::kstoriatukaisyani),
        right(u"txtkstoniwariai", 3, &M::kstoniwariai),
        text(u"txtkskeijoucha", &M::kskeijoucha),
        text(u"txtkskeijou", &M::kskeijou),
        right(u"txtkssanjoukai", 5, &M::kssanjoukai),
        right(u"txtkssyokaitairiten", 8, &M::kssyokaitairiten),
        right(u"txtkssyokanten", 3, &M::kssyokanten),
        text(u"txtksmousikomikeiro", &M::ksmousikomikeiro),
        right(u"txtkssyukinten", 3, &M::kssyukinten),
        text(u"txtksumukubun", &M::ksumukubun),
        right(u"txtkshanbaipuran", 2, &M::kshanbaipuran),
        right(u"txtkskokakubangou", 5, &M::kskokakubangou),
        right(u"txtkshosokubangou", 3, &M::kshosokubangou),
        right(u"txtksknyuukinbangou", 3, &M::ksknyuukinbangou),
        right(u"txtkszimusyoiti", 5, &M::kszimusyoiti),
        right(u"txtkszimusyoni", 5, &M::kszimusyoni),
        right(u"txtkszimusyosan", 10, &M::kszimusyosan),
        right(u"txtkskanyusyabangou", 11, &M::kskanyusyabangou),
        right(u"txtksokyakusama", 10, &M::ksokyakusama),
        text(u"txtksmousikomikeitai", &M::ksmousikomikeitai),
        text(u"txtkskeiyaku", &M::kskeiyaku),
        text(u"txtksjuusyokubun", &M::ksjuusyokubun),
        right(u"txtksjuusyocode", 10, &M::ksjuusyocode),
        right(u"txtkskarikeiyakukouza1", 3, &M::kskarikeiyakukouza1),
        right(u"txtkskarikeiyakukouza2", 6, &M::Kskarikeiyakukouza2),
        right(u"txtkskarikeiyakusyoken1", 3, &M::kskarikeiyakusyoken1),
        right(u"txtkskarikeiyakusyoken2", 6, &M::kskarikeiyakusyoken2),
        text(u"txtkshubi", &M::kshubi),
    };
    // clang-format on
    return rows;
}

} // namespace plenora::kit
