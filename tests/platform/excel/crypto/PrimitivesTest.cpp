// The iterated password hashes of the encryption (the round number before the
// previous hash) and of the sheet protection (after it), held against values
// computed by another implementation of the same definition: H0 = H(salt +
// password in UTF-16LE), then H(round + H) or H(H + round) with the round as
// 32-bit little-endian, for every round. SHA-512, which every save uses, has
// a path of its own; SHA-1 stands for the other algorithms of older files.
#include "platform/excel/crypto/Primitives.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using platform::excel::crypto::primitives::HashAlgorithm;

struct SpinCase
{
    const char *name;
    HashAlgorithm algorithm;
    std::uint32_t spins;
    bool roundFirst;
    const char *hex;
};

void PrintTo(const SpinCase &c, std::ostream *os) { *os << c.name; }

class SpunPasswordHash : public ::testing::TestWithParam<SpinCase>
{
};

TEST_P(SpunPasswordHash, isTheDefinitionsHash)
{
    namespace primitives = platform::excel::crypto::primitives;
    const SpinCase &c = GetParam();
    QByteArray salt(16, '\0');
    for (int i = 0; i < salt.size(); ++i)
        salt[i] = char(i);
    const QString password = QStringLiteral("秘密 Pass#2012");
    const QByteArray hash = c.roundFirst ? primitives::iteratedPasswordHash(c.algorithm, salt, password, c.spins)
                                         : primitives::protectionPasswordHash(c.algorithm, salt, password, c.spins);
    EXPECT_EQ(hash.toHex().toStdString(), c.hex);
}

const SpinCase spinCases[] = {
    {"sha512_0_roundFirst", HashAlgorithm::Sha512, 0u, true,
     "dca55da62a2dbcc2ea5c1e094afa2aeacc12c31dd442d95feb0bcd90aa0d5914872b1d0e1507f36570208a2f3eb825f5cd63e70916c44314d9f69a642529fb84"},
    {"sha512_0_roundAfter", HashAlgorithm::Sha512, 0u, false,
     "dca55da62a2dbcc2ea5c1e094afa2aeacc12c31dd442d95feb0bcd90aa0d5914872b1d0e1507f36570208a2f3eb825f5cd63e70916c44314d9f69a642529fb84"},
    {"sha512_1_roundFirst", HashAlgorithm::Sha512, 1u, true,
     "87c3864fa6e4dd889107fb88c077539a79d39db91dd4fcbcd3119f0170b4a63f8cc9386cfdf96f23c9497e4e7fec70add64a0e8c15de333ff205fe3a629adb1a"},
    {"sha512_1_roundAfter", HashAlgorithm::Sha512, 1u, false,
     "5f69327a3d4211a085908eb525cea0f626eecc1d4d9db6c859a5dcc834d12f8d1569666dee81e03dee448f00b7a2c7a62837b044e2f758d9d8693066e4945c34"},
    {"sha512_1000_roundFirst", HashAlgorithm::Sha512, 1000u, true,
     "d51d288f8d540a8ae5dbbb0bb25edecbca86b20d932e10b2776e3adc73cc1c1804bddd52091baa6aeee95fe263d587c9294b96832b62555fb20b38b09e2fc7cb"},
    {"sha512_1000_roundAfter", HashAlgorithm::Sha512, 1000u, false,
     "63b452accd7de4e4b4bac5d8297a8b6f30639f716ef040d434bb19e566259b51fdfb030910c48a8be86bcd63defc58290fe0aa03ffe7e3fc5bda5cccc8e8bbcf"},
    {"sha512_100000_roundFirst", HashAlgorithm::Sha512, 100000u, true,
     "0b5b01cb20ab8c15131e75dfce199d888e6066acb7b27f9283a8187fd8e9d265874f071cad6b02d8b39b1fcdcbf3cc47c4430d64434cab06e234b3e190a6b834"},
    {"sha512_100000_roundAfter", HashAlgorithm::Sha512, 100000u, false,
     "ef1573d560e03b0d9f88edee57f1dc9672d955f36c17ab3532718f1bc5eccbe03a63e84228a14c93cbeb6f063a7ac8455f4a287689b51a85a607a5efc48a2e0c"},
    {"sha1_1_roundFirst", HashAlgorithm::Sha1, 1u, true, "7070403430e6226b61ea46358813adf5ca8d3ac6"},
    {"sha1_1_roundAfter", HashAlgorithm::Sha1, 1u, false, "8a5c61059638e5438debea57174d28281d9fb942"},
    {"sha1_1000_roundFirst", HashAlgorithm::Sha1, 1000u, true, "6858595deb10501083b663d8bac93b77cdf8304a"},
    {"sha1_1000_roundAfter", HashAlgorithm::Sha1, 1000u, false, "403b8fb88fefe3495881f34230b5a1eb37f19492"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SpunPasswordHash, ::testing::ValuesIn(spinCases),
                         [](const ::testing::TestParamInfo<SpinCase> &info) { return std::string(info.param.name); });

} // namespace
