#pragma once

#include "platform/print/PrinterSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform::print {

// Reads printers' default settings from the print system.
class PrinterQuery
{
public:
    enum class Failure { None, AccessDenied, NotFound };

    struct Result
    {
        std::optional<PrinterSettings> settings; // set on success
        Failure failure = Failure::None;
    };

    virtual ~PrinterQuery() = default;
    // The default settings of the named printer, or why they cannot be read.
    virtual Result defaults(const QString &printer) = 0;
};

// The print system's (CUPS) view of a printer: copies, collation, orientation
// and two-sided printing as the queue's default options give them.
class CupsPrinterQuery final : public PrinterQuery
{
public:
    Result defaults(const QString &printer) override;
};

PrinterQuery &printerQuery();
PrinterQuery *replacePrinterQuery(PrinterQuery *query);

class ScopedPrinterQuery
{
public:
    explicit ScopedPrinterQuery(PrinterQuery &query)
        : m_previous(replacePrinterQuery(&query))
    {
    }
    ~ScopedPrinterQuery() { replacePrinterQuery(m_previous); }
    ScopedPrinterQuery(const ScopedPrinterQuery &) = delete;
    ScopedPrinterQuery &operator=(const ScopedPrinterQuery &) = delete;

private:
    PrinterQuery *m_previous;
};

} // namespace platform::print
