// The control-table builder: every row placed under its name, the Controls
// struct and the control arrays filled, tab order and hand pointer applied,
// and tables that cannot be built refused before any control exists.
#include "platform/ui/ControlTable.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/UiError.h"
#include "platform/ui/testing/ControlTableCheck.h"
#include "platform/ui/testing/RecordingCursors.h"
#include "tests/support/CaseName.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

using namespace platform::ui;

namespace {

// The rows of Table write into this struct: a row's slot names the member that receives the built
// control, and each pointer stays null until buildControls fills it. Members carry the names of
// their rows, so a test can compare a member with what findControl returns for the same name.
struct Controls
{
    QLabel *lblTitle = nullptr;
    // Takes both rows Frame1(0) and Frame1(1). An array slot accepts only names with an index, and
    // a single slot only names without one; the refused tables below hold both mismatches.
    ControlArray<QFrame> Frame1;
    TextBox *txtName = nullptr;
    TextBox *txtKana = nullptr;
    ComboBox *cbSeibetu = nullptr;
    CheckBox *chkYes = nullptr;
    OptionButton *optA = nullptr;
    QGroupBox *fraButtons = nullptr;
    QPushButton *btnEnd = nullptr;
    QPushButton *btnNext = nullptr;
    TextBox *txtEndNumber = nullptr;
    // A Label, whereas lblTitle is a plain QLabel: a row of kind ClickLabel and a row of kind
    // Label go with different pointer types.
    Label *imgHelp = nullptr;
};

// Its txtName has the same name and type as the one in Controls. A slot into this struct differs
// from a right one only in the struct it belongs to, which is the one thing the slotOfAnotherForm
// table gets wrong.
struct OtherControls
{
    TextBox *txtName = nullptr;
};

using C = Controls;
using K = ControlKind;
using S = ControlState;

// clang-format off
const ControlSpec Table[] = {
    {K::Label, u"lblTitle", slot<&C::lblTitle>, {}, u"申込書", {4605, 450, 4500, 285}, 0, ImeMode::NoControl,
     S::AsBuilt, -1, false, Qt::AlignCenter},
    {K::Panel, u"Frame1(0)", slot<&C::Frame1>, {}, {}, {800, 800, 6000, 3000}},
    {K::Panel, u"Frame1(1)", slot<&C::Frame1>, {}, {}, {800, 800, 6000, 3000}, 0, ImeMode::NoControl, S::Hidden},
    {K::TextBox, u"txtName", slot<&C::txtName>, u"Frame1(0)", {}, {120, 120, 3000, 315}, 24, ImeMode::Hiragana,
     S::Open, 2, false, {}, u"代表者等の氏名"},
    {K::TextBox, u"txtKana", slot<&C::txtKana>, u"Frame1(0)", {}, {120, 480, 3000, 315}, 35,
     ImeMode::KatakanaHalf, S::Locked, 1},
    {K::ComboBox, u"cbSeibetu", slot<&C::cbSeibetu>, u"Frame1(1)", {}, {120, 120, 1200, 315}, 0,
     ImeMode::NoControl, S::Open, 3},
    {K::CheckBox, u"chkYes", slot<&C::chkYes>, u"Frame1(1)", u"はい", {120, 480, 900, 255}, 0, ImeMode::NoControl,
     S::AsBuilt, 4},
    {K::OptionButton, u"optA", slot<&C::optA>, u"Frame1(1)", u"Ａ", {1200, 480, 900, 255}},
    {K::Frame, u"fraButtons", slot<&C::fraButtons>, {}, u" 操作 ", {0, 6000, 7200, 900}},
    {K::Button, u"btnEnd", slot<&C::btnEnd>, u"fraButtons", u"戻る", {5400, 300, 1800, 370}, 0,
     ImeMode::NoControl, S::AsBuilt, 6, true},
    {K::Button, u"btnNext", slot<&C::btnNext>, u"fraButtons", u"次へ", {3600, 300, 1800, 370}, 0,
     ImeMode::NoControl, S::Disabled, 5, true},
    // A text box that lies on a button as its caption.
    {K::TextBox, u"txtEndNumber", slot<&C::txtEndNumber>, u"btnEnd", u"1", {90, 60, 420, 255}},
    {K::ClickLabel, u"imgHelp", slot<&C::imgHelp>, {}, u"?", {7000, 0, 300, 300}},
    // A label no code touches needs no slot.
    {K::Label, u"Label3", {}, {}, u"※", {0, 0, 300, 255}},
};
// clang-format on

class ControlTable : public ::testing::Test
{
protected:
    // Declared before the guard, which is built from it. Members are destroyed in reverse order,
    // so the form and its controls go first, then the guard, then this recorder.
    doubles::RecordingCursors cursors;
    ScopedSeam<Cursors> guard{cursors};
    QWidget form;
    Controls ui;
};

} // namespace

TEST_F(ControlTable, placesEveryRowUnderItsNameAndFillsTheControls)
{
    buildControls(form, Table, ui);

    // The whole table is compared with the form at once, and a failure prints the mismatches. The
    // checks after it pin single values independently of that helper.
    EXPECT_EQ(doubles::tableMismatches(form, Table), QStringList());
    EXPECT_EQ(ui.txtName, findControl(&form, QStringLiteral("txtName")));
    EXPECT_EQ(ui.txtName->objectName(), QStringLiteral("txtName"));
    EXPECT_EQ(ui.txtName->toolTip(), QStringLiteral("代表者等の氏名"));
    EXPECT_EQ(ui.txtName->maxLength(), 24);
    EXPECT_EQ(ui.txtName->imeMode(), ImeMode::Hiragana);
    EXPECT_EQ(ui.lblTitle->text(), QStringLiteral("申込書"));
    EXPECT_EQ(ui.lblTitle->alignment(), Qt::AlignCenter);
    EXPECT_EQ(ui.fraButtons->title(), QStringLiteral(" 操作 "));
    EXPECT_EQ(ui.chkYes->text(), QStringLiteral("はい"));
    EXPECT_EQ(ui.btnEnd->parentWidget(), ui.fraButtons);
    EXPECT_EQ(ui.txtEndNumber->parentWidget(), ui.btnEnd);
    EXPECT_EQ(ui.txtEndNumber->text(), QStringLiteral("1"));
    // Table measures count fifteen to the pixel: {4605, 450, 4500, 285} divided by 15 gives 307,
    // 30, 300 and 19.
    EXPECT_EQ(ui.lblTitle->geometry(), QRect(307, 30, 300, 19));

    // The array members carry the array's name and their index.
    ASSERT_EQ(ui.Frame1.count(), 2);
    EXPECT_EQ(ui.Frame1.name(), QStringLiteral("Frame1"));
    // findControl takes the row's full name with its index, while the widget itself is called just
    // Frame1. The index is therefore read with controlIndex and not from the object name.
    EXPECT_EQ(ui.Frame1(1), findControl(&form, QStringLiteral("Frame1(1)")));
    EXPECT_EQ(ui.Frame1(1)->objectName(), QStringLiteral("Frame1"));
    EXPECT_EQ(controlIndex(ui.Frame1(1)), 1);
    EXPECT_EQ(ui.txtName->parentWidget(), ui.Frame1(0));
}

TEST_F(ControlTable, setsTheDesignStatesWithTheirColours)
{
    buildControls(form, Table, ui);

    EXPECT_TRUE(ui.txtName->isEnabled());
    EXPECT_EQ(ui.txtName->palette().color(QPalette::Base), colours::openField.resolve());
    EXPECT_FALSE(ui.txtKana->isEnabled());
    // A locked box is a disabled one, and Qt paints disabled widgets from the palette's Disabled
    // group, so that group must hold the locked colour.
    EXPECT_EQ(ui.txtKana->palette().color(QPalette::Disabled, QPalette::Base), colours::lockedField.resolve());
    EXPECT_FALSE(ui.btnNext->isEnabled());
    // The form is never shown, so isVisible() would be false for both panels. isHidden() tells the
    // panel hidden by its row from the one that merely waits for its parent.
    EXPECT_TRUE(ui.Frame1(1)->isHidden());
    EXPECT_FALSE(ui.Frame1(0)->isHidden());
}

TEST_F(ControlTable, chainsTheTabIndexesAndGivesTheHandPointer)
{
    buildControls(form, Table, ui);

    // txtKana 1, txtName 2, cbSeibetu 3, chkYes 4, btnNext 5, btnEnd 6 across frames.
    const std::vector<QWidget *> order = {ui.txtKana, ui.txtName, ui.cbSeibetu, ui.chkYes, ui.btnNext, ui.btnEnd};
    // Table lists txtName (2) before txtKana (1) and btnEnd (6) before btnNext (5), so a chain
    // built in row order fails here. Rows without a tab index, such as optA and txtEndNumber, must
    // not come between two of these controls either.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(order[i]->nextInFocusChain(), order[i + 1]) << order[i]->objectName().toStdString();
    // The pointer is handed out in row order, so btnEnd comes first although its tab index is the
    // higher one.
    EXPECT_EQ(cursors.handWidgets(), (std::vector<QString>{QStringLiteral("btnEnd"), QStringLiteral("btnNext")}));
}

TEST_F(ControlTable, buildingAgainStartsFromEmptyControls)
{
    buildControls(form, Table, ui);
    QWidget second;
    // The same struct is filled a second time while the first form still exists, so each member
    // must now point into the second form.
    buildControls(second, Table, ui);
    EXPECT_EQ(ui.txtName->window(), &second);
    // Two, not four: the members of the first build are dropped before the array is filled again.
    EXPECT_EQ(ui.Frame1.count(), 2);
    EXPECT_EQ(ui.Frame1(0)->window(), &second);
}

namespace {

using plenora::testing::PrintTo;

// One table that must be refused, with a piece of the error text that identifies the rule it
// breaks. The reason is matched as a substring, so it need not be the whole context.
struct BadTable
{
    // Becomes the end of the test's name, so it must be unique in the suite and made of letters,
    // digits and underscores, as GoogleTest demands.
    const char *name;
    std::vector<ControlSpec> rows;
    QString reason;
};

class RefusedTable : public ::testing::TestWithParam<BadTable>
{
};

} // namespace

// Catches by hand where EXPECT_THROW would do for the type alone, because the error's code and
// context are examined too. FAIL() leaves the test at once if nothing was thrown.
TEST_P(RefusedTable, throwsAndNamesTheRow)
{
    const BadTable &bad = GetParam();
    QWidget form;
    Controls ui;
    try {
        buildControls(form, bad.rows, ui);
        FAIL() << "the table was built";
    } catch (const UiError &error) {
        EXPECT_EQ(error.code(), UiError::Code::BadControlTable);
        EXPECT_TRUE(error.context().contains(bad.reason)) << error.what();
    }
}

// Several tables start with a good row, such as Label1 in parentIsNoContainer. The form stays
// empty even then, so the whole table has to be checked before the first control is made.
TEST_P(RefusedTable, createsNoControlBeforeRefusing)
{
    const BadTable &bad = GetParam();
    QWidget form;
    Controls ui;
    EXPECT_THROW(buildControls(form, bad.rows, ui), UiError);
    EXPECT_TRUE(form.findChildren<QWidget *>().isEmpty());
}

// Each table breaks one rule. In limitOnAButton the 8 stands in the place of the typing limit,
// after an empty rectangle; in parentMissing the parent does exist, but only in a later row, which
// is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Tables, RefusedTable,
    ::testing::Values(
        BadTable{"duplicateName",
                 {{K::TextBox, u"txtName", slot<&C::txtName>}, {K::TextBox, u"txtName", {}}},
                 QStringLiteral("txtName: named twice")},
        BadTable{"duplicateArrayMember",
                 {{K::Panel, u"Frame1(0)", slot<&C::Frame1>}, {K::Panel, u"Frame1(0)", slot<&C::Frame1>}},
                 QStringLiteral("Frame1(0): named twice")},
        BadTable{"rowWithoutName", {{K::Label, u"Label1"}, {K::Label, {}}}, QStringLiteral("without a name")},
        BadTable{"nameThatIsNoIdentifier", {{K::Label, u"Label 1"}}, QStringLiteral("not a control name")},
        BadTable{"arrayIndexNotANumber", {{K::Panel, u"Frame1(x)"}}, QStringLiteral("not a control name")},
        BadTable{"parentMissing",
                 {{K::TextBox, u"txtName", {}, u"Frame1(0)"}, {K::Panel, u"Frame1(0)"}},
                 QStringLiteral("parent Frame1(0) is no earlier row")},
        BadTable{"parentIsNoContainer",
                 {{K::Label, u"Label1"}, {K::TextBox, u"txtName", {}, u"Label1"}},
                 QStringLiteral("no frame, panel or button")},
        BadTable{"limitOnAButton", {{K::Button, u"btnEnd", {}, {}, u"戻る", {}, 8}}, QStringLiteral("takes no typing")},
        BadTable{"slotOfAnotherForm",
                 {{K::TextBox, u"txtName", slot<&OtherControls::txtName>}},
                 QStringLiteral("another form's controls")},
        BadTable{"arraySlotForSingleControl",
                 {{K::Panel, u"Frame1", slot<&C::Frame1>}},
                 QStringLiteral("array slot for a single control")},
        BadTable{"arrayMemberInSingleSlot",
                 {{K::TextBox, u"txtName(0)", slot<&C::txtName>}},
                 QStringLiteral("array member stored in a single slot")},
        BadTable{"slotOfAnotherKind",
                 {{K::Label, u"txtName", slot<&C::txtName>}},
                 QStringLiteral("does not take this kind of control")}),
    [](const ::testing::TestParamInfo<BadTable> &p) { return std::string(p.param.name); });

namespace {

// Builds the same Table through buildForm, from inside the form's own createControls, so that a
// test covers the path a real form takes on load().
class frmFixed : public Form
{
public:
    using Form::Form;
    Controls ui;

protected:
    void createControls() override { buildForm(*this, {u"frmFixed", u"申込書_テスト", 9600, 8400}, Table, ui); }
};

} // namespace

TEST(FormSpec, namesTheFormAndFixesItsDialogBorder)
{
    doubles::RecordingCursors cursors;
    ScopedSeam<Cursors> guard(cursors);
    // Made after the guard so that it is destroyed before it; the hand pointers set during load()
    // reach the recorder.
    frmFixed form;
    form.load();
    EXPECT_EQ(form.objectName(), QStringLiteral("frmFixed"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("申込書_テスト"));
    // 9600 by 8400 at fifteen to the pixel is 640 by 560. Equal minimum and maximum sizes are what
    // keep the user from resizing the form.
    EXPECT_EQ(form.minimumSize(), QSize(640, 560));
    EXPECT_EQ(form.maximumSize(), QSize(640, 560));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form.ui.btnEnd, findControl(&form, QStringLiteral("btnEnd")));
    form.unload();
}
