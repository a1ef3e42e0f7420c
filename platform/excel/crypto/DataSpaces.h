#pragma once

#include "platform/excel/crypto/CompoundFile.h"

namespace platform::excel::crypto {

// Adds the "\x06DataSpaces" storage that declares the EncryptedPackage stream as
// encrypted with password-based strong encryption: the version of the data-space
// records, the map from the package stream to its data space, the data space's
// one transform and that transform's identity.
void addEncryptionDataSpaces(CompoundFile::Writer &writer);

} // namespace platform::excel::crypto
