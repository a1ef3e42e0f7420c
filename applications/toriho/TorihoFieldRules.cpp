/*
 * Holds the handling-report screen's input rules as static tables and small functions without
 * state. Range checks work on one box at a time, while dayLimit combines the year and month boxes
 * through the February, leap-year and month-length helpers.
 */
#include "applications/toriho/TorihoFieldRules.h"

#include "shell/A_CommonFunction.h"

#include <array>

namespace plenora::toriho {

std::span<const RangeRule> rangeRules()
{
    // clang-format off
    static const RangeRule rules[] = {
        {u"txtRefDocCode", 0, 5},
        {u"txtCCI", 0, 2},
        {u"txtApplicationRoute", 1, 9},
        {u"txtEnterObject", 1, 6},
        {u"txtKoza", 1, 3},
        {u"txtCareerYY", 0, 99, true},
        {u"txtCareerMM", 0, 12, true},
        {u"txtYearPay", 0, 99999, true},
        {u"txtJobKind", 1, 8},
        {u"txtContractorInterviewCheck", 1, 6},
        {u"txtContractorCapital", 0, 9999999, true},
        {u"txtEmployeeCount", 0, 99999, true},
        {u"txtRecentlyAccountAmount", 0, 9999999, true},
        {u"txtContractorOfficeCheck", 1, 6},
        {u"txtContractorOwnerCheck", 1, 6},
    };
    // clang-format on
    return rules;
}

// The range test comes first, so the later steps see only an empty text or a number within the
// limits.
std::optional<QString> checkRange(const RangeRule &rule, const QString &text)
{
    if (!F_ChkNumRange(text, rule.min, rule.max))
        return std::nullopt;
    // The route list has no code 8.
    if (rule.box == u"txtApplicationRoute" && text == u"8")
        return std::nullopt;
    // An empty text must skip this step, because toLongLong would turn it into "0" and fill a box
    // left blank.
    if (rule.normalise && !text.isEmpty())
        return QString::number(text.toLongLong());
    return text;
}

std::span<const ByteCut> byteCuts()
{
    // clang-format off
    static const ByteCut cuts[] = {
        {u"txtOthersOfficeName1", 16}, {u"txtOthersOfficeName2", 16},
        {u"txtOthersEnterDate1", 12}, {u"txtOthersEnterDate2", 12},
        {u"txtOthersInsuranceAmount1", 12}, {u"txtOthersInsuranceAmount2", 12},
        {u"txtOthersEnterHospitalAmountByDay1", 12}, {u"txtOthersEnterHospitalAmountByDay2", 12},
        {u"txtWithOthersOfficeName1", 16}, {u"txtWithOthersOfficeName2", 16},
        {u"txtWithOthersEnterDate1", 12}, {u"txtWithOthersEnterDate2", 12},
        {u"txtWithOthersInsuranceAmount1", 12}, {u"txtWithOthersInsuranceAmount2", 12},
        {u"txtWithOthersEnterHospitalAmountByDay1", 12}, {u"txtWithOthersEnterHospitalAmountByDay2", 12},
        {u"txtSyouken1", 12}, {u"txtSyouken2", 12},
        {u"txtIdou1", 12}, {u"txtIdou2", 12},
        {u"txtS1", 12}, {u"txtS2", 12},
        {u"txtNyuin1", 12}, {u"txtNyuin2", 12},
    };
    // clang-format on
    return cuts;
}

// Year 6 gives 2024, a leap year; year 7 gives 2025, which is not.
bool isLeapEraYear(int eraYear)
{
    const int year = eraYear + 2018;
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool readsFebruary(const QString &month) { return month == u"2" || month == u"02"; }

int daysOfMonth(int month)
{
    static constexpr std::array<int, 12> days = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 gets 31, which also keeps the index inside the array.
    return month >= 1 && month <= 12 ? days[size_t(month - 1)] : 31;
}

// February with a known year has to be tested first, since daysOfMonth gives 29 for it in any
// year. Year "7" with month "02" gives 28; with the year empty the same month gives 29.
int dayLimit(const QString &year, const QString &month)
{
    if (readsFebruary(month) && !year.isEmpty())
        return isLeapEraYear(year.toInt()) ? 29 : 28;
    if (!month.isEmpty())
        return daysOfMonth(month.toInt());
    return 31;
}

} // namespace plenora::toriho
