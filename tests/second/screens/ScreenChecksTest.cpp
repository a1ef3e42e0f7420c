/*
 * Checks the input rules of the screens on two levels. Table-driven cases call the rules directly:
 * a box name leads to its check, which judges a text, and an era position with a date leads to the
 * one box to empty. The last test attaches the checks to a small form and types into it, which
 * shows what a refused text does to content and focus.
 */
#include "second/screens/ScreenChecks.h"
#include "second/screens/ScreenKinds.h"

#include "applications/blocks/ApplicationRules.h"
#include "applications/blocks/CompanyUsePage.h"

#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using plenora::testing::PrintTo;

struct LeaveCase
{
    const char *name;
    const char16_t *box;
    const char16_t *text;
    bool passes;
};

class LeaveCheckTest : public testing::TestWithParam<LeaveCase>
{
};

// The assertion guards the dereference after the lookup. For txtYubin1 an empty text passes while
// three blanks fail. Months and shares are judged by value, not by length: share "007" passes as
// 7, month "00" fails as 0, and a share of 100 is still accepted while 101 is not.
TEST_P(LeaveCheckTest, KeepsOrEmptiesTheBox)
{
    const LeaveCase &c = GetParam();
    const quorin::LeaveCheck *check = quorin::leaveCheckOf(c.box);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(quorin::passes(*check, QString::fromUtf16(c.text)), c.passes);
}

// clang-format off
const LeaveCase kLeaveCases[] = {
    {"PostalThreeDigits", u"txtYubin1", u"123", true},
    {"PostalEmpty", u"txtYubin1", u"", true},
    {"PostalTwoDigits", u"txtYubin1", u"12", false},
    {"PostalLetter", u"txtYubin1", u"12a", false},
    {"PostalFullWidth", u"txtYubin1", u"１２３", false},
    {"PostalLeadingBlank", u"txtYubin1", u" 12", false},
    {"PostalBlanksOnly", u"txtYubin1", u"   ", false},
    {"PostalSecondFour", u"txtYubin2", u"1234", true},
    {"PostalSecondThree", u"txtYubin2", u"123", false},
    {"TelephoneHyphens", u"txtTel", u"03-1234-5678", true},
    {"TelephoneHyphensOnly", u"txtTel", u"---", true},
    {"TelephoneBlank", u"txtTel", u"03 1234", false},
    {"TelephoneBracket", u"txtTel", u"(03)1234", false},
    {"TelephoneFullWidthDigit", u"txtTel", u"０３", false},
    {"TelephoneFullWidthHyphen", u"txtTel", u"03－1", false},
    {"MonthLeadingZero", u"txtBirthMonth", u"05", true},
    {"MonthTwelve", u"txtBirthMonth", u"12", true},
    {"MonthZero", u"txtBirthMonth", u"0", false},
    {"MonthDoubleZero", u"txtBirthMonth", u"00", false},
    {"MonthThirteen", u"txtBirthMonth", u"13", false},
    {"DayThirtyOneAnyMonth", u"txtBirthDate", u"31", true},
    {"YearNinetyNine", u"txtBirthYear", u"99", true},
    {"ShareHundred", u"txtBeneficiaryPercentage", u"100", true},
    {"ShareLeadingZeros", u"txtBeneficiaryPercentage", u"007", true},
    {"ShareZero", u"txtBeneficiaryPercentage", u"0", false},
    {"ShareAboveHundred", u"txtBeneficiaryPercentage", u"101", false},
    {"CodeUpperCase", u"txtKssyokugyocode", u"A1B", true},
    {"CodeLowerCase", u"txtKssyokugyocode", u"a1b", false},
    {"CodeLowerCaseLastBox", u"txtKshubi", u"x", false},
    {"CodeHyphen", u"txtKszimusyosan", u"AB-1", false},
    {"CodeFullWidth", u"txtKsjuusyocode", u"ＡＢ", false},
    {"CodeBlank", u"txtKskanyusyabangou", u"A B", false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Boxes, LeaveCheckTest, testing::ValuesIn(kLeaveCases),
                         [](const testing::TestParamInfo<LeaveCase> &p) { return std::string(p.param.name); });

TEST(LeaveCheckTable, CoversTheCheckedAndSelectingBoxesOfEveryScreen)
{
    // Seven page-1 and page-2 boxes and the 31 company-use boxes carry a
    // check; the display-only boxes have none.
    EXPECT_EQ(quorin::leaveChecks().size(), 38u);
    EXPECT_EQ(quorin::leaveCheckOf(u"txtHozinName"), nullptr);
    EXPECT_EQ(quorin::leaveCheckOf(u"txtJuusyo1"), nullptr);
    // The count alone would not notice a company-use box replaced by some other name; the loop
    // looks each one up.
    for (const char16_t *box : plenora::application::companyUseBoxes())
        EXPECT_NE(quorin::leaveCheckOf(box), nullptr) << QString::fromUtf16(box).toStdString();

    // 48 boxes select their text on focus; 0CV's beneficiary kana does not.
    EXPECT_EQ(quorin::selectOnFocusBoxes(true).size(), 48u);
    // The count shows that one box fewer is selected, the loop that the kana box is not among the
    // rest. QStringView compares the text; two bare char16_t pointers would compare addresses.
    const auto without = quorin::selectOnFocusBoxes(false);
    EXPECT_EQ(without.size(), 47u);
    for (const char16_t *box : without)
        EXPECT_NE(QStringView(box), u"txtBeneficiaryNameFuri");
}

// The contractor's era list and the era check agree on the era codes, 令和
// being code 4 after 平成.
struct EraCase
{
    const char *name;
    const char16_t *era;
    const char16_t *year;
    const char16_t *month;
    const char16_t *day;
    // None when the date is kept; otherwise the first of year, month and day that takes the date
    // out of the era or past today.
    plenora::application::BirthBox emptied;
};

class BirthEraTest : public testing::TestWithParam<EraCase>
{
};

// Heisei 31 ends on April 30, so May 1 empties the month, whereas Showa 64 ends on January 7, so
// January 8 empties the day. A year can be refused while month and day are still empty, as with
// Heisei 32 and Taisho 16.
TEST_P(BirthEraTest, EmptiesOneBoxOutsideTheEra)
{
    const EraCase &c = GetParam();
    const qsizetype position = quorin::birthEraEntries().indexOf(QString::fromUtf16(c.era));
    // The index serves as the era code below. indexOf gives -1 for an era missing from the list;
    // that and position 0 both stop the case.
    ASSERT_GT(position, 0);
    // A fixed day keeps the Reiwa cases independent of the clock: Reiwa 8 is 2018 + 8 = 2026, so
    // December 16 is kept, December 17 empties the day and year 9 empties the year.
    const QDate today(2026, 12, 16); // 令和8年12月16日
    EXPECT_EQ(plenora::application::checkEraBirthDate(int(position), QString::fromUtf16(c.year),
                                                      QString::fromUtf16(c.month), QString::fromUtf16(c.day), today),
              c.emptied);
}

using Box = plenora::application::BirthBox;
// clang-format off
const EraCase kEraCases[] = {
    {"HeiseiLastDayKept", u"平成", u"31", u"4", u"30", Box::None},
    {"HeiseiAfterItsEnd", u"平成", u"31", u"5", u"1", Box::Month},
    {"HeiseiYearBeyondIt", u"平成", u"32", u"", u"", Box::Year},
    {"HeiseiFirstDayKept", u"平成", u"1", u"1", u"8", Box::None},
    {"HeiseiBeforeItsStart", u"平成", u"1", u"1", u"7", Box::Day},
    {"ReiwaBeforeItsStart", u"令和", u"1", u"4", u"30", Box::Month},
    {"ReiwaFirstDayKept", u"令和", u"1", u"5", u"1", Box::None},
    {"ReiwaTodayKept", u"令和", u"8", u"12", u"16", Box::None},
    {"ReiwaTomorrow", u"令和", u"8", u"12", u"17", Box::Day},
    {"ReiwaNextYear", u"令和", u"9", u"", u"", Box::Year},
    {"ShowaAfterItsEnd", u"昭和", u"64", u"1", u"8", Box::Day},
    {"ShowaLeapDayKept", u"昭和", u"63", u"2", u"29", Box::None},
    {"TaishoYearBeyondIt", u"大正", u"16", u"", u"", Box::Year},
    {"TaishoNoLeapDay", u"大正", u"15", u"2", u"29", Box::Day},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Eras, BirthEraTest, testing::ValuesIn(kEraCases),
                         [](const testing::TestParamInfo<EraCase> &p) { return std::string(p.param.name); });

} // namespace

namespace {

// Two checked boxes and a button, named as on the screens.
class CheckedBoxes final : public platform::ui::Form
{
public:
    // The three pointers are null until createControls has run; the form then owns the controls as
    // their Qt parent.
    platform::ui::TextBox *yubin = nullptr;
    platform::ui::TextBox *code = nullptr;
    QPushButton *next = nullptr;

protected:
    // The controls are created in the order Tab visits them: yubin, code, next. attachBoxChecks
    // receives just the form and a flag, so the boxes and their object names have to be in place
    // before it is called.
    void createControls() override
    {
        resize(400, 200);
        yubin = new platform::ui::TextBox(this);
        yubin->setObjectName(u"txtYubin1"_s);
        yubin->setGeometry(10, 10, 100, 24);
        code = new platform::ui::TextBox(this);
        code->setObjectName(u"txtKssyokugyocode"_s);
        code->setGeometry(10, 50, 100, 24);
        next = new QPushButton(u"次へ"_s, this);
        next->setObjectName(u"btnNext"_s);
        next->setGeometry(10, 100, 100, 30);
        quorin::attachBoxChecks(*this, true);
    }
};

TEST(BoxChecks, AFailingBoxIsEmptiedAndKeepsTheFocus)
{
    CheckedBoxes form;
    form.showModeless();
    // Keyboard focus exists in the active window only, so nothing below can be judged until the
    // window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.yubin->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClicks(form.yubin, u"12"_s);
    QTest::keyClick(form.yubin, Qt::Key_Tab);
    // "12" has two digits where txtYubin1 wants three, so Tab clears it and the focus stays.
    EXPECT_EQ(form.yubin->text(), QString());
    EXPECT_TRUE(form.yubin->hasFocus());
    // Empty now, the box lets the focus go at the second attempt.
    QTest::keyClick(form.yubin, Qt::Key_Tab);
    EXPECT_TRUE(form.code->hasFocus());

    // A lower-case company code is refused the same way; its upper case passes.
    QTest::keyClicks(form.code, u"ab1"_s);
    QTest::keyClick(form.code, Qt::Key_Tab);
    // The refused text is gone, so typing AB1 next yields exactly AB1 and not ab1AB1.
    EXPECT_EQ(form.code->text(), QString());
    EXPECT_TRUE(form.code->hasFocus());
    QTest::keyClicks(form.code, u"AB1"_s);
    QTest::keyClick(form.code, Qt::Key_Tab);
    EXPECT_EQ(form.code->text(), u"AB1"_s);
    EXPECT_FALSE(form.code->hasFocus());

    // Getting the focus selects the whole text.
    form.code->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.code->selectedText(), u"AB1"_s);
}

} // namespace
