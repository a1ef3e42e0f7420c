/*
 * Ties a kind list to the boxes it fills, for a death or a maturity beneficiary. build creates the
 * death-benefit controls and goes on to attach, which finds the controls by name; a page whose own
 * table made them calls attach alone. One of the two has to run first, because the other methods
 * use m_list unchecked, and fillList has to come before restore, which chooses among the entries.
 * From then on a click on the list writes wording() into the boxes, and savedTexts reads the boxes
 * back. Everything relies on m_boxes and the text lists sharing one order.
 */
#include "second/screens/BeneficiaryBlock.h"

#include "applications/blocks/FormTable.h"
#include "applications/blocks/BlocksAndBindings.h"

#include "platform/text/StringRules.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace quorin {

using namespace platform::ui;
using namespace plenora::application::table;
constexpr auto ImeOff = ImeMode::Off;

namespace {

// The death-benefit block for the pages that lay it out themselves: places
// in pixels from the block's top left; the labels are the page's picture.
// clang-format off
const ControlSpec Table[] = {
    {List, u"cbBeneficiaryType", {}, {}, {}, px(96, 0, 220, 22), 0, {}, Open, 0},
    {Text, u"txtBeneficiaryNameFuri", {}, {}, {}, px(96, 28, 200, 22), 17, HalfKana, Open, 1, false, Left},
    {Text, u"txtBeneficiaryName", {}, {}, {}, px(96, 56, 200, 22), 12, Hira, Open, 2, false, Left},
    {Text, u"txtBeneficiaryPercentage", {}, {}, {}, px(340, 28, 40, 22), 3, ImeOff, Open, 3, false, Centre},
    {Multi, u"txtBeneficiaryRelationship", {}, {}, {}, px(340, 56, 56, 44), 4, Hira, Open, 4, false, Centre},
};
// clang-format on

// The list and its boxes by name: the kana name, the name, (the share,) the
// relationship.
const char16_t *const DeathControls[] = {u"cbBeneficiaryType", u"txtBeneficiaryNameFuri", u"txtBeneficiaryName",
                                         u"txtBeneficiaryPercentage", u"txtBeneficiaryRelationship"};
// There is no share box here, so the relationship is text 2, where the death beneficiary has it as
// text 3.
const char16_t *const MaturityControls[] = {u"cbFullTermType", u"txtFullTermNameFuri", u"txtFullTermName",
                                            u"txtFullTermRelationship"};

} // namespace

std::vector<QWidget *> BeneficiaryBlock::build(QWidget &page, QPoint origin)
{
    // The table names no members to fill, so an empty struct is enough; attach looks the controls
    // up by name instead.
    struct NoSlots
    {
    } none;
    buildControls(page, Table, none);
    attach(page);
    std::vector<QWidget *> stops = m_boxes;
    stops.insert(stops.begin(), m_list);
    // The table places count from the block's corner: with origin (412, 24) the list at (96, 0)
    // moves to (508, 24).
    for (QWidget *control : stops)
        control->move(control->pos() + origin);
    return stops;
}

void BeneficiaryBlock::attach(QWidget &page)
{
    const auto find = [&page](const char16_t *name) { return page.findChild<QWidget *>(QString::fromUtf16(name)); };
    // Emptied first, so that attaching again does not append a second set of boxes.
    m_boxes.clear();
    if (m_benefit == Benefit::Death) {
        m_list = qobject_cast<ComboBox *>(find(DeathControls[0]));
        for (size_t i = 1; i < std::size(DeathControls); ++i)
            m_boxes.push_back(find(DeathControls[i]));
    } else {
        m_list = qobject_cast<ComboBox *>(find(MaturityControls[0]));
        for (size_t i = 1; i < std::size(MaturityControls); ++i)
            m_boxes.push_back(find(MaturityControls[i]));
    }
    // The death beneficiary's narrow relationship box takes its two lines in
    // a smaller type.
    if (m_benefit == Benefit::Death)
        m_boxes.back()->setFont(platform::ui::formFont(8.4));
    connectWording(page);
}

// Answers one text per box, four for death and three for maturity, since the click handler indexes
// the result by box. A new case must keep these lengths.
QStringList BeneficiaryBlock::wording() const
{
    const bool death = m_benefit == Benefit::Death;
    switch (m_list->listIndex()) {
    case 2:
        return death ? QStringList{QString(), u"被保険者申込書の通り"_s, QString(), QString()}
                     : QStringList{QString(), u"被保険者申込書の通り"_s, QString()};
    case 3:
        return death ? QStringList{u"ﾛｳｷﾎｳｾｺｳｷｿｸﾉｲｿﾞｸ"_s, u"労基法施行規則の遺族"_s, u"100"_s, QString()}
                     : QStringList{u"ﾛｳｷﾎｳｾｺｳｷｿｸﾉｲｿﾞｸ"_s, u"労基法施行規則の遺族"_s, QString()};
    default: return QStringList(qsizetype(m_boxes.size()));
    }
}

void BeneficiaryBlock::connectWording(QWidget &page)
{
    // The page is the connection's context, so the connection ends with it. The handler holds this
    // block's address, so the block must neither move nor go away while the page can still send
    // clicks.
    QObject::connect(m_list, &ComboBox::Click, &page, [this] {
        const QStringList texts = wording();
        for (size_t i = 0; i < m_boxes.size(); ++i)
            plenora::application::setTextOf(m_boxes[i], texts[qsizetype(i)]);
    });
}

void BeneficiaryBlock::fillList(const QStringList &entries)
{
    m_list->clear();
    m_list->addItems(entries);
}

void BeneficiaryBlock::restore(int type, const QStringList &texts)
{
    if (!m_list->setListIndex(type))
        m_list->setListIndex(-1);
    // Written after the choice, so that the stored texts have the last word over the wording;
    // value() gives an empty text where the stored list is too short.
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        plenora::application::setTextOf(m_boxes[i], texts.value(qsizetype(i)));
        setFieldOpen(m_boxes[i], false);
    }
}

int BeneficiaryBlock::type() const { return m_list->listIndex(); }

QStringList BeneficiaryBlock::savedTexts() const
{
    QStringList texts(qsizetype(m_boxes.size()));
    if (type() != 2 && type() != 3)
        return texts;
    // Read from the boxes and not from wording(), so restored texts that differ from the standard
    // wording survive the next save.
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        const QString text = plenora::application::textOf(m_boxes[i]);
        texts[qsizetype(i)] = m_benefit == Benefit::Death ? platform::text::Trim(text) : text;
    }
    return texts;
}

void BeneficiaryBlock::lockOff()
{
    m_list->setListIndex(0);
    setFieldOpen(m_list, false);
    // The boxes are emptied directly, without counting on the list to report a click.
    for (QWidget *box : m_boxes)
        plenora::application::setTextOf(box, QString());
}

} // namespace quorin
