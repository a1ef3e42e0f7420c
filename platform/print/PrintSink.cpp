#include "platform/print/PrintSink.h"

#include "platform/print/PrintError.h"

#include <QFileInfo>

#include <cups/cups.h>

namespace platform::print {

namespace {

using Code = PrintError::Code;

// The print service could not be reached at all (as opposed to answering no).
bool serviceDown(ipp_status_t status)
{
    return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL
           || status == IPP_STATUS_ERROR_TIMEOUT;
}

// The queue a job without a printer goes to: the user's or the system's default.
QString defaultDestination()
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) {
        const ipp_status_t status = cupsLastError();
        const QString reason = QString::fromUtf8(cupsLastErrorString());
        if (serviceDown(status))
            throw PrintError(Code::ServiceDown, QStringLiteral("default printer: ") + reason);
        throw PrintError(Code::NoCurrentPrinter, QStringLiteral("no default printer: ") + reason);
    }
    const QString name = QString::fromUtf8(dest->name);
    cupsFreeDests(1, dest);
    return name;
}

PrintSink *g_replacement = nullptr;

} // namespace

void CupsPrintSink::print(const PrintJob &job)
{
    if (!QFileInfo(job.pdfPath).isReadable())
        throw PrintError(Code::FileError, job.pdfPath);
    const QString printer = job.printer.isEmpty() ? defaultDestination() : job.printer;

    // Copies and collation travel with the job; the queue's defaults stay as they are.
    cups_option_t *options = nullptr;
    int count = 0;
    if (job.copies)
        count = cupsAddOption("copies", QByteArray::number(qMax(1, *job.copies)).constData(), count, &options);
    if (job.collate)
        count = cupsAddOption("collate", *job.collate ? "true" : "false", count, &options);
    const int id = cupsPrintFile(printer.toUtf8().constData(), QFile::encodeName(job.pdfPath).constData(),
                                 job.title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    if (id == 0) {
        const ipp_status_t status = cupsLastError();
        const QString reason = QString::fromUtf8(cupsLastErrorString());
        if (status == IPP_STATUS_ERROR_NOT_FOUND)
            throw PrintError(Code::PrinterUnavailable, printer + QStringLiteral(": ") + reason);
        if (serviceDown(status))
            throw PrintError(Code::ServiceDown, printer + QStringLiteral(": ") + reason);
        throw PrintError(Code::JobRejected, printer + QStringLiteral(": ") + reason);
    }
}

PrintSink &printSink()
{
    static CupsPrintSink cups;
    return g_replacement ? *g_replacement : cups;
}

PrintSink *replacePrintSink(PrintSink *sink)
{
    PrintSink *previous = g_replacement;
    g_replacement = sink;
    return previous;
}

} // namespace platform::print
