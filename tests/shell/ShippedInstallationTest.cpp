#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "TestInstallation.h"

#include "install/builder/InstallationBuilder.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

using platform::ui::MessageBox;
using platform::ui::ScopedSeam;
using platform::ui::doubles::ScriptedMessageBox;
using plenora::CLS_SYSTEM;

namespace {

// The shipped rows of a built installation, after the installation folder was
// copied elsewhere and the program started there.
TEST(ShippedInstallation, aCopyPointsIntoItselfAfterTheFirstStart)
{
    QTemporaryDir dir;
    const QString oldRoot = dir.filePath(QStringLiteral("original"));
    install::makeMinimalInstallation(oldRoot);
    const QString newRoot = dir.filePath(QStringLiteral("it's a copy/Plenora 2012"));
    ASSERT_TRUE(copyTree(oldRoot, newRoot));
    const TestInstallation copy(newRoot, false);
    copy.useAsSession();

    // The shipped paths that the rewrite keeps.
    QString zovUser;
    QString kestrano;
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("ZovUser"), zovUser));
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("Kestrano"), kestrano));

    ScriptedMessageBox boxes;
    ScopedSeam<MessageBox> boxSeam(boxes);
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetFilePath());
    EXPECT_EQ(boxes.count(), 0u);

    const QStringList rows = copy.fileRows() + copy.databaseRows();
    ASSERT_FALSE(rows.isEmpty());
    for (const QString &row : rows) {
        const QString category = row.section(u'=', 0, 0);
        const QString path = row.section(u'=', 1);
        if (category == u"ZovUser") {
            EXPECT_EQ(path, zovUser);
        } else if (category == u"Kestrano") {
            EXPECT_EQ(path, kestrano);
        } else if (category == u"Excel") {
            EXPECT_TRUE(path.endsWith(QStringLiteral("/soffice"))) << qPrintable(row);
        } else {
            EXPECT_TRUE(path.startsWith(newRoot + u'/')) << qPrintable(row);
        }
    }

    // Every database of the copy opens through the resolver with its password.
    for (const QString &row : copy.databaseRows()) {
        const QString category = row.section(u'=', 0, 0);
        if (row.endsWith(u'/'))
            continue; // the per-product folder: no product in a minimal installation
        std::optional<platform::db::Database> db;
        EXPECT_TRUE(CLS_SYSTEM().ZOVFunc_SetDatabase(db, category, QString())) << qPrintable(row);
        if (db) {
            EXPECT_TRUE(db->path().startsWith(newRoot + u'/')) << qPrintable(row);
        }
    }

    // A second start changes nothing.
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetFilePath());
    EXPECT_EQ(copy.fileRows() + copy.databaseRows(), rows);
    plenora::resetSession();
}

} // namespace
