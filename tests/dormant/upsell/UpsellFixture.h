#pragma once

#include "dormant/upsell/CLS_UPSELL.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// A minimal installation with the demo upsell folder written as of `Today`
// (its start password set that day, its data set's password 61 days old, its
// ages as of two months before), the upsell database password set, the clock
// standing on `Today`, and the upsell database open in `db`.
class UpsellFixture : public ::testing::Test
{
public:
    static inline const QDate Today = QDate(2026, 12, 16);
    static inline const QString UpsellPassword = QStringLiteral("up-test-pw");

protected:
    void SetUp() override;
    void TearDown() override;

    QString upsellFolder() const;
    // Logs in with the demo start password and links the demo data set.
    void linkDemoDataSet();
    // Builds the list without a filter; the number of rows.
    qint32 buildList(qint32 pageSize = 20);
    // One column of W0001 in list order.
    QStringList listColumn(const QString &column);

    plenora::CLS_UPSELL upsell;
    std::optional<platform::db::Database> db;

private:
    QTemporaryDir m_dir;
    platform::ui::doubles::FixedClock m_clock{Today};
    std::unique_ptr<platform::ui::ScopedSeam<platform::ui::Clock>> m_clockSeam;
};
