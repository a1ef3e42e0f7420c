/*
 * Holds the run's one session; a reset assigns over the same object, so references to it stay
 * valid.
 */
#include "second/core/QuorinSession.h"

#include "second/core/RepresentativeBag.h"

namespace quorin {

namespace {
Session &instance()
{
    static Session s;
    return s;
}
} // namespace

Session &session() { return instance(); }

void resetSession() { instance() = Session{}; }

} // namespace quorin
