#pragma once

#include <QLoggingCategory>

namespace plenora::kit {

// The writers' kit logs its failures here ("plenora.writers"): the template
// folder that does not resolve, a template that cannot be opened, filled,
// handed over or closed. Never a value of the sheets.
Q_DECLARE_LOGGING_CATEGORY(lcWriters)

} // namespace plenora::kit
