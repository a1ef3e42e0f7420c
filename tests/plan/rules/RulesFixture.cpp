/*
 * Sets up and checks the screen-rule tests: it writes a small installation with the listed
 * products into a temporary folder, points the global session at it, and fills a fake coverage
 * screen. For the design tests, SetUp selects the shared installation before the test body runs.
 * checkDesignCase then lets the case fill the screen, calls F_ChkNaiki and compares the verdict,
 * the message box and the focus with the case.
 */
#include "RulesFixture.h"

#include "plan/rules/ScreenRules.h"

#include "shell/Session.h"

#include <stdexcept>

namespace rulestest {

// clang-format off
const char *const ListedCodes[] = {
    "WL6", "WK3", "LT4", "TE1", "EP1", "TW1", "TZ1", "DR2", "AD2", "DM2", "HA2", "HB2", "HE2",
    "WU1", "HY1", "HR1", "H13", "HT3", "HU3", "HZ1", "HX1", "CB4", "CC4", "CF4", "CS3", "H32",
    "DI2", "TF1", "WS2", "WT2", "WQ2", "WV2", "CI1", "IC1", "IA1", nullptr,
};
// clang-format on

namespace {

install::TableData productList()
{
    // The field order here fixes the order of the values in every row appended below.
    install::TableData list{QStringLiteral("Tansu1st"),
                            QString(),
                            QStringLiteral("T_Hyoji"),
                            {QStringLiteral("ShohinMeisho"), QStringLiteral("ShohinCode"),
                             QStringLiteral("ShutokuKubun"), QStringLiteral("HyojiJyun"), QStringLiteral("AG")},
                            {}};
    int order = 1;
    // The nullptr entry ends the loop, so it must stay last in ListedCodes. HyojiJyun follows the
    // array order: WL6 gets 1, WK3 gets 2.
    for (const char *const *code = ListedCodes; *code; ++code)
        list.rows.append({QString::fromLatin1(*code), QString::fromLatin1(*code), QStringLiteral("1"), order++, 1});
    return list;
}

} // namespace

Installation::Installation(const QList<install::TableData> &rows)
{
    // QTemporaryDir reports a failed creation only through isValid(). Throwing here leaves the
    // session untouched.
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    m_root = m_dir.path();
    QList<install::TableData> all = rows;
    all.append(productList());
    install::makeMinimalInstallation(m_root, all);
    plenora::resetSession();
    plenora::session().folders = plenora::InstallFolders::fromRoot(m_root);
}

// The body runs before the members are destroyed, so the session is reset while the folder still
// exists; m_dir removes it afterwards.
Installation::~Installation() { plenora::resetSession(); }

void useListInstallation()
{
    // Built once per test program; the tests that use it only read it.
    static const Installation shared;
    // The constructor has already done this on the first call. Later calls need it because another
    // Installation may have changed or reset the session in between.
    plenora::resetSession();
    plenora::session().folders = plenora::InstallFolders::fromRoot(shared.root());
}

ScreenRules::ScreenRules()
{
    screen.setToolId(QStringLiteral("MKT1101"));
    screen.setChannelCode(QStringLiteral("AG"));
    screen.setProductGroup(QStringLiteral("1"));
}

// Kata comes last because it is optional; when omitted, an empty text is written to its cell.
void ScreenRules::row(int rowIndex, const QString &product, const QString &hoki, const QString &hara,
                      const QString &amount, const QString &kata)
{
    screen.setText(HosyouControl::cbHokenSyu, rowIndex, product);
    screen.setText(HosyouControl::cbKei, rowIndex, kata);
    screen.setText(HosyouControl::cbHokenTerm, rowIndex, hoki);
    screen.setText(HosyouControl::cbHaraiTerm, rowIndex, hara);
    screen.setText(HosyouControl::txtHokenSum, rowIndex, amount);
}

std::optional<ScreenRules::Focus> ScreenRules::lastFocus() const
{
    std::optional<Focus> focus;
    for (const auto &call : screen.calls()) {
        // Later calls overwrite earlier ones, so the last setFocus remains; without one the result
        // is empty.
        if (call.name == QLatin1String("setFocus"))
            focus = Focus{call.control, call.number};
    }
    return focus;
}

} // namespace rulestest

namespace rulestest {

DesignRules::DesignRules()
{
    set(HosyouControl::txtCalDate, QStringLiteral("令和08年12月1日"));
    set(HosyouControl::txtYears, QStringLiteral("40"));
    set(HosyouControl::cbHaraikomihouhou, QStringLiteral("月払（口座振替）"));
    set(HosyouControl::cbYearTokuyaku, QStringLiteral("なし"));
}

void checkDesignCase(DesignRules &rules, const DesignCase &c)
{
    c.setup(rules);
    plenora::F_ChkNaiki(rules.screen, rules.ngFlag, rules.ngText);
    if (c.rejection.isEmpty()) {
        // The ideographic space is also the initial value of both fields, so acceptance means that
        // they still hold it or hold it again.
        EXPECT_EQ(rules.ngFlag, QStringLiteral("\u3000"));
        EXPECT_EQ(rules.ngText, QStringLiteral("\u3000"));
    } else {
        EXPECT_EQ(rules.ngFlag, QStringLiteral("*"));
        EXPECT_EQ(rules.ngText, c.rejection);
    }
    if (c.warning) {
        // ASSERT leaves this function on a mismatch, so last() is not read from an empty record.
        ASSERT_EQ(rules.boxes.count(), 1u);
        EXPECT_EQ(
            rules.boxes.last().text,
            QStringLiteral("所定の条件(事業保険特約の付加)を満たす必要がありますので、お取扱いにご注意ください。"));
        EXPECT_EQ(rules.boxes.last().title, QStringLiteral("最低保険金額注意"));
        EXPECT_EQ(rules.boxes.last().icon, platform::ui::MsgIcon::Exclamation);
    } else {
        EXPECT_EQ(rules.boxes.count(), 0u);
    }
    EXPECT_FALSE(rules.lastFocus().has_value());
}

} // namespace rulestest
