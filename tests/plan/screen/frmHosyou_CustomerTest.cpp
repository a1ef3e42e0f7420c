// The customer, date and tax fields of the coverage screen, driven offscreen
// with real key and mouse events as an operator would.
#include "ScreenFixture.h"
#include "tests/support/frmHosyouTestPeer.h"
#include "tests/support/WindowMouse.h"

#include "plan/screen/HosyouGlobals.h"
#include "plan/screen/frmHosyou.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/MemoryClipboard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using platform::ui::ComboBox;
using platform::ui::TextBox;
using plenora::frmHosyou;
using plenora::hosyouGlobals;

namespace {

// Gives the object name of the widget with the focus, or an empty string when no widget has it, so
// a wrong focus shows up as a failed comparison instead of a null dereference.
QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Clicks into a box, replaces its text by typing, and stays in it.
void typeInto(TextBox *box, const QString &text)
{
    // The click moves the focus as an operator would, so the box that had it is left first and its
    // own rule for leaving runs before anything is typed here.
    windowMouse::click(box, Qt::LeftButton);
    // Selecting everything before Delete makes the result independent of where the click put the
    // cursor and of text the screen rewrote on focus. With an empty `text` nothing is typed
    // afterwards, so the box simply stays emptied; the "emptied" cases depend on that.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Opens a list with the mouse on its arrow, walks to the entry `text` with the
// arrow keys and takes it with Enter.
void chooseFromList(ComboBox *box, const QString &text)
{
    // findText gives -1 for an unknown entry. A failed ASSERT here ends only this helper, not the
    // calling test, which goes on and will usually report further failures; the first message is
    // the one to read.
    const int row = box->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    // The point lies 6 pixels in from the right edge at half height, where the arrow is: a box of
    // 100 by 20 is clicked at (94, 10).
    windowMouse::click(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    QAbstractItemView *view = box->view();
    // The list need not be visible as soon as the click returns, and the arrow keys below are
    // meant for an open list, so this waits up to five seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, 5000)) << "the list did not open";
    // Without a current entry the walk starts at -1, one above the first row, so that a single
    // Down reaches row 0.
    const int from = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
    // At most one of the two loops sends keys. From row 1 to row 3 this one sends two Downs; from
    // row 3 to row 1 the other sends two Ups. If the entry is already current, neither runs and
    // Enter takes it again.
    for (int at = from; at < row; ++at)
        QTest::keyClick(view, Qt::Key_Down);
    for (int at = from; at > row; --at)
        QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }, 5000)) << "the list did not close";
    // Counting key presses goes wrong if the list skips an entry or wraps round, so the text that
    // was really taken is compared with the wanted one.
    ASSERT_EQ(box->text(), text);
}

// Leaves the box with the focus by clicking into the contractor's name, a box
// without any rule of its own.
void leaveBox(frmHosyou &s) { windowMouse::click(s.controls().txtOkyakuName, Qt::LeftButton); }

// Types a birth date part by part as the operator does: era from the list,
// then year, month and day, each box left by clicking into the next one.
void enterBirthDate(frmHosyou &s, const QString &era, const QString &year, const QString &month, const QString &day)
{
    // The era comes first because choosing it later would act on a year already typed: a Western
    // year is converted or emptied when the era changes.
    chooseFromList(s.controls().cbYear, era);
    // Each call begins with a click into the next box, so the part before it is checked while the
    // later parts are still empty. The day has no box after it, which is why leaveBox has to end
    // the sequence.
    typeInto(s.controls().txtYear, year);
    typeInto(s.controls().txtMonth, month);
    typeInto(s.controls().txtDay, day);
    leaveBox(s);
}

// --- the contractor's name through the context menu ------------------------

TEST(ContractorName, contextMenuPasteOfThirtySixLettersLeavesTwentyFourFromAJapaneseMenu)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    // 26 capitals and 10 small letters make 36. The first 24 end at X, so a paste that is cut at
    // the right place leaves "ABCDEFGHIJKLMNOPQRSTUVWX".
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij");
    platform::ui::doubles::MemoryClipboard clipboard(letters);
    // Declared after `clipboard`, so it is destroyed before it, while the object it was given
    // still exists. Keep this order.
    platform::ui::ScopedSeam<platform::ui::Clipboard> guard(clipboard);
    windowMouse::click(s.controls().txtOkyakuName, Qt::LeftButton);
    windowMouse::click(s.controls().txtOkyakuName, Qt::RightButton, {}, QPoint(5, 5));
    // The menu is a popup of its own and no child that could be looked up by name. The cast gives
    // null both when no popup is open and when the popup is something other than a menu.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    QStringList entries;
    // Separators carry no text of interest and are left out, so the comparison below covers the
    // wording and order of the entries but not their grouping.
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text();
    }
    EXPECT_EQ(entries, (QStringList{QStringLiteral("元に戻す(&U)"), QStringLiteral("切り取り(&T)"),
                                    QStringLiteral("コピー(&C)"), QStringLiteral("貼り付け(&P)"),
                                    QStringLiteral("削除(&D)"), QStringLiteral("すべて選択(&A)")}));
    // P is the mnemonic of 貼り付け(&P), so the paste is chosen from the menu itself and does not
    // depend on the entry's position.
    QTest::keyClick(menu, Qt::Key_P);
    EXPECT_EQ(s.controls().txtOkyakuName->text(), letters.left(24));
    // Shows that the text came through the clipboard put in place above and not from the clipboard
    // of the desktop running the tests.
    EXPECT_GT(clipboard.reads(), 0);
}

// --- the eras' first and last days -----------------------------------------

struct EraDateCase
{
    // Becomes the last part of the test's name, so it has to be unique within the suite and may
    // hold only letters, digits and underscores, as GoogleTest requires.
    const char *name;
    // Japanese text is held as UTF-16 and read with fromUtf16; the parts of the date are plain
    // digits and go through fromLatin1.
    const char16_t *era;
    const char *year;
    const char *month;
    const char *day;
    // Accepted: the birth date kept for the design and the age at 令和8年7月1日.
    // Refused: "" and the box the screen empties ("year", "month" or "day").
    const char16_t *birthday;
    // Its meaning depends on `birthday`: an age in years if that is filled, otherwise the name of
    // the one box that must end up empty.
    const char *ageOrEmptied;
};

// GoogleTest finds this overload through the argument's namespace. Without it a failing case would
// be printed as the raw bytes of the struct, pointers included.
void PrintTo(const EraDateCase &c, std::ostream *os) { *os << c.name; }

// Carries only the parameter. The screen fixture is created in the test body, so each case works
// on a newly opened screen.
class EraDates : public testing::TestWithParam<EraDateCase>
{
};

TEST_P(EraDates, acceptAnExistingDateOfTheEraAndEmptyThePartOutsideIt)
{
    const EraDateCase &c = GetParam();
    ScreenFixture f;
    frmHosyou &s = f.open();

    enterBirthDate(s, QString::fromUtf16(c.era), QString::fromLatin1(c.year), QString::fromLatin1(c.month),
                   QString::fromLatin1(c.day));

    const QString birthday = QString::fromUtf16(c.birthday);
    // Converted to std::string so that the comparisons with "year", "month" and "day" compare
    // characters; on the bare pointers == would compare addresses.
    const std::string outcome = c.ageOrEmptied;
    // Checked for both outcomes: a refused date must leave the kept birth date empty, not partly
    // filled.
    EXPECT_EQ(hosyouGlobals().g_HihoBirthday, birthday);
    if (!birthday.isEmpty()) {
        // An accepted date leaves the boxes as typed even if it is kept under another era: 大正
        // 15/12/25 still shows 15 as the year, while the kept date reads 昭和01年12月25日.
        EXPECT_EQ(s.controls().txtYear->text(), QString::fromLatin1(c.year));
        EXPECT_EQ(s.controls().txtMonth->text(), QString::fromLatin1(c.month));
        EXPECT_EQ(s.controls().txtDay->text(), QString::fromLatin1(c.day));
        // The age counts completed years up to the calculation date. 大正1年 is 1912, so someone born
        // on July 30 of that year would turn 114 in July 2026, but on July 1 is still 113.
        EXPECT_EQ(s.controls().txtYears->text().toStdString(), outcome);
    } else {
        // The three checks work in both directions: the named box must be empty and the other two
        // must still hold their text. The emptied box is the first part that leaves the allowed
        // range. With today at 令和 8/6/15, 8/6/16 loses its day, 8/7/1 its month and 9/1/1 its
        // year.
        EXPECT_EQ(s.controls().txtYear->text().isEmpty(), outcome == "year")
            << s.controls().txtYear->text().toStdString();
        EXPECT_EQ(s.controls().txtMonth->text().isEmpty(), outcome == "month")
            << s.controls().txtMonth->text().toStdString();
        EXPECT_EQ(s.controls().txtDay->text().isEmpty(), outcome == "day") << s.controls().txtDay->text().toStdString();
        EXPECT_EQ(s.controls().txtYears->text(), QString());
    }
    // Stands outside the branch because a refused entry has to mark the design as changed just as
    // an accepted one does.
    EXPECT_TRUE(hosyouGlobals().g_DesignChanged);
    EXPECT_TRUE(hosyouGlobals().g_SekkeiHenkoFlag);
}

// The fixture's today is 2026-06-15 (令和8年), the calculation date 令和8年7月1日.
INSTANTIATE_TEST_SUITE_P(
    Cases, EraDates,
    testing::Values(EraDateCase{"taishoFirstDay", u"大正", "1", "7", "30", u"大正01年7月30日", "113"},
                    EraDateCase{"taishoDayBeforeItsFirst", u"大正", "1", "7", "29", u"", "day"},
                    EraDateCase{"taishoMonthBeforeItsFirst", u"大正", "1", "6", "30", u"", "month"},
                    // 1926-12-25 may be entered in both eras; it is kept in the later one.
                    EraDateCase{"taishoLastDay", u"大正", "15", "12", "25", u"昭和01年12月25日", "99"},
                    EraDateCase{"taishoDayAfterItsLast", u"大正", "15", "12", "26", u"", "day"},
                    EraDateCase{"taishoYearAfterItsLast", u"大正", "16", "1", "1", u"", "year"},
                    EraDateCase{"showaFirstDay", u"昭和", "1", "12", "25", u"昭和01年12月25日", "99"},
                    EraDateCase{"showaDayBeforeItsFirst", u"昭和", "1", "12", "24", u"", "day"},
                    EraDateCase{"showaMonthBeforeItsFirst", u"昭和", "1", "11", "30", u"", "month"},
                    EraDateCase{"showaLastDay", u"昭和", "64", "1", "7", u"昭和64年1月7日", "37"},
                    EraDateCase{"showaDayAfterItsLast", u"昭和", "64", "1", "8", u"", "day"},
                    EraDateCase{"showaMonthAfterItsLast", u"昭和", "64", "2", "1", u"", "month"},
                    EraDateCase{"heiseiFirstDay", u"平成", "1", "1", "8", u"平成01年1月8日", "37"},
                    EraDateCase{"heiseiDayBeforeItsFirst", u"平成", "1", "1", "7", u"", "day"},
                    EraDateCase{"heiseiLastDay", u"平成", "31", "4", "30", u"平成31年4月30日", "7"},
                    EraDateCase{"heiseiFirstDayOfReiwaRefused", u"平成", "31", "5", "1", u"", "month"},
                    EraDateCase{"heiseiYearAfterItsLast", u"平成", "32", "1", "1", u"", "year"},
                    EraDateCase{"reiwaLastDayOfHeiseiRefused", u"令和", "1", "4", "30", u"", "month"},
                    EraDateCase{"reiwaFirstDay", u"令和", "1", "5", "1", u"令和01年5月1日", "7"},
                    EraDateCase{"reiwaToday", u"令和", "8", "6", "15", u"令和08年6月15日", "0"},
                    EraDateCase{"reiwaTomorrow", u"令和", "8", "6", "16", u"", "day"},
                    EraDateCase{"reiwaNextMonth", u"令和", "8", "7", "1", u"", "month"},
                    EraDateCase{"reiwaNextYear", u"令和", "9", "1", "1", u"", "year"},
                    EraDateCase{"heiseiLeapDay", u"平成", "4", "2", "29", u"平成04年2月29日", "34"},
                    EraDateCase{"heiseiNoLeapDay", u"平成", "5", "2", "29", u"", "day"},
                    EraDateCase{"reiwaLeapDay", u"令和", "2", "2", "29", u"令和02年2月29日", "6"},
                    EraDateCase{"reiwaNoLeapDay", u"令和", "3", "2", "29", u"", "day"},
                    EraDateCase{"western", u"西暦", "1985", "4", "1", u"昭和60年4月1日", "41"},
                    EraDateCase{"westernLeapDay", u"西暦", "2000", "2", "29", u"平成12年2月29日", "26"},
                    EraDateCase{"westernNoLeapDay", u"西暦", "2023", "2", "29", u"", "day"},
                    EraDateCase{"westernToday", u"西暦", "2026", "6", "15", u"令和08年6月15日", "0"},
                    EraDateCase{"westernTomorrow", u"西暦", "2026", "6", "16", u"", "day"},
                    EraDateCase{"westernNextYear", u"西暦", "2027", "1", "1", u"", "year"},
                    EraDateCase{"westernOfTwoDigits", u"西暦", "85", "4", "1", u"", "year"},
                    EraDateCase{"aprilHasNo31st", u"昭和", "50", "4", "31", u"", "day"}),
    [](const auto &c) { return std::string(c.param.name); });

// --- the era changed while a year is entered -------------------------------

struct EraChangeCase
{
    const char *name;
    const char16_t *firstEra;
    const char *year;
    const char16_t *secondEra;
    // An empty string means that the box must be emptied because the Western year has no
    // counterpart in the second era.
    const char *expectedYear;
};

void PrintTo(const EraChangeCase &c, std::ostream *os) { *os << c.name; }

class EraChange : public testing::TestWithParam<EraChangeCase>
{
};

// Month and day stay empty throughout, so the year alone decides the result. 2019 belongs to two
// eras and is therefore accepted for both, as 平成31 and as 令和1.
TEST_P(EraChange, convertsTheYearOrEmptiesAWesternYearOutsideTheEra)
{
    const EraChangeCase &c = GetParam();
    ScreenFixture f;
    frmHosyou &s = f.open();
    chooseFromList(s.controls().cbYear, QString::fromUtf16(c.firstEra));
    typeInto(s.controls().txtYear, QString::fromLatin1(c.year));
    // The year box is left before the era changes, so the year has already passed its own check
    // and the second choice acts on a settled value.
    leaveBox(s);

    chooseFromList(s.controls().cbYear, QString::fromUtf16(c.secondEra));
    // 昭和 years are the Western year less 1925, 平成 less 1988 and 令和 less 2018: 1960 gives 35, and
    // 平成5 gives 1993. Between two Japanese eras nothing is converted, so 平成5 becomes 令和5, a
    // different calendar year.
    EXPECT_EQ(s.controls().txtYear->text(), QString::fromLatin1(c.expectedYear));
}

INSTANTIATE_TEST_SUITE_P(Cases, EraChange,
                         testing::Values(EraChangeCase{"westernIntoShowa", u"西暦", "1960", u"昭和", "35"},
                                         EraChangeCase{"westernOutsideTaisho", u"西暦", "1960", u"大正", ""},
                                         EraChangeCase{"western2019IntoHeisei", u"西暦", "2019", u"平成", "31"},
                                         EraChangeCase{"western2019IntoReiwa", u"西暦", "2019", u"令和", "1"},
                                         EraChangeCase{"western2018OutsideReiwa", u"西暦", "2018", u"令和", ""},
                                         EraChangeCase{"western2020OutsideHeisei", u"西暦", "2020", u"平成", ""},
                                         EraChangeCase{"heiseiIntoWestern", u"平成", "5", u"西暦", "1993"},
                                         EraChangeCase{"reiwaIntoWestern", u"令和", "5", u"西暦", "2023"},
                                         EraChangeCase{"betweenErasTheNumberStays", u"平成", "5", u"令和", "5"}),
                         [](const auto &c) { return std::string(c.param.name); });

// Uses a leap day, because a year converted wrongly by one would make February 29 an impossible
// date and the day would be lost.
TEST(frmHosyouCustomer, eraChangeOfACompleteDateKeepsTheSameDay)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    enterBirthDate(s, QStringLiteral("令和"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("29"));
    chooseFromList(s.controls().cbYear, QStringLiteral("西暦"));
    EXPECT_EQ(s.controls().txtYear->text(), QStringLiteral("2020"));
    // Only the box changes to the Western year 2020; the kept birth date stays in the Japanese era
    // form whichever era is selected.
    EXPECT_EQ(hosyouGlobals().g_HihoBirthday, QStringLiteral("令和02年2月29日"));
    chooseFromList(s.controls().cbYear, QStringLiteral("令和"));
    EXPECT_EQ(s.controls().txtYear->text(), QStringLiteral("2"));
    // Born on 2020-02-29, the insured is 6 on 2026-07-01, so the way there and back must not have
    // cost the age either.
    EXPECT_EQ(s.controls().txtYears->text(), QStringLiteral("6"));
}

// --- boxes normalised when left --------------------------------------------

TEST(frmHosyouCustomer, yearMonthAndDayBoxesDropALeadingZeroAndEmptyWhatIsNoPart)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    enterBirthDate(s, QStringLiteral("平成"), QStringLiteral("05"), QStringLiteral("04"), QStringLiteral("01"));
    EXPECT_EQ(s.controls().txtYear->text(), QStringLiteral("5"));
    EXPECT_EQ(s.controls().txtMonth->text(), QStringLiteral("4"));
    EXPECT_EQ(s.controls().txtDay->text(), QStringLiteral("1"));
    // The boxes and the kept date follow different formats: the box shows year 5, while the kept
    // date pads the year to two digits and leaves month and day unpadded.
    EXPECT_EQ(hosyouGlobals().g_HihoBirthday, QStringLiteral("平成05年4月1日"));

    // A later bad part empties only that part and the age; the accepted
    // birth date stays.
    typeInto(s.controls().txtMonth, QStringLiteral("13"));
    leaveBox(s);
    EXPECT_EQ(s.controls().txtMonth->text(), QString());
    // Digits followed by a letter are rejected as a whole; the box must not fall back to the
    // leading 1.
    typeInto(s.controls().txtMonth, QStringLiteral("1a"));
    leaveBox(s);
    EXPECT_EQ(s.controls().txtMonth->text(), QString());
    // The day goes in while the month is still empty, so 29 stands for the moment. Only month 2
    // completes the date, and 平成5年 (1993) is no leap year. The day is then emptied although the
    // month was typed last.
    typeInto(s.controls().txtDay, QStringLiteral("29"));
    typeInto(s.controls().txtMonth, QStringLiteral("2"));
    leaveBox(s);
    EXPECT_EQ(s.controls().txtDay->text(), QString());
    EXPECT_EQ(s.controls().txtYears->text(), QString());
    EXPECT_EQ(hosyouGlobals().g_HihoBirthday, QStringLiteral("平成05年4月1日"));
}

// --- the age ---------------------------------------------------------------

struct AgeCase
{
    const char *name;
    const char *month;
    const char *day;
    const char *age;
};

void PrintTo(const AgeCase &c, std::ostream *os) { *os << c.name; }

class AgeAtCalculationDate : public testing::TestWithParam<AgeCase>
{
};

// The calculation date is 令和8年7月1日; born in 昭和61年 (1986).
TEST_P(AgeAtCalculationDate, countsTheBirthdayItselfAsReached)
{
    const AgeCase &c = GetParam();
    ScreenFixture f;
    frmHosyou &s = f.open();
    enterBirthDate(s, QStringLiteral("昭和"), QStringLiteral("61"), QString::fromLatin1(c.month),
                   QString::fromLatin1(c.day));
    // 2026 less 1986 is 40, which holds for birthdays up to and including July 1. One on July 2 is
    // not reached yet and gives 39.
    EXPECT_EQ(s.controls().txtYears->text(), QString::fromLatin1(c.age));
}

INSTANTIATE_TEST_SUITE_P(Cases, AgeAtCalculationDate,
                         testing::Values(AgeCase{"birthdayTheDayBefore", "6", "30", "40"},
                                         AgeCase{"birthdayOnTheDay", "7", "1", "40"},
                                         AgeCase{"birthdayTheDayAfter", "7", "2", "39"}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST(frmHosyouCustomer, typedAgeReplacesTheBirthDateAndTheSameAgeKeepsIt)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    // July 2 lies one day after the calculation date, so the age is 39 and the 40 typed further
    // down is sure to differ from it.
    enterBirthDate(s, QStringLiteral("昭和"), QStringLiteral("61"), QStringLiteral("7"), QStringLiteral("2"));
    ASSERT_EQ(s.controls().txtYears->text(), QStringLiteral("39"));

    // Retyping the age the birth date gave keeps the birth date.
    typeInto(s.controls().txtYears, QStringLiteral("039"));
    leaveBox(s);
    EXPECT_EQ(s.controls().txtYears->text(), QStringLiteral("39"));
    EXPECT_EQ(s.controls().txtYear->text(), QStringLiteral("61"));
    EXPECT_EQ(hosyouGlobals().g_HihoBirthday, QStringLiteral("昭和61年7月2日"));

    // 40 contradicts the birth date, so all three parts and the kept date are emptied together. A
    // mere part of the date must not survive beside a typed age.
    typeInto(s.controls().txtYears, QStringLiteral("40"));
    leaveBox(s);
    EXPECT_EQ(s.controls().txtYears->text(), QStringLiteral("40"));
    EXPECT_EQ(s.controls().txtYear->text(), QString());
    EXPECT_EQ(s.controls().txtMonth->text(), QString());
    EXPECT_EQ(s.controls().txtDay->text(), QString());
    EXPECT_EQ(hosyouGlobals().g_HihoBirthday, QString());

    // A birth date entered later replaces the typed age.
    enterBirthDate(s, QStringLiteral("昭和"), QStringLiteral("61"), QStringLiteral("7"), QStringLiteral("1"));
    EXPECT_EQ(s.controls().txtYears->text(), QStringLiteral("40"));
    // The age alone proves nothing here, since typed and computed age are both 40; the kept birth
    // date shows that the date has taken over.
    EXPECT_EQ(hosyouGlobals().g_HihoBirthday, QStringLiteral("昭和61年7月1日"));
}

TEST(frmHosyouCustomer, emptyingTheAgeEmptiesTheBirthDate)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    enterBirthDate(s, QStringLiteral("昭和"), QStringLiteral("61"), QStringLiteral("7"), QStringLiteral("2"));
    // Typing an empty text leaves the box empty after Delete, which is how an operator clears the
    // age.
    typeInto(s.controls().txtYears, QString());
    leaveBox(s);
    EXPECT_EQ(s.controls().txtYear->text(), QString());
    EXPECT_EQ(hosyouGlobals().g_HihoBirthday, QString());

    // The birth date is already gone at this point, so this checks the age box by itself: "4x" is
    // emptied and not read as 4.
    typeInto(s.controls().txtYears, QStringLiteral("4x"));
    leaveBox(s);
    EXPECT_EQ(s.controls().txtYears->text(), QString());
}

// --- calculation date, advance payments and tax rate ----------------------

TEST(frmHosyouCustomer, clickIntoTheCalculationDateShowsItForEditing)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    ASSERT_EQ(s.controls().txtCalDate->text(), QStringLiteral("令和08年7月1日"));
    // Gaining the focus rewrites the text from the era form to the Western form, with no leading
    // zeros in month and day.
    windowMouse::click(s.controls().txtCalDate, Qt::LeftButton);
    EXPECT_EQ(s.controls().txtCalDate->text(), QStringLiteral("2026/7/1"));
    // A second click finds the Western form and leaves it.
    windowMouse::click(s.controls().txtCalDate, Qt::LeftButton);
    EXPECT_EQ(s.controls().txtCalDate->text(), QStringLiteral("2026/7/1"));
}

// Shared by the advance payment and the tax rate tests; each gives the pair of typed and shown
// text its own rule.
struct NumberCase
{
    const char *name;
    const char *typed;
    // Compared as exact text, so "33.8" and "33.80" count as different results.
    const char *shown;
};

void PrintTo(const NumberCase &c, std::ostream *os) { *os << c.name; }

class AdvancePayments : public testing::TestWithParam<NumberCase>
{
};

TEST_P(AdvancePayments, becomeAWholeNumberOfZeroOrMore)
{
    const NumberCase &c = GetParam();
    ScreenFixture f;
    frmHosyou &s = f.open();
    // An annual payment method opens the box.
    chooseFromList(s.controls().cbHaraikomihouhou, QStringLiteral("年払（前納）"));
    // A disabled box would not take the typed text, and the cases below would then fail for a
    // reason that has nothing to do with rounding.
    ASSERT_TRUE(s.controls().txtBeforeCnt->isEnabled());
    // Puts the screen into the state after a calculation without running one: the flag and a total
    // other than "0" have to be there, or the clearing checked at the end could not be seen.
    hosyouGlobals().g_SetPlanCalculated[0] = true;
    s.controls().lbHokenSum->setText(QStringLiteral("12,345"));

    typeInto(s.controls().txtBeforeCnt, QString::fromLatin1(c.typed));
    leaveBox(s);
    // Halves are rounded to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Negative numbers,
    // text and an empty box all end as 0.
    EXPECT_EQ(s.controls().txtBeforeCnt->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(s.controls().lbHokenSum->text(), QStringLiteral("0")) << "the premiums are cleared";
}

INSTANTIATE_TEST_SUITE_P(Cases, AdvancePayments,
                         testing::Values(NumberCase{"whole", "12", "12"}, NumberCase{"leadingZero", "03", "3"},
                                         NumberCase{"halfToEvenDown", "2.5", "2"},
                                         NumberCase{"halfToEvenUp", "3.5", "4"}, NumberCase{"negative", "-3", "0"},
                                         NumberCase{"notANumber", "x", "0"}, NumberCase{"emptied", "", "0"}),
                         [](const auto &c) { return std::string(c.param.name); });

// --- calculation date ------------------------------------------------------

struct CalDateCase
{
    const char *name;
    const char *typed;
    // The text after the box is left. For input that is no date this is the calculation date from
    // before the edit, 令和08年7月1日.
    const char16_t *shown;
};

void PrintTo(const CalDateCase &c, std::ostream *os) { *os << c.name; }

class CalculationDate : public testing::TestWithParam<CalDateCase>
{
};

TEST_P(CalculationDate, isEditedAsWesternDateAndShownInTheEraForm)
{
    const CalDateCase &c = GetParam();
    ScreenFixture f;
    frmHosyou &s = f.open();
    windowMouse::click(s.controls().txtCalDate, Qt::LeftButton);
    EXPECT_EQ(s.controls().txtCalDate->text(), QStringLiteral("2026/7/1"));
    // This clicks into the box a second time, which leaves the Western form alone, and then
    // replaces it completely. No part of the old date mixes with the typed one.
    typeInto(s.controls().txtCalDate, QString::fromLatin1(c.typed));
    leaveBox(s);
    // The era follows from the date entered: 2027 less 2018 gives 令和09, while 2019/4/30 is still
    // 平成31 because 令和 starts a day later.
    EXPECT_EQ(s.controls().txtCalDate->text(), QString::fromUtf16(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculationDate,
                         testing::Values(CalDateCase{"validDate", "2027/1/15", u"令和09年1月15日"},
                                         CalDateCase{"noSuchDate", "2012/13/40", u"令和08年7月1日"},
                                         CalDateCase{"notADate", "abc", u"令和08年7月1日"},
                                         CalDateCase{"emptied", "", u"令和08年7月1日"},
                                         CalDateCase{"lastDayOfHeisei", "2019/4/30", u"平成31年4月30日"}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST(frmHosyouCustomer, newCalculationDateRecomputesTheAge)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    enterBirthDate(s, QStringLiteral("昭和"), QStringLiteral("61"), QStringLiteral("7"), QStringLiteral("1"));
    ASSERT_EQ(s.controls().txtYears->text(), QStringLiteral("40"));
    // Moves the calculation date back by a single day, to the eve of the 40th birthday. The age
    // must fall to 39 although none of the birth date boxes was touched.
    typeInto(s.controls().txtCalDate, QStringLiteral("2026/6/30"));
    leaveBox(s);
    EXPECT_EQ(s.controls().txtCalDate->text(), QStringLiteral("令和08年6月30日"));
    EXPECT_EQ(s.controls().txtYears->text(), QStringLiteral("39"));
}

// --- tax rate ----------------------------------------------------------------

class TaxRate : public testing::TestWithParam<NumberCase>
{
};

TEST_P(TaxRate, showsTwoDecimalsOrFallsBackTo33_8)
{
    const NumberCase &c = GetParam();
    ScreenFixture f;
    frmHosyou &s = f.open();
    // The tax rate box shows under 法人, so the relationship has to be chosen before anything can be
    // typed into it.
    chooseFromList(s.controls().cbZokugara, QStringLiteral("法人"));
    // isHidden looks at the box's own state and not at that of its parents, so it tells what the
    // relationship did to this box.
    ASSERT_FALSE(s.controls().txtZeiRitu->isHidden());
    ASSERT_EQ(s.controls().txtZeiRitu->text(), QStringLiteral("33.80"));
    typeInto(s.controls().txtZeiRitu, QString::fromLatin1(c.typed));
    leaveBox(s);
    // A rate counts if, rounded to two decimals, it lies above 0 and not above 100. 0.004 rounds
    // to 0.00 and is refused, while 0.01 is kept. The fallback appears as "33.8", unlike the
    // "33.80" shown at the start, so a refused entry can be told from an untouched box.
    EXPECT_EQ(s.controls().txtZeiRitu->text(), QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, TaxRate,
                         testing::Values(NumberCase{"oneDecimal", "12.5", "12.50"},
                                         NumberCase{"hundred", "100", "100.00"},
                                         NumberCase{"smallestRate", "0.01", "0.01"},
                                         NumberCase{"roundsToZero", "0.004", "33.8"}, NumberCase{"zero", "0", "33.8"},
                                         NumberCase{"aboveHundred", "150", "33.8"},
                                         NumberCase{"notANumber", "abc", "33.8"}, NumberCase{"emptied", "", "33.8"}),
                         [](const auto &c) { return std::string(c.param.name); });

// --- Enter, focus and the change flags -------------------------------------

TEST(frmHosyouCustomer, enterMovesTheFocusOnByWhatTheRelationshipShows)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    // Under 本人 neither the insured's name nor the tax rate shows: the chosen sex is next.
    windowMouse::click(s.controls().txtCalDate, Qt::LeftButton);
    QTest::keyClick(s.controls().txtCalDate, Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("optMale"));

    // Choosing the other sex must redirect the next Enter: the focus goes to the button that is
    // chosen, not to a fixed one.
    windowMouse::click(s.controls().optFemale, Qt::LeftButton);
    windowMouse::click(s.controls().txtCalDate, Qt::LeftButton);
    // Qt reports the Enter key of the number pad as Key_Enter, a different code from Key_Return,
    // so both need to be covered.
    QTest::keyClick(s.controls().txtCalDate, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(focusName(), QStringLiteral("optFemale"));

    // The relationship shows or hides the insured's name and the tax rate.
    chooseFromList(s.controls().cbZokugara, QStringLiteral("配偶者"));
    // Choosing from the list moved the focus, so the calculation date is clicked again to start
    // from the same box as before.
    windowMouse::click(s.controls().txtCalDate, Qt::LeftButton);
    QTest::keyClick(s.controls().txtCalDate, Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtName"));

    chooseFromList(s.controls().cbZokugara, QStringLiteral("法人"));
    ASSERT_FALSE(s.controls().txtZeiRitu->isHidden());
    // The tax rate is the box under test here, so Enter is pressed in it directly and must lead
    // back to the contractor's name.
    windowMouse::click(s.controls().txtZeiRitu, Qt::LeftButton);
    QTest::keyClick(s.controls().txtZeiRitu, Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtOkyakuName"));
}

TEST(frmHosyouCustomer, enterInTheAgeGoesToTheMainProductWhenItCanTakeTheFocus)
{
    ScreenFixture f;
    // Added before the screen is opened, so that the product is already there when the screen sets
    // up its lists.
    f.addMainProduct(QStringLiteral("1"), QStringLiteral("WL1"), QStringLiteral("終身保険"), 1);
    frmHosyou &s = f.open();
    ASSERT_TRUE(s.controls().cbHokenSyu(0)->isEnabled());
    typeInto(s.controls().txtYears, QStringLiteral("30"));
    // Here the age is left by Enter instead of by a click; the typed 30 has to survive that way
    // out as well.
    QTest::keyClick(s.controls().txtYears, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s.controls().cbHokenSyu(0));
    EXPECT_EQ(s.controls().txtYears->text(), QStringLiteral("30"));
}

TEST(frmHosyouCustomer, boxesSelectTheirWholeTextOnFocus)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    s.controls().txtOkyakuName->setFocus();
    QTest::keyClicks(s.controls().txtOkyakuName, QStringLiteral("yamada"));
    // Right after typing nothing is selected. Tab and Shift+Tab leave the box and return to it, so
    // a selection found afterwards can only come from regaining the focus.
    QTest::keyClick(s.controls().txtOkyakuName, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focusName(), QStringLiteral("txtOkyakuName"));
    EXPECT_EQ(s.controls().txtOkyakuName->selectedText(), QStringLiteral("yamada"));
}

TEST(frmHosyouCustomer, namesAndTheCreditBoxMarkTheDesignChanged)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    ASSERT_FALSE(hosyouGlobals().g_DesignChanged);
    typeInto(s.controls().txtOkyakuNameKana, QStringLiteral("yamada"));
    EXPECT_FALSE(hosyouGlobals().g_DesignChanged) << "typing alone changes nothing";
    // Any other box would do; the click counts because it leaves the name box, and that is when
    // the change is recorded.
    windowMouse::click(s.controls().txtCalDate, Qt::LeftButton);
    EXPECT_TRUE(hosyouGlobals().g_DesignChanged);
    EXPECT_TRUE(hosyouGlobals().g_SekkeiHenkoFlag);

    // Both flags are still set from the name, so they are cleared to let the credit box show its
    // own effect. It takes a single click, without the box being left.
    hosyouGlobals().g_DesignChanged = false;
    hosyouGlobals().g_SekkeiHenkoFlag = false;
    windowMouse::click(s.controls().chkCredit, Qt::LeftButton);
    EXPECT_TRUE(hosyouGlobals().g_DesignChanged);
    EXPECT_TRUE(hosyouGlobals().g_SekkeiHenkoFlag);
}

TEST(frmHosyouCustomer, acceptedBirthDateClearsACalculatedPremium)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    hosyouGlobals().g_SetPlanCalculated[0] = true;
    // The total is set by hand to something other than "0", so that the check after the birth date
    // proves a reset.
    s.controls().lbHokenSum->setText(QStringLiteral("12,345"));
    enterBirthDate(s, QStringLiteral("昭和"), QStringLiteral("61"), QStringLiteral("7"), QStringLiteral("1"));
    EXPECT_EQ(s.controls().lbHokenSum->text(), QStringLiteral("0"));
    EXPECT_FALSE(hosyouGlobals().g_SetPlanCalculated[0]);
}

TEST(frmHosyouCustomer, secondOpeningStartsWithoutTheEraOfTheFirst)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    chooseFromList(s.controls().cbYear, QStringLiteral("西暦"));
    typeInto(s.controls().txtYear, QStringLiteral("1960"));
    leaveBox(s);
    // The era is remembered inside the screen as well as shown in the list; this makes sure that
    // 西暦 really was stored before the screen is closed.
    ASSERT_EQ(plenora::frmHosyouTestPeer(s).nengou(), QStringLiteral("西暦"));
    // The year typed above counts as a change to the design. The flag is cleared so that unload
    // runs on an unchanged design, and it has to succeed before the screen is opened again.
    hosyouGlobals().g_DesignChanged = false;
    ASSERT_TRUE(s.unload());

    frmHosyou &again = f.open();
    EXPECT_EQ(again.controls().cbYear->text(), QStringLiteral("昭和"));
    // The list alone could show 昭和 while the era remembered inside was still 西暦, and a year typed
    // next would then be read in the wrong era; hence both are checked.
    EXPECT_EQ(plenora::frmHosyouTestPeer(again).nengou(), QStringLiteral("昭和"));
    EXPECT_EQ(again.controls().txtYear->text(), QString());
}

} // namespace
