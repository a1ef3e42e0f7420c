/*
 * Checks the key tables that tie the names in a saved section to the members of each product's
 * bag, and how bags are held in the session. A section is the common contractor, company-use and
 * date keys around the product's own, so the counts, the uniqueness and the links to the main
 * program's properties are all checked on those tables. The value test goes through the getter and
 * setter pointers of the keys, which lets one template serve all six bags. The last test changes
 * the global session and resets it on both sides.
 */
#include "second/core/QuorinBags.h"
#include "second/core/QuorinSession.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace quorin;

namespace {

using Common = plenora::CLS_MOUSIKOMIHENSYU;

// Every key of a bag's section: the common blocks around the product keys.
template <class Bag>
QStringList sectionKeys()
{
    QStringList keys;
    for (const auto &k : contractorKeys())
        keys << k.name.toString();
    for (const auto &k : Bag::keys())
        keys << k.name.toString();
    for (const auto &k : companyUseKeys())
        keys << k.name.toString();
    for (const auto &k : dateKeys())
        keys << k.name.toString();
    return keys;
}

TEST(Bags, carryTheSavedKeysOfTheirKindsSections)
{
    // The three common blocks give 52 of these keys, so this bag adds 62 - 52 = 10 of its own and
    // the DI bag 108 - 52 = 56. A changed count means that the saved section has changed.
    EXPECT_EQ(sectionKeys<CLS_MOUSIKOMICTHENSYU>().size(), 62);
    EXPECT_EQ(sectionKeys<CLS_MOUSIKOMI09BHENSYU>().size(), 77);
    EXPECT_EQ(sectionKeys<CLS_MOUSIKOMIWLM09AHENSYU>().size(), 85);
    EXPECT_EQ(sectionKeys<CLS_MOUSIKOMIWLM12HENSYU>().size(), 73);
    EXPECT_EQ(sectionKeys<CLS_MOUSIKOMIDIHENSYU>().size(), 108);
    EXPECT_EQ(sectionKeys<CLS_MOUSIKOMI0CVHENSYU>().size(), 74);
    // Keys compare without regard to case, so no two may differ in case only.
    const QStringList di = sectionKeys<CLS_MOUSIKOMIDIHENSYU>();
    QSet<QString> folded;
    for (const QString &k : di)
        folded.insert(k.toUpper());
    // The set drops duplicates, so equal sizes prove that no two keys fold to the same upper-case
    // text.
    EXPECT_EQ(folded.size(), di.size());
    EXPECT_TRUE(di.contains(QStringLiteral("paymentterms")));
    EXPECT_TRUE(di.contains(QStringLiteral("contract11payMon")));
}

TEST(Bags, useFiftyTwoDistinctPropertiesOfTheCommonRecord)
{
    QSet<QString> names;
    for (const auto &block : {contractorKeys(), companyUseKeys(), dateKeys()})
        for (const auto &k : block)
            names.insert(k.name.toString());
    EXPECT_EQ(names.size(), 52);
    QSet<QString> record;
    for (const auto &p : Common::properties())
        record.insert(p.name.toString());
    // A subset test that respects case: each key must be spelled exactly like a property, while
    // the record may have properties without a key.
    EXPECT_TRUE(record.contains(names)) << "a key names no property of the common record";
}

// A distinct value through every key of a bag, read back through the same key.
template <class Bag>
void expectKeysReachTheirOwnMembers()
{
    Bag bag;
    int n = 0;
    for (const auto &k : Bag::keys()) {
        // The number is the key's place in the table, so each member gets a different value; the
        // getter is checked for 0 or empty text just before.
        ++n;
        if (k.kind == plenora::PropertyKind::Integer) {
            EXPECT_EQ((bag.*k.integer)(), 0) << k.name.toString().toStdString();
            (bag.*k.setInteger)(static_cast<qint16>(n));
        } else {
            EXPECT_EQ((bag.*k.text)(), QString()) << k.name.toString().toStdString();
            (bag.*k.setText)(QString::number(n));
        }
    }
    // Read back only after all the writes. If the third and seventh keys shared a text member, the
    // third would now return 7.
    n = 0;
    for (const auto &k : Bag::keys()) {
        ++n;
        if (k.kind == plenora::PropertyKind::Integer)
            EXPECT_EQ((bag.*k.integer)(), n) << k.name.toString().toStdString();
        else
            EXPECT_EQ((bag.*k.text)(), QString::number(n)) << k.name.toString().toStdString();
    }
    // A new bag already owns a blank handling report, so callers can dereference it without
    // setting one first.
    EXPECT_NE(bag.cTor(), nullptr);
    EXPECT_EQ(*bag.cTor(), CLS_TORIHO{});
    EXPECT_EQ(bag.cMkh().plenoraver(), QString());
}

TEST(Bags, startEmptyAndKeepEveryMemberApart)
{
    expectKeysReachTheirOwnMembers<CLS_MOUSIKOMICTHENSYU>();
    expectKeysReachTheirOwnMembers<CLS_MOUSIKOMI09BHENSYU>();
    expectKeysReachTheirOwnMembers<CLS_MOUSIKOMIWLM09AHENSYU>();
    expectKeysReachTheirOwnMembers<CLS_MOUSIKOMIWLM12HENSYU>();
    expectKeysReachTheirOwnMembers<CLS_MOUSIKOMIDIHENSYU>();
    expectKeysReachTheirOwnMembers<CLS_MOUSIKOMI0CVHENSYU>();
}

TEST(Bags, takeTheMainProgramsDiMembersAndRowsNineToEleven)
{
    // Every member of the main program's DI bag has a key, and so do the nine rows it lacks.
    QSet<QString> keyed;
    for (const auto &k : CLS_MOUSIKOMIDIHENSYU::keys())
        keyed.insert(k.name.toString().toUpper());
    for (const auto &p : plenora::CLS_MOUSIKOMIDIHENSYU::properties()) {
        // One name differs between the programs: the main program's paymentterm is saved here as
        // paymentterms. The others need to agree only without regard to case.
        const QString key =
            p.name == QLatin1StringView("paymentterm") ? QStringLiteral("PAYMENTTERMS") : p.name.toString().toUpper();
        EXPECT_TRUE(keyed.contains(key)) << p.name.toString().toStdString();
    }
    // With 56 distinct DI keys, the main program's bag accounts for 47 and the extra rows for 9.
    EXPECT_EQ(keyed.size(), plenora::CLS_MOUSIKOMIDIHENSYU::PropertyCount + 9);
}

TEST(Bags, holdTheSecondProgramsHandlingReportShared)
{
    CLS_MOUSIKOMI09BHENSYU bag;
    auto report = std::make_shared<CLS_TORIHO>();
    report->txtContractor = QStringLiteral("有限会社さくら食品");
    bag.setCTor(report);
    // Compares addresses, not contents: the bag shares the caller's report, so a later change
    // through either pointer is seen by both.
    EXPECT_EQ(bag.cTor().get(), report.get());
    // Null does not clear the pointer but gives a blank report, which keeps the dereference below
    // valid.
    bag.setCTor(nullptr);
    EXPECT_EQ(*bag.cTor(), CLS_TORIHO{});
}

TEST(Bags, areSeenOnlyAsTheClassOfTheStartedKind)
{
    // The session is global, so a bag left by another test would upset the first check; the reset
    // at the end does the same for later tests.
    resetSession();
    EXPECT_EQ(g_Bag_CT(), nullptr);
    session().g_Bag = std::make_shared<CLS_MOUSIKOMIWLM09AHENSYU>();
    // Each accessor yields the session's bag only when it is of its own class and null otherwise,
    // so a caller must check the result.
    EXPECT_NE(g_Bag_WLM09A(), nullptr);
    EXPECT_EQ(g_Bag_CT(), nullptr);
    EXPECT_EQ(g_Bag_WLM12(), nullptr);
    resetSession();
}

} // namespace
