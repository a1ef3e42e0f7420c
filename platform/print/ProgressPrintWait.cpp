/*
 * Shows a wait as a progress dialog reached through the UI seams.
 */
#include "platform/print/ProgressPrintWait.h"

#include "platform/ui/Seams.h"

namespace platform::print {

void ProgressPrintWait::begin(const QString &text)
{
    ui::seams().progressDialog().open({QStringLiteral("印刷中"), text});
    m_open = true;
}

bool ProgressPrintWait::pass(int ms) { return ui::seams().progressDialog().pass(ms); }

void ProgressPrintWait::end()
{
    // Makes end() harmless without a begin() or when called twice: the dialog is closed once per
    // opening.
    if (m_open)
        ui::seams().progressDialog().close();
    m_open = false;
}

} // namespace platform::print
