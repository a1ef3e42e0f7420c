#pragma once

#include "platform/ui/Form.h"

#include <QPointer>

#include <typeindex>
#include <unordered_map>

namespace platform::ui {

// The one instance of each form, as the program's forms are addressed by
// name: Forms::instance<frmSetup>().showModal(). The instance lives until
// destroyAll() (program end, or a test's clean-up); its controls come and go
// with each load and close.
class Forms
{
public:
    template <class F>
    static F &instance()
    {
        QPointer<Form> &slot = registry()[std::type_index(typeid(F))];
        if (!slot)
            slot = new F();
        return static_cast<F &>(*slot);
    }

    // Whether the instance of F exists.
    template <class F>
    static bool exists()
    {
        const auto it = registry().find(std::type_index(typeid(F)));
        return it != registry().end() && !it->second.isNull();
    }

    // Deletes every instance.
    static void destroyAll();

private:
    static std::unordered_map<std::type_index, QPointer<Form>> &registry();
};

} // namespace platform::ui
