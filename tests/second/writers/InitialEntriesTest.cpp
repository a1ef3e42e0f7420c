/*
 * Checks how the writers turn a hand-over file into the first values of a new bag. Each test
 * writes the demo hand-over for a kind, may edit its text, loads it into the session and lets the
 * kind's writer fill the bag. Two kinds of failure are told apart: an amount that is no number
 * makes setInitInfo return false, while one that does not fit its boxes throws EntryRefused. The
 * expected values depend on the demo data, so a change there shows up here.
 */
#include "second/writers/InitialEntries.h"
#include "second/writers/RepresentativeWriters.h"

#include "second/core/A_HandOver.h"
#include "second/core/QuorinError.h"
#include "second/core/QuorinSession.h"

#include "second/testing/HandOver.h"

#include "QuorinFixture.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

using namespace quorin;

namespace {

// The new bag of a kind, started from the demo group design's hand-over.
class StartedEntries : public testing::Test
{
protected:
    // Points the session at the test installation before start loads the hand-over through it.
    void SetUp() override { m_inst.useAsSession(); }

    // Runs one start from hand-over to bag and leaves the writer's result in m_ok. The file is
    // written anew on each call, so edits do not add up when a test calls this several times. The
    // result is null if the writer made a bag of another class than the one asked for.
    template <class Bag>
    std::shared_ptr<Bag> start(const QString &kind, const std::function<void(QString &)> &edit = {})
    {
        const QString path = m_inst.otherFile(QStringLiteral("APPMULTIPLE.ini"));
        fixture::writeHandOver(path, m_inst.root(), kind);
        if (edit) {
            // The edit works on the raw text, line ends included. A replacement that finds nothing
            // changes nothing, and the test then runs on the plain demo values.
            QString text = readAllText(path);
            edit(text);
            fixture::writeTextFile(path, text);
        }
        // Loaded after the edit, so that the writer starts from the edited values.
        EXPECT_TRUE(F_GetAppMultipleIni());
        session().g_Kind = kind;
        std::shared_ptr<RepresentativeBag> bag;
        // The result is kept and not checked here, because one test expects it to be false.
        m_ok = makeRepresentativeWriter(kind)->setInitInfo(bag);
        return std::dynamic_pointer_cast<Bag>(bag);
    }

    QuorinInstallation m_inst;
    // Fixes the time, so that a date taken from the clock is the same on every run. The clock is
    // declared before its seam, so it is built first and destroyed last.
    platform::ui::doubles::FixedClock m_clock{QDateTime(QDate(2026, 12, 16), QTime(9, 30))};
    platform::ui::ScopedSeam<platform::ui::Clock> m_clockSeam{m_clock};
    bool m_ok = false;
};

TEST_F(StartedEntries, ctTakesTheMainAmountWholeAndTheH42AmountInTenThousands)
{
    const auto bag = start<CLS_MOUSIKOMICTHENSYU>(QStringLiteral("CS3"));
    ASSERT_TRUE(m_ok);
    EXPECT_EQ(bag->contract01payMon(), QStringLiteral("50"));
    EXPECT_EQ(bag->contract02payMon(), QStringLiteral("10"));
    EXPECT_EQ(bag->contract03typechk(), 1);
    // Frequency and route are stored as the numbers paymentCodes returns, not as label texts.
    EXPECT_EQ(bag->paymentterms(), 3);
    EXPECT_EQ(bag->paymenttype(), 3);
    EXPECT_EQ(bag->substituteselect(), 0);
    EXPECT_EQ(bag->cMkh().keiyakusyanm(), QStringLiteral("株式会社みなと精機"));
    EXPECT_EQ(bag->cMkh().keiyakusyanmhurigana(), QStringLiteral("ｶﾌﾞｼｷｶﾞｲｼｬﾐﾅﾄｾｲｷ"));
    EXPECT_EQ(bag->cMkh().keisankijunbi1(), QStringLiteral("2026/12/01"));
    EXPECT_EQ(bag->cMkh().keisankijunbi2(), QStringLiteral("2026/12/16"));
    EXPECT_EQ(bag->cMkh().plenoraver(), QStringLiteral("3.00.00"));
    EXPECT_EQ(bag->premiumtotal(), QStringLiteral("8700")); // (2150 + 640 + 110) × 3
}

TEST_F(StartedEntries, b09FillsItsLinesByPaymentPeriodRiderCodeAndType)
{
    const auto bag = start<CLS_MOUSIKOMI09BHENSYU>(QStringLiteral("WU1"));
    ASSERT_TRUE(m_ok);
    EXPECT_EQ(bag->contract01termchk(), 1);
    EXPECT_EQ(bag->contract01payMon(), QStringLiteral("10"));
    EXPECT_EQ(bag->contract02payMon(), QString());
    EXPECT_EQ(bag->contract03payMon(), QStringLiteral("50")); // HT3 180日型
    EXPECT_EQ(bag->contract04paymon(), QString());
    EXPECT_EQ(bag->contract05payMon(), QStringLiteral("50"));
    EXPECT_EQ(bag->contract06paymon(), QStringLiteral("11")); // DG4 110 in tens
    EXPECT_EQ(bag->specialcontract01yes(), 1);
    EXPECT_EQ(bag->specialcontract02yes(), 0);
    EXPECT_EQ(bag->specialcontract03yes(), 1);
    EXPECT_EQ(bag->specialcontract04yes(), 1);
    EXPECT_EQ(bag->specialcontract05yes(), 1);
    EXPECT_EQ(bag->paymentterms(), 1);
}

TEST_F(StartedEntries, b09EmptiesBothSurgeryLinesForAnotherType)
{
    const auto bag = start<CLS_MOUSIKOMI09BHENSYU>(QStringLiteral("WU1"), [](QString &t) {
        t.replace(QStringLiteral("KATA=180日型"), QStringLiteral("KATA=60日型"));
        // The search text spans two lines, so only a 終身 directly followed by the amount 10,000 is
        // changed, and other entries with that period keep it.
        t.replace(QStringLiteral("HARAIKIKAN=終身\r\nHOKENKINGAKU=10,000"),
                  QStringLiteral("HARAIKIKAN=5年\r\nHOKENKINGAKU=10,000"));
    });
    ASSERT_TRUE(m_ok);
    EXPECT_EQ(bag->contract03payMon(), QString());
    EXPECT_EQ(bag->contract01termchk(), 0);
    EXPECT_EQ(bag->contract01term(), QStringLiteral("5年"));
    EXPECT_EQ(bag->contract02payMon(), QStringLiteral("10"));
}

TEST_F(StartedEntries, wlm09aTakesEveryRiderLineOfWt2)
{
    const auto bag = start<CLS_MOUSIKOMIWLM09AHENSYU>(QStringLiteral("WT2"));
    ASSERT_TRUE(m_ok);
    // WT2 and WS2 fill the same bag class; this number tells them apart, 1 for WT2 and 2 for WS2.
    EXPECT_EQ(bag->insuranceselect(), 1);
    EXPECT_EQ(bag->contract01termchk(), 0);
    // A period in years goes in as a number with the box beside it left at 0; the WS2 test shows
    // the box set to 1 instead.
    EXPECT_EQ(bag->contract01term(), QStringLiteral("60"));
    EXPECT_EQ(bag->contract01payMon(), QStringLiteral("50"));
    EXPECT_EQ(bag->contract02payMon(), QStringLiteral("50"));
    EXPECT_EQ(bag->contract03payMon(), QStringLiteral("30"));
    EXPECT_EQ(bag->contract04paymon(), QStringLiteral("10"));
    EXPECT_EQ(bag->contract05typechk(), 1); // CC4
    EXPECT_EQ(bag->contract05termchk(), 1);
    EXPECT_EQ(bag->contract05term(), QString());
    EXPECT_EQ(bag->contract05payMon(), QStringLiteral("50"));
    EXPECT_EQ(bag->contract06term(), QStringLiteral("10"));
    // CF4 is written in tens, so the 200 of the demo hand-over becomes 20.
    EXPECT_EQ(bag->contract06paymon(), QStringLiteral("20"));
    EXPECT_EQ(bag->contract08age(), QStringLiteral("80"));
    EXPECT_EQ(bag->contract08paymon(), QStringLiteral("1200"));
    EXPECT_EQ(bag->contract07age(), QString());
    EXPECT_EQ(bag->specialcontract02yes(), 1);
    EXPECT_EQ(bag->paymenttype(), 2);
}

TEST_F(StartedEntries, wlm09aMarksWs2AndALimitedCb4)
{
    const auto bag = start<CLS_MOUSIKOMIWLM09AHENSYU>(QStringLiteral("WS2"));
    ASSERT_TRUE(m_ok);
    EXPECT_EQ(bag->insuranceselect(), 2);
    EXPECT_EQ(bag->contract01termchk(), 1);
    EXPECT_EQ(bag->contract01payMon(), QStringLiteral("100"));
    EXPECT_EQ(bag->contract05typechk(), 0);
    EXPECT_EQ(bag->contract05termchk(), 0);
    EXPECT_EQ(bag->contract05term(), QStringLiteral("10"));
    EXPECT_EQ(bag->contract05payMon(), QStringLiteral("30"));
    EXPECT_EQ(bag->specialcontract03yes(), 1);
}

TEST_F(StartedEntries, wlm12ReadsItsTypeFromTheProductsKata)
{
    const auto bag = start<CLS_MOUSIKOMIWLM12HENSYU>(QStringLiteral("WV2"));
    ASSERT_TRUE(m_ok);
    EXPECT_EQ(bag->contract(), QStringLiteral("60"));
    EXPECT_EQ(bag->contract03typechk(), 0);
    EXPECT_EQ(bag->contract04typechk(), 1);
    EXPECT_EQ(bag->contract01termchk(), 1);
    EXPECT_EQ(bag->contract01payMon(), QStringLiteral("10"));
    EXPECT_EQ(bag->contract05payMon(), QStringLiteral("500"));
    EXPECT_EQ(bag->contract06termchk(), 1);

    const auto both = start<CLS_MOUSIKOMIWLM12HENSYU>(QStringLiteral("WV2"), [](QString &t) {
        t.replace(QStringLiteral("KATA=60日型 Ｐ免"), QStringLiteral("KATA=30日型（60日） 生習"));
    });
    EXPECT_EQ(both->contract(), QStringLiteral("30"));
    EXPECT_EQ(both->contract03typechk(), 1);
    const auto neither = start<CLS_MOUSIKOMIWLM12HENSYU>(QStringLiteral("WV2"), [](QString &t) {
        // A type text without a day count is no error; the field is just left empty.
        t.replace(QStringLiteral("KATA=60日型 Ｐ免"), QStringLiteral("KATA=基本型"));
    });
    EXPECT_EQ(neither->contract(), QString());
}

TEST_F(StartedEntries, diWritesItsSumInTheSevenBoxesUnit)
{
    const auto bag = start<CLS_MOUSIKOMIDIHENSYU>(QStringLiteral("DI2"));
    ASSERT_TRUE(m_ok);
    // The amount 1,000 loses its comma and gains two zeros. The six digits of 100000 leave the
    // first of the seven boxes empty.
    EXPECT_EQ(bag->contract01payMon(), QStringLiteral("100000")); // 1,000万 → boxes 2 to 7
    EXPECT_EQ(bag->contract01typechk(), 0);
    EXPECT_EQ(bag->contract01age(), QStringLiteral("10"));
    EXPECT_EQ(bag->contract01termchk(), 0);
    EXPECT_EQ(bag->contract01term(), QStringLiteral("10"));
    EXPECT_EQ(bag->paymentterm(), 1);
    EXPECT_EQ(bag->paymenttype(), 2);
    EXPECT_EQ(bag->contract09paymon(), QString());
    // The number of zeros depends on the length: five digits, 12345, gain two and give 1234500,
    // while six digits, 123456, gain four. Seven digits give an empty text.
    EXPECT_EQ(F_GetDIHokenKingaku(QStringLiteral("12,345")), QStringLiteral("1234500"));
    EXPECT_EQ(F_GetDIHokenKingaku(QStringLiteral("123456")), QStringLiteral("1234560000"));
    EXPECT_EQ(F_GetDIHokenKingaku(QStringLiteral("1234567")), QString());
}

TEST_F(StartedEntries, zeroCvFillsItsLinesByTheScreensRule)
{
    const auto bag = start<CLS_MOUSIKOMI0CVHENSYU>(QStringLiteral("TF1"));
    ASSERT_TRUE(m_ok);
    EXPECT_EQ(bag->contract01term(), QStringLiteral("65"));
    EXPECT_EQ(bag->contract01payMon(), QStringLiteral("300"));
    EXPECT_EQ(bag->contract02term(), QStringLiteral("65"));
    EXPECT_EQ(bag->contract02payMon(), QStringLiteral("100"));
    EXPECT_EQ(bag->paymentterm(), 3);
    EXPECT_EQ(bag->paymenttype(), 2);
}

TEST_F(StartedEntries, failsOnAnAmountThatIsNoNumberKeepingThePartlyFilledBag)
{
    const auto bag = start<CLS_MOUSIKOMI09BHENSYU>(QStringLiteral("WU1"), [](QString &t) {
        // Turns the DG4 amount into a text that cannot be converted.
        t.replace(QStringLiteral("HOKENKINGAKU=110"), QStringLiteral("HOKENKINGAKU=abc"));
    });
    // The failure comes back as false, without an exception, and the bag keeps what was filled
    // before it. HT3 is handled before DG4, so its 50 is already there.
    EXPECT_FALSE(m_ok);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->contract03payMon(), QStringLiteral("50")); // the riders before DG4
}

// A rider amount in tens that its two digit boxes cannot carry is refused
// with a message naming the rider and the amount; one that fits starts as
// before. The same rule holds for 09B's DG4 and WLM09A's DG4 and CF4.
TEST_F(StartedEntries, refusesATwoBoxRiderAmountThatDoesNotFit)
{
    using Box = QString (*)(const RepresentativeBag &);
    // Lambdas without captures convert to plain function pointers, which lets the table below hold
    // them. The cast to a reference throws std::bad_cast if the writer made a bag of another
    // class.
    const Box b09Dg4 = [](const RepresentativeBag &b) {
        return dynamic_cast<const CLS_MOUSIKOMI09BHENSYU &>(b).contract06paymon();
    };
    const Box wlm09aDg4 = [](const RepresentativeBag &b) {
        return dynamic_cast<const CLS_MOUSIKOMIWLM09AHENSYU &>(b).contract04paymon();
    };
    const Box wlm09aCf4 = [](const RepresentativeBag &b) {
        return dynamic_cast<const CLS_MOUSIKOMIWLM09AHENSYU &>(b).contract06paymon();
    };
    // One row is one edited amount. The demo amount must match the hand-over of that kind, as it
    // is the text the edit searches for.
    struct Case
    {
        const char16_t *kind;
        const char16_t *rider;
        const char16_t *demoAmount; // the rider's amount in the demo hand-over
        Box box;
        const char16_t *amount;
        const char16_t *shown; // nullptr: refused
    };
    // An amount fits if it is a multiple of ten and its tenth has at most two digits. So 990 gives
    // 99 and 10 gives 1, while 1,000 would give 100, three digits, and 105, 55 and 5 are no whole
    // tens.
    const Case cases[] = {
        {u"WU1", u"DG4", u"110", b09Dg4, u"105", nullptr},      {u"WU1", u"DG4", u"110", b09Dg4, u"1,000", nullptr},
        {u"WU1", u"DG4", u"110", b09Dg4, u"55", nullptr},       {u"WU1", u"DG4", u"110", b09Dg4, u"990", u"99"},
        {u"WU1", u"DG4", u"110", b09Dg4, u"10", u"1"},          {u"WT2", u"DG4", u"100", wlm09aDg4, u"105", nullptr},
        {u"WT2", u"DG4", u"100", wlm09aDg4, u"1,000", nullptr}, {u"WT2", u"DG4", u"100", wlm09aDg4, u"990", u"99"},
        {u"WT2", u"CF4", u"200", wlm09aCf4, u"105", nullptr},   {u"WT2", u"CF4", u"200", wlm09aCf4, u"5", nullptr},
        {u"WT2", u"CF4", u"200", wlm09aCf4, u"1,000", nullptr}, {u"WT2", u"CF4", u"200", wlm09aCf4, u"10", u"1"},
    };
    for (const Case &c : cases) {
        const QString kind = QString::fromUtf16(c.kind);
        const QString amount = QString::fromUtf16(c.amount);
        const std::string name =
            kind.toStdString() + " " + QString::fromUtf16(c.rider).toStdString() + " " + amount.toStdString();
        const auto edit = [&](QString &t) {
            // The line end is part of the search text, so 100 does not match the start of a longer
            // amount such as 1000. The count of 1 makes sure that no other rider is changed along
            // with the intended one.
            const QString line = QStringLiteral("HOKENKINGAKU=%1\r\n");
            ASSERT_EQ(t.count(line.arg(QString::fromUtf16(c.demoAmount))), 1) << name;
            t.replace(line.arg(QString::fromUtf16(c.demoAmount)), line.arg(amount));
        };
        if (c.shown) {
            // Asks for the base class, because the rows use two bag classes; the row's box
            // function casts down to the right one.
            const auto bag = start<RepresentativeBag>(kind, edit);
            EXPECT_TRUE(m_ok) << name;
            ASSERT_NE(bag, nullptr) << name;
            EXPECT_EQ(c.box(*bag), QString::fromUtf16(c.shown)) << name;
            continue;
        }
        try {
            start<RepresentativeBag>(kind, edit);
            // Reached only when start returned normally. The failure is recorded and the loop goes
            // on with the next row.
            ADD_FAILURE() << name << " was not refused";
        } catch (const EntryRefused &refused) {
            // The message repeats the amount as it stands in the hand-over, so 1,000 keeps its
            // comma.
            EXPECT_EQ(refused.message(), QStringLiteral("特約[%1]の保険金額「%2」は申込書の2桁の欄に記入できません。")
                                             .arg(QString::fromUtf16(c.rider), amount))
                << name;
        }
    }
}

// The first number is the frequency, the second the route in brackets. A label without brackets
// has route 0, and an empty label gives 0 for both.
TEST(InitialEntries, codeEveryPaymentLabel)
{
    EXPECT_EQ(paymentCodes(QStringLiteral("一時払")), (std::pair<qint16, qint16>(4, 0)));
    EXPECT_EQ(paymentCodes(QStringLiteral("年払（前納）")), (std::pair<qint16, qint16>(1, 1)));
    // 半年払 contains 年払, so this also shows that the longer word is not taken for the yearly code 1.
    EXPECT_EQ(paymentCodes(QStringLiteral("半年払（振込）")), (std::pair<qint16, qint16>(2, 4)));
    EXPECT_EQ(paymentCodes(QString()), (std::pair<qint16, qint16>(0, 0)));
}

} // namespace
