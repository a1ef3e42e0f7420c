#pragma once

#include <QString>
#include <QStringList>

#include <memory>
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

// The desktop's print dialog and printers, through Qt's print support. That
// lives in a module of its own (platform/printdialog), loaded at the first
// ask, so that a program that never prints never loads it. A module that
// cannot be loaded makes every ask throw UiError(SystemCall) naming it.
class DesktopPrintDialog final : public PrintDialog
{
public:
    // The module at `modulePath`; by default the one beside the program
    // (printDialogModuleBeside of the program's folder).
    explicit DesktopPrintDialog(QString modulePath = {});
    ~DesktopPrintDialog() override;

    std::optional<PrintSettings> exec(QWidget *owner, const PrintSettings &initial) override;
    QString currentPrinterName() override;
    QStringList printerNames() override;

private:
    PrintDialog &loaded();

    QString m_modulePath;
    std::unique_ptr<PrintDialog> m_loaded;
    QString m_failure;
};

// The print dialog module's file name.
inline constexpr char printDialogModuleName[] = "libplenora-print-dialog.so";

// Where the print dialog module of a program in `programFolder` lies: in that
// folder (the installation's root, the main program's), else in the folder
// above it (the second program lies in OTHER). Neither there: the path in
// `programFolder`, so that the failure says where it was looked for.
QString printDialogModuleBeside(const QString &programFolder);

} // namespace platform::ui
