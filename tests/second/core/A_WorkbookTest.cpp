/*
 * Checks when a workbook path is handed to the spreadsheet program and which message comes back
 * when it is not. A recording launcher takes the place of the real one, so the requested start can
 * be examined without running a program. Each row of the table prepares a file, a folder or
 * nothing at its path, then expects either one start and no message, or no start and a message
 * naming the path.
 */
#include "second/core/A_Workbook.h"

#include "QuorinFixture.h"

#include "second/testing/HandOver.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/RecordingProcessLauncher.h"

#include <gtest/gtest.h>

#include <QDir>

#include <ostream>

using namespace quorin;

namespace {

// A path of the hand-over's XLSFILENAME and whether the closing opens it.
struct WorkbookCase
{
    // Becomes the suffix of the test's name, so it must be unique and consist of ASCII letters,
    // digits or underscores.
    const char *name;
    const char16_t *file; // below EXCEL; nullptr: the empty path
    bool create;          // written as a file first
    bool folder;          // made a folder instead
    bool opened;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WorkbookCase.
void PrintTo(const WorkbookCase &c, std::ostream *os) { *os << c.name; }

// clang-format off
const WorkbookCase kCases[] = {
    {"ExistingXls",          u"複数人_09B.xls",  true,  false, true},
    {"ExistingXlsx",         u"複数人_09B.xlsx", true,  false, true},
    {"ExistingXlsmInCapitals", u"複数人_09B.XLSM", true,  false, true},
    {"Script",               u"x.sh",           true,  false, false},
    {"MissingWorkbook",      u"無い.xls",        false, false, false},
    {"FolderNamedAsWorkbook", u"フォルダ.xls",    false, true,  false},
    {"EmptyPath",            nullptr,           false, false, false},
};
// clang-format on

class IllustrationWorkbook : public testing::TestWithParam<WorkbookCase>
{
protected:
    void SetUp() override { m_inst.useAsSession(); }

    QuorinInstallation m_inst;
    platform::ui::doubles::RecordingProcessLauncher m_launcher;
    // Declared after m_launcher so that it is destroyed before the launcher it was given.
    platform::ui::ScopedSeam<platform::ui::ProcessLauncher> m_seam{m_launcher};
};

TEST_P(IllustrationWorkbook, opensOnlyAnExistingWorkbookWithTheSpreadsheetProgram)
{
    const WorkbookCase &c = GetParam();
    const QString path = c.file ? m_inst.root() + QStringLiteral("/EXCEL/") + QString::fromUtf16(c.file) : QString();
    if (c.create)
        fixture::writeTextFile(path, QStringLiteral("workbook"));
    if (c.folder) {
        ASSERT_TRUE(QDir().mkpath(path));
    }

    QString detail;
    EXPECT_EQ(F_OpenIllustrationWorkbook(path, detail), c.opened);
    if (c.opened) {
        QString program;
        ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("Excel"), program));
        ASSERT_EQ(m_launcher.starts().size(), 1u);
        EXPECT_EQ(m_launcher.starts()[0].program, program);
        EXPECT_EQ(m_launcher.starts()[0].arguments, QStringList{path});
        EXPECT_TRUE(detail.isEmpty());
    } else {
        EXPECT_TRUE(m_launcher.starts().empty());
        // A script, a missing file, a folder and an empty path share this message; the empty path
        // leaves nothing between the brackets.
        EXPECT_EQ(detail,
                  QStringLiteral("複数人　設計書Excelファイル[") + path + QStringLiteral("]が見つかりません。"));
    }
}

// A spreadsheet program that cannot start or ends at once with an error: the
// closing tells the user why no workbook appears.
TEST_F(IllustrationWorkbook, aSpreadsheetProgramThatDoesNotStartIsTheClosingsCause)
{
    // A TEST_F on this fixture has no parameter, so GetParam() must not be called here.
    const QString path = m_inst.root() + QStringLiteral("/EXCEL/複数人_09B.xls");
    fixture::writeTextFile(path, QStringLiteral("workbook"));
    m_launcher.setFailing(true);
    QString detail;
    EXPECT_FALSE(F_OpenIllustrationWorkbook(path, detail));
    // The attempt is recorded although it fails, and the message differs from that for a workbook
    // not found.
    EXPECT_EQ(m_launcher.starts().size(), 1u);
    EXPECT_EQ(detail, QStringLiteral("EXCELを起動できませんでした。"));
}

INSTANTIATE_TEST_SUITE_P(Paths, IllustrationWorkbook, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WorkbookCase> &row) { return std::string(row.param.name); });

} // namespace
