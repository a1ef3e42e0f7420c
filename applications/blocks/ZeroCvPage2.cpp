/*
 * Lays out one paper form as two constant tables, one of input controls and one of printed text,
 * and turns the first into widgets on a page. Both tables describe the same pixel area, so a box
 * and the caption printed beside it line up only while their coordinates are changed together. The
 * builder creates the controls first and then looks each one up by its row's name, which gives the
 * caller both the typed members and a plain list in table order. The two accessors give out the
 * same tables for reading, without building anything.
 */
#include "applications/blocks/ZeroCvPage2.h"

#include "applications/blocks/FormTable.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"

namespace plenora::application {

using namespace platform::ui;
using namespace table;
using P = ZeroCvPage2;

namespace {

// Places in pixels of the page (808 × 458).
// clang-format off
const ControlSpec Table[] = {
    {List, u"cbBeneficiaryType", slot<&P::cbBeneficiaryType>, {}, {}, px(130, 6, 160, 22), 0, {}, Open, 40},
    {Text, u"txtBeneficiaryNameFuri", {}, {}, {}, px(90, 32, 170, 22), 17, HalfKana, Open, 41, false, Left},
    {Text, u"txtBeneficiaryName", {}, {}, {}, px(320, 32, 150, 22), 12, Hira, Open, 42, false, Left},
    {Text, u"txtBeneficiaryPercentage", {}, {}, {}, px(640, 32, 40, 22), 3, None, Open, 43, false, Centre},
    {Multi, u"txtBeneficiaryRelationship", {}, {}, {}, px(520, 30, 60, 36), 4, Hira, Open, 44},
    {Tick, u"chkHukasuru", slot<&P::chkHukasuru>, {}, u"付加する", px(130, 76, 80, 22), 0, {}, Open, 45},
    {Tick, u"chkHukasinai", slot<&P::chkHukasinai>, {}, u"付加しない", px(220, 76, 90, 22), 0, {}, Open, 46},
    {Text, u"txtSubstituteNameFuri", {}, {}, {}, px(90, 102, 170, 22), 16, HalfKana, Locked, 47, false, Left},
    {Text, u"txtSubstituteName", {}, {}, {}, px(320, 102, 150, 22), 10, Hira, Locked, 48, false, Left},
    {Multi, u"txtSubstituteRelationship", {}, {}, {}, px(520, 100, 60, 36), 4, Hira, Locked, 49},
    {List, u"cbPaymentTerm", slot<&P::cbPaymentTerm>, {}, {}, px(90, 148, 80, 22), 0, {}, Locked, 50},
    {List, u"cbPaymentType", slot<&P::cbPaymentType>, {}, {}, px(260, 148, 120, 22), 0, {}, Locked, 51},
    {Tick, u"chkContractDateYes", slot<&P::chkContractDateYes>, {}, u"はい", px(600, 148, 60, 22), 0, {}, Open, 52},
    {Tick, u"chkSpecialContractYes", slot<&P::chkSpecialContractYes>, {}, u"付加する", px(200, 176, 80, 22), 0, {}, Open, 53},
    {Text, u"txtContract01Term", slot<&P::txtContract01Term>, {}, {}, px(200, 230, 30, 22), 2, None, Locked, 54, false, Centre},
    {Text, u"txtContract01payMon", slot<&P::txtContract01payMon>, {}, {}, px(420, 230, 60, 22), 0, None, Locked, 55, false, Right},
    {Text, u"txtContract02Term", slot<&P::txtContract02Term>, {}, {}, px(200, 256, 30, 22), 2, None, Locked, 56, false, Centre},
    {Text, u"txtContract02payMon", slot<&P::txtContract02payMon>, {}, {}, px(420, 256, 60, 22), 4, None, Locked, 57, false, Right},
    {Tick, u"chkNenkinTokuyauHuka", slot<&P::chkNenkinTokuyauHuka>, {}, u"付加する", px(200, 292, 80, 22), 0, {}, Off, 58},
    {Text, u"txtNenkinKikan", slot<&P::txtNenkinKikan>, {}, {}, px(420, 292, 50, 22), 0, None, Locked, 59, false, Centre},
    {Tick, u"chkNenkinHukaWithToku", slot<&P::chkNenkinHukaWithToku>, {}, u"適用する", px(620, 292, 80, 22), 0, {}, Off, 60},
    {Text, u"txtGoukeihoukenryou", slot<&P::txtGoukeihoukenryou>, {}, {}, px(110, 340, 120, 22), 0, None, Locked, 61, false, Right},
    {Text, u"txtMaegarahoukenkai", slot<&P::txtMaegarahoukenkai>, {}, {}, px(340, 340, 40, 22), 2, None, Locked, 62, false, Centre},
    {Text, u"txtMaegarahoukenryou", slot<&P::txtMaegarahoukenryou>, {}, {}, px(520, 340, 120, 22), 0, None, Locked, 63, false, Right},
};
// clang-format on

// The printed blocks of the paper form: 6 the death-benefit beneficiary, 7
// the proxy claimant rider, then payment, the contract table, the annuity
// rider and the premiums.
// clang-format off
const kit::PrintedText Paper[] = {
    {8, 6, 118, 22, kit::Ink::Label, u"6 死亡保険金受取人"},
    {8, 32, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 32, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 32, 36, 22, kit::Ink::Codes, u"続柄"}, {590, 32, 46, 22, kit::Ink::Codes, u"割合"},
    {684, 32, 20, 22, kit::Ink::Codes, u"%"},
    {8, 76, 118, 22, kit::Ink::Label, u"7 指定代理請求特約"},
    {8, 102, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 102, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 102, 36, 22, kit::Ink::Codes, u"続柄"},
    {8, 148, 78, 22, kit::Ink::Label, u"払込方法"}, {180, 148, 76, 22, kit::Ink::Label, u"払込経路"},
    {400, 148, 196, 22, kit::Ink::Label, u"契約日の特例（生年月日による）"},
    {8, 176, 188, 22, kit::Ink::Label, u"リビング・ニーズ特約"},
    // Each column title over its box: the term's years, the amount.
    {0, 206, 808, 18, kit::Ink::Section, u"ご契約内容"}, {190, 206, 80, 18, kit::Ink::Section, u"保険期間"},
    {380, 206, 130, 18, kit::Ink::Section, u"保険金額（十万円）"},
    {8, 230, 188, 22, kit::Ink::Label, u"無解約払いもどし金型定期保険"}, {234, 230, 30, 22, kit::Ink::Codes, u"歳"},
    {8, 256, 188, 22, kit::Ink::Label, u"生活障害保障型逓減定期保険特約"}, {234, 256, 30, 22, kit::Ink::Codes, u"歳"},
    {8, 292, 188, 22, kit::Ink::Label, u"年金払特約（06）"}, {300, 292, 116, 22, kit::Ink::Codes, u"年金支払期間"},
    {480, 292, 136, 22, kit::Ink::Codes, u"特約のみに付加"},
    {8, 316, 600, 18, kit::Ink::Codes, u"年金の種類・型　確定年金 定額型　　据置期間 なし　　年金支払回数 年1回"},
    {8, 340, 98, 22, kit::Ink::Label, u"合計保険料"}, {240, 340, 96, 22, kit::Ink::Label, u"前納回数"},
    {420, 340, 96, 22, kit::Ink::Label, u"前納保険料"},
};
// clang-format on

} // namespace

// The span views a constant array of static storage, so it stays valid after the call and copies
// nothing. Its places are already in twips: px(130, 6, 160, 22) for the first row has become 1950,
// 90, 2400, 330.
std::span<const ControlSpec> zeroCvPage2Table() { return Table; }

// These places stay in pixels, unlike the control table's. The caption 氏名 of the beneficiary
// starts at 270 and is 46 wide, so it ends at 316, just left of the name box at 320; moving one
// means moving the other.
std::span<const kit::PrintedText> zeroCvPage2Paper() { return Paper; }

// Expects `controls.rows` to be empty, since the rows are appended and not replaced. Seven rows,
// the beneficiary's and the proxy claimant's texts, have no member in the struct, so `rows` is
// where the caller finds them.
void buildZeroCvPage2(QWidget &page, ZeroCvPage2 &controls)
{
    // Must come before the lookup below, which can find only children that already exist on the
    // page.
    buildControls(page, Table, controls);
    // Each row adds exactly one entry, a null one if no child has that name, so positions keep
    // matching the table: `rows[13]` belongs to chkSpecialContractYes, tab index 53. Reordering
    // the table therefore shifts these positions too.
    for (const ControlSpec &row : Table)
        controls.rows.push_back(page.findChild<QWidget *>(row.name.toString()));
}

} // namespace plenora::application
