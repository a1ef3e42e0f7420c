// The print folder that a killed run of the program left in the temporary
// folder (platform/excel/PrintFolder.h) is removed by the next start
// (removeStalePrintFoldersAfterFirstPaint), a moment after its first window is
// painted: the look through the temporary folder takes nothing from the wait
// for the menu.
#include "programs/Plenora2012/start/ProgramStart.h"

#include "platform/excel/PrintFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

bool eventually(const std::function<bool()> &holds)
{
    QElapsedTimer waited;
    waited.start();
    while (!holds() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return holds();
}

TEST(Plenora2012Start, removesAKilledPrintsFolderAfterItsFirstWindowIsPainted)
{
    // A folder whose print ended without removing it: its lock is free.
    const QString stale = QDir::temp().filePath(platform::excel::printFolderPrefix() + QStringLiteral("killed"));
    ASSERT_TRUE(QDir().mkpath(stale));
    {
        QFile lock(stale + QStringLiteral("/.lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(platform::excel::stalePrintFolders().contains(stale));

    plenora::removeStalePrintFoldersAfterFirstPaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(stale)) << "looked for before the first paint";
    QWidget window;
    window.resize(60, 40);
    window.show();
    EXPECT_TRUE(eventually([&] { return !QFileInfo::exists(stale); }));
    QDir(stale).removeRecursively();
}

} // namespace
