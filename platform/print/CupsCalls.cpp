/*
 * Forwards calls to the print system's library, which is opened at the first call rather than
 * linked in. Each wrapper in libcups has the name and parameters of the library function it stands
 * for and goes through cups(), which loads the table once and throws PrintError(ServiceDown) when
 * the library or one of its functions is missing. A wrapper therefore throws before it could call
 * a null pointer.
 */
#include "platform/print/CupsCalls.h"

#include "platform/print/PrintError.h"

#include "platform/loader/LoadedLibrary.h"

#include <mutex>

namespace platform::print {

namespace {

// The library's functions, looked up once.
struct Cups
{
    // decltype only takes the function's declared type, without evaluating the name, so no
    // reference to the function is left for the linker.
    decltype(&::cupsAddOption) addOption = nullptr;
    decltype(&::cupsEncryption) encryption = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsFreeOptions) freeOptions = nullptr;
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::cupsPrintFile) printFile = nullptr;
    decltype(&::cupsServer) server = nullptr;
    decltype(&::httpClose) close = nullptr;
    decltype(&::httpConnect2) connect2 = nullptr;
    decltype(&::ippPort) port = nullptr;
    QString failure;
};

Cups load()
{
    Cups c;
    // Kept loaded for the rest of the process, as a linked library is.
    platform::loader::LoadedLibrary library(PLENORA_CUPS_SONAME, u"the print system's library");
    library.find("cupsAddOption", c.addOption);
    library.find("cupsEncryption", c.encryption);
    library.find("cupsFreeDests", c.freeDests);
    library.find("cupsFreeOptions", c.freeOptions);
    library.find("cupsGetNamedDest", c.getNamedDest);
    library.find("cupsGetOption", c.getOption);
    library.find("cupsLastError", c.lastError);
    library.find("cupsLastErrorString", c.lastErrorString);
    library.find("cupsPrintFile", c.printFile);
    library.find("cupsServer", c.server);
    library.find("httpClose", c.close);
    library.find("httpConnect2", c.connect2);
    library.find("ippPort", c.port);
    // One missing name is enough to fill this: without httpConnect2 it reads "<soname> lacks
    // httpConnect2", and cupsServer() then throws as well, though its own pointer was found.
    c.failure = library.failure();
    return c;
}

const Cups &cups()
{
    // Initialised once even when threads arrive together. load() hands a failure back as text
    // rather than throwing, so a failed load is kept too and not tried again in this process.
    static const Cups c = load();
    if (!c.failure.isEmpty())
        throw PrintError(PrintError::Code::ServiceDown, c.failure);
    return c;
}

} // namespace

namespace libcups {

int cupsAddOption(const char *name, const char *value, int numOptions, cups_option_t **options)
{
    return cups().addOption(name, value, numOptions, options);
}

http_encryption_t cupsEncryption() { return cups().encryption(); }

void cupsFreeDests(int numDests, cups_dest_t *dests) { cups().freeDests(numDests, dests); }

void cupsFreeOptions(int numOptions, cups_option_t *options) { cups().freeOptions(numOptions, options); }

cups_dest_t *cupsGetNamedDest(http_t *http, const char *name, const char *instance)
{
    return cups().getNamedDest(http, name, instance);
}

const char *cupsGetOption(const char *name, int numOptions, cups_option_t *options)
{
    return cups().getOption(name, numOptions, options);
}

// Reports on the library's own calls; a failed load does not show up as a status here but as the
// PrintError thrown.
ipp_status_t cupsLastError() { return cups().lastError(); }

const char *cupsLastErrorString() { return cups().lastErrorString(); }

int cupsPrintFile(const char *printer, const char *filename, const char *title, int numOptions, cups_option_t *options)
{
    return cups().printFile(printer, filename, title, numOptions, options);
}

const char *cupsServer() { return cups().server(); }

void httpClose(http_t *http) { cups().close(http); }

http_t *httpConnect2(const char *host, int port, http_addrlist_t *addrlist, int family, http_encryption_t encryption,
                     int blocking, int msec, int *cancel)
{
    return cups().connect2(host, port, addrlist, family, encryption, blocking, msec, cancel);
}

int ippPort() { return cups().port(); }

} // namespace libcups

} // namespace platform::print
