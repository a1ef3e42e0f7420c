#pragma once

#include "platform/ui/Seams.h"
#include "platform/ui/testing/RecordingProcessExit.h"
#include "platform/ui/testing/RecordingProcessLauncher.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

// The seams a representative-application screen reaches in a test: its
// message boxes, the end of the program and the start of the spreadsheet
// program, each recorded.
struct ScreenSeams
{
    platform::ui::doubles::ScriptedMessageBox m_box{{}};
    platform::ui::ScopedSeam<platform::ui::MessageBox> m_boxSeam{m_box};
    platform::ui::doubles::RecordingProcessExit m_exit;
    platform::ui::ScopedSeam<platform::ui::ProcessExit> m_exitSeam{m_exit};
    platform::ui::doubles::RecordingProcessLauncher m_launcher;
    platform::ui::ScopedSeam<platform::ui::ProcessLauncher> m_launcherSeam{m_launcher};
};
