#include "applications/blocks/DIPage2.h"

#include "applications/blocks/FormTable.h"
#include "applications/blocks/PageFieldControls.h"
#include "applications/blocks/SharedBlockControls.h"

#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"

#include <iterator>

namespace plenora::application {

using namespace platform::ui;
using namespace table;
using P = DIPage2;

namespace {

// The two low-surrender-period lists stand in the table under these names
// until the variant's names replace them.
constexpr QStringView LowSurrender1 = u"lowSurrender1";
constexpr QStringView LowSurrender2 = u"lowSurrender2";

// Places in pixels of the page (808 × 469): the rows above the contract
// table, then those after it; the contract table's rows come from its field
// table (applications/DI/DIContractFields.h).
// clang-format off
const std::vector<ControlSpec> &headRows()
{
    static const std::vector<ControlSpec> rows = joinedControls({
        beneficiaryControls<P>({}, {px(130, 6, 160, 22), px(90, 32, 170, 22), px(320, 32, 150, 22), px(520, 30, 60, 36), px(640, 32, 40, 22)}, 37, 39),
        {
        {List, u"cbFullTermType", slot<&P::cbFullTermType>, {}, {}, px(130, 72, 160, 22), 0, {}, Open, 43},
        {Text, u"txtFullTermNameFuri", {}, {}, {}, px(90, 98, 170, 22), 17, HalfKana, Open, 44, false, Left},
        {Text, u"txtFullTermName", {}, {}, {}, px(320, 98, 150, 22), 12, Hira, Open, 45, false, Left},
        {Multi, u"txtFullTermRelationship", {}, {}, {}, px(520, 96, 60, 36), 4, Hira, Open, 46},
        },
        proxyControls<P>({}, {px(130, 138, 80, 22), px(220, 138, 90, 22), px(90, 164, 170, 22), px(320, 164, 150, 22), px(520, 162, 60, 36)}, 47, platform::ui::ControlState::AsBuilt),
        {
        {List, u"cbInsuranceSelect", slot<&P::cbInsuranceSelect>, {}, {}, px(90, 206, 250, 22), 0, {}, Locked, 52},
        },
        paymentControls<P>({}, {px(430, 206, 80, 22), px(600, 206, 120, 22), px(200, 232, 60, 22)}, 53, platform::ui::ControlState::AsBuilt),
    });
    return rows;
}
const std::vector<ControlSpec> &tailRows()
{
    static const std::vector<ControlSpec> rows = joinedControls({
        {
        {List, LowSurrender1, {}, {}, {}, px(620, 232, 80, 22), 0, {}, Locked, 81},
        {List, LowSurrender2, {}, {}, {}, px(710, 232, 80, 22), 0, {}, Locked, 82},
        },
        premiumControls<P>({}, {px(600, 300, 120, 22), px(600, 330, 40, 22), px(600, 360, 120, 22)}, 83),
    });
    return rows;
}
// clang-format on

// The printed blocks of the paper form: 6 the death-benefit beneficiary, 7
// the maturity beneficiary, 8 the proxy claimant rider, 9 the product and
// payment line, 10 the contract table, 11 and 12 the low-surrender periods,
// 14 the premiums.
// clang-format off
const kit::PrintedText Paper[] = {
    {8, 6, 118, 22, kit::Ink::Label, u"6 死亡保険金受取人"},
    {8, 32, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 32, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 32, 36, 22, kit::Ink::Codes, u"続柄"}, {590, 32, 46, 22, kit::Ink::Codes, u"割合"},
    {684, 32, 20, 22, kit::Ink::Codes, u"%"},
    {8, 72, 118, 22, kit::Ink::Label, u"7 満期保険金受取人"},
    {8, 98, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 98, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 98, 36, 22, kit::Ink::Codes, u"続柄"},
    {8, 138, 118, 22, kit::Ink::Label, u"8 指定代理請求特約"},
    {8, 164, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 164, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 164, 36, 22, kit::Ink::Codes, u"続柄"},
    {8, 206, 78, 22, kit::Ink::Label, u"9 保険種類"}, {350, 206, 76, 22, kit::Ink::Label, u"払込方法"},
    {520, 206, 76, 22, kit::Ink::Label, u"払込経路"},
    {8, 232, 188, 22, kit::Ink::Label, u"契約日の特例（生年月日による）"},
    {290, 232, 186, 22, kit::Ink::Label, u"生活障害リビング・ニーズ特約"},
    {580, 232, 36, 22, kit::Ink::Codes, u"11/12"},
    // Each column title over its boxes: the term's tick and age, the payment
    // term's kind and years, the amount.
    {0, 256, 808, 18, kit::Ink::Section, u"10 ご契約内容"}, {90, 256, 100, 18, kit::Ink::Section, u"保険期間"},
    {230, 256, 120, 18, kit::Ink::Section, u"払込期間"}, {380, 256, 100, 18, kit::Ink::Section, u"保険金額（円）"},
    {8, 276, 78, 22, kit::Ink::Label, u"主契約"},
    {8, 300, 78, 18, kit::Ink::Codes, u"特約02"}, {8, 320, 78, 18, kit::Ink::Codes, u"特約03"},
    {8, 340, 78, 18, kit::Ink::Codes, u"特約04"}, {8, 360, 78, 18, kit::Ink::Codes, u"特約05"},
    {8, 380, 78, 18, kit::Ink::Codes, u"特約06"}, {8, 400, 78, 18, kit::Ink::Codes, u"特約07"},
    {8, 420, 78, 18, kit::Ink::Codes, u"特約08"},
    {500, 300, 96, 22, kit::Ink::Label, u"14 合計保険料"}, {500, 330, 96, 22, kit::Ink::Label, u"前納回数"},
    {500, 360, 96, 22, kit::Ink::Label, u"前納保険料"},
};
// clang-format on

// The fields of the contract table the page's code drives.
const FieldSlot ContractSlots[] = {
    {u"chkSpecialContractYes", slot<&P::chkSpecialContractYes>},
    {u"chkContract01TypeChk", slot<&P::chkContract01TypeChk>},
    {u"txtContract01age", slot<&P::txtContract01age>},
    {u"cbContract01TermChk", slot<&P::cbContract01TermChk>},
    {u"txtContract01term", slot<&P::txtContract01term>},
    {u"txtContract01payMon", slot<&P::txtContract01payMon>},
};

} // namespace

std::vector<ControlSpec> diPage2Table(const DIPage2Variant &variant)
{
    // The field table's places and boxes are the same for every bag.
    const std::vector<kit::PageField<CLS_MOUSIKOMIDIHENSYU>> contract = diContractFields<CLS_MOUSIKOMIDIHENSYU>();
    std::vector<ControlSpec> rows = headRows();
    const std::vector<ControlSpec> fields = fieldControls<CLS_MOUSIKOMIDIHENSYU>({}, contract, ContractSlots);
    rows.insert(rows.end(), fields.begin(), fields.end());
    rows.insert(rows.end(), tailRows().begin(), tailRows().end());
    for (ControlSpec &row : rows) {
        if (row.name == LowSurrender1)
            row.name = variant.lowSurrender1;
        else if (row.name == LowSurrender2)
            row.name = variant.lowSurrender2;
        else if (row.name == u"txtContract01payMon")
            row.limit = variant.mainAmountLimit;
    }
    return rows;
}

std::span<const kit::PrintedText> diPage2Paper() { return Paper; }

void buildDIPage2(QWidget &page, const DIPage2Variant &variant, DIPage2 &controls)
{
    const std::vector<ControlSpec> rows = diPage2Table(variant);
    buildControls(page, rows, controls);
    for (const ControlSpec &row : rows)
        controls.rows.push_back(page.findChild<QWidget *>(row.name.toString()));
}

} // namespace plenora::application
