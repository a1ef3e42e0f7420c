#pragma once

#include <QString>

namespace plenora {

// The login name of the user running the program; empty when unknown.
QString F_GetUserId();

} // namespace plenora
