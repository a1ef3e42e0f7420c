/*
 * Tests the conversion of old file filter strings to Qt's filter list, the scripted double of the
 * save dialog, and the choice of the documents folder. The conversion is a table of cases run
 * through one parameterized test. The folder test works in a home folder of its own and calls the
 * same function twice, with a settings file written in between.
 */
#include "platform/ui/SaveFileDialog.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScopedHome.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

struct FilterCase
{
    // Also used as the end of the test's name, so it has to be unique and made of letters and
    // digits only.
    const char *name;
    QString legacy;
    QString qt;
    // Lets googletest name the case in its messages instead of dumping the bytes of the structure.
    friend void PrintTo(const FilterCase &c, std::ostream *os) { *os << c.name; }
};

class LegacyFilter : public ::testing::TestWithParam<FilterCase>
{
};

} // namespace

TEST_P(LegacyFilter, becomesTheQtFilterList) { EXPECT_EQ(qtFileFilter(GetParam().legacy), GetParam().qt); }

// The bar separated row shows the steps: its four parts form the pairs "Excel (*.xlsx)" with
// *.xlsx and "すべて" with *.*, the pattern goes in parentheses behind the description, and ";;"
// joins the entries. A pattern already in the description is not doubled, and where it differs
// from the pair's, the pair's wins. Parentheses holding plain words stay, several patterns are
// separated by a space instead of a semicolon, and a text without any pattern gets (*).
INSTANTIATE_TEST_SUITE_P(
    Forms, LegacyFilter,
    ::testing::Values(FilterCase{"descriptionCommaPattern", QStringLiteral("MicroSoft Excel ﾌﾞｯｸ(*.xls), *.xls"),
                                 QStringLiteral("MicroSoft Excel ﾌﾞｯｸ (*.xls)")},
                      FilterCase{"barSeparatedPairs", QStringLiteral("Excel (*.xlsx)|*.xlsx|すべて|*.*"),
                                 QStringLiteral("Excel (*.xlsx);;すべて (*.*)")},
                      FilterCase{"severalPatternsOfOnePair", QStringLiteral("ブック|*.xls;*.xlsx"),
                                 QStringLiteral("ブック (*.xls *.xlsx)")},
                      FilterCase{"nulSeparatedPairs",
                                 QStringLiteral("CSV") + QChar(u'\0') + QStringLiteral("*.csv") + QChar(u'\0'),
                                 QStringLiteral("CSV (*.csv)")},
                      FilterCase{"patternOnlyInParentheses", QStringLiteral("Text files (*.txt)"),
                                 QStringLiteral("Text files (*.txt)")},
                      FilterCase{"descriptionWithOtherPatternsThanThePair", QStringLiteral("ブック(*.xls)|*.xlsx"),
                                 QStringLiteral("ブック (*.xlsx)")},
                      FilterCase{"parenthesesWithoutAPatternStay", QStringLiteral("ブック (旧形式)|*.xls"),
                                 QStringLiteral("ブック (旧形式) (*.xls)")},
                      FilterCase{"noPatternAtAll", QStringLiteral("何でも"), QStringLiteral("何でも (*)")}),
    [](const ::testing::TestParamInfo<FilterCase> &p) { return std::string(p.param.name); });

TEST(SaveFileDialogSeam, doubleRecordsTheRequestAndCancelsOnceItsScriptIsUsedUp)
{
    // One answer for two requests: the second runs past the end of the script.
    doubles::ScriptedSaveFileDialog dialog({QStringLiteral("/tmp/out.xlsx")});
    ScopedSeam<SaveFileDialog> guard(dialog);
    const SaveFileRequest request{QStringLiteral("ファイルを保存する"), QStringLiteral("/tmp"),
                                  QStringLiteral("設計書.xlsx"), QStringLiteral("Excel|*.xlsx")};
    EXPECT_EQ(seams().saveFileDialog().getSaveFileName(request), QStringLiteral("/tmp/out.xlsx"));
    // An empty name is how a cancelled dialog answers.
    EXPECT_TRUE(seams().saveFileDialog().getSaveFileName(request).isEmpty());
    // The cancelled request is recorded as well.
    ASSERT_EQ(dialog.requests().size(), 2u);
    EXPECT_EQ(dialog.requests().front().title, QStringLiteral("ファイルを保存する"));
    EXPECT_EQ(dialog.requests().front().fileName, QStringLiteral("設計書.xlsx"));
}

// A fresh account has no documents folder until a desktop makes it: the save
// dialog would open in the current folder. It is made; the desktop's own
// documents folder (user-dirs.dirs) is taken where there is one.
TEST(SaveFileDialogSeam, theDocumentsFolderIsMadeWhenTheAccountHasNone)
{
    doubles::ScopedHome home;
    const QString made = home.path() + QStringLiteral("/Documents");
    // Without this the next check could pass on a folder that had been there before.
    ASSERT_FALSE(QFileInfo::exists(made));
    EXPECT_EQ(documentsFolder(), made);
    EXPECT_TRUE(QFileInfo(made).isDir());

    // Opening a file for writing does not create missing folders, so .config has to be made first.
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/.config")));
    QFile dirs(home.path() + QStringLiteral("/.config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/ドキュメント\"\n");
    // Closing writes the buffered text out; before that a reader might find the file empty.
    dirs.close();
    // The second call in the same process must see the new setting, so the first answer may not be
    // kept. The $HOME in the entry has to be replaced by the home folder.
    EXPECT_EQ(documentsFolder(), home.path() + QStringLiteral("/ドキュメント"));
    // Nothing in the test made this folder, so a configured folder that is missing is created too.
    EXPECT_TRUE(QFileInfo(home.path() + QStringLiteral("/ドキュメント")).isDir());
}
