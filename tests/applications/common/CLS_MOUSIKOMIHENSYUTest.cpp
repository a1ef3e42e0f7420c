/*
 * Checks the property table of the application record from two sides: the order and kind of chosen
 * entries, and the wiring of the accessors behind them. The second test works through the table's
 * member pointers alone. It reads a new record, writes every property, and only then reads them
 * all back in a separate pass.
 */
#include "applications/common/CLS_MOUSIKOMIHENSYU.h"

#include <gtest/gtest.h>

using plenora::CLS_MOUSIKOMIHENSYU;
using plenora::PropertyKind;

TEST(CLS_MOUSIKOMIHENSYU, holdsSeventyFivePropertiesInTheClassOrder)
{
    const auto properties = CLS_MOUSIKOMIHENSYU::properties();
    ASSERT_EQ(properties.size(), 75u);
    EXPECT_EQ(properties[0].name, QLatin1StringView("keiyakuhozinnm"));
    EXPECT_EQ(properties[2].name, QLatin1StringView("Kskarikeiyakukouza2"));
    EXPECT_EQ(properties[35].name, QLatin1StringView("kshoukenryokubunchk"));
    EXPECT_EQ(properties[35].kind, PropertyKind::Integer);
    EXPECT_EQ(properties[41].name, QLatin1StringView("hikeiyakusyaseinenu"));
    EXPECT_EQ(properties[41].kind, PropertyKind::Text);
    EXPECT_EQ(properties[74].name, QLatin1StringView("Mousikomobinen"));
    int integers = 0;
    for (const auto &property : properties)
        integers += property.kind == PropertyKind::Integer ? 1 : 0;
    EXPECT_EQ(integers, 9);
}

TEST(CLS_MOUSIKOMIHENSYU, newRecordReadsEmptyAndZero_andSettersKeepTheirOwnValue)
{
    CLS_MOUSIKOMIHENSYU record;
    const auto properties = CLS_MOUSIKOMIHENSYU::properties();
    for (const auto &property : properties) {
        if (property.kind == PropertyKind::Integer)
            EXPECT_EQ((record.*property.integer)(), 0) << property.name.data();
        else
            EXPECT_EQ((record.*property.text)(), QString()) << property.name.data();
    }
    // All writes come before the first read, so two properties sharing one member would show: the
    // later write destroys the earlier value. The index makes each value distinct; i = 35 stores
    // 3000, and the narrowing to qint16 keeps the integers apart. The blanks around each text
    // reveal a setter that trims.
    for (size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].kind == PropertyKind::Integer)
            (record.*properties[i].setInteger)(qint16(i * 1000 - 32000));
        else
            (record.*properties[i].setText)(QStringLiteral(" %1 ").arg(i));
    }
    for (size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].kind == PropertyKind::Integer)
            EXPECT_EQ((record.*properties[i].integer)(), qint16(i * 1000 - 32000)) << properties[i].name.data();
        else
            EXPECT_EQ((record.*properties[i].text)(), QStringLiteral(" %1 ").arg(i)) << properties[i].name.data();
    }
}
