#pragma once

#include "platform/ui/ShellOpen.h"

#include <deque>
#include <vector>

namespace platform::ui::doubles {

// Answers shell opens from a script of result codes (Success once it is used
// up) and records each document.
class ScriptedShellOpen final : public ShellOpen
{
public:
    ScriptedShellOpen() = default;
    explicit ScriptedShellOpen(std::deque<int> results)
        : m_results(std::move(results))
    {
    }

    void addResult(int result) { m_results.push_back(result); }

    int open(const QString &document) override
    {
        m_documents.push_back(document);
        if (m_results.empty())
            return Success;
        const int result = m_results.front();
        m_results.pop_front();
        return result;
    }

    const std::vector<QString> &documents() const { return m_documents; }

private:
    std::deque<int> m_results;
    std::vector<QString> m_documents;
};

} // namespace platform::ui::doubles
