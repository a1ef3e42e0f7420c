#include "platform/excel/crypto/DataSpaces.h"

#include "platform/excel/crypto/ByteWriter.h"

namespace platform::excel::crypto {

namespace {

const QString storage = QStringLiteral("\x06"
                                       "DataSpaces");
const QString dataSpaceName = QStringLiteral("StrongEncryptionDataSpace");
const QString transformName = QStringLiteral("StrongEncryptionTransform");

// Reader, updater and writer version 1.0 of a record.
void versions(ByteWriter &w)
{
    for (int i = 0; i < 3; ++i)
        w.u16(1).u16(0);
}

QByteArray versionStream()
{
    ByteWriter w;
    w.unicodeLp4(QStringLiteral("Microsoft.Container.DataSpaces"));
    versions(w);
    return w.data();
}

QByteArray dataSpaceMap()
{
    // One entry: the stream "EncryptedPackage" (component type 0 = stream) lies in
    // the strong-encryption data space.
    ByteWriter entry;
    entry.u32(1).u32(0).unicodeLp4(QStringLiteral("EncryptedPackage")).unicodeLp4(dataSpaceName);
    ByteWriter w;
    w.u32(8).u32(1).u32(static_cast<std::uint32_t>(entry.data().size() + 4)).bytes(entry.data());
    return w.data();
}

QByteArray dataSpaceDefinition()
{
    ByteWriter w;
    w.u32(8).u32(1).unicodeLp4(transformName);
    return w.data();
}

QByteArray transformPrimary()
{
    ByteWriter id;
    id.unicodeLp4(QStringLiteral("{FF9A3F03-56EF-4613-BDD5-5A41C1D07246}"));
    ByteWriter w;
    // The header's length counts the bytes before the transform's name.
    w.u32(static_cast<std::uint32_t>(8 + id.data().size())).u32(1).bytes(id.data());
    w.unicodeLp4(QStringLiteral("Microsoft.Container.EncryptionTransform"));
    versions(w);
    // Encryption transform info: empty name, block size and cipher mode 0, reserved 4;
    // the real parameters are in the EncryptionInfo stream.
    w.u32(0).u32(0).u32(0).u32(4);
    return w.data();
}

} // namespace

void addEncryptionDataSpaces(CompoundFile::Writer &writer)
{
    writer.addStream(storage + QStringLiteral("/Version"), versionStream());
    writer.addStream(storage + QStringLiteral("/DataSpaceMap"), dataSpaceMap());
    writer.addStream(storage + QStringLiteral("/DataSpaceInfo/") + dataSpaceName, dataSpaceDefinition());
    writer.addStream(storage + QStringLiteral("/TransformInfo/") + transformName
                         + QStringLiteral("/\x06"
                                          "Primary"),
                     transformPrimary());
}

} // namespace platform::excel::crypto
