/*
 * Drives a RepresentativeScreen through simulated mouse clicks and checks what comes out: page
 * labels, message boxes, launched processes and the exit code. A recording writer registered for
 * kind CS3 takes the place of file access, notes resets and saves in one shared log and answers as
 * the test has set it. The fixture rebuilds session, registry and log before each test, so a test
 * changes them first and clicks afterwards. An answer to a message box is queued before the click
 * that raises the question.
 */
#include "second/screens/RepresentativeScreen.h"
#include "second/screens/RepresentativeScreens.h"

#include "second/core/CLS_MOUSIKOMICTHENSYU.h"
#include "second/core/QuorinKinds.h"
#include "second/core/QuorinSession.h"
#include "second/core/RepresentativeBag.h"
#include "second/testing/HandOver.h"

#include "applications/kit/PaperPicture.h"

#include "QuorinFixture.h"
#include "ScreenSeams.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/RecordingProcessExit.h"
#include "platform/ui/testing/RecordingProcessLauncher.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorin;
using platform::ui::MsgAnswer;

namespace {

using plenora::testing::PrintTo;

// A writer that records its calls and answers as told.
struct WriterLog
{
    QStringList calls;
    bool initResult = true;
    bool saveResult = true;
};
WriterLog g_log;

// getIniFile and ZOVFunc_TransMousikomi succeed without logging, so a test that compares the whole
// call list sees resets and saves and nothing else.
class RecordingWriter final : public RepresentativeWriter
{
public:
    bool setInitInfo(std::shared_ptr<RepresentativeBag> &bag) override
    {
        g_log.calls << u"setInitInfo"_s;
        // The bag is replaced even when initResult is false, so a failed reset still hands the
        // caller a new object.
        bag = std::make_shared<CLS_MOUSIKOMICTHENSYU>();
        return g_log.initResult;
    }
    bool getIniFile(std::shared_ptr<RepresentativeBag> &) override { return true; }
    bool setIniFile(std::shared_ptr<RepresentativeBag> &bag) override
    {
        g_log.calls << u"setIniFile"_s;
        // Saving succeeds only for the very object the session holds; an equal copy in another bag
        // counts as a failed save.
        return bag == session().g_Bag && g_log.saveResult;
    }
    bool ZOVFunc_TransMousikomi(platform::excel::Application &, const QString &, const RepresentativeBag &) override
    {
        return true;
    }
};

class ScreenFrame : public testing::Test, protected ScreenSeams
{
protected:
    void SetUp() override
    {
        resetSession();
        QuorinKinds::clear();
        // The log is a global that outlives a test; assigning {} empties the calls and puts both
        // results back to true.
        g_log = {};
        m_inst.useAsSession();
        session().g_Kind = u"CS3"_s;
        session().g_GetFromIni = std::make_shared<CLS_GETFROMINI>();
        session().g_GetFromIni->keyKindName = u"ガン治療保険"_s;
        session().g_Bag = std::make_shared<CLS_MOUSIKOMICTHENSYU>();
        // The key matches g_Kind above. The factory makes a new writer on each request, so the
        // records have to live in g_log and not in the writer.
        QuorinKinds::registerKind(u"CS3"_s, [] { return std::make_unique<RecordingWriter>(); });
        registerRepresentativeScreens();
    }
    void TearDown() override
    {
        QuorinKinds::clear();
        resetSession();
    }

    // The screen kind is dereferenced unchecked, so kind has to be a known one. The caller owns
    // the screen, which dies at the end of the test body, before TearDown clears the session.
    std::unique_ptr<RepresentativeScreen> open(const QString &kind = u"CS3"_s)
    {
        auto screen = std::make_unique<RepresentativeScreen>(*screenKindOf(kind));
        screen->load();
        screen->show();
        return screen;
    }

    QuorinInstallation m_inst;
};

TEST_F(ScreenFrame, OpensOnPageOneAndMovesBetweenThePagesWithinTheirEnds)
{
    const auto screen = open();
    const auto &ui = screen->controls();
    EXPECT_EQ(screen->windowTitle(), u"代表申込書_ガン治療保険"_s);
    EXPECT_EQ(ui.lbTitle->text(), u"ガン治療保険"_s);
    EXPECT_EQ(ui.lblPage->text(), u"1 / 3"_s);
    EXPECT_FALSE(ui.btnBefore->isEnabled());
    EXPECT_TRUE(ui.Frame1[0]->isVisible());
    // CT's coverage page is 12210 × 5730 twips.
    EXPECT_EQ(ui.Frame1[1]->size(), QSize(814, 382));

    QTest::mouseClick(ui.btnNext, Qt::LeftButton);
    QTest::mouseClick(ui.btnNext, Qt::LeftButton);
    // page() counts from 0 while the label counts from 1, so two steps from page 0 give 2 and "3 /
    // 3".
    EXPECT_EQ(screen->page(), 2);
    EXPECT_EQ(ui.lblPage->text(), u"3 / 3"_s);
    EXPECT_FALSE(ui.btnNext->isEnabled());
    EXPECT_TRUE(ui.Frame1[2]->isVisible());
    EXPECT_FALSE(ui.Frame1[0]->isVisible());
    QTest::mouseClick(ui.btnBefore, Qt::LeftButton);
    QTest::mouseClick(ui.btnBefore, Qt::LeftButton);
    EXPECT_EQ(screen->page(), 0);
    EXPECT_EQ(ui.lblPage->text(), u"1 / 3"_s);
    EXPECT_FALSE(ui.btnBefore->isEnabled());
    EXPECT_TRUE(ui.btnNext->isEnabled());
}

TEST_F(ScreenFrame, ResetAsksFirstAndReportsAFailedInitialisation)
{
    const auto screen = open();
    // Holding the old bag keeps its address in use, so the inequality after the reset can only
    // mean a different object.
    const auto before = screen->bag();
    m_box.addAnswer(MsgAnswer::Cancel);
    QTest::mouseClick(screen->controls().btnClear, Qt::LeftButton);
    EXPECT_TRUE(g_log.calls.isEmpty());
    EXPECT_EQ(m_box.last().text, u"入力内容をクリアします。\nよろしいですか？"_s);
    EXPECT_EQ(screen->bag(), before);

    m_box.addAnswer(MsgAnswer::OK);
    QTest::mouseClick(screen->controls().btnClear, Qt::LeftButton);
    EXPECT_EQ(g_log.calls, QStringList{u"setInitInfo"_s});
    EXPECT_NE(screen->bag(), before);
    EXPECT_EQ(m_box.count(), 2u);

    g_log.initResult = false;
    m_box.addAnswer(MsgAnswer::OK);
    QTest::mouseClick(screen->controls().btnClear, Qt::LeftButton);
    EXPECT_EQ(m_box.last().text,
              u"クリアに失敗しました。\r設計書INIファイル[APPMULTIPLE.ini]ファイルに誤りがあります。"_s);
    EXPECT_EQ(m_box.last().title, u"代表申込書エラー"_s);
}

TEST_F(ScreenFrame, TheDoorsSayTheyAreNotThereYetAfterSaving)
{
    const auto screen = open();
    // Dropping the session's pointer first gives the comparison below its meaning: the click must
    // have put the screen's own bag back.
    session().g_Bag.reset();
    QTest::mouseClick(screen->controls().btnOutput, Qt::LeftButton);
    EXPECT_EQ(m_box.last().text, u"印刷制御画面はまだ利用できません。"_s);
    EXPECT_EQ(session().g_Bag, screen->bag());
    QTest::mouseClick(screen->controls().btnToriho, Qt::LeftButton);
    EXPECT_EQ(m_box.last().text, u"取扱者報告書画面はまだ利用できません。"_s);
}

struct CloseCase
{
    const char *name;
    const char16_t *workbook; // below EXCEL, written first
    bool saves;
    bool launched;
    bool message;
};

class ScreenClose : public ScreenFrame, public testing::WithParamInterface<CloseCase>
{
};

// Each case writes its file first, so a missing file is not what separates the cases. For x.sh the
// save succeeds, yet nothing is launched and the message names the path as not found. A failed
// save also leaves the workbook unopened. The exit code is 0 in all three cases.
TEST_P(ScreenClose, AlwaysEndsTheProgram)
{
    const CloseCase &c = GetParam();
    const QString path = m_inst.root() + u"/EXCEL/"_s + QString::fromUtf16(c.workbook);
    fixture::writeTextFile(path, u"workbook"_s);
    session().g_GetFromIni->keyXlsfilename = path;
    g_log.saveResult = c.saves;
    auto screen = open();
    QTest::mouseClick(screen->controls().btnEnd, Qt::LeftButton);

    EXPECT_EQ(g_log.calls, QStringList{u"setIniFile"_s});
    EXPECT_EQ(m_exit.codes(), std::vector<int>{0});
    EXPECT_EQ(m_launcher.starts().size(), c.launched ? 1u : 0u);
    if (c.launched) {
        EXPECT_EQ(m_launcher.starts()[0].arguments, QStringList{path});
    }
    ASSERT_EQ(m_box.count(), c.message ? 1u : 0u);
    if (c.message) {
        // After a failed save the detail is empty and the text ends with the carriage return.
        const QString detail =
            c.saves ? u"複数人　設計書Excelファイル["_s + path + u"]が見つかりません。"_s : QString();
        EXPECT_EQ(m_box.last().text, u"終了処理にエラーが発生しました。\r"_s + detail);
        EXPECT_EQ(m_box.last().title, u"終了エラー"_s);
    }
}

// clang-format off
const CloseCase kCloseCases[] = {
    {"ReopensTheWorkbook", u"複数人_CT.xls", true, true, false},
    {"StartsNoScript", u"x.sh", true, false, true},
    {"FailedSaveOpensNothing", u"複数人_CT.xls", false, false, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Paths, ScreenClose, testing::ValuesIn(kCloseCases),
                         [](const testing::TestParamInfo<CloseCase> &p) { return std::string(p.param.name); });

} // namespace

// The paper picture of page 1, the contractor's block: every label keeps its
// text on one line ("親権者または後見人" was wrapped and cut off).
TEST(RepresentativePaper, everyLabelOfThePagePicturesFitsItsBoxOnOneLine)
{
    // Comparing with an empty list makes a failure print the offending texts.
    EXPECT_EQ(plenora::kit::overflowingTexts(RepresentativeScreen::contractorPaper()), QStringList{});
}
