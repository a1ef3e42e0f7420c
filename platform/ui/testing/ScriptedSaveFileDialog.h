#pragma once

#include "platform/ui/SaveFileDialog.h"

#include <deque>
#include <vector>

namespace platform::ui::doubles {

// Answers save dialogs from a script (an empty text is Cancel) and records
// each request. With the script used up it cancels.
class ScriptedSaveFileDialog final : public SaveFileDialog
{
public:
    ScriptedSaveFileDialog() = default;
    explicit ScriptedSaveFileDialog(std::deque<QString> answers)
        : m_answers(std::move(answers))
    {
    }

    void addAnswer(const QString &path) { m_answers.push_back(path); }

    QString getSaveFileName(const SaveFileRequest &request) override
    {
        m_requests.push_back(request);
        if (m_answers.empty())
            return {};
        QString answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    const std::vector<SaveFileRequest> &requests() const { return m_requests; }

private:
    std::deque<QString> m_answers;
    std::vector<SaveFileRequest> m_requests;
};

} // namespace platform::ui::doubles
