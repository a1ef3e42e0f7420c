#pragma once

#include "platform/ui/MessageBox.h"

#include <deque>
#include <functional>
#include <vector>

namespace platform::ui::doubles {

// Answers message boxes from a script and records every box shown.
// With the script used up it answers the box's default button, as a user
// pressing Enter would.
class ScriptedMessageBox final : public MessageBox
{
public:
    ScriptedMessageBox() = default;
    explicit ScriptedMessageBox(std::deque<MsgAnswer> answers)
        : m_answers(std::move(answers))
    {
    }

    void addAnswer(MsgAnswer answer) { m_answers.push_back(answer); }
    // Runs while the box is "open", before it answers (for instance to look
    // at a form's state at that moment).
    void onShow(std::function<void(const MessageRequest &)> hook) { m_hook = std::move(hook); }

    MsgAnswer show(const MessageRequest &request) override
    {
        m_shown.push_back(request);
        if (m_hook)
            m_hook(request);
        if (!m_answers.empty()) {
            const MsgAnswer answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        return defaultAnswer(request);
    }

    const std::vector<MessageRequest> &shown() const { return m_shown; }
    const MessageRequest &last() const { return m_shown.back(); }
    std::size_t count() const { return m_shown.size(); }
    void clear() { m_shown.clear(); }

    static MsgAnswer defaultAnswer(const MessageRequest &request)
    {
        // clang-format off
        static const std::vector<std::vector<MsgAnswer>> sets = {
            {MsgAnswer::OK},
            {MsgAnswer::OK, MsgAnswer::Cancel},
            {MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore},
            {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel},
            {MsgAnswer::Yes, MsgAnswer::No},
            {MsgAnswer::Retry, MsgAnswer::Cancel},
        };
        // clang-format on
        const auto &set = sets.at(static_cast<std::size_t>(request.buttons));
        const auto index = static_cast<std::size_t>(request.defaultButton);
        return set.at(index < set.size() ? index : 0);
    }

private:
    std::deque<MsgAnswer> m_answers;
    std::vector<MessageRequest> m_shown;
    std::function<void(const MessageRequest &)> m_hook;
};

} // namespace platform::ui::doubles
