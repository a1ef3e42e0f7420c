#pragma once

#include "plan/screen/frmHosyou.h"

#include "platform/text/Money.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/RecordingProcessLauncher.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedShellOpen.h"
#include "platform/ui/testing/ScriptedWindowFinder.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace platform::ui {
class ComboBox;
class TextBox;
} // namespace platform::ui

// One product row of a design as the operator enters it.
struct DesignRow
{
    QString product;
    QString kata;
    QString hokenTerm;
    QString haraiTerm;
    QString sum; // as typed, without the unit
};

// The coverage screen on a demo installation of its own, driven offscreen:
// the clock stands on 2026-06-15 and message boxes, processes, windows and
// shell opens go through doubles.
class DemoScreen : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the one screen instance as the menu does and waits until it is active.
    plenora::frmHosyou &open();
    plenora::frmHosyou &screen();

    // Types a customer: contractor "山田太郎", a man born on 1 January of the
    // given era year (平成8年: 30 years old on the calculation date 令和8年7月1日).
    void enterCustomer(const QString &era = QStringLiteral("平成"), const QString &year = QStringLiteral("8"));
    // Chooses a main product and its riders row by row, as the operator does.
    void enterDesign(const QList<DesignRow> &rows);
    // Presses F8 on the focused control.
    void pressF8();
    // Clicks a button with the mouse.
    static void click(QWidget *button);
    // Does what the window system does when the user clicks the close box.
    static void clickCloseBox(QWidget *window);

    // Rows of a query on the work tables, each as its list of values.
    static QList<QVariantList> workRows(const QString &sql, const QVariantList &params = {});
    // The premium of one payment of a line, recomputed from the product's rate
    // rows: the size band of the sum (with the main contract's sum for a rider
    // banded together with it), the male account-transfer monthly rate, the
    // sum times the rate per 10^Ritsutani yen, rounded to whole yen.
    static platform::text::Money premiumFromRates(const QString &code, const QString &kataCode, int hokenYears,
                                                  int haraiYears, int age, qint64 sumYen, qint64 mainSumYen);
    // Runs a statement on a product's rate database.
    static void executeOnRates(const QString &code, const QString &sql, const QVariantList &params = {});

    // The labels of the premiums of rows 0 to 10 and the three totals.
    QStringList premiumLabels();

    QString root() const { return m_dir.path(); }

    platform::ui::doubles::ScriptedMessageBox messages;
    platform::ui::doubles::FixedClock clock{QDate(2026, 6, 15)};
    platform::ui::doubles::RecordingProcessLauncher launcher;
    platform::ui::doubles::ScriptedWindowFinder windows;
    platform::ui::doubles::ScriptedShellOpen shell;

private:
    std::unique_ptr<platform::ui::ScopedSeam<platform::ui::MessageBox>> m_messageSeam;
    std::unique_ptr<platform::ui::ScopedSeam<platform::ui::Clock>> m_clockSeam;
    std::unique_ptr<platform::ui::ScopedSeam<platform::ui::ProcessLauncher>> m_launcherSeam;
    std::unique_ptr<platform::ui::ScopedSeam<platform::ui::WindowFinder>> m_windowSeam;
    std::unique_ptr<platform::ui::ScopedSeam<platform::ui::ShellOpen>> m_shellSeam;
    QTemporaryDir m_dir;
};

// Chooses `text` in a list as the operator's choice does (its reaction runs).
void choose(platform::ui::ComboBox *list, const QString &text);
// Types `text` into a box that has the focus after a click, then Tab.
void typeInto(platform::ui::TextBox *box, const QString &text);

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
