// Mouse clicks reach the window first, as the operator's do, so that a box's check runs.
#include "BatchFixture.h"
#include "tests/support/WindowMouse.h"

#include "second/core/A_HandOver.h"
#include "second/core/CLS_TORIHO.h"
#include "second/core/QuorinDoors.h"
#include "second/core/QuorinKinds.h"
#include "second/core/QuorinSession.h"
#include "second/output/TorihoWorkbook.h"
#include "second/output/frmToriho.h"
#include "second/screens/RepresentativeScreen.h"
#include "second/screens/RepresentativeScreens.h"
#include "second/testing/HandOver.h"
#include "second/writers/RepresentativeWriters.h"

#include "tests/support/CaseName.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/FakeRenderer.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrinterQuery.h"
#include "platform/print/OutputFailure.h"
#include "platform/print/testing/PrivateCups.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/print/testing/ScriptedPrinterQuery.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/RecordingProcessExit.h"
#include "platform/ui/testing/RecordingProcessLauncher.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedPrintDialog.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"
#include "tests/support/DocsScreenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <ostream>

using namespace quorin;
using namespace platform::ui;
using namespace Qt::StringLiterals;

namespace {

// The screen on the small installation (clock on 2026-12-16, 令和8年), opened
// without modality so that the test can act on it.
class TorihoScreen : public testing::Test
{
protected:
    // Tests work with kind DI2 unless a derived fixture replaces this method and picks the kind
    // itself.
    void SetUp() override { m_fx.useKind(u"DI2"_s); }
    void TearDown() override
    {
        // A loaded form is unloaded before the forms are destroyed. Existence is asked first
        // because form() goes through Forms::instance, which is meant for a form that is to be
        // used.
        if (Forms::exists<frmToriho>() && form().isLoaded())
            form().unload();
        Forms::destroyAll();
        // The print session is a singleton, so it is reset here to keep one test's printing from
        // affecting the next.
        platform::print::PrintSession::instance().reset();
    }

    static frmToriho &form() { return Forms::instance<frmToriho>(); }

    // The report is set before load so that the controls are filled from it. The wait matters
    // because many tests ask for QApplication::focusWidget, which is only meaningful while the
    // window is active.
    frmToriho &open(std::shared_ptr<CLS_TORIHO> report)
    {
        form().setToriho(std::move(report));
        form().load();
        form().show();
        form().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
        return form();
    }
    static std::shared_ptr<CLS_TORIHO> named()
    {
        auto r = std::make_shared<CLS_TORIHO>();
        r->txtContractor = u"株式会社つばさ工業"_s;
        return r;
    }

    // findChild gives nullptr when no child has both this name and this type. Callers dereference
    // the result directly, so a misspelt name ends in a crash and not in a failed expectation.
    template <class T>
    static T *control(const QString &name)
    {
        return form().findChild<T *>(name);
    }
    static TextBox *box(const QString &name) { return control<TextBox>(name); }
    // A box's own state, whatever the state of the page it lies on.
    static bool switchedOn(const QWidget *w) { return w->isEnabledTo(w->parentWidget()); }
    static void click(QWidget *w)
    {
        windowMouse::click(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // Types into a box as the operator does and leaves it with Tab; true when the focus left it.
    static bool typeAndLeave(TextBox *target, const QString &text)
    {
        // Selecting everything first makes the typed text replace what the box held instead of
        // being added to it. The Tab then triggers the check on leaving; a check that refuses the
        // text holds the focus, and the result is false.
        target->setFocus();
        target->selectAll();
        target->typeText(text);
        QTest::keyClick(target, Qt::Key_Tab);
        return QApplication::focusWidget() != target;
    }

    batchtest::BatchInstallation m_fx;
    doubles::ScriptedMessageBox m_messages{{}};
    // Each guard is declared after the double it installs. Members are destroyed in reverse order,
    // so the guard goes first and the double outlives its use; keep this order when adding a pair.
    ScopedSeam<MessageBox> m_messageSeam{m_messages};
    doubles::ScriptedSaveFileDialog m_save{{}};
    ScopedSeam<SaveFileDialog> m_saveSeam{m_save};
    platform::print::doubles::RecordingPrintSink m_sink;
    platform::print::ScopedPrintSink m_sinkGuard{m_sink};
    platform::print::doubles::ScriptedPrinterQuery m_printers;
    platform::print::ScopedPrinterQuery m_printerGuard{m_printers};
    doubles::ScriptedPrintDialog m_printDialog;
    ScopedSeam<PrintDialog> m_printSeam{m_printDialog};
    QTemporaryDir m_out;
};

QStringList itemsOf(const ComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->listCount(); ++i)
        items << list->list(i);
    return items;
}

// --- the window, its pages and lists ---------------------------------------------------

TEST_F(TorihoScreen, opensOnPageOneWithTheListsAndTurnsToPageTwo)
{
    const auto &ui = open(named()).controls();
    EXPECT_EQ(form().windowTitle(), u"取扱者報告書"_s);
    EXPECT_EQ(ui.txtContractor->text(), u"株式会社つばさ工業"_s);
    EXPECT_FALSE(ui.txtContractor->isEnabled());
    EXPECT_EQ(ui.lblPage->text(), u"1 / 2"_s);
    EXPECT_FALSE(ui.btnPrevious->isEnabled());
    EXPECT_TRUE(ui.Frame1[0]->isVisible());
    EXPECT_FALSE(ui.Frame1[1]->isVisible());
    // The switched boxes start off; the founding date waits for an era.
    for (QWidget *w : std::initializer_list<QWidget *>{ui.txtContactTypeEtc, ui.txtContractorOfficeCheckEtc,
                                                       ui.txtContractorCorpYear, ui.txtSignaturePusposeEtc,
                                                       ui.txtHuhoEtc, box(u"txtJOthersIsOwner1"_s)})
        EXPECT_FALSE(switchedOn(w)) << w->objectName().toStdString();
    // Every list has its empty first item; その他 and 令和 stand where the rules look for them.
    EXPECT_EQ(itemsOf(ui.cbContractorCorpNengo), (QStringList{{}, u"大正"_s, u"昭和"_s, u"平成"_s, u"令和"_s}));
    EXPECT_EQ(ui.cbApplicationRoute->list(8), u"その他"_s);
    EXPECT_EQ(ui.cbContractorOfficeCheck->list(5), u"その他"_s);
    EXPECT_EQ(ui.cbSignaturePuspose->list(3), u"その他"_s);
    EXPECT_EQ(ui.cbDicisionStandard->list(5), u"その他"_s);
    EXPECT_EQ(ui.cbBisinessOwnerCheck->list(5), u"その他"_s);
    // Eight items give the positions 0 to 7, which is why a stored "8" counts as out of range in
    // the restore test below.
    EXPECT_EQ(ui.cbFATCA->listCount(), 8);
    EXPECT_EQ(ui.cbInsuredRange->listIndex(), 0);
    EXPECT_TRUE(saveScreenshot(&form(), plenora::testing::docsScreenshot(QStringLiteral("quorin-toriho-1.png"))));

    click(ui.btnNext);
    EXPECT_EQ(form().page(), 1);
    EXPECT_EQ(ui.lblPage->text(), u"2 / 2"_s);
    EXPECT_FALSE(ui.btnNext->isEnabled());
    EXPECT_TRUE(ui.Frame1[1]->isVisible());
    // The page turned away is disabled as well as hidden, so isEnabled is false for every box on
    // it. Tests that ask about a box's own switch use switchedOn for that reason.
    EXPECT_FALSE(ui.Frame1[0]->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), ui.txtEmployeeCount);
    click(ui.chkOthersIsYes);
    ui.cbFATCA->setListIndex(3);
    EXPECT_TRUE(saveScreenshot(&form(), plenora::testing::docsScreenshot(QStringLiteral("quorin-toriho-2.png"))));
    click(ui.btnPrevious);
    EXPECT_EQ(form().page(), 0);
    EXPECT_EQ(QApplication::focusWidget(), ui.cbInsuredRange);
}

// --- the number boxes --------------------------------------------------------------------

struct RangeCase
{
    const char *name;
    const char16_t *box;
    const char16_t *typed;
    // When false, the box must also end up empty.
    bool leaves; // the text stays and the focus goes
};

void PrintTo(const RangeCase &c, std::ostream *os) { *os << c.name; }

// clang-format off
const RangeCase RangeCases[] = {
    {"emptyPasses", u"txtInsuredCount", u"", true},
    {"letterRefused", u"txtInsuredCount", u"12a", false},
    {"blankRefused", u"txtInsuredCount", u" ", false},
    {"minusRefused", u"txtContractorCapital", u"-1", false},
    {"countAtItsTop", u"txtInsuredCount", u"999", true},
    {"docCodeFive", u"txtRefDocCode", u"5", true},
    {"docCodeSix", u"txtRefDocCode", u"6", false},
    {"accountYearZero", u"txtContractorAccountYY", u"0", false},
    {"turnoverSixDigits", u"txtContractorAccountAmount", u"999999", true},
    {"leadingZerosKept", u"txtContractorBenefitAmount", u"00042", true},
};
// clang-format on

class TorihoRanges : public TorihoScreen, public testing::WithParamInterface<RangeCase>
{
};

// Accepted text stays exactly as typed, so "00042" keeps its zeros. Refused text is cleared and
// the focus held: txtRefDocCode takes "5" and lets the focus go, but for "6" the box is empty and
// still focused.
TEST_P(TorihoRanges, checkTheBoxWhenTheFocusLeavesIt)
{
    const RangeCase &c = GetParam();
    open(named());
    TextBox *target = box(QString::fromUtf16(c.box));
    EXPECT_EQ(typeAndLeave(target, QString::fromUtf16(c.typed)), c.leaves);
    EXPECT_EQ(target->text(), c.leaves ? QString::fromUtf16(c.typed) : QString());
}

INSTANTIATE_TEST_SUITE_P(Cases, TorihoRanges, testing::ValuesIn(RangeCases), plenora::testing::CaseName());

TEST_F(TorihoScreen, otherInsurerAmountsOpenWithYesAndTakeTheirRanges)
{
    const auto &ui = open(named()).controls();
    click(ui.btnNext);
    click(ui.chkOthersIsYes);
    // This box can take typing only after はい has been ticked on page two, hence the two clicks
    // before it.
    EXPECT_FALSE(typeAndLeave(box(u"txtEnterHospitalAmount4"_s), u"-5"_s));
    EXPECT_TRUE(typeAndLeave(box(u"txtLlifeInsuranceAmount2"_s), u"99999"_s));
    // いいえ unticks はい and closes the table; unticking いいえ leaves it closed.
    click(ui.chkOthersIsNo);
    EXPECT_EQ(ui.chkOthersIsYes->value(), 0);
    EXPECT_FALSE(box(u"txtLlifeInsuranceAmount2"_s)->isEnabled());
    click(ui.chkOthersIsNo);
    EXPECT_FALSE(box(u"txtJOthersIsDirector2"_s)->isEnabled());
    // Closing the table switches its boxes off but does not clear them, so the amount entered
    // earlier is still there.
    EXPECT_EQ(box(u"txtLlifeInsuranceAmount2"_s)->text(), u"99999"_s);
}

// --- the interview date ------------------------------------------------------------------

TEST_F(TorihoScreen, interviewDateKeepsTheTwentyNinthOfFebruaryInLeapReiwaYearsOnly)
{
    const auto &ui = open(named()).controls();
    // 令和6 is 2024, a leap year; 令和5 is 2023.
    ui.txtInterviewMM->setText(u"2"_s);
    // setText fills the boxes without leaving them, so the date is first checked when the year box
    // is left below.
    ui.txtInterviewDD->setText(u"29"_s);
    EXPECT_TRUE(typeAndLeave(ui.txtInterviewYY, u"6"_s));
    EXPECT_EQ(ui.txtInterviewDD->text(), u"29"_s);
    // The year is accepted and the focus moves on; the part that no longer fits, the day, is the
    // one emptied.
    EXPECT_TRUE(typeAndLeave(ui.txtInterviewYY, u"5"_s));
    EXPECT_EQ(ui.txtInterviewDD->text(), QString());
    // The day box itself: 29 refused in 令和5, kept in 令和6.
    EXPECT_FALSE(typeAndLeave(ui.txtInterviewDD, u"29"_s));
    // The year is changed from code while the refused day box still holds the focus, so the next
    // attempt differs only in the year.
    ui.txtInterviewYY->setText(u"6"_s);
    EXPECT_TRUE(typeAndLeave(ui.txtInterviewDD, u"29"_s));
}

// The month decides two things when it is left: whether the day still fits, and where the focus
// ends up. A valid month with an impossible day sends the focus to the day; an empty or impossible
// month keeps it.
TEST_F(TorihoScreen, leavingTheMonthChecksTheDayAndMovesOrHoldsTheFocus)
{
    const auto &ui = open(named()).controls();
    // Month 4 has no day 31: the day is emptied and the focus goes to the day box.
    ui.txtInterviewDD->setText(u"31"_s);
    EXPECT_TRUE(typeAndLeave(ui.txtInterviewMM, u"4"_s));
    EXPECT_EQ(ui.txtInterviewDD->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), ui.txtInterviewDD);
    // Emptying the month empties a filled day and holds the focus in the month.
    ui.txtInterviewDD->setText(u"10"_s);
    // The month holds 4 from the step before, so this really empties a filled box.
    EXPECT_FALSE(typeAndLeave(ui.txtInterviewMM, QString()));
    EXPECT_EQ(ui.txtInterviewDD->text(), QString());
    // Month 13 with day 10: both emptied, the focus held.
    ui.txtInterviewDD->setText(u"10"_s);
    EXPECT_FALSE(typeAndLeave(ui.txtInterviewMM, u"13"_s));
    EXPECT_EQ(ui.txtInterviewMM->text(), QString());
    EXPECT_EQ(ui.txtInterviewDD->text(), QString());
    // Day 31 while the month is empty stays.
    EXPECT_TRUE(typeAndLeave(ui.txtInterviewDD, u"31"_s));
    // With no month there is no month length to compare with, so even 31 passes.
    EXPECT_EQ(ui.txtInterviewDD->text(), u"31"_s);
}

// --- the founding date ---------------------------------------------------------------------

struct FoundingCase
{
    const char *name;
    // Position in the era list: 0 is the empty item, 1 大正, 2 昭和, 3 平成 and 4 令和.
    int era;
    const char16_t *year;
    const char16_t *month;
    // At most one of the two is emptied. A year outside the era goes and the month stays: 昭和65
    // with month 2 leaves "" and "2". A year inside it stays and a month outside the era goes:
    // 昭和64 ended in January, so month 2 leaves "64" and "". For 令和 the limit is the clock: 令和8 is
    // 2026, so month 12 passes and year 9 does not.
    const char16_t *yearKept;
    const char16_t *monthKept;
};

void PrintTo(const FoundingCase &c, std::ostream *os) { *os << c.name; }

// clang-format off
const FoundingCase FoundingCases[] = {
    {"taishoFirstYearBeforeJuly", 1, u"1", u"6", u"1", u""},
    {"taishoFirstYearJuly", 1, u"1", u"7", u"1", u"7"},
    {"taishoSixteen", 1, u"16", u"1", u"", u"1"},
    {"showaLastYearFebruary", 2, u"64", u"2", u"64", u""},
    {"showaSixtyFive", 2, u"65", u"2", u"", u"2"},
    {"showaFirstYearNovember", 2, u"1", u"11", u"1", u""},
    {"heiseiThirtyOneApril", 3, u"31", u"4", u"31", u"4"},
    {"heiseiThirtyOneMay", 3, u"31", u"5", u"31", u""},
    {"heiseiThirtyTwo", 3, u"32", u"1", u"", u"1"},
    {"reiwaFirstYearApril", 4, u"1", u"4", u"1", u""},
    {"reiwaTodaysMonth", 4, u"8", u"12", u"8", u"12"},
    {"reiwaNextYear", 4, u"9", u"1", u"", u"1"},
    {"noEraNoRule", 0, u"99", u"12", u"99", u"12"},
};
// clang-format on

class TorihoFounding : public TorihoScreen, public testing::WithParamInterface<FoundingCase>
{
};

TEST_P(TorihoFounding, emptiesTheYearOrTheMonthOutsideTheEra)
{
    const FoundingCase &c = GetParam();
    const auto &ui = open(named()).controls();
    // Boxes filled with the era chosen afterwards: the choice runs the check.
    ui.cbContractorCorpNengo->setListIndex(c.era == 0 ? 1 : c.era);
    ui.txtContractorCorpYear->setText(QString::fromUtf16(c.year));
    ui.txtContractorCorpMonth->setText(QString::fromUtf16(c.month));
    ui.cbContractorCorpNengo->setListIndex(c.era);
    EXPECT_EQ(ui.txtContractorCorpYear->text(), QString::fromUtf16(c.yearKept));
    EXPECT_EQ(ui.txtContractorCorpMonth->text(), QString::fromUtf16(c.monthKept));
    // The empty era item switches the boxes off and keeps their texts.
    EXPECT_EQ(ui.txtContractorCorpYear->isEnabled(), c.era != 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TorihoFounding, testing::ValuesIn(FoundingCases), plenora::testing::CaseName());

// The suite above reaches the check through the era list; here it is reached by leaving the year
// box. 昭和64 is a valid year, so the focus leaves, and only February is emptied.
TEST_F(TorihoScreen, leavingTheFoundingYearRunsTheEraCheck)
{
    const auto &ui = open(named()).controls();
    ui.cbContractorCorpNengo->setListIndex(2);
    ui.txtContractorCorpMonth->setText(u"2"_s);
    EXPECT_TRUE(typeAndLeave(ui.txtContractorCorpYear, u"64"_s));
    EXPECT_EQ(ui.txtContractorCorpMonth->text(), QString());
}

// --- the switched free texts and saving -----------------------------------------------------

TEST_F(TorihoScreen, aSwitchedOffFreeTextIsSavedEmptyThoughTheBoxStillShowsIt)
{
    auto report = named();
    const auto &ui = open(report).controls();
    click(ui.chkContactType1No);
    ASSERT_TRUE(ui.txtContactTypeEtc->isEnabled());
    ui.txtContactTypeEtc->setText(u"代表者不在のため"_s);
    // Item 2 is not その他, so once the tick is taken away again nothing keeps the free text open.
    // With item 8 the box would stay enabled.
    ui.cbApplicationRoute->setListIndex(2);
    click(ui.chkContactType1No);
    EXPECT_FALSE(ui.txtContactTypeEtc->isEnabled());
    // Saving looks at whether the box is switched on, not at the text it shows: the report gets an
    // empty string while the screen keeps the words.
    form().SaveTorihoData(*report);
    EXPECT_EQ(report->txtContactTypeEtc, QString());
    EXPECT_EQ(ui.txtContactTypeEtc->text(), u"代表者不在のため"_s);

    // その他 alone opens it, with both questions unanswered, and its text is kept.
    ui.cbApplicationRoute->setListIndex(8);
    EXPECT_TRUE(ui.txtContactTypeEtc->isEnabled());
    form().SaveTorihoData(*report);
    // The text was not typed again. It had stayed in the disabled box, so reopening the box is
    // enough for it to be saved.
    EXPECT_EQ(report->txtContactTypeEtc, u"代表者不在のため"_s);
    ui.cbApplicationRoute->setListIndex(1);
    EXPECT_FALSE(ui.txtContactTypeEtc->isEnabled());

    // The other rules: office その他, purpose その他 through any of its three lists, はい of item 15.
    ui.cbContractorOfficeCheck->setListIndex(5);
    EXPECT_TRUE(ui.txtContractorOfficeCheckEtc->isEnabled());
    ui.cbDicisionStandard->setListIndex(5);
    EXPECT_TRUE(switchedOn(ui.txtSignaturePusposeEtc));
    // Item 4, the neighbour of その他, closes the box again, which shows that the rule depends on the
    // exact position 5.
    ui.cbDicisionStandard->setListIndex(4);
    EXPECT_FALSE(switchedOn(ui.txtSignaturePusposeEtc));
    // Set from code and not clicked, so the page need not be turned for the rule to run.
    ui.chkNensyu5OverYes->setValue(1);
    EXPECT_TRUE(switchedOn(ui.txtHuhoEtc));
    // The two answers exclude each other: ticking いいえ unticks はい, and the free text closes with
    // it.
    ui.chkNensyu5OverNo->setValue(1);
    EXPECT_EQ(ui.chkNensyu5OverYes->value(), 0);
    EXPECT_FALSE(switchedOn(ui.txtHuhoEtc));
}

TEST_F(TorihoScreen, restoresAndSavesEveryMemberAndTheFatcaPosition)
{
    auto stored = named();
    stored->cbInsuredRange = 2;
    stored->txtInsuredCount = u"25"_s;
    stored->txtInterviewYY = u"8"_s;
    // The flag is set together with the text it opens. A text whose box stays switched off might
    // not come back from a save, and the comparison below would then fail for the wrong reason.
    stored->chkOthersIsYes = true;
    stored->txtJOthersIsOwner1 = u"ミナト生命"_s;
    stored->chkHuhoYes = true;
    stored->txtHuhoEtc = u"役員退職金規程による"_s;
    stored->cbContractorCorpNengo = 4;
    stored->txtContractorCorpYear = u"2"_s;
    // The report stores the list position as text, not the number shown in the item: position 3 is
    // the item that reads "4.W8BEN提出".
    stored->txtFATCA = u"3"_s;
    const auto &ui = open(stored).controls();
    EXPECT_EQ(ui.cbFATCA->text(), u"4.W8BEN提出"_s);
    EXPECT_TRUE(switchedOn(box(u"txtJOthersIsOwner1"_s)));
    EXPECT_TRUE(switchedOn(ui.txtHuhoEtc));
    EXPECT_TRUE(ui.txtContractorCorpYear->isEnabled());
    // A fresh object is saved into, so every value that matches the stored report must have
    // travelled through the controls.
    CLS_TORIHO saved;
    form().SaveTorihoData(saved);
    EXPECT_EQ(saved, *stored);

    // A stored FATCA text that is no position of the list shows the empty item.
    for (const QString &odd : {QString(), u"8"_s, u"-1"_s, u"abc"_s}) {
        // Covers no text, the first position past the end, a negative number and text that is no
        // number. Restoring runs on the open screen, without loading it again.
        stored->txtFATCA = odd;
        form().RestoreTorihoData(*stored);
        EXPECT_EQ(ui.cbFATCA->listIndex(), 0) << odd.toStdString();
    }
}

// --- clear, close, print and copy -----------------------------------------------------------

TEST_F(TorihoScreen, clearPutsANewReportWithTheContractorIntoThisScreenOnly)
{
    auto report = named();
    report->txtInsuredCount = u"12"_s;
    const auto &ui = open(report).controls();
    click(ui.btnNext);
    // The answer is queued before the click because the question is asked and answered while the
    // click is being handled.
    m_messages.addAnswer(MsgAnswer::Cancel);
    click(ui.btnClear);
    // After Cancel the screen still holds the very same object, not an equal copy.
    EXPECT_EQ(form().report(), report);
    m_messages.addAnswer(MsgAnswer::OK);
    click(ui.btnClear);
    EXPECT_EQ(m_messages.last().text, u"入力内容をクリアします。\nよろしいですか？"_s);
    EXPECT_EQ(m_messages.last().title, u"一括契約取扱者報告書入力"_s);
    ASSERT_NE(form().report(), report);
    EXPECT_EQ(form().page(), 1);
    EXPECT_EQ(box(u"txtInsuredCount"_s)->text(), QString());
    // Clearing swaps the screen's report for another object and leaves the old one as it was, so
    // whoever else holds it still sees the 12.
    EXPECT_EQ(report->txtInsuredCount, u"12"_s);
    CLS_TORIHO expected;
    expected.txtContractor = u"株式会社つばさ工業"_s;
    // A saved report is not quite a new one: saving writes the position of the empty FATCA item,
    // "0", where a new report has no text.
    expected.txtFATCA = u"0"_s;
    CLS_TORIHO fresh;
    form().SaveTorihoData(fresh);
    EXPECT_EQ(fresh, expected);
}

// The order under test is confirmation, print dialog, saving into the report, work file, job,
// completion message. The cancelled first round shows that nothing after the dialog happens
// without an answer from it.
TEST_F(TorihoScreen, printSavesAfterTheDialogAndSendsOneJobWithTheFatcaCode)
{
    platform::excel::testing::ScopedFakeRenderer renderer;
    // Sends the run through the print dialog, for which a cancel and then an answer are queued
    // below.
    session().g_PrintDlg = true;
    platform::print::PrinterSettings printer;
    printer.deviceName = u"Office-Printer"_s;
    m_printers.addPrinter(printer);
    m_printDialog.setPrinters({printer.deviceName});
    auto report = named();
    const auto &ui = open(report).controls();
    ui.cbFATCA->setListIndex(3);

    // A cancelled print dialog writes nothing into the report and makes no work file.
    m_messages.addAnswer(MsgAnswer::OK);
    m_printDialog.addCancel();
    click(ui.btnPrint);
    EXPECT_EQ(report->txtFATCA, QString());
    EXPECT_FALSE(QFileInfo::exists(torihoWorkFile()));

    m_messages.addAnswer(MsgAnswer::OK);
    // The 3 is the number of copies and must arrive unchanged in the recorded job.
    m_printDialog.addAnswer({printer.deviceName, 3, false});
    click(ui.btnPrint);
    EXPECT_EQ(report->txtFATCA, u"3"_s);
    ASSERT_EQ(m_sink.jobs().size(), 1u);
    EXPECT_EQ(m_sink.jobs()[0].job.printer, u"Office-Printer"_s);
    EXPECT_EQ(m_sink.jobs()[0].job.copies, 3);
    EXPECT_EQ(m_messages.shown()[0].text, u"一括契約取扱者報告書を印刷します。\nよろしいですか？"_s);
    EXPECT_EQ(m_messages.shown()[0].title, u"印刷用紙の確認"_s);
    EXPECT_EQ(m_messages.last().text, u"一括契約取扱者報告書を出力しました。"_s);
    EXPECT_EQ(m_messages.last().title, u"一括契約取扱者報告書出力完了"_s);
    const auto sheets = batchtest::BatchInstallation::read(torihoWorkFile(), platform::settings::workbookPassword());
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].name, u"一括契約取扱者報告書"_s);
    EXPECT_TRUE(sheets[0].protectedContents);
    // The sheet gets the number shown in the list and the report the position, one lower: item
    // "4.W8BEN提出" is "3" in the report and "4" in the cell.
    EXPECT_EQ(sheets[0].text.value(u"txtFATCA"_s), u"4"_s);
    EXPECT_EQ(sheets[0].text.value(u"txtContractor"_s), u"株式会社つばさ工業"_s);
}

// Printed through a print system of the test's own by the real spreadsheet
// application: the report reaches the default queue as LibreOffice renders
// the work file; once the print service is stopped, the box says so.
class TorihoPrintClient : public TorihoScreen
{
protected:
    void SetUp() override
    {
        TorihoScreen::SetUp();
        if (!platform::excel::testing::realClientsInstalled() || !platform::print::testing::PrivateCups::installed())
            GTEST_SKIP() << "LibreOffice, pdftotext, msoffcrypto or cupsd missing (./go setup installs them)";
        // Takes out the recording sink that the base fixture installed, so that jobs go to the
        // print system and not into memory.
        m_realSink = platform::print::replacePrintSink(nullptr);
    }
    void TearDown() override
    {
        // The sink goes back before the base fixture cleans up and before its guard is destroyed,
        // so that the guard finds the sink it installed.
        platform::print::replacePrintSink(m_realSink);
        TorihoScreen::TearDown();
    }
    // Keeps what replacePrintSink handed back in SetUp, so that TearDown can restore it. It stays
    // null when the test is skipped before the exchange.
    platform::print::PrintSink *m_realSink = nullptr;
    platform::excel::testing::ScopedRenderTimeout busyMachine;
};

TEST_F(TorihoPrintClient, theReportReachesTheQueue_andAStoppedPrintServiceIsSaid)
{
    // The print system must be running before the first print. Being local to the test, it can be
    // stopped halfway without touching the machine's own printing.
    platform::print::testing::PrivateCups cups;
    ASSERT_TRUE(cups.start()) << cups.error().toStdString();
    const auto &ui = open(named()).controls();
    m_messages.addAnswer(MsgAnswer::OK);
    click(ui.btnPrint);
    EXPECT_EQ(m_messages.last().text, u"一括契約取扱者報告書を出力しました。"_s);
    ASSERT_TRUE(cups.waitForJobs(1)) << cups.log().toStdString();
    const QString printed = cups.documentText(cups.jobs().front());
    // Text extracted from a document can have blanks between characters, so they are dropped
    // before the search. A copy is used because remove changes the string and the untouched text
    // is compared next.
    EXPECT_TRUE(QString(printed).remove(u' ').contains(u"株式会社つばさ工業"_s));
    EXPECT_EQ(printed,
              platform::excel::testing::renderedText(torihoWorkFile(), platform::settings::workbookPassword()));

    // The same screen prints again with the service gone. The first confirmation has been used up,
    // so a new answer is queued.
    cups.stop();
    m_messages.addAnswer(MsgAnswer::OK);
    click(ui.btnPrint);
    EXPECT_EQ(m_messages.last().text,
              u"一括契約取扱者報告書の出力に失敗しました。\n"_s
                  + platform::print::describe(platform::print::OutputFailure::PrintServiceDown));
}

// The same key has two meanings: with Shift it types into the focused box, with Ctrl or Alt it
// exports a copy. The test keeps the focus in a text box throughout, where the two could be
// confused.
TEST_F(TorihoScreen, ctrlEOnPageTwoCopiesTheReportAndShiftETypes)
{
    auto report = named();
    const auto &ui = open(report).controls();
    click(ui.btnNext);
    click(ui.chkOthersIsYes);
    TextBox *name = box(u"txtJOthersIsOwner1"_s);
    name->setFocus();
    QTest::keyClick(name, 'E', Qt::ShiftModifier);
    EXPECT_EQ(name->text(), u"E"_s);
    EXPECT_TRUE(m_save.requests().empty());

    const QString target = m_out.filePath(u"report.xlsx"_s);
    m_save.addAnswer(target);
    QTest::keyClick(name, Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(m_save.requests().size(), 1u);
    EXPECT_EQ(m_save.requests()[0].fileName, u"20261216_一括契約取扱者報告書.xlsx"_s);
    // Still a single "E": the shortcut did not also type into the box.
    EXPECT_EQ(name->text(), u"E"_s);
    // Exporting first saves the screen into the report, so text just typed is in both the report
    // and the copy.
    EXPECT_EQ(report->txtJOthersIsOwner1, u"E"_s);
    EXPECT_EQ(m_messages.last().text, u"一括契約取扱者報告書を出力しました。"_s);
    const auto sheets = batchtest::BatchInstallation::read(target, platform::settings::workbookPassword());
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].text.value(u"txtJOthersIsOwner1"_s), u"E"_s);

    // A copy that cannot be written fails with the message; the work file is rebuilt all the same.
    QFile::remove(torihoWorkFile());
    m_save.addAnswer(m_out.filePath(u"no-such-folder/report.xlsx"_s));
    QTest::keyClick(name, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(m_messages.last().text, u"一括契約取扱者報告書の出力に失敗しました。\n"_s
                                          + platform::print::describe(platform::print::OutputFailure::WriteFailed));
    EXPECT_EQ(m_messages.last().title, u"一括契約取扱者報告書出力エラー"_s);
    EXPECT_TRUE(QFileInfo::exists(torihoWorkFile()));
    // A cancelled save dialog ends silently.
    const std::size_t shown = m_messages.count();
    m_save.addAnswer(QString());
    QTest::keyClick(name, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(m_messages.count(), shown);
}

// A link planted in the place of the work file or of the copy is never
// written through: the file it names stays as it was and the failure names
// the file left alone.
TEST_F(TorihoScreen, aLinkInThePlaceOfTheWorkFileOrTheCopyIsNeverFollowedAndNamed)
{
    platform::excel::testing::ScopedFakeRenderer renderer;
    QTemporaryDir outsideDir;
    const QString outside = outsideDir.filePath(u"theirs.xlsx"_s);
    // Opens the file anew on each call. If it cannot be opened the result is empty, so a vanished
    // file fails the comparison too.
    const auto theirs = [&] {
        QFile file(outside);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("their own workbook\n");
    }
    const auto &ui = open(named()).controls();
    const QString copy = m_out.filePath(u"report.xlsx"_s);
    // Both rounds export to the same target. In the first the work file is the link; in the second
    // its place is free again, so the export gets as far as the copy and has to stop there.
    for (const QString &place : {torihoWorkFile(), copy}) {
        SCOPED_TRACE(place.toStdString());
        QFile::remove(place);
        ASSERT_TRUE(QFile::link(outside, place));
        m_save.addAnswer(copy);
        // The shortcut is sent to a button this time, so it does not depend on a text box having
        // the focus.
        ui.btnPrint->setFocus();
        QTest::keyClick(ui.btnPrint, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(m_messages.last().text,
                  u"一括契約取扱者報告書の出力に失敗しました。\n"_s
                      + platform::print::describe(platform::print::OutputFailure::NotRegularFile) + u'\n' + place);
        EXPECT_EQ(theirs(), QByteArray("their own workbook\n"));
        EXPECT_TRUE(QFileInfo(place).isSymLink());
        // Removes the link itself and not the file it names, which clears the place for the next
        // round.
        QFile::remove(place);
    }
}

// --- the hand-back through the representative screens of every kind -----------------------

struct KindCase
{
    const char *name;
    const char16_t *kind;
};

void PrintTo(const KindCase &c, std::ostream *os) { *os << c.name; }

const KindCase KindCases[] = {{"WT2", u"WT2"}, {"WS2", u"WS2"}, {"WU1", u"WU1"}, {"CS3", u"CS3"},
                              {"DI2", u"DI2"}, {"WV2", u"WV2"}, {"TF1", u"TF1"}};

class TorihoHandBack : public TorihoScreen, public testing::WithParamInterface<KindCase>
{
protected:
    // The base SetUp is not called, so no kind is chosen here and each test must call useKind. The
    // registries are shared by the whole process and are emptied first, so nothing registered by
    // an earlier test remains.
    void SetUp() override
    {
        QuorinKinds::clear();
        registerRepresentativeWriters();
        registerRepresentativeScreens();
        QuorinDoors::clear();
        registerHandlingReport();
    }
    void TearDown() override
    {
        QuorinDoors::clear();
        QuorinKinds::clear();
        TorihoScreen::TearDown();
    }
    doubles::RecordingProcessExit m_exit;
    ScopedSeam<ProcessExit> m_exitSeam{m_exit};
    doubles::RecordingProcessLauncher m_launcher;
    ScopedSeam<ProcessLauncher> m_launcherSeam{m_launcher};
};

TEST_P(TorihoHandBack, aClearThenACloseHandsTheNewReportToTheScreenOfTheKind)
{
    const QString kind = QString::fromUtf16(GetParam().kind);
    const QString ini = m_fx.installation().otherFile(u"APPMULTIPLE.ini"_s);
    // The hand-over file has to be written before F_GetAppMultipleIni reads it, and the session's
    // bag filled by setInitInfo before the screen loads and takes its report from there.
    fixture::writeHandOver(ini, m_fx.installation().root(), kind);
    ASSERT_TRUE(F_GetAppMultipleIni());
    m_fx.useKind(kind);
    ASSERT_TRUE(makeRepresentativeWriter(kind)->setInitInfo(session().g_Bag));
    // Holding this pointer keeps the old report alive after the session has moved to a new one, so
    // both can be compared at the end.
    const std::shared_ptr<CLS_TORIHO> before = session().g_Bag->cTor();
    before->txtContractor = u"株式会社つばさ工業"_s;
    before->txtInsuredCount = u"40"_s;

    RepresentativeScreen screen(*screenKindOf(kind));
    screen.load();
    screen.show();
    m_messages.addAnswer(MsgAnswer::OK);
    // Clicking btnToriho does not return until the report screen is closed. The steps are
    // therefore queued beforehand and run from the event loop of the open screen; btnBack at their
    // end is what lets the click return.
    QTimer::singleShot(0, [] {
        const auto &ui = form().controls();
        ui.btnClear->click();
        ui.btnNext->click();
        box(u"txtEmployeeCount"_s)->setText(u"120"_s);
        ui.btnBack->click();
    });
    screen.controls().btnToriho->click();
    ASSERT_TRUE(screen.SaveAll());
    const std::shared_ptr<CLS_TORIHO> after = session().g_Bag->cTor();
    ASSERT_NE(after, before);
    // The screen put its contractor's name into its report before opening; the clear kept it.
    EXPECT_EQ(after->txtContractor, before->txtContractor);
    EXPECT_EQ(after->txtEmployeeCount, u"120"_s);
    // The 40 entered earlier is gone from the new report, while the old object, checked next,
    // still has it.
    EXPECT_EQ(after->txtInsuredCount, QString());
    EXPECT_EQ(before->txtInsuredCount, u"40"_s);
    EXPECT_FALSE(form().isLoaded());
    EXPECT_EQ(form().report(), nullptr);
}

// The report entered before a 全ページリセット of the representative screen is
// the one that 取扱者報告書作成 opens again, and the one that is saved.
TEST_P(TorihoHandBack, aReportEnteredBeforeAResetIsReopenedAndSaved)
{
    const QString kind = QString::fromUtf16(GetParam().kind);
    fixture::writeHandOver(m_fx.installation().otherFile(u"APPMULTIPLE.ini"_s), m_fx.installation().root(), kind);
    ASSERT_TRUE(F_GetAppMultipleIni());
    m_fx.useKind(kind);
    ASSERT_TRUE(makeRepresentativeWriter(kind)->setInitInfo(session().g_Bag));

    RepresentativeScreen screen(*screenKindOf(kind));
    screen.load();
    screen.show();
    QTimer::singleShot(0, [] {
        // The count is typed by key and the box left, so it passes the range check as an
        // operator's entry would before the screen is closed.
        EXPECT_TRUE(typeAndLeave(box(u"txtInsuredCount"_s), u"40"_s));
        form().controls().btnBack->click();
    });
    screen.controls().btnToriho->click();
    m_messages.addAnswer(MsgAnswer::OK);
    screen.controls().btnClear->click();
    // The question of the reset is the only box so far, so entering the report and closing it
    // asked nothing.
    ASSERT_EQ(m_messages.shown().size(), 1u);
    QString reopened;
    // The text is read while the screen is open, before btnBack closes it. The captured variable
    // outlives the callback because the click below returns only after it has run.
    QTimer::singleShot(0, [&reopened] {
        reopened = box(u"txtInsuredCount"_s)->text();
        form().controls().btnBack->click();
    });
    screen.controls().btnToriho->click();
    EXPECT_EQ(reopened, u"40"_s);
    ASSERT_TRUE(screen.SaveAll());
    EXPECT_EQ(session().g_Bag->cTor()->txtInsuredCount, u"40"_s);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TorihoHandBack, testing::ValuesIn(KindCases), plenora::testing::CaseName());

} // namespace
