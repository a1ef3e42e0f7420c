#pragma once

#include "reports/portrait/CLS_CHOHYO.h"

#include "tests/reports/ReportFixture.h"

#include "shell/Session.h"

#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QStringList>

#include <memory>

#include <gtest/gtest.h>

namespace plenora::testing {

// A portrait run on a ReportFixture: today is 2026-04-01, message boxes are
// recorded; `sections` is the table of option-sheet writers a test hands the
// driver, the real ones until it puts stand-ins in.
class PortraitTest : public ::testing::Test
{
protected:
    PortraitTest()
        : clockGuard(clock)
        , boxGuard(box)
    {
    }
    ~PortraitTest() override { resetSession(); }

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
    reports::PortraitSections sections = reports::portraitSections();
};

// One section writer run into a new output workbook of its own instance.
class SectionTest : public PortraitTest
{
protected:
    reports::PortraitSectionArgs args(const QString &hyoji = QStringLiteral("YEAR"), bool tax = false,
                                      const QString &tool = QStringLiteral("MKT1101"))
    {
        if (m_out.isEmpty())
            m_out = m_app->Workbooks().Add().Name();
        return reports::PortraitSectionArgs{{*m_app, fx.screen, tool, QStringLiteral("Ver3.00.00"),
                                             QStringLiteral("PLN-1"), m_out, QStringLiteral("sheet-pw"),
                                             QStringLiteral("demo")},
                                            QStringLiteral("ALL"),
                                            hyoji,
                                            tax};
    }
    // Builds the installation and runs `writer` with args(…).
    template <typename Writer>
    bool runSection(Writer writer, const QString &hyoji = QStringLiteral("YEAR"), bool tax = false)
    {
        fx.build();
        return writer(args(hyoji, tax));
    }
    QStringList sheets()
    {
        QStringList names;
        for (platform::excel::Worksheet *ws : m_app->Workbooks(m_out).Worksheets())
            names << ws->Name();
        return names;
    }
    platform::excel::Worksheet &sheet(const QString &name) { return m_app->Workbooks(m_out).Sheets(name); }
    platform::excel::Worksheet &lastSheet()
    {
        platform::excel::Workbook &book = m_app->Workbooks(m_out);
        return book.Sheets(book.Sheets().Count());
    }
    static QVariant cell(platform::excel::Worksheet &ws, const char *address)
    {
        return ws.Range(QString::fromLatin1(address)).Value();
    }
    // A cell holds nothing (never written, or the empty text).
    static bool blank(platform::excel::Worksheet &ws, const char *address)
    {
        return cell(ws, address).toString().isEmpty();
    }

    std::unique_ptr<platform::excel::Application> m_app = std::make_unique<platform::excel::Application>();
    QString m_out;
};

} // namespace plenora::testing
