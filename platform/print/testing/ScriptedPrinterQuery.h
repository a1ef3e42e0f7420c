#pragma once

#include "platform/print/PrinterQuery.h"

#include <QHash>

namespace platform::print::doubles {

// Stands for a print system with the printers it is given; any other name is not
// found, and a printer may be marked as one the user may not read.
class ScriptedPrinterQuery final : public PrinterQuery
{
public:
    void addPrinter(const PrinterSettings &defaults) { m_printers.insert(defaults.deviceName, defaults); }
    void denyAccess(const QString &printer) { m_denied.insert(printer, true); }

    Result defaults(const QString &printer) override
    {
        ++m_queries;
        Result r;
        if (m_denied.contains(printer))
            r.failure = Failure::AccessDenied;
        else if (m_printers.contains(printer))
            r.settings = m_printers.value(printer);
        else
            r.failure = Failure::NotFound;
        return r;
    }

    int queries() const { return m_queries; }

private:
    QHash<QString, PrinterSettings> m_printers;
    QHash<QString, bool> m_denied;
    int m_queries = 0;
};

} // namespace platform::print::doubles
