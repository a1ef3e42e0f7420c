#pragma once

#include "calc/screenstate/HosyouScreenState.h"
#include "plan/testing/FakeHosyouScreen.h"
#include "tests/support/CaseName.h"

#include "install/builder/InstallationBuilder.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <ostream>

// Readable texts in the messages of failed expectations.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace rulestest {

using plenora::testing::PrintTo;

using plenora::HosyouControl;

// The products of the coverage screen that the tests name, each listed in the
// life-product list (group "1") of channel "AG" under its code as display name.
extern const char *const ListedCodes[];

// A minimal installation in a temporary folder with `rows` (and the product
// list), made the session's installation while the object lives.
class Installation
{
public:
    explicit Installation(const QList<install::TableData> &rows = {});
    ~Installation();

    const QString &root() const { return m_root; }

private:
    QTemporaryDir m_dir;
    QString m_root;
};

// The base of the screen-rule tests: a fake coverage screen on channel "AG",
// product group "1", and a recording message box.
class ScreenRules : public ::testing::Test
{
public:
    ScreenRules();

    // Fills one product row: product name, kata, insurance term, payment term, amount.
    void row(int row, const QString &product, const QString &hoki, const QString &hara, const QString &amount,
             const QString &kata = QString());

    // The control that got the focus last, if any.
    struct Focus
    {
        HosyouControl control;
        int row;
    };
    std::optional<Focus> lastFocus() const;

    void set(HosyouControl control, const QString &text, int rowIndex = 0) { screen.setText(control, rowIndex, text); }

public:
    plenora::testing::FakeHosyouScreen screen;
    platform::ui::doubles::ScriptedMessageBox boxes;
    QString ngFlag = QStringLiteral("\u3000");
    QString ngText = QStringLiteral("\u3000");

private:
    platform::ui::ScopedSeam<platform::ui::MessageBox> m_boxSeam{boxes};
};

// The shared installation for tests that only read it: the product list.
void useListInstallation();

// The rules over several rows (F_ChkNaiki) on a design that the test fills:
// calculation date 2026-12-01, a 40-year-old insured paying monthly, no
// annuity-payment rider.
class DesignRules : public ScreenRules
{
protected:
    DesignRules();
    void SetUp() override { useListInstallation(); }
};

// One case of a table of F_ChkNaiki: the rows and values it sets, and what the
// rules answer: a rejection text, or acceptance with or without the warning box.
struct DesignCase
{
    const char *name;
    std::function<void(DesignRules &)> setup;
    QString rejection; // empty: accepted
    bool warning = false;
};

// Runs one case and checks verdict, warning box and focus.
void checkDesignCase(DesignRules &rules, const DesignCase &c);

// The readable name of a table case: its `name` member.
template <class Param>
std::string caseName(const ::testing::TestParamInfo<Param> &info)
{
    return std::string(info.param.name);
}

inline std::string designCaseName(const ::testing::TestParamInfo<DesignCase> &info)
{
    return std::string(info.param.name);
}

} // namespace rulestest
