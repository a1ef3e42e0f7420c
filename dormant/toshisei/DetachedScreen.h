#pragma once

#include "calc/screenstate/HosyouScreenState.h"

namespace plenora::toshisei {

// The screen state the unit-linked calculation hands to the value services
// it shares with the traditional products: no coverage screen is open behind
// an investment-type design, so every control reads empty and disabled, no set
// plan is current and the procedures change nothing. The services this
// calculation calls (the death-benefit factors of an unit-linked line, the
// advance-payment factors, the fixed-amount paid-up calculation) read none of
// it; anything that would gets an empty value instead of a stale screen's.
class DetachedScreen final : public HosyouScreenState
{
public:
    QString toolId() const override { return QString(); }
    QString channelCode() const override { return QString(); }
    // Product group "4": the investment-type products.
    QString productGroup() const override { return QStringLiteral("4"); }
    qint16 currentSetPlan() const override { return 0; }
    bool isCalculated(int) const override { return false; }
    QString text(HosyouControl, int = 0) const override { return QString(); }
    int value(HosyouControl) const override { return 0; }
    bool isEnabled(HosyouControl, int = 0) const override { return false; }
    bool isVisible(HosyouControl, int = 0) const override { return false; }
    QStringList entries(HosyouControl, int = 0) const override { return {}; }
    bool selectEntry(HosyouControl, int, const QString &) override { return false; }
    void setText(HosyouControl, int, const QString &) override {}
    void setFocus(HosyouControl, int = 0) override {}
    void F_SetHokenryoDisp(qint16) override {}
    void F_ClearKingaku() override {}
    QString F_GetSeibetsu() const override { return QString(); }
    QString F_FormatSuchi(const QString &, const QString &) const override { return QString(); }
};

} // namespace plenora::toshisei
