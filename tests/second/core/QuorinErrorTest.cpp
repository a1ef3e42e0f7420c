#include "second/core/QuorinError.h"

#include <gtest/gtest.h>

namespace {

using platform::boundary::LayerError;

// A refused entry is caught as every layer's error is; its message, which
// the user is shown, is the context and the whole of what().
TEST(EntryRefused, isALayersErrorWhoseMessageIsItsContext)
{
    const QString message = QStringLiteral("設計書INIファイル[APPMULTIPLE.ini]に書き込めない文字があります。");
    try {
        throw quorin::EntryRefused(message);
    } catch (const LayerError &error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), message);
        EXPECT_EQ(error.context(), message);
        EXPECT_EQ(error.reason(), QStringLiteral("entry refused"));
        EXPECT_EQ(static_cast<const quorin::EntryRefused &>(error).message(), message);
    }
}

} // namespace
