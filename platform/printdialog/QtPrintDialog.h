#pragma once

#include "platform/ui/PrintDialog.h"

// The module's one entry, looked up by name (platform/ui/PrintDialog.cpp):
// a new print dialog over Qt's print support, owned by the caller.
extern "C" __attribute__((visibility("default"))) platform::ui::PrintDialog *plenora_new_print_dialog();

namespace platform::printdialog {

// Qt's print dialog and the print system's printer list.
class QtPrintDialog final : public platform::ui::PrintDialog
{
public:
    std::optional<platform::ui::PrintSettings> exec(QWidget *owner,
                                                    const platform::ui::PrintSettings &initial) override;
    QString currentPrinterName() override;
    QStringList printerNames() override;
};

} // namespace platform::printdialog
