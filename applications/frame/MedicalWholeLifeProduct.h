#pragma once

#include "applications/frame/ApplicationForm.h"

namespace plenora {

// What the whole-life medical paper form ("申込書_終身医療") brings to the
// frame: its caption, page heights, page 3's lists (the selection methods and
// the single premium class S建) and the places of its title and paste button.
// The 09 forms (09A1, 09A2) and the WLM12 form are filled on that same paper,
// so both open on this one product.
ApplicationProduct medicalWholeLifeProduct();

} // namespace plenora
