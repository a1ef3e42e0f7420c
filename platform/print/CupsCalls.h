#pragma once

// The calls of this library into the print system's client library (libcups),
// which is loaded at the first of them instead of with the program.
//
// Linked with the program, libcups and the libraries it brings (its TLS,
// Kerberos and service-discovery libraries, some twenty) were loaded and
// linked at every start before main() ran, a third of the program's own
// loading, for a library that only a print or a printer's settings use. The
// functions below have the names and the signatures of those of
// <cups/cups.h> that this library calls, in the namespace libcups
// (libcups::cupsGetNamedDest(...)). Each loads libcups (by its soname, once
// a process) at its first call and calls the library's own. A library that
// cannot be loaded throws PrintError(ServiceDown), naming it.
//
// Sources of this library include this header in place of <cups/cups.h> and
// call libcups through it only (the program does not link libcups).
#include <cups/cups.h>

namespace platform::print::libcups {

int cupsAddOption(const char *name, const char *value, int numOptions, cups_option_t **options);
http_encryption_t cupsEncryption();
void cupsFreeDests(int numDests, cups_dest_t *dests);
void cupsFreeOptions(int numOptions, cups_option_t *options);
cups_dest_t *cupsGetNamedDest(http_t *http, const char *name, const char *instance);
const char *cupsGetOption(const char *name, int numOptions, cups_option_t *options);
ipp_status_t cupsLastError();
const char *cupsLastErrorString();
int cupsPrintFile(const char *printer, const char *filename, const char *title, int numOptions, cups_option_t *options);
const char *cupsServer();
void httpClose(http_t *http);
http_t *httpConnect2(const char *host, int port, http_addrlist_t *addrlist, int family, http_encryption_t encryption,
                     int blocking, int msec, int *cancel);
int ippPort();

} // namespace platform::print::libcups
