#pragma once

#include "reports/landscape/CLS_CHOHYO_YOKO.h"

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

// A landscape run on a ReportFixture: today is 2026-04-01, message boxes are
// recorded. `app` holds an output workbook for the pages run one by one.
class LandscapeTest : public ::testing::Test
{
protected:
    LandscapeTest()
        : clockGuard(clock)
        , boxGuard(box)
    {
        fx.bobunbango = QStringLiteral("PLN-2026-0001\r\n");
    }
    ~LandscapeTest() override { resetSession(); }

    // The insured of every case: 40 years old, born 1986-04-01.
    void insured(ReportFixture::Insured row = {})
    {
        if (row.birth == QStringLiteral("19800102") && row.age == 46) {
            row.birth = QStringLiteral("19860401");
            row.age = 40;
        }
        fx.insured(row);
    }
    // The main line, with the screen's main kata and period boxes showing it.
    void main(ReportFixture::Line line)
    {
        line.id = 1;
        fx.line(line);
        fx.screen.setText(HosyouControl::cbKei, 0, line.kataName);
        fx.screen.setText(HosyouControl::cbHokenTerm, 0, line.hoki);
        mainCode = line.product;
        mainKata = line.kata;
    }
    void rider(int id, const QString &code, const QString &name, qint64 sum,
               const QString &hoki = QStringLiteral("終身"))
    {
        fx.line({.id = id, .product = code, .name = name, .hoki = hoki, .sum = sum, .premium = 1000 + id});
    }

    // The annuity principal rates of 5 and 10 years that TF1's page 1 reads.
    void annuityFactors()
    {
        fx.rows(
            {QStringLiteral("Kyotsu"),
             QString(),
             QStringLiteral("CMSTM0026"),
             {QStringLiteral("HaitouBunrui"), QStringLiteral("NenkinHoshouKikan"), QStringLiteral("NenkinGenshiritsu")},
             {{QStringLiteral("A"), 5, 4.951}, {QStringLiteral("A"), 10, 9.6617}}});
    }

    // The one-page year list of a period: years 1 to 10, every fifth, the last.
    void yearList(int term)
    {
        QList<int> years;
        for (int y = 1; y <= qMin(term, 10); ++y)
            years << y;
        for (int y = 15; y < term; y += 5)
            years << y;
        if (!years.contains(term))
            years << term;
        QList<QVariantList> rows;
        for (int i = 0; i < years.size(); ++i)
            rows.append({25, term, years[i], i + 1});
        fx.rows({QStringLiteral("WorkTable"),
                 QString(),
                 QStringLiteral("T_Hyojinen"),
                 {QStringLiteral("Type"), QStringLiteral("Hokenkikan"), QStringLiteral("Year"), QStringLiteral("Row")},
                 rows});
    }

    platform::excel::Workbook &output()
    {
        if (outName.isEmpty())
            outName = app.Workbooks().Add().Name();
        return app.Workbooks(outName);
    }
    // Page 1 of the main product into the output workbook.
    bool page1(bool tax = false, bool keiri = false)
    {
        output();
        return yoko.ZOVFunc_TransSekkeishoKobetsusekkeisho(app, mainCode, mainKata, QStringLiteral("MKT1101"),
                                                           QStringLiteral("Ver3.00.00"), QStringLiteral("PLN-1"),
                                                           outName, QStringLiteral("pw"), QStringLiteral("ALL"),
                                                           QStringLiteral("YEAR"), tax, keiri, QStringLiteral("demo"));
    }
    platform::excel::Worksheet &sheet(const QString &name) { return app.Workbooks(outName).Sheets(name); }
    // The value of a named cell of a copied sheet, as text.
    QString at(const QString &sheetName, const QString &name)
    {
        return sheet(sheetName).Range(name).Value().toString();
    }
    bool hidden(const QString &sheetName, const QString &rows) { return sheet(sheetName).Rows(rows).Hidden(); }

    reports::LandscapeRequest request() const
    {
        reports::LandscapeRequest r;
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
    reports::CLS_CHOHYO_YOKO yoko{fx.screen};
    platform::excel::Application app;
    QString outName;
    QString mainCode;
    QString mainKata;
};

} // namespace plenora::testing
