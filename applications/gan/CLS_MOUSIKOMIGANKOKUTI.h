#pragma once

#include "applications/common/RecordProperty.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace plenora {

// The properties in the order of the record.
#define PLENORA_CLS_MOUSIKOMIGANKOKUTI_PROPERTIES(INTEGER, TEXT)                                                       \
    TEXT(kokutitabako, Kokutitabako)                                                                                   \
    INTEGER(kokutichkgo, Kokutichkgo)                                                                                  \
    INTEGER(kokutichksi, Kokutichksi)                                                                                  \
    INTEGER(kokutichksan, Kokutichksan)                                                                                \
    INTEGER(kokutichkni, Kokutichkni)                                                                                  \
    INTEGER(kokutichkiti, Kokutichkiti)                                                                                \
    TEXT(kokutisigoto, Kokutisigoto)                                                                                   \
    TEXT(kokutikinmusaki, Kokutikinmusaki)                                                                             \
    TEXT(kokutihihoukensyazugara, Kokutihihoukensyazugara)                                                             \
    TEXT(kokutihihoukensyahuken, Kokutihihoukensyahuken)                                                               \
    TEXT(kokutiniti, Kokutiniti)                                                                                       \
    TEXT(kokutigatu, Kokutigatu)                                                                                       \
    TEXT(kokutinen, Kokutinen)                                                                                         \
    TEXT(kokutihihoukensyaseibetuchk, Kokutihihoukensyaseibetuchk)                                                     \
    TEXT(kokutihihoukensyaseinenhi, Kokutihihoukensyaseinenhi)                                                         \
    TEXT(kokutihihoukensyaseinengat, Kokutihihoukensyaseinengat)                                                       \
    TEXT(kokutihihoukensyaseinennen, Kokutihihoukensyaseinennen)                                                       \
    INTEGER(kokutihihoukensyaseinenchk, Kokutihihoukensyaseinenchk)                                                    \
    TEXT(kokutihihoukensyanm, Kokutihihoukensyanm)                                                                     \
    TEXT(kokutihihoukensyagana, Kokutihihoukensyagana)

// The insured's health declaration (告知) of a ガン治療保険 application: tobacco
// use, the five answers, occupation and workplace, the insured's name, sex
// and birth date, and the day of the declaration. Every Gan bag carries one;
// the entry form has no declaration page, so it keeps its empty values and
// the declaration sheets of the application go out blank for the applicant
// to fill in by hand. A plain record.
class CLS_MOUSIKOMIGANKOKUTI
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMIGANKOKUTI_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    static constexpr int PropertyCount = 20;
    static std::span<const RecordProperty<CLS_MOUSIKOMIGANKOKUTI>> properties();
};

} // namespace plenora
