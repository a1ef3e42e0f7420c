/*
 * Reads database fields that may be empty into text or Money, and multiplies two Money amounts
 * through their scaled raw integers. The 128-bit product stays exact, so only the rounded result
 * needs a range test.
 */
#include "plan/rules/PlanValues.h"

#include "platform/db/Values.h"
#include "platform/text/StringRules.h"
#include "platform/text/TextError.h"

#include <limits>

namespace plenora::planvalues {

using platform::text::Money;

QString trimmedField(const QVariant &value)
{
    return value.isValid() ? platform::text::Trim(value.toString()) : QString();
}

Money moneyOrZero(const QVariant &value) { return value.isValid() ? platform::db::asMoney(value) : Money(); }

Money multiply(const Money &a, const Money &b)
{
    __extension__ typedef __int128 Wide;
    const Wide product = Wide(a.raw()) * Wide(b.raw());
    Wide quotient = product / Money::Scale;
    const Wide remainder = product % Money::Scale;
    // Half to even on the dropped ten-thousandths.
    const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
    // Raw 5 × 5,000 leaves 2 and an exact half, so the even 2 stays; 3 × 5,000 leaves 1 and goes
    // to 2. The sign is taken from product because quotient may be 0.
    if (twice > Money::Scale || (twice == Money::Scale && (quotient % 2) != 0))
        quotient += product < 0 ? -1 : 1;
    const Wide limit = std::numeric_limits<qint64>::max();
    if (quotient > limit || quotient < -limit - 1)
        throw platform::text::TextError(platform::text::TextError::Code::Overflow,
                                        a.toString() + QStringLiteral(" × ") + b.toString());
    return Money::fromRaw(qint64(quotient));
}

} // namespace plenora::planvalues
