#pragma once

// The cipher work of a keyed file's pages, set up once for each key on each
// thread instead of once for each page.
//
// The engine decrypts every page it reads (and encrypts every page it writes)
// with AES-256-CBC under the file's key and a random IV kept in the page, and
// checks (and writes) the page's HMAC-SHA1 under the file's HMAC key. Its own
// calls into the crypto library make a new cipher context and a new HMAC
// context for each page, which the library's version 3 sets up through
// look-ups, locks and allocations: most of the cost of a page. keepPageContexts
// hands the engine the same two operations on contexts that each thread keeps
// for the keys it meets (a few of each), the IV alone set for each page; the
// bytes on disk are exactly those of the engine's own operations, and every
// other cipher or key size still goes through them. Internal to platform/db:
// Database calls it before it opens its first file.
namespace platform::db {

// Puts the kept contexts in place of the engine's own, once per process.
// False, with the engine's own left in place, when the engine's interface is
// not the one this is written for (its provider named "openssl", with the
// slots of its version 3.4).
bool keepPageContexts();

// Whether keepPageContexts put them in place.
bool pageContextsKept();

} // namespace platform::db
