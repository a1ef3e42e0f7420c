/*
 * Describes one page of two lists and 31 text boxes in static tables, and moves its values between
 * the widgets and a record. The first table places the controls and the second holds the printed
 * labels, while the third ties each control name to a getter and setter of the record. The control
 * name is the link between widgets and record, so it has to be spelled the same in the control
 * table and in the binding table. The page is built first; restoring and saving then walk the same
 * binding rows, which keeps both directions on the same fields.
 */
#include "applications/blocks/CompanyUsePage.h"

#include "applications/common/CLS_MOUSIKOMIHENSYU.h"
#include "applications/blocks/FormTable.h"

#include "platform/ui/ComboBox.h"

#include <array>

namespace plenora::application {

using namespace platform::ui;
using namespace table;
using M = CLS_MOUSIKOMIHENSYU;
using P = CompanyUsePage;

namespace {

// The two lists, then the 31 codes in four columns, as the paper block reads.
// clang-format off
const ControlSpec Table[] = {
    {List, u"cbSelectType", slot<&P::cbSelectType>, {}, {}, px(90, 8, 180, 22), 0, {}, Open, 0},
    {List, u"cbKshoukenryokubunchk", slot<&P::cbKshoukenryokubunchk>, {}, {}, px(400, 8, 80, 22), 0, {}, Open, 1},
    {Text, u"txtKssyokugyocode", {}, {}, {}, px(90, 40, 40, 22), 3, None, Open, 2, false, Left},
    {Text, u"txtKstoriatukaisyaiti", {}, {}, {}, px(90, 64, 90, 22), 8, None, Open, 3, false, Left},
    {Text, u"txtKstoitiwariai", {}, {}, {}, px(90, 88, 40, 22), 3, None, Open, 4, false, Left},
    {Text, u"txtKstoriatukaisyani", {}, {}, {}, px(90, 112, 90, 22), 8, None, Open, 5, false, Left},
    {Text, u"txtKstoniwariai", {}, {}, {}, px(90, 136, 40, 22), 3, None, Open, 6, false, Left},
    {Text, u"txtKskeijoucha", {}, {}, {}, px(90, 160, 24, 22), 1, None, Open, 7, false, Left},
    {Text, u"txtKskeijou", {}, {}, {}, px(90, 184, 24, 22), 1, None, Open, 8, false, Left},
    {Text, u"txtKssanjoukai", {}, {}, {}, px(90, 208, 60, 22), 5, None, Open, 9, false, Left},
    {Text, u"txtKssyokaitairiten", {}, {}, {}, px(290, 40, 90, 22), 8, None, Open, 10, false, Left},
    {Text, u"txtKssyokanten", {}, {}, {}, px(290, 64, 40, 22), 3, None, Open, 11, false, Left},
    {Text, u"txtKsmousikomikeiro", {}, {}, {}, px(290, 88, 24, 22), 1, None, Open, 12, false, Left},
    {Text, u"txtKssyukinten", {}, {}, {}, px(290, 112, 40, 22), 3, None, Open, 13, false, Left},
    {Text, u"txtKsumukubun", {}, {}, {}, px(290, 136, 24, 22), 1, None, Open, 14, false, Left},
    {Text, u"txtKshanbaipuran", {}, {}, {}, px(290, 160, 30, 22), 2, None, Open, 15, false, Left},
    {Text, u"txtKskokakubangou", {}, {}, {}, px(290, 184, 60, 22), 5, None, Open, 16, false, Left},
    {Text, u"txtKshosokubangou", {}, {}, {}, px(290, 208, 40, 22), 3, None, Open, 17, false, Left},
    {Text, u"txtKsknyuukinbangou", {}, {}, {}, px(490, 40, 40, 22), 3, None, Open, 18, false, Left},
    {Text, u"txtKszimusyoiti", {}, {}, {}, px(490, 64, 60, 22), 5, None, Open, 19, false, Left},
    {Text, u"txtKszimusyoni", {}, {}, {}, px(490, 88, 60, 22), 5, None, Open, 20, false, Left},
    {Text, u"txtKszimusyosan", {}, {}, {}, px(490, 112, 110, 22), 10, None, Open, 21, false, Left},
    {Text, u"txtKskanyusyabangou", {}, {}, {}, px(490, 136, 120, 22), 11, None, Open, 22, false, Left},
    {Text, u"txtKsokyakusama", {}, {}, {}, px(490, 160, 110, 22), 10, None, Open, 23, false, Left},
    {Text, u"txtKsmousikomikeitai", {}, {}, {}, px(490, 184, 24, 22), 1, None, Open, 24, false, Left},
    {Text, u"txtKskeiyaku", {}, {}, {}, px(490, 208, 24, 22), 1, None, Open, 25, false, Left},
    {Text, u"txtKsjuusyokubun", {}, {}, {}, px(700, 40, 24, 22), 1, None, Open, 26, false, Left},
    {Text, u"txtKsjuusyocode", {}, {}, {}, px(700, 64, 100, 22), 10, None, Open, 27, false, Left},
    {Text, u"txtKskarikeiyakukouza1", {}, {}, {}, px(700, 88, 40, 22), 3, None, Open, 28, false, Left},
    {Text, u"txtKskarikeiyakukouza2", {}, {}, {}, px(700, 112, 70, 22), 6, None, Open, 29, false, Left},
    {Text, u"txtKskarikeiyakusyoken1", {}, {}, {}, px(700, 136, 40, 22), 3, None, Open, 30, false, Left},
    {Text, u"txtKskarikeiyakusyoken2", {}, {}, {}, px(700, 160, 70, 22), 6, None, Open, 31, false, Left},
    {Text, u"txtKshubi", {}, {}, {}, px(700, 184, 24, 22), 1, None, Open, 32, false, Left},
};
// clang-format on

// clang-format off
const kit::PrintedText Paper[] = {
    {8, 8, 80, 22, kit::Ink::Label, u"選択方法"},
    {310, 8, 86, 22, kit::Ink::Label, u"保険料区分"},
    {8, 40, 80, 22, kit::Ink::Codes, u"職業コード"}, {8, 64, 80, 22, kit::Ink::Codes, u"取扱者1"},
    {8, 88, 80, 22, kit::Ink::Codes, u"割合1"}, {8, 112, 80, 22, kit::Ink::Codes, u"取扱者2"},
    {8, 136, 80, 22, kit::Ink::Codes, u"割合2"}, {8, 160, 80, 22, kit::Ink::Codes, u"計上チャネル"},
    {8, 184, 80, 22, kit::Ink::Codes, u"計上"}, {8, 208, 80, 22, kit::Ink::Codes, u"賛助会"},
    {208, 40, 80, 22, kit::Ink::Codes, u"紹介代理店"}, {208, 64, 80, 22, kit::Ink::Codes, u"所管店"},
    {208, 88, 80, 22, kit::Ink::Codes, u"申込経路"}, {208, 112, 80, 22, kit::Ink::Codes, u"集金店"},
    {208, 136, 80, 22, kit::Ink::Codes, u"有無区分"}, {208, 160, 80, 22, kit::Ink::Codes, u"販売プラン"},
    {208, 184, 80, 22, kit::Ink::Codes, u"顧客番号"}, {208, 208, 80, 22, kit::Ink::Codes, u"補足番号"},
    {408, 40, 80, 22, kit::Ink::Codes, u"入金番号"}, {408, 64, 80, 22, kit::Ink::Codes, u"事務所1"},
    {408, 88, 80, 22, kit::Ink::Codes, u"事務所2"}, {408, 112, 80, 22, kit::Ink::Codes, u"事務所3"},
    {408, 136, 80, 22, kit::Ink::Codes, u"加入者番号"}, {408, 160, 80, 22, kit::Ink::Codes, u"お客様番号"},
    {408, 184, 80, 22, kit::Ink::Codes, u"申込書形態"}, {408, 208, 80, 22, kit::Ink::Codes, u"質契約"},
    {618, 40, 80, 22, kit::Ink::Codes, u"住所区分"}, {618, 64, 80, 22, kit::Ink::Codes, u"住所コード"},
    {618, 88, 80, 22, kit::Ink::Codes, u"借契約口座1"}, {618, 112, 80, 22, kit::Ink::Codes, u"借契約口座2"},
    {618, 136, 80, 22, kit::Ink::Codes, u"借契約証券1"}, {618, 160, 80, 22, kit::Ink::Codes, u"借契約証券2"},
    {618, 184, 80, 22, kit::Ink::Codes, u"不備区分"},
};
// clang-format on

// clang-format off
const Binding<M> Rows[] = {
    keepNumber<M>(u"cbSelectType", &M::kskokutichk, &M::setKskokutichk),
    keepNumber<M>(u"cbKshoukenryokubunchk", &M::kshoukenryokubunchk, &M::setKshoukenryokubunchk),
    keepText<M>(u"txtKssyokugyocode", &M::kssyokugyocode, &M::setKssyokugyocode),
    keepText<M>(u"txtKstoriatukaisyaiti", &M::kstoriatukaisyaiti, &M::setKstoriatukaisyaiti),
    keepText<M>(u"txtKstoitiwariai", &M::kstoitiwariai, &M::setKstoitiwariai),
    keepText<M>(u"txtKstoriatukaisyani", &M::kstoriatukaisyani, &M::setKstoriatukaisyani),
    keepText<M>(u"txtKstoniwariai", &M::kstoniwariai, &M::setKstoniwariai),
    keepText<M>(u"txtKskeijoucha", &M::kskeijoucha, &M::setKskeijoucha),
    keepText<M>(u"txtKskeijou", &M::kskeijou, &M::setKskeijou),
    keepText<M>(u"txtKssanjoukai", &M::kssanjoukai, &M::setKssanjoukai),
    keepText<M>(u"txtKssyokaitairiten", &M::kssyokaitairiten, &M::setKssyokaitairiten),
    keepText<M>(u"txtKssyokanten", &M::kssyokanten, &M::setKssyokanten),
    keepText<M>(u"txtKsmousikomikeiro", &M::ksmousikomikeiro, &M::setKsmousikomikeiro),
    keepText<M>(u"txtKssyukinten", &M::kssyukinten, &M::setKssyukinten),
    keepText<M>(u"txtKsumukubun", &M::ksumukubun, &M::setKsumukubun),
    keepText<M>(u"txtKshanbaipuran", &M::kshanbaipuran, &M::setKshanbaipuran),
    keepText<M>(u"txtKskokakubangou", &M::kskokakubangou, &M::setKskokakubangou),
    keepText<M>(u"txtKshosokubangou", &M::kshosokubangou, &M::setKshosokubangou),
    keepText<M>(u"txtKsknyuukinbangou", &M::ksknyuukinbangou, &M::setKsknyuukinbangou),
    keepText<M>(u"txtKszimusyoiti", &M::kszimusyoiti, &M::setKszimusyoiti),
    keepText<M>(u"txtKszimusyoni", &M::kszimusyoni, &M::setKszimusyoni),
    keepText<M>(u"txtKszimusyosan", &M::kszimusyosan, &M::setKszimusyosan),
    keepText<M>(u"txtKskanyusyabangou", &M::kskanyusyabangou, &M::setKskanyusyabangou),
    keepText<M>(u"txtKsokyakusama", &M::ksokyakusama, &M::setKsokyakusama),
    keepText<M>(u"txtKsmousikomikeitai", &M::ksmousikomikeitai, &M::setKsmousikomikeitai),
    keepText<M>(u"txtKskeiyaku", &M::kskeiyaku, &M::setKskeiyaku),
    keepText<M>(u"txtKsjuusyokubun", &M::ksjuusyokubun, &M::setKsjuusyokubun),
    keepText<M>(u"txtKsjuusyocode", &M::ksjuusyocode, &M::setKsjuusyocode),
    keepText<M>(u"txtKskarikeiyakukouza1", &M::kskarikeiyakukouza1, &M::setKskarikeiyakukouza1),
    keepText<M>(u"txtKskarikeiyakukouza2", &M::Kskarikeiyakukouza2, &M::setKskarikeiyakukouza2),
    keepText<M>(u"txtKskarikeiyakusyoken1", &M::kskarikeiyakusyoken1, &M::setKskarikeiyakusyoken1),
    keepText<M>(u"txtKskarikeiyakusyoken2", &M::kskarikeiyakusyoken2, &M::setKskarikeiyakusyoken2),
    keepText<M>(u"txtKshubi", &M::kshubi, &M::setKshubi),
};
// clang-format on

std::array<const char16_t *, 31> makeBoxes()
{
    // The size is tied to the binding table: its 33 rows less the two lists leave 31. A box added
    // to or removed from that table needs this count changed too, here and in companyUseBoxes.
    std::array<const char16_t *, 31> boxes{};
    // Skips the two list rows, which must therefore stay first in the binding table. With i = 0
    // the name comes from row 2, txtKssyokugyocode; with i = 30 it comes from row 32, txtKshubi,
    // the last one.
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = Rows[i + 2].control;
    return boxes;
}

} // namespace

// The span views an array with static storage, so it stays valid for the whole run and callers
// need not copy it. The row order equals the focus numbers 0 to 32, and buildCompanyUsePage relies
// on that for its tab order.
std::span<const ControlSpec> companyUseTable() { return Table; }

// Each label shares the y of its control and ends just left of it: the label at x 8, 80 wide, ends
// at 88 and its box starts at 90. A box moved in the control table needs its label moved here as
// well.
std::span<const kit::PrintedText> companyUsePaper() { return Paper; }

// The names are taken from the binding table instead of being listed again, so they follow its row
// order. Entry i is the control at position i + 2 of the page's tab order, after the two lists.
std::span<const char16_t *const> companyUseBoxes()
{
    // Filled on the first call and kept from then on, because the returned span needs an array
    // that outlives the call. The entries point to string literals, which live as long as the
    // program.
    static const std::array<const char16_t *, 31> boxes = makeBoxes();
    return boxes;
}

// Every row here has a setter and no condition; saveCompanyUse depends on both. The control and
// the property can differ in name: cbSelectType is kept in kskokutichk.
std::span<const Binding<M>> companyUseBindings() { return Rows; }

// Only the two lists get a member of their own in the result. The text boxes are reached through
// the tab order or by their names.
CompanyUsePage buildCompanyUsePage(QWidget &page)
{
    CompanyUsePage built;
    // Must come before the loop below, which looks the new controls up by name among the children
    // of the page.
    buildControls(page, Table, built);
    // Walks the table instead of the page's children, so the result follows the rows: position 0
    // is cbSelectType, position 2 the first code box. The pointers are plain references that do
    // not own the widgets. A name that is not found would leave a null entry, keeping later
    // positions unshifted.
    for (const ControlSpec &row : Table)
        built.tabOrder.push_back(page.findChild<QWidget *>(row.name.toString()));
    return built;
}

// The record type is spelled out because it cannot be deduced from a plain array passed as a span.
// A null record gives each text row an empty string and each list row 0, with the clear flag set.
void restoreCompanyUse(QWidget *form, const M *record) { restoreBindings<M>(form, Rows, record); }

// Writes all 33 rows on every call, so an emptied box overwrites what the record held before.
void saveCompanyUse(QWidget *form, M &record)
{
    // Unlike saveBindings, this loop does not test a row's condition, so a condition added to a
    // row would have no effect on saving here.
    for (const Binding<M> &b : Rows) {
        const BindingValue v{b.control, b.kept, b.when, b.whenValue};
        // A row carries either a text setter or a number setter, so the missing text setter marks
        // one of the two lists. The other branch calls the number setter without testing it; a row
        // meant to be restored but not saved must not be put in this table.
        if (b.setText)
            (record.*b.setText)(keptText(form, v));
        else
            (record.*b.setInteger)(qint16(keptNumber(form, v)));
    }
}

} // namespace plenora::application
