/*
 * Checks that the kind codes, the screens and the payment lists agree with one another. Screens
 * are looked up by exact code, and a text that is no code yields a null pointer. The payment check
 * parses whole labels into a frequency and a route, then uses both as positions in the screens'
 * lists.
 */
#include "second/screens/ScreenKinds.h"

#include "second/core/QuorinKinds.h"
#include "second/writers/InitialEntries.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ScreenKinds, EveryKindHasItsScreenAndNoOtherTextHasOne)
{
    for (const QString &code : quorin::QuorinKinds::codes()) {
        const quorin::RepresentativeScreenKind *kind = quorin::screenKindOf(code);
        // The loop has to stop here on a null, because the next checks read through the pointer.
        ASSERT_NE(kind, nullptr) << code.toStdString();
        EXPECT_EQ(kind->kind, code);
        EXPECT_TRUE(kind->screenName.startsWith(u"frmMousikomi_"_s));
    }
    EXPECT_EQ(quorin::screenKindOf(u"wt2"_s), nullptr);
    EXPECT_EQ(quorin::screenKindOf(u"WT2 "_s), nullptr);
    EXPECT_EQ(quorin::screenKindOf(QString()), nullptr);
}

TEST(ScreenKinds, WT2AndWS2ShareTheScreenButNotThePage2Focus)
{
    const quorin::RepresentativeScreenKind *wt2 = quorin::screenKindOf(u"WT2"_s);
    const quorin::RepresentativeScreenKind *ws2 = quorin::screenKindOf(u"WS2"_s);
    EXPECT_EQ(wt2->screenName, ws2->screenName);
    EXPECT_EQ(wt2->coverageFocus, u"chkHukasuru"_s);
    EXPECT_EQ(ws2->coverageFocus, u"cbBeneficiaryType"_s);
}

TEST(ScreenKinds, TheFrequencyListShowsEveryCodeTheWritersSet)
{
    // The writers' frequency codes index the screens' list directly.
    const QStringList &terms = quorin::paymentTermEntries();
    for (const char16_t *label : {u"年払（振込）", u"半年払（集団扱）", u"月払（口座振替）", u"一時払"}) {
        const auto [frequency, route] = quorin::paymentCodes(QString::fromUtf16(label));
        ASSERT_LT(frequency, terms.size());
        // For example, 半年払（集団扱） gives frequency 2, so entry 2 must be the text the label begins
        // with.
        EXPECT_TRUE(QString::fromUtf16(label).startsWith(terms.at(frequency))) << terms.at(frequency).toStdString();
        ASSERT_LT(route, quorin::paymentTypeEntries().size());
    }
    EXPECT_EQ(terms.at(4), u"一時払"_s);
}

} // namespace
