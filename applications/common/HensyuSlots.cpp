#include "applications/common/HensyuSlots.h"

namespace plenora {

const std::array<QStringView, HensyuSlots::Count> &HensyuSlots::names()
{
    static const std::array<QStringView, Count> table = {
        u"g_Hensyu_CIS",    u"g_Hensyu_CT",   u"g_Hensyu_09A1",  u"g_Hensyu_09A2", u"g_Hensyu_WLM12",
        u"g_Hensyu_09B",    u"g_Hensyu_LTTP", u"g_Hensyu_LCVWL", u"g_Hensyu_WL",   u"g_Hensyu_SUW",
        u"g_Hensyu_SULTTP", u"g_Hensyu_0CV",  u"g_Hensyu_DI",    u"g_Hensyu_ITP"};
    return table;
}

std::shared_ptr<ApplicationBag> *HensyuSlots::find(QStringView name)
{
    std::array<std::shared_ptr<ApplicationBag> *, Count> all = {
        &g_Hensyu_CIS,   &g_Hensyu_CT, &g_Hensyu_09A1, &g_Hensyu_09A2,   &g_Hensyu_WLM12, &g_Hensyu_09B, &g_Hensyu_LTTP,
        &g_Hensyu_LCVWL, &g_Hensyu_WL, &g_Hensyu_SUW,  &g_Hensyu_SULTTP, &g_Hensyu_0CV,   &g_Hensyu_DI,  &g_Hensyu_ITP};
    for (int i = 0; i < Count; ++i) {
        if (names()[i] == name)
            return all[i];
    }
    return nullptr;
}

void HensyuSlots::reset() { *this = HensyuSlots{}; }

HensyuSlots &hensyuSlots()
{
    static HensyuSlots all;
    return all;
}

void resetHensyuSlots() { hensyuSlots().reset(); }

} // namespace plenora
