/*
 * Holds the one registered factory of the storage dialog and makes dialogs from it, or nullptr
 * while it is empty.
 */
#include "plan/design/DesignStorageDialog.h"

#include "plan/design/CLS_HOSYOU_INFO.h"

namespace plenora {

namespace {

DesignStorageDialogFactory &factory()
{
    // Made on first use, so registering works even during static initialisation.
    static DesignStorageDialogFactory registered;
    return registered;
}

} // namespace

DesignStorageDialog::~DesignStorageDialog() = default;

void registerDesignStorageDialog(DesignStorageDialogFactory newFactory) { factory() = std::move(newFactory); }

std::unique_ptr<DesignStorageDialog> createDesignStorageDialog() { return factory() ? factory()() : nullptr; }

} // namespace plenora
