/*
 * Takes everything it will ever answer out of the given screen in the constructor and serves later
 * reads from its own members. The per-row reads go through at(), which holds the bounds check, so
 * a control or row outside the arrays reads as empty text, false or an empty list. setText is the
 * one method that changes the stored state.
 */
#include "calc/screenstate/HosyouScreenCopy.h"

namespace plenora {

HosyouScreenCopy::HosyouScreenCopy(const HosyouScreenState &screen)
    : m_toolId(screen.toolId())
    , m_channelCode(screen.channelCode())
    , m_productGroup(screen.productGroup())
    , m_seibetsu(screen.F_GetSeibetsu())
    , m_currentSetPlan(screen.currentSetPlan())
{
    // The loop follows the array's size, so set plans 0 to 4 are copied, the same range
    // isCalculated accepts.
    for (int plan = 0; plan < int(m_calculated.size()); ++plan)
        m_calculated[size_t(plan)] = screen.isCalculated(plan);
    // ControlCount is derived from lbHokenSum, the last enumerator; a control added behind it
    // would not be copied and would read as empty.
    for (int c = 0; c < ControlCount; ++c) {
        const auto control = HosyouControl(c);
        m_values[size_t(c)] = screen.value(control);
        for (int row = 0; row < kHosyouRowCount; ++row) {
            Control &copy = m_controls[size_t(c)][size_t(row)];
            copy.text = screen.text(control, row);
            copy.enabled = screen.isEnabled(control, row);
            copy.visible = screen.isVisible(control, row);
            copy.entries = screen.entries(control, row);
        }
    }
}

const HosyouScreenCopy::Control *HosyouScreenCopy::at(HosyouControl control, int row) const
{
    const int c = int(control);
    if (c < 0 || c >= ControlCount || row < 0 || row >= kHosyouRowCount)
        return nullptr;
    return &m_controls[size_t(c)][size_t(row)];
}

bool HosyouScreenCopy::isCalculated(int setPlan) const
{
    return setPlan >= 0 && setPlan < int(m_calculated.size()) && m_calculated[size_t(setPlan)];
}

QString HosyouScreenCopy::text(HosyouControl control, int row) const
{
    const Control *c = at(control, row);
    return c ? c->text : QString();
}

int HosyouScreenCopy::value(HosyouControl control) const
{
    const int c = int(control);
    return c >= 0 && c < ControlCount ? m_values[size_t(c)] : 0;
}

bool HosyouScreenCopy::isEnabled(HosyouControl control, int row) const
{
    const Control *c = at(control, row);
    return c && c->enabled;
}

bool HosyouScreenCopy::isVisible(HosyouControl control, int row) const
{
    const Control *c = at(control, row);
    return c && c->visible;
}

QStringList HosyouScreenCopy::entries(HosyouControl control, int row) const
{
    const Control *c = at(control, row);
    return c ? c->entries : QStringList();
}

void HosyouScreenCopy::setText(HosyouControl control, int row, const QString &text)
{
    const int c = int(control);
    // The bounds are checked again here because at() hands out only a const pointer.
    if (c >= 0 && c < ControlCount && row >= 0 && row < kHosyouRowCount)
        m_controls[size_t(c)][size_t(row)].text = text;
}

} // namespace plenora
