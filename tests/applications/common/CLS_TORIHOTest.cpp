/*
 * Checks the handling report as a table of properties and as a shared object. The table tests fix
 * its order and its number of integer marks, then use its member pointers to read a new report and
 * to write and read back every property. The last two tests call named accessors, to show that
 * paired marks do not exclude each other and that holders of one report see the same data.
 */
#include "applications/common/CLS_TORIHO.h"

#include <gtest/gtest.h>

#include <memory>

using plenora::CLS_TORIHO;
using plenora::PropertyKind;

TEST(CLS_TORIHO, holdsSixtySevenPropertiesInTheOrderOfThePaperForm)
{
    const auto properties = CLS_TORIHO::properties();
    ASSERT_EQ(properties.size(), 67u);
    EXPECT_EQ(properties[0].name, QLatin1StringView("optContractorSignNo"));
    EXPECT_EQ(properties[4].name, QLatin1StringView("txtContractorBusinessContents"));
    EXPECT_EQ(properties[47].name, QLatin1StringView("txtContractor"));
    EXPECT_EQ(properties[52].name, QLatin1StringView("txtCCI"));
    EXPECT_EQ(properties[63].name, QLatin1StringView("optKarisha"));
    EXPECT_EQ(properties[66].name, QLatin1StringView("txtFATCA"));
    int marks = 0;
    for (const auto &property : properties)
        marks += property.kind == PropertyKind::Integer ? 1 : 0;
    // Five yes/no pairs, the two head boxes 仮査 and 事前.
    EXPECT_EQ(marks, 12);
}

TEST(CLS_TORIHO, newReportIsEmptyAndZeroEverywhere)
{
    const CLS_TORIHO report;
    // The report is const, so this loop also needs every getter in the table to be callable on a
    // const object.
    for (const auto &property : CLS_TORIHO::properties()) {
        if (property.kind == PropertyKind::Integer)
            EXPECT_EQ((report.*property.integer)(), 0) << property.name.data();
        else
            EXPECT_EQ((report.*property.text)(), QString()) << property.name.data();
    }
}

TEST(CLS_TORIHO, everySetterStoresItsOwnPropertyUnchanged)
{
    // Each property gets a value of its own, so that a setter wired to the
    // wrong member shows as a mismatch.
    CLS_TORIHO report;
    const auto properties = CLS_TORIHO::properties();
    for (size_t i = 0; i < properties.size(); ++i) {
        // Integers run from -1 at index 0 down to -67 at index 66, so none equals the zero of a
        // new report. The texts carry outer blanks, a non-Latin character and twenty digits, so
        // trimming, a narrowing of the characters or a length limit would show.
        if (properties[i].kind == PropertyKind::Integer)
            (report.*properties[i].setInteger)(qint16(-1 - int(i)));
        else
            (report.*properties[i].setText)(QStringLiteral(" 値%1 12345678901234567890 ").arg(i));
    }
    for (size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].kind == PropertyKind::Integer)
            EXPECT_EQ((report.*properties[i].integer)(), qint16(-1 - int(i))) << properties[i].name.data();
        else
            EXPECT_EQ((report.*properties[i].text)(), QStringLiteral(" 値%1 12345678901234567890 ").arg(i))
                << properties[i].name.data();
    }
}

TEST(CLS_TORIHO, keepsBothMarksOfAPairTicked)
{
    CLS_TORIHO report;
    report.setOptHuhoYes(-1);
    report.setOptHuhoNo(-1);
    EXPECT_EQ(report.optHuhoYes(), -1);
    EXPECT_EQ(report.optHuhoNo(), -1);
}

TEST(CLS_TORIHO, sharedReportShowsEditsToEveryHolder)
{
    auto report = std::make_shared<CLS_TORIHO>();
    // This copies the pointer and not the report, so the edit below must be visible through it.
    const std::shared_ptr<CLS_TORIHO> savedEntries = report;
    report->setTxtReferNo(QStringLiteral("AB-12"));
    EXPECT_EQ(savedEntries->txtReferNo(), QStringLiteral("AB-12"));
}
