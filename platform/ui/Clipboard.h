#pragma once

#include <QString>

namespace platform::ui {

// The system clipboard's text.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    // The clipboard's text; empty when it holds no text.
    virtual QString text() = 0;
    virtual void setText(const QString &text) = 0;
};

class DesktopClipboard final : public Clipboard
{
public:
    QString text() override;
    void setText(const QString &text) override;
};

} // namespace platform::ui
