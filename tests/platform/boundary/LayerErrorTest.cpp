/*
 * Checks the base class of the layer errors through a small subclass. The subclass turns its code
 * into a reason, hands that to the base and keeps the code itself. One constructor leaves the
 * message to the base, the other supplies it whole.
 */
#include "platform/boundary/LayerError.h"

#include <gtest/gtest.h>

namespace {

// A layer's error as every layer writes one: its code enum, the codes' one-line
// reasons, and the two ways its message may read.
class SampleError : public platform::boundary::LayerError
{
public:
    enum class Code { ReadFailed, BadNumber };
    SampleError(Code code, const QString &context)
        : LayerError(reasonOf(code), context)
        , m_code(code)
    {
    }
    // Only the message is replaced; the reason still follows from the code.
    SampleError(Code code, const QString &context, const std::string &message)
        : LayerError(reasonOf(code), context, message)
        , m_code(code)
    {
    }
    Code code() const noexcept { return m_code; }

private:
    // Static, and given the code as an argument, because it runs while the base is being
    // constructed, before m_code is set. Every code but ReadFailed gets the second reason, so a
    // new code needs its own branch.
    static QString reasonOf(Code code)
    {
        return code == Code::ReadFailed ? QStringLiteral("cannot read file") : QStringLiteral("not a number");
    }
    Code m_code;
};

TEST(LayerError, carriesItsCodeReasonAndContextAndIsCaughtAsAnyLayersError)
{
    try {
        throw SampleError(SampleError::Code::ReadFailed, QStringLiteral("/srv/共有/APPMULTIPLE.ini"));
    } catch (const platform::boundary::LayerError &error) {
        EXPECT_EQ(error.reason(), QStringLiteral("cannot read file"));
        EXPECT_EQ(error.context(), QStringLiteral("/srv/共有/APPMULTIPLE.ini"));
        // The message is UTF-8, reason first.
        EXPECT_STREQ(error.what(), "cannot read file: /srv/共有/APPMULTIPLE.ini");
        // The cast succeeds because the error was caught by reference; a caught copy of the base
        // would have lost the code.
        EXPECT_EQ(dynamic_cast<const SampleError &>(error).code(), SampleError::Code::ReadFailed);
    }
}

TEST(LayerError, aWholeMessageStandsAsGivenAndKeepsTheReason)
{
    const SampleError error(SampleError::Code::BadNumber, QStringLiteral("山田太郎"), "a sheet name of 4 characters");
    EXPECT_STREQ(error.what(), "a sheet name of 4 characters");
    EXPECT_EQ(error.reason(), QStringLiteral("not a number"));
    EXPECT_EQ(error.context(), QStringLiteral("山田太郎"));
}

} // namespace
