/*
 * Ties seven kind codes to factories that build the shared screen class, each from its kind's
 * settings record, which is looked up once at registration.
 */
#include "second/screens/RepresentativeScreens.h"

#include "second/core/QuorinKinds.h"
#include "second/screens/RepresentativeScreen.h"

using namespace Qt::StringLiterals;

namespace quorin {

void registerRepresentativeScreens()
{
    for (const QString &code : {u"CS3"_s, u"WT2"_s, u"WS2"_s, u"WU1"_s, u"WV2"_s, u"DI2"_s, u"TF1"_s}) {
        const RepresentativeScreenKind *kind = screenKindOf(code);
        // The captured pointer outlives this loop because screenKindOf returns records of a static
        // table.
        QuorinKinds::registerKind(code, {}, [kind] { return std::make_unique<RepresentativeScreen>(*kind); });
    }
}

} // namespace quorin
