/*
 * Runs a table of text and pattern pairs through like() and compares each answer with the expected
 * one; each row is a test of its own, so one failure does not hide the others.
 */
#include "platform/excel/Like.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using platform::excel::like;

namespace {

using plenora::testing::PrintTo;

struct LikeCase
{
    // Ends the generated test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char *name;
    const char *text;
    const char *pattern;
    bool matches;
};

class Like : public ::testing::TestWithParam<LikeCase>
{
};

TEST_P(Like, matchesAsTheOperatorDoes)
{
    const LikeCase &c = GetParam();
    EXPECT_EQ(like(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.matches)
        << c.text << " Like " << c.pattern;
}

// A star may stand for no characters ("Sheet" fits "Sheet*"), matching starts at the text's first
// character ("MySheet1" fails), and the unclosed "[a" rejects even "a".
INSTANTIATE_TEST_SUITE_P(
    Cases, Like,
    ::testing::Values(LikeCase{"defaultSheet", "Sheet1", "Sheet*", true},
                      LikeCase{"bareSheet", "Sheet", "Sheet*", true},
                      LikeCase{"caseMatters", "sheet1", "Sheet*", false},
                      LikeCase{"prefixOnly", "MySheet1", "Sheet*", false},
                      LikeCase{"japaneseName", "申込書", "Sheet*", false},
                      LikeCase{"questionMark", "Sheet12", "Sheet??", true}, LikeCase{"digit", "Sheet7", "Sheet#", true},
                      LikeCase{"digitRejectsLetter", "SheetA", "Sheet#", false}, LikeCase{"set", "b", "[abc]", true},
                      LikeCase{"negatedSet", "b", "[!abc]", false}, LikeCase{"rangeSet", "Q", "[A-Z]", true},
                      LikeCase{"starInside", "abcxyz", "a*z", true}, LikeCase{"unclosedSet", "a", "[a", false}),
    [](const auto &param) { return std::string(param.param.name); });

} // namespace
