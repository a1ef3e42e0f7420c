/*
 * Checks when Qt's print support enters the process, what a failed load of the print module does,
 * and which folder the module is looked for in. Loading is a state of the whole process, so the
 * first case depends on nothing having asked for a printer before it; a later check cannot undo a
 * load. Its modal dialogs are answered by a timer that is armed before exec() is called. The other
 * two cases need no print system and work on files in temporary folders.
 */
#include "platform/ui/PrintDialog.h"
#include "platform/ui/UiError.h"

#include "platform/print/testing/PrivateCups.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::print::testing::PrivateCups;
using namespace platform::ui;

namespace {

// Whether Qt's print support is mapped into this process.
bool printSupportLoaded()
{
    // The kernel lists every mapped file here, so a library brought in at run time shows up just
    // like a linked one. A list that cannot be opened answers false, the same as "not loaded".
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}

// Answers the next modal dialog: accepted or rejected.
void answerTheDialog(bool accept)
{
    // The function lives on the heap because it runs after answerTheDialog() has returned and has
    // to be able to arm itself again.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [poll, accept] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The dialog may not be up at the first look, so the function comes back every 5 ms until
        // a visible one is there.
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(5, *poll);
            return;
        }
        accept ? dialog->accept() : dialog->reject();
    };
    // The timer fires only once an event loop runs, which here is the dialog's own; this is why
    // the answer is arranged before exec().
    QTimer::singleShot(0, *poll);
}

} // namespace

// This case runs first in its process: nothing before it asked for a printer.
TEST(DesktopPrintDialog, qtsPrintSupportIsLoadedAtTheFirstAskAndListsThePrintSystemsQueues)
{
    if (!PrivateCups::installed())
        GTEST_SKIP() << "cupsd is not installed";
    // Two queues, deliberately not in alphabetical order: the first one named is the one expected
    // as current printer below.
    PrivateCups cups({QStringLiteral("Office-A4"), QStringLiteral("Counter")});
    ASSERT_TRUE(cups.start()) << cups.error().toStdString();

    // This separates two causes of failure: a library already mapped here came with the test
    // program, one that appears after the next line was loaded by the constructor.
    EXPECT_FALSE(printSupportLoaded()) << "the test program links Qt's print support itself";
    DesktopPrintDialog dialog(QStringLiteral(PLENORA_PRINT_DIALOG_MODULE));
    EXPECT_FALSE(printSupportLoaded()) << "loaded before the first ask";

    QStringList names = dialog.printerNames();
    // Sorted so that the comparison does not depend on the order in which the print system lists
    // its queues.
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("Counter"), QStringLiteral("Office-A4")}));
    EXPECT_TRUE(printSupportLoaded());
    EXPECT_EQ(dialog.currentPrinterName(), QStringLiteral("Office-A4"));

    // The dialog preset with the program's settings answers what was confirmed.
    const PrintSettings preset{QStringLiteral("Counter"), 3, true};
    // Each call answers one dialog, so every exec() needs its own call before it.
    answerTheDialog(false);
    EXPECT_EQ(dialog.exec(nullptr, preset), std::nullopt) << "cancelled";
    answerTheDialog(true);
    // Confirmed untouched, the dialog must hand back all three preset values. Counter is not the
    // current printer, so a dialog that ignored the preset would answer Office-A4 and fail here.
    EXPECT_EQ(dialog.exec(nullptr, preset), preset);
}

TEST(DesktopPrintDialog, aModuleThatCannotBeLoadedFailsEveryAskNamingIt)
{
    QTemporaryDir dir;
    const QString notAModule = dir.filePath(QLatin1StringView(printDialogModuleName));
    QFile file(notAModule);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a shared object");
    file.close();
    // One path names nothing and the other an existing file that is no library; both must end in
    // the same error.
    for (const QString &path : {dir.filePath(QStringLiteral("missing.so")), notAModule}) {
        DesktopPrintDialog dialog(path);
        // The second ask shows that a failed load is not taken for a finished one: it has to throw
        // again on the same object.
        for (int ask = 0; ask < 2; ++ask) {
            try {
                dialog.printerNames();
                ADD_FAILURE() << "no failure for " << path.toStdString();
            } catch (const UiError &error) {
                EXPECT_EQ(error.code(), UiError::Code::SystemCall);
                EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path)) << error.what();
            }
        }
        EXPECT_THROW(dialog.exec(nullptr, PrintSettings{}), UiError);
        EXPECT_THROW(dialog.currentPrinterName(), UiError);
    }
}

// The module lies in the installation's root beside the main program; the
// second program, in OTHER, finds it in the folder above its own.
TEST(PrintDialogModuleBeside, theProgramsFolderFirstThenTheFolderAboveIt)
{
    struct Case
    {
        const char *name;
        bool inRoot;
        bool inOther;
        const char *programFolder;
        const char *expected; // relative to the root
    };
    const Case cases[] = {
        {"main program, module beside it", true, false, "", ""},
        {"second program, module in the root", true, false, "OTHER", ""},
        {"second program, a module of its own", true, true, "OTHER", "OTHER"},
        {"no module anywhere: the program's folder", false, false, "OTHER", "OTHER"},
    };
    for (const Case &c : cases) {
        // A new root for each row, so that a module planted for one row cannot be found by the
        // next.
        QTemporaryDir root;
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("OTHER")));
        // An empty file is enough, since this case only asks for a path and loads nothing.
        const auto plant = [&](const QString &folder) {
            QFile module(QDir(folder).filePath(QLatin1StringView(printDialogModuleName)));
            ASSERT_TRUE(module.open(QIODevice::WriteOnly));
        };
        if (c.inRoot)
            plant(root.path());
        if (c.inOther)
            plant(root.filePath(QStringLiteral("OTHER")));
        // For the second row the program's folder is root/OTHER and the module lies in root, so
        // the expected path is root plus the module's name. Both sides go through cleanPath, which
        // makes the comparison independent of doubled slashes or ".." steps.
        const QString program = QDir(root.path()).filePath(QString::fromUtf8(c.programFolder));
        const QString expected = QDir::cleanPath(QDir(root.path()).filePath(QString::fromUtf8(c.expected))
                                                 + QLatin1Char('/') + QLatin1StringView(printDialogModuleName));
        EXPECT_EQ(QDir::cleanPath(printDialogModuleBeside(program)), expected) << c.name;
    }
}
