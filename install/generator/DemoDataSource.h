#pragma once

#include "install/builder/InstallationBuilder.h"

namespace install {

// Writes the demo data (every product's rate database, the common rate
// database, the screen-control, product-list and multi-person databases and
// the agency list) through an installation writer, one database at a time.
// The library registers it as the builder's data source "demo"; tests that
// build without registered sources pass it themselves. Throws InstallError.
void writeDemoData(InstallationWriter &writer);

// The data source that writeDemoData() is.
DataSource demoDataSource();

} // namespace install
