#pragma once

#include <QString>

#include <optional>

namespace plenora::kit {

// The folder of file category "Template" (CLS_SYSTEM), where every writer's
// template lies. No value, logged under lcWriters, when the category does
// not resolve: the writer then answers False before it opens anything.
std::optional<QString> templateFolder();

} // namespace plenora::kit
