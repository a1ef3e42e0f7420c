#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform::ui {

// What a print run needs from the print dialog: the printer and how many
// collated or uncollated copies. The system printer's defaults are never
// changed: a print run carries its settings itself.
struct PrintSettings
{
    QString printerName;
    int copies = 1;
    bool collate = false;

    bool operator==(const PrintSettings &) const = default;
};

// The print dialog and the printer list.
class PrintDialog
{
public:
    virtual ~PrintDialog() = default;
    // Shows the print dialog preset with `initial` (an empty printer name
    // presets the current printer). Returns the confirmed settings, or
    // nothing when the user cancelled.
    virtual std::optional<PrintSettings> exec(QWidget *owner, const PrintSettings &initial) = 0;
    // The name of the current (default) printer; empty when there is none.
    virtual QString currentPrinterName() = 0;
    // The names of the installed printers.
    virtual QStringList printerNames() = 0;
};

class DesktopPrintDialog final : public PrintDialog
{
public:
    std::optional<PrintSettings> exec(QWidget *owner, const PrintSettings &initial) override;
    QString currentPrinterName() override;
    QStringList printerNames() override;
};

} // namespace platform::ui
