#pragma once

#include "platform/ui/Cursors.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace platform::ui::doubles {

// Counts wait pointers and records the widgets given the hand pointer.
class RecordingCursors final : public Cursors
{
public:
    void beginWait() override
    {
        ++m_depth;
        ++m_waits;
        if (m_depth > m_deepest)
            m_deepest = m_depth;
    }
    void endWait() override { --m_depth; }
    void setHandCursor(QWidget *widget) override { m_hands.push_back(widget ? widget->objectName() : QString()); }

    // Nesting depth now: 0 when every wait has ended.
    int depth() const { return m_depth; }
    int deepest() const { return m_deepest; }
    int waits() const { return m_waits; }
    const std::vector<QString> &handWidgets() const { return m_hands; }

private:
    int m_depth = 0;
    int m_deepest = 0;
    int m_waits = 0;
    std::vector<QString> m_hands;
};

} // namespace platform::ui::doubles
