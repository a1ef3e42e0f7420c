/*
 * Saves a bag to the entries file QUORINWORK.ini, restores it and compares the two, once for each
 * of six bag classes. Both files keep the values in a section named after the kind, and saving
 * also writes some keys back into the hand-over APPMULTIPLE.ini. The tests reach the members
 * through the bags' own key tables, so a key added there is covered without a change here. Failed
 * restores and failed saves are checked as well.
 */
#include "second/writers/RepresentativeEntries.h"

#include "second/core/QuorinBags.h"
#include "second/core/QuorinError.h"

#include "QuorinFixture.h"

#include "platform/ini/IniFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace quorin;

namespace {

// Typed tests are parameterised by type alone, so the kind code travels inside the type beside its
// bag class.
template <class Bag, const char *Kind>
struct KindOf
{
    using BagType = Bag;
    static QString kind() { return QString::fromLatin1(Kind); }
};

// Named arrays are needed because a string literal cannot be a template argument.
constexpr char kCS3[] = "CS3";
constexpr char kWU1[] = "WU1";
constexpr char kWS2[] = "WS2";
constexpr char kWV2[] = "WV2";
constexpr char kDI2[] = "DI2";
constexpr char kTF1[] = "TF1";

using Kinds = testing::Types<KindOf<CLS_MOUSIKOMICTHENSYU, kCS3>, KindOf<CLS_MOUSIKOMI09BHENSYU, kWU1>,
                             KindOf<CLS_MOUSIKOMIWLM09AHENSYU, kWS2>, KindOf<CLS_MOUSIKOMIWLM12HENSYU, kWV2>,
                             KindOf<CLS_MOUSIKOMIDIHENSYU, kDI2>, KindOf<CLS_MOUSIKOMI0CVHENSYU, kTF1>>;

// Makes the test names end in the kind code instead of a running index.
class KindNames
{
public:
    template <class T>
    static std::string GetName(int)
    {
        return T::kind().toStdString();
    }
};

// Gives every member of a record a value of its own: texts with a line break,
// Integers running up to 32767 and down to -32767.
template <class Record>
void fillDistinct(Record &record, std::span<const BagKey<Record>> keys, int &n)
{
    for (const auto &k : keys) {
        ++n;
        // Odd and even numbers take opposite ends of the range: 1 gives 32766, 2 gives -32765, 3
        // gives 32764. Two members swapped on the way through the file would therefore differ.
        if (k.kind == plenora::PropertyKind::Integer)
            (record.*k.setInteger)(static_cast<qint16>(n % 2 ? 32767 - n : -32767 + n));
        else
            (record.*k.setText)(QStringLiteral("値%1の一行目\r\n二行目").arg(n));
    }
}

template <class Record>
void expectSame(const Record &a, const Record &b, std::span<const BagKey<Record>> keys)
{
    // Compares through the getters and puts the key's name in the failure message.
    for (const auto &k : keys) {
        if (k.kind == plenora::PropertyKind::Integer)
            EXPECT_EQ((a.*k.integer)(), (b.*k.integer)()) << k.name.toString().toStdString();
        else
            EXPECT_EQ((a.*k.text)(), (b.*k.text)()) << k.name.toString().toStdString();
    }
}

template <class T>
class Entries : public testing::Test
{
protected:
    using Bag = typename T::BagType;
    void SetUp() override { m_inst.useAsSession(); }
    QString work() const { return m_inst.otherFile(QStringLiteral("QUORINWORK.ini")); }
    QString handOver() const { return m_inst.otherFile(QStringLiteral("APPMULTIPLE.ini")); }

    std::shared_ptr<Bag> distinctBag()
    {
        auto bag = std::make_shared<Bag>();
        // One counter runs through all four blocks, so a value is not repeated from one block to
        // the next.
        int n = 0;
        fillDistinct(bag->cMkh(), contractorKeys(), n);
        fillDistinct(*bag, Bag::keys(), n);
        fillDistinct(bag->cMkh(), companyUseKeys(), n);
        fillDistinct(bag->cMkh(), dateKeys(), n);
        // Set after the fills, which would overwrite it. With 3, a corporate contractor, the name
        // is written back to the hand-over.
        bag->cMkh().setKeiyakusyaseibetu(3);
        bag->cTor()->txtContractor = QStringLiteral("株式会社みなと精機");
        bag->cTor()->chkHuhoYes = true;
        return bag;
    }
    QuorinInstallation m_inst;
};

TYPED_TEST_SUITE(Entries, Kinds, KindNames);

TYPED_TEST(Entries, roundTripEveryMemberAndTheHandlingReport)
{
    using B = typename TestFixture::Bag;
    const auto saved = this->distinctBag();
    ASSERT_TRUE(saveEntries(*saved, TypeParam::kind()));
    std::shared_ptr<RepresentativeBag> restored;
    ASSERT_TRUE(restoreEntries<B>(restored, TypeParam::kind()));
    const auto bag = std::dynamic_pointer_cast<B>(restored);
    ASSERT_NE(bag, nullptr);
    expectSame(*saved, *bag, B::keys());
    for (const auto &block : {contractorKeys(), companyUseKeys(), dateKeys()})
        expectSame(saved->cMkh(), bag->cMkh(), block);
    EXPECT_EQ(*bag->cTor(), *saved->cTor());

    const auto ini = platform::ini::IniFile::load(this->work());
    // The section holds the bag's own keys and 52 others; the checks of the first and last key
    // guard the order in the file.
    EXPECT_EQ(ini.keyNames(TypeParam::kind()).size(), 16 + B::KeyCount + 36);
    EXPECT_EQ(ini.keyNames(TypeParam::kind()).first(), QStringLiteral("KEIYAKUSYAYUBIN1"));
    EXPECT_EQ(ini.keyNames(TypeParam::kind()).last(), QStringLiteral("PLENORAVER"));
}

TYPED_TEST(Entries, writeBackTheProxyBeneficiaryAndCompanyKeys)
{
    const auto saved = this->distinctBag();
    ASSERT_TRUE(saveEntries(*saved, TypeParam::kind()));
    auto ini = platform::ini::IniFile::load(this->handOver());
    const QStringList keys = ini.keyNames(TypeParam::kind());
    // CS3 writes back five keys fewer than the other kinds.
    EXPECT_EQ(keys.size(), TypeParam::kind() == QLatin1String("CS3") ? 9 : 14);
    EXPECT_EQ(keys.last(), QStringLiteral("KEIYAKUSYANM"));
    // An ini value has to stay on one line, so the line break inside the name is stored as a tab.
    EXPECT_EQ(ini.value(TypeParam::kind(), QStringLiteral("keiyakusyanm")),
              saved->cMkh().keiyakusyanm().replace(QStringLiteral("\r\n"), QStringLiteral("\t")));
    // The hand-over sections the workbook wrote stay as they were.
    EXPECT_TRUE(ini.value(QStringLiteral("DAIHYOUMOUSIKOMI"), QStringLiteral("MKTNO")).has_value());

    // Only a corporate contractor's name goes back.
    saved->cMkh().setKeiyakusyaseibetu(1);
    ASSERT_TRUE(saveEntries(*saved, TypeParam::kind()));
    ini = platform::ini::IniFile::load(this->handOver());
    // The key has to be present with an empty value, since a missing key would not compare equal
    // to an empty text. The name from the first save is thus blanked, not left behind.
    EXPECT_EQ(ini.value(TypeParam::kind(), QStringLiteral("keiyakusyanm")), QString());
}

TYPED_TEST(Entries, failARestoreOfAHandEditedIntegerLeavingABlankBag)
{
    using B = typename TestFixture::Bag;
    ASSERT_TRUE(saveEntries(*this->distinctBag(), TypeParam::kind()));
    // An empty text, a text that is no number, and 40000, which is above the 32767 a qint16 can
    // hold.
    for (const QString &bad : {QString(), QStringLiteral("abc"), QStringLiteral("40000")}) {
        auto ini = platform::ini::IniFile::load(this->work());
        ini.setValue(TypeParam::kind(), QStringLiteral("KSKOKUTICHK"), bad);
        ini.save(this->work());
        std::shared_ptr<RepresentativeBag> restored;
        EXPECT_FALSE(restoreEntries<B>(restored, TypeParam::kind())) << bad.toStdString();
        const auto bag = std::dynamic_pointer_cast<B>(restored);
        ASSERT_NE(bag, nullptr);
        // The saved name was not empty, so nothing read from the file may remain in the bag after
        // a failed restore.
        EXPECT_EQ(bag->cMkh().keiyakusyanm(), QString());
    }
    // A missing file fails the same way: the result is false, yet the caller still gets a bag of
    // the right class.
    QFile::remove(this->work());
    std::shared_ptr<RepresentativeBag> restored;
    EXPECT_FALSE(restoreEntries<B>(restored, TypeParam::kind()));
    EXPECT_NE(std::dynamic_pointer_cast<B>(restored), nullptr);
}

TYPED_TEST(Entries, leaveBothFilesWholeWhenTheSaveFails)
{
    const QByteArray handOverBefore = readAll(this->handOver());
    // mkpath cannot create a folder where a file stands, so a file of that name is removed first.
    // The folder then makes the save fail.
    QFile::remove(this->work());
    ASSERT_TRUE(QDir().mkpath(this->work())); // a folder where the file should be
    // Refused with a message naming the file, and nothing written back.
    try {
        saveEntries(*this->distinctBag(), TypeParam::kind());
        ADD_FAILURE() << "a folder in the entries file's place was not refused";
    } catch (const EntryRefused &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("申込書INIファイル[QUORINWORK.ini]"))) << e.what();
    }
    // The hand-over must match byte for byte, so saveEntries may not touch it before the entries
    // file has been written.
    EXPECT_EQ(readAll(this->handOver()), handOverBefore);
}

} // namespace
