/*
 * Tests the replaceable services that program code reaches through seams(): cursors, clock, system
 * identity, clipboard, print dialog and opening documents. Where a ScopedSeam stands, seams()
 * answers with the double given to it; before that line it answers with the real service, and the
 * clipboard test uses both in turn. Several real services change state shared by the whole
 * process, such as the override cursor and the environment.
 */
#include "platform/ui/Seams.h"

#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/MemoryClipboard.h"
#include "platform/ui/testing/RecordingCursors.h"
#include "platform/ui/testing/ScriptedPrintDialog.h"
#include "platform/ui/testing/ScriptedShellOpen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

using namespace platform::ui;

TEST(WaitCursor, nestedGuardsEndEveryWaitAlsoWhenAnExceptionLeavesTheScope)
{
    doubles::RecordingCursors cursors;
    ScopedSeam<Cursors> guard(cursors);
    // The depth goes 1, 2, back to 1 when the inner guard ends, then 2 again; the exception then
    // unwinds two open guards at once and must leave 0. That makes a greatest depth of 2 over 3
    // waits.
    try {
        WaitCursor outer;
        {
            WaitCursor inner;
            EXPECT_EQ(cursors.depth(), 2);
        }
        EXPECT_EQ(cursors.depth(), 1);
        WaitCursor again;
        throw std::runtime_error("abandoned action");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(cursors.depth(), 0);
    EXPECT_EQ(cursors.deepest(), 2);
    EXPECT_EQ(cursors.waits(), 3);
}

TEST(WaitCursor, realCursorCoversTheProgramUntilTheOutermostGuardEnds)
{
    // The override cursor belongs to the whole application; one left behind by an earlier test
    // would spoil the checks below.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        WaitCursor outer;
        {
            WaitCursor inner;
            ASSERT_NE(QApplication::overrideCursor(), nullptr);
        }
        // The inner guard has ended, but the outer wait goes on and the cursor must stay.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Cursors, handCursorIsSetOnTheButton)
{
    QPushButton button;
    // The object that sets the cursor is gone after this line; the cursor stays with the button.
    DesktopCursors().setHandCursor(&button);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

TEST(ClockSeam, fixedClockGivesTodayAndNowEverywhere)
{
    // Half a minute before midnight on the last day of a month, so a clock that kept running could
    // soon show another day.
    doubles::FixedClock fixed(QDateTime(QDate(2019, 4, 30), QTime(23, 59, 30)));
    ScopedSeam<Clock> guard(fixed);
    EXPECT_EQ(seams().clock().today(), QDate(2019, 4, 30));
    fixed.setToday(QDate(2019, 5, 1));
    EXPECT_EQ(seams().clock().today(), QDate(2019, 5, 1));
    // Setting the day moved the date only; the time of day is still the one given at the start.
    EXPECT_EQ(seams().clock().now().time(), QTime(23, 59, 30));
}

TEST(SystemIdentitySeam, realUserIsTheEffectiveAccountAndTheComputerHasAName)
{
    // The expected name comes from the account database by effective user id, independently of the
    // environment.
    const passwd *me = ::getpwuid(::geteuid());
    ASSERT_NE(me, nullptr);
    // $USER may say anything; the account is what counts.
    qputenv("USER", "somebody-else");
    EXPECT_EQ(seams().systemIdentity().userName(), QString::fromLocal8Bit(me->pw_name));
    EXPECT_FALSE(seams().systemIdentity().computerName().isEmpty());
}

TEST(ClipboardSeam, realClipboardRoundTripsJapaneseTextAndTheDoubleCountsReads)
{
    // Full-width characters and half-width katakana together would show a loss in the text's
    // encoding.
    const QString record = QStringLiteral("山田,太郎,ﾔﾏﾀﾞ,1");
    // No double is in place yet, so this goes to the real clipboard.
    seams().clipboard().setText(record);
    EXPECT_EQ(seams().clipboard().text(), record);

    doubles::MemoryClipboard memory(QStringLiteral("x"));
    ScopedSeam<Clipboard> guard(memory);
    EXPECT_EQ(seams().clipboard().text(), QStringLiteral("x"));
    // Only the read after the guard counts; the one before it went to the real clipboard.
    EXPECT_EQ(memory.reads(), 1);
}

TEST(PrintDialogSeam, doubleAnswersCancelOrChosenSettingsAndRecordsThePreset)
{
    // The first printer of the list acts as the current one.
    doubles::ScriptedPrintDialog dialog({QStringLiteral("Office"), QStringLiteral("Counter")});
    // Answers are used in the order they are added: first the cancel, then the settings.
    dialog.addCancel();
    dialog.addAnswer(PrintSettings{QStringLiteral("Counter"), 3, true});
    ScopedSeam<PrintDialog> guard(dialog);
    PrintDialog &print = seams().printDialog();
    EXPECT_EQ(print.currentPrinterName(), QStringLiteral("Office"));
    EXPECT_FALSE(print.exec(nullptr, {}).has_value());
    // The scripted answer replaces the preset completely: Office with 2 copies goes in, Counter
    // with 3 comes out.
    EXPECT_EQ(print.exec(nullptr, {QStringLiteral("Office"), 2, false}),
              (PrintSettings{QStringLiteral("Counter"), 3, true}));
    // Script used up: the preset comes back, on the current printer.
    EXPECT_EQ(print.exec(nullptr, {}), (PrintSettings{QStringLiteral("Office"), 1, false}));
    // All three calls are recorded, including the cancelled one and the one after the script's
    // end. Index 1 is the call that asked for 2 copies.
    ASSERT_EQ(dialog.presets().size(), 3u);
    EXPECT_EQ(dialog.presets().at(1).copies, 2);
}

TEST(ShellOpenSeam, realOpenReportsAMissingDocumentAndAMissingFolderWithTheOriginalCodes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DesktopShellOpen shell;
    // The folder exists and only the file is missing; on the next line the folder "gone" is
    // missing as well, which has a code of its own.
    EXPECT_EQ(shell.open(dir.filePath(QStringLiteral("help.pdf"))), ShellOpen::FileNotFound);
    EXPECT_EQ(shell.open(dir.filePath(QStringLiteral("gone/help.pdf"))), ShellOpen::PathNotFound);
    EXPECT_EQ(shell.open(QString()), ShellOpen::FileNotFound);
    EXPECT_FALSE(ShellOpen::succeeded(ShellOpen::DllNotFound));
    EXPECT_TRUE(ShellOpen::succeeded(ShellOpen::Success));
}

TEST(ShellOpenSeam, doubleAnswersItsScriptedCodesAndRecordsTheDocuments)
{
    // One scripted code for two calls: the second falls back to success.
    doubles::ScriptedShellOpen shell({ShellOpen::AccessDenied});
    ScopedSeam<ShellOpen> guard(shell);
    EXPECT_EQ(seams().shellOpen().open(QStringLiteral("/x/help.pdf")), ShellOpen::AccessDenied);
    EXPECT_TRUE(ShellOpen::succeeded(seams().shellOpen().open(QStringLiteral("/x/help.pdf"))));
    EXPECT_EQ(shell.documents().size(), 2u);
}
