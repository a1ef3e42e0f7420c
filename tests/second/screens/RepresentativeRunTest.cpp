// Mouse clicks reach the window first, as the operator's do, so that a box's check runs.
#include "second/screens/RepresentativeScreen.h"
#include "tests/support/WindowMouse.h"
#include "second/screens/RepresentativeScreens.h"

#include "second/core/A_Main.h"
#include "second/core/QuorinDoors.h"
#include "second/core/QuorinKinds.h"
#include "second/core/QuorinSession.h"
#include "second/testing/HandOver.h"
#include "second/writers/RepresentativeWriters.h"

#include "QuorinFixture.h"
#include "ScreenSeams.h"

#include "platform/excel/testing/WorkbookDump.h"
#include "platform/ini/IniFile.h"
#include "platform/text/CodePage.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/RecordingProcessExit.h"
#include "platform/ui/testing/RecordingProcessLauncher.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "tests/support/DocsScreenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <functional>
#include <map>
#include <ostream>

#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace quorin;
using platform::ui::CheckBox;
using platform::ui::ComboBox;
using platform::ui::MsgAnswer;
using platform::ui::saveScreenshot;
using platform::ui::TextBox;

namespace {

// A lookup matches on both the object name and the class, and findChild gives null when either
// differs. The tests use the result directly, so a name passed here has to be the exact object
// name of a control of that type. The same holds for list and tick below.
TextBox *box(QWidget &screen, const QString &name) { return screen.findChild<TextBox *>(name); }
ComboBox *list(QWidget &screen, const QString &name) { return screen.findChild<ComboBox *>(name); }
CheckBox *tick(QWidget &screen, const QString &name) { return screen.findChild<CheckBox *>(name); }

// Types `text` into `target` after a click into it.
void typeInto(TextBox *target, const QString &text)
{
    // The click moves the focus through the window, so the box that had it is left and its check
    // runs. A row of typeInto calls therefore checks each box when the next one is clicked; the
    // last box is checked only when something else is clicked after it.
    windowMouse::click(target, Qt::LeftButton);
    // With the old content selected, the new text replaces it instead of being added to it. An
    // empty `text` sends no key at all, so it leaves the old content standing, selected.
    target->selectAll();
    // Key events carry ASCII only; other text comes as an input method would commit it.
    bool ascii = true;
    // One character outside ASCII sends the whole text down the insert path: " 東京都港区芝公園一丁目 " goes
    // in at once, blanks included, while "03-1234-5678" is typed key by key.
    for (QChar ch : text)
        ascii = ascii && ch.unicode() < 0x80;
    if (ascii)
        QTest::keyClicks(target, text);
    else
        target->insert(text);
}

// The start-up of the second program on the demo installation, with the
// hand-over of a kind's demo group design; a script drives the screen that
// the start-up opens, and 閉じる ends the run unless the script did.
class ScreenRun : public testing::Test, protected ScreenSeams
{
protected:
    // The session and the two registries are shared by the tests of the process, so they are
    // emptied before the writers and screens are registered. Registering first would lose the new
    // entries to the clear calls.
    void SetUp() override
    {
        resetSession();
        QuorinKinds::clear();
        QuorinDoors::clear();
        registerRepresentativeWriters();
        registerRepresentativeScreens();
    }
    // Leaves neither registered kinds nor session values behind for whichever test runs next in
    // the same process.
    void TearDown() override
    {
        QuorinKinds::clear();
        resetSession();
    }

    // Writes the hand-over file, so a test that wants other values in it edits the file after this
    // call, not before. With `changeFlag` "TRUE" a start builds its entries from the design; with
    // "FALSE" it shows what an earlier close saved. `tcount` "0" hands over a design without
    // riders.
    void handOver(const QString &kind, const QString &changeFlag = u"TRUE"_s, const QString &tcount = QString())
    {
        fixture::writeHandOver(m_inst.otherFile(u"APPMULTIPLE.ini"_s), m_inst.root(), kind, changeFlag, tcount);
    }

    // Runs Quorin for `kind`; `script` gets the open screen.
    void run(const QString &kind, const std::function<void(RepresentativeScreen &)> &script)
    {
        // Main does not return until the screen is closed, so the script is queued first and runs
        // from the event loop that the open screen turns. The captured references live only as
        // long as this call of run, which is why a start that opens no screen calls Main directly,
        // as the test with the links does.
        QTimer::singleShot(0, qApp, [&] {
            RepresentativeScreen *screen = nullptr;
            // Hidden screens that may still be among the top-level widgets are passed over; only a
            // visible one can take the clicks of the script.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *s = qobject_cast<RepresentativeScreen *>(w); s && s->isVisible())
                    screen = s;
            if (!screen) {
                ADD_FAILURE() << "no screen opened";
                return;
            }
            screen->activateWindow();
            // Focus checks and typed keys need the active window. This is an EXPECT because an
            // early return here would skip the click on 閉じる below and leave Main waiting in the
            // open screen.
            EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
            // A failed ASSERT inside a script returns from the script only, so the code after this
            // line still closes the screen and the run comes to its end.
            script(*screen);
            // The flag is set once a close has gone through. A script that closed the screen
            // itself gets no second click, while one whose close was answered with "stay" does:
            // that second click is the close that saves.
            if (!session().g_ModalDone)
                windowMouse::click(screen->controls().btnEnd, Qt::LeftButton);
        });
        // The result is 0 also for runs whose close reports an error, so tests read such errors
        // from the message box. The code handed to the process exit is recorded apart from it, in
        // m_exit.
        EXPECT_EQ(Main({u"/kind"_s, kind}, m_inst.other()), 0);
    }

    // Sets the keys of the written hand-over, one (section, key, value) a row.
    void editHandOver(std::initializer_list<std::array<const char16_t *, 3>> keys)
    {
        // Loads the whole file, changes the given rows and saves it, so keys not named keep their
        // values. It needs the file that handOver wrote, and a later handOver writes over the
        // changes.
        const QString path = m_inst.otherFile(u"APPMULTIPLE.ini"_s);
        platform::ini::IniFile file = platform::ini::IniFile::load(path);
        for (const auto &[section, key, value] : keys)
            file.setValue(QString::fromUtf16(section), QString::fromUtf16(key), QString::fromUtf16(value));
        file.save(path);
    }

    // Each key of the kind's section of QUORINWORK.ini holds its text.
    void expectSaved(const QString &kind, std::initializer_list<std::pair<const char16_t *, const char16_t *>> keys)
    {
        // An expected u"" demands a key that exists and is empty, because iniValue gives "(none)"
        // for a key that is not there. The key is added to the failure text, as the rows share one
        // line of code.
        for (const auto &[key, text] : keys)
            EXPECT_EQ(iniValue(u"QUORINWORK.ini"_s, kind, QString::fromUtf16(key)), QString::fromUtf16(text))
                << QString::fromUtf16(key).toStdString();
    }

    // Reads the file anew at each call, so it sees what the last close wrote. "(none)" keeps a
    // missing key apart from an empty one: a comparison with QString() passes for "KEY=" but fails
    // when the key was never written.
    QString iniValue(const QString &file, const QString &section, const QString &key) const
    {
        return platform::ini::IniFile::load(m_inst.otherFile(file)).value(section, key).value_or(u"(none)"_s);
    }

    QuorinInstallation m_inst;
    // The fixed day makes saved dates predictable: a close in these tests stores 2026/12/16 under
    // KEISANKIJUNBI2.
    platform::ui::doubles::FixedClock m_clock{QDate(2026, 12, 16)};
    // Declared after m_clock on purpose. Members are destroyed in reverse order, so the seam lets
    // go of the clock before the clock itself is gone.
    platform::ui::ScopedSeam<platform::ui::Clock> m_clockSeam{m_clock};
};

// The hand-over names a company, so its name stands in the corporate box, locked, and txtName is
// empty and open for the representative. The other checks follow from the same fact: both lists
// say 法人, the era list is locked and the proxy claimant is refused.
TEST_F(ScreenRun, CtOpensOnTheCorporateContractorOfTheHandOver)
{
    handOver(u"CS3"_s);
    run(u"CS3"_s, [](RepresentativeScreen &s) {
        const auto &ui = s.controls();
        EXPECT_EQ(s.objectName(), u"frmMousikomi_CT"_s);
        EXPECT_EQ(s.windowTitle(), u"代表申込書_ガン治療保険（無解約払いもどし金型）"_s);
        // The label counts from 1, while page() and the Frame1 array count from 0: "1 / 3" goes
        // with Frame1[0].
        EXPECT_EQ(ui.lblPage->text(), u"1 / 3"_s);
        EXPECT_TRUE(ui.Frame1[0]->isVisible());
        EXPECT_FALSE(ui.btnBefore->isEnabled());
        EXPECT_EQ(ui.cbKankei->text(), u"法人"_s);
        EXPECT_EQ(ui.cbSeibetu->text(), u"法人"_s);
        EXPECT_EQ(ui.txtHozinName->text(), u"株式会社みなと精機"_s);
        EXPECT_EQ(ui.txtNameHurigana->text(), u"ｶﾌﾞｼｷｶﾞｲｼｬﾐﾅﾄｾｲｷ"_s);
        EXPECT_EQ(ui.txtName->text(), QString());
        EXPECT_TRUE(ui.txtName->isEnabled());
        EXPECT_FALSE(ui.txtHozinName->isEnabled());
        // A corporation has no birth date and names no proxy claimant.
        EXPECT_EQ(ui.cbBirthNengou->listIndex(), 0);
        EXPECT_FALSE(ui.cbBirthNengou->isEnabled());
        EXPECT_FALSE(ui.txtBirthYear->isEnabled());
        EXPECT_EQ(tick(s, u"chkHukasinai"_s)->value(), 1);
        EXPECT_FALSE(tick(s, u"chkHukasuru"_s)->isEnabled());
        // The coverage as handed over, display-only.
        EXPECT_EQ(list(s, u"cbPaymentTerm"_s)->text(), u"月払"_s);
        EXPECT_EQ(list(s, u"cbPaymentType"_s)->text(), u"口座振替"_s);
        EXPECT_FALSE(box(s, u"txtContract01payMon"_s)->isEnabled());
        EXPECT_EQ(ui.cbSelectType->text(), u"告知書扱"_s);
        EXPECT_EQ(ui.cbKshoukenryokubunchk->text(), u"S建"_s);
        EXPECT_TRUE(saveScreenshot(&s, plenora::testing::docsScreenshot(QStringLiteral("quorin-ct-1.png"))));
    });
    // front() on an empty list is undefined, so the run stops here when no exit was recorded.
    ASSERT_FALSE(m_exit.codes().empty());
    EXPECT_EQ(m_exit.codes().front(), 0);
}

// A box that fails its check when the operator leaves it for 次へ (page 1)
// or 前へ (page 3) is emptied, keeps the focus and the click does nothing.
struct LeaveCase
{
    const char *name;
    // Counted from 0, and so also the number of clicks on 次へ that lead there: 0 is the first page,
    // 2 the third.
    int page;
    const char16_t *box;
    const char16_t *text;
    // True when the text passes the check: it stays in the box and the click changes the page.
    // False when the box is emptied and the page stays.
    bool kept;
};

// GoogleTest finds this by argument lookup in the namespace of the type and prints the case name
// in its messages; without it a struct is shown as raw bytes.
void PrintTo(const LeaveCase &c, std::ostream *os) { *os << c.name; }

class ScreenLeave : public ScreenRun, public testing::WithParamInterface<LeaveCase>
{
};

// Traced for txtYubin1 on page 0: "12" is refused, so the box is empty again, has the focus, and
// page() is still 0. With "105" the same click keeps the text and leaves page 0.
TEST_P(ScreenLeave, EmptiesARefusedBoxAndSwallowsTheClick)
{
    const LeaveCase &c = GetParam();
    handOver(u"CS3"_s);
    run(u"CS3"_s, [&c](RepresentativeScreen &s) {
        const auto &ui = s.controls();
        for (int i = 0; i < c.page; ++i)
            windowMouse::click(ui.btnNext, Qt::LeftButton);
        TextBox *target = box(s, QString::fromUtf16(c.box));
        typeInto(target, QString::fromUtf16(c.text));
        // The button has to be one that would leave the page if the check passed. 前へ is disabled
        // on the first page, so that page uses 次へ and the third page goes back.
        QPushButton *away = c.page == 0 ? ui.btnNext : ui.btnBefore;
        windowMouse::click(away, Qt::LeftButton);
        if (c.kept) {
            EXPECT_EQ(target->text(), QString::fromUtf16(c.text));
            EXPECT_NE(s.page(), c.page);
        } else {
            EXPECT_EQ(target->text(), QString());
            // The focus matters as much as the empty box: the operator can type the corrected text
            // at once, without clicking into the box again.
            EXPECT_TRUE(target->hasFocus());
            EXPECT_EQ(s.page(), c.page);
        }
    });
}

// clang-format off
const LeaveCase kLeaveCases[] = {
    {"PostalTwoDigits", 0, u"txtYubin1", u"12", false},
    {"PostalThreeDigits", 0, u"txtYubin1", u"105", true},
    {"PostalSecondThreeDigits", 0, u"txtYubin2", u"001", false},
    {"TelephoneWithBlank", 0, u"txtTel", u"03 1234", false},
    {"TelephoneWithHyphens", 0, u"txtTel", u"03-1234-5678", true},
    {"CompanyCodeLowerCase", 2, u"txtKssyokugyocode", u"ab1", false},
    {"CompanyCodeUpperCase", 2, u"txtKssyokugyocode", u"AB1", true},
    {"MemberNumberLowerCase", 2, u"txtKskanyusyabangou", u"x12", false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Boxes, ScreenLeave, testing::ValuesIn(kLeaveCases),
                         [](const testing::TestParamInfo<LeaveCase> &p) { return std::string(p.param.name); });

// The contractor's birth date against the eras, 令和 included: the one box
// that makes the date impossible is emptied when the day box is left.
struct EraCase
{
    const char *name;
    const char16_t *era;
    const char16_t *year;
    const char16_t *month;
    const char16_t *day;
    // The object name of the single box that should end up empty. The other two must keep their
    // text, and with nullptr all three do.
    const char16_t *emptied; // the emptied box, or nullptr
};

void PrintTo(const EraCase &c, std::ostream *os) { *os << c.name; }

class ScreenEra : public ScreenRun, public testing::WithParamInterface<EraCase>
{
};

// 平成 ended on 30 April of year 31 and 令和 began the next day. So 平成 31/5/1 loses its month, as does
// 令和 1/4/30, while 31/4/30 and 1/5/1 stay. 昭和 ended on 7 January of year 64: for 64/1/8 the month
// is still possible, so the day is the box that goes.
TEST_P(ScreenEra, KeepsTheDateWithinItsEra)
{
    const EraCase &c = GetParam();
    handOver(u"CS3"_s);
    run(u"CS3"_s, [&c](RepresentativeScreen &s) {
        const auto &ui = s.controls();
        // An employer has a birth date; the era list opens.
        ui.cbKankei->setListIndex(2);
        ASSERT_TRUE(ui.cbBirthNengou->isEnabled());
        // setText reports whether the list has such an entry, so an era missing from the list
        // fails here and not later as a puzzling date.
        ASSERT_TRUE(ui.cbBirthNengou->setText(QString::fromUtf16(c.era)));
        ASSERT_TRUE(ui.txtBirthYear->isEnabled());
        // Year, month and day are typed in this order so that the date is complete only when the
        // day box is left; the earlier boxes are left while later ones are still empty.
        typeInto(ui.txtBirthYear, QString::fromUtf16(c.year));
        typeInto(ui.txtBirthMonth, QString::fromUtf16(c.month));
        typeInto(ui.txtBirthDate, QString::fromUtf16(c.day));
        // Any click elsewhere would do: it takes the focus from the day box, and that runs the
        // check of the whole date.
        windowMouse::click(ui.txtYubin1, Qt::LeftButton);
        // All three boxes are compared, not just the one named in the case, so a check that
        // emptied a second box would fail as well.
        for (TextBox *b : {ui.txtBirthYear, ui.txtBirthMonth, ui.txtBirthDate}) {
            const bool emptied = c.emptied && b->objectName() == QString::fromUtf16(c.emptied);
            EXPECT_EQ(b->text().isEmpty(), emptied) << b->objectName().toStdString();
        }
    });
}

// clang-format off
const EraCase kEraCases[] = {
    {"HeiseiLastDayKept", u"平成", u"31", u"4", u"30", nullptr},
    {"HeiseiAfterItsEnd", u"平成", u"31", u"5", u"1", u"txtBirthMonth"},
    {"ReiwaBeforeItsStart", u"令和", u"1", u"4", u"30", u"txtBirthMonth"},
    {"ShowaAfterItsEnd", u"昭和", u"64", u"1", u"8", u"txtBirthDate"},
    {"ReiwaFirstDayKept", u"令和", u"1", u"5", u"1", nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Dates, ScreenEra, testing::ValuesIn(kEraCases),
                         [](const testing::TestParamInfo<EraCase> &p) { return std::string(p.param.name); });

// Follows one name through both lists. 男 brings the company name from the corporate box back to
// txtName and blanks the relationship; 法人 as relationship moves it over again and sets the sex to
// 法人. In between the proxy claimant is chosen, to show that the return to 法人 takes that choice
// back.
TEST_F(ScreenRun, SexAndRelationshipMoveTheNameAndLockTheCorporateChoices)
{
    handOver(u"CS3"_s);
    run(u"CS3"_s, [](RepresentativeScreen &s) {
        const auto &ui = s.controls();
        typeInto(ui.txtName, u"湊太郎"_s);
        // 男 on the corporate page: the corporate name returns to txtName
        // (the representative typed there is lost), which locks again.
        ui.cbSeibetu->setListIndex(1);
        EXPECT_EQ(ui.txtName->text(), u"株式会社みなと精機"_s);
        EXPECT_EQ(ui.txtHozinName->text(), QString());
        EXPECT_FALSE(ui.txtName->isEnabled());
        EXPECT_EQ(ui.cbKankei->listIndex(), 0);
        // Not a corporation: the era opens empty, the proxy choice is free.
        EXPECT_TRUE(ui.cbBirthNengou->isEnabled());
        EXPECT_TRUE(tick(s, u"chkHukasuru"_s)->isEnabled());
        windowMouse::click(ui.btnNext, Qt::LeftButton);
        // The first control of page 2 that can be used takes the focus when the page opens. The
        // end of this test shows the other side: once the pair is locked, the focus does not go
        // there.
        EXPECT_TRUE(tick(s, u"chkHukasuru"_s)->hasFocus());
        windowMouse::click(tick(s, u"chkHukasuru"_s), Qt::LeftButton);
        // Ticking the proxy claimant fills in the standard wording and unticks its counterpart, so
        // the two boxes behave as one choice.
        EXPECT_EQ(box(s, u"txtSubstituteName"_s)->text(), u"被保険者申込書の通り"_s);
        EXPECT_EQ(tick(s, u"chkHukasinai"_s)->value(), 0);
        windowMouse::click(ui.btnBefore, Qt::LeftButton);

        // Relationship 法人: the name moves into the corporate box, the sex
        // follows, and the proxy claimant is "付加しない", locked.
        ui.cbKankei->setListIndex(1);
        EXPECT_EQ(ui.txtHozinName->text(), u"株式会社みなと精機"_s);
        EXPECT_EQ(ui.txtName->text(), QString());
        EXPECT_TRUE(ui.txtName->isEnabled());
        // Position 3 of the sex list is 法人, the same text that the first test reads from this list
        // after the start.
        EXPECT_EQ(ui.cbSeibetu->listIndex(), 3);
        EXPECT_EQ(tick(s, u"chkHukasinai"_s)->value(), 1);
        EXPECT_EQ(tick(s, u"chkHukasuru"_s)->value(), 0);
        EXPECT_EQ(box(s, u"txtSubstituteName"_s)->text(), QString());
        EXPECT_FALSE(tick(s, u"chkHukasinai"_s)->isEnabled());
        // With the claimant locked, page 2 leaves the focus where it was.
        windowMouse::click(ui.btnNext, Qt::LeftButton);
        EXPECT_FALSE(tick(s, u"chkHukasuru"_s)->hasFocus());
    });
}

// The reset is asked for on page 2 while the changed entry is on page 1. This shows that it covers
// the entries of the whole form and yet leaves the operator on the page in view.
TEST_F(ScreenRun, ResetAsksAndRestoresTheHandOverOnTheSamePage)
{
    handOver(u"CS3"_s);
    run(u"CS3"_s, [this](RepresentativeScreen &s) {
        const auto &ui = s.controls();
        typeInto(ui.txtYubin1, u"105"_s);
        windowMouse::click(ui.btnNext, Qt::LeftButton);
        // The answer has to be queued before the click, because the question is asked and answered
        // within it.
        m_box.addAnswer(MsgAnswer::Cancel);
        windowMouse::click(ui.btnClear, Qt::LeftButton);
        EXPECT_EQ(m_box.last().text, u"入力内容をクリアします。\nよろしいですか？"_s);
        EXPECT_EQ(ui.txtYubin1->text(), u"105"_s);

        m_box.addAnswer(MsgAnswer::OK);
        windowMouse::click(ui.btnClear, Qt::LeftButton);
        EXPECT_EQ(ui.txtYubin1->text(), QString());
        EXPECT_EQ(s.page(), 1);
        EXPECT_EQ(ui.cbKankei->listIndex(), 1);
        EXPECT_EQ(ui.cbSeibetu->listIndex(), 3);
        EXPECT_EQ(ui.txtHozinName->text(), u"株式会社みなと精機"_s);
        // Two clicks, two questions: the reset that went through showed no further message.
        EXPECT_EQ(m_box.count(), 2u);
    });
}

// A reset that the hand-over refuses changes nothing: the entries in use,
// and what the close saves of them, stay as they were.
TEST_F(ScreenRun, ARefusedResetKeepsTheEntriesAndTheSavedWorkFile)
{
    handOver(u"WU1"_s);
    run(u"WU1"_s, [](RepresentativeScreen &s) { typeInto(s.controls().txtYubin1, u"105"_s); });
    const QString work = u"QUORINWORK.ini"_s;
    const QString baseDate = iniValue(work, u"WU1"_s, u"KEISANKIJUNBI1"_s);
    const QString version = iniValue(work, u"WU1"_s, u"PLENORAVER"_s);
    ASSERT_FALSE(baseDate.isEmpty());
    ASSERT_EQ(version, u"3.00.00"_s);

    // The design unchanged, but its DG4 amount is one that the two boxes of
    // the form cannot hold: only a reset builds the entries from it.
    handOver(u"WU1"_s, u"FALSE"_s);
    const QString file = m_inst.otherFile(u"APPMULTIPLE.ini"_s);
    QString text = readAllText(file);
    // The replacement below touches every match, so exactly one must exist. The line end is part
    // of the pattern, which keeps it from matching the start of a longer number.
    ASSERT_EQ(text.count(u"HOKENKINGAKU=110\r\n"_s), 1);
    // The form prints this amount in tens: 110 becomes "11", as the 09B test shows. 105 has no
    // whole number of tens, so it cannot be written in the boxes.
    fixture::writeTextFile(file, text.replace(u"HOKENKINGAKU=110\r\n"_s, u"HOKENKINGAKU=105\r\n"_s));
    resetSession();
    m_box.clear();
    run(u"WU1"_s, [this](RepresentativeScreen &s) {
        const auto &ui = s.controls();
        // The start itself succeeds with the amount that does not fit, because with an unchanged
        // design the entries come from the saved file.
        ASSERT_EQ(ui.txtYubin1->text(), u"105"_s);
        typeInto(ui.txtYubin2, u"0011"_s);
        // A copy, taken after the second postal code was typed, so that the comparison after the
        // reset covers the entries of both runs. The click on the reset button is what leaves that
        // box.
        const auto before = s.bag();
        m_box.addAnswer(MsgAnswer::OK);
        windowMouse::click(ui.btnClear, Qt::LeftButton);
        EXPECT_EQ(m_box.last().text,
                  u"クリアに失敗しました。\r特約[DG4]の保険金額「105」は申込書の2桁の欄に記入できません。"_s);
        EXPECT_EQ(s.bag(), before);
        EXPECT_EQ(ui.txtYubin1->text(), u"105"_s);
        EXPECT_EQ(ui.txtYubin2->text(), u"0011"_s);
    });
    // The base date and the version come from the first run. If they were blank or different now,
    // the failed reset would have replaced part of the entries before it gave up.
    EXPECT_EQ(iniValue(work, u"WU1"_s, u"KEISANKIJUNBI1"_s), baseDate);
    expectSaved(u"WU1"_s, {{u"PLENORAVER", u"3.00.00"}, {u"KEIYAKUSYAYUBIN1", u"105"}, {u"KEIYAKUSYAYUBIN2", u"0011"}});
}

// What the operator types on pages 1 and 3 of the CT screen.
void typeCtEntries(RepresentativeScreen &s)
{
    const auto &ui = s.controls();
    typeInto(ui.txtYubin1, u"105"_s);
    typeInto(ui.txtYubin2, u"0011"_s);
    // The blanks at both ends are deliberate: the close test expects the address to be saved
    // without them.
    typeInto(ui.txtJuusyo1, u" 東京都港区芝公園一丁目 "_s);
    typeInto(ui.txtTel, u"03-1234-5678"_s);
    typeInto(ui.txtName, u"湊太郎"_s);
    // Two clicks lead from page 1 to page 3, where the company code and the member number are. The
    // first one also leaves txtName; the last box is left by the click on 閉じる in run.
    windowMouse::click(ui.btnNext, Qt::LeftButton);
    windowMouse::click(ui.btnNext, Qt::LeftButton);
    typeInto(box(s, u"txtKssyokugyocode"_s), u"A12"_s);
    typeInto(box(s, u"txtKskanyusyabangou"_s), u"98765432101"_s);
}

// Follows the entries through the whole close: into QUORINWORK.ini, from there the agreed keys
// back into APPMULTIPLE.ini, then the start of the workbook. A second run on the unchanged design
// shows that what was saved is also what is read.
TEST_F(ScreenRun, ClosingSavesTheEntriesWritesThemBackAndReopensTheWorkbook)
{
    handOver(u"CS3"_s);
    const QString workbook = m_inst.root() + u"/EXCEL/複数人_CT.xls"_s;
    // The hand-over names this path, and the close starts the workbook only if a file is there.
    // Its content does not matter, because the launcher records the start and runs nothing.
    fixture::writeTextFile(workbook, u"workbook"_s);
    run(u"CS3"_s, [](RepresentativeScreen &s) { typeCtEntries(s); });

    EXPECT_EQ(m_box.count(), 0u);
    ASSERT_FALSE(m_exit.codes().empty());
    EXPECT_EQ(m_exit.codes().front(), 0);
    ASSERT_EQ(m_launcher.starts().size(), 1u);
    EXPECT_TRUE(m_launcher.starts()[0].program.endsWith(u"soffice"_s));
    EXPECT_EQ(m_launcher.starts()[0].arguments, QStringList{workbook});

    const QString work = u"QUORINWORK.ini"_s;
    EXPECT_EQ(iniValue(work, u"CS3"_s, u"KEIYAKUSYAYUBIN1"_s), u"105"_s);
    EXPECT_EQ(iniValue(work, u"CS3"_s, u"KEIYAKUSYAYUBIN2"_s), u"0011"_s);
    EXPECT_EQ(iniValue(work, u"CS3"_s, u"KEIYAKUSYAAD1"_s), u"東京都港区芝公園一丁目"_s);
    EXPECT_EQ(iniValue(work, u"CS3"_s, u"KEIYAKUHOZINNM"_s), u"株式会社みなと精機"_s);
    EXPECT_EQ(iniValue(work, u"CS3"_s, u"KEIYAKUSYANM"_s), u"湊太郎"_s);
    // Lists are saved as positions and not as texts: 1 is 法人 in the relationship list, 3 is 法人 in
    // the sex list. SUBSTITUTESELECT 2 stands for 付加しない, and 1 for a chosen proxy claimant, as the
    // later tests show.
    EXPECT_EQ(iniValue(work, u"CS3"_s, u"KEIYAKUSYAKANKEI"_s), u"1"_s);
    EXPECT_EQ(iniValue(work, u"CS3"_s, u"KEIYAKUSYASEIBETU"_s), u"3"_s);
    EXPECT_EQ(iniValue(work, u"CS3"_s, u"SUBSTITUTESELECT"_s), u"2"_s);
    EXPECT_EQ(iniValue(work, u"CS3"_s, u"KSSYOKUGYOCODE"_s), u"A12"_s);
    EXPECT_EQ(iniValue(work, u"CS3"_s, u"KEISANKIJUNBI2"_s), u"2026/12/16"_s);

    const QString back = u"APPMULTIPLE.ini"_s;
    const platform::ini::IniFile handOverFile = platform::ini::IniFile::load(m_inst.otherFile(back));
    // The section holds these nine keys and no others, in this order. They are the last nine of
    // kHandBackKeys: this screen hands back no beneficiary.
    EXPECT_EQ(handOverFile.keyNames(u"CS3"_s),
              (QStringList{u"SUBSTITUTESELECT"_s, u"SUBSTITUTENAMEFURI"_s, u"SUBSTITUTENAME"_s,
                           u"SUBSTITUTERELATIONSHIP"_s, u"KSKOKUTICHK"_s, u"KSHOUKENRYOKUBUNCHK"_s, u"KSSYOKUGYOCODE"_s,
                           u"KSKANYUSYABANGOU"_s, u"KEIYAKUSYANM"_s}));
    EXPECT_EQ(iniValue(back, u"CS3"_s, u"KEIYAKUSYANM"_s), u"湊太郎"_s);
    EXPECT_EQ(iniValue(back, u"CS3"_s, u"KSKANYUSYABANGOU"_s), u"98765432101"_s);
    // The workbook reads its hand-over file back in the system code page.
    const QByteArray backBytes = readAll(m_inst.otherFile(back));
    EXPECT_TRUE(backBytes.contains(platform::text::toCp932(u"KEIYAKUSYANM=湊太郎\r\n"_s)));
    EXPECT_TRUE(backBytes.contains(platform::text::toCp932(u"KEIYAKUSYA=株式会社みなと精機\r\n"_s)));

    // The design unchanged, the next start shows what was saved.
    handOver(u"CS3"_s, u"FALSE"_s);
    // Both runs share one process, so the session is emptied here as a new start of the program
    // would find it; otherwise values in the session could pass for saved ones.
    resetSession();
    run(u"CS3"_s, [](RepresentativeScreen &s) {
        const auto &ui = s.controls();
        EXPECT_EQ(ui.txtYubin1->text(), u"105"_s);
        EXPECT_EQ(ui.txtJuusyo1->text(), u"東京都港区芝公園一丁目"_s);
        EXPECT_EQ(ui.txtName->text(), u"湊太郎"_s);
        EXPECT_EQ(ui.txtHozinName->text(), u"株式会社みなと精機"_s);
        EXPECT_EQ(ui.cbKankei->text(), u"法人"_s);
        EXPECT_EQ(ui.cbSeibetu->text(), u"法人"_s);
        EXPECT_EQ(tick(s, u"chkHukasinai"_s)->value(), 1);
        EXPECT_EQ(box(s, u"txtKssyokugyocode"_s)->text(), u"A12"_s);
        EXPECT_EQ(box(s, u"txtKskanyusyabangou"_s)->text(), u"98765432101"_s);
    });
}

// A file system that refuses to grow any file beyond a few bytes while it
// stands (as a full disk does), whoever the process runs as.
class RefusingWrites
{
public:
    RefusingWrites()
    {
        // By default SIGXFSZ ends the process when a write goes past the limit. Ignored, it lets
        // the write fail with an error instead, and that error is what the close has to report.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        // Starts from the current values so that the hard limit stays the same. Only the soft
        // limit is lowered, and any process may raise that again up to the hard one.
        rlimit tiny = m_before;
        // Eight bytes are fewer than either INI file needs. The limit counts for each file that
        // the process writes, so an object of this class should live only for the one action under
        // test.
        tiny.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // Goes back in the reverse order: the limit is lifted while the signal is still ignored, so no
    // write can meet the small limit with the default handling in force.
    ~RefusingWrites()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would restore the limit and the signal handling a second time, at the end of its own
    // life, so copying is ruled out.
    RefusingWrites(const RefusingWrites &) = delete;
    RefusingWrites &operator=(const RefusingWrites &) = delete;

private:
    rlimit m_before{};
    // The handling found at the start, which is given back at the end rather than assumed to be
    // the default.
    void (*m_signal)(int) = nullptr;
};

// Entries that cannot be saved are never thrown away without a word: the
// close says so and where, and the operator may stay and close again once
// the place is right, or end all the same.
TEST_F(ScreenRun, EntriesThatCannotBeSavedAreNamedWithTheirPlaceAndTheOperatorMayStay)
{
    const QString work = m_inst.otherFile(u"QUORINWORK.ini"_s);
    const QString unsaved =
        u"入力内容を申込書INIファイル[QUORINWORK.ini]に保存できませんでした。\r保存先："_s + work
        + u"\r\r画面に戻って入力内容を残す場合は「はい」、保存せずに終了する場合は「いいえ」を選んでください。"_s;
    // Types a postal code and closes while the disk refuses, answering the question.
    const auto closeOnAFullDisk = [this](RepresentativeScreen &s, const QString &postal, MsgAnswer answer) {
        typeInto(s.controls().txtYubin1, postal);
        m_box.addAnswer(answer);
        // Lives until the end of this lambda, so only the close under test meets the refusal. The
        // entry is typed and the answer queued before it, and the click made later by run finds a
        // disk that works.
        const RefusingWrites full;
        windowMouse::click(s.controls().btnEnd, Qt::LeftButton);
    };
    handOver(u"CS3"_s);
    run(u"CS3"_s, [&](RepresentativeScreen &s) {
        closeOnAFullDisk(s, u"105"_s, MsgAnswer::Yes);
        // Must hold before last() is read below, since that needs a message to have been shown.
        ASSERT_EQ(m_box.count(), 1u);
        EXPECT_EQ(m_box.last().text, unsaved);
        EXPECT_EQ(m_box.last().title, u"終了エラー"_s);
        EXPECT_TRUE(s.isVisible());
        EXPECT_FALSE(session().g_ModalDone);
        EXPECT_TRUE(m_exit.codes().empty());
        EXPECT_EQ(s.controls().txtYubin1->text(), u"105"_s);
    });
    // The second 閉じる, with the disk right again, saves and ends.
    EXPECT_EQ(m_box.count(), 1u);
    ASSERT_FALSE(m_exit.codes().empty());
    EXPECT_EQ(m_exit.codes().front(), 0);
    EXPECT_EQ(iniValue(u"QUORINWORK.ini"_s, u"CS3"_s, u"KEIYAKUSYAYUBIN1"_s), u"105"_s);

    // Ending all the same ends without saving.
    handOver(u"CS3"_s, u"FALSE"_s);
    resetSession();
    m_box.clear();
    // Read after the first round saved "105", and compared byte for byte at the end, so even a
    // write cut short by the limit would show.
    const QByteArray before = readAll(work);
    run(u"CS3"_s, [&](RepresentativeScreen &s) { closeOnAFullDisk(s, u"150"_s, MsgAnswer::No); });
    ASSERT_EQ(m_box.count(), 1u);
    EXPECT_EQ(m_box.last().text, unsaved);
    // This time the script's own close ended the run, so run made no further click that could have
    // saved the entry after all.
    EXPECT_TRUE(session().g_ModalDone);
    EXPECT_EQ(readAll(work), before);
}

// 𠮷 lies outside CP932, the code page of the hand-over file. The message names section, key and
// character, the file keeps every byte it had, and the workbook is not started. The entry still
// reaches QUORINWORK.ini, so that file is saved before the write-back is tried.
TEST_F(ScreenRun, AnEntryTheHandOverFileCannotCarryIsNamedAndTheFileKeptAsItWas)
{
    handOver(u"CS3"_s);
    const QString back = m_inst.otherFile(u"APPMULTIPLE.ini"_s);
    const QByteArray before = readAll(back);
    run(u"CS3"_s, [](RepresentativeScreen &s) { s.controls().txtName->setText(u"𠮷田太郎"_s); });
    ASSERT_EQ(m_box.count(), 1u);
    EXPECT_EQ(m_box.last().text,
              u"終了処理にエラーが発生しました。\r設計書INIファイル[APPMULTIPLE.ini]に書き込めない文字があります。"
              u"\r[CS3] KEIYAKUSYANM: 𠮷"_s);
    EXPECT_EQ(m_box.last().title, u"終了エラー"_s);
    EXPECT_EQ(readAll(back), before);
    EXPECT_TRUE(m_launcher.starts().empty());
    // The system's own file keeps the entry.
    EXPECT_EQ(iniValue(u"QUORINWORK.ini"_s, u"CS3"_s, u"KEIYAKUSYANM"_s), u"𠮷田太郎"_s);
}

// The path in the hand-over is pointed at a shell script that does exist. That it is not started
// is thus due to its kind and not to a missing file, even though the message words it as not
// found.
TEST_F(ScreenRun, AWorkbookPathThatIsNoWorkbookIsNotStarted)
{
    handOver(u"CS3"_s);
    const QString script = m_inst.root() + u"/EXCEL/x.sh"_s;
    fixture::writeTextFile(script, u"#!/bin/sh\n"_s);
    fixture::writeTextFile(
        m_inst.otherFile(u"APPMULTIPLE.ini"_s),
        readAllText(m_inst.otherFile(u"APPMULTIPLE.ini"_s)).replace(m_inst.root() + u"/EXCEL/複数人_CT.xls"_s, script));
    // The empty script leaves the closing to run, so the close itself is all that this run tests.
    run(u"CS3"_s, [](RepresentativeScreen &) {});
    EXPECT_TRUE(m_launcher.starts().empty());
    ASSERT_EQ(m_box.count(), 1u);
    EXPECT_EQ(m_box.last().text,
              u"終了処理にエラーが発生しました。\r複数人　設計書Excelファイル["_s + script + u"]が見つかりません。"_s);
    EXPECT_EQ(m_box.last().title, u"終了エラー"_s);
    // The entries are saved all the same.
    EXPECT_EQ(iniValue(u"QUORINWORK.ini"_s, u"CS3"_s, u"KEIYAKUHOZINNM"_s), u"株式会社みなと精機"_s);
}

// Links planted in the place of the program's files lead nowhere: the start
// and the close neither read nor write through them, nothing outside the
// installation changes, and the user is told by the step's message.
TEST_F(ScreenRun, LinksInThePlaceOfItsFilesAreNeverFollowedAndTheUserIsTold)
{
    QTemporaryDir outsideDir;
    const QString outside = outsideDir.filePath(u"theirs.ini"_s);
    const auto plant = [&](const QString &name) {
        // QFile::rename does not replace an existing file, so what an earlier round left has to go
        // first. Then the real file moves outside and a link takes its place, which makes the link
        // point at valid content: following it would work.
        QFile::remove(outside);
        EXPECT_TRUE(QFile::rename(m_inst.otherFile(name), outside));
        EXPECT_TRUE(QFile::link(outside, m_inst.otherFile(name)));
        return readAll(outside);
    };
    const auto unplant = [&](const QString &name) {
        // Removing a link removes only the link, so the file outside is still there to be moved
        // back. The installation then has its plain files again for the next step.
        QFile::remove(m_inst.otherFile(name));
        EXPECT_TRUE(QFile::rename(outside, m_inst.otherFile(name)));
    };
    const std::pair<QString, QString> atStart[] = {
        {u"LASTAGBR.ini"_s, u"設計書INIファイル[LASTAGBR.ini]が見つかりません。"_s},
        {u"APPMULTIPLE.ini"_s, u"設計書INIファイル[APPMULTIPLE.ini]が見つからないかまたは、誤りがあります。"_s},
    };
    for (const auto &[name, text] : atStart) {
        SCOPED_TRACE(name.toStdString());
        handOver(u"CS3"_s);
        const QByteArray before = plant(name);
        // Messages add up over the rounds, so the count is taken before each start and must rise
        // by exactly one.
        const std::size_t shown = m_box.count();
        resetSession();
        // The start is refused before a screen opens, so there is nothing for a script to drive
        // and Main is called without run.
        EXPECT_EQ(Main({u"/kind"_s, u"CS3"_s}, m_inst.other()), 0);
        ASSERT_EQ(m_box.count(), shown + 1);
        EXPECT_EQ(m_box.last().text, text);
        EXPECT_EQ(readAll(outside), before);
        unplant(name);
    }

    // The entries file: the close cannot save and says so.
    handOver(u"CS3"_s);
    // plant moves an existing file, so one with an empty section is made first. It gives the start
    // nothing to restore.
    fixture::writeTextFile(m_inst.otherFile(u"QUORINWORK.ini"_s), u"[CS3]\n"_s);
    const QByteArray before = plant(u"QUORINWORK.ini"_s);
    const QByteArray handOverBefore = readAll(m_inst.otherFile(u"APPMULTIPLE.ini"_s));
    resetSession();
    run(u"CS3"_s, [](RepresentativeScreen &) {});
    EXPECT_EQ(
        m_box.last().text,
        u"終了処理にエラーが発生しました。\r"
        u"申込書INIファイル[QUORINWORK.ini]はシンボリックリンクか通常のファイルでないため、書き込んでいません。"_s);
    EXPECT_EQ(m_box.last().title, u"終了エラー"_s);
    EXPECT_EQ(readAll(outside), before);
    EXPECT_TRUE(QFileInfo(m_inst.otherFile(u"QUORINWORK.ini"_s)).isSymLink());
    // The close stops at the file it could not save. Nothing is handed back to a workbook from
    // entries that were not kept.
    EXPECT_EQ(readAll(m_inst.otherFile(u"APPMULTIPLE.ini"_s)), handOverBefore) << "nothing written back";

    unplant(u"QUORINWORK.ini"_s);

    // The written-back hand-over: a link planted while the screen is open.
    handOver(u"CS3"_s);
    QByteArray handOverOutside;
    resetSession();
    // Planted from the script, after the start has read the hand-over, so only the write-back
    // meets the link. The bytes are taken at the same moment, as the expected content afterwards.
    run(u"CS3"_s, [&](RepresentativeScreen &) { handOverOutside = plant(u"APPMULTIPLE.ini"_s); });
    EXPECT_EQ(
        m_box.last().text,
        u"終了処理にエラーが発生しました。\r"
        u"設計書INIファイル[APPMULTIPLE.ini]はシンボリックリンクか通常のファイルでないため、書き込んでいません。"_s);
    EXPECT_EQ(readAll(outside), handOverOutside);
    EXPECT_TRUE(QFileInfo(m_inst.otherFile(u"APPMULTIPLE.ini"_s)).isSymLink());
}

// Position 3 of the beneficiary list fills in the 労基法 wording and 100 percent and locks the name;
// position 1 empties them again. Three runs check this on the screen, after a reopen with a
// changed choice, and on WT2, where the list is locked at position 0.
TEST_F(ScreenRun, Wlm09aNamesTheBeneficiaryOnWs2AndLocksItOnWt2)
{
    handOver(u"WS2"_s);
    run(u"WS2"_s, [](RepresentativeScreen &s) {
        const auto &ui = s.controls();
        EXPECT_EQ(s.objectName(), u"frmMousikomi_WLM09A"_s);
        EXPECT_EQ(ui.cbSelectType->listCount(), 5);
        // A corporation keeps its era list and its proxy choice here.
        EXPECT_TRUE(tick(s, u"chkHukasuru"_s)->isEnabled());
        windowMouse::click(ui.btnNext, Qt::LeftButton);
        ComboBox *type = list(s, u"cbBeneficiaryType"_s);
        EXPECT_TRUE(type->hasFocus());
        EXPECT_EQ(list(s, u"cbInsuranceSelect"_s)->listIndex(), 2);
        type->setListIndex(3);
        EXPECT_EQ(box(s, u"txtBeneficiaryNameFuri"_s)->text(), u"ﾛｳｷﾎｳｾｺｳｷｿｸﾉｲｿﾞｸ"_s);
        EXPECT_EQ(box(s, u"txtBeneficiaryPercentage"_s)->text(), u"100"_s);
        EXPECT_FALSE(box(s, u"txtBeneficiaryName"_s)->isEnabled());
        EXPECT_TRUE(saveScreenshot(&s, plenora::testing::docsScreenshot(QStringLiteral("quorin-wlm09a-2.png"))));
        type->setListIndex(1);
        EXPECT_EQ(box(s, u"txtBeneficiaryName"_s)->text(), QString());
        // Chosen again so that the close saves the filled texts; the second run needs them in the
        // file to show that a later change removes them.
        type->setListIndex(3);
    });
    const QString work = u"QUORINWORK.ini"_s;
    EXPECT_EQ(iniValue(work, u"WS2"_s, u"BENEFICIARYTYPE"_s), u"3"_s);
    EXPECT_EQ(iniValue(work, u"WS2"_s, u"BENEFICIARYNAME"_s), u"労基法施行規則の遺族"_s);
    EXPECT_EQ(iniValue(work, u"WS2"_s, u"BENEFICIARYPERCENTAGE"_s), u"100"_s);

    // Saved with 労基法 and then changed to 保険契約者様, the four texts go.
    handOver(u"WS2"_s, u"FALSE"_s);
    resetSession();
    run(u"WS2"_s, [](RepresentativeScreen &s) {
        ComboBox *type = list(s, u"cbBeneficiaryType"_s);
        EXPECT_EQ(type->listIndex(), 3);
        EXPECT_EQ(box(s, u"txtBeneficiaryName"_s)->text(), u"労基法施行規則の遺族"_s);
        type->setListIndex(1);
    });
    EXPECT_EQ(iniValue(work, u"WS2"_s, u"BENEFICIARYTYPE"_s), u"1"_s);
    EXPECT_EQ(iniValue(work, u"WS2"_s, u"BENEFICIARYNAME"_s), QString());
    EXPECT_EQ(iniValue(work, u"WS2"_s, u"BENEFICIARYPERCENTAGE"_s), QString());
    // The emptied text has to arrive in the hand-over as well, as an empty value. A missing key
    // would read "(none)" and fail.
    EXPECT_EQ(iniValue(u"APPMULTIPLE.ini"_s, u"WS2"_s, u"BENEFICIARYNAMEFURI"_s), QString());

    handOver(u"WT2"_s);
    resetSession();
    run(u"WT2"_s, [](RepresentativeScreen &s) {
        windowMouse::click(s.controls().btnNext, Qt::LeftButton);
        ComboBox *type = list(s, u"cbBeneficiaryType"_s);
        EXPECT_EQ(type->listIndex(), 0);
        EXPECT_FALSE(type->isEnabled());
        // With the beneficiary list disabled, the focus goes on to the proxy claimant, where WS2
        // above gives it to the list.
        EXPECT_TRUE(tick(s, u"chkHukasuru"_s)->hasFocus());
        EXPECT_EQ(list(s, u"cbInsuranceSelect"_s)->listIndex(), 1);
    });
    EXPECT_EQ(iniValue(work, u"WT2"_s, u"BENEFICIARYTYPE"_s), u"0"_s);
}

TEST_F(ScreenRun, CreateOutputBookWritesTheRepresentativeWorkbookFromTheScreensEntries)
{
    handOver(u"CS3"_s);
    const QString name = u"代表申込書_ガン治療保険.xlsx"_s;
    // CreateOutputBook fills a template, so this copy into the installation has to be there before
    // the run.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE/") + name, m_inst.root() + u"/TEMPLATE/"_s + name));
    const QString book = m_inst.otherFile(u"代表申込書.xlsx"_s);
    // A file already at the target shows that the output replaces it; the message count at the end
    // shows that nobody was asked.
    fixture::writeTextFile(book, u"an earlier workbook"_s);
    run(u"CS3"_s, [&book](RepresentativeScreen &s) {
        EXPECT_TRUE(s.CreateOutputBook());
        // Replaced without a prompt, saved with the workbook password (an
        // encrypted package, no plain zip).
        const QByteArray head = readAll(book).left(8);
        EXPECT_EQ(head, QByteArray::fromHex("d0cf11e0a1b11ae1"));
    });
    EXPECT_EQ(m_box.count(), 0u);
}

// 09B differs from CT in what a corporation may do: the era list and both proxy boxes stay open.
// The coverage rows come from the hand-over in different units, are display-only, and are still
// saved with the other entries.
TEST_F(ScreenRun, The09bPageShowsTheHandedOverLinesAndKeepsTheProxyChoiceOpenForACorporation)
{
    handOver(u"WU1"_s);
    run(u"WU1"_s, [](RepresentativeScreen &s) {
        const auto &ui = s.controls();
        EXPECT_EQ(s.objectName(), u"frmMousikomi_09B"_s);
        EXPECT_EQ(ui.cbKankei->text(), u"法人"_s);
        // A corporation keeps its era list and both proxy boxes here.
        EXPECT_TRUE(ui.cbBirthNengou->isEnabled());
        EXPECT_TRUE(tick(s, u"chkHukasuru"_s)->isEnabled());
        windowMouse::click(ui.btnNext, Qt::LeftButton);
        EXPECT_TRUE(tick(s, u"chkHukasuru"_s)->hasFocus());
        // 終身 with 10,000: thousands of yen on line 01; HT3 180日型 5,000:
        // hundreds on line 03; DG4 110 (万): tenths of a million on line 06.
        EXPECT_EQ(tick(s, u"chkContract01TermChk"_s)->value(), 1);
        EXPECT_EQ(box(s, u"txtContract01payMon"_s)->text(), u"10"_s);
        EXPECT_EQ(box(s, u"txtContract02payMon"_s)->text(), QString());
        EXPECT_EQ(box(s, u"txtContract03payMon"_s)->text(), u"50"_s);
        EXPECT_EQ(box(s, u"txtContract06payMon"_s)->text(), u"11"_s);
        EXPECT_EQ(tick(s, u"chkSpecialContract05Yes"_s)->value(), 1);
        EXPECT_FALSE(box(s, u"txtContract01payMon"_s)->isEnabled());
        // Position 2 of the beneficiary list writes a fixed wording into the name. The checks
        // after the run follow it into both files.
        list(s, u"cbBeneficiaryType"_s)->setListIndex(2);
        EXPECT_EQ(box(s, u"txtBeneficiaryName"_s)->text(), u"被保険者申込書の通り"_s);
        EXPECT_TRUE(saveScreenshot(&s, plenora::testing::docsScreenshot(QStringLiteral("quorin-09b-2.png"))));
    });
    const QString work = u"QUORINWORK.ini"_s;
    EXPECT_EQ(iniValue(work, u"WU1"_s, u"CONTRACT01PAYMON"_s), u"10"_s);
    EXPECT_EQ(iniValue(work, u"WU1"_s, u"BENEFICIARYTYPE"_s), u"2"_s);
    EXPECT_EQ(iniValue(work, u"WU1"_s, u"BENEFICIARYNAME"_s), u"被保険者申込書の通り"_s);
    EXPECT_EQ(iniValue(u"APPMULTIPLE.ini"_s, u"WU1"_s, u"BENEFICIARYNAME"_s), u"被保険者申込書の通り"_s);
}

TEST_F(ScreenRun, Wlm12LocksTheBeneficiaryForLifeWithoutTheThreeDiseasesRider)
{
    // With the DH3 rider the beneficiary is the agent's choice.
    handOver(u"WV2"_s);
    run(u"WV2"_s, [](RepresentativeScreen &s) {
        EXPECT_EQ(s.objectName(), u"frmMousikomi_WLM12"_s);
        windowMouse::click(s.controls().btnNext, Qt::LeftButton);
        EXPECT_EQ(tick(s, u"chkContrac01payMonChk"_s)->value(), 1);
        EXPECT_FALSE(box(s, u"txtContract05payMon"_s)->text().isEmpty());
        EXPECT_TRUE(list(s, u"cbBeneficiaryType"_s)->isEnabled());
        // A corporation names no proxy claimant.
        EXPECT_EQ(tick(s, u"chkHukasinai"_s)->value(), 1);
        EXPECT_FALSE(tick(s, u"chkHukasuru"_s)->isEnabled());
        list(s, u"cbBeneficiaryType"_s)->setListIndex(3);
        EXPECT_TRUE(saveScreenshot(&s, plenora::testing::docsScreenshot(QStringLiteral("quorin-wlm12-2.png"))));
    });
    const QString work = u"QUORINWORK.ini"_s;
    EXPECT_EQ(iniValue(work, u"WV2"_s, u"BENEFICIARYTYPE"_s), u"3"_s);
    EXPECT_EQ(iniValue(work, u"WV2"_s, u"CONTRACT"_s).isEmpty(), false);

    // No rider: paid for life alone, the list stays blank and locked.
    handOver(u"WV2"_s, u"TRUE"_s, u"0"_s);
    resetSession();
    run(u"WV2"_s, [](RepresentativeScreen &s) {
        ComboBox *type = list(s, u"cbBeneficiaryType"_s);
        EXPECT_EQ(box(s, u"txtContract05payMon"_s)->text(), QString());
        EXPECT_EQ(type->listIndex(), 0);
        EXPECT_FALSE(type->isEnabled());
    });
    EXPECT_EQ(iniValue(work, u"WV2"_s, u"BENEFICIARYTYPE"_s), u"0"_s);
}

// What a page-2 control shows, for tables of cases: a text box its text, a
// check box its tick, a list its position, each with " locked" while it is
// disabled.
QString shownOn(QWidget &screen, QStringView name)
{
    // Looks for any widget of that name, on a page in view or not: the text and the enabled state
    // do not depend on visibility, so cases can read page 2 without going there.
    QWidget *control = screen.findChild<QWidget *>(name.toString());
    if (!control)
        return u"(no control)"_s;
    // Stays empty for a widget that is none of the three types below, so such a name shows as an
    // empty text and not as "(no control)".
    QString shown;
    if (auto *t = qobject_cast<TextBox *>(control))
        shown = t->text();
    else if (auto *c = qobject_cast<CheckBox *>(control))
        shown = QString::number(c->value());
    else if (auto *l = qobject_cast<ComboBox *>(control))
        shown = QString::number(l->listIndex());
    // An empty box that is locked gives " locked", with the leading blank, and an empty open one
    // gives an empty text. isEnabled is also false when a parent is disabled, so a locked frame
    // counts as well.
    return control->isEnabled() ? shown : shown + u" locked"_s;
}

// The keys that closing hands back into APPMULTIPLE.ini, in their order.
const QStringList kHandBackKeys = {
    u"BENEFICIARYTYPE"_s,         u"BENEFICIARYNAMEFURI"_s, u"BENEFICIARYNAME"_s,     u"BENEFICIARYPERCENTAGE"_s,
    u"BENEFICIARYRELATIONSHIP"_s, u"SUBSTITUTESELECT"_s,    u"SUBSTITUTENAMEFURI"_s,  u"SUBSTITUTENAME"_s,
    u"SUBSTITUTERELATIONSHIP"_s,  u"KSKOKUTICHK"_s,         u"KSHOUKENRYOKUBUNCHK"_s, u"KSSYOKUGYOCODE"_s,
    u"KSKANYUSYABANGOU"_s,        u"KEIYAKUSYANM"_s};

// An employer as contractor names a proxy claimant; a corporation does not.
void chooseEmployer(RepresentativeScreen &s) { s.controls().cbKankei->setListIndex(2); }

// Here three controls hang together. The proxy claimant opens the living-needs rider; the ticked
// rider locks the proxy pair, so its own condition cannot be taken away; unticking it frees the
// pair. Choosing 付加しない then locks the rider again and empties the proxy name.
TEST_F(ScreenRun, DiShowsTheKeptLinesAndTiesTheLivingNeedsRiderToTheProxyClaimant)
{
    handOver(u"DI2"_s);
    run(u"DI2"_s, [](RepresentativeScreen &s) {
        EXPECT_EQ(s.objectName(), u"frmMousikomi_DI"_s);
        // A corporation names no proxy claimant, so no living-needs rider either.
        EXPECT_EQ(shownOn(s, u"chkHukasinai"), u"1 locked"_s);
        EXPECT_EQ(shownOn(s, u"chkSpecialContractYes"), u"0 locked"_s);
        // Taken first, because for a corporation the pair is locked and none of the clicks below
        // would have an effect.
        chooseEmployer(s);
        windowMouse::click(s.controls().btnNext, Qt::LeftButton);
        EXPECT_TRUE(list(s, u"cbBeneficiaryType"_s)->hasFocus());
        // 年払（団体Ｂ扱）, a ten-year term paid for ten years, 1,000万 in yen.
        EXPECT_EQ(list(s, u"cbPaymentTerm"_s)->text(), u"年払"_s);
        EXPECT_EQ(list(s, u"cbPaymentType"_s)->text(), u"団体・集団"_s);
        EXPECT_EQ(list(s, u"cbInsuranceSelect"_s)->text(), u"生活障害保障型定期保険"_s);
        EXPECT_EQ(shownOn(s, u"chkContract01TypeChk"), u"0 locked"_s);
        EXPECT_EQ(shownOn(s, u"txtContract01age"), u"10 locked"_s);
        EXPECT_EQ(shownOn(s, u"cbContract01TermChk"), u"0 locked"_s);
        EXPECT_EQ(shownOn(s, u"txtContract01term"), u"10 locked"_s);
        EXPECT_EQ(shownOn(s, u"txtContract01payMon"), u"100000 locked"_s);
        EXPECT_EQ(shownOn(s, u"txtContract02payMon"), u" locked"_s);
        EXPECT_EQ(shownOn(s, u"cbDI01Type"), u"0 locked"_s);
        EXPECT_EQ(shownOn(s, u"txtGoukeihoukenryou"), u"9090 locked"_s);
        EXPECT_FALSE(tick(s, u"chkContractDateYes"_s)->isVisible());

        // The living-needs rider only with the proxy claimant, and it locks the pair.
        CheckBox *yes = tick(s, u"chkHukasuru"_s);
        CheckBox *livingNeeds = tick(s, u"chkSpecialContractYes"_s);
        EXPECT_FALSE(livingNeeds->isEnabled());
        windowMouse::click(yes, Qt::LeftButton);
        EXPECT_EQ(shownOn(s, u"txtSubstituteName"), u"被保険者申込書の通り locked"_s);
        EXPECT_EQ(shownOn(s, u"chkHukasinai"), u"0"_s);
        ASSERT_TRUE(livingNeeds->isEnabled());
        windowMouse::click(livingNeeds, Qt::LeftButton);
        EXPECT_EQ(shownOn(s, u"chkHukasuru"), u"1 locked"_s);
        EXPECT_EQ(shownOn(s, u"chkHukasinai"), u"0 locked"_s);
        windowMouse::click(livingNeeds, Qt::LeftButton);
        EXPECT_EQ(shownOn(s, u"chkHukasuru"), u"1"_s);
        EXPECT_EQ(shownOn(s, u"chkHukasinai"), u"0"_s);
        windowMouse::click(tick(s, u"chkHukasinai"_s), Qt::LeftButton);
        EXPECT_EQ(shownOn(s, u"chkSpecialContractYes"), u"0 locked"_s);
        EXPECT_EQ(shownOn(s, u"txtSubstituteName"), u" locked"_s);
        // Both ticks are set again, since the save and the reopen below are to be checked with the
        // rider taken.
        windowMouse::click(yes, Qt::LeftButton);
        windowMouse::click(livingNeeds, Qt::LeftButton);

        // Both beneficiaries take their kind's wording; 1 after 3 empties them.
        ComboBox *maturity = list(s, u"cbFullTermType"_s);
        maturity->setListIndex(3);
        EXPECT_EQ(shownOn(s, u"txtFullTermNameFuri"), u"ﾛｳｷﾎｳｾｺｳｷｿｸﾉｲｿﾞｸ locked"_s);
        EXPECT_EQ(shownOn(s, u"txtFullTermName"), u"労基法施行規則の遺族 locked"_s);
        EXPECT_EQ(shownOn(s, u"txtFullTermRelationship"), u" locked"_s);
        ComboBox *death = list(s, u"cbBeneficiaryType"_s);
        death->setListIndex(3);
        EXPECT_EQ(shownOn(s, u"txtBeneficiaryPercentage"), u"100 locked"_s);
        death->setListIndex(1);
        // Position 3 had filled these boxes just before, so the empty texts show that position 1
        // really clears them.
        for (const char16_t *b : {u"txtBeneficiaryNameFuri", u"txtBeneficiaryName", u"txtBeneficiaryPercentage"})
            EXPECT_EQ(shownOn(s, b), u" locked"_s) << QString::fromUtf16(b).toStdString();
        EXPECT_TRUE(saveScreenshot(&s, plenora::testing::docsScreenshot(QStringLiteral("quorin-di-2.png"))));
    });
    const QString work = u"QUORINWORK.ini"_s;
    expectSaved(u"DI2"_s, {{u"SPECIALCONTRACTYES", u"1"},
                           {u"SUBSTITUTESELECT", u"1"},
                           {u"SUBSTITUTENAME", u"被保険者申込書の通り"},
                           {u"FULLTERMTYPE", u"3"},
                           {u"FULLTERMNAMEFURI", u"ﾛｳｷﾎｳｾｺｳｷｿｸﾉｲｿﾞｸ"},
                           {u"FULLTERMNAME", u"労基法施行規則の遺族"},
                           {u"BENEFICIARYTYPE", u"1"},
                           {u"BENEFICIARYNAMEFURI", u""},
                           {u"BENEFICIARYPERCENTAGE", u""},
                           {u"INSURANCESELECT", u"0"},
                           {u"CONTRACT01PAYMON", u"100000"}});
    const QString back = u"APPMULTIPLE.ini"_s;
    EXPECT_EQ(platform::ini::IniFile::load(m_inst.otherFile(back)).keyNames(u"DI2"_s), kHandBackKeys);
    EXPECT_EQ(iniValue(back, u"DI2"_s, u"SUBSTITUTENAME"_s), u"被保険者申込書の通り"_s);

    // The next start of the unchanged design: the living-needs rider holds
    // the proxy pair locked again; a stored product position is ignored.
    handOver(u"DI2"_s, u"FALSE"_s);
    // Puts a product position into the saved file that does not fit the design. The screen must
    // show 0 all the same, and the next close must write 0 over the 5.
    platform::ini::IniFile saved = platform::ini::IniFile::load(m_inst.otherFile(work));
    saved.setValue(u"DI2"_s, u"INSURANCESELECT"_s, u"5"_s);
    saved.save(m_inst.otherFile(work));
    resetSession();
    run(u"DI2"_s, [](RepresentativeScreen &s) {
        EXPECT_EQ(shownOn(s, u"chkSpecialContractYes"), u"1"_s);
        EXPECT_EQ(shownOn(s, u"chkHukasuru"), u"1 locked"_s);
        EXPECT_EQ(shownOn(s, u"chkHukasinai"), u"0 locked"_s);
        EXPECT_EQ(shownOn(s, u"cbFullTermType"), u"3"_s);
        EXPECT_EQ(shownOn(s, u"txtFullTermName"), u"労基法施行規則の遺族 locked"_s);
        EXPECT_EQ(shownOn(s, u"cbBeneficiaryType"), u"1"_s);
        EXPECT_EQ(shownOn(s, u"cbInsuranceSelect"), u"0 locked"_s);
    });
    expectSaved(u"DI2"_s, {{u"INSURANCESELECT", u"0"}});
}

// The 0CV page computes its contract rows, premiums and annuity rider from
// the hand-over at every opening; the hand-over of the demo design with one
// or two keys changed.
struct ZeroCvCase
{
    const char *name;
    std::array<const char16_t *, 3> edit;  // section, key, value
    // Left as {}, its pointers are null, and the test asks edit2[0] before using it. check2 works
    // the same way.
    std::array<const char16_t *, 3> edit2; // a second key, or {}
    std::array<const char16_t *, 2> check; // control, what it shows
    std::array<const char16_t *, 2> check2;
};

void PrintTo(const ZeroCvCase &c, std::ostream *os) { *os << c.name; }

class ZeroCvPage : public ScreenRun, public testing::WithParamInterface<ZeroCvCase>
{
};

TEST_P(ZeroCvPage, ShowsTheHandOverAsTheFormPrintsIt)
{
    const ZeroCvCase &c = GetParam();
    handOver(u"TF1"_s);
    // Applied to a fresh hand-over for each case, the second key after the first, so a case
    // depends only on its own row.
    editHandOver({c.edit});
    if (c.edit2[0])
        editHandOver({c.edit2});
    run(u"TF1"_s, [&c](RepresentativeScreen &s) {
        EXPECT_EQ(shownOn(s, c.check[0]), QString::fromUtf16(c.check[1]))
            << QString::fromUtf16(c.check[0]).toStdString();
        if (c.check2[0]) {
            EXPECT_EQ(shownOn(s, c.check2[0]), QString::fromUtf16(c.check2[1]))
                << QString::fromUtf16(c.check2[0]).toStdString();
        }
    });
    // Values that cannot be read, such as 未定 for an amount, are passed over without a message at
    // opening and at closing.
    EXPECT_EQ(m_box.count(), 0u);
}

// The section of the hand-over with the values of the design as a whole; the riders have sections
// of their own, such as TO2.
constexpr const char16_t *Hand = u"DAIHYOUMOUSIKOMI";

// clang-format off
const ZeroCvCase kZeroCvCases[] = {
    {"PeriodWithoutAge", {Hand, u"HARAIKIKAN", u"80歳"}, {}, {u"txtContract01Term", u"80 locked"}, {}},
    {"SinglePremium", {Hand, u"HAIRAIHOU", u"一時払"}, {}, {u"cbPaymentTerm", u"4 locked"}, {u"cbPaymentType", u"0 locked"}},
    {"AmountInHundredThousands", {Hand, u"HOKENKINGAKU", u"3,000"}, {}, {u"txtContract01payMon", u"300 locked"}, {}},
    {"AmountKeepsItsFraction", {Hand, u"HOKENKINGAKU", u"1,005"}, {}, {u"txtContract01payMon", u"100.5 locked"}, {}},
    {"AmountNoNumberLeavesTheBoxEmpty", {Hand, u"HOKENKINGAKU", u"未定"}, {}, {u"txtContract01payMon", u" locked"},
     {u"txtContract01Term", u"65 locked"}},
    {"FirstRiderOnly", {Hand, u"TCOUNT", u"2"}, {u"TO2", u"HOKENKINGAKU", u"9,990"},
     {u"txtContract02payMon", u"100 locked"}, {u"txtContract02Term", u"65 locked"}},
    {"NoRider", {Hand, u"TCOUNT", u"0"}, {}, {u"txtContract02payMon", u" locked"}, {u"txtContract02Term", u" locked"}},
    {"EmptyRiderCount", {Hand, u"TCOUNT", u""}, {}, {u"txtContract02payMon", u" locked"}, {u"txtContract01payMon", u"300 locked"}},
    {"PremiumWithoutSeparators", {Hand, u"HOKENRYOU", u"5,120"}, {}, {u"txtGoukeihoukenryou", u"5120 locked"}, {}},
    {"NoAdvancePayment", {Hand, u"ZENNOUKAISU", u"0"}, {Hand, u"HOKENRYOUSUM", u"1,234"},
     {u"txtMaegarahoukenkai", u" locked"}, {u"txtMaegarahoukenryou", u" locked"}},
    {"TwelveAdvancePayments", {Hand, u"ZENNOUKAISU", u"12"}, {Hand, u"HOKENRYOUSUM", u"1,234"},
     {u"txtMaegarahoukenkai", u"12 locked"}, {u"txtMaegarahoukenryou", u"1234 locked"}},
    {"AdvanceCountNoNumber", {Hand, u"ZENNOUKAISU", u"年払"}, {}, {u"txtMaegarahoukenkai", u" locked"},
     {u"txtMaegarahoukenryou", u" locked"}},
    {"AnnuityFiveYears", {Hand, u"NENKINBARAI", u"5"}, {}, {u"txtNenkinKikan", u"5年 locked"},
     {u"cbBeneficiaryType", u"1 locked"}},
    {"AnnuityTicked", {Hand, u"NENKINBARAI", u"3"}, {}, {u"chkNenkinTokuyauHuka", u"1 locked"}, {}},
    {"AnnuityWithLeadingZero", {Hand, u"NENKINBARAI", u"05"}, {}, {u"chkNenkinTokuyauHuka", u"0 locked"},
     {u"cbBeneficiaryType", u"0"}},
    {"AnnuitySixYears", {Hand, u"NENKINBARAI", u"6"}, {}, {u"txtNenkinKikan", u" locked"}, {u"cbBeneficiaryType", u"0"}},
    {"AnnuityNoNumber", {Hand, u"NENKINBARAI", u"なし"}, {}, {u"chkNenkinTokuyauHuka", u"0 locked"}, {}},
    // Any annuity period above 0 fixes the contractor's sex, a period the
    // rider does not offer included.
    {"AnnuityLocksTheSex", {Hand, u"NENKINBARAI", u"6"}, {}, {u"cbSeibetu", u"3 locked"}, {}},
    {"AnnuityWithLeadingZeroLocksTheSex", {Hand, u"NENKINBARAI", u"05"}, {}, {u"cbSeibetu", u"3 locked"}, {}},
    {"NoAnnuityLeavesTheSexOpen", {Hand, u"NENKINBARAI", u"0"}, {}, {u"cbSeibetu", u"3"}, {}},
    {"AnnuityNoNumberLeavesTheSexOpen", {Hand, u"NENKINBARAI", u"なし"}, {}, {u"cbSeibetu", u"3"}, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(HandOvers, ZeroCvPage, testing::ValuesIn(kZeroCvCases),
                         [](const testing::TestParamInfo<ZeroCvCase> &p) { return std::string(p.param.name); });

// At a reopen the two sources are kept apart: rows such as amount and period are computed from the
// hand-over again, while the ticks of the operator come from the saved entries. So a changed
// amount must show although the saved file holds the old one.
TEST_F(ScreenRun, ZeroCvSavesThePageAndShowsTheHandOverAgainAtTheNextStart)
{
    handOver(u"TF1"_s);
    run(u"TF1"_s, [](RepresentativeScreen &s) {
        EXPECT_EQ(s.objectName(), u"frmMousikomi_0CV"_s);
        // Paid out as an annuity for ten years: the contractor's sex is fixed.
        EXPECT_EQ(shownOn(s, u"cbSeibetu"), u"3 locked"_s);
        EXPECT_TRUE(saveScreenshot(&s, plenora::testing::docsScreenshot(QStringLiteral("quorin-0cv-1.png"))));
        // Needed for the proxy claimant, which the living-needs rider in turn needs. The annuity
        // rider does not depend on it and comes from the hand-over.
        chooseEmployer(s);
        windowMouse::click(s.controls().btnNext, Qt::LeftButton);
        CheckBox *yes = tick(s, u"chkHukasuru"_s);
        EXPECT_TRUE(yes->hasFocus());
        // An annuity paid for ten years: the contractor is the beneficiary.
        EXPECT_EQ(shownOn(s, u"txtNenkinKikan"), u"10年 locked"_s);
        EXPECT_EQ(shownOn(s, u"cbBeneficiaryType"), u"1 locked"_s);
        EXPECT_EQ(shownOn(s, u"txtContract01Term"), u"65 locked"_s);
        EXPECT_EQ(shownOn(s, u"txtContract01payMon"), u"300 locked"_s);
        EXPECT_EQ(shownOn(s, u"txtContract02payMon"), u"100 locked"_s);
        EXPECT_EQ(shownOn(s, u"chkNenkinHukaWithToku"), u"0 locked"_s);
        EXPECT_FALSE(tick(s, u"chkContractDateYes"_s)->isVisible());
        windowMouse::click(yes, Qt::LeftButton);
        windowMouse::click(tick(s, u"chkSpecialContractYes"_s), Qt::LeftButton);
        EXPECT_EQ(shownOn(s, u"chkHukasinai"), u"0 locked"_s);
        EXPECT_TRUE(saveScreenshot(&s, plenora::testing::docsScreenshot(QStringLiteral("quorin-0cv-2.png"))));
    });
    expectSaved(u"TF1"_s, {{u"CONTRACT01TERM", u"65"},
                           {u"CONTRACT01PAYMON", u"300"},
                           {u"CONTRACT02PAYMON", u"100"},
                           {u"NENKINTOKUYAKUHUKA", u"1"},
                           {u"NENKINKIKAN", u"10年"},
                           {u"BENEFICIARYTYPE", u"1"},
                           {u"SPECIALCONTRACTYES", u"1"},
                           {u"SUBSTITUTESELECT", u"1"}});
    EXPECT_EQ(platform::ini::IniFile::load(m_inst.otherFile(u"APPMULTIPLE.ini"_s)).keyNames(u"TF1"_s), kHandBackKeys);

    // Unchanged entries, a changed amount: the rows come from the hand-over
    // again, the choices from the saved entries; a one-digit period is kept
    // in two.
    handOver(u"TF1"_s, u"FALSE"_s);
    // The first run saved 300 and 65 for these two rows, so 100.5 and 5 can only come from the
    // edited hand-over.
    editHandOver({{Hand, u"HOKENKINGAKU", u"1,005"}, {Hand, u"HARAIKIKAN", u"5歳"}});
    resetSession();
    run(u"TF1"_s, [](RepresentativeScreen &s) {
        EXPECT_EQ(shownOn(s, u"txtContract01payMon"), u"100.5 locked"_s);
        EXPECT_EQ(shownOn(s, u"txtContract01Term"), u"5 locked"_s);
        EXPECT_EQ(shownOn(s, u"chkSpecialContractYes"), u"1"_s);
        EXPECT_EQ(shownOn(s, u"chkHukasuru"), u"1 locked"_s);
    });
    // The period has two forms: the page shows "5", the file keeps "05".
    expectSaved(u"TF1"_s, {{u"CONTRACT01PAYMON", u"100.5"}, {u"CONTRACT01TERM", u"05"}});
}

// The representative workbook written from a screen's entries prints a
// coverage value as the page showed it, digit by digit in its boxes.
struct PrintedCase
{
    const char *name;
    const char16_t *kind;
    const char16_t *control;
    // The common start of the shape names: "txtPremiumTotal" with a count of 9 stands for
    // txtPremiumTotal1 to txtPremiumTotal9.
    const char16_t *boxes;
    int count;
};

void PrintTo(const PrintedCase &c, std::ostream *os) { *os << c.name; }

class PrintedPage : public ScreenRun, public testing::WithParamInterface<PrintedCase>
{
};

// The texts of the shapes base1 … base<count> on the first sheet of a
// workbook dump, joined.
QString boxesOf(const QString &dump, const QString &base, int count)
{
    QStringList firstSheet;
    int sheets = 0;
    for (const QString &line : dump.split(u'\n')) {
        const QString trimmed = line.trimmed();
        // The counter moves only on lines that begin a sheet. The first such line brings it to 1
        // and is collected; the second brings it to 2 and ends the loop, so shapes of the same
        // name on later sheets are left out.
        if (trimmed.startsWith(u"sheet "_s) && ++sheets > 1)
            break;
        firstSheet << trimmed;
    }
    QString joined;
    // Going by box number and not by line puts the digits in reading order, whatever order the
    // dump lists the shapes in. A box without a text adds nothing, so "300" in four boxes still
    // joins to "300".
    for (int box = 1; box <= count; ++box) {
        // The blank after the number ends the name; without it the search for box 1 would also
        // match a shape numbered 10.
        const QString head = u"shape "_s + base + QString::number(box) + u' ';
        for (const QString &line : firstSheet) {
            // The text stands between the first two quotes of the line. In a line such as: shape
            // txtPremiumTotal3 "4", the cut starts after the first quote, is one character long,
            // and yields 4.
            const qsizetype open = line.startsWith(head) ? line.indexOf(u'"') : -1;
            if (open >= 0)
                joined += line.mid(open + 1, line.indexOf(u'"', open + 1) - open - 1);
        }
    }
    return joined;
}

TEST_P(PrintedPage, PrintsTheCoverageValueThePageShows)
{
    const PrintedCase &c = GetParam();
    const QString kind = QString::fromUtf16(c.kind);
    const QDir templates(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
    // The kinds print on different templates, so all of them are copied instead of naming one for
    // each case.
    for (const QString &name : templates.entryList({u"代表申込書_*"_s}, QDir::Files))
        ASSERT_TRUE(QFile::copy(templates.filePath(name), m_inst.root() + u"/TEMPLATE/"_s + name));
    handOver(kind);
    QString shown;
    run(kind, [&](RepresentativeScreen &s) {
        // Read from the control of the open screen, in the same run that writes the workbook, so
        // both values come from the same entries.
        shown = box(s, QString::fromUtf16(c.control))->text();
        EXPECT_TRUE(s.CreateOutputBook());
    });
    // Without this, an empty control and empty boxes would compare equal and the case would prove
    // nothing.
    ASSERT_FALSE(shown.isEmpty());
    // The workbook is saved with a password, so the dump needs the same one to open it.
    const QString dump = platform::excel::testing::dumpFile(m_inst.otherFile(u"代表申込書.xlsx"_s),
                                                            platform::settings::workbookPassword());
    EXPECT_EQ(boxesOf(dump, QString::fromUtf16(c.boxes), c.count), shown);
}

// clang-format off
const PrintedCase kPrintedCases[] = {
    {"Wu1Total", u"WU1", u"txtGoukeihoukenryou", u"txtPremiumTotal", 9},
    {"Wv2Total", u"WV2", u"txtGoukeihoukenryou", u"txtPremiumTotal", 9},
    {"Di2MainAmount", u"DI2", u"txtContract01payMon", u"txtContract01payMon", 7},
    {"Tf1MainAmount", u"TF1", u"txtContract01payMon", u"txtContract01payMon", 4},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Kinds, PrintedPage, testing::ValuesIn(kPrintedCases),
                         [](const testing::TestParamInfo<PrintedCase> &p) { return std::string(p.param.name); });

// Every control of page 2 as shownOn gives it, by name.
std::map<QString, QString> pageTwoOf(RepresentativeScreen &s)
{
    std::map<QString, QString> shown;
    // Frame1 counts from 0, so index 1 is page 2. Lists and other widgets bring inner child
    // widgets with them; the filter below keeps only the three kinds that shownOn can describe.
    for (QWidget *control : s.controls().Frame1[1]->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (qobject_cast<TextBox *>(control) || qobject_cast<CheckBox *>(control) || qobject_cast<ComboBox *>(control))
            shown[name] = shownOn(s, name);
    }
    return shown;
}

class SavedPage : public ScreenRun, public testing::WithParamInterface<const char *>
{
};

// The agent's choices on page 2 saved on closing come back at the next start
// of the unchanged design, with everything else the page showed, and the
// fourteen hand-back keys are written in their order.
TEST_P(SavedPage, ComesBackAsItWasClosed)
{
    // One test for four screens that lock different controls. It therefore asks each control
    // whether it is enabled before using it: on TF1 the annuity locks the beneficiary list, and
    // the choice there is simply skipped.
    const QString kind = QString::fromLatin1(GetParam());
    handOver(kind);
    std::map<QString, QString> closed;
    run(kind, [&closed](RepresentativeScreen &s) {
        // As a corporation some of these screens lock the proxy claimant; with an employer it can
        // be ticked, which the check for SUBSTITUTESELECT 1 below relies on.
        chooseEmployer(s);
        windowMouse::click(s.controls().btnNext, Qt::LeftButton);
        if (ComboBox *type = list(s, u"cbBeneficiaryType"_s); type->isEnabled())
            type->setListIndex(2);
        if (CheckBox *yes = tick(s, u"chkHukasuru"_s); yes->isEnabled())
            windowMouse::click(yes, Qt::LeftButton);
        // Taken last, after all the choices, so the map holds exactly the state that the close
        // then saves.
        closed = pageTwoOf(s);
    });
    EXPECT_EQ(platform::ini::IniFile::load(m_inst.otherFile(u"APPMULTIPLE.ini"_s)).keyNames(kind), kHandBackKeys);
    EXPECT_EQ(iniValue(u"APPMULTIPLE.ini"_s, kind, u"SUBSTITUTESELECT"_s), u"1"_s);

    handOver(kind, u"FALSE"_s);
    resetSession();
    std::map<QString, QString> reopened;
    // The script only reads. A click or a choice here could bring a value back by itself and hide
    // that it was not restored.
    run(kind, [&reopened](RepresentativeScreen &s) { reopened = pageTwoOf(s); });
    // Two empty maps would be equal, so the comparison counts only when the first run found
    // controls. It covers the " locked" marks too: a value that returns with the wrong lock fails.
    ASSERT_FALSE(closed.empty());
    EXPECT_EQ(reopened, closed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SavedPage, testing::Values("WU1", "DI2", "WV2", "TF1"),
                         [](const testing::TestParamInfo<const char *> &p) { return std::string(p.param); });

} // namespace
