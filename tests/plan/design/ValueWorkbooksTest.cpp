#include "plan/design/ValueWorkbooks.h"

#include "DoorsFixture.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/RecordingProcessLauncher.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedWindowFinder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using platform::ui::MsgIcon;
using platform::ui::ScopedSeam;
using platform::ui::doubles::RecordingProcessLauncher;
using platform::ui::doubles::ScriptedMessageBox;
using platform::ui::doubles::ScriptedWindowFinder;
using plenora::ValueWorkbooks;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class ValueWorkbooksTest : public ::testing::Test
{
protected:
    QString iniPath() const { return install.otherDir() + QStringLiteral("/PLENORAINFO.ini"); }
    // The two workbooks in the template folder, as an installation ships them.
    void shipWorkbooks() const
    {
        for (const char16_t *name : {u"推移情報(年).xlsx", u"推移情報(月).xlsx"}) {
            QFile file(install.templateDir() + QLatin1Char('/') + QString::fromUtf16(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    DoorsInstallation install;
    RecordingProcessLauncher launcher;
    ScriptedWindowFinder windows;
    ScriptedMessageBox boxes;
    ScopedSeam<platform::ui::ProcessLauncher> launcherSeam{launcher};
    ScopedSeam<platform::ui::WindowFinder> windowSeam{windows};
    ScopedSeam<platform::ui::MessageBox> boxSeam{boxes};
};

} // namespace

TEST_F(ValueWorkbooksTest, rewritesAnExistingInfoFileWithExactlyTwoCrLfLines)
{
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("TOOLID   :OLD\r\nBUNYA    :9\r\nLEFTOVER LINE OF AN OLDER WRITER\r\n");
    file.close();

    ValueWorkbooks::F_SetPlenoraInfoINIFile(QStringLiteral("MKT1102"), QStringLiteral("3"));

    EXPECT_EQ(readAll(iniPath()), QByteArray("TOOLID   :MKT1102\r\nBUNYA    :3\r\n"));
}

// The workbooks read the file in the system code page: a Japanese text is
// written in CP932, and one that CP932 cannot carry leaves the previous file
// rather than a "?" in its place.
TEST_F(ValueWorkbooksTest, writesTheInfoFileInTheWorkbooksCodePage)
{
    struct Case
    {
        const char *name;
        const char16_t *toolId;
        const char16_t *bunya;
        QByteArray expected;
    };
    const QByteArray before("TOOLID   :OLD\r\nBUNYA    :9\r\n");
    const Case cases[] = {
        {"japaneseToolId", u"見本1", u"3",
         QByteArray("TOOLID   :\x8c\xa9\x96\x7b"
                    "1\r\nBUNYA    :3\r\n")},
        {"japaneseBunya", u"MKT1102", u"推移", QByteArray("TOOLID   :MKT1102\r\nBUNYA    :\x90\x84\x88\xda\r\n")},
        {"notInTheCodePage", u"見本\U0001F600", u"3", before},
    };
    for (const Case &c : cases) {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(before);
        file.close();

        ValueWorkbooks::F_SetPlenoraInfoINIFile(QString::fromUtf16(c.toolId), QString::fromUtf16(c.bunya));

        EXPECT_EQ(readAll(iniPath()), c.expected) << c.name;
    }
}

TEST_F(ValueWorkbooksTest, neverCreatesTheInfoFile)
{
    ASSERT_TRUE(QFile::remove(iniPath()));
    ValueWorkbooks::F_SetPlenoraInfoINIFile(QStringLiteral("MKT1101"), QStringLiteral("1"));
    EXPECT_FALSE(QFileInfo::exists(iniPath()));

    // Without its path row nothing is written either.
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    install.dropFileCategory(QStringLiteral("PlenoraInfoINIFile"));
    ValueWorkbooks::F_SetPlenoraInfoINIFile(QStringLiteral("MKT1101"), QStringLiteral("1"));
    EXPECT_EQ(readAll(iniPath()), QByteArray("kept"));
}

// The workbooks lie among the templates: each opens as a new workbook made
// from it, so that the template is neither changed nor locked.
TEST_F(ValueWorkbooksTest, startsTheSpreadsheetProgramWithANewWorkbookMadeFromTheTemplate)
{
    shipWorkbooks();
    ValueWorkbooks books;
    books.start(QStringLiteral("推移情報(年)"));
    books.start(QStringLiteral("推移情報(月)"));

    ASSERT_EQ(launcher.starts().size(), 2u);
    EXPECT_EQ(launcher.starts()[0].program, "/usr/lib/libreoffice/program/soffice");
    EXPECT_EQ(launcher.starts()[0].arguments,
              (QStringList{QStringLiteral("-n"), install.templateDir() + QStringLiteral("/推移情報(年).xlsx")}));
    EXPECT_EQ(launcher.starts()[1].arguments,
              (QStringList{QStringLiteral("-n"), install.templateDir() + QStringLiteral("/推移情報(月).xlsx")}));
    EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(ValueWorkbooksTest, aWorkbookIsOpenWhileItsProgramRunsOrAProcessOfTheUserShowsIt)
{
    shipWorkbooks();
    ValueWorkbooks books;
    const QString year = QStringLiteral("推移情報(年)");
    const QString yearPath = install.templateDir() + QStringLiteral("/推移情報(年).xlsx");
    EXPECT_FALSE(books.bringToFront(year));
    // Not started here: the window seam is asked for the workbook's path.
    ASSERT_EQ(windows.asked().size(), 1u);
    EXPECT_EQ(windows.asked()[0], yearPath);

    books.start(year);
    // Started here and still running: open, even before a window shows it.
    EXPECT_TRUE(books.bringToFront(year));
    EXPECT_EQ(windows.asked().back(), yearPath);
    EXPECT_FALSE(books.bringToFront(QStringLiteral("推移情報(月)")));

    launcher.endProcess(1000);
    EXPECT_FALSE(books.bringToFront(year));

    // Opened by an earlier run of the program or by hand: open as well.
    windows.setOpen(yearPath);
    EXPECT_TRUE(books.bringToFront(year));
    EXPECT_EQ(launcher.starts().size(), 1u);

    // Without a template folder the workbook is looked for by its file name.
    install.dropFileCategory(QStringLiteral("Template"));
    EXPECT_FALSE(books.bringToFront(QStringLiteral("推移情報(月)")));
    EXPECT_EQ(windows.asked().back(), QStringLiteral("推移情報(月).xlsx"));
}

// A workbook that is not in the template folder, or no template folder: the
// missing file is named and nothing starts.
TEST_F(ValueWorkbooksTest, missingProgramPathStopsSilentlyMissingWorkbookOrTemplateFolderSaysSo)
{
    ValueWorkbooks books;
    for (const bool folderKnown : {true, false}) {
        if (!folderKnown)
            install.dropFileCategory(QStringLiteral("Template"));
        boxes.clear();
        books.start(QStringLiteral("推移情報(年)"));
        ASSERT_EQ(boxes.count(), 1u);
        EXPECT_EQ(boxes.last().text, "ファイルは存在しません");
        EXPECT_EQ(boxes.last().title, "ファイルエラー");
        EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
        EXPECT_TRUE(launcher.starts().empty());
        EXPECT_FALSE(books.bringToFront(QStringLiteral("推移情報(年)")));
    }

    install.dropFileCategory(QStringLiteral("Excel"));
    books.start(QStringLiteral("推移情報(年)"));
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_TRUE(launcher.starts().empty());
}

// A spreadsheet program that cannot start, or ends at once with an error (it
// cannot open its window): the user is told, and nothing counts as open.
TEST_F(ValueWorkbooksTest, aFailedStartSaysSoAndLeavesNothingToBringForward)
{
    shipWorkbooks();
    ValueWorkbooks books;
    launcher.setFailing(true);
    books.start(QStringLiteral("推移情報(年)"));
    EXPECT_EQ(launcher.starts().size(), 1u);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, "EXCELを起動できませんでした。");
    EXPECT_EQ(boxes.last().title, "EXCELエラー");
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    EXPECT_FALSE(books.bringToFront(QStringLiteral("推移情報(年)")));
}
