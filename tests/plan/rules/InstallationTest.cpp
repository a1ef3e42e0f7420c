// The plan classes on a minimal installation built by the installation builder
// from the shipped schemas: the columns they read and write exist there.
#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "plan/testing/FakeHosyouScreen.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/ProductFixture.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "platform/db/Recordset.h"
#include "platform/db/Values.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using platform::text::Money;
using plenora::CLS_GAMEN_MULTI;
using plenora::CLS_GAMEN_SINGLE;
using plenora::HosyouControl;

namespace {

// The plan classes find their databases through the global session, so each test builds its own
// installation and points the session at it.
class PlanOnInstallation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The last argument is the amount unit of 10,000, which both tests rely on: one reads it
        // back, the other has an amount multiplied by it.
        install::ProductFixture product(QStringLiteral("WV2"), QStringLiteral("医療保険ＷＶ"), 10000);
        // X is the kata code and the text beside it the name shown. The term lookup must return
        // the terms in the order added here, 終身 before 10年.
        product.kata(QStringLiteral("X"), QStringLiteral("60日-生習"))
            .terms(QStringLiteral("X"), QStringLiteral("終身"), QStringLiteral("終身"))
            .terms(QStringLiteral("X"), QStringLiteral("10年"), QStringLiteral("10年"))
            .listed(QStringLiteral("Tansu3rd"));
        install::makeMinimalInstallation(m_dir.path(), product.rows());
        // The folders are set on a fresh session, so nothing from an earlier test stays in it.
        plenora::resetSession();
        plenora::session().folders = plenora::InstallFolders::fromRoot(m_dir.path());
    }

    // Runs before m_dir is destroyed and its directory deleted, so the session does not go on
    // naming folders that no longer exist.
    void TearDown() override { plenora::resetSession(); }

    // Reads the tables back with plain SQL, apart from the class under test. It throws because an
    // ASSERT cannot be used in a function that returns a value.
    platform::db::Recordset workTable(const QString &sql)
    {
        std::optional<platform::db::Database> db;
        if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QString()))
            throw std::runtime_error("no work tables");
        return db->openRecordset(sql);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(PlanOnInstallation, listsTheProductItsKataAndTerms)
{
    const CLS_GAMEN_SINGLE single;
    QString names;
    // The installation holds one product, so the list is just its name and can be passed straight
    // on to the code lookup.
    ASSERT_TRUE(single.ZOVFunc_ShuTokList(QStringLiteral("AG"), QString(), QStringLiteral("3"), QStringLiteral("1"),
                                          QString(), names, 1));
    EXPECT_EQ(names.toStdString(), "医療保険ＷＶ");
    QString code;
    ASSERT_TRUE(single.ZOVFunc_GetShohinCode(QStringLiteral("AG"), QStringLiteral("3"), names, code));
    EXPECT_EQ(code.toStdString(), "WV2");

    QStringList katas;
    qint16 count = 0;
    Money unit;
    ASSERT_TRUE(single.ZOVFunc_GetKataTani(QStringLiteral("AG"), code, katas, count, unit));
    EXPECT_EQ(katas, QStringList{QStringLiteral("60日-生習")});
    EXPECT_EQ(unit, Money::fromInteger(10000));

    QStringList terms;
    // The kata goes in by its code X here, not by the name that the lookup above returned.
    ASSERT_TRUE(
        single.ZOVFunc_GetHokenkikan(QStringLiteral("AG"), 1, {}, {}, {}, {}, code, QStringLiteral("X"), terms, count));
    EXPECT_EQ(terms, (QStringList{QStringLiteral("終身"), QStringLiteral("10年")}));
    // The array has no initial values; the call has to write the flags before they are read.
    bool flags[7];
    single.ZOVFunc_GetOptionSettei(QStringLiteral("AG"), code, flags[0], flags[1], flags[2], flags[3], flags[4],
                                   flags[5], flags[6]);
    EXPECT_FALSE(flags[0] || flags[1] || flags[2] || flags[3] || flags[4]);
}

TEST_F(PlanOnInstallation, writesAndRewritesTheWorkTablesOfADesign)
{
    plenora::testing::FakeHosyouScreen screen;
    // The relationship and the insured's name reach the work tables from the screen, not as
    // arguments: 山田太郎 is read back below although no call passes it.
    screen.setText(HosyouControl::cbZokugara, 0, QStringLiteral("本人"));
    screen.setText(HosyouControl::txtOkyakuName, 0, QStringLiteral("山田太郎"));
    const CLS_GAMEN_MULTI multi(&screen);
    const QString tool = QStringLiteral("MKT1102");
    const QString blank = QStringLiteral("\u3000");

    ASSERT_TRUE(multi.ZOVFunc_DelWorkTableSekkei(tool));
    ASSERT_TRUE(multi.ZOVFunc_SetT_GamenKekka(tool, 1, blank, blank));
    ASSERT_TRUE(multi.ZOVFunc_SetWT_HihokenshaJyoho(tool, 1, QStringLiteral("AG"), QStringLiteral("20120401"),
                                                    QStringLiteral("年払（口座振替）"), Money(), QStringLiteral("S"),
                                                    QStringLiteral("標準体"), QStringLiteral(" "), 1, blank,
                                                    QStringLiteral("男性"), QStringLiteral("19700510"), 41, 0));
    // The amount is given in units of the product, here 500 units of 10,000 yen.
    ASSERT_TRUE(multi.ZOVFunc_SetWT_SekkeiJyoho(tool, 1, 1, QStringLiteral("WV2"), QStringLiteral("60日-生習"),
                                                QStringLiteral("終身"), QStringLiteral("終身"), Money::fromInteger(500),
                                                41, 0));
    // Supplies the contractor's sex code 3, which is read back below from the insured's row.
    ASSERT_TRUE(
        multi.ZOVFunc_SetKeiyakushaUketorinin(tool, blank, QStringLiteral("3"), QStringLiteral("ご契約者"), blank));

    platform::db::Recordset line =
        workTable(QStringLiteral("SELECT Hoken_KataCode, Hoken_KataMeisho, Hoken_Hokenkingaku, Hoken_ShohinMeisho "
                                 "FROM T_SekkeiJyoho WHERE Id_Tool = 'MKT1102'"));
    ASSERT_FALSE(line.eof());
    // The kata code stored is H, not the X under which the product lists this kata.
    EXPECT_EQ(line.field(0).toString().toStdString(), "H");
    EXPECT_EQ(line.field(1).toString().toStdString(), "60日-生習");
    // 500 units times 10,000 yen gives 5,000,000, so the table holds yen and not units.
    EXPECT_EQ(platform::db::asMoney(line.field(2)), Money::fromInteger(5000000));
    EXPECT_EQ(line.field(3).toString().toStdString(), "医療保険ＷＶ");

    platform::db::Recordset insured = workTable(QStringLiteral(
        "SELECT HaraikomihouhouKeisu, Hihokensha_SeibetsuCode, Hihokensha_Shimei, Keiyakusha_SeibetsuCode "
        "FROM T_HihokenshaJyoho WHERE Id_Tool = 'MKT1102'"));
    ASSERT_FALSE(insured.eof());
    // Yearly payment is stored as one payment a year, and 男性 as the sex code 1.
    EXPECT_EQ(insured.field(0).toInt(), 1);
    EXPECT_EQ(insured.field(1).toString().toStdString(), "1");
    EXPECT_EQ(insured.field(2).toString().toStdString(), "山田太郎");
    EXPECT_EQ(insured.field(3).toString().toStdString(), "3");

    // The next premium run starts from nothing.
    ASSERT_TRUE(multi.ZOVFunc_DelWorkTableSekkei(tool));
    // Without a WHERE clause the query also shows that no row of another tool is left.
    EXPECT_TRUE(workTable(QStringLiteral("SELECT * FROM T_GamenKekka")).eof());
    EXPECT_TRUE(workTable(QStringLiteral("SELECT * FROM T_SekkeiJyoho")).eof());
}
