#pragma once

#include "tests/support/DemoScreen.h"

#include "reports/selection/frmHosyou_PrintCtrl.h"

#include <functional>

// Clicks a check box (or option button) on its indicator, as the operator does.
void tick(QWidget *box);

// The report selection opened from the coverage screen's "設計書印刷" on a
// copy of the demo installation, with the built templates.
class SelectionFixture : public DemoScreen
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Enters a customer with the relationship `zokugara` (an insured of his
    // own for any other than "本人") and a design, and prices it with F8.
    void price(const QString &zokugara, const QList<DesignRow> &rows);
    // Clicks "設計書印刷" and runs `act` while the dialog is open (after its
    // set-up); the dialog is then closed by code when `act` left it open.
    void withDialog(const std::function<void(plenora::frmHosyou_PrintCtrl &)> &act);
    // Writes LASTAGBR.ini of the installation with these lines (CR LF).
    void writeLastAgBr(const QStringList &lines);
    // Loads the main menu and puts it into COM mode (or not).
    void setMenuComMode(bool on);
    // A company's whole-life design, priced, with the commission block in COM mode.
    void companyDesignInComMode();

public:
    // The demo designs of the three layouts: whole life (portrait), a
    // third-sector medical product and TF1 (landscape).
    static QList<DesignRow> wholeLife();
    static QList<DesignRow> thirdSector();
    static QList<DesignRow> tf1();

private:
    QByteArray m_lastAgBr; // LASTAGBR.ini as the installation has it
};
