/*
 * Checks that the user id is the login name cut at its first NUL, with a fixed system identity put
 * in place of the real one.
 */
#include "shell/MC_USERID.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedSystemIdentity.h"

#include <gtest/gtest.h>

using platform::ui::ScopedSeam;
using platform::ui::SystemIdentity;
using platform::ui::doubles::FixedSystemIdentity;

TEST(MC_USERID, givesTheLoginNameUpToItsFirstNul)
{
    FixedSystemIdentity plain(QStringLiteral("tanaka"), QStringLiteral("pc01"));
    {
        // The block ends this seam before the next one is set.
        ScopedSeam<SystemIdentity> seam(plain);
        EXPECT_EQ(plenora::F_GetUserId(), QStringLiteral("tanaka"));
    }
    FixedSystemIdentity padded(QStringLiteral("sato") + QChar(u'\0') + QStringLiteral("junk"), QStringLiteral("pc01"));
    ScopedSeam<SystemIdentity> seam(padded);
    EXPECT_EQ(plenora::F_GetUserId(), QStringLiteral("sato"));
}
