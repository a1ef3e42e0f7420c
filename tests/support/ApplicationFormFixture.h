#pragma once

#include "applications/common/HensyuSlots.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/toriho/TorihoHandBack.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/screen/HosyouGlobals.h"
#include "plan/testing/FakeHosyouScreen.h"
#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"
#include "tests/support/WindowMouse.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// One product's application form on a minimal installation whose Template
// folder is the demo installation's, over an in-memory coverage screen, with
// the clock on 2026-06-15 and scripted message boxes. A test derives from
// it, registers its product and gives the design the form opens on.
// Header only: the test program links the product's form library,
// plan_testing, platform_ui_testing and tests/shell/TestInstallation.cpp.
template <class Form>
class ApplicationFormFixture : public ::testing::Test
{
protected:
    // The product's registration (registerSUW …).
    virtual void registerProduct() = 0;
    // The design in g_HosyouInfo when the test starts.
    virtual std::unique_ptr<plenora::CLS_HOSYOU_INFO> initialDesign() = 0;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        install.useAsSession();
        install.addFileRow(QStringLiteral("Template"), QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
        plenora::resetHosyouGlobals();
        plenora::resetHensyuSlots();
        plenora::TorihoHandBack::reset();
        plenora::MousikomiWriters::reset();
        registerProduct();
        plenora::hosyouGlobals().g_HosyouInfo = initialDesign();
    }
    void TearDown() override
    {
        platform::ui::doubles::ScriptedMessageBox quiet;
        platform::ui::ScopedSeam<platform::ui::MessageBox> guard(quiet);
        platform::ui::Forms::destroyAll();
        plenora::TorihoHandBack::reset();
        plenora::MousikomiWriters::reset();
        plenora::resetHensyuSlots();
        plenora::resetHosyouGlobals();
        plenora::resetSession();
    }

    Form &form() { return platform::ui::Forms::instance<Form>(); }
    // Opens the form over the screen as the door does and waits until it is active.
    Form &open()
    {
        form().setScreen(&screen);
        form().load();
        form().show();
        form().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
        return form();
    }
    platform::ui::TextBox *box(const char16_t *name)
    {
        return form().template findChild<platform::ui::TextBox *>(QString::fromUtf16(name));
    }
    // Sets the text of a text box or a multi-line box.
    void setText(const char16_t *name, const QString &text)
    {
        plenora::application::setTextOf(form().template findChild<QWidget *>(QString::fromUtf16(name)), text);
    }
    static void click(QWidget *w)
    {
        windowMouse::click(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }

    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    plenora::testing::FakeHosyouScreen screen;
    platform::ui::doubles::ScriptedMessageBox messages;
    platform::ui::ScopedSeam<platform::ui::MessageBox> messageSeam{messages};
    platform::ui::doubles::FixedClock clock{QDate(2026, 6, 15)};
    platform::ui::ScopedSeam<platform::ui::Clock> clockSeam{clock};
};
