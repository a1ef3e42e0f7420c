#pragma once

#include "reports/portrait/CLS_CHOHYO.h"

#include "tests/reports/ReportFixture.h"

#include "shell/Session.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace plenora::testing {

// A portrait run on a ReportFixture: today is 2026-04-01, message boxes are
// recorded, and the section registry is empty again afterwards.
class PortraitTest : public ::testing::Test
{
protected:
    PortraitTest()
        : clockGuard(clock)
        , boxGuard(box)
    {
    }
    ~PortraitTest() override
    {
        reports::clearPortraitSections();
        resetSession();
    }

    // A design of one insured with a WL6 main line and `years` of projection.
    void wholeLife(int years = 30)
    {
        fx.line({.product = QStringLiteral("WL6"),
                 .name = QStringLiteral("終身保険"),
                 .hoki = QStringLiteral("終身"),
                 .hokiYear = 99,
                 .hara = QStringLiteral("65歳"),
                 .haraYear = 19});
        fx.insured({});
        fx.matrix(QStringLiteral("WL6"), QVariant(), QStringLiteral("100010"));
        fx.yearly(1, years);
        fx.screen.setText(HosyouControl::cbHokenSyu, 0, QStringLiteral("終身保険"));
    }

    reports::SekkeishoRequest request() const
    {
        reports::SekkeishoRequest r;
        r.strToolId = QStringLiteral("MKT1101");
        r.strSosasha = QStringLiteral("demo");
        r.strVersion = QStringLiteral("Ver3.00.00");
        r.strFilePassword = QStringLiteral("book-pw");
        r.strSheetPassword = QStringLiteral("sheet-pw");
        return r;
    }

    // The sheet names of the saved work file, opened with its password.
    QStringList savedSheets() const { return fx.savedSheets(QStringLiteral("book-pw")); }

    platform::ui::doubles::FixedClock clock{QDate(2026, 4, 1)};
    platform::ui::doubles::ScriptedMessageBox box;
    platform::ui::ScopedSeam<platform::ui::Clock> clockGuard;
    platform::ui::ScopedSeam<platform::ui::MessageBox> boxGuard;
    ReportFixture fx;
};

} // namespace plenora::testing
