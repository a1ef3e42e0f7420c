// A page-2 field table and what each side derives from it: the screen's
// control rows, the bindings and the writer's rows, on a small table of one
// field of each kind.
#include "applications/blocks/PageFieldControls.h"

#include "applications/kit/PageFields.h"

#include "platform/ui/TextBox.h"

#include <QString>

#include <gtest/gtest.h>

#include <vector>

using namespace plenora;
using namespace plenora::application;

namespace {

struct Bag
{
    QString amount() const { return m_amount; }
    void setAmount(const QString &v) { m_amount = v; }
    QString age() const { return m_age; }
    void setAge(const QString &v) { m_age = v; }
    qint16 kind() const { return m_kind; }
    void setKind(qint16 v) { m_kind = v; }
    qint16 forLife() const { return m_forLife; }
    void setForLife(qint16 v) { m_forLife = v; }
    QString m_amount, m_age;
    qint16 m_kind = 0, m_forLife = 0;
};

struct Controls
{
    platform::ui::TextBox *txtAmount = nullptr;
};

enum { Amounts = 0, Ages = 1 };

std::vector<kit::PageField<Bag>> oneOfEachKind()
{
    using namespace kit::fields;
    return {
        tick<Bag>(u"chkForLife", u"終身", {10, 20, 60, 22}, 5, kit::FieldState::Off, &Bag::forLife, &Bag::setForLife,
                  u"picForLife"),
        list<Bag>(u"cbKind", {80, 20, 80, 22}, 6, &Bag::kind, &Bag::setKind, 2, u"txtKind"),
        text<Bag>(u"txtAmount", {170, 20, 40, 22}, 7, Right, &Bag::amount, &Bag::setAmount, Amounts, 3),
        textApart<Bag>(u"txtAge", {220, 20, 30, 22}, 8, Centre, &Bag::age, &Bag::setAge, Ages, 2),
    };
}

} // namespace

TEST(PageFields, theControlRowsTakeEachFieldsKindPlaceStateAndTheTextsLimitFromItsPaperBoxes)
{
    using platform::ui::ControlKind;
    using platform::ui::ControlState;
    const FieldSlot driven[] = {{u"txtAmount", platform::ui::slot<&Controls::txtAmount>}};
    const std::vector<kit::PageField<Bag>> fields = oneOfEachKind();
    const std::vector<platform::ui::ControlSpec> rows = fieldControls<Bag>(u"pnlPage2", fields, driven);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].kind, ControlKind::CheckBox);
    EXPECT_EQ(rows[0].caption, u"終身");
    EXPECT_EQ(rows[0].state, ControlState::Disabled);
    EXPECT_EQ(rows[1].kind, ControlKind::ComboBox);
    EXPECT_EQ(rows[1].limit, 0);
    EXPECT_EQ(rows[1].state, ControlState::Locked);
    EXPECT_EQ(rows[2].kind, ControlKind::TextBox);
    EXPECT_EQ(rows[2].limit, 3);
    EXPECT_EQ(rows[2].align, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(rows[2].tabIndex, 7);
    EXPECT_EQ(rows[2].place.left, 170 * 15);
    EXPECT_EQ(rows[2].place.width, 40 * 15);
    EXPECT_EQ(rows[3].limit, 2);
    EXPECT_EQ(rows[3].align, Qt::AlignHCenter | Qt::AlignVCenter);
    for (const auto &row : rows)
        EXPECT_EQ(row.parent, u"pnlPage2");
    // Only the driven field has its member.
    EXPECT_EQ(rows[2].to.assign, driven[0].to.assign);
    EXPECT_EQ(rows[0].to.assign, nullptr);
    EXPECT_EQ(rows[3].to.assign, nullptr);
}

TEST(PageFields, theBindingsKeepEachGroupAsTheProgramSaysAndAGroupOnlyShownHasNoSetter)
{
    const std::vector<kit::PageField<Bag>> fields = oneOfEachKind();
    const GroupKeeping groups[] = {{Kept::Untrimmed}, {Kept::ZeroPad2, false}};
    const Bindings<Bag> b = fieldBindings<Bag>(fields, groups);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(QStringView(b[0].control), u"chkForLife");
    EXPECT_EQ(b[0].kept, Kept::Tick);
    EXPECT_EQ(b[0].setInteger, &Bag::setForLife);
    EXPECT_EQ(b[1].kept, Kept::Position);
    EXPECT_EQ(b[1].integer, &Bag::kind);
    EXPECT_EQ(b[2].kept, Kept::Untrimmed);
    EXPECT_EQ(b[2].setText, &Bag::setAmount);
    EXPECT_EQ(b[3].kept, Kept::ZeroPad2);
    EXPECT_EQ(b[3].text, &Bag::age);
    EXPECT_EQ(b[3].setText, nullptr);
}

TEST(PageFields, theWriterRowsMarkTheTickAndTheListInTheirShapesAndWriteNoRowForAFieldWrittenApart)
{
    const std::vector<kit::PageField<Bag>> fields = oneOfEachKind();
    const kit::Rows<Bag> rows = kit::fieldRows<Bag>(fields);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rule, kit::Rule::MarkWhenOne);
    EXPECT_EQ(rows[0].shape, u"picForLife");
    EXPECT_EQ(rows[1].rule, kit::Rule::Mark);
    EXPECT_EQ(rows[1].shape, u"txtKind");
    EXPECT_EQ(rows[1].count, 2);
    EXPECT_EQ(rows[2].rule, kit::Rule::RightBoxes);
    EXPECT_EQ(rows[2].shape, u"txtAmount");
    EXPECT_EQ(rows[2].count, 3);
    Bag bag;
    bag.setAmount(QStringLiteral("120"));
    bag.setKind(2);
    EXPECT_EQ(rows[2].source(bag), u"120");
    EXPECT_EQ(rows[1].source(bag), u"2");
}

TEST(PageFields, aRingedTickRingsItsShapeWhenSetAndAnAmountLongerThanItsBoxesIsRefusedByNameWhereATextIsCut)
{
    using namespace kit::fields;
    const std::vector<kit::PageField<Bag>> fields = {
        ringTick<Bag>(u"chkForLife", u"終身", {10, 20, 60, 22}, 5, kit::FieldState::Locked, &Bag::forLife,
                      &Bag::setForLife, u"picForLife"),
        amount<Bag>(u"txtAmount", {170, 20, 40, 22}, 7, Right, &Bag::amount, &Bag::setAmount, Amounts, 3,
                    u"給付金日額"),
        text<Bag>(u"txtAge", {220, 20, 30, 22}, 8, Centre, &Bag::age, &Bag::setAge, Ages, 2),
    };
    const kit::Rows<Bag> rows = kit::fieldRows<Bag>(fields);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rule, kit::Rule::Outline);
    EXPECT_EQ(rows[0].shape, u"picForLife");
    EXPECT_EQ(rows[0].fixedBox, 1);
    EXPECT_EQ(rows[1].rule, kit::Rule::RightBoxes);
    EXPECT_EQ(rows[1].right, kit::RightFit::Refuse);
    EXPECT_EQ(rows[1].count, 3);
    EXPECT_EQ(rows[2].right, kit::RightFit::Cut);
    // The writer's caller asks the rows before the run: the longer amount is named, the text is not.
    Bag bag;
    bag.setAmount(QStringLiteral("1200"));
    bag.setAge(QStringLiteral("12345"));
    const QString refusal = kit::refusalOf(rows, bag, QStringLiteral("申込書"));
    EXPECT_TRUE(refusal.contains(u"給付金日額")) << refusal.toStdString();
    bag.setAmount(QStringLiteral("120"));
    EXPECT_TRUE(kit::refusalOf(rows, bag, QStringLiteral("申込書")).isEmpty());
    // On the screen both are the same locked text box of as many characters.
    const std::vector<platform::ui::ControlSpec> controls = fieldControls<Bag>(u"pnlPage2", fields);
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].kind, platform::ui::ControlKind::CheckBox);
    EXPECT_EQ(controls[1].limit, 3);
    EXPECT_EQ(controls[1].state, platform::ui::ControlState::Locked);
}

TEST(PageFields, aTableWrittenApartGivesTheScreenItsRowsInTheInputModeAskedAndTheWriterNone)
{
    using namespace kit::fields;
    using platform::ui::ImeMode;
    // As the representative screens show a hand-over: every field apart, a
    // text of any length, a tick shown without a setter.
    const std::vector<kit::PageField<Bag>> fields = {
        apart(tick<Bag>(u"chkForLife", u"終身", {10, 20, 60, 22}, 5, kit::FieldState::Locked, &Bag::forLife, nullptr,
                        {})),
        apart(list<Bag>(u"cbKind", {80, 20, 80, 22}, 6, &Bag::kind, &Bag::setKind, 0, {})),
        textApart<Bag>(u"txtAmount", {170, 20, 40, 22}, 7, Right, &Bag::amount, nullptr, Amounts, 0),
    };
    EXPECT_TRUE(kit::fieldRows<Bag>(fields).empty());
    const std::vector<platform::ui::ControlSpec> rows = fieldControls<Bag>({}, fields, {}, ImeMode::Off);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].input, ImeMode::NoControl);
    EXPECT_EQ(rows[1].input, ImeMode::NoControl);
    EXPECT_EQ(rows[2].input, ImeMode::Off);
    EXPECT_EQ(rows[2].limit, 0);
    EXPECT_TRUE(rows[2].parent.isEmpty());
    // The main program's pages leave the input method alone.
    EXPECT_EQ(fieldControls<Bag>(u"pnlPage2", oneOfEachKind())[2].input, ImeMode::NoControl);
    const GroupKeeping shownOnly[] = {{Kept::Untrimmed, false}};
    const Bindings<Bag> b = fieldBindings<Bag>(fields, shownOnly);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].setInteger, nullptr);
    EXPECT_EQ(b[1].setInteger, &Bag::setKind);
    EXPECT_EQ(b[2].setText, nullptr);
    EXPECT_EQ(b[2].kept, Kept::Untrimmed);
}
