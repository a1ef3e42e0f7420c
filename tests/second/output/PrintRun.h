#pragma once

#include "BatchFixture.h"

#include "platform/print/PrinterQuery.h"
#include "platform/print/PrintSession.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/print/testing/ScriptedPrinterQuery.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/RecordingProcessExit.h"
#include "platform/ui/testing/RecordingProcessLauncher.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedPrintDialog.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"
#include "platform/ui/testing/ScriptedSingleInstance.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace quorin {
class RepresentativeScreen;
}

// The second program run as its users run it: quorin::Main of a kind on the
// small installation with the kind's fixture hand-over, its screen shown, a
// script acting on the screen, then the screen closed (which ends the
// program through the recorded process exit). Kinds whose pages are not
// registered yet run on the screen frame of the kind.
namespace printrun {

// What a script does on the running screen.
class Screen
{
public:
    explicit Screen(quorin::RepresentativeScreen &screen)
        : m_screen(screen)
    {
    }
    // The contractor's relationship (1 法人, 2 雇用主（個人事業主）) and the names
    // of a corporate contract, through the page's list where the page has it.
    void setRelationship(qint16 code);
    // "代表申込書印刷", all five outputs ticked and printed (the print dialog on).
    void printAll();
    // "代表申込書印刷", all five outputs ticked and exported by Ctrl+E, for a
    // contractor under 70 or of 70 and over.
    void exportAll(bool over70);

private:
    quorin::RepresentativeScreen &m_screen;
};

struct Outcome
{
    bool screenShown = false;
    bool ended = false; // the program ended through its exit
};

class QuorinRun : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program for `kind`; `script` acts on its screen (relationship 1 set first).
    Outcome run(const QString &kind, const std::function<void(Screen &)> &script);

    // The print dialog answers with `printer` and `copies`.
    void usePrinter(const QString &printer, int copies);
    // The three paths the save dialog answers with, in the order of the outputs.
    QStringList exportPaths();

    platform::print::doubles::RecordingPrintSink &sink() { return m_sink; }
    platform::ui::doubles::ScriptedSaveFileDialog &saves() { return m_save; }
    platform::ui::doubles::ScriptedMessageBox &messages() { return m_messages; }
    const batchtest::BatchInstallation &installation() const { return m_fx; }

private:
    batchtest::BatchInstallation m_fx;
    QTemporaryDir m_out;
    platform::ui::doubles::ScriptedMessageBox m_messages{{}};
    platform::ui::ScopedSeam<platform::ui::MessageBox> m_messageSeam{m_messages};
    platform::ui::doubles::ScriptedSaveFileDialog m_save{{}};
    platform::ui::ScopedSeam<platform::ui::SaveFileDialog> m_saveSeam{m_save};
    platform::ui::doubles::ScriptedPrintDialog m_printDialog;
    platform::ui::ScopedSeam<platform::ui::PrintDialog> m_printSeam{m_printDialog};
    platform::ui::doubles::RecordingProcessExit m_exit;
    platform::ui::ScopedSeam<platform::ui::ProcessExit> m_exitSeam{m_exit};
    platform::ui::doubles::RecordingProcessLauncher m_launcher;
    platform::ui::ScopedSeam<platform::ui::ProcessLauncher> m_launcherSeam{m_launcher};
    platform::ui::doubles::ScriptedSingleInstance m_instance;
    platform::ui::ScopedSeam<platform::ui::SingleInstance> m_instanceSeam{m_instance};
    platform::print::doubles::RecordingPrintSink m_sink;
    platform::print::ScopedPrintSink m_sinkGuard{m_sink};
    platform::print::doubles::ScriptedPrinterQuery m_printers;
    platform::print::ScopedPrinterQuery m_printerGuard{m_printers};
};

} // namespace printrun

using PrintRunFixture = printrun::QuorinRun;
