// The rules of the hospital, medical, cancer and care riders and main products.
#include "RulesFixture.h"

#include "plan/rules/ScreenRules.h"

using namespace rulestest;
using C = HosyouControl;

namespace {

// A case holds a name, a setup that fills the rows, and the expected message; an empty message
// stands for an accepted design.
class HospitalRules : public DesignRules, public ::testing::WithParamInterface<DesignCase>
{
};

// The three instantiations below, one per product group, all run through this one body.
TEST_P(HospitalRules, judgeTheDesign) { checkDesignCase(*this, GetParam()); }

// Row 0 is the main contract. Its insurance term is fixed at whole life, so the last argument
// changes the payment term only: TF1 with "65歳" is still entered as a whole-life term paid to 65.
void mainRow(DesignRules &t, const char *code, const char *amount, const char *payTerm = "終身")
{
    t.row(0, QString::fromLatin1(code), QStringLiteral("終身"), QString::fromUtf8(payTerm), QString::fromUtf8(amount));
}

// Riders take the rows from 1 up. The insurance term comes before the payment term: "80歳", "終身"
// varies the insurance term alone, and "終身", "60歳" the payment term alone. Terms and amounts hold
// Japanese text and need fromUtf8; the plain codes get by with fromLatin1.
void rider(DesignRules &t, int row, const char *code, const char *amount, const char *term = "終身",
           const char *payTerm = "終身")
{
    t.row(row, QString::fromLatin1(code), QString::fromUtf8(term), QString::fromUtf8(payTerm),
          QString::fromUtf8(amount));
}

// The arrays below read this text while they are initialised. Objects at namespace scope in one
// file are built in order of definition, so it has to stand above them.
const QString LifestyleExclusion =
    QStringLiteral("生活習慣病入院給付特約(09)と女性疾病入院・手術給付特約を同時に付加することはできません。");

// HA2 is the accident hospital rider, and the rules of HB2 and HE2 refer to it. Daily amounts are
// in yen, while 万 multiplies an amount by 10,000. Each failing case tries to break one rule and
// keep the others, so that the message shows which check spoke.
const DesignCase AccidentHospitalHospitalRules[] = {
    DesignCase{"dailyIn500YenUnits",
               [](DesignRules &t) {
                   // 5,500 is 11 times 500. The death benefit of 20,000,000 allows 60,000 a day,
                   // so the upper limit plays no part here or in the next case.
                   mainRow(t, "WL6", "2,000万");
                   rider(t, 1, "HA2", "5500");
               },
               {}},
    DesignCase{"dailyOutside500YenUnits",
               [](DesignRules &t) {
                   // 5,250 is 10.5 units of 500 and fails.
                   mainRow(t, "WL6", "2,000万");
                   rider(t, 1, "HA2", "5250");
               },
               QStringLiteral("HA2の日額を500円単位にしてください。")},
    DesignCase{"dailyAtThreePerThousandUnderWholeLife",
               [](DesignRules &t) {
                   // 10,000,000 times 3/1000 is 30,000, so the limit itself is still allowed.
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "HA2", "30,000");
               },
               {}},
    DesignCase{"dailyAboveThreePerThousandUnderWholeLife",
               [](DesignRules &t) {
                   // 30,500 is 61 units of 500, so only the limit of 30,000 is broken.
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "HA2", "30,500");
               },
               QStringLiteral("HA2の日額を普通死亡保険金額の3/1000以下にしてください。")},
    // Under another main contract the limit is 1.5 per thousand: a death
    // benefit of 1,000万円 (the term rider) allows 15,000 yen a day.
    DesignCase{"dailyAtOneAndAHalfPerThousandUnderTermMain",
               [](DesignRules &t) {
                   mainRow(t, "TF1", "1,000万", "65歳");
                   rider(t, 1, "TW1", "1,000万", "65歳", "65歳");
                   rider(t, 2, "HA2", "15,000");
               },
               {}},
    DesignCase{"dailyAboveOneAndAHalfPerThousandUnderTermMain",
               [](DesignRules &t) {
                   // 15,500 keeps to the 500 yen unit and would pass under a whole-life main
                   // contract; it fails here because the main contract is TF1.
                   mainRow(t, "TF1", "1,000万", "65歳");
                   rider(t, 1, "TW1", "1,000万", "65歳", "65歳");
                   rider(t, 2, "HA2", "15,500");
               },
               QStringLiteral("HA2の日額を普通死亡保険金額の1.5/1000以下にしてください。")},
    DesignCase{"companionWithoutAccidentHospital",
               [](DesignRules &t) {
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "HB2", "5000");
               },
               QStringLiteral("HB2を付加するときは災害入院特約も付加してください。")},
    DesignCase{"companionWithAnotherTerm",
               [](DesignRules &t) {
                   // The daily amounts agree, which leaves the insurance term of 80歳 against 終身 as
                   // the only difference.
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "HA2", "5000");
                   rider(t, 2, "HB2", "5000", "80歳", "終身");
               },
               QStringLiteral("HB2の保険期間を災害入院特約同じにしてください。")},
    DesignCase{"companionWithAnotherDailyAmount",
               [](DesignRules &t) {
                   // 5,500 is a valid amount by itself; the fault is that HB2 must carry the same
                   // amount as HA2.
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "HA2", "5000");
                   rider(t, 2, "HB2", "5500");
               },
               QStringLiteral("HB2の給付金日額を災害入院特約同じにしてください。")},
    DesignCase{"companionLikeAccidentHospital",
               [](DesignRules &t) {
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "HA2", "5000");
                   rider(t, 2, "HB2", "5000");
               },
               {}},
    DesignCase{"injuryRiderWithoutAccidentHospitalUnchecked",
               [](DesignRules &t) {
                   // 99,999 is neither a multiple of 500 nor within 1/1000 of the death benefit,
                   // yet the design passes: without HA2 beside it HE2 is not judged, whereas HB2
                   // alone is refused.
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "HE2", "99,999");
               },
               {}},
    DesignCase{"injuryRiderWithAnotherTerm",
               [](DesignRules &t) {
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "HA2", "5000");
                   rider(t, 2, "HE2", "5000", "80歳", "終身");
               },
               QStringLiteral("HE2の保険期間を災害入院特約同じにしてください。")},
    DesignCase{"injuryRiderAboveOnePerThousand",
               [](DesignRules &t) {
                   // The limit is 10,000,000 / 1000 = 10,000, and one yen more fails. The message
                   // names the limit although the amount also differs from the 5,000 of HA2.
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "HA2", "5000");
                   rider(t, 2, "HE2", "10,001");
               },
               QStringLiteral("HE2の日額を普通死亡保険金額の1/1000以下にしてください。")}};

INSTANTIATE_TEST_SUITE_P(AccidentHospital, HospitalRules, ::testing::ValuesIn(AccidentHospitalHospitalRules),
                         designCaseName);

const DesignCase MedicalHospitalRules[] = {
    DesignCase{"medicalMainWithoutSurgeryRider", [](DesignRules &t) { mainRow(t, "WU1", "5,000"); },
               QStringLiteral("手術給付特約(09)を付加してください。")},
    DesignCase{"medicalMainWithSurgeryRider",
               [](DesignRules &t) {
                   // HY1 is the surgery rider that the case above lacks.
                   mainRow(t, "WU1", "5,000");
                   rider(t, 1, "HY1", "5,000");
               },
               {}},
    DesignCase{"surgeryRiderWithAnotherDailyAmount",
               [](DesignRules &t) {
                   // HY1 has to equal the main contract's 5,000, so a lower amount fails as well.
                   mainRow(t, "WU1", "5,000");
                   rider(t, 1, "HY1", "3,000");
               },
               QStringLiteral("HY1の日額は主契約と同額にしてください。")},
    DesignCase{"riderWithAnotherPaymentTerm",
               [](DesignRules &t) {
                   // From here on the WU1 designs carry HY1 at 5,000 to satisfy the surgery rider
                   // rules, and the rider on row 2 or 3 decides the case.
                   mainRow(t, "WU1", "5,000");
                   rider(t, 1, "HY1", "5,000");
                   rider(t, 2, "H13", "5,000", "終身", "60歳");
               },
               QStringLiteral("H13の払込期間を主契約と同一にしてください。")},
    DesignCase{"lifestyleRiderBelowMain",
               [](DesignRules &t) {
                   // For HT3 the main contract's amount is a ceiling, not a fixed value: 3,000
                   // under 5,000 passes, and 6,000 in the next case does not.
                   mainRow(t, "WU1", "5,000");
                   rider(t, 1, "HY1", "5,000");
                   rider(t, 2, "HT3", "3,000");
               },
               {}},
    DesignCase{"lifestyleRiderAboveMain",
               [](DesignRules &t) {
                   mainRow(t, "WU1", "5,000");
                   rider(t, 1, "HY1", "5,000");
                   rider(t, 2, "HT3", "6,000");
               },
               QStringLiteral("HT3の日額は主契約以下にしてください。")},
    DesignCase{"lifestyleBeforeWomensRider",
               [](DesignRules &t) {
                   // This case and the next swap the row order and use different women's riders,
                   // HZ1 and HU3. The exclusion must be found whichever rider comes first, and
                   // with the same text.
                   mainRow(t, "WU1", "5,000");
                   rider(t, 1, "HY1", "5,000");
                   rider(t, 2, "HT3", "5,000");
                   rider(t, 3, "HZ1", "5,000");
               },
               LifestyleExclusion},
    DesignCase{"womensBeforeLifestyleRider",
               [](DesignRules &t) {
                   mainRow(t, "WU1", "5,000");
                   rider(t, 1, "HY1", "5,000");
                   rider(t, 2, "HU3", "5,000");
                   rider(t, 3, "HT3", "5,000");
               },
               LifestyleExclusion},
    DesignCase{"hospitalRiderOf20000",
               [](DesignRules &t) {
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "HX1", "20,000");
               },
               {}},
    DesignCase{"hospitalRiderOf15000",
               [](DesignRules &t) {
                   // 15,000 is a multiple of 500 and still fails, since HX1 is held to 20,000
                   // here.
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "HX1", "15,000");
               },
               QStringLiteral("HX1の日額を20,000円をにしてください。")},
    DesignCase{"cancerMainWithoutCarcinomaInSituRider", [](DesignRules &t) { mainRow(t, "CS3", "100万"); },
               QStringLiteral("上皮内新生物治療給付特約を付加してください。")},
    DesignCase{"cancerMainWithCarcinomaInSituRider",
               [](DesignRules &t) {
                   // H32 is the rider that the cancer main contract CS3 demands.
                   mainRow(t, "CS3", "100万");
                   rider(t, 1, "H32", "100万");
               },
               {}}};

INSTANTIATE_TEST_SUITE_P(Medical, HospitalRules, ::testing::ValuesIn(MedicalHospitalRules), designCaseName);

// CF4, the care benefit, depends on a care insurance rider, which may be CB4 or CC4.
const DesignCase CareHospitalRules[] = {
    DesignCase{"twoCareInsuranceRiders",
               [](DesignRules &t) {
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "CB4", "500万");
                   rider(t, 2, "CC4", "500万");
               },
               QStringLiteral("CB4とCC4は同時に付加できません。")},
    DesignCase{"careBenefitAboveCareInsurance",
               [](DesignRules &t) {
                   // The 600万 of CF4 exceeds the 500万 of CB4; equal amounts pass in the next case.
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "CB4", "500万");
                   rider(t, 2, "CF4", "600万");
               },
               QStringLiteral("介護終身給付特約の保険金額は介護終身保険特約以下にしてください。")},
    DesignCase{"careBenefitLikeCareInsurance",
               [](DesignRules &t) {
                   // CC4 takes the place of CB4 here, so both codes must count as care insurance.
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "CC4", "500万");
                   rider(t, 2, "CF4", "500万");
               },
               {}},
    DesignCase{"careBenefitWithAnotherPaymentTerm",
               [](DesignRules &t) {
                   // The amounts are equal, which leaves the payment term of 60歳 against 終身 as the
                   // only fault.
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "CB4", "500万");
                   rider(t, 2, "CF4", "500万", "終身", "60歳");
               },
               QStringLiteral("介護終身給付特約の払込期間は介護終身保険特約と同一にしてください。")},
    DesignCase{"careBenefitAlone",
               [](DesignRules &t) {
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "CF4", "500万");
               },
               QStringLiteral("介護終身給付特約を付加するときは必ず介護終身保険特約も付加してください。")},
    DesignCase{"careBenefitWithDecreasingTerm",
               [](DesignRules &t) {
                   // No care insurance rider is present either, as in the case above, but the
                   // expected message is the exclusion with DR2, so that check has to win.
                   mainRow(t, "WL6", "1,000万");
                   rider(t, 1, "CF4", "500万");
                   rider(t, 2, "DR2", "50万", "65歳", "65歳");
               },
               QStringLiteral("CF4とDR2は同時に付加できません。")}};

INSTANTIATE_TEST_SUITE_P(Care, HospitalRules, ::testing::ValuesIn(CareHospitalRules), designCaseName);

// This test stands on DesignRules, because HospitalRules needs a case parameter and a TEST_F has
// none.
TEST_F(DesignRules, aPlainDailyAmountWithTheManUnitReachesTheCaller)
{
    mainRow(*this, "WU1", "5,000");
    // A daily amount is entered in plain yen. With 万 behind it the check ends in an exception
    // instead of a verdict, and callers of F_ChkNaiki have to expect that. The test leaves the
    // type of the exception open.
    rider(*this, 1, "HY1", "5,000万");
    EXPECT_ANY_THROW(plenora::F_ChkNaiki(screen, ngFlag, ngText));
}

} // namespace
