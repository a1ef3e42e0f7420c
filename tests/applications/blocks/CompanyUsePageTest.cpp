#include "applications/blocks/CompanyUsePage.h"

#include "applications/common/CLS_MOUSIKOMIHENSYU.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace plenora;
using namespace plenora::application;
using platform::ui::ComboBox;
using platform::ui::TextBox;

namespace {

struct Page
{
    QWidget frame;
    CompanyUsePage page = buildCompanyUsePage(frame);
    Page()
    {
        page.cbSelectType->addItems({QString(), QStringLiteral("医師扱"), QStringLiteral("告知書扱")});
        page.cbKshoukenryokubunchk->addItem(QStringLiteral("S建"));
    }
    TextBox *box(const char16_t *name) { return frame.findChild<TextBox *>(QString::fromUtf16(name)); }
};

TEST(CompanyUsePage, holdsTheTwoListsAndThe31BoxesInTheirOrderOfFocus)
{
    Page p;
    ASSERT_EQ(p.page.tabOrder.size(), 33u);
    EXPECT_EQ(p.page.tabOrder.front(), p.page.cbSelectType);
    EXPECT_EQ(p.page.tabOrder[1], p.page.cbKshoukenryokubunchk);
    const auto boxes = companyUseBoxes();
    ASSERT_EQ(boxes.size(), 31u);
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(p.page.tabOrder[i + 2]->objectName(), QString::fromUtf16(boxes[i]));
    EXPECT_EQ(p.box(u"txtKszimusyosan")->maxLength(), 10);
    EXPECT_EQ(p.box(u"txtKskanyusyabangou")->maxLength(), 11);
}

TEST(CompanyUsePage, restoresAndSavesTheCommonDataTrimmingHalfWidthBlanksOnly)
{
    Page p;
    CLS_MOUSIKOMIHENSYU stored;
    stored.setKskokutichk(2);
    stored.setKshoukenryokubunchk(0);
    stored.setKssyokugyocode(QStringLiteral("A12"));
    stored.setKskarikeiyakukouza2(QStringLiteral("654321"));
    restoreCompanyUse(&p.frame, &stored);
    EXPECT_EQ(p.page.cbSelectType->listIndex(), 2);
    EXPECT_EQ(p.page.cbKshoukenryokubunchk->listIndex(), 0);
    EXPECT_EQ(p.box(u"txtKskarikeiyakukouza2")->text(), QStringLiteral("654321"));

    // Blanks around a code: the runtime's Trim drops only the half-width ones.
    p.box(u"txtKshubi")->setText(QStringLiteral(" \u3000Z "));
    CLS_MOUSIKOMIHENSYU saved;
    saveCompanyUse(&p.frame, saved);
    EXPECT_EQ(saved.kskokutichk(), 2);
    EXPECT_EQ(saved.kssyokugyocode(), QStringLiteral("A12"));
    EXPECT_EQ(saved.Kskarikeiyakukouza2(), QStringLiteral("654321"));
    EXPECT_EQ(saved.kshubi(), QStringLiteral("\u3000Z"));

    // A position outside its list chooses no entry; a clear empties the page.
    stored.setKskokutichk(7);
    restoreCompanyUse(&p.frame, &stored);
    EXPECT_EQ(p.page.cbSelectType->listIndex(), -1);
    restoreCompanyUse(&p.frame, nullptr);
    EXPECT_EQ(p.page.cbSelectType->listIndex(), 0);
    EXPECT_EQ(p.box(u"txtKssyokugyocode")->text(), QString());
}

} // namespace
