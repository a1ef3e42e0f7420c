#include "platform/ui/SaveFileDialog.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

struct FilterCase
{
    const char *name;
    QString legacy;
    QString qt;
    friend void PrintTo(const FilterCase &c, std::ostream *os) { *os << c.name; }
};

class LegacyFilter : public ::testing::TestWithParam<FilterCase>
{
};

} // namespace

TEST_P(LegacyFilter, becomesTheQtFilterList) { EXPECT_EQ(qtFileFilter(GetParam().legacy), GetParam().qt); }

INSTANTIATE_TEST_SUITE_P(
    Forms, LegacyFilter,
    ::testing::Values(FilterCase{"descriptionCommaPattern", QStringLiteral("MicroSoft Excel ﾌﾞｯｸ(*.xls), *.xls"),
                                 QStringLiteral("MicroSoft Excel ﾌﾞｯｸ(*.xls) (*.xls)")},
                      FilterCase{"barSeparatedPairs", QStringLiteral("Excel (*.xlsx)|*.xlsx|すべて|*.*"),
                                 QStringLiteral("Excel (*.xlsx) (*.xlsx);;すべて (*.*)")},
                      FilterCase{"severalPatternsOfOnePair", QStringLiteral("ブック|*.xls;*.xlsx"),
                                 QStringLiteral("ブック (*.xls *.xlsx)")},
                      FilterCase{"nulSeparatedPairs",
                                 QStringLiteral("CSV") + QChar(u'\0') + QStringLiteral("*.csv") + QChar(u'\0'),
                                 QStringLiteral("CSV (*.csv)")},
                      FilterCase{"patternOnlyInParentheses", QStringLiteral("Text files (*.txt)"),
                                 QStringLiteral("Text files (*.txt) (*.txt)")},
                      FilterCase{"noPatternAtAll", QStringLiteral("何でも"), QStringLiteral("何でも (*)")}),
    [](const ::testing::TestParamInfo<FilterCase> &p) { return std::string(p.param.name); });

TEST(SaveFileDialogSeam, doubleRecordsTheRequestAndCancelsOnceItsScriptIsUsedUp)
{
    doubles::ScriptedSaveFileDialog dialog({QStringLiteral("/tmp/out.xlsx")});
    ScopedSeam<SaveFileDialog> guard(dialog);
    const SaveFileRequest request{QStringLiteral("ファイルを保存する"), QStringLiteral("/tmp"),
                                  QStringLiteral("設計書.xlsx"), QStringLiteral("Excel|*.xlsx")};
    EXPECT_EQ(seams().saveFileDialog().getSaveFileName(request), QStringLiteral("/tmp/out.xlsx"));
    EXPECT_TRUE(seams().saveFileDialog().getSaveFileName(request).isEmpty());
    ASSERT_EQ(dialog.requests().size(), 2u);
    EXPECT_EQ(dialog.requests().front().title, QStringLiteral("ファイルを保存する"));
    EXPECT_EQ(dialog.requests().front().fileName, QStringLiteral("設計書.xlsx"));
}
