/*
 * Resolves catalogue rows to entries of one map, keyed by slot name and created empty on first
 * request.
 */
#include "applications/common/HensyuSlots.h"

#include "shell/ProductCatalogue.h"

namespace plenora {

HensyuSlots::HensyuSlots() = default;

QStringList HensyuSlots::names() { return catalogue::slotNames(); }

std::shared_ptr<ApplicationBag> *HensyuSlots::find(QStringView name)
{
    for (const catalogue::Product *row : catalogue::rows()) {
        // Without the empty check, an empty name would match a row that has no slot.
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
    // Only the pointers are dropped; the map nodes stay, so slots handed out remain valid.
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
