#include "platform/print/CupsCalls.h"

#include "platform/print/PrintError.h"

#include <dlfcn.h>

#include <mutex>

namespace platform::print {

namespace {

// The library's functions, looked up once.
struct Cups
{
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

template <typename F>
void find(void *library, const char *name, F &function, QString &failure)
{
    function = reinterpret_cast<F>(::dlsym(library, name));
    if (!function && failure.isEmpty())
        failure = QStringLiteral("%1 lacks %2").arg(QLatin1StringView(PLENORA_CUPS_SONAME), QLatin1StringView(name));
}

Cups load()
{
    Cups c;
    // Kept loaded for the rest of the process, as a linked library is.
    void *library = ::dlopen(PLENORA_CUPS_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char *why = ::dlerror();
        c.failure = QStringLiteral("the print system's library %1 cannot be loaded: %2")
                        .arg(QLatin1StringView(PLENORA_CUPS_SONAME), QString::fromLocal8Bit(why ? why : ""));
        return c;
    }
    find(library, "cupsAddOption", c.addOption, c.failure);
    find(library, "cupsEncryption", c.encryption, c.failure);
    find(library, "cupsFreeDests", c.freeDests, c.failure);
    find(library, "cupsFreeOptions", c.freeOptions, c.failure);
    find(library, "cupsGetNamedDest", c.getNamedDest, c.failure);
    find(library, "cupsGetOption", c.getOption, c.failure);
    find(library, "cupsLastError", c.lastError, c.failure);
    find(library, "cupsLastErrorString", c.lastErrorString, c.failure);
    find(library, "cupsPrintFile", c.printFile, c.failure);
    find(library, "cupsServer", c.server, c.failure);
    find(library, "httpClose", c.close, c.failure);
    find(library, "httpConnect2", c.connect2, c.failure);
    find(library, "ippPort", c.port, c.failure);
    return c;
}

const Cups &cups()
{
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
