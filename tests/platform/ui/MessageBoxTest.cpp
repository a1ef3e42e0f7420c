/*
 * Checks message boxes at two levels: msgBox answered by a scripted double, and DesktopMessageBox
 * answered by simulated keys and clicks. In the first part a ScopedSeam routes msgBox to a double,
 * which hands out its scripted answers in order and records each request for the test to read
 * back. In the second part show() blocks while its box is open, so a timer started beforehand
 * finds the box from inside its event loop and acts on it. A table of cases supplies the buttons,
 * the default, the action and the answer expected.
 */
#include "platform/ui/MessageBox.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace platform::ui;
using platform::ui::doubles::ScriptedMessageBox;

TEST(MessageBoxSeam, doubleRecordsTextTitleIconAndButtonsAndAnswersFromItsScript)
{
    // Declared before the guard, so the guard is destroyed first and the double outlives its time
    // in the seam.
    ScriptedMessageBox box({MsgAnswer::No, MsgAnswer::Cancel});
    ScopedSeam<MessageBox> guard(box);

    EXPECT_EQ(msgBox(QStringLiteral("保存しますか？"), MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("確認"),
                     MsgDefault::Second),
              MsgAnswer::No);
    EXPECT_EQ(msgBox(QStringLiteral("帳票の出力に失敗しました。"), MsgButtons::OKCancel, MsgIcon::Critical,
                     QStringLiteral("帳票出力エラー")),
              MsgAnswer::Cancel);
    // Script used up: the default button answers.
    EXPECT_EQ(msgBox(QStringLiteral("続行"), MsgButtons::AbortRetryIgnore, MsgIcon::Exclamation, {}, MsgDefault::Third),
              MsgAnswer::Ignore);

    // Two scripted answers and one default answer make three: a call is recorded even when the
    // script is used up. The assertion stops the test here, since at(0) and at(1) below need those
    // entries.
    ASSERT_EQ(box.count(), 3u);
    const MessageRequest &first = box.shown().at(0);
    EXPECT_EQ(first.text, QStringLiteral("保存しますか？"));
    EXPECT_EQ(first.title, QStringLiteral("確認"));
    EXPECT_EQ(first.icon, MsgIcon::Question);
    EXPECT_EQ(first.buttons, MsgButtons::YesNo);
    EXPECT_EQ(first.defaultButton, MsgDefault::Second);
    EXPECT_EQ(box.shown().at(1).icon, MsgIcon::Critical);
    EXPECT_EQ(box.shown().at(1).title, QStringLiteral("帳票出力エラー"));
    EXPECT_TRUE(box.last().title.isEmpty());
}

TEST(MessageBoxSeam, scopedSeamsNestAndRestoreTheOuterDouble)
{
    ScriptedMessageBox outer({MsgAnswer::Yes, MsgAnswer::Yes});
    ScopedSeam<MessageBox> outerGuard(outer);
    {
        ScriptedMessageBox inner({MsgAnswer::No});
        ScopedSeam<MessageBox> innerGuard(inner);
        EXPECT_EQ(msgBox(QStringLiteral("a"), MsgButtons::YesNo), MsgAnswer::No);
        EXPECT_EQ(inner.count(), 1u);
    }
    // The inner guard ended with its block, so this call reaches the outer double. Its count of 1,
    // with two answers scripted, shows that the inner call never touched it.
    EXPECT_EQ(msgBox(QStringLiteral("b"), MsgButtons::YesNo), MsgAnswer::Yes);
    EXPECT_EQ(outer.count(), 1u);
}

// The real box, driven by keys and clicks while it is open.
namespace {

struct RealBoxCase
{
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char *name;
    MsgButtons buttons;
    // Counts by position among the buttons: Second of YesNoCancel is No.
    MsgDefault defaultButton;
    // What the "user" does to the open box; returns nothing.
    std::function<void(QMessageBox *)> act;
    MsgAnswer expected;
    friend void PrintTo(const RealBoxCase &c, std::ostream *os) { *os << c.name; }
};

void pressKey(QMessageBox *box, Qt::Key key) { QTest::keyClick(box, key); }

void clickButton(QMessageBox *box, QMessageBox::StandardButton which)
{
    // button() gives null for a button the box does not have, so a case may only click one from
    // its own set.
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

class RealMessageBox : public ::testing::TestWithParam<RealBoxCase>
{
};

} // namespace

TEST_P(RealMessageBox, answersTheButtonPressed)
{
    const RealBoxCase &c = GetParam();
    bool acted = false;
    QString shownTitle;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    // Polls until the modal box is up, then acts on it.
    std::function<void()> poll = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(5, poll);
            return;
        }
        // Title and icon are read before acting, because the action may close the box.
        shownTitle = box->windowTitle();
        shownIcon = box->icon();
        acted = true;
        c.act(box);
    };
    // Must be queued before show(), which returns only once the box is answered. If no modal box
    // is up yet, poll tries again every 5 ms.
    QTimer::singleShot(0, poll);
    DesktopMessageBox real;
    const MsgAnswer answer =
        real.show({QStringLiteral("本文"), QString(), MsgIcon::Critical, c.buttons, c.defaultButton});
    EXPECT_TRUE(acted);
    EXPECT_EQ(answer, c.expected);
    // An empty title shows the application's name.
    EXPECT_EQ(shownTitle, QStringLiteral("Plenora2012"));
    EXPECT_EQ(shownIcon, QMessageBox::Critical);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RealMessageBox,
    ::testing::Values(RealBoxCase{"escOnOkCancelIsCancel", MsgButtons::OKCancel, MsgDefault::First,
                                  [](QMessageBox *b) { pressKey(b, Qt::Key_Escape); }, MsgAnswer::Cancel},
                      RealBoxCase{"enterTakesTheSecondDefault", MsgButtons::YesNoCancel, MsgDefault::Second,
                                  [](QMessageBox *b) { pressKey(b, Qt::Key_Return); }, MsgAnswer::No},
                      RealBoxCase{"enterTakesTheThirdDefault", MsgButtons::AbortRetryIgnore, MsgDefault::Third,
                                  [](QMessageBox *b) { pressKey(b, Qt::Key_Return); }, MsgAnswer::Ignore},
                      RealBoxCase{"escOnYesNoIsIgnoredThenYesClicked", MsgButtons::YesNo, MsgDefault::Second,
                                  [](QMessageBox *b) {
                                      // The default here is No, so the expected Yes can come only
                                      // from the click. Had Esc closed the box, the click would be
                                      // skipped and the answer would not match.
                                      pressKey(b, Qt::Key_Escape);
                                      // Still open after Esc: the click is what answers.
                                      if (b->isVisible())
                                          clickButton(b, QMessageBox::Yes);
                                  },
                                  MsgAnswer::Yes},
                      RealBoxCase{"escOnOkAloneIsOk", MsgButtons::OK, MsgDefault::First,
                                  [](QMessageBox *b) { pressKey(b, Qt::Key_Escape); }, MsgAnswer::OK},
                      RealBoxCase{"retryClicked", MsgButtons::RetryCancel, MsgDefault::Second,
                                  [](QMessageBox *b) { clickButton(b, QMessageBox::Retry); }, MsgAnswer::Retry}),
    [](const ::testing::TestParamInfo<RealBoxCase> &p) { return std::string(p.param.name); });
