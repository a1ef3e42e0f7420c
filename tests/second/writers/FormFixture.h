#pragma once

#include "second/core/QuorinBags.h"
#include "second/core/QuorinKinds.h"

#include "QuorinFixture.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/RecordingProcessExit.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedSingleInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The representative-application writers' tests: a test installation with
// the six templates, the start-up's seams scripted, and the print control's
// output workbook.
namespace quorin::formtest {

namespace excel = platform::excel;

inline const QString kCopy = QStringLiteral("保険契約者控");

// The template file (.xlsx) and main sheet of a kind.
QString templateFile(const QString &kind);
QString mainSheet(const QString &kind);

class FormFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString templatePath(const QString &kind) const;
    // The kind's bag as the start-up builds it from the demo hand-over
    // (CHANGEFLAG "TRUE"), then the contractor typed in.
    std::shared_ptr<RepresentativeBag> startedBag(const QString &kind);
    // The kind's writer run as the print control runs it.
    bool write(const QString &kind, const RepresentativeBag &bag);

    excel::Workbook &output() { return m_app.Workbooks(m_target); }
    excel::Worksheet &sheet(int index) { return output().Sheets(index); }
    static QString text(excel::Worksheet &ws, const QString &name);
    static bool outline(excel::Worksheet &ws, const QString &name);
    // The boxes base1 … basen as one text, an empty box as "_".
    static QString boxes(excel::Worksheet &ws, const QString &base, int count);

    QuorinInstallation m_inst;
    platform::ui::doubles::ScriptedMessageBox m_box{{}};
    platform::ui::ScopedSeam<platform::ui::MessageBox> m_boxSeam{m_box};
    platform::ui::doubles::RecordingProcessExit m_exit;
    platform::ui::ScopedSeam<platform::ui::ProcessExit> m_exitSeam{m_exit};
    platform::ui::doubles::ScriptedSingleInstance m_instance;
    platform::ui::ScopedSeam<platform::ui::SingleInstance> m_instanceSeam{m_instance};
    excel::Application m_app;
    QString m_target;
};

inline std::string kindName(const ::testing::TestParamInfo<const char *> &info) { return info.param; }

class EveryForm : public FormFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    QString kind() const { return QString::fromLatin1(GetParam()); }
};

} // namespace quorin::formtest
