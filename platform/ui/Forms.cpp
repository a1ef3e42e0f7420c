#include "platform/ui/Forms.h"

namespace platform::ui {

std::unordered_map<std::type_index, QPointer<Form>> &Forms::registry()
{
    static std::unordered_map<std::type_index, QPointer<Form>> forms;
    return forms;
}

void Forms::destroyAll()
{
    const auto forms = registry();
    registry().clear();
    for (const auto &entry : forms)
        delete entry.second.data();
}

} // namespace platform::ui
