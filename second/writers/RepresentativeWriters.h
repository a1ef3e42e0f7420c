#pragma once

#include "second/core/QuorinKinds.h"

// The representative-application writers of the six kinds on one frame:
// CLS_MOUSIKOMICT (CS3), CLS_MOUSIKOMI09B (WU1), CLS_MOUSIKOMIWLM09A (WT2,
// WS2), CLS_MOUSIKOMIWLM12 (WV2), CLS_MOUSIKOMIDI (DI2), CLS_MOUSIKOMI0CV
// (TF1). Each is its bag class and its initial-entry rule; saving and
// restoring are the frame's (RepresentativeEntries), under the section of the
// started kind (session().g_Kind).
//
// setInitInfo and getIniFile put a new bag of the kind's class into the
// argument at once; a failure (logged, an exception counted as False) leaves
// it partly filled, respectively blank. ZOVFunc_TransMousikomi writes the
// kind's form (RepresentativeForms).
namespace quorin {

// Registers the writer of every kind with QuorinKinds (the program's main and
// tests call it; the screens register themselves beside it).
void registerRepresentativeWriters();

// The writer of `kind`; nullptr for a code that is no kind.
std::unique_ptr<RepresentativeWriter> makeRepresentativeWriter(const QString &kind);

} // namespace quorin
