// The copy of the coverage screen's state that work on another thread reads.
#include "calc/screenstate/HosyouScreenCopy.h"

#include "plan/testing/FakeHosyouScreen.h"

#include <gtest/gtest.h>

#include <future>

using namespace Qt::StringLiterals;
using plenora::HosyouControl;
using plenora::HosyouScreenCopy;

// What the copy answers is what the screen held when it was taken, read on
// another thread after the screen has changed; a row outside the screen
// reads empty, and the copy's own text leaves the screen alone.
TEST(HosyouScreenCopy, answersTheScreenAsItWasWhenTaken)
{
    plenora::testing::FakeHosyouScreen screen;
    screen.setToolId(u"MKT1101"_s);
    screen.setChannelCode(u"07"_s);
    screen.setProductGroup(u"1"_s);
    screen.setCurrentSetPlan(2);
    screen.setCalculated(2, true);
    screen.setText(HosyouControl::cbKei, 0, u"Ｐ免型"_s);
    screen.setText(HosyouControl::txtHokenSum, 10, u"500万"_s);
    screen.setValue(HosyouControl::chkCredit, 1);
    screen.setEnabled(HosyouControl::cbHokenSyu, 3, true);
    screen.setVisible(HosyouControl::cbHokenSyu, 3, true);
    screen.setEntries(HosyouControl::cbHaraikomihouhou, 0, {u"月払"_s, u"年払"_s});
    screen.setSeibetsu(u"女性"_s);

    HosyouScreenCopy copy(screen);
    screen.setToolId(u"MKT1102"_s);
    screen.setText(HosyouControl::cbKei, 0, u"標準型"_s);
    screen.setValue(HosyouControl::chkCredit, 0);

    auto read = std::async(std::launch::async, [&copy] {
        return QStringList{copy.toolId(),
                           copy.channelCode(),
                           copy.productGroup(),
                           QString::number(copy.currentSetPlan()),
                           QString::number(copy.isCalculated(2)) + QString::number(copy.isCalculated(1)),
                           copy.text(HosyouControl::cbKei, 0),
                           copy.text(HosyouControl::txtHokenSum, 10),
                           QString::number(copy.value(HosyouControl::chkCredit)),
                           QString::number(copy.isEnabled(HosyouControl::cbHokenSyu, 3))
                               + QString::number(copy.isVisible(HosyouControl::cbHokenSyu, 3)),
                           copy.entries(HosyouControl::cbHaraikomihouhou, 0).join(u'|'),
                           copy.F_GetSeibetsu(),
                           copy.text(HosyouControl::txtHokenSum, 11) + copy.text(HosyouControl::cbKei, -1)};
    });
    EXPECT_EQ(read.get(), (QStringList{u"MKT1101"_s, u"07"_s, u"1"_s, u"2"_s, u"10"_s, u"Ｐ免型"_s, u"500万"_s, u"1"_s,
                                       u"11"_s, u"月払|年払"_s, u"女性"_s, QString()}));

    copy.setText(HosyouControl::lbHokenSum, 0, u"0"_s);
    EXPECT_EQ(copy.text(HosyouControl::lbHokenSum, 0), u"0"_s);
    EXPECT_EQ(screen.text(HosyouControl::cbKei, 0), u"標準型"_s);
}
