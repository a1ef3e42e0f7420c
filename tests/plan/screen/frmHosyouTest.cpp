#include "ScreenFixture.h"

#include "plan/HosyouGlobals.h"
#include "plan/frmHosyou.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/TextBox.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using plenora::frmHosyou;
using plenora::hosyouGlobals;

namespace {

// Every control the other parts of the system address by name.
TEST(frmHosyou, holdsEveryControlByItsName)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    const QStringList single = {
        "lbTitle", "lbVersion", "btnListMake", "btnDataSave", "btnDataLoad", "btnSuiijyohoYear",
        "btnSuiijyohoMonth", "btnAppMake", "btnEnd", "Image1", "cbZokugara", "txtOkyakuName",
        "txtOkyakuNameKana", "txtCalDate", "txtName", "txtNameKana", "txtZeiRitu", "lbPer", "optMale",
        "optFemale", "cbYear", "txtYear", "txtMonth", "txtDay", "lbYear", "lbMonth", "lbDay", "txtYears",
        "txtTitleKata", "btnKata", "txtTitleHokenTerm", "btnHokenTerm", "txtTitleHaraiTerm", "btnHaraiTerm",
        "txtTitleHokenryou", "btnHokenryou", "cbHaraikomihouhou", "chkCredit", "txtBeforeCnt", "lbBeforeKai",
        "cbYearTokuyaku", "lbYearTokuyaku", "cbUryan", "lbSyokaiSum", "lbMaeSum", "lbHokenSum", "btnInsurCal",
        "fraTotalDgn", "btnTotalDgn1", "btnTotalDgn2", "btnTotalDgn3", "txtTotalDgn1", "txtTotalDgn2",
        "txtTotalDgn3", "lblSetPlan", "txtSetPlanPTotal", "lbltxtHelpSetPran",
    };
    for (const QString &name : single)
        EXPECT_NE(platform::ui::findControl(&s, name), nullptr) << name.toStdString();
    for (int i = 0; i <= 3; ++i)
        EXPECT_NE(platform::ui::findControl(&s, QStringLiteral("lbBackImg(%1)").arg(i)), nullptr) << i;
    for (const char *array : {"cbHokenSyu", "cbKei", "cbHokenTerm", "cbHaraiTerm", "txtHokenSum", "lbKingaku"})
        for (int i = 0; i <= 10; ++i)
            EXPECT_NE(platform::ui::findControl(&s, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i)),
                      nullptr)
                << array << i;
}

TEST(frmHosyou, startsWithItsDefaults)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("保障内容入力画面 Ver3.00.00 - 無題"));
    EXPECT_EQ(s.lbTitle->text(), QStringLiteral("< 保障内容入力画面 >"));
    EXPECT_EQ(s.lbVersion->text(), QStringLiteral("Ver3.00.00"));
    EXPECT_EQ(s.cbZokugara->text(), QStringLiteral("本人"));
    EXPECT_EQ(s.cbYear->text(), QStringLiteral("昭和"));
    EXPECT_EQ(entriesOf(s.cbYear), (QStringList{"大正", "昭和", "平成", "令和", "西暦"}));
    EXPECT_EQ(s.cbHaraikomihouhou->text(), QStringLiteral("月払（口座振替）"));
    EXPECT_EQ(s.cbHaraikomihouhou->listCount(), 16);
    EXPECT_EQ(s.cbYearTokuyaku->text(), QStringLiteral("なし"));
    EXPECT_EQ(s.cbUryan->text(), QStringLiteral("標準"));
    EXPECT_EQ(s.txtBeforeCnt->text(), QStringLiteral("0"));
    EXPECT_FALSE(s.txtBeforeCnt->isEnabled());
    // The first day of next month.
    EXPECT_EQ(s.txtCalDate->text(), QStringLiteral("令和08年7月1日"));
    EXPECT_TRUE(s.txtName->isHidden());
    EXPECT_TRUE(s.txtZeiRitu->isHidden());
    EXPECT_EQ(hosyouGlobals().g_Chanel, QStringLiteral("AG"));
    EXPECT_EQ(hosyouGlobals().g_Sosasha, QStringLiteral("demo"));
}

} // namespace
