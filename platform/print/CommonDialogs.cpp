#include "platform/print/CommonDialogs.h"

#include "platform/print/PrintError.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrinterQuery.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SaveFileDialog.h"
#include "platform/ui/Seams.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace platform::print {

namespace {

const QString warningTitle = QStringLiteral("プリンタ設定変更のご注意");
const QString accessDeniedText =
    QStringLiteral("Access denied.\r\n"
                   "プリンタドライバーのセキュリティから適切な権限を持たないユーザーの場合、\r\n"
                   "特定の印刷設定（給紙方法など）が変更出来ません。デフォルト設定で印刷されます。");
const QString cannotOpenText = QStringLiteral("Cannot open the printer specified \r\n"
                                              "(make sure the printer name is correct).");

} // namespace

QString toXlsxName(const QString &text)
{
    // ".xls" followed by neither a letter nor a digit: "*.xls", "a.xls)", "b.xls,".
    static const QRegularExpression xls(QStringLiteral("\\.xls(?![A-Za-z0-9])"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    return out.replace(xls, QStringLiteral(".xlsx"));
}

CommonDialogs::CommonDialogs(DialogVariant variant)
    : m_variant(variant)
{
}

QString CommonDialogs::showSaveDialog(QWidget *, const QString &filter, const QString &defaultFileName)
{
    ui::SaveFileRequest request;
    request.title = QStringLiteral("ファイルを保存する");
    request.fileName = toXlsxName(defaultFileName);
    request.filter = toXlsxName(filter);
    // The folder chosen last in this program, the user's documents folder the first time.
    PrintSession &session = PrintSession::instance();
    request.initialDir = session.lastSaveFolder();
    if (request.initialDir.isEmpty() || !QFileInfo(request.initialDir).isDir())
        request.initialDir = ui::documentsFolder();
    const QString chosen = ui::seams().saveFileDialog().getSaveFileName(request);
    if (!chosen.isEmpty())
        session.setLastSaveFolder(QFileInfo(chosen).absolutePath());
    return chosen;
}

bool CommonDialogs::showPrintDialog(QWidget *owner, PrinterSettings &devMode, PrintDialogRecord &record)
{
    PrintSession &session = PrintSession::instance();
    ui::PrintDialog &dialog = ui::seams().printDialog();
    // A dialog without printers (none installed, the print service stopped)
    // would confirm nothing: the user is told there is no printer instead.
    const QStringList installed = dialog.printerNames();
    if (installed.isEmpty())
        throw PrintError(PrintError::Code::NoCurrentPrinter, QStringLiteral("print dialog: no printer installed"));
    const auto isInstalled = [&installed](const QString &name) {
        return !name.isEmpty() && installed.contains(name, Qt::CaseInsensitive);
    };
    // The printer chosen earlier, while it is still there; else the system's
    // default, else the first one.
    QString current = session.currentPrinter();
    if (!isInstalled(current))
        current = dialog.currentPrinterName();
    if (!isInstalled(current))
        current = installed.first();

    record.flags = PrintDialogRecord::flagsShown;
    record.owner = owner;

    // Preset: the current printer with the settings its jobs would get now.
    PrinterSettings preset;
    preset.deviceName = current;
    if (const auto defaults = session.jobDefaults(current))
        preset = *defaults;
    preset.deviceName = current;
    const std::optional<ui::PrintSettings> chosen =
        dialog.exec(owner, ui::PrintSettings{preset.deviceName, preset.copies, preset.collate});
    if (!chosen)
        return false;
    if (chosen->printerName.isEmpty())
        throw PrintError(PrintError::Code::NoCurrentPrinter, QStringLiteral("print dialog: no printer chosen"));

    devMode = preset;
    devMode.deviceName = chosen->printerName;
    devMode.copies = chosen->copies > 0 ? chosen->copies : 1;
    devMode.collate = chosen->collate;

    // The chosen printer becomes current; queue names compare regardless of case and
    // the last matching installed printer wins. The name is never shortened.
    const QString wanted = devMode.deviceName.toUpper();
    if (wanted != current || session.currentPrinter() != current) {
        for (const QString &name : installed) {
            if (name.toUpper() == wanted)
                current = name;
        }
        session.setCurrentPrinter(current);
    }

    // Keep what the printer's jobs used before, then give them the chosen settings.
    // Failures here leave the print to the printer's unchanged settings.
    getPrinterDevMode(current, session.g_SavedDevMode);
    setPrinterDevMode(current, devMode);
    return true;
}

bool CommonDialogs::setPrinterDevMode(const QString &printerName, const PrinterSettings &devMode)
{
    if (printerName.isEmpty() || !printerQuery().defaults(printerName).settings)
        return false;
    PrinterSettings settings = devMode;
    settings.deviceName = printerName;
    PrintSession::instance().setJobDefaults(printerName, settings);
    return true;
}

bool CommonDialogs::getPrinterDevMode(const QString &printerName, PrinterSettings &devMode)
{
    const PrinterQuery::Result result = printerQuery().defaults(printerName);
    if (!result.settings) {
        if (m_variant == DialogVariant::MainProgram) {
            ui::msgBox(result.failure == PrinterQuery::Failure::AccessDenied ? accessDeniedText : cannotOpenText,
                       ui::MsgButtons::OK, ui::MsgIcon::Exclamation, warningTitle);
        }
        return false;
    }
    if (const auto defaults = PrintSession::instance().jobDefaults(printerName))
        devMode = *defaults;
    else
        devMode = *result.settings;
    devMode.deviceName = printerName;
    return true;
}

} // namespace platform::print
