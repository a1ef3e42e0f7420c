/*
 * Passes every ask on to a print dialog object made by a separately loaded module. The first ask
 * loads the module through loaded(); a failure's text is kept, so that later asks throw it again
 * without another attempt.
 */
#include "platform/ui/PrintDialog.h"

#include "platform/loader/LoadedLibrary.h"
#include "platform/ui/UiError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform::ui {

QString printDialogModuleBeside(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QString here = folder.filePath(QLatin1StringView(printDialogModuleName));
    const QString above = folder.filePath(QLatin1StringView("../") + QLatin1StringView(printDialogModuleName));
    // The upper path is taken only when the module is missing here and present there: for
    // /opt/x/sub that gives /opt/x/libplenora-print-dialog.so, with the ".." resolved.
    if (!QFileInfo::exists(here) && QFileInfo::exists(above))
        return QDir::cleanPath(above);
    return here;
}

DesktopPrintDialog::DesktopPrintDialog(QString modulePath)
    : m_modulePath(std::move(modulePath))
{
}

DesktopPrintDialog::~DesktopPrintDialog() = default;

PrintDialog &DesktopPrintDialog::loaded()
{
    if (m_loaded)
        return *m_loaded;
    if (m_failure.isEmpty()) {
        // Worked out at the first ask and not in the constructor, because applicationDirPath needs
        // the application object to exist.
        if (m_modulePath.isEmpty())
            m_modulePath = printDialogModuleBeside(QCoreApplication::applicationDirPath());
        // Loaded once and kept for the rest of the process, as a linked library is.
        const QByteArray path = QFile::encodeName(m_modulePath);
        platform::loader::LoadedLibrary module(path.constData(), u"the print dialog module");
        PrintDialog *(*make)() = nullptr;
        module.find("plenora_new_print_dialog", make);
        m_failure = module.failure();
        if (m_failure.isEmpty())
            m_loaded.reset(make());
    }
    if (!m_loaded)
        throw UiError(UiError::Code::SystemCall, m_failure);
    return *m_loaded;
}

std::optional<PrintSettings> DesktopPrintDialog::exec(QWidget *owner, const PrintSettings &initial)
{
    return loaded().exec(owner, initial);
}

QString DesktopPrintDialog::currentPrinterName() { return loaded().currentPrinterName(); }

QStringList DesktopPrintDialog::printerNames() { return loaded().printerNames(); }

} // namespace platform::ui
