// Mouse clicks reach the window first, as the operator's do, so that a box's check runs.
#include "platform/excel/testing/FakeRenderer.h"
#include "platform/excel/testing/RealClient.h"
#include "tests/support/WindowMouse.h"
#include "applications/toriho/frmToriho.h"

#include "applications/common/CLS_TORIHO.h"
#include "applications/toriho/MakeExcelToriho.h"
#include "applications/toriho/TorihoHandBack.h"

#include "plan/screen/HosyouGlobals.h"
#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"

#include "platform/excel/Application.h"
#include "platform/excel/Shape.h"
#include "platform/excel/SpreadsheetProgram.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrintSink.h"
#include "platform/print/PrinterQuery.h"
#include "platform/print/OutputFailure.h"
#include "platform/print/testing/PrivateCups.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/print/testing/ScriptedPrinterQuery.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/Seams.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedPrintDialog.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"
#include "tests/support/DocsScreenshot.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSpontaneKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace platform::ui;
using platform::ui::doubles::ScriptedMessageBox;
using plenora::CLS_TORIHO;
using plenora::frmToriho;

namespace {

// The two product names that get an opener in SetUp. A report is handed back by this exact text,
// so a name outside the pair reaches nobody.
const QString kDI = QStringLiteral("生活障害保障型定期保険");
const QString kWLM12 = QStringLiteral("無解約終身医療(12) <ヴェルナ>");

// The screen opened as every application form opens it: a design record
// with the two names, an opener registered for its product name that keeps
// what is handed back, the message boxes scripted, the clock on 2026-06-15.
class TorihoScreen : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        install.useAsSession();
        install.addFileRow(QStringLiteral("Template"), QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
        plenora::resetHosyouGlobals();
        auto info = std::make_unique<plenora::CLS_HOSYOU_INFO>();
        // The blanks are deliberate input for the reset test: half-width ones around this name,
        // and a full-width one after the insured's name below.
        info->setKeiyakushaName(QStringLiteral(" ゾヴ商事株式会社 "));
        info->setHihokenshaName(QStringLiteral("山田 太郎　"));
        plenora::hosyouGlobals().g_HosyouInfo = std::move(info);
        plenora::TorihoHandBack::reset();
        for (const QString &name : {kDI, kWLM12})
            plenora::TorihoHandBack::registerForm(name, [this, name](std::shared_ptr<CLS_TORIHO> r) {
                // The shared pointer itself is kept, so a test can tell whether it got its own
                // report back or a new one. The counter is needed beside the map, which would hide
                // a second hand-back under the same name.
                handedBack[name] = std::move(r);
                ++handBacks;
            });
    }
    void TearDown() override
    {
        // exists is asked first, so teardown does not go through instance for a form the test had
        // no use for.
        if (Forms::exists<frmToriho>() && form().isLoaded()) {
            // Messages raised while the form unloads go to this throwaway box, not to the test's
            // script, which may have no answer left for them.
            ScriptedMessageBox quiet;
            ScopedSeam<MessageBox> guard(quiet);
            form().unload();
        }
        // The forms go first, while the report registrations, the design and the session they work
        // with are still in place.
        Forms::destroyAll();
        // The registered callbacks capture this fixture, so they must not outlive it.
        plenora::TorihoHandBack::reset();
        plenora::resetHosyouGlobals();
        plenora::resetSession();
    }

    frmToriho &form() { return Forms::instance<frmToriho>(); }

    // The opener's step: its report and name in, then the screen shown (not
    // modal here, so that the test can act on it).
    frmToriho &open(const QString &name, std::shared_ptr<CLS_TORIHO> report)
    {
        // Report and name go in before load, which fills the controls from them.
        form().setToriho(name, std::move(report));
        form().load();
        form().show();
        form().activateWindow();
        // Keyboard focus is dependable only in an active window; without the wait, the tests that
        // read focusWidget could see none.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
        return form();
    }

    // Finds a control by its object name and type. A wrong name or type gives null, so a mistyped
    // name in a test shows up as a null pointer.
    template <class T>
    T *control(const QString &name)
    {
        return form().findChild<T *>(name);
    }
    TextBox *box(const QString &name) { return control<TextBox>(name); }

    static void click(QWidget *w)
    {
        windowMouse::click(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // What the window system does when the operator clicks the close box.
    void clickCloseBox()
    {
        // The event is marked spontaneous, as one from the window system is, and sent to the
        // native window and not to the form widget. notify delivers it directly, so the result can
        // be checked on the next line.
        QCloseEvent event;
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(form().windowHandle(), &event);
    }

    // Types into a box as the operator does and leaves it with Tab; true when
    // the focus left the box.
    bool typeAndLeave(QWidget *target, const QString &text)
    {
        target->setFocus();
        // Text goes into one-line boxes only; another kind of widget just gets the Tab. Selecting
        // the old text first makes the typed text replace it instead of being added to it.
        if (auto *line = qobject_cast<TextBox *>(target)) {
            line->selectAll();
            line->typeText(text);
        }
        QTest::keyClick(target, Qt::Key_Tab);
        // A refusing check puts the focus back on the box during the Tab, which gives false. True
        // says that the focus is somewhere else, not where it went.
        return QApplication::focusWidget() != target;
    }

    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    // Each double is declared before the seam that installs it, so the seam is undone before the
    // double is destroyed. Keep that order when adding another pair.
    ScriptedMessageBox messages;
    ScopedSeam<MessageBox> messageSeam{messages};
    // The fixed date shows up in the proposed export name, 20260615_….
    doubles::FixedClock clock{QDate(2026, 6, 15)};
    ScopedSeam<Clock> clockSeam{clock};
    std::map<QString, std::shared_ptr<CLS_TORIHO>> handedBack;
    int handBacks = 0;
};

// The names as an opener passes them, already without outer blanks. The insured's name thus
// differs from the design's, which ends in a full-width blank, and a test can tell which source a
// box was filled from.
std::shared_ptr<CLS_TORIHO> reportWithNames()
{
    auto report = std::make_shared<CLS_TORIHO>();
    report->setTxtContractor(QStringLiteral("ゾヴ商事株式会社"));
    report->setTxtInsured(QStringLiteral("山田 太郎"));
    return report;
}

// --- opening, paging, reset, leaving ---------------------------------------------

TEST_F(TorihoScreen, opensOnPageOneWithOnlyTheNames)
{
    open(kDI, reportWithNames());
    const auto &ui = form().controls();
    EXPECT_EQ(form().windowTitle(), QStringLiteral("取扱者報告書"));
    EXPECT_EQ(ui.lblPage->text(), QStringLiteral("1 / 3"));
    EXPECT_FALSE(ui.btnPrevious->isEnabled());
    EXPECT_TRUE(ui.btnNext->isEnabled());
    EXPECT_TRUE(ui.Frame1[0]->isVisible());
    EXPECT_FALSE(ui.Frame1[1]->isVisible());
    EXPECT_FALSE(ui.Frame1[2]->isVisible());
    EXPECT_EQ(box(QStringLiteral("txtContractor"))->text(), QStringLiteral("ゾヴ商事株式会社"));
    // The contractor's name comes from the opener and is shown but cannot be edited.
    EXPECT_FALSE(box(QStringLiteral("txtContractor"))->isEnabled());
    int empty = 0;
    for (TextBox *t : form().findChildren<TextBox *>())
        empty += t->text().isEmpty() ? 1 : 0;
    EXPECT_EQ(empty, 48); // 50 one-line boxes, all empty but the two names
    for (CheckBox *c : form().findChildren<CheckBox *>())
        EXPECT_EQ(c->value(), 0) << c->objectName().toStdString();
    // The list opens with its first entry chosen, not with an empty selection, which would be -1.
    EXPECT_EQ(ui.cbFATCA->listIndex(), 0);
    EXPECT_EQ(ui.cbFATCA->listCount(), 8);
    EXPECT_FALSE(ui.txtInterviewArea->isEnabled());
    // The line breaks put one character on each line, so the caption reads downwards.
    EXPECT_EQ(ui.chkInterviewNo->text(), QStringLiteral("い\nい\nえ"));
}

// The buttons stop at the ends: Next is disabled on page 3 and Previous on page 1. A page change
// also sets the focus, and going back to page 1 puts it on chkKarisha.
TEST_F(TorihoScreen, nextTwiceShowsPageThree_previousTwiceBackToOne)
{
    open(kDI, reportWithNames());
    const auto &ui = form().controls();
    click(ui.btnNext);
    EXPECT_EQ(QApplication::focusWidget(), ui.txtOfficeName);
    click(ui.btnNext);
    EXPECT_EQ(ui.lblPage->text(), QStringLiteral("3 / 3"));
    EXPECT_FALSE(ui.btnNext->isEnabled());
    EXPECT_TRUE(ui.Frame1[2]->isVisible());
    EXPECT_FALSE(ui.Frame1[0]->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), ui.txtContractorInterviewCheck);
    click(ui.btnPrevious);
    click(ui.btnPrevious);
    EXPECT_EQ(ui.lblPage->text(), QStringLiteral("1 / 3"));
    EXPECT_FALSE(ui.btnPrevious->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), ui.chkKarisha);
}

TEST_F(TorihoScreen, resetThenBackHandsTheNewReportToTheOpener)
{
    auto opener = reportWithNames();
    opener->setTxtReferNo(QStringLiteral("R1"));
    open(kDI, opener);
    // Leaves page 1 first, so that the later check for page 1 shows that the reset itself turned
    // back.
    click(form().controls().btnNext);
    // The answer has to be queued before the click, since the question is asked while the click is
    // handled. Cancel must leave the entries as they are.
    messages.addAnswer(MsgAnswer::Cancel);
    click(form().controls().btnClear);
    EXPECT_EQ(box(QStringLiteral("txtReferNo"))->text(), QStringLiteral("R1"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("入力内容をクリアします。\nよろしいですか？"));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("取扱者報告書入力"));

    messages.addAnswer(MsgAnswer::OK);
    click(form().controls().btnClear);
    EXPECT_EQ(box(QStringLiteral("txtReferNo"))->text(), QString());
    // The design's name without its half-width blanks: a full-width one stays.
    EXPECT_EQ(box(QStringLiteral("txtInsured"))->text(), QStringLiteral("山田 太郎　"));
    EXPECT_EQ(form().page(), 1);
    // The opener's report is not touched; it gets the new one on leaving.
    EXPECT_EQ(opener->txtReferNo(), QStringLiteral("R1"));
    click(form().controls().btnBack);
    EXPECT_FALSE(form().isLoaded());
    // The opener receives a different object from the one it passed in: the reset started a new
    // report, and Back saves the screen into that one.
    ASSERT_EQ(handBacks, 1);
    ASSERT_NE(handedBack[kDI], nullptr);
    EXPECT_NE(handedBack[kDI], opener);
    EXPECT_EQ(handedBack[kDI]->txtContractor(), QStringLiteral("ゾヴ商事株式会社"));
    EXPECT_EQ(handedBack[kDI]->txtReferNo(), QString());
    // After unloading, the form holds no report, so the next opening depends on setToriho.
    EXPECT_EQ(form().report(), nullptr);
}

TEST_F(TorihoScreen, closeBoxActsAsBack_andAnUnknownNameHandsBackNothing)
{
    auto opener = reportWithNames();
    open(kWLM12, opener);
    box(QStringLiteral("txtReferNo"))->setText(QStringLiteral("W-1"));
    clickCloseBox();
    EXPECT_FALSE(form().isLoaded());
    // Without a reset the hand-back returns the very object the opener gave, with the screen's
    // entries saved into it.
    EXPECT_EQ(handedBack[kWLM12], opener);
    EXPECT_EQ(opener->txtReferNo(), QStringLiteral("W-1"));

    auto other = reportWithNames();
    open(QStringLiteral("介護終身保険"), other);
    box(QStringLiteral("txtReferNo"))->setText(QStringLiteral("K-2"));
    click(form().controls().btnBack);
    // Still 1 from the first half: with no opener registered under this name, the save takes place
    // but no callback runs.
    EXPECT_EQ(handBacks, 1);
    // The shared object still carries the edit.
    EXPECT_EQ(other->txtReferNo(), QStringLiteral("K-2"));
}

TEST_F(TorihoScreen, savesTheInterviewPlaceOnlyUnderNo_andFatcaAsItsPosition)
{
    auto report = reportWithNames();
    open(kDI, report);
    const auto &ui = form().controls();
    click(ui.chkInterviewNo);
    EXPECT_TRUE(ui.txtInterviewArea->isEnabled());
    ui.txtInterviewArea->setText(QStringLiteral("喫茶店"));
    ui.cbFATCA->setListIndex(3);
    // Saves without leaving the screen. A tick counts as 1 in the control but is stored as -1 in
    // the report, and an empty box as 0.
    form().SaveTorihoData(*report);
    EXPECT_EQ(report->optInterviewNo(), -1);
    EXPECT_EQ(report->txtInterviewArea(), QStringLiteral("喫茶店"));
    // The stored value is the list position counted from 0. Position 3 shows an entry that begins
    // with "4.", so the stored number and the printed one differ.
    EXPECT_EQ(report->txtFATCA(), QStringLiteral("3"));

    // Ticking Yes unticks No and locks the place box but leaves its text on the screen. The text
    // is dropped at the save, so switching back to No before leaving still finds it.
    click(ui.chkInterviewYes);
    EXPECT_EQ(ui.chkInterviewNo->value(), 0);
    EXPECT_FALSE(ui.txtInterviewArea->isEnabled());
    EXPECT_EQ(ui.txtInterviewArea->toPlainText(), QStringLiteral("喫茶店"));
    click(ui.btnBack);
    EXPECT_EQ(report->optInterviewYes(), -1);
    EXPECT_EQ(report->optInterviewNo(), 0);
    EXPECT_EQ(report->txtInterviewArea(), QString());

    // Opened again from the same report, which now holds "3", so this checks the way back from
    // stored position to list entry.
    open(kDI, report);
    EXPECT_EQ(form().controls().cbFATCA->text(), QStringLiteral("4.W8BEN提出"));
    EXPECT_FALSE(form().controls().txtInterviewArea->isEnabled());
}

TEST_F(TorihoScreen, noClickSequenceLeavesBothBoxesOfAPairTicked)
{
    open(kDI, reportWithNames());
    const auto &ui = form().controls();
    click(ui.btnNext);
    click(ui.btnNext);
    const std::pair<CheckBox *, CheckBox *> pairs[] = {{ui.chkContractorSignYes, ui.chkContractorSignNo},
                                                       {ui.chkHuhoYes, ui.chkHuhoNo}};
    for (const auto &[yes, no] : pairs) {
        // The sequence mixes switching and unticking: yes, no, empty, yes, empty, no, yes. It ends
        // on a ticked Yes, which the check after the loop and the next click rely on.
        for (CheckBox *c : {yes, no, no, yes, yes, no, yes}) {
            click(c);
            EXPECT_FALSE(yes->value() == 1 && no->value() == 1);
        }
        // Clicking the ticked box leaves the pair empty.
        EXPECT_EQ(yes->value(), 1);
        click(yes);
        EXPECT_EQ(yes->value() + no->value(), 0);
    }
    // Restoring a report with both ticked keeps one: setting a tick runs the pair rule.
    auto both = reportWithNames();
    // A report can hold both marks at once, since the record has no pair rule. The check asks for
    // one tick in total and leaves open which of the two survives.
    both->setOptKarisha(-1);
    both->setOptJizen(-1);
    form().RestoreTorihoData(*both);
    EXPECT_EQ(ui.chkKarisha->value() + ui.chkJizen->value(), 1);
}

// --- field checks ------------------------------------------------------------

struct FieldCase
{
    // page is the number of clicks on Next needed to reach the box, so 0 means page 1. kept is the
    // text left after the Tab, and leaves tells whether the focus got away.
    const char *name;
    int page;
    const char16_t *box;
    const char16_t *typed;
    const char16_t *kept;
    bool leaves;
};

// Lets GoogleTest print the case name when a check fails. It must share the namespace of FieldCase
// to be found; the overloads further down work the same way.
void PrintTo(const FieldCase &c, std::ostream *os) { *os << c.name; }

class TorihoFields : public TorihoScreen, public testing::WithParamInterface<FieldCase>
{
};

TEST_P(TorihoFields, checkTheBoxWhenTheFocusLeavesIt)
{
    const FieldCase &c = GetParam();
    open(kDI, reportWithNames());
    for (int i = 0; i < c.page; ++i)
        click(form().controls().btnNext);
    TextBox *target = box(QString::fromUtf16(c.box));
    // A mistyped control name in the table ends the case here instead of crashing on a null
    // pointer.
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(typeAndLeave(target, QString::fromUtf16(c.typed)), c.leaves);
    EXPECT_EQ(target->text(), QString::fromUtf16(c.kept));
}

// In this table a refused text is erased and the focus held, while a text that is kept, shortened
// or cut lets the focus go. Leading zeros go but one digit stays: "00120" gives "120" and "00"
// gives "0". The byte limit counts a full-width character as two, so seven of them (14 bytes) are
// cut to six (12 bytes).
INSTANTIATE_TEST_SUITE_P(
    Cases, TorihoFields,
    testing::Values(FieldCase{"cciZeroOfTheAgencyChannelStays", 0, u"txtCCI", u"0", u"0", true},
                    FieldCase{"cciThreeIsErased", 0, u"txtCCI", u"3", u"", false},
                    FieldCase{"routeEightIsErasedAndHeld", 0, u"txtApplicationRoute", u"8", u"", false},
                    FieldCase{"routeNinePasses", 0, u"txtApplicationRoute", u"9", u"9", true},
                    FieldCase{"routeZeroIsErased", 0, u"txtApplicationRoute", u"0", u"", false},
                    FieldCase{"refDocSixIsErased", 0, u"txtRefDocCode", u"6", u"", false},
                    FieldCase{"refDocZeroPasses", 0, u"txtRefDocCode", u"0", u"0", true},
                    FieldCase{"fullWidthDigitIsErased", 0, u"txtKoza", u"１", u"", false},
                    FieldCase{"referNoHalfWidthPasses", 0, u"txtReferNo", u"AB-12ｱ", u"AB-12ｱ", true},
                    FieldCase{"referNoFullWidthIsErased", 0, u"txtReferNo", u"AB１", u"", false},
                    FieldCase{"referNoBlanksAreErased", 0, u"txtReferNo", u"  ", u"", false},
                    FieldCase{"yearPayLosesLeadingZeros", 1, u"txtYearPay", u"00120", u"120", true},
                    FieldCase{"careerMonthsZeroZeroBecomesZero", 1, u"txtCareerMM", u"00", u"0", true},
                    FieldCase{"careerMonthsThirteenIsErased", 1, u"txtCareerMM", u"13", u"", false},
                    FieldCase{"blankBeforeADigitIsErased", 1, u"txtJobKind", u" 1", u"", false},
                    FieldCase{"policyNumberCutTo12Bytes", 1, u"txtSyouken1", u"あいうえおかき", u"あいうえおか", true},
                    FieldCase{"amountTakesLetters", 1, u"txtS1", u"abc", u"abc", true},
                    FieldCase{"capitalLosesLeadingZeros", 2, u"txtContractorCapital", u"0001200", u"1200", true},
                    FieldCase{"officeCheckSevenIsErased", 2, u"txtContractorOfficeCheck", u"7", u"", false}),
    [](const auto &c) { return std::string(c.param.name); });

struct DateCase
{
    // The year is a Reiwa year, as typed on the form. dayKept is the day's text after the check,
    // empty when the day was refused.
    const char *name;
    const char16_t *year;
    const char16_t *month;
    const char16_t *day;
    const char16_t *dayKept;
};

void PrintTo(const DateCase &c, std::ostream *os) { *os << c.name; }

class TorihoInterviewDate : public TorihoScreen, public testing::WithParamInterface<DateCase>
{
};

TEST_P(TorihoInterviewDate, dayBoxTakesTheDaysOfTheMonthOfThatReiwaYear)
{
    const DateCase &c = GetParam();
    open(kDI, reportWithNames());
    const auto &ui = form().controls();
    // Year and month are set directly and not typed, so the one check that runs on leaving a box
    // is that of the day box.
    ui.txtInterviewYY->setText(QString::fromUtf16(c.year));
    ui.txtInterviewMM->setText(QString::fromUtf16(c.month));
    typeAndLeave(ui.txtInterviewDD, QString::fromUtf16(c.day));
    EXPECT_EQ(ui.txtInterviewDD->text(), QString::fromUtf16(c.dayKept));
}

// A Reiwa year plus 2018 gives the western one: 6 is 2024 and 10 is 2028, both leap years, while 5
// is 2023 and 4 is 2022. Where the year or month is missing, the most generous limit applies: 29
// days for February without a year, 31 without a month. "02" counts as "2".
INSTANTIATE_TEST_SUITE_P(Cases, TorihoInterviewDate,
                         testing::Values(DateCase{"reiwa6LeapYear", u"6", u"2", u"29", u"29"},
                                         DateCase{"reiwa10LeapYear", u"10", u"02", u"29", u"29"},
                                         DateCase{"reiwa5CommonYear", u"5", u"2", u"29", u""},
                                         DateCase{"reiwa4CommonYear", u"4", u"2", u"29", u""},
                                         DateCase{"yearUnknown", u"", u"2", u"29", u"29"},
                                         DateCase{"aprilHas30Days", u"6", u"4", u"31", u""},
                                         DateCase{"emptyMonthTakes31", u"6", u"", u"31", u"31"},
                                         DateCase{"dayZeroIsErased", u"6", u"5", u"0", u""}),
                         [](const auto &c) { return std::string(c.param.name); });

// The steps build on each other: each one starts from the texts and focus left by the one before,
// so their order matters.
TEST_F(TorihoScreen, leavingTheMonthBoxChecksTheDayAndHandsTheFocusOn)
{
    open(kDI, reportWithNames());
    const auto &ui = form().controls();
    // An empty month no longer erases a filled-in day.
    ui.txtInterviewDD->setText(QStringLiteral("31"));
    EXPECT_TRUE(typeAndLeave(ui.txtInterviewMM, QString()));
    EXPECT_EQ(ui.txtInterviewDD->text(), QStringLiteral("31"));
    // Month 4 has no day 31: the day is erased and the focus goes on to the day box.
    EXPECT_TRUE(typeAndLeave(ui.txtInterviewMM, QStringLiteral("4")));
    EXPECT_EQ(ui.txtInterviewDD->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), ui.txtInterviewDD);
    // February of the common year 令和5年 refuses day 29 after the focus moved to
    // the day box: the day is erased and the month box keeps the focus.
    ui.txtInterviewYY->setText(QStringLiteral("5"));
    ui.txtInterviewDD->setText(QStringLiteral("29"));
    EXPECT_FALSE(typeAndLeave(ui.txtInterviewMM, QStringLiteral("2")));
    EXPECT_EQ(ui.txtInterviewDD->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), ui.txtInterviewMM);
    // Empties the year again, so that the following steps test the month alone.
    ui.txtInterviewYY->setText(QString());
    // A fitting day: the focus goes to the day box.
    ui.txtInterviewDD->setText(QStringLiteral("30"));
    EXPECT_TRUE(typeAndLeave(ui.txtInterviewMM, QStringLiteral("4")));
    EXPECT_EQ(QApplication::focusWidget(), ui.txtInterviewDD);
    // Month 13 is erased and held, and the day with it.
    EXPECT_FALSE(typeAndLeave(ui.txtInterviewMM, QStringLiteral("13")));
    EXPECT_EQ(ui.txtInterviewMM->text(), QString());
    // 令和5年 is a common year: leaving the year erases a 29 February and lets the focus go.
    ui.txtInterviewMM->setText(QStringLiteral("02"));
    ui.txtInterviewDD->setText(QStringLiteral("29"));
    // Unlike the month box in the February step above, the year box gives up the focus even though
    // the day was erased.
    EXPECT_TRUE(typeAndLeave(ui.txtInterviewYY, QStringLiteral("5")));
    EXPECT_EQ(ui.txtInterviewDD->text(), QString());
}

TEST_F(TorihoScreen, enteringABoxSelectsItsText)
{
    open(kDI, reportWithNames());
    TextBox *refer = box(QStringLiteral("txtReferNo"));
    refer->setText(QStringLiteral("ABC"));
    // The text is selected on entering a box, so the focus has to be elsewhere first: setFocus on
    // a box that already has it would not enter it again.
    box(QStringLiteral("txtCCI"))->setFocus();
    QTest::keyClick(box(QStringLiteral("txtCCI")), Qt::Key_Tab, Qt::ShiftModifier);
    refer->setFocus();
    EXPECT_EQ(refer->selectedText(), QStringLiteral("ABC"));
}

// --- print and export -----------------------------------------------------------

class TorihoOutput : public TorihoScreen
{
protected:
    // The base comes first because the session and forms must exist before printing is set up. The
    // same long queue name is given to the printer query and to the dialog, so that a choice in
    // the dialog names a known printer.
    void SetUp() override
    {
        TorihoScreen::SetUp();
        platform::print::PrinterSettings printer;
        printer.deviceName = QStringLiteral("Office-Printer-On-The-Third-Floor-Queue");
        printers.addPrinter(printer);
        printDialog.setPrinters({printer.deviceName});
    }
    void TearDown() override
    {
        // The print session is shared by the whole process, so job settings left in it would reach
        // the next test.
        platform::print::PrintSession::instance().reset();
        TorihoScreen::TearDown();
    }

    // The print path writes a small PDF instead of LibreOffice's.
    platform::excel::testing::ScopedFakeRenderer renderer;
    // Stands in for the printer: jobs are collected here and can be inspected. As with the seams
    // above, each double precedes its guard, so that the guard is released first.
    platform::print::doubles::RecordingPrintSink sink;
    platform::print::ScopedPrintSink sinkGuard{sink};
    platform::print::doubles::ScriptedPrinterQuery printers;
    platform::print::ScopedPrinterQuery printerGuard{printers};
    doubles::ScriptedPrintDialog printDialog;
    ScopedSeam<PrintDialog> printSeam{printDialog};
    // Starts without an answer; a test that exports adds the file name it wants.
    doubles::ScriptedSaveFileDialog saveDialog{{}};
    ScopedSeam<SaveFileDialog> saveSeam{saveDialog};
};

TEST_F(TorihoOutput, printWithTheDialogSendsOneCollatedJobOfTwoCopies)
{
    // With this flag set, the print path asks through the dialog. The scripted answer gives the
    // queue, two copies and collation.
    plenora::session().g_PrintDlg = true;
    printDialog.addAnswer({QStringLiteral("Office-Printer-On-The-Third-Floor-Queue"), 2, true});
    auto report = reportWithNames();
    open(kDI, report);
    box(QStringLiteral("txtReferNo"))->setText(QStringLiteral("P-7"));
    // Answers the question that comes before the dialog; both have to be agreed to before a job is
    // sent.
    messages.addAnswer(MsgAnswer::OK);
    click(form().controls().btnPrint);
    // Two copies are one job with a copy count of 2, not two jobs.
    ASSERT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(sink.jobs()[0].job.printer, QStringLiteral("Office-Printer-On-The-Third-Floor-Queue"));
    EXPECT_EQ(sink.jobs()[0].job.copies, 2);
    EXPECT_EQ(sink.jobs()[0].job.collate, true);
    // Printing first saves the screen into the report, so the opener's object has the entry
    // although the form is still open.
    EXPECT_EQ(report->txtReferNo(), QStringLiteral("P-7"));
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("取扱者報告書を出力しました。"));
    EXPECT_EQ(messages.shown().back().title, QStringLiteral("報告書出力完了"));
    // The job settings of the printer are back as they were before the dialog.
    EXPECT_NE(platform::print::PrintSession::instance()
                  .jobDefaults(QStringLiteral("Office-Printer-On-The-Third-Floor-Queue"))
                  .value_or(platform::print::PrinterSettings{})
                  .copies,
              2);
}

TEST_F(TorihoOutput, cancelAtTheQuestionOrInTheDialogBuildsAndPrintsNothing)
{
    auto report = reportWithNames();
    open(kDI, report);
    box(QStringLiteral("txtReferNo"))->setText(QStringLiteral("C-1"));
    // The first attempt ends at the question, before the dialog could matter. The second accepts
    // the question and cancels in the dialog, which covers both ways out.
    messages.addAnswer(MsgAnswer::Cancel);
    click(form().controls().btnPrint);
    plenora::session().g_PrintDlg = true;
    messages.addAnswer(MsgAnswer::OK);
    printDialog.addCancel();
    click(form().controls().btnPrint);
    EXPECT_TRUE(sink.jobs().empty());
    // The work file is built after the dialog is accepted, so a cancelled print leaves none
    // behind.
    EXPECT_FALSE(QFileInfo::exists(plenora::torihoWorkFile()));
    // Nothing was saved into the report either.
    EXPECT_EQ(report->txtReferNo(), QString());
    // One question for each attempt; a cancel is reported neither as done nor as failed.
    EXPECT_EQ(messages.shown().size(), 2u);
}

TEST_F(TorihoOutput, failedBuildShowsTheOneFailureMessage)
{
    // Takes back the template folder that SetUp registered, so the build fails before there is
    // anything to print.
    install.executeOnSystem(QStringLiteral("DELETE FROM T_FILEDIR WHERE Category = ?"), {QStringLiteral("Template")});
    open(kDI, reportWithNames());
    messages.addAnswer(MsgAnswer::OK);
    click(form().controls().btnPrint);
    EXPECT_TRUE(sink.jobs().empty());
    // The reason is taken from describe and not written out, so the check follows its wording
    // while still telling a failed build from other failures.
    EXPECT_EQ(messages.shown().back().text,
              QStringLiteral("取扱者報告書の出力に失敗しました。\n")
                  + platform::print::describe(platform::print::OutputFailure::BuildFailed));
    EXPECT_EQ(messages.shown().back().title, QStringLiteral("報告書出力エラー"));
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
}

struct KeyCase
{
    // exports says whether the key, pressed with these modifiers, should leave a file at the
    // chosen place.
    const char *name;
    Qt::KeyboardModifiers modifiers;
    bool exports;
};

void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }

class TorihoExportKey : public TorihoOutput, public testing::WithParamInterface<KeyCase>
{
};

TEST_P(TorihoExportKey, exportsWithCtrlOrAlt)
{
    const KeyCase &c = GetParam();
    const QString target = dir.filePath(QStringLiteral("out.xlsx"));
    // Queued for all cases. Where the key must not export, the answer stays unused and the file is
    // missing.
    saveDialog.addAnswer(target);
    open(kDI, reportWithNames());
    box(QStringLiteral("txtReferNo"))->setFocus();
    // The key goes to a text box that has the focus, so the case also shows that the shortcut
    // works while the operator is typing.
    QTest::keyClick(box(QStringLiteral("txtReferNo")), Qt::Key_E, c.modifiers);
    EXPECT_EQ(QFileInfo::exists(target), c.exports);
}

// Ctrl or Alt is what counts: adding Shift to Ctrl changes nothing, and Shift alone does not
// export.
INSTANTIATE_TEST_SUITE_P(Cases, TorihoExportKey,
                         testing::Values(KeyCase{"ctrlE", Qt::ControlModifier, true},
                                         KeyCase{"altE", Qt::AltModifier, true},
                                         KeyCase{"ctrlShiftE", Qt::ControlModifier | Qt::ShiftModifier, true},
                                         KeyCase{"plainE", Qt::NoModifier, false},
                                         KeyCase{"shiftE", Qt::ShiftModifier, false}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST_F(TorihoOutput, exportCancelledWritesNothingButSavesTheScreen)
{
    auto report = reportWithNames();
    open(kDI, report);
    box(QStringLiteral("txtReferNo"))->setText(QStringLiteral("E-0"));
    // An empty file name is how the save dialog reports a cancel.
    saveDialog.addAnswer(QString());
    box(QStringLiteral("txtReferNo"))->setFocus();
    QTest::keyClick(box(QStringLiteral("txtReferNo")), Qt::Key_E, Qt::ControlModifier);
    // The export saves the screen before it asks for the file, so a cancel here leaves the entry
    // in the report. Cancelling a print does not.
    EXPECT_EQ(report->txtReferNo(), QStringLiteral("E-0"));
    EXPECT_FALSE(QFileInfo::exists(plenora::torihoWorkFile()));
    EXPECT_TRUE(messages.shown().empty());
}

// The exported workbook as a real client sees it: it opens only with the
// workbook password, holds the one protected sheet, and LibreOffice's PDF of
// it shows the entered texts and the marks.
using TorihoRealClient = TorihoOutput;

// GoogleTest takes the alias as the suite name, so this test can be selected on its own while it
// uses the set-up of TorihoOutput.
TEST_F(TorihoRealClient, exportedWorkbookOpensOnlyWithItsPasswordAndShowsTheEntries)
{
    open(kDI, reportWithNames());
    const auto &ui = form().controls();
    box(QStringLiteral("txtReferNo"))->setText(QStringLiteral("REF-2026"));
    box(QStringLiteral("txtInterviewArea"));
    click(ui.chkKarisha);
    // No has to be ticked for the interview place to be saved; without it the text set below would
    // not reach the workbook.
    click(ui.chkInterviewNo);
    ui.txtInterviewArea->setText(QStringLiteral("駅前の喫茶店"));
    ui.cbFATCA->setListIndex(3);
    const QString expectedName = QStringLiteral("20260615_取扱者報告書.xlsx");
    const QString target = dir.filePath(expectedName);
    saveDialog.addAnswer(target);
    box(QStringLiteral("txtReferNo"))->setFocus();
    QTest::keyClick(box(QStringLiteral("txtReferNo")), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(target));
    // The name proposed in the dialog is made of the date, fixed here to 2026-06-15, and the
    // report's title.
    EXPECT_EQ(saveDialog.requests().back().fileName, expectedName);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("取扱者報告書を出力しました。"));

    platform::excel::SpreadsheetProgram::setExecutable(QString());
    QProcess client;
    // An outside program opens the exported file with the password and writes its findings to
    // standard output. The checks below look for its marker lines and for the entered texts.
    client.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(PLENORA_SOURCE_DIR "/tests/applications/real_client.py"), target,
                  platform::settings::workbookPassword(), dir.filePath(QStringLiteral("pdf"))});
    // Up to four minutes (240000 ms), since rendering a workbook to PDF can be slow on a loaded
    // machine.
    ASSERT_TRUE(client.waitForFinished(240000));
    const QString out = QString::fromUtf8(client.readAllStandardOutput());
    // Stops on a failed run and shows the program's error output, which says more than a list of
    // missing texts would.
    ASSERT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    EXPECT_TRUE(out.contains(QStringLiteral("SHEETS=取扱者報告書")));
    EXPECT_TRUE(out.contains(QStringLiteral("REF-2026")));
    EXPECT_TRUE(out.contains(QStringLiteral("駅前の喫茶店")));
    EXPECT_TRUE(out.contains(QStringLiteral("ゾヴ商事株式会社")));
    // Two marks at least: one for chkKarisha and one for chkInterviewNo.
    EXPECT_GE(out.count(QStringLiteral("●")), 2);
}

// The report printed through a print system of the test's own by the real
// spreadsheet application: one job holding the report as LibreOffice renders
// the work file; without a printer the user is told what to do.
class TorihoPrintClient : public TorihoScreen
{
protected:
    void SetUp() override
    {
        // Runs before the skip below, because TearDown is called for a skipped test too and
        // expects the base to be set up.
        TorihoScreen::SetUp();
        if (!platform::excel::testing::realClientsInstalled() || !platform::print::testing::PrivateCups::installed())
            GTEST_SKIP() << "LibreOffice, pdftotext, msoffcrypto or cupsd missing (./go setup installs them)";
        platform::excel::SpreadsheetProgram::setExecutable(QString());
    }
    void TearDown() override
    {
        platform::print::PrintSession::instance().reset();
        TorihoScreen::TearDown();
    }
    platform::excel::testing::ScopedRenderTimeout busyMachine;
};

TEST_F(TorihoPrintClient, theReportReachesTheDefaultQueueAsOneJob)
{
    platform::print::testing::PrivateCups cups;
    // The print system must be running before the click, as the report goes to whatever default
    // queue is found at that moment.
    ASSERT_TRUE(cups.start()) << cups.error().toStdString();
    open(kDI, reportWithNames());
    box(QStringLiteral("txtReferNo"))->setText(QStringLiteral("REF-CUPS-1"));
    messages.addAnswer(MsgAnswer::OK);
    click(form().controls().btnPrint);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("取扱者報告書を出力しました。"));
    // The success message means that the job was handed over; its arrival in the queue can come
    // later, hence the wait.
    ASSERT_TRUE(cups.waitForJobs(1)) << cups.log().toStdString();
    const auto job = cups.jobs().front();
    EXPECT_EQ(job.printer, QStringLiteral("Office-A4"));
    const QString printed = cups.documentText(job);
    EXPECT_TRUE(printed.contains(QStringLiteral("REF-CUPS-1")));
    EXPECT_TRUE(printed.contains(QStringLiteral("ゾヴ商事株式会社")));
    // Compares the whole text of the printed document with the work file's own rendering, so a
    // missing or additional part is noticed beyond the two entries checked above.
    EXPECT_EQ(printed, platform::excel::testing::renderedText(plenora::torihoWorkFile(),
                                                              platform::settings::workbookPassword()));
}

TEST_F(TorihoPrintClient, withoutAPrinterTheFailureSaysWhatToDo)
{
    // An empty list starts the print system without a queue, which is different from having no
    // print system at all.
    platform::print::testing::PrivateCups cups(QStringList{});
    ASSERT_TRUE(cups.start()) << cups.error().toStdString();
    open(kDI, reportWithNames());
    messages.addAnswer(MsgAnswer::OK);
    // The operator confirms as usual; the missing printer comes up afterwards, in a failure
    // message that carries the NoPrinter text.
    click(form().controls().btnPrint);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("取扱者報告書の出力に失敗しました。\n")
                                                + platform::print::describe(platform::print::OutputFailure::NoPrinter));
    EXPECT_EQ(messages.shown().back().title, QStringLiteral("報告書出力エラー"));
}

TEST_F(TorihoScreen, screenshotsOfTheThreePages)
{
    // Filled through the report and not by typing, so the pictures do not depend on the field
    // checks. 8/6/15 is 15 June of Reiwa 8 (2026), the day the fixed clock shows.
    auto report = reportWithNames();
    report->setTxtReferNo(QStringLiteral("A123456"));
    report->setTxtInterviewYY(QStringLiteral("8"));
    report->setTxtInterviewMM(QStringLiteral("6"));
    report->setTxtInterviewDD(QStringLiteral("15"));
    report->setOptInterviewYes(-1);
    report->setTxtOfficeName(QStringLiteral("ゾヴ商事株式会社"));
    report->setTxtYearPay(QStringLiteral("850"));
    report->setOptHealthStateNo(-1);
    report->setTxtContractorCapital(QStringLiteral("3000"));
    report->setOptHuhoYes(-1);
    // A list position as stored, so "1" picks the second FATCA entry.
    report->setTxtFATCA(QStringLiteral("1"));
    open(kDI, report);
    // Three pictures but two clicks: Next is disabled on page 3, so it is not pressed there.
    for (int page = 1; page <= 3; ++page) {
        const QString path = plenora::testing::docsScreenshot(QStringLiteral("handling-report-page%1.png").arg(page));
        EXPECT_TRUE(platform::ui::saveScreenshot(&form(), path));
        if (page < 3)
            click(form().controls().btnNext);
    }
}

} // namespace
