#include "applications/common/HensyuSlots.h"

#include "shell/ProductCatalogue.h"

namespace plenora {

HensyuSlots::HensyuSlots()
    : g_Hensyu_CIS(m_slots[catalogue::CancerIncome.slot.toString()])
    , g_Hensyu_CT(m_slots[catalogue::CancerTreatment.slot.toString()])
    , g_Hensyu_09A1(m_slots[catalogue::MedicalWholeLife09Cv.slot.toString()])
    , g_Hensyu_09A2(m_slots[catalogue::MedicalWholeLife09NoCv.slot.toString()])
    , g_Hensyu_WLM12(m_slots[catalogue::MedicalWholeLife12.slot.toString()])
    , g_Hensyu_09B(m_slots[catalogue::HospitalWholeLife09.slot.toString()])
    , g_Hensyu_LTTP(m_slots[catalogue::LowSurrenderTerm.slot.toString()])
    , g_Hensyu_LCVWL(m_slots[catalogue::WholeLifeLowCv.slot.toString()])
    , g_Hensyu_WL(m_slots[catalogue::WholeLife.slot.toString()])
    , g_Hensyu_SUW(m_slots[catalogue::LimitedMedicalWholeLife.slot.toString()])
    , g_Hensyu_SULTTP(m_slots[catalogue::LimitedTerm.slot.toString()])
    , g_Hensyu_0CV(m_slots[catalogue::NoSurrenderTerm.slot.toString()])
    , g_Hensyu_DI(m_slots[catalogue::DisabilityTerm.slot.toString()])
    , g_Hensyu_ITP(m_slots[catalogue::IncreasingTerm.slot.toString()])
{
}

QStringList HensyuSlots::names() { return catalogue::slotNames(); }

std::shared_ptr<ApplicationBag> *HensyuSlots::find(QStringView name)
{
    for (const catalogue::Product *row : catalogue::rows()) {
        if (!row->slot.isEmpty() && row->slot == name)
            return &m_slots[row->slot.toString()];
    }
    return nullptr;
}

std::shared_ptr<ApplicationBag> *HensyuSlots::of(const catalogue::Product &row)
{
    return row.slot.isEmpty() ? nullptr : &m_slots[row.slot.toString()];
}

void HensyuSlots::reset()
{
    for (auto &[name, bag] : m_slots)
        bag.reset();
}

HensyuSlots &hensyuSlots()
{
    static HensyuSlots all;
    return all;
}

void resetHensyuSlots() { hensyuSlots().reset(); }

} // namespace plenora
