#pragma once

#include "platform/ui/PrintDialog.h"

#include <deque>
#include <vector>

namespace platform::ui::doubles {

// Answers print dialogs from a script (nothing is Cancel), records the preset
// of each, and stands for a machine with the given printers. With the script
// used up it confirms the preset unchanged.
class ScriptedPrintDialog final : public PrintDialog
{
public:
    explicit ScriptedPrintDialog(QStringList printers = {QStringLiteral("TestPrinter")})
        : m_printers(std::move(printers))
    {
    }

    void addAnswer(const PrintSettings &answer) { m_answers.push_back({false, answer}); }
    void addCancel() { m_answers.push_back({true, {}}); }
    void setPrinters(QStringList printers) { m_printers = std::move(printers); }

    std::optional<PrintSettings> exec(QWidget *, const PrintSettings &initial) override
    {
        m_presets.push_back(initial);
        if (m_answers.empty()) {
            PrintSettings same = initial;
            if (same.printerName.isEmpty())
                same.printerName = currentPrinterName();
            return same;
        }
        const Answer answer = m_answers.front();
        m_answers.pop_front();
        if (answer.cancel)
            return std::nullopt;
        return answer.settings;
    }
    QString currentPrinterName() override { return m_printers.value(0); }
    QStringList printerNames() override { return m_printers; }

    const std::vector<PrintSettings> &presets() const { return m_presets; }

private:
    struct Answer
    {
        bool cancel;
        PrintSettings settings;
    };
    QStringList m_printers;
    std::deque<Answer> m_answers;
    std::vector<PrintSettings> m_presets;
};

} // namespace platform::ui::doubles
