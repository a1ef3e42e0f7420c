// The value functions on the demo installation: its rate tables must give
// every demo line what the projection asks for.
#include "calc/CLS_CALCSUII.h"

#include "plan/testing/FakeHosyouScreen.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/DemoDataSource.h"
#include "install/generator/ProductDefinition.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using platform::db::Database;
using platform::text::Money;
using plenora::CLS_CALCSUII;
using plenora::RateTable;

namespace {

// The installation is built once for the suite in a temporary folder, while the session is pointed
// at it before each test and reset afterwards. The session is global state, so it must not carry
// this folder into other tests.
class DemoValues : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        install::registerDemoData();
        install::BuildOptions options;
        options.sourceDir = install::InstallationBuilder::defaultSourceDir();
        install::InstallationBuilder::build(s_dir->path(), options);
    }
    // Destroying the QTemporaryDir deletes the installation. The databases a test opens are its
    // own locals, so they are gone by then.
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override { plenora::session().folders = plenora::InstallFolders::fromRoot(s_dir->path()); }
    void TearDown() override { plenora::resetSession(); }

    // Throws instead of using ASSERT, because googletest's fatal assertions need a function that
    // returns void. The std::move takes the Database out of the local optional; without it the
    // return would need a copy.
    static Database open(const QString &category, const QString &product = QString())
    {
        std::optional<Database> db;
        if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, category, product))
            throw std::runtime_error("demo database cannot be opened");
        return std::move(*db);
    }

    plenora::testing::FakeHosyouScreen screen;
    static std::unique_ptr<QTemporaryDir> s_dir;
};

std::unique_ptr<QTemporaryDir> DemoValues::s_dir;

// One test, since every test process builds the whole demo installation.
TEST_F(DemoValues, ratesGiveWhatTheProjectionAsksFor)
{
    const CLS_CALCSUII suii(screen);
    // This trace lives until the test ends, as do the two later headings, so a failure in the last
    // section prints all three.
    SCOPED_TRACE("every kata has an accounting rule that splits");
    for (const install::ProductSpec &product : install::demoProducts()) {
        Database db = open(QStringLiteral("ShohinJyoho"), product.code);
        QStringList katas;
        for (const install::KataSpec &kata : product.katas)
            katas << kata.code;
        // The projection books WQ2 and WV2 by their kata "0".
        if (product.code == QLatin1String("WQ2") || product.code == QLatin1String("WV2"))
            katas = {QStringLiteral("0")};
        for (const QString &kata : katas) {
            SCOPED_TRACE((product.code + ' ' + kata).toStdString());
            Money hozumi, mae, shiharai, fukuri;
            qint16 maeYearEnd = 0;
            // A throw and a plain false are told apart: a throw ends the whole test, while false
            // is recorded for this kata and the loop goes on.
            bool ok = false;
            ASSERT_NO_THROW(ok = suii.ZOVFunc_GetSonkin(product.code, db, kata, QStringLiteral("月払（口座振替）"), 12,
                                                        QStringLiteral("MONTH"), 1, Money::fromInteger(3000),
                                                        Money::fromInteger(3000), Money::fromInteger(3000),
                                                        QStringLiteral("1"), 30, 30, 20, Money::fromInteger(1000000),
                                                        hozumi, mae, shiharai, fukuri, maeYearEnd, Money(), 0, 0.0));
            EXPECT_TRUE(ok);
        }
    }

    SCOPED_TRACE("whole-life cash values grow to the end of the cover");
    Database product = open(QStringLiteral("ShohinJyoho"), QStringLiteral("WL6"));
    Database common = open(QStringLiteral("Kyotsu"));
    // Indexed by year × 100 + month: 112 is month 12 of year 1, and 9913 entries reach month 12 of
    // year 99 (99 × 100 + 12 = 9912).
    CLS_CALCSUII::CashValues values(9913);
    qint16 hara = 99;
    ASSERT_TRUE(suii.ZOVFunc_GetCv(product, common, QStringLiteral("20260401"), QStringLiteral("月払（口座振替）"), 30,
                                   QStringLiteral("1"), QStringLiteral("WL6"), QStringLiteral("A"), QStringLiteral("0"),
                                   99, hara, Money::fromInteger(10000000), values, QStringLiteral("MONTH"), 69,
                                   QStringLiteral("　")));
    // The loop below accepts equal years, so a table left at zero would pass it without this
    // check.
    EXPECT_GT(values[112], Money());
    for (int i = 2; i <= 69; ++i)
        EXPECT_GE(values[size_t(i * 100 + 12)], values[size_t((i - 1) * 100 + 12)]) << i;

    SCOPED_TRACE("the CI1 death benefit and limits come from the annuity rates");
    RateTable rates{};
    bool cv = false;
    ASSERT_TRUE(suii.ZOVFunc_GetSRitsu(QStringLiteral("20260401"), QStringLiteral("CI1"), QStringLiteral("D"),
                                       QStringLiteral("1"), 30, 10, 10, rates, cv, QStringLiteral("SHIBO")));
    // The principal shrinks year by year down to the five-year rate.
    for (int i = 2; i <= 10; ++i)
        EXPECT_LE(rates[size_t(i)], rates[size_t(i - 1)]) << i;
    // Neighbouring years may be equal, because the rate stays the same once the walk has reached
    // five payment years. A table of zeros would pass the loop too, hence this check.
    EXPECT_GT(rates[10], 0.0);

    // Clears what the SHIBO call wrote. NAIKI writes year 10 here and leaves year 9 alone, so an
    // old value there would break the last check.
    rates.fill(0.0);
    ASSERT_TRUE(suii.ZOVFunc_GetSRitsu(QStringLiteral("20260401"), QStringLiteral("CI1"), QStringLiteral("B"),
                                       QStringLiteral("1"), 30, 10, 10, rates, cv, QStringLiteral("NAIKI")));
    EXPECT_GT(rates[10], 0.0);
    EXPECT_EQ(rates[9], 0.0);
}

} // namespace
