/*
 * Reads a queue's default options from CUPS and maps them to a PrinterSettings record.
 * printerQuery() hands out the replacement if one is set, otherwise the CUPS reader, whose
 * defaults() looks the queue up, converts its option strings and then frees it.
 */
#include "platform/print/PrinterQuery.h"

#include "platform/print/CupsCalls.h"

namespace platform::print {

namespace {

PrinterQuery *g_replacement = nullptr;

QString option(cups_dest_t *dest, const char *name)
{
    // A missing option comes back as a null pointer, which becomes a null string and so matches
    // none of the values compared below.
    return QString::fromUtf8(libcups::cupsGetOption(name, dest->num_options, dest->options));
}

} // namespace

PrinterQuery::Result CupsPrinterQuery::defaults(const QString &printer)
{
    Result result;
    cups_dest_t *dest = libcups::cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), nullptr);
    if (!dest) {
        // Read right after the failed lookup, before another libcups call can change the last
        // error.
        const ipp_status_t status = libcups::cupsLastError();
        result.failure = status == IPP_STATUS_ERROR_FORBIDDEN || status == IPP_STATUS_ERROR_NOT_AUTHORIZED
                             ? Failure::AccessDenied
                             : Failure::NotFound;
        return result;
    }
    PrinterSettings s;
    s.deviceName = printer;
    bool ok = false;
    const int copies = option(dest, "copies").toInt(&ok);
    // A missing, non-numeric or non-positive count becomes one copy: "3" gives 3, "0" gives 1.
    s.copies = ok && copies > 0 ? copies : 1;
    const QString collate = option(dest, "collate");
    // Either of the two options is enough to turn collation on.
    s.collate = collate == QLatin1String("true")
                || option(dest, "multiple-document-handling") == QLatin1String("separate-documents-collated-copies");
    // IPP orientation 4 and 5 are the two landscape turns.
    const QString orientation = option(dest, "orientation-requested");
    s.orientation = orientation == QLatin1String("4") || orientation == QLatin1String("5") ? Orientation::Landscape
                                                                                           : Orientation::Portrait;
    const QString sides = option(dest, "sides");
    s.hasDuplex = !sides.isEmpty();
    s.duplex = sides == QLatin1String("two-sided-long-edge")    ? Duplex::LongEdge
               : sides == QLatin1String("two-sided-short-edge") ? Duplex::ShortEdge
                                                                : Duplex::Simplex;
    // The record holds converted copies of the strings, so the destination can be freed before it
    // is returned.
    libcups::cupsFreeDests(1, dest);
    result.settings = s;
    return result;
}

PrinterQuery &printerQuery()
{
    static CupsPrinterQuery cups;
    return g_replacement ? *g_replacement : cups;
}

PrinterQuery *replacePrinterQuery(PrinterQuery *query)
{
    PrinterQuery *previous = g_replacement;
    g_replacement = query;
    return previous;
}

} // namespace platform::print
