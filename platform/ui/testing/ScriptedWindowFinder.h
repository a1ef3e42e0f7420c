/*
 * Lets a test decide through setOpen what activateDocument answers, and read the questions back
 * afterwards, with no real window involved.
 */
#pragma once

#include "platform/ui/WindowFinder.h"

#include <QSet>

#include <vector>

namespace platform::ui::doubles {

// Knows a set of open documents; records every question.
class ScriptedWindowFinder final : public WindowFinder
{
public:
    void setOpen(const QString &document, bool open = true)
    {
        if (open)
            m_open.insert(document);
        else
            m_open.remove(document);
    }

    bool activateDocument(const QString &document) override
    {
        // Kept in call order whatever the answer, so repeats and documents that are not open
        // appear too.
        m_asked.push_back(document);
        return m_open.contains(document);
    }

    const std::vector<QString> &asked() const { return m_asked; }

private:
    QSet<QString> m_open;
    std::vector<QString> m_asked;
};

} // namespace platform::ui::doubles
