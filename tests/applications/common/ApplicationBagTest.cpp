/*
 * Checks the bag that keeps an application form's values: the common data and report it has from
 * its base, then the product's own values. The base part is tested for ownership, the product part
 * through the property table, which pairs each name with its getter and setter.
 */
#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"

#include <gtest/gtest.h>

#include <memory>

using plenora::ApplicationBag;
using plenora::CLS_MOUSIKOMIDIHENSYU;
using plenora::CLS_TORIHO;
using plenora::PropertyKind;

TEST(ApplicationBag, newBagHasItsOwnEmptyCommonDataAndReport)
{
    CLS_MOUSIKOMIDIHENSYU first;
    CLS_MOUSIKOMIDIHENSYU second;
    ASSERT_NE(first.cTor(), nullptr);
    // Two bags must not share a report or common data, or one application would write into
    // another.
    EXPECT_NE(first.cTor(), second.cTor());
    EXPECT_NE(&first.cMkh(), &second.cMkh());
    EXPECT_EQ(first.cMkh().keiyakusyanm(), QString());
    EXPECT_EQ(first.cTor()->txtContractor(), QString());
}

TEST(ApplicationBag, sharesTheFormsReportInsteadOfCopyingIt)
{
    auto formReport = std::make_shared<CLS_TORIHO>();
    CLS_MOUSIKOMIDIHENSYU bag;
    // A weak pointer watches the first report without keeping it alive, which a shared one would
    // do.
    const std::weak_ptr<CLS_TORIHO> ownReport = bag.cTor();
    bag.setCTor(formReport);
    EXPECT_EQ(bag.cTor(), formReport);
    // The report the bag was created with is released at that moment.
    EXPECT_TRUE(ownReport.expired());
    formReport->setTxtInsured(QStringLiteral("山田花子"));
    EXPECT_EQ(bag.cTor()->txtInsured(), QStringLiteral("山田花子"));
    // Null does not leave the bag without a report: it gets a new one and lets go of the form's.
    bag.setCTor(nullptr);
    ASSERT_NE(bag.cTor(), nullptr);
    EXPECT_NE(bag.cTor(), formReport);
}

TEST(ApplicationBag, commonDataIsReachedThroughTheBaseWhateverTheProduct)
{
    auto bag = std::make_shared<CLS_MOUSIKOMIDIHENSYU>();
    bag->cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    const std::shared_ptr<ApplicationBag> base = bag;
    EXPECT_EQ(base->cMkh().keiyakuhozinnm(), QStringLiteral("ゾヴ商事株式会社"));
}

TEST(CLS_MOUSIKOMIDIHENSYU, holdsItsFortySevenValuesInOrder_emptyAndZeroWhenNew)
{
    const auto properties = CLS_MOUSIKOMIDIHENSYU::properties();
    ASSERT_EQ(properties.size(), 47u);
    EXPECT_EQ(properties[0].name, QLatin1StringView("di01type"));
    EXPECT_EQ(properties[14].name, QLatin1StringView("premiumcom"));
    EXPECT_EQ(properties[46].name, QLatin1StringView("beneficiarytype"));
    CLS_MOUSIKOMIDIHENSYU bag;
    // Everything is written before anything is read back, so a setter that hits a neighbour's
    // value shows up. Each value is distinct and differs from the default: integer 0 gets 1, text
    // 14 would get "14 ". The trailing blank proves that texts are kept untrimmed.
    for (size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].kind == PropertyKind::Integer) {
            EXPECT_EQ((bag.*properties[i].integer)(), 0) << properties[i].name.data();
            (bag.*properties[i].setInteger)(qint16(i + 1));
        } else {
            EXPECT_EQ((bag.*properties[i].text)(), QString()) << properties[i].name.data();
            (bag.*properties[i].setText)(QString::number(i) + u' ');
        }
    }
    for (size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].kind == PropertyKind::Integer)
            EXPECT_EQ((bag.*properties[i].integer)(), qint16(i + 1)) << properties[i].name.data();
        else
            EXPECT_EQ((bag.*properties[i].text)(), QString::number(i) + u' ') << properties[i].name.data();
    }
}
