#pragma once

#include "tests/support/PlanFixture.h"

#include "plan/screen/frmHosyou.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QString>
#include <QStringList>

// A small installation for the coverage screen: the plan tables of
// PlanFixture, LASTAGBR.ini on channel "AG", a clock standing on 2026-06-15
// and scripted message boxes. A test adds the products that show its case and
// opens the one screen instance; the screen is thrown away at the end.
class ScreenFixture
{
public:
    ScreenFixture();
    ~ScreenFixture();

    PlanFixture &plan() { return m_plan; }
    platform::ui::doubles::ScriptedMessageBox &messages() { return m_messages; }
    platform::ui::doubles::FixedClock &clock() { return m_clock; }
    QString otherDir() const;

    // Rewrites LASTAGBR.ini with these lines (CR LF ended).
    void writeLastAgBr(const QStringList &lines);
    // Drops LASTAGBR.ini.
    void removeLastAgBr();

    // A main product offered on channel AG in set plan 1, in group "1" or "3",
    // with its rate database and display row (unit 1 yen or 10000).
    void addMainProduct(const QString &group, const QString &code, const QString &name, int order, int unit = 10000);
    // A rider of `mainCode` in the same group's list.
    void addRider(const QString &group, const QString &mainCode, const QString &code, const QString &name, int order,
                  int unit = 10000);
    // A kata of a product on channel AG.
    void addKata(const QString &code, const QString &kataCode, const QString &name, int order);
    // An allowed term pair of a main row (no main-contract condition).
    void addMainTerms(const QString &code, const QString &kataCode, const QString &hoki, const QString &hara,
                      int order);
    // An allowed term pair of a rider under a main contract's kata and terms.
    void addRiderTerms(const QString &mainCode, const QString &mainKata, const QString &mainHoki,
                       const QString &mainHara, const QString &code, const QString &kataCode, const QString &hoki,
                       const QString &hara, int order);

    // Loads and shows the screen (without waiting), as the menu does it, and
    // waits until it is the active window.
    plenora::frmHosyou &open();
    plenora::frmHosyou &screen();

private:
    PlanFixture m_plan;
    platform::ui::doubles::FixedClock m_clock;
    platform::ui::ScopedSeam<platform::ui::Clock> m_clockGuard;
    platform::ui::doubles::ScriptedMessageBox m_messages;
    platform::ui::ScopedSeam<platform::ui::MessageBox> m_messageGuard;
};

// Readable row-by-row texts of a list.
QStringList entriesOf(const platform::ui::ComboBox *box);
