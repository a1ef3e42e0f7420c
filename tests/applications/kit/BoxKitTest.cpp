/*
 * Writes to a form held in memory through the kit's box writers, then compares the text,
 * visibility and font size its shapes hold afterwards. The fixture builds the form anew for each
 * test, and its sample text tells an untouched box from an emptied one. One parameterised suite
 * feeds texts to the direct row writers; the other sends codes through a row table, where
 * kit::fill takes each value from a data object by an accessor. The single tests cover what a
 * table of cases cannot show: refused amounts, repeated fills on one sheet, renamed or missing
 * shapes, and a protected sheet.
 */
#include "applications/kit/BoxKit.h"
#include "applications/kit/BoxRows.h"

#include "applications/common/ApplicationError.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Shape.h"
#include "platform/excel/TemplateBuilder.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <gtest/gtest.h>

#include <ostream>

namespace excel = platform::excel;
namespace kit = plenora::kit;

namespace {

// The small form of these tests, built from its source into memory: boxes
// txtZip ×3, txtAmount ×7, txtRel0 ×8, txtOval ×3, txtYY ×2, single shapes,
// a picture; every shape holds the sample text "x".
class BoxKit : public testing::Test
{
protected:
    void SetUp() override
    {
        // The form has to be built before the sheet is fetched, because the active sheet is the
        // one the build leaves in app.
        excel::TemplateBuilder::build(app, QStringLiteral(PLENORA_KIT_DATA_DIR "/kit-form.xlsx.json"));
        sheet = &app.ActiveSheet();
    }

    // Reads a row back in box order, 1 to count. The count also goes into kit::boxName, so pass
    // the size of the family and not the length of the part under test.
    QStringList boxes(const QString &base, int count)
    {
        QStringList texts;
        for (int box = 1; box <= count; ++box)
            texts << text(kit::boxName(base, count, box));
        return texts;
    }
    QString text(const QString &name) { return sheet->Shapes(name).TextFrame().Characters().Text(); }

    excel::Application app;
    // Points into app and is not owned here; null until SetUp has run.
    excel::Worksheet *sheet = nullptr;
};

// Empty parts are kept, so n boxes need n - 1 separators: "1|2|" is three texts with the last one
// empty, and "||" is three empty ones.
QStringList split(const char16_t *cells)
{
    // "|" separates the boxes' expected texts.
    return QString::fromUtf16(cells).split(u'|');
}

// --- box rows ---------------------------------------------------------------

enum class Kind { Left, LeftExact, LeftAtMost, Right, RightOrEmpty, Refuse, FromRight };

struct BoxCase
{
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    Kind kind;
    // Also selects the shape family in the test body, so it is more than a length.
    int count;
    const char16_t *text;
    const char16_t *expected;
};

// Without this, gtest would describe a failing case by the raw bytes of the struct, which are
// mostly pointer values.
void PrintTo(const BoxCase &c, std::ostream *os) { *os << c.name; }

class BoxRows : public BoxKit, public testing::WithParamInterface<BoxCase>
{
};

TEST_P(BoxRows, writeEachCharacterIntoItsBox)
{
    const BoxCase &c = GetParam();
    // The family follows from the count: 3 takes txtZip, 2 takes txtYY, and any other number falls
    // through to txtAmount, which has seven boxes.
    const QString base = c.count == 3   ? QStringLiteral("txtZip")
                         : c.count == 2 ? QStringLiteral("txtYY")
                                        : QStringLiteral("txtAmount");
    const QString text = QString::fromUtf16(c.text);
    // There is no default branch: a kind without a case would write nothing, and the comparison
    // below would then meet the sample text.
    switch (c.kind) {
    case Kind::Left: kit::writeLeftBoxes(*sheet, base, text, c.count, kit::LeftFit::Cut); break;
    case Kind::LeftExact: kit::writeLeftBoxes(*sheet, base, text, c.count, kit::LeftFit::Exact); break;
    case Kind::LeftAtMost: kit::writeLeftBoxes(*sheet, base, text, c.count, kit::LeftFit::AtMost); break;
    case Kind::Right: kit::writeRightBoxes(*sheet, base, text, c.count, kit::RightFit::Cut); break;
    case Kind::RightOrEmpty: kit::writeRightBoxes(*sheet, base, text, c.count, kit::RightFit::EmptyWhenLonger); break;
    case Kind::Refuse: kit::writeRightBoxes(*sheet, base, text, c.count, kit::RightFit::Refuse); break;
    case Kind::FromRight: kit::writeBoxesFromRight(*sheet, base, text, c.count); break;
    }
    // The whole row is compared, so a box that should be empty but was skipped still shows "x" and
    // fails.
    EXPECT_EQ(boxes(base, c.count), split(c.expected));
}

// The writers differ mainly in how they treat a text that does not fit. In seven boxes, Right
// keeps the first seven characters of "1234567890", RightOrEmpty empties the row for "12345678",
// and FromRight puts the first character of "123456789" in box 1 and its last six, 4 to 9, in
// boxes 2 to 7. A star takes up a position but leaves its box empty: "1*3" right-aligned gives
// four empty boxes, 1, an empty box and 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxRows,
    testing::Values(BoxCase{"leftShortTextLeavesTheLastBoxEmpty", Kind::Left, 3, u"12", u"1|2|"},
                    BoxCase{"leftLongTextLosesTheRest", Kind::Left, 3, u"12345", u"1|2|3"},
                    BoxCase{"leftEmptyTextEmptiesTheSample", Kind::Left, 3, u"", u"||"},
                    BoxCase{"exactTwoDigitsLeaveAllEmpty", Kind::LeftExact, 3, u"12", u"||"},
                    BoxCase{"exactTwoDigitsAndABlankAreWritten", Kind::LeftExact, 3, u"12 ", u"1|2| "},
                    BoxCase{"exactBlankTextLeavesAllEmpty", Kind::LeftExact, 3, u"   ", u"||"},
                    BoxCase{"atMostShortTextIsWritten", Kind::LeftAtMost, 3, u"12", u"1|2|"},
                    BoxCase{"atMostLongTextLeavesAllEmpty", Kind::LeftAtMost, 3, u"1234", u"||"},
                    BoxCase{"atMostStarInsideTheCodeStaysEmpty", Kind::LeftAtMost, 3, u"1*3", u"1||3"},
                    BoxCase{"atMostLeadingBlankIsWritten", Kind::LeftAtMost, 3, u" 12", u" |1|2"},
                    BoxCase{"atMostBlankTextLeavesAllEmpty", Kind::LeftAtMost, 3, u"  ", u"||"},
                    BoxCase{"rightFourDigitsInSevenBoxes", Kind::Right, 7, u"1234", u"|||1|2|3|4"},
                    BoxCase{"rightLongAmountIsCutToItsFirstDigits", Kind::Right, 7, u"1234567890", u"1|2|3|4|5|6|7"},
                    BoxCase{"rightStarInsideTheTextStaysEmpty", Kind::Right, 7, u"1*3", u"||||1||3"},
                    BoxCase{"rightEmptyTextLeavesAllEmpty", Kind::Right, 7, u"", u"||||||"},
                    BoxCase{"rightOrEmptyFitsExactly", Kind::RightOrEmpty, 7, u"1234567", u"1|2|3|4|5|6|7"},
                    BoxCase{"rightOrEmptyLongerLeavesAllEmpty", Kind::RightOrEmpty, 7, u"12345678", u"||||||"},
                    BoxCase{"rightOrEmptyBlankLeavesAllEmpty", Kind::RightOrEmpty, 7, u"  ", u"||||||"},
                    BoxCase{"refuseShortAmountRightAligned", Kind::Refuse, 7, u"50", u"|||||5|0"},
                    BoxCase{"refuseBlankLongerThanTheRowLeavesAllEmpty", Kind::Refuse, 7, u"        ", u"||||||"},
                    BoxCase{"refuseBlankLeavesAllEmpty", Kind::Refuse, 7, u"  ", u"||||||"},
                    BoxCase{"fromRightOneDigitYear", Kind::FromRight, 2, u"5", u"|5"},
                    BoxCase{"fromRightTwoDigitYear", Kind::FromRight, 2, u"25", u"2|5"},
                    BoxCase{"fromRightCapitalRightAligned", Kind::FromRight, 7, u"1200", u"|||1|2|0|0"},
                    BoxCase{"fromRightLongTextKeepsFirstAndLastFour", Kind::FromRight, 7, u"123456789",
                            u"1|4|5|6|7|8|9"}),
    [](const auto &c) { return std::string(c.param.name); });

// Box 1 takes the first character and the other count - 1 boxes take the end of the text, so with
// five boxes only the "2" of "123456" is lost.
TEST_F(BoxKit, fromRightSixDigitsInFiveBoxesKeepTheFirstAndTheLastFour)
{
    // The report's annual pay: "123456" in five boxes gives 1, 3, 4, 5, 6.
    kit::writeBoxesFromRight(*sheet, QStringLiteral("txtAmount"), QStringLiteral("123456"), 5);
    // The names are formed with the family's count of seven, and the part that was written is cut
    // out afterwards. Boxes 6 and 7 are not checked here.
    QStringList five = boxes(QStringLiteral("txtAmount"), 7).mid(0, 5);
    // The row of five is the first five shapes of the seven-box row, named txtAmount1 … 5.
    EXPECT_EQ(five, split(u"1|3|4|5|6"));
}

// An amount row refuses what its boxes cannot hold: the writer's fill fails
// with AmountTooLong before a box is written, and the caller's question
// (refusalOf) names the amount; an amount that fits is written right-aligned.
TEST_F(BoxKit, anAmountRowRefusesADigitMoreThanItsBoxes)
{
    // A type local to the test is enough, since the row table is a template over the caller's data
    // and reaches it only through the accessor.
    struct Amount
    {
        QString text;
    };
    const kit::Rows<Amount> rows = {
        kit::amountBoxes<Amount>(
            QStringLiteral("txtAmount"), 7, [](const Amount &a) { return a.text; }, QStringLiteral("合計保険料")),
    };
    const QString paper = QStringLiteral("申込書");
    const Amount fits{QStringLiteral("1234567")};
    // The question takes no sheet, so it can be asked before filling without touching the form. An
    // empty answer means that nothing is refused.
    EXPECT_EQ(kit::refusalOf(rows, fits, paper), QString());
    // Blanks, however many, are no amount: nothing to refuse.
    EXPECT_EQ(kit::refusalOf(rows, Amount{QStringLiteral("        ")}, paper), QString());
    // Seven digits in seven boxes is the upper limit. The digits written here also serve the last
    // check of this test, which needs a row that is not empty beforehand.
    kit::fill(*sheet, rows, fits);
    EXPECT_EQ(boxes(QStringLiteral("txtAmount"), 7), split(u"1|2|3|4|5|6|7"));

    const Amount longer{QStringLiteral("12345678")};
    // The message is put together from the row's label, the refused amount, the paper's name and
    // the number of boxes, so a change to any of these in the row shows up here.
    EXPECT_EQ(
        kit::refusalOf(rows, longer, paper),
        QStringLiteral(
            "合計保険料「12345678」は申込書の7桁の欄に記入できません。\n申込書はハンド申込書を使用してください。"));
    try {
        kit::fill(*sheet, rows, longer);
        // ADD_FAILURE does not leave the test as FAIL would, so the boxes are still compared
        // below.
        ADD_FAILURE() << "an amount of eight digits was written into seven boxes";
    } catch (const plenora::ApplicationError &error) {
        EXPECT_EQ(error.code(), plenora::ApplicationError::Code::AmountTooLong);
        // The log names the boxes, never the amount.
        EXPECT_FALSE(QString::fromUtf8(error.what()).contains(u"12345678"));
    }
    // The earlier fill left 1 to 7 in these boxes. Seven empty texts therefore show that a refused
    // amount also removes the old digits, so no former amount remains on the form.
    EXPECT_EQ(boxes(QStringLiteral("txtAmount"), 7), split(u"||||||"));
}

// --- PadStar ------------------------------------------------------------------

TEST(PadStar, fillsWithStarsInFrontOrBehind_andCutsOnlyWhenAsked)
{
    QString text = QStringLiteral("12345");
    // The width is the total length: 9 - 5 = 4 stars are added, in front when the third argument
    // is true and behind when it is false.
    EXPECT_EQ(kit::PadStar(text, 9, true), QStringLiteral("****12345"));
    EXPECT_EQ(kit::PadStar(text, 9, false), QStringLiteral("12345****"));
    QString empty;
    EXPECT_EQ(kit::PadStar(empty, 2, true), QStringLiteral("**"));
    QString ten = QStringLiteral("1234567890");
    // Without the cut, a text longer than the width comes back whole, ten characters for a width
    // of nine.
    EXPECT_EQ(kit::PadStar(ten, 9, true, false), QStringLiteral("1234567890"));
    // This has to be checked before the next call, which shortens the same variable.
    EXPECT_EQ(ten, QStringLiteral("1234567890"));
    EXPECT_EQ(kit::PadStar(ten, 9, true, true), QStringLiteral("123456789"));
    // The caller's text is cut too.
    EXPECT_EQ(ten, QStringLiteral("123456789"));
}

// --- marks, whole texts, pictures, renames, through a row table -------------------

struct Data
{
    QString relationship;
    QString other;
    QString credit;
    QString one;
};

// A named function, because rows in several tests read this field; the other fields are read by
// lambdas where they are needed.
QString relationshipOf(const Data &d) { return d.relationship; }

// Returns a new table on each call, so a test may insert rows without affecting the others.
// kit::fill works through the rows from first to last.
kit::Rows<Data> rowsFor()
{
    using namespace kit;
    // The pair {9, 7} sends code 9 to box 7, while other codes mark the box of their own number.
    // The fixedMark row ignores the data and marks box 2 of 3, and the clear row empties its seven
    // boxes whatever the data holds.
    return {
        mark<Data>(QStringLiteral("txtRel0"), 8, &relationshipOf, {{9, 7}}),
        wholeSmall<Data>(
            QStringLiteral("txtName"), [](const Data &d) { return d.other; }, true),
        picture<Data>(QStringLiteral("picCredit1"), [](const Data &d) { return d.credit; }),
        markWhenOne<Data>(QStringLiteral("txtSingle"), [](const Data &d) { return d.one; }),
        markWhenNotZero<Data>(QStringLiteral("txtmark"), [](const Data &d) { return d.one; }),
        fixedMark<Data>(QStringLiteral("txtZip"), 3, 2),
        clear<Data>(QStringLiteral("txtAmount"), 7),
    };
}

struct MarkCase
{
    const char *name;
    // The code is text, as in the data object, so that an empty text and one that is no number can
    // be tested too.
    const char16_t *code;
    int box; // 0: none
};

void PrintTo(const MarkCase &c, std::ostream *os) { *os << c.name; }

class MarkRows : public BoxKit, public testing::WithParamInterface<MarkCase>
{
};

TEST_P(MarkRows, markTheBoxOfTheCodeOnly)
{
    const MarkCase &c = GetParam();
    // The whole table runs, although only the txtRel0 row is compared; the other fields just need
    // values their rows accept.
    kit::fill(*sheet, rowsFor(), Data{QString::fromUtf16(c.code), {}, QStringLiteral("0"), {}});
    // Unmarked boxes are expected to be empty and not to keep the sample text, so a mark row
    // writes all eight boxes.
    QStringList expected(8, QString());
    // Boxes count from 1 and the list from 0; the condition keeps "no box" from becoming index -1.
    if (c.box > 0)
        expected[c.box - 1] = QStringLiteral("●");
    EXPECT_EQ(boxes(QStringLiteral("txtRel0"), 8), expected);
}

// Codes 1 and 8 are the two ends of the row. Code 9 lies beyond it and marks a box only through
// its pair, whereas 10 has no pair and marks nothing.
INSTANTIATE_TEST_SUITE_P(Cases, MarkRows,
                         testing::Values(MarkCase{"first", u"1", 1}, MarkCase{"eighth", u"8", 8},
                                         MarkCase{"nineMarksTheBoxOfSeven", u"9", 7},
                                         MarkCase{"blankPosition", u"0", 0}, MarkCase{"nothingChosen", u"-1", 0},
                                         MarkCase{"beyondTheRow", u"10", 0}, MarkCase{"noNumber", u"x", 0},
                                         MarkCase{"emptyText", u"", 0}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST_F(BoxKit, rowTableWritesSmallTextsPicturesAndSingleMarks)
{
    // Read before the first fill, since a small text that is not empty changes the size to 7 later
    // in this test.
    const double templateSize = sheet->Shapes(QStringLiteral("txtName")).TextFrame().Characters().Font().Size();
    kit::fill(*sheet, rowsFor(), Data{QStringLiteral("2"), QString(), QStringLiteral("1"), QStringLiteral("1")});
    EXPECT_EQ(text(QStringLiteral("txtName")), QString());
    // An empty small text leaves the template's font size.
    EXPECT_EQ(sheet->Shapes(QStringLiteral("txtName")).TextFrame().Characters().Font().Size(), templateSize);
    EXPECT_TRUE(sheet->Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_EQ(text(QStringLiteral("txtSingle")), QStringLiteral("●"));
    EXPECT_EQ(text(QStringLiteral("txtmark")), QStringLiteral("●"));
    EXPECT_EQ(boxes(QStringLiteral("txtZip"), 3), split(u"|●|"));
    EXPECT_EQ(boxes(QStringLiteral("txtAmount"), 7), QStringList(7, QString()));

    // The second fill runs on the sheet the first one left, so it also shows that old results are
    // replaced: the picture is hidden again and the single mark disappears.
    kit::fill(*sheet, rowsFor(),
              Data{QStringLiteral("2"), QStringLiteral("叔父"), QStringLiteral("0"), QStringLiteral("-1")});
    EXPECT_EQ(text(QStringLiteral("txtName")), QStringLiteral("叔父"));
    EXPECT_EQ(sheet->Shapes(QStringLiteral("txtName")).TextFrame().Characters().Font().Size(), 7.0);
    EXPECT_FALSE(sheet->Shapes(QStringLiteral("picCredit1")).Visible());
    // "●" for 1 only; the handling report's marks take any number but 0.
    EXPECT_EQ(text(QStringLiteral("txtSingle")), QString());
    EXPECT_EQ(text(QStringLiteral("txtmark")), QStringLiteral("●"));
}

TEST_F(BoxKit, rowsFromALaterBoxLeaveTheFamilysFirstBoxesAlone)
{
    // A code split over one family: part 1 in boxes 1 … 3, part 2 in 4 … 7.
    const kit::Rows<Data> rows = {
        kit::leftBoxes<Data>(QStringLiteral("txtAmount"), 3, &relationshipOf, kit::LeftFit::AtMost),
        kit::from<Data>(
            4, kit::leftBoxes<Data>(
                   QStringLiteral("txtAmount"), 4, [](const Data &d) { return d.other; }, kit::LeftFit::AtMost)),
        // An era group of members 2 and 3: code 1 marks member 2, member 1 untouched.
        kit::from<Data>(2, kit::mappedMark<Data>(QStringLiteral("txtRel0"), 2, [](const Data &d) { return d.one; },
                                                 {{1, 1}, {2, 2}})),
    };
    // "1234" is one character too long for the first three boxes, so that part is emptied. The
    // second part starts at box 4, where its box k is member 4 + k - 1: 5 and 6 go to members 4
    // and 5, and members 6 and 7 are emptied.
    kit::fill(*sheet, rows, Data{QStringLiteral("1234"), QStringLiteral("56"), {}, QStringLiteral("1")});
    EXPECT_EQ(boxes(QStringLiteral("txtAmount"), 7), split(u"|||5|6||"));
    // The group covers members 2 and 3 only: 2 is marked, 3 is emptied, and the rest keep the
    // sample text.
    EXPECT_EQ(boxes(QStringLiteral("txtRel0"), 8), split(u"x|●||x|x|x|x|x"));
}

TEST_F(BoxKit, wholeTextOnlyWhenNotBlankTakesHalfWidthSpacesAsEmpty)
{
    // The blank text is not skipped: an empty text is written, which removes the sample.
    kit::writeWhole(*sheet, QStringLiteral("txtName"), QStringLiteral("  "), kit::WholeWhen::NotBlank);
    EXPECT_EQ(text(QStringLiteral("txtName")), QString());
    // Blanks count only in deciding whether the text is empty; those around a real character are
    // written unchanged.
    kit::writeWhole(*sheet, QStringLiteral("txtName"), QStringLiteral(" 様 "), kit::WholeWhen::NotBlank);
    EXPECT_EQ(text(QStringLiteral("txtName")), QStringLiteral(" 様 "));
    kit::writeWhole(*sheet, QStringLiteral("txtName"), QStringLiteral("  "), kit::WholeWhen::Always);
    EXPECT_EQ(text(QStringLiteral("txtName")), QStringLiteral("  "));
}

TEST_F(BoxKit, ovalMarkShowsTheOutlineOfTheChosenBoxOnly)
{
    kit::writeOvalMark(*sheet, QStringLiteral("txtOval"), 3, 2);
    EXPECT_FALSE(sheet->Shapes(QStringLiteral("txtOval1")).Line().Visible());
    EXPECT_TRUE(sheet->Shapes(QStringLiteral("txtOval2")).Line().Visible());
    // The mark is the outline alone, so even the chosen shape has no visible fill.
    EXPECT_FALSE(sheet->Shapes(QStringLiteral("txtOval2")).Fill().Visible());
    EXPECT_FALSE(sheet->Shapes(QStringLiteral("txtOval3")).Line().Visible());
    // Box 2 was outlined by the call before, so code 0 has to take an existing mark away and not
    // merely add none.
    kit::writeOvalMark(*sheet, QStringLiteral("txtOval"), 3, 0);
    EXPECT_FALSE(sheet->Shapes(QStringLiteral("txtOval2")).Line().Visible());
}

TEST_F(BoxKit, outlineMarkHidesEveryFillAndShowsTheChosenOutlineOnly)
{
    // Everything is made visible first; otherwise shapes the form already hides would pass without
    // the writer doing anything.
    for (int i = 1; i <= 3; ++i) {
        excel::Shape member = sheet->Shapes(QStringLiteral("txtOval%1").arg(i));
        member.Line().setVisible(true);
        member.Fill().setVisible(true);
    }
    kit::writeOutlineMark(*sheet, QStringLiteral("txtOval"), 3, 3);
    for (int i = 1; i <= 3; ++i) {
        excel::Shape member = sheet->Shapes(QStringLiteral("txtOval%1").arg(i));
        // The number is added to the message because all three shapes share this one check.
        EXPECT_EQ(member.Line().Visible(), i == 3) << i;
        EXPECT_FALSE(member.Fill().Visible()) << i;
    }
    // A code outside the row outlines nothing.
    kit::writeOutlineMark(*sheet, QStringLiteral("txtOval"), 3, 4);
    EXPECT_FALSE(sheet->Shapes(QStringLiteral("txtOval3")).Line().Visible());
}

TEST_F(BoxKit, renamedShapeNoLongerAnswersToItsFormerName)
{
    kit::writeWhole(*sheet, QStringLiteral("txtkeisankijunbi1"), QStringLiteral("2026/06/15"));
    // The rename has to follow the write, because the former name can no longer be looked up
    // afterwards. The new name is the old one with "_" added.
    kit::renameWritten(*sheet, QStringLiteral("txtkeisankijunbi1"));
    EXPECT_EQ(text(QStringLiteral("txtkeisankijunbi1_")), QStringLiteral("2026/06/15"));
    EXPECT_THROW(sheet->Shapes(QStringLiteral("txtkeisankijunbi1")), excel::ExcelError);
}

TEST_F(BoxKit, missingShapeRaisesAndStopsTheTable)
{
    kit::Rows<Data> rows = rowsFor();
    // Goes in at index 1, between the mark row and the row for txtName, so that there is one row
    // on each side of the error to check.
    rows.insert(rows.begin() + 1, kit::whole<Data>(QStringLiteral("txtMissing"), &relationshipOf));
    try {
        kit::fill(*sheet, rows, Data{QStringLiteral("3"), QStringLiteral("兄"), QStringLiteral("1"), {}});
        FAIL() << "no error";
    } catch (const excel::ExcelError &error) {
        EXPECT_EQ(error.code(), excel::ExcelErrorCode::ShapeNotFound);
    }
    // The row before the missing shape is written, the rows after it are not.
    EXPECT_EQ(text(QStringLiteral("txtRel03")), QStringLiteral("●"));
    // Still the sample text and not "兄": the error leaves the form partly filled, with nothing
    // rolled back or continued.
    EXPECT_EQ(text(QStringLiteral("txtName")), QStringLiteral("x"));
}

TEST_F(BoxKit, protectedSheetRefusesEveryWrite)
{
    sheet->Protect(QStringLiteral("pw"));
    // Emptying boxes is a write as well, so filling and clearing must be finished before a sheet
    // is protected.
    EXPECT_THROW(kit::clearBoxes(*sheet, QStringLiteral("txtZip"), 3), excel::ExcelError);
}

} // namespace
