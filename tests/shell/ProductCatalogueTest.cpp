// The product catalogue: the lists derived from it, as the product lists, the
// print control and the handling report have always held them, and rows that
// agree with themselves.
#include "shell/ProductCatalogue.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace plenora;

namespace {

// The lists are compared whole, so both members and order are fixed; ten products stand in each.
// 重症化予防支援 and 患者申出療養給付 on the first list, and TE1 and 定期保険 on the second, do not come back in the
// print control table.
TEST(ProductCatalogue, derivesTheProductListsInTheirOrder)
{
    EXPECT_EQ(
        catalogue::thirdSectorProducts(),
        (QStringList{u"ガン収入保障保険"_qs, u"ガン治療保険"_qs, u"終身医療(09)(CV有) <ルミエルプラス>"_qs,
                     u"無解約終身医療(09)(CV無) <ルミエル>"_qs, u"入院保障保険（終身型 09）"_qs,
                     u"限定告知型終身医療 <ピオニア(60日)>"_qs, u"介護終身保険"_qs, u"無解約終身医療(12) <ヴェルナ>"_qs,
                     u"重症化予防支援＜はやめケアサポート＞"_qs, u"患者申出療養給付＜ひろがり療養サポート＞"_qs}));
    EXPECT_EQ(catalogue::lifeProducts(),
              (QStringList{u"終身保険 (低CV型付)"_qs, u"終身保険"_qs, u"低払いもどし金型定期保険<LTTP>"_qs, u"TE1"_qs,
                           u"定期保険"_qs, u"初期低払いもどし金型逓増定期保険"_qs, u"非更新型定期保険"_qs,
                           u"生活障害保障型定期保険"_qs, u"限定告知型定期保険<ｸﾚｱﾄ>"_qs,
                           u"無解約払いもどし金型定期保険<ﾌｫﾙﾃ>"_qs}));
}

TEST(ProductCatalogue, derivesThePrintControlTableTheHandBackNamesAndTheSlots)
{
    QStringList table;
    QStringList slotsOfTable;
    // Name and slot are collected in the same pass, so a position in one list belongs to the same
    // position in the other.
    for (const catalogue::Product *row : catalogue::printControlRows()) {
        table << row->name.toString();
        slotsOfTable << row->slot.toString();
    }
    // Sixteen rows, in an order of their own: ヴェルナ stands fifth here but eighth on the product
    // list, and ピオニア twelfth instead of sixth.
    EXPECT_EQ(table, (QStringList{u"ガン収入保障保険"_qs, u"ガン治療保険"_qs, u"終身医療(09)(CV有) <ルミエルプラス>"_qs,
                                  u"無解約終身医療(09)(CV無) <ルミエル>"_qs, u"無解約終身医療(12) <ヴェルナ>"_qs,
                                  u"入院保障保険（終身型 09）"_qs, u"介護終身保険"_qs, u"終身保険 (低CV型付)"_qs,
                                  u"終身保険"_qs, u"低払いもどし金型定期保険<LTTP>"_qs,
                                  u"初期低払いもどし金型逓増定期保険"_qs, u"限定告知型終身医療 <ピオニア(60日)>"_qs,
                                  u"非更新型定期保険"_qs, u"生活障害保障型定期保険"_qs, u"限定告知型定期保険<ｸﾚｱﾄ>"_qs,
                                  u"無解約払いもどし金型定期保険<ﾌｫﾙﾃ>"_qs}));
    // The two empty entries, at 介護終身保険 and 非更新型定期保険, are products with a row in the table but no
    // slot.
    EXPECT_EQ(slotsOfTable,
              (QStringList{u"g_Hensyu_CIS"_qs, u"g_Hensyu_CT"_qs, u"g_Hensyu_09A1"_qs, u"g_Hensyu_09A2"_qs,
                           u"g_Hensyu_WLM12"_qs, u"g_Hensyu_09B"_qs, QString(), u"g_Hensyu_LCVWL"_qs, u"g_Hensyu_WL"_qs,
                           u"g_Hensyu_LTTP"_qs, u"g_Hensyu_ITP"_qs, u"g_Hensyu_SUW"_qs, QString(), u"g_Hensyu_DI"_qs,
                           u"g_Hensyu_SULTTP"_qs, u"g_Hensyu_0CV"_qs}));
    // The two whole-life products share the term form but hand no report back.
    EXPECT_EQ(catalogue::handlingReportProducts(),
              (QStringList{u"ガン収入保障保険"_qs, u"ガン治療保険"_qs, u"終身医療(09)(CV有) <ルミエルプラス>"_qs,
                           u"無解約終身医療(09)(CV無) <ルミエル>"_qs, u"無解約終身医療(12) <ヴェルナ>"_qs,
                           u"入院保障保険（終身型 09）"_qs, u"低払いもどし金型定期保険<LTTP>"_qs,
                           u"初期低払いもどし金型逓増定期保険"_qs, u"限定告知型終身医療 <ピオニア(60日)>"_qs,
                           u"生活障害保障型定期保険"_qs, u"限定告知型定期保険<ｸﾚｱﾄ>"_qs,
                           u"無解約払いもどし金型定期保険<ﾌｫﾙﾃ>"_qs}));
    // Sixteen rows less the two without a slot.
    EXPECT_EQ(catalogue::slotNames().size(), 14);
}

// What the registrations and the door rely on: a form has a slot and a
// print-control row, a door that opens a form names one, and no name, slot
// or print-control row is taken twice.
TEST(ProductCatalogue, rowsAgreeWithThemselves)
{
    QSet<QString> names;
    QSet<QString> slotSet;
    QSet<int> printRows;
    for (const catalogue::Product *row : catalogue::rows()) {
        const std::string name = row->name.toString().toStdString();
        // find looks a product up by name, so two rows with the same name could not be told apart.
        EXPECT_FALSE(names.contains(row->name.toString())) << name;
        names.insert(row->name.toString());
        // Only a filled slot has to be unique; several products have none.
        if (!row->slot.isEmpty()) {
            EXPECT_FALSE(slotSet.contains(row->slot.toString())) << name;
            slotSet.insert(row->slot.toString());
        }
        // 0 or less means no print-control row, so such products are not compared with each other.
        if (row->printRow > 0) {
            EXPECT_FALSE(printRows.contains(row->printRow)) << name;
            printRows.insert(row->printRow);
        }
        if (row->door == catalogue::ApplicationDoor::OpensForm)
            EXPECT_FALSE(row->form.isEmpty()) << name;
        // A form requires a slot and a row, but the reverse is not asked: a product may have a row
        // without a form.
        if (!row->form.isEmpty()) {
            EXPECT_FALSE(row->slot.isEmpty()) << name;
            EXPECT_GT(row->printRow, 0) << name;
        }
        if (row->handlingReport)
            EXPECT_FALSE(row->form.isEmpty()) << name;
        // Compares addresses: find has to return the catalogue's row itself, not an equal one.
        EXPECT_EQ(catalogue::find(row->name), row) << name;
    }
    // Names match exactly; the trailing blank makes 終身保険 unknown.
    EXPECT_EQ(catalogue::find(u"終身保険 "), nullptr);
}

TEST(ProductCatalogue, aRowAddedByATestReachesEveryListUntilItIsRemoved)
{
    // Must outlive the guard in the inner block, since the catalogue hands out the address of this
    // very object. Its print row 17 follows the sixteen fixed ones, which puts it last in the
    // table.
    constexpr catalogue::Product Extra{u"試験用医療保険",
                                       catalogue::ProductList::ThirdSector,
                                       u"TST",
                                       u"frmMousikomi_TST",
                                       catalogue::ApplicationDoor::OpensForm,
                                       u"g_Hensyu_TST",
                                       true,
                                       17};
    {
        // The row counts only while this guard lives; the end of the block takes it out again, so
        // later tests see the plain catalogue.
        const catalogue::ExtraProduct added{Extra};
        EXPECT_EQ(catalogue::find(Extra.name), &Extra);
        EXPECT_EQ(catalogue::thirdSectorProducts().last(), Extra.name.toString());
        EXPECT_EQ(catalogue::printControlRows().back(), &Extra);
        EXPECT_EQ(catalogue::handlingReportProducts().last(), Extra.name.toString());
        EXPECT_TRUE(catalogue::slotNames().contains(Extra.slot.toString()));
    }
    EXPECT_EQ(catalogue::find(Extra.name), nullptr);
    EXPECT_EQ(catalogue::thirdSectorProducts().size(), 10);
}

} // namespace
