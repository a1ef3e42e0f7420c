#include "second/screens/BeneficiaryBlock.h"

#include "applications/frame/FormTable.h"
#include "applications/frame/Page2Blocks.h"

#include "platform/text/StringRules.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"

using namespace Qt::StringLiterals;

namespace quorin {

using namespace platform::ui;
using namespace plenora::application::table;
constexpr auto ImeOff = ImeMode::Off;
using C = BeneficiaryBlock::Controls;

namespace {

// Places in pixels from the block's top left; the labels are the page's picture.
// clang-format off
const ControlSpec Table[] = {
    {List, u"cbBeneficiaryType", slot<&C::cbBeneficiaryType>, {}, {}, px(96, 0, 220, 22), 0, {}, Open, 0},
    {Text, u"txtBeneficiaryNameFuri", slot<&C::txtBeneficiaryNameFuri>, {}, {}, px(96, 28, 200, 22), 17, HalfKana, Open, 1, false, Left},
    {Text, u"txtBeneficiaryName", slot<&C::txtBeneficiaryName>, {}, {}, px(96, 56, 200, 22), 12, Hira, Open, 2, false, Left},
    {Text, u"txtBeneficiaryPercentage", slot<&C::txtBeneficiaryPercentage>, {}, {}, px(340, 28, 40, 22), 3, ImeOff, Open, 3, false, Centre},
    {Multi, u"txtBeneficiaryRelationship", slot<&C::txtBeneficiaryRelationship>, {}, {}, px(340, 56, 56, 44), 4, Hira, Open, 4, false, Centre},
};
// clang-format on

} // namespace

std::vector<QWidget *> BeneficiaryBlock::build(QWidget &page, QPoint origin)
{
    buildControls(page, Table, ui);
    std::vector<QWidget *> stops = boxes();
    stops.insert(stops.begin(), ui.cbBeneficiaryType);
    for (QWidget *control : stops)
        control->move(control->pos() + origin);

    QObject::connect(ui.cbBeneficiaryType, &ComboBox::Click, &page, [this] {
        QStringList wording(4);
        switch (ui.cbBeneficiaryType->listIndex()) {
        case 2: wording[1] = u"被保険者申込書の通り"_s; break;
        case 3: wording = {u"ﾛｳｷﾎｳｾｺｳｷｿｸﾉｲｿﾞｸ"_s, u"労基法施行規則の遺族"_s, u"100"_s, QString()}; break;
        default: break;
        }
        const std::vector<QWidget *> all = boxes();
        for (size_t i = 0; i < all.size(); ++i)
            plenora::application::setTextOf(all[i], wording[qsizetype(i)]);
    });
    return stops;
}

std::vector<QWidget *> BeneficiaryBlock::boxes() const
{
    return {ui.txtBeneficiaryNameFuri, ui.txtBeneficiaryName, ui.txtBeneficiaryPercentage,
            ui.txtBeneficiaryRelationship};
}

void BeneficiaryBlock::fillList(const QStringList &entries)
{
    ui.cbBeneficiaryType->clear();
    ui.cbBeneficiaryType->addItems(entries);
}

void BeneficiaryBlock::restore(int type, const QStringList &texts)
{
    if (!ui.cbBeneficiaryType->setListIndex(type))
        ui.cbBeneficiaryType->setListIndex(-1);
    const std::vector<QWidget *> all = boxes();
    for (size_t i = 0; i < all.size(); ++i) {
        plenora::application::setTextOf(all[i], texts.value(qsizetype(i)));
        setFieldOpen(all[i], false);
    }
}

int BeneficiaryBlock::type() const { return ui.cbBeneficiaryType->listIndex(); }

QStringList BeneficiaryBlock::savedTexts() const
{
    QStringList texts(4);
    if (type() != 2 && type() != 3)
        return texts;
    const std::vector<QWidget *> all = boxes();
    for (size_t i = 0; i < all.size(); ++i)
        texts[qsizetype(i)] = platform::text::Trim(plenora::application::textOf(all[i]));
    return texts;
}

void BeneficiaryBlock::lockOff()
{
    ui.cbBeneficiaryType->setListIndex(0);
    setFieldOpen(ui.cbBeneficiaryType, false);
    for (QWidget *box : boxes())
        plenora::application::setTextOf(box, QString());
}

} // namespace quorin
