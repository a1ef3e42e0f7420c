#pragma once

#include "platform/print/PrintWait.h"

namespace platform::print {

// The print wait of the print controls: the progress dialog of the dialog
// seam (title "印刷中", the wait's text, the "キャンセル" button), shown while
// the spreadsheet application renders and the job is handed over.
//
//   ProgressPrintWait progress;
//   ScopedPrintWait guard(progress);
//   book.PrintOut();                     // PrintCancelled when キャンセル was pressed
class ProgressPrintWait final : public PrintWait
{
public:
    void begin(const QString &text) override;
    bool pass(int ms) override;
    void end() override;

private:
    bool m_open = false;
};

} // namespace platform::print
