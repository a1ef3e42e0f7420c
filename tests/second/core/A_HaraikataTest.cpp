/*
 * Checks two helpers: F_SplitHaraikata, which splits a payment label into frequency and route, and
 * F_GetIkouHaakuFlags, which gathers six check items for a design. The second looks up the product
 * lines of a tool id in the work tables and combines their rows of T_IkouHaakuMatrix.
 * IntentionFlags empties that matrix before a test, which then adds its own rows. Refusals show up
 * in three places: the returned bool, the flags, and the text caught by a scripted message box.
 */
#include "second/core/A_Haraikata.h"

#include "QuorinFixture.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/db/Database.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <optional>

using namespace quorin;

namespace {

// A payment label and the two parts expected from it.
struct SplitCase
{
    const char16_t *label, *frequency, *route;
};

// clang-format off
const SplitCase kSplits[] = {
    {u"月払（口座振替）", u"月払", u"口座振替"},     {u"月払（団体Ａ扱）", u"月払", u"団体・集団"},
    {u"月払（団体Ｂ扱）", u"月払", u"団体・集団"},   {u"月払（集団扱）", u"月払", u"団体・集団"},
    {u"年払（口座振替）", u"年払", u"口座振替"},     {u"年払（団体Ａ扱）", u"年払", u"団体・集団"},
    {u"年払（団体Ｂ扱）", u"年払", u"団体・集団"},   {u"年払（集団扱）", u"年払", u"団体・集団"},
    {u"年払（振込）", u"年払", u"送金"},             {u"年払（前納）", u"年払", u"集金"},
    {u"半年払（口座振替）", u"半年払", u"口座振替"}, {u"半年払（団体Ａ扱）", u"半年払", u"団体・集団"},
    {u"半年払（団体Ｂ扱）", u"半年払", u"団体・集団"}, {u"半年払（集団扱）", u"半年払", u"団体・集団"},
    {u"半年払（振込）", u"半年払", u"送金"},         {u"一時払", u"一時払", u"集金"},
};
// clang-format on

TEST(A_Haraikata, splitsEveryLabelAndLeavesAnUnknownOneAlone)
{
    // The route is not simply the text in brackets: both group forms and the collective form
    // become one route, a bank transfer and a prepayment get other words, and the label without
    // brackets still yields a route.
    for (const SplitCase &c : kSplits) {
        QString frequency, route;
        EXPECT_TRUE(F_SplitHaraikata(frequency, route, QString::fromUtf16(c.label)));
        EXPECT_EQ(frequency, QString::fromUtf16(c.frequency)) << QString::fromUtf16(c.label).toStdString();
        EXPECT_EQ(route, QString::fromUtf16(c.route)) << QString::fromUtf16(c.label).toStdString();
    }
    // The label has half-width brackets, so it matches no known one. The call still answers true,
    // and both outputs keep the value they had before.
    QString frequency = QStringLiteral("前"), route = QStringLiteral("前");
    EXPECT_TRUE(F_SplitHaraikata(frequency, route, QStringLiteral("月払(口座振替)")));
    EXPECT_EQ(frequency, QStringLiteral("前"));
    EXPECT_EQ(route, QStringLiteral("前"));
}

// The demo group designs in the work tables and an intention matrix whose
// rows the test chooses.
class IntentionFlags : public testing::Test
{
protected:
    // Opens the work tables through CLS_SYSTEM and leaves the matrix existing but empty. The table
    // is created only if absent, so the DELETE is needed to drop rows already in it.
    void SetUp() override
    {
        m_inst.useAsSession();
        ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(m_db, QStringLiteral("WorkTable"), QStringLiteral(" ")));
        m_db->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS T_IkouHaakuMatrix (SyohinCode TEXT, SyohinKata TEXT, "
                                     "Text1 INTEGER, Text2 INTEGER, Text3 INTEGER, Text4 INTEGER, Text5 INTEGER, "
                                     "Text6 INTEGER)"));
        m_db->execute(QStringLiteral("DELETE FROM T_IkouHaakuMatrix"));
    }
    // Adds one product row. `texts` must hold exactly six values: with the code and the "A" they
    // fill the eight placeholders.
    void matrix(const QString &code, const QVariantList &texts)
    {
        QVariantList row{code, QStringLiteral("A")};
        row.append(texts);
        m_db->execute(QStringLiteral("INSERT INTO T_IkouHaakuMatrix VALUES (?, ?, ?, ?, ?, ?, ?, ?)"), row);
    }
    // Members are destroyed in reverse order: the seam is removed before the box it points to, and
    // the database is closed before the installation goes.
    QuorinInstallation m_inst;
    std::optional<platform::db::Database> m_db;
    platform::ui::doubles::ScriptedMessageBox m_box{{}};
    platform::ui::ScopedSeam<platform::ui::MessageBox> m_boxSeam{m_box};
};

// The rows alone would give items 1 and 6, from H72 and WV2. Items 2 and 3 are 0 in all three
// rows, so they can only come from the rule for this kind of design.
TEST_F(IntentionFlags, setsItemsTwoAndThreeForAPremiumWaiverWv2Design)
{
    matrix(QStringLiteral("WV2"), {0, 0, 0, 0, 0, 1});
    matrix(QStringLiteral("DH3"), {0, 0, 0, 0, 0, 0});
    matrix(QStringLiteral("H72"), {1, 0, 0, 0, 0, 0});
    IkouFlags flags{};
    EXPECT_TRUE(F_GetIkouHaakuFlags(flags, QStringLiteral("MKT3105")));
    EXPECT_EQ(flags, (IkouFlags{true, true, true, false, false, true}));
    EXPECT_EQ(m_box.count(), 0u);
}

// The message of a sheet refused for want of check items.
QString refusal(const QString &what)
{
    return QStringLiteral("商品情報の取得に失敗しました。\n") + what
           + QStringLiteral("\n確認項目が揃わないため、意向確認書は出力しません。"
                            "\n意向確認書を除いて出力するときは、「意向確認書」のチェックを外してください。");
}

// A missing row does not stop the walk over the lines. H50 comes after the missing H42 and still
// counts: item 4 from CS3 together with items 1 and 2 from H50 gives the flags below, although the
// call answers false.
TEST_F(IntentionFlags, looksAtEveryLineAndNamesTheProductsWithoutAMatrixRowInOneMessage)
{
    // MKT3101: CS3, then H42 (no row), then H50, then H82 (no row).
    matrix(QStringLiteral("CS3"), {0, 0, 0, 1, 0, 0});
    // Sits between the two products without a row, which shows that the lines after a miss are
    // read too.
    matrix(QStringLiteral("H50"), {1, 1, 0, 0, 0, 0});
    IkouFlags flags{};
    EXPECT_FALSE(F_GetIkouHaakuFlags(flags, QStringLiteral("MKT3101")));
    EXPECT_EQ(flags, (IkouFlags{true, true, false, true, false, false}));
    ASSERT_EQ(m_box.count(), 1u);
    EXPECT_EQ(m_box.last().text,
              refusal(QStringLiteral("商品コード：H42、H82\nこの商品の確認項目が意向確認マトリクスにありません。")));
    EXPECT_EQ(m_box.last().title, QStringLiteral("意向確認書出力エラー"));

    // Two products without a row: both in the one message.
    m_box.clear();
    // With H50 gone, three products lack a row, and they are named in the order of the design's
    // lines. Only item 4 from CS3 remains.
    m_db->execute(QStringLiteral("DELETE FROM T_IkouHaakuMatrix WHERE SyohinCode = 'H50'"));
    // Cleared because the first call left items 1, 2 and 4 set.
    flags = {};
    EXPECT_FALSE(F_GetIkouHaakuFlags(flags, QStringLiteral("MKT3101")));
    EXPECT_EQ(flags, (IkouFlags{false, false, false, true, false, false}));
    ASSERT_EQ(m_box.count(), 1u);
    EXPECT_EQ(
        m_box.last().text,
        refusal(QStringLiteral("商品コード：H42、H50、H82\nこの商品の確認項目が意向確認マトリクスにありません。")));
}

// Work tables whose lines or matrix cannot be read give no sheet either.
TEST_F(IntentionFlags, refusesWhenTheWorkTablesCannotBeRead)
{
    // Only the matrix is dropped. The failed query must end in a message and false, not in an
    // exception reaching the caller.
    m_db->execute(QStringLiteral("DROP TABLE T_IkouHaakuMatrix"));
    IkouFlags flags{};
    EXPECT_FALSE(F_GetIkouHaakuFlags(flags, QStringLiteral("MKT3101")));
    ASSERT_EQ(m_box.count(), 1u);
    EXPECT_EQ(m_box.last().text,
              refusal(QStringLiteral("作業テーブルを読めないため、意向確認書の確認項目を取得できません。")));
}

// A tool id without lines (a hand-over of a design the work tables do not
// hold) has no items to show: refused naming the design, the flags left as
// they were.
TEST_F(IntentionFlags, refusesAToolIdWithoutLinesNamingIt)
{
    // The matrix has a row, so the refusal is due to the missing lines alone.
    matrix(QStringLiteral("CS3"), {0, 0, 0, 1, 0, 0});
    // Item 1 is set beforehand to tell flags left untouched from flags reset to false.
    IkouFlags flags{true, false, false, false, false, false};
    EXPECT_FALSE(F_GetIkouHaakuFlags(flags, QStringLiteral("MKT9999")));
    EXPECT_EQ(flags, (IkouFlags{true, false, false, false, false, false}));
    ASSERT_EQ(m_box.count(), 1u);
    EXPECT_EQ(m_box.last().text,
              refusal(QStringLiteral("設計番号：MKT9999\nこの設計の商品が作業テーブルにありません。")));
    EXPECT_EQ(m_box.last().title, QStringLiteral("意向確認書出力エラー"));
}

} // namespace
