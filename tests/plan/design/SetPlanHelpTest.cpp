/*
 * Runs openSetPlanHelp with a scripted shell and message box in place of the real ones, against a
 * temporary installation. The parameterized test feeds in one failing result per row and checks
 * the path asked for and the message shown. The last test covers the two silent outcomes: a
 * successful open and a missing path row.
 */
#include "plan/design/SetPlanHelp.h"

#include "DoorsFixture.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedShellOpen.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using platform::ui::MsgIcon;
using platform::ui::ScopedSeam;
using platform::ui::ShellOpen;
using platform::ui::doubles::ScriptedMessageBox;
using platform::ui::doubles::ScriptedShellOpen;

namespace {

using plenora::testing::PrintTo;

// One failing result of the shell and the message it must lead to; 0 and 17 have no text of their
// own and share the one for unknown errors.
struct ResultCase
{
    const char *name;
    int result;
    const char *text;
};

// clang-format off
const ResultCase ResultCases[] = {
    {"fileNotFound", 2, "ヘルプファイルがありません。"},
    {"pathNotFound", 3, "ヘルプファイルパスが見つかりません。"},
    {"accessDenied", 5, "アクセスが拒否されました。"},
    {"outOfMemory", 8, "メモリ不足です。"},
    {"badFormat", 11, "無効なExeファイルです。"},
    {"sharingViolation", 26, "共有違反が発生しました。"},
    {"associationIncomplete", 27, "不完全なまたは無効のファイル関連付けです。"},
    {"ddeTimeout", 28, "DDE Time out"},
    {"ddeFailed", 29, "DDE transaction failed"},
    {"ddeBusy", 30, "DDE busy"},
    {"noAssociation", 31, "ファイル拡張のための関連付けがありません。"},
    {"noViewer", 32, "PDFViewがありません。"},
    {"outOfResources", 0, "不明なエラーです。"},
    {"anyOtherCode", 17, "不明なエラーです。"},
};
// clang-format on

class SetPlanHelpTest : public ::testing::TestWithParam<ResultCase>
{
protected:
    DoorsInstallation install;
    ScriptedMessageBox boxes;
    ScriptedShellOpen shell;
    // Declared after the doubles: members are destroyed in reverse order, so each seam ends before
    // the double it refers to.
    ScopedSeam<platform::ui::MessageBox> boxSeam{boxes};
    ScopedSeam<ShellOpen> shellSeam{shell};
};

} // namespace

TEST_P(SetPlanHelpTest, aFailedOpenShowsTheTextOfItsResult)
{
    const ResultCase &c = GetParam();
    shell.addResult(c.result);
    plenora::openSetPlanHelp();

    // Asserted rather than expected, since the next line indexes the list.
    ASSERT_EQ(shell.documents().size(), 1u);
    EXPECT_EQ(shell.documents()[0], install.otherDir() + QStringLiteral("/セットプランの設計方法.pdf"));
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.text));
    EXPECT_EQ(boxes.last().title, "ファイルオープンエラー");
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
}

INSTANTIATE_TEST_SUITE_P(SetPlanHelp, SetPlanHelpTest, ::testing::ValuesIn(ResultCases),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(SetPlanHelp, opensSilentlyOnSuccessAndDoesNothingWithoutItsPath)
{
    DoorsInstallation install;
    ScriptedMessageBox boxes;
    // 33 is one above 32, the highest failing result in the table.
    ScriptedShellOpen shell({33});
    ScopedSeam<platform::ui::MessageBox> boxSeam{boxes};
    ScopedSeam<ShellOpen> shellSeam{shell};

    plenora::openSetPlanHelp();
    EXPECT_EQ(shell.documents().size(), 1u);
    EXPECT_EQ(boxes.count(), 0u);

    // The counts carry over from the first call, so a document count still at 1 shows that the
    // second call opened nothing.
    install.dropFileCategory(QStringLiteral("SetPlanHelpFile"));
    plenora::openSetPlanHelp();
    EXPECT_EQ(shell.documents().size(), 1u);
    EXPECT_EQ(boxes.count(), 0u);
}
