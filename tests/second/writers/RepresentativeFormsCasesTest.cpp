// The representative-application forms for each case folder under cases/: the
// kind's bag as the start-up builds it from the demo hand-over (the contractor
// typed in), changed by the case, written as the print control writes it:
//   {"kind": "CS3",
//    "cMkh": {"keiyakusyakankei": 2},         the common data, by property
//    "bag":  {"premiumtotal": "1234"}}        the product's saved keys
#include "FormFixture.h"

#include "second/core/QuorinBags.h"

#include "tests/support/RecordFromJson.h"

#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"

namespace {

using namespace quorin;
namespace harness = platform::excel::testing;

// Sets the product's keys of the bag, whichever kind it is.
template <class Bag, class... Others>
void fillProductKeys(RepresentativeBag &bag, const QJsonObject &values)
{
    if (auto *product = dynamic_cast<Bag *>(&bag)) {
        plenora::testing::fillRecord(*product, values, "bag", Bag::keys(), Qt::CaseInsensitive);
        return;
    }
    if constexpr (sizeof...(Others) > 0)
        fillProductKeys<Others...>(bag, values);
    else
        ADD_FAILURE() << "a bag of no known kind";
}

class RepresentativeFormsCases : public formtest::FormFixture, public ::testing::WithParamInterface<harness::WriterCase>
{
protected:
    // The forms print the day they are made (作成日): the recorded dumps hold the day
    // they were recorded, so every run writes on that day.
    platform::ui::doubles::FixedClock m_clock{QDateTime(QDate(2026, 12, 17), QTime(9, 30))};
    platform::ui::ScopedSeam<platform::ui::Clock> m_clockSeam{m_clock};
};

TEST_P(RepresentativeFormsCases, outputWorkbookMatchesTheExpectedDump)
{
    const harness::WriterCase &c = GetParam();
    const QJsonObject input = c.input();
    const QString kind = input.value(QLatin1String("kind")).toString();
    const auto bag = startedBag(kind);
    ASSERT_TRUE(bag) << "no bag for the kind \"" << kind.toStdString() << '"';
    plenora::testing::fillRecord(bag->cMkh(), input.value(QLatin1String("cMkh")).toObject(), "cMkh");
    fillProductKeys<CLS_MOUSIKOMICTHENSYU, CLS_MOUSIKOMI09BHENSYU, CLS_MOUSIKOMIWLM09AHENSYU, CLS_MOUSIKOMIWLM12HENSYU,
                    CLS_MOUSIKOMIDIHENSYU, CLS_MOUSIKOMI0CVHENSYU>(*bag, input.value(QLatin1String("bag")).toObject());
    ASSERT_TRUE(write(kind, *bag));
    EXPECT_EQ(m_app.Workbooks().Count(), 1) << "the template is still open";
    EXPECT_TRUE(harness::matchesExpectedDump(c, harness::dumpWorkbook(output(), {.geometry = true})));
}

PLENORA_WRITER_CASES(RepresentativeFormsCases);

} // namespace
