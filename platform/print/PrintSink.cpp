#include "platform/print/PrintSink.h"

#include "platform/print/CupsCalls.h"
#include "platform/print/PrintError.h"
#include "platform/print/PrintSession.h"

#include <QFileInfo>

namespace platform::print {

namespace {

using Code = PrintError::Code;

// Whether the print service takes connections at all: what tells "the
// service does not answer" from "it answered no", which libcups reports alike.
bool serviceAnswers()
{
    http_t *http = libcups::httpConnect2(libcups::cupsServer(), libcups::ippPort(), nullptr, AF_UNSPEC,
                                         libcups::cupsEncryption(), 1, 3000, nullptr);
    if (!http)
        return false;
    libcups::httpClose(http);
    return true;
}

// The queue a job without a printer goes to: the user's or the system's default.
QString defaultDestination()
{
    cups_dest_t *dest = libcups::cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) {
        const QString reason = QString::fromUtf8(libcups::cupsLastErrorString());
        if (!serviceAnswers())
            throw PrintError(Code::ServiceDown, QStringLiteral("default printer: ") + reason);
        throw PrintError(Code::NoCurrentPrinter, QStringLiteral("no default printer: ") + reason);
    }
    const QString name = QString::fromUtf8(dest->name);
    libcups::cupsFreeDests(1, dest);
    return name;
}

// Whether the print service knows a queue of this name.
bool printerExists(const QString &printer)
{
    cups_dest_t *dest = libcups::cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), nullptr);
    if (!dest)
        return false;
    libcups::cupsFreeDests(1, dest);
    return true;
}

// The queue's state as the print service tells it now; the destination of
// the printer, or throws what print() would for a printer that is not there.
struct QueueState
{
    bool accepting = true;
    bool stopped = false;
};

QueueState queueState(const QString &printer)
{
    cups_dest_t *dest = libcups::cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), nullptr);
    if (!dest) {
        const QString reason = QString::fromUtf8(libcups::cupsLastErrorString());
        if (!serviceAnswers())
            throw PrintError(Code::ServiceDown, printer + QStringLiteral(": ") + reason);
        throw PrintError(Code::PrinterUnavailable, printer + QStringLiteral(": ") + reason);
    }
    QueueState state;
    const char *accepting = libcups::cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    state.accepting = !accepting || qstrcmp(accepting, "false") != 0;
    const char *printerState = libcups::cupsGetOption("printer-state", dest->num_options, dest->options);
    state.stopped = printerState && QByteArray(printerState).toInt() == IPP_PSTATE_STOPPED;
    libcups::cupsFreeDests(1, dest);
    return state;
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
        count = libcups::cupsAddOption("copies", QByteArray::number(qMax(1, *job.copies)).constData(), count, &options);
    // Collation both as the print system's own option and as its standard job attribute.
    if (job.collate) {
        count = libcups::cupsAddOption("collate", *job.collate ? "true" : "false", count, &options);
        count = libcups::cupsAddOption("multiple-document-handling",
                                       *job.collate ? "separate-documents-collated-copies"
                                                    : "separate-documents-uncollated-copies",
                                       count, &options);
    }
    const int id = libcups::cupsPrintFile(printer.toUtf8().constData(), QFile::encodeName(job.pdfPath).constData(),
                                          job.title.toUtf8().constData(), count, options);
    libcups::cupsFreeOptions(count, options);
    if (id == 0) {
        const ipp_status_t status = libcups::cupsLastError();
        const QString reason = QString::fromUtf8(libcups::cupsLastErrorString());
        if (!serviceAnswers())
            throw PrintError(Code::ServiceDown, printer + QStringLiteral(": ") + reason);
        if (status == IPP_STATUS_ERROR_NOT_FOUND || !printerExists(printer))
            throw PrintError(Code::PrinterUnavailable, printer + QStringLiteral(": ") + reason);
        throw PrintError(Code::JobRejected, printer + QStringLiteral(": ") + reason);
    }
    // Taken, but a stopped queue holds it until someone starts the queue.
    try {
        if (queueState(printer).stopped)
            PrintSession::instance().setStoppedQueue(printer);
    } catch (const PrintError &) {
        // The job is in; a queue that cannot be asked now changes nothing about that.
    }
}

void CupsPrintSink::check(const PrintJob &job)
{
    const QString printer = job.printer.isEmpty() ? defaultDestination() : job.printer;
    if (!queueState(printer).accepting)
        throw PrintError(Code::JobRejected, printer + QStringLiteral(": not accepting jobs"));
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
