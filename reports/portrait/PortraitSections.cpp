#include "reports/portrait/PortraitSections.h"

#include <map>

namespace plenora::reports {

namespace {

std::map<PortraitSlot, PortraitSectionWriter> &registry()
{
    static std::map<PortraitSlot, PortraitSectionWriter> writers;
    return writers;
}

} // namespace

void registerPortraitSection(PortraitSlot slot, PortraitSectionWriter writer) { registry()[slot] = std::move(writer); }

const PortraitSectionWriter *portraitSection(PortraitSlot slot)
{
    const auto it = registry().find(slot);
    return it == registry().end() || !it->second ? nullptr : &it->second;
}

void clearPortraitSections() { registry().clear(); }

} // namespace plenora::reports
