/*
 * Checks the table that holds one saved bag for each product, reached by slot name or by catalogue
 * row. The first test fills a local set by name and reads it by row, which ties the two ways of
 * access together. The second uses the program-wide set, so it resets that set before and after it
 * stores anything.
 */
#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/common/HensyuSlots.h"
#include "shell/ProductCatalogue.h"

#include <gtest/gtest.h>

using namespace plenora;

namespace {

// A bag of another product, to show that a slot answers only its own type.
class OtherBag : public ApplicationBag
{
};

} // namespace

TEST(HensyuSlots, findsEachOfTheFourteenSlotsByName_andNoOther)
{
    HensyuSlots set;
    for (const QStringView name : HensyuSlots::names()) {
        // The result is the address of the slot itself, so assigning through it changes the set;
        // an unknown name gives null.
        std::shared_ptr<ApplicationBag> *slot = set.find(name);
        ASSERT_NE(slot, nullptr) << name.toString().toStdString();
        *slot = std::make_shared<OtherBag>();
    }
    EXPECT_NE(*set.of(plenora::catalogue::DisabilityTerm), nullptr);
    EXPECT_NE(*set.of(plenora::catalogue::NoSurrenderTerm), nullptr);
    EXPECT_NE(*set.of(plenora::catalogue::IncreasingTerm), nullptr);
    EXPECT_EQ(set.find(u"g_Hensyu_XX"), nullptr);
    EXPECT_EQ(set.find(u"g_hensyu_di"), nullptr);
    // Every name reaches a slot of its own.
    EXPECT_NE(set.find(u"g_Hensyu_WL"), set.find(u"g_Hensyu_WLM12"));
}

TEST(HensyuSlots, resetReleasesEverySavedBag)
{
    resetHensyuSlots();
    auto bag = std::make_shared<CLS_MOUSIKOMIDIHENSYU>();
    // The weak pointer does not keep the bag alive, so it expires only if the reset drops the last
    // owner.
    const std::weak_ptr<CLS_MOUSIKOMIDIHENSYU> watch = bag;
    *hensyuSlots().of(plenora::catalogue::DisabilityTerm) = std::move(bag);
    *hensyuSlots().of(plenora::catalogue::CancerIncome) = std::make_shared<OtherBag>();
    EXPECT_NE(savedBag<CLS_MOUSIKOMIDIHENSYU>(*hensyuSlots().of(plenora::catalogue::DisabilityTerm)), nullptr);
    // The slot is filled, but with another type, so the typed read gives null.
    EXPECT_EQ(savedBag<CLS_MOUSIKOMIDIHENSYU>(*hensyuSlots().of(plenora::catalogue::CancerIncome)), nullptr);
    resetHensyuSlots();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(*hensyuSlots().of(plenora::catalogue::CancerIncome), nullptr);
}
