// The form kit's rules, driven by real key and mouse events on a small form.
#include "frmExample.h"
#include "tests/support/WindowMouse.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Seams.h"
#include "platform/ui/Translations.h"
#include "platform/ui/testing/MemoryClipboard.h"
#include "tests/support/CaseName.h"
#include "tests/support/DocsScreenshot.h"
#include "tests/support/LoggedWarnings.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace platform::ui;

namespace {

// Gives an empty string when no widget has the focus, so a comparison with a control's name fails
// instead of reading a null pointer.
QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Does what the window system does when the user clicks the close box.
void clickCloseBox(QWidget *window)
{
    // The event goes to the native window handle, so the window must have been shown before. It is
    // marked spontaneous and passed to notify() directly, because sendEvent() would clear that
    // mark and the close would look like one made by code.
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    qApp->notify(window->windowHandle(), &close);
}

// Runs `act` once a modal window is up (a message box, an inner form).
void whenModalOpens(std::function<void(QWidget *)> act)
{
    // Returns at once and leaves a timer behind. It must therefore be called before the statement
    // that opens the modal window, since that statement blocks and only its inner event loop runs
    // the timer. The look is repeated every 5 ms until a visible modal window is found; then `act`
    // runs once.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [poll, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            QTimer::singleShot(5, *poll);
            return;
        }
        act(modal);
    };
    QTimer::singleShot(0, *poll);
}

// Shows a fresh frmExample for each test, active and with the focus in txtYubin. Tests act on it
// through events and then read form->log, where the form's handlers write their entries in the
// order they ran.
class FormKit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<frmExample>();
        form->showModeless();
        // Key events and focus changes need an active window. A failed wait ends the set-up here,
        // and GoogleTest then skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        giveFocus(form->txtYubin);
    }

    // Puts the focus somewhere as a starting point, not as part of what is tested. Pending events
    // are run before the log is cleared, so that focus entries arriving late are thrown away too.
    void giveFocus(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        form->log.clear();
    }

    std::unique_ptr<frmExample> form;
};

// Ways of leaving the postal box for another control.
struct LeaveCase
{
    // The suffix of the test's name, also printed by PrintTo in place of the unprintable function.
    const char *name;
    // Called twice in one test, first while the check fails and again after it has emptied the
    // box, so it must work from the postal box both times.
    std::function<void(frmExample &)> leave;
    const char *focusWhenPassed;
    // What the move itself does once allowed ("" when nothing).
    const char *actionWhenPassed;
    friend void PrintTo(const LeaveCase &c, std::ostream *os) { *os << c.name; }
};

// Joins the shown form of FormKit with a LeaveCase parameter, so that one test body runs for each
// way of leaving the box.
class LeavingACheckedBox : public FormKit, public ::testing::WithParamInterface<LeaveCase>
{
};

} // namespace

// The entry "12" fails the check. Leaving then logs Validate alone: no LostFocus, no GotFocus and
// no Click of the button aimed at. The failing check empties the box, so the second attempt passes
// and logs Validate, LostFocus, GotFocus and, for a button, its Click, in that order.
TEST_P(LeavingACheckedBox, failingCheckKeepsTheFocusAndCancelsTheActionThenAPassingOneLetsItGo)
{
    const LeaveCase &c = GetParam();
    QTest::keyClicks(form->txtYubin, QStringLiteral("12"));
    c.leave(*form);
    QTest::qWait(250); // a mnemonic clicks after a short animation
    EXPECT_EQ(form->log, QStringList{QStringLiteral("Validate:txtYubin")});
    EXPECT_EQ(focusName(), QStringLiteral("txtYubin"));
    EXPECT_TRUE(form->txtYubin->text().isEmpty()) << "the check empties the box";

    // Emptied, the box lets the focus go at the next attempt.
    form->log.clear();
    // The same move again. A mnemonic's Click arrives late, so the test waits for as many entries
    // as it expects, for 5 seconds at most, and then compares the whole log so that wrong or extra
    // entries show.
    c.leave(*form);
    QStringList expected{QStringLiteral("Validate:txtYubin"), QStringLiteral("LostFocus:txtYubin"),
                         QStringLiteral("GotFocus:") + QLatin1String(c.focusWhenPassed)};
    if (*c.actionWhenPassed)
        expected << QString::fromLatin1(c.actionWhenPassed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->log.size() >= expected.size(); }, 5000));
    EXPECT_EQ(form->log, expected);
    EXPECT_EQ(focusName(), QLatin1String(c.focusWhenPassed));
}

// Tab goes on to txtName and Shift+Tab back to optFemale. Only the two moves that press btnNext
// carry an action; the others end with the GotFocus of the new control.
INSTANTIATE_TEST_SUITE_P(
    Moves, LeavingACheckedBox,
    ::testing::Values(LeaveCase{"mouseClickOnAButton",
                                [](frmExample &f) { windowMouse::click(f.btnNext, Qt::LeftButton); }, "btnNext",
                                "Click:btnNext"},
                      LeaveCase{"mouseClickIntoAnotherBox",
                                [](frmExample &f) { windowMouse::click(f.txtName, Qt::LeftButton); }, "txtName", ""},
                      LeaveCase{"mnemonicOfAButton",
                                [](frmExample &f) { QTest::keyClick(f.txtYubin, Qt::Key_N, Qt::AltModifier); },
                                "btnNext", "Click:btnNext"},
                      LeaveCase{"tab", [](frmExample &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); },
                                "txtName", ""},
                      LeaveCase{"shiftTab",
                                [](frmExample &) {
                                    // Qt delivers Shift+Tab as Key_Backtab with Shift held, so
                                    // that is the key sent here.
                                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                                },
                                "optFemale", ""}),
    [](const ::testing::TestParamInfo<LeaveCase> &p) { return std::string(p.param.name); });

// With "12" in the box any attempt to move the focus would run the check and empty it. That the
// text and the focus stay shows that the click on the label never started a focus change.
TEST_F(FormKit, clickOnALabelRunsItsClickWithoutMovingTheFocusOrCheckingTheBox)
{
    QTest::keyClicks(form->txtYubin, QStringLiteral("12"));
    windowMouse::click(form->lblHelp, Qt::LeftButton);
    EXPECT_EQ(form->log, QStringList{QStringLiteral("Click:lblHelp")});
    EXPECT_EQ(focusName(), QStringLiteral("txtYubin"));
    EXPECT_EQ(form->txtYubin->text(), QStringLiteral("12"));
}

TEST_F(FormKit, checkPassingAValidEntryMovesOnWithoutEmptyingIt)
{
    QTest::keyClicks(form->txtYubin, QStringLiteral("123"));
    // "123" passes the check, so a single Tab is enough and the text stays, unlike "12" above,
    // which is cleared.
    QTest::keyClick(form->txtYubin, Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("txtName"));
    EXPECT_EQ(form->txtYubin->text(), QStringLiteral("123"));
    // GotFocus of the next box selected its whole text.
    form->txtName->setText(QStringLiteral("山田"));
    // Going back by Shift+Tab gives the postal box a new GotFocus, which selects the "123" it
    // kept.
    QTest::keyClick(form->txtName, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->txtYubin->selectedText(), QStringLiteral("123"));
}

TEST_F(FormKit, codeSettingTheTextOrTheFocusRunsNoCheckButLostAndGotFocus)
{
    form->txtYubin->setText(QStringLiteral("1"));
    form->txtName->setText(QStringLiteral("山田太郎"));
    // A focus set by code differs from one moved by the user: LostFocus and GotFocus run, but
    // Validate is not in the log.
    form->txtName->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->log, (QStringList{QStringLiteral("LostFocus:txtYubin"), QStringLiteral("GotFocus:txtName")}));
    EXPECT_EQ(form->txtYubin->text(), QStringLiteral("1"));
    // GotFocus runs for a focus set by code too, selecting the whole text.
    EXPECT_EQ(form->txtName->selectedText(), QStringLiteral("山田太郎"));
}

TEST_F(FormKit, messageBoxOpenedFromAHandlerRunsNoCheckAndNoFocusEvents)
{
    QTest::keyClicks(form->txtYubin, QStringLiteral("12"));
    QString shownText;
    // Arranged before the Enter key is sent, because keyClick does not return until the message
    // box has been answered. The reference to shownText stays good for the same reason.
    whenModalOpens([&](QWidget *modal) {
        // If some other modal window came up, shownText stays empty and the comparison below
        // fails. Escape is sent either way, to end the wait.
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            shownText = box->text();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    // Enter in the box: its KeyUp asks through a real message box.
    QTest::keyClick(form->txtYubin, Qt::Key_Return);
    // The desktop gives the form back its activation after the box.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownText, QStringLiteral("郵便番号を確認しますか？"));
    // The box took the activation from the form and gave it back, yet only the handler's own two
    // entries are logged. A Validate in between would also have emptied the "12".
    EXPECT_EQ(form->log, (QStringList{QStringLiteral("ask"), QStringLiteral("answered")}));
    EXPECT_EQ(focusName(), QStringLiteral("txtYubin"));
    EXPECT_EQ(form->txtYubin->text(), QStringLiteral("12"));
}

// A popup menu takes the keyboard focus for a while, which Qt reports to the box as focus events.
// The kit must not pass these on as LostFocus, GotFocus or Validate, or opening a context menu
// over a half-typed entry would clear it.
TEST_F(FormKit, popupMenuOverABoxIsNoFocusChange)
{
    QTest::keyClicks(form->txtYubin, QStringLiteral("12"));
    QMenu menu;
    menu.addAction(QStringLiteral("コピー"));
    // popup() returns at once, unlike exec(), so the test can wait for the menu, let the events
    // run and close it by itself.
    menu.popup(form->txtYubin->mapToGlobal(QPoint(5, 5)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QCoreApplication::processEvents();
    menu.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->log.isEmpty()) << form->log.join(u',').toStdString();
    EXPECT_EQ(form->txtYubin->text(), QStringLiteral("12"));
}

TEST_F(FormKit, enterInABoxClicksNothingAndEscClosesNothing)
{
    giveFocus(form->txtName);
    QTest::keyClick(form->txtName, Qt::Key_Return);
    QTest::keyClick(form->txtName, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(form->txtName, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // Three keys but one entry: Return logs KeyUp:Enter, as in the default button test, while
    // Enter on the keypad and Escape add nothing. No Click may appear.
    EXPECT_EQ(form->log, QStringList{QStringLiteral("KeyUp:Enter:txtName")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isLoaded());
    EXPECT_TRUE(form->unloadModes.isEmpty());
    // QPushButton turns autoDefault on by itself inside a QDialog, and Enter in a text box would
    // then press a button nobody chose.
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    }
}

// Even with autoDefault off, Return reaches the button that has the focus and clicks it exactly
// once.
TEST_F(FormKit, enterOnAFocusedButtonPressesIt)
{
    giveFocus(form->btnNext);
    QTest::keyClick(form->btnNext, Qt::Key_Return);
    EXPECT_EQ(form->log, QStringList{QStringLiteral("Click:btnNext")});
}

TEST_F(FormKit, defaultAndCancelButtonsActOnlyWhereTheFormAsksForThem)
{
    // Without these two calls Enter and Escape press no button, as the test of plain Enter and
    // Escape above shows.
    form->setDefaultButton(form->btnNext);
    form->setCancelButton(form->btnExit);
    giveFocus(form->txtName);
    QTest::keyClick(form->txtName, Qt::Key_Return);
    QTest::keyClick(form->txtName, Qt::Key_Escape);
    // The default button's Click comes on the key press, so it stands before the KeyUp of the box,
    // which still runs on the release. Escape then adds the Click of the cancel button.
    EXPECT_EQ(form->log, (QStringList{QStringLiteral("Click:btnNext"), QStringLiteral("KeyUp:Enter:txtName"),
                                      QStringLiteral("Click:btnExit")}));
    EXPECT_TRUE(form->isVisible()) << "the cancel button's Click decides; the key closes nothing";
}

namespace {

// One way of bringing text into a box with a limit. The cases show the limits: 12 characters in
// the single-line txtName and 8 in the multi-line txtBiko.
struct LimitCase
{
    const char *name;
    bool multiLine;
    // Set by code before the typing starts. It may be longer than the limit and must then stay
    // whole.
    QString codeText;
    // The user's part, run with the focus in the box and the caret behind the text.
    std::function<void(QWidget *)> type;
    QString expected;
    friend void PrintTo(const LimitCase &c, std::ostream *os) { *os << c.name; }
};

// Runs the shown form of FormKit with each LimitCase; the parameter decides which of the two boxes
// is used.
class TypingLimit : public FormKit, public ::testing::WithParamInterface<LimitCase>
{
};

// Twenty characters of one UTF-16 unit each, longer than either box's limit, so that code can
// overfill both.
const QString twenty = QStringLiteral("一二三四五六七八九十一二三四五六七八九十");

// Opens the box's context menu with a right click, as the user does; the
// menu that pops up, or nullptr.
QMenu *rightClickMenu(QWidget *box)
{
    // A scroll area receives its mouse events on the viewport, not on itself, so a click meant for
    // the multi-line box goes there. A single-line box is no scroll area and is clicked directly.
    auto *area = qobject_cast<QAbstractScrollArea *>(box);
    QWidget *target = area ? area->viewport() : box;
    windowMouse::click(target, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    // Null when the click opened no popup or one that is not a QMenu; callers check for that.
    // Otherwise the wait for exposure lets a key sent next reach the menu.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu)
        (void)QTest::qWaitForWindowExposed(menu);
    return menu;
}

// Chooses an entry of the box's context menu by its mnemonic letter.
void chooseFromMenu(QWidget *box, Qt::Key mnemonic)
{
    QMenu *menu = rightClickMenu(box);
    // A fatal failure leaves only this helper. The calling test goes on, and its own comparison of
    // the text fails as well.
    ASSERT_NE(menu, nullptr) << "no context menu";
    QTest::keyClick(menu, mnemonic);
    QCoreApplication::processEvents();
}

} // namespace

TEST_P(TypingLimit, codeMaySetALongerTextWhileTypingAndPastingStopAtTheLimit)
{
    const LimitCase &c = GetParam();
    // Stands in for the desktop's clipboard, so the pasted text is the same on every machine. It
    // is declared before the guard and so outlives it.
    doubles::MemoryClipboard clipboard(QStringLiteral("ABCDEFGHIJ"));
    ScopedSeam<Clipboard> guard(clipboard);
    // The two boxes are of different types, so both sides are cast to QWidget to give the
    // conditional one type.
    QWidget *box = c.multiLine ? static_cast<QWidget *>(form->txtBiko) : static_cast<QWidget *>(form->txtName);
    if (c.multiLine)
        form->txtBiko->setText(c.codeText);
    else
        form->txtName->setText(c.codeText);
    giveFocus(box);
    // The caret to the end: the focus selected the whole text.
    QTest::keyClick(box, Qt::Key_End, c.multiLine ? Qt::ControlModifier : Qt::NoModifier);
    // Whatever the case does must leave text already present alone and add only what still fits.
    c.type(box);
    EXPECT_EQ(c.multiLine ? form->txtBiko->text() : form->txtName->text(), c.expected);
}

// Room is counted after the selection is removed: Ctrl+A and "xy" turn twenty characters into
// "xy". Backspace leaves 19, still over 12, so further typing is refused. A line break counts as
// one: "abcd", the break and "efg" make 8, and "hij" is dropped. Pasting "ABCDEFGHIJ" behind
// "0123456789" adds "AB". QLineEdit's own limit is 32767 by default, so 40000 characters show that
// it does not cut what code sets.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TypingLimit,
    ::testing::Values(LimitCase{"codeSetsTwentyIntoTwelveAndTypingStops", false, twenty,
                                [](QWidget *b) { QTest::keyClicks(b, QStringLiteral("xyz")); }, twenty},
                      LimitCase{"typingStopsAtTwelve", false, QString(),
                                [](QWidget *b) { QTest::keyClicks(b, QStringLiteral("abcdefghijklmnop")); },
                                QStringLiteral("abcdefghijkl")},
                      LimitCase{"keyboardPasteIsCutToWhatFits", false, QStringLiteral("0123456789"),
                                [](QWidget *b) { QTest::keySequence(b, QKeySequence::Paste); },
                                QStringLiteral("0123456789AB")},
                      LimitCase{"typingOverASelectionReplacesIt", false, twenty,
                                [](QWidget *b) {
                                    // Selects all twenty characters, so the first typed letter
                                    // replaces them and the second is added to it.
                                    QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
                                    QTest::keyClicks(b, QStringLiteral("xy"));
                                },
                                QStringLiteral("xy")},
                      LimitCase{"deletingStillWorksOverTheLimit", false, twenty,
                                [](QWidget *b) {
                                    // Takes the text from 20 to 19 characters. Deleting is allowed
                                    // above the limit, but it makes no room until the text is
                                    // shorter than 12.
                                    QTest::keyClick(b, Qt::Key_Backspace);
                                    QTest::keyClicks(b, QStringLiteral("xy"));
                                },
                                twenty.left(19)},
                      LimitCase{"multiLineCodeSetsTwentyAndTypingStops", true, twenty,
                                [](QWidget *b) {
                                    // The box already holds more than its 8 characters, so neither
                                    // the letters nor the line break of Return may be added.
                                    QTest::keyClicks(b, QStringLiteral("xyz"));
                                    QTest::keyClick(b, Qt::Key_Return);
                                },
                                twenty},
                      LimitCase{"multiLineTypingCountsTheLineBreak", true, QString(),
                                [](QWidget *b) {
                                    // Four characters, then one for the break, leave room for
                                    // three of the six letters that follow.
                                    QTest::keyClicks(b, QStringLiteral("abcd"));
                                    QTest::keyClick(b, Qt::Key_Return);
                                    QTest::keyClicks(b, QStringLiteral("efghij"));
                                },
                                QStringLiteral("abcd\nefg")},
                      LimitCase{"multiLinePasteIsCut", true, QStringLiteral("12345"),
                                [](QWidget *b) { QTest::keySequence(b, QKeySequence::Paste); },
                                QStringLiteral("12345ABC")},
                      LimitCase{"menuPasteReadsTheClipboardSeamAndIsCutToWhatFits", false, QStringLiteral("0123456789"),
                                [](QWidget *b) { chooseFromMenu(b, Qt::Key_P); }, QStringLiteral("0123456789AB")},
                      LimitCase{"multiLineMenuPasteIsCut", true, QStringLiteral("12345"),
                                [](QWidget *b) { chooseFromMenu(b, Qt::Key_P); }, QStringLiteral("12345ABC")},
                      LimitCase{"codeSetsATextBeyondQtsOwnLimitAndKeepsItWhole", false, QString(40000, u'x'),
                                [](QWidget *b) { QTest::keyClicks(b, QStringLiteral("y")); }, QString(40000, u'x')},
                      LimitCase{"codeSetsATextBeyondQtsOwnLimitIntoABoxWithoutLimit", true, QString(70000, u'z'),
                                [](QWidget *) {}, QString(70000, u'z')}),
    [](const ::testing::TestParamInfo<LimitCase> &p) { return std::string(p.param.name); });

TEST_F(FormKit, aTextWithHalfASurrogatePairIsRefusedWhereverItIsTypedOrPasted)
{
    // The first text has a high surrogate between two ordinary letters, the second is a low
    // surrogate alone. The first shows that the whole text is refused: neither x nor y may get in.
    const QString lone[] = {QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"), QString(QChar(0xDC00))};
    for (const bool multiLine : {false, true}) {
        for (const QString &text : lone) {
            SCOPED_TRACE(multiLine ? "multi-line" : "single-line");
            // Made anew for each text and lifted at the end of the round, so each paste reads the
            // text of its own round.
            doubles::MemoryClipboard clipboard(text);
            ScopedSeam<Clipboard> guard(clipboard);
            QWidget *box = multiLine ? static_cast<QWidget *>(form->txtBiko) : static_cast<QWidget *>(form->txtName);
            const auto boxText = [&] { return multiLine ? form->txtBiko->text() : form->txtName->text(); };
            if (multiLine)
                form->txtBiko->setText(QStringLiteral("abc"));
            else
                form->txtName->setText(QStringLiteral("abc"));
            giveFocus(box);
            // Ctrl+End goes to the end of the text in the multi-line box, where End alone goes
            // only to the end of the line. Without the move the paste would replace the "abc" that
            // the focus selected.
            QTest::keyClick(box, Qt::Key_End, multiLine ? Qt::ControlModifier : Qt::NoModifier);
            QTest::keySequence(box, QKeySequence::Paste);
            EXPECT_EQ(boxText(), QStringLiteral("abc")) << "keyboard paste";
            chooseFromMenu(box, Qt::Key_P);
            EXPECT_EQ(boxText(), QStringLiteral("abc")) << "menu paste";
            // An input method hands over finished text in a commit event, not as key presses, so
            // the check needs its own place on this path.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(box, &commit);
            EXPECT_EQ(boxText(), QStringLiteral("abc")) << "input method";
            // A key event whose text carries the bad characters, sent directly because QTest's key
            // functions work from ordinary characters.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
            QCoreApplication::sendEvent(box, &key);
            EXPECT_EQ(boxText(), QStringLiteral("abc")) << "key";
        }
    }
    // A pair that does not fit whole is left out, never cut in half.
    doubles::MemoryClipboard pairs(QStringLiteral("\U00020BB7\U00020BB7"));
    // Two characters outside the basic plane take four UTF-16 units. With eleven characters in a
    // box of twelve only one unit is free, half a pair, so nothing is pasted.
    ScopedSeam<Clipboard> guard(pairs);
    form->txtName->setText(QStringLiteral("12345678901"));
    giveFocus(form->txtName);
    QTest::keyClick(form->txtName, Qt::Key_End);
    QTest::keySequence(form->txtName, QKeySequence::Paste);
    EXPECT_EQ(form->txtName->text(), QStringLiteral("12345678901"));
}

TEST_F(FormKit, contextMenuIsTheKitsJapaneseEditMenuAndCutsAndCopiesThroughTheClipboardSeam)
{
    doubles::MemoryClipboard clipboard;
    ScopedSeam<Clipboard> guard(clipboard);
    // Both kinds of box must show the same menu, though Qt gives each its own standard menu.
    for (QWidget *box : std::initializer_list<QWidget *>{form->txtName, form->txtBiko}) {
        SCOPED_TRACE(box->objectName().toStdString());
        giveFocus(box);
        QMenu *menu = rightClickMenu(box);
        ASSERT_NE(menu, nullptr);
        QStringList entries;
        // Separators are recorded as "-", so the comparison covers the grouping and the order as
        // well as the texts.
        for (const QAction *action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        EXPECT_EQ(entries,
                  (QStringList{QStringLiteral("元に戻す(&U)"), QStringLiteral("-"), QStringLiteral("切り取り(&T)"),
                               QStringLiteral("コピー(&C)"), QStringLiteral("貼り付け(&P)"), QStringLiteral("削除(&D)"),
                               QStringLiteral("-"), QStringLiteral("すべて選択(&A)")}));
        menu->close();
    }

    giveFocus(form->txtName);
    form->txtName->setText(QStringLiteral("山田太郎"));
    // Start 0 and length 2 select 山田; the next selection, start 2 and length 2, selects 太郎. The
    // right click that opens the menu must leave the selection alone.
    form->txtName->setSelection(0, 2);
    chooseFromMenu(form->txtName, Qt::Key_C);
    EXPECT_EQ(clipboard.text(), QStringLiteral("山田"));
    form->txtName->setSelection(2, 2);
    chooseFromMenu(form->txtName, Qt::Key_T);
    EXPECT_EQ(clipboard.text(), QStringLiteral("太郎"));
    EXPECT_EQ(form->txtName->text(), QStringLiteral("山田"));
    // Undo brings back just the cut, so the full name stands again.
    chooseFromMenu(form->txtName, Qt::Key_U);
    EXPECT_EQ(form->txtName->text(), QStringLiteral("山田太郎"));

    // A password box's text never leaves it.
    form->txtName->setEchoMode(QLineEdit::Password);
    // With text selected, Copy and Cut would normally be enabled, so a disabled entry here comes
    // from the password mode and not from an empty selection.
    form->txtName->selectAll();
    QMenu *menu = rightClickMenu(form->txtName);
    ASSERT_NE(menu, nullptr);
    // The entries are found by object name, which does not depend on the Japanese captions.
    for (const QAction *action : menu->actions()) {
        if (action->objectName() == u"edit-copy" || action->objectName() == u"edit-cut") {
            EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        }
    }
    menu->close();
}

TEST_F(FormKit, listClickRunsNestedWhenCodeSetsThePositionOrTheTextAndNeverOnFilling)
{
    ComboBox *list = form->cbEra;
    ASSERT_EQ(list->listIndex(), -1) << "filling the list chose nothing";

    // Setting the position from code runs the Click handler before setListIndex returns. The log
    // is read without running the event loop, so a queued Click would be missing.
    ASSERT_TRUE(list->setListIndex(2));
    // Nested: the Click has run before the next statement.
    EXPECT_EQ(form->log, QStringList{QStringLiteral("Click:cbEra:2")});
    ASSERT_TRUE(list->setText(QStringLiteral("昭和")));
    EXPECT_EQ(form->log.last(), QStringLiteral("Click:cbEra:1"));
    // A text not in the list and a position past its end are both refused: they return false, keep
    // position 1 and run no Click. Position -1, in contrast, is accepted, clears the choice and
    // counts as a Click, which makes three in all.
    EXPECT_FALSE(list->setText(QStringLiteral("明治")));
    EXPECT_FALSE(list->setListIndex(4));
    EXPECT_EQ(list->listIndex(), 1);
    ASSERT_TRUE(list->setListIndex(-1));
    EXPECT_EQ(form->log.last(), QStringLiteral("Click:cbEra:-1"));
    EXPECT_TRUE(list->text().isEmpty());
    EXPECT_EQ(form->eraClicks, 3);

    // Chooses an entry so that clear() has a choice to drop. The counter is reset after this
    // Click, so the zero below covers only emptying and refilling.
    list->setListIndex(0);
    form->eraClicks = 0;
    list->clear();
    list->addItem(QStringLiteral("西暦"));
    list->addItems({QStringLiteral("昭和"), QStringLiteral("平成")});
    EXPECT_EQ(form->eraClicks, 0);
    EXPECT_EQ(list->listIndex(), -1);
    EXPECT_EQ(list->listCount(), 3);
    // The chosen entry itself is removed. Its neighbour must not take its place, as it would in a
    // plain QComboBox.
    list->setListIndex(1);
    list->removeItem(1);
    EXPECT_EQ(list->listIndex(), -1) << "removing the chosen entry leaves nothing chosen";

    // The user's choice by key runs Click too.
    form->log.clear();
    giveFocus(list);
    // The list holds 西暦 and 平成 with nothing chosen, so Down goes from -1 to the first entry,
    // position 0.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(form->log, QStringList{QStringLiteral("Click:cbEra:0")});
}

TEST_F(FormKit, checkBoxClickRunsOnlyOnARealChangeAndOptionButtonsOnEverySet)
{
    // The second setValue(1) changes nothing and logs nothing, so three calls give two entries.
    form->chkAgree->setValue(1);
    form->chkAgree->setValue(1);
    form->chkAgree->setValue(0);
    EXPECT_EQ(form->log, (QStringList{QStringLiteral("Click:chkAgree:1"), QStringLiteral("Click:chkAgree:0")}));
    form->log.clear();
    windowMouse::click(form->chkAgree, Qt::LeftButton);
    EXPECT_EQ(form->log.last(), QStringLiteral("Click:chkAgree:1"));

    form->log.clear();
    // An option button logs a Click for each setValue(true), even when it is already on, and none
    // for setValue(false). Three calls again give two entries, but for another reason than with
    // the check box. Choosing optFemale also turns optMale off.
    form->optFemale->setValue(true);
    EXPECT_FALSE(form->optMale->value());
    form->optFemale->setValue(true);
    form->optFemale->setValue(false);
    EXPECT_EQ(form->log, (QStringList{QStringLiteral("Click:optFemale"), QStringLiteral("Click:optFemale")}));
    EXPECT_FALSE(form->optFemale->value());
    EXPECT_FALSE(form->optMale->value()) << "a group may stand with no button chosen";
    // From a group with nothing chosen, a click by the user chooses the button and runs its Click.
    windowMouse::click(form->optMale, Qt::LeftButton);
    EXPECT_TRUE(form->optMale->value());
    EXPECT_EQ(form->log.last(), QStringLiteral("Click:optMale"));
}

TEST_F(FormKit, tabFollowsTheTabIndexesAndSkipsHiddenAndDisabledControls)
{
    // The form collects here the names it could not find while setting the tab order; an entry
    // would make the walk below meaningless.
    EXPECT_TRUE(form->missingTabStops.isEmpty()) << form->missingTabStops.join(u',').toStdString();
    QStringList visited;
    // Seven Tabs from txtYubin, where the set-up put the focus. Each key goes to whichever control
    // has the focus by then. The multi-line txtBiko must pass the Tab on instead of entering a tab
    // character.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName();
    }
    // txtLocked is disabled, txtPage2 on the hidden page, btnHidden hidden,
    // btnOff disabled.
    EXPECT_EQ(visited, (QStringList{QStringLiteral("txtName"), QStringLiteral("txtBiko"), QStringLiteral("cbEra"),
                                    QStringLiteral("btnExit"), QStringLiteral("btnNext"), QStringLiteral("chkAgree"),
                                    QStringLiteral("optMale")}));

    // Turning the page brings its controls into the order at their place.
    form->Frame1(0)->setVisible(false);
    // The two panels lie on each other like pages. With the second one shown, txtPage2 leads on to
    // btnExit, and Shift+Tab from there returns to it.
    form->Frame1(1)->setVisible(true);
    giveFocus(form->txtPage2);
    QTest::keyClick(form->txtPage2, Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("btnExit"));
    QTest::keyClick(form->btnExit, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), QStringLiteral("txtPage2"));
}

TEST_F(FormKit, closeBoxAndCodeCloseAreToldApartAndTheCloseBoxCanBeRefused)
{
    // An entry the check would refuse does not hold the close up.
    QTest::keyClicks(form->txtYubin, QStringLiteral("12"));
    // Makes the form refuse the first close. The refusal must leave it visible and loaded, while
    // the attempt is still recorded as ControlMenu.
    form->refuseCloseBox = true;
    clickCloseBox(form.get());
    EXPECT_FALSE(form->log.contains(QStringLiteral("Validate:txtYubin")));
    EXPECT_EQ(form->txtYubin->text(), QStringLiteral("12"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(form->unloadModes, QList<UnloadMode>{UnloadMode::ControlMenu});

    // The second click on the close box goes through: the form is hidden and unloaded, and its
    // controls are destroyed. They are looked up by name afterwards, since the old pointers no
    // longer lead to a control.
    form->refuseCloseBox = false;
    clickCloseBox(form.get());
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->isLoaded());
    EXPECT_TRUE(form->findChildren<QWidget *>(QStringLiteral("txtYubin")).isEmpty()) << "controls went with the close";

    // Showing it again runs the opening again; the form's members stay.
    form->showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The first load was the one in the set-up. The counter and unloadModes are members of the
    // form and not controls, so they keep their values through the close.
    EXPECT_EQ(form->loads, 2);
    EXPECT_EQ(form->txtLocked->text(), QStringLiteral("設計書から"));
    // A close from code reports Code where the close box reported ControlMenu. It is the third
    // entry, after the refused and the accepted close.
    EXPECT_TRUE(form->unload());
    EXPECT_EQ(form->unloadModes,
              (QList<UnloadMode>{UnloadMode::ControlMenu, UnloadMode::ControlMenu, UnloadMode::Code}));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormKit, keyPreviewSeesCtrlEAndAltEBeforeTheFocusedControlAndAnyMnemonic)
{
    giveFocus(form->txtName);
    // Three combinations, Ctrl+E, Alt+E and Ctrl+Shift+E, each run the export once, and none of
    // them leaves a letter in the box.
    QTest::keyClick(form->txtName, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(form->txtName, Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(form->txtName, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(form->txtName, Qt::Key_E);
    // A mnemonic clicks after a short delay. The wait gives an Alt+E that slipped past the preview
    // the time to show up in the log.
    QTest::qWait(250);
    EXPECT_EQ(form->log, (QStringList{QStringLiteral("export"), QStringLiteral("export"), QStringLiteral("export")}));
    // Only the plain E was typed; the preview lets keys it does not use through to the focused
    // control.
    EXPECT_EQ(form->txtName->text(), QStringLiteral("e"));
    // Other mnemonics still work.
    QTest::keyClick(form->txtName, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->log.last() == QLatin1String("Click:btnNext"); }, 5000));
    EXPECT_EQ(form->log.last(), QStringLiteral("Click:btnNext"));
}

TEST_F(FormKit, inputMethodModeIsReadableAndOffDisablesTheInputMethod)
{
    // Off is checked in two places, the box's answer to the input method query and the widget
    // attribute, because Qt consults both.
    EXPECT_EQ(form->txtYubin->imeMode(), ImeMode::Off);
    EXPECT_FALSE(form->txtYubin->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_FALSE(form->txtYubin->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(form->txtName->imeMode(), ImeMode::Hiragana);
    EXPECT_TRUE(form->txtName->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_EQ(form->txtBiko->imeMode(), ImeMode::NoControl);
    // Off survives what would switch the input method back on.
    form->txtYubin->setReadOnly(true);
    form->txtYubin->setReadOnly(false);
    // Switching read-only off again would normally enable the input method on a line edit; the box
    // must go on answering no.
    EXPECT_FALSE(form->txtYubin->inputMethodQuery(Qt::ImEnabled).toBool());
}

TEST_F(FormKit, namedButtonsShowTheHandCursor)
{
    EXPECT_EQ(form->btnNext->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form->btnExit->cursor().shape(), Qt::PointingHandCursor);
    // btnOff serves as the counter-check: the hand goes to chosen buttons and not to every button
    // on the form.
    EXPECT_NE(form->btnOff->cursor().shape(), Qt::PointingHandCursor);
}

// A form whose opening throws what the case says: a handler's failure never
// reaches the event loop; it is logged in the form kit's category with the
// handler's name and the error, and the form is loaded all the same.
class frmFailingLoad : public Form
{
public:
    // Must be set before load(), because Form_Load calls it without a check and an empty
    // std::function throws an error of its own.
    std::function<void()> failure;

protected:
    void createControls() override {}
    void Form_Load() override { failure(); }
};

// What Form_Load throws and the complete line expected in the log, handler name included.
struct FailingLoadCase
{
    const char *name;
    std::function<void()> failure;
    QString logged;
};

// Needs no example form, so it takes only the parameter and leaves the form to the test.
class FailingHandler : public ::testing::TestWithParam<FailingLoadCase>
{
};

TEST_P(FailingHandler, isLoggedInTheFormKitsCategoryWithTheHandlersNameAndTheError)
{
    // Starts collecting before the form exists, so a warning from the load cannot be missed. The
    // lists are compared whole: one failure gives one line and one category.
    plenora::testing::LoggedWarnings log;
    frmFailingLoad form;
    form.failure = GetParam().failure;
    form.load();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(log.lines(), QStringList{GetParam().logged});
    EXPECT_EQ(log.categories(), QStringList{QStringLiteral("platform.ui.form")});
}

// A standard exception is logged with its what() text. The thrown 7 has none, so a fixed wording
// takes its place.
INSTANTIATE_TEST_SUITE_P(Failures, FailingHandler,
                         ::testing::Values(FailingLoadCase{"standardError", [] { throw std::runtime_error("no rows"); },
                                                           QStringLiteral("Form_Load failed: no rows")},
                                           FailingLoadCase{
                                               "otherThrow", [] { throw 7; },
                                               QStringLiteral("Form_Load failed: an exception of no standard type")}),
                         plenora::testing::CaseName());

// An inner form that hands a value back to the form that showed it.
class frmInner : public Form
{
public:
    // A member and not a control, so it can still be read after the form has closed and its text
    // box is gone.
    QString answer;
    int loads = 0;
    QLineEdit *txtValue = nullptr;

protected:
    void createControls() override
    {
        // Made anew at each load, so the second showing starts with an empty box and the answer is
        // "ok2", not "ok1ok2". The form owns it as its parent.
        txtValue = new QLineEdit(this);
        txtValue->setObjectName(QStringLiteral("txtValue"));
    }
    void Form_Load() override { ++loads; }
    // The last moment at which the text can be read, since the controls go with the unload. The
    // flag is left alone, so the close is not refused.
    void Form_Unload(bool &) override { answer = txtValue->text(); }
};

class frmOuter : public Form
{
public:
    // Collects one answer for each time the inner form was shown.
    QStringList got;
    QPushButton *btnAsk = nullptr;

protected:
    void createControls() override
    {
        resize(300, 200);
        btnAsk = new QPushButton(QStringLiteral("選択"), this);
        btnAsk->setObjectName(QStringLiteral("btnAsk"));
        connect(btnAsk, &QPushButton::clicked, this, [this] {
            frmInner &inner = Forms::instance<frmInner>();
            // Blocks inside the click handler until the inner form closes. Only then is the answer
            // read, from the same instance, which outlives its closing.
            inner.showModal();
            got << inner.answer;
        });
    }
};

TEST(FormInstances, innerModalFormHandsAValueBackAndEveryShowRunsTheOpeningAgain)
{
    frmOuter &outer = Forms::instance<frmOuter>();
    EXPECT_EQ(&outer, &Forms::instance<frmOuter>()) << "one instance per form";
    // Counts the answers given. The steps are: outer form, click; inner form, "ok1"; outer form,
    // click; inner form, "ok2"; outer form, round is 2, unload.
    int round = 0;
    // The user, while the outer form waits: twice the inner form, then done.
    std::function<void(QWidget *)> user = [&](QWidget *modal) {
        if (modal == &outer) {
            if (round == 2) {
                outer.unload();
                return;
            }
            // The next look comes from inside the inner form's wait.
            whenModalOpens(user);
            // Returns only after the inner form has closed, because its showModal() runs inside
            // this click.
            windowMouse::click(outer.btnAsk, Qt::LeftButton);
            return;
        }
        // The cast relies on the outer and the inner form being the only modal windows that open
        // in this test.
        auto *inner = static_cast<frmInner *>(modal);
        ++round;
        QTest::keyClicks(inner->txtValue, QStringLiteral("ok%1").arg(round));
        // Arranged before the unload, so that the next look finds the outer form waiting again.
        whenModalOpens(user);
        inner->unload();
    };
    whenModalOpens(user);
    // Returns when the user function unloads the outer form in its third turn there.
    outer.showModal();
    EXPECT_EQ(outer.got, (QStringList{QStringLiteral("ok1"), QStringLiteral("ok2")}));
    // One instance was shown twice, and each showing ran Form_Load.
    EXPECT_EQ(Forms::instance<frmInner>().loads, 2);
    EXPECT_FALSE(outer.isLoaded());
    // Ends the kept instances, so later tests start without them. The reference `outer` must not
    // be used from here on.
    Forms::destroyAll();
    EXPECT_FALSE(Forms::exists<frmOuter>());
}

TEST(QtTranslations, qtsOwnTextsSpeakJapaneseOnceInstalled)
{
    QTranslator *translator = installQtTranslations(*qApp);
    ASSERT_NE(translator, nullptr) << "qtbase_ja.qm missing: install qt6-translations-l10n";
    // Qt keeps the captions of its standard dialog buttons under the context QPlatformTheme, so
    // this asks for the texts a message box would show.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("保存"));
    // The application object is shared by the tests of the process, so the translator is taken out
    // again, or later tests would meet Japanese texts. The caller owns it and deletes it.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// The save dialog of both programs (Qt's own, on a desktop without a native
// one) in Japanese: no English word on its labels and buttons.
TEST(QtTranslations, theSaveDialogSpeaksJapanese)
{
    QTranslator *translator = installQtTranslations(*qApp);
    ASSERT_NE(translator, nullptr) << "qtbase_ja.qm missing: install qt6-translations-l10n";
    {
        // The root folder: the same listing at every run, so the screenshot stays the same.
        QFileDialog dialog(nullptr, QStringLiteral("ファイルを保存する"), QDir::rootPath(),
                           QStringLiteral("MicroSoft Excel ﾌﾞｯｸ (*.xlsx)"));
        // A native dialog has no Qt child widgets, so the searches below would find nothing to
        // check.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Names only: no dates that change from run to run.
        dialog.setViewMode(QFileDialog::List);
        // A fixed name, so the file name box looks the same in each screenshot.
        dialog.selectFile(QStringLiteral("20260615_設計書.xlsx"));
        // Matches at the start of a text, so "Save" and "Save as" are both caught, while a path or
        // file name with such a word further on is not.
        static const QRegularExpression english(QStringLiteral("^(Look in|File name|Files of type|Save|Cancel)"));
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            EXPECT_FALSE(english.match(label->text()).hasMatch()) << label->text().toStdString();
        for (const QPushButton *button : dialog.findChildren<QPushButton *>())
            EXPECT_FALSE(english.match(button->text()).hasMatch()) << button->text().toStdString();
        // The folder is listed in the background: the screenshot waits for the whole listing.
        if (auto *model = dialog.findChild<QFileSystemModel *>()) {
            // The spy is in place before the rows are counted, so the signal cannot slip through
            // between the two. If nothing is listed yet, the wait ends with the signal or after 3
            // seconds.
            QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
            if (model->rowCount(model->index(QDir::rootPath())) == 0)
                loaded.wait(3000);
            // The type column of the detail view: Qt's translation lacks the folder's.
            EXPECT_EQ(model->type(model->index(QDir::tempPath())), QStringLiteral("フォルダ"));
        }
        EXPECT_TRUE(saveScreenshot(&dialog, plenora::testing::docsScreenshot(QStringLiteral("save-dialog.png"))));
    }
    // The dialog was destroyed at the end of the block, so removing the translator does not
    // retranslate it.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// The print dialog of both programs (Qt's own) in Japanese: the page range,
// the two-sided choices and the rest, which Qt's translation partly lacks.
TEST(QtTranslations, thePrintDialogSpeaksJapanese)
{
    QTranslator *translator = installQtTranslations(*qApp);
    ASSERT_NE(translator, nullptr) << "qtbase_ja.qm missing: install qt6-translations-l10n";
    {
        // Declared before the dialog, which keeps a pointer to it, and so destroyed after it.
        QPrinter printer;
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(QStringLiteral("印刷"));
        // The options (page range, copies, two-sided) open below the printer.
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            // The button is recognised by its translated caption, so the options open only when
            // that text is Japanese already.
            if (button->text().startsWith(QStringLiteral("オプション")))
                button->click();
        }
        // Captions of buttons, labels and group boxes go into one list, so a single loop checks
        // them against the English words.
        QStringList texts;
        for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
            texts << button->text();
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            texts << label->text();
        for (const QGroupBox *box : dialog.findChildren<QGroupBox *>())
            texts << box->title();
        // Words of the dialog's own texts; printer names and "..." aside.
        static const QRegularExpression english(QStringLiteral(
            "^(Pages|Off|Long side|Short side|Double Sided|Print|Copies|Collate|Reverse|Options|Color|Grayscale|"
            "Properties|Cancel|Preview|Page Set|Output|Name|Location|Type)"));
        // as_const keeps the loop from detaching, that is copying, the shared list.
        for (const QString &text : std::as_const(texts))
            EXPECT_FALSE(english.match(text).hasMatch()) << text.toStdString();
        // A positive check beside the negative ones: an empty list would pass the loop above but
        // fails here.
        EXPECT_TRUE(texts.contains(QStringLiteral("ページ指定")));
        EXPECT_TRUE(saveScreenshot(&dialog, plenora::testing::docsScreenshot(QStringLiteral("print-dialog.png"))));
    }
    // As with the save dialog, the translator goes only after the dialog and printer have been
    // destroyed with their block.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}
