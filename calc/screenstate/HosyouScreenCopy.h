#pragma once

#include "calc/screenstate/HosyouScreenState.h"

#include <array>

namespace plenora {

// The state of a coverage screen as it was when the copy was taken, for work
// on another thread: the calculation reads the screen through
// HosyouScreenState, and a screen's widgets may only be read on the thread
// that shows them. The copy is taken there (every control of every row, the
// program-wide values and the sex) and can then be read on any thread; it
// changes nothing on the screen it was taken from.
//
//   auto copy = std::make_shared<const HosyouScreenCopy>(screen);   // UI thread
//   std::async(std::launch::async, [copy] { CLS_CALCSUII suii(*copy); ... });
//
// The procedures of the screen do nothing on the copy; setText changes the
// copy's text only; selectEntry answers false; F_FormatSuchi, which only the
// screen's own input code asks for, answers the empty text.
class HosyouScreenCopy final : public HosyouScreenState
{
public:
    explicit HosyouScreenCopy(const HosyouScreenState &screen);

    QString toolId() const override { return m_toolId; }
    QString channelCode() const override { return m_channelCode; }
    QString productGroup() const override { return m_productGroup; }
    qint16 currentSetPlan() const override { return m_currentSetPlan; }
    bool isCalculated(int setPlan) const override;
    QString text(HosyouControl control, int row = 0) const override;
    int value(HosyouControl control) const override;
    bool isEnabled(HosyouControl control, int row = 0) const override;
    bool isVisible(HosyouControl control, int row = 0) const override;
    QStringList entries(HosyouControl control, int row = 0) const override;
    bool selectEntry(HosyouControl, int, const QString &) override { return false; }
    void setText(HosyouControl control, int row, const QString &text) override;
    void setFocus(HosyouControl, int = 0) override {}
    void F_SetHokenryoDisp(qint16) override {}
    void F_ClearKingaku() override {}
    QString F_GetSeibetsu() const override { return m_seibetsu; }
    QString F_FormatSuchi(const QString &, const QString &) const override { return QString(); }

private:
    static constexpr int ControlCount = int(HosyouControl::lbHokenSum) + 1;
    struct Control
    {
        QString text;
        bool enabled = false;
        bool visible = false;
        QStringList entries;
    };
    // The control of `row`, or nullptr outside the rows (which read empty).
    const Control *at(HosyouControl control, int row) const;

    QString m_toolId, m_channelCode, m_productGroup, m_seibetsu;
    qint16 m_currentSetPlan = 0;
    std::array<bool, 5> m_calculated{};
    std::array<int, ControlCount> m_values{};
    std::array<std::array<Control, kHosyouRowCount>, ControlCount> m_controls;
};

} // namespace plenora
