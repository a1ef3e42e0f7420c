#pragma once

#include "install/builder/InstallationBuilder.h"

namespace install {

// Writes the demo data (every product's rate database, the common rate
// database, the screen-control, product-list and multi-person databases and
// the agency list) through an installation writer, one database at a time.
// Throws InstallError.
void writeDemoData(InstallationWriter &writer);

// The data source that writeDemoData() is.
DataSource demoDataSource();

// Registers writeDemoData() as the builder's data source "demo" and the
// group designs as "groupdesigns", which every build then runs unless it opts
// out of the registered sources. The
// installation program and the tests and benchmarks of the demo installation
// call it once before they build; calling it again changes nothing.
void registerDemoData();

} // namespace install
