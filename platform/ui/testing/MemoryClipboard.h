#pragma once

#include "platform/ui/Clipboard.h"

namespace platform::ui::doubles {

// A clipboard that lives in memory only.
class MemoryClipboard final : public Clipboard
{
public:
    explicit MemoryClipboard(QString text = {})
        : m_text(std::move(text))
    {
    }
    QString text() override
    {
        ++m_reads;
        return m_text;
    }
    void setText(const QString &text) override { m_text = text; }
    int reads() const { return m_reads; }

private:
    QString m_text;
    int m_reads = 0;
};

} // namespace platform::ui::doubles
