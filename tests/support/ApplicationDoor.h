#pragma once

#include "tests/support/DemoScreen.h"

#include "applications/common/HensyuSlots.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/toriho/TorihoHandBack.h"

#include "plan/design/HosyouForms.h"
#include "plan/screen/HosyouGlobals.h"

#include "platform/ui/Forms.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// The coverage screen of the demo installation (templates included) with the
// application forms of one product library behind its "申込書作成" door.
// Header only: the test program links the product's form library.
class ApplicationDoor : public DemoScreen
{
protected:
    // Registers the product's forms with `registerForms` (registerWLM12 …);
    // the door `formName` and the saved entries `savedEntries` are removed again
    // when the test ends.
    void useForms(const QString &formName, const QStringList &savedEntries, const std::function<void()> &registerForms)
    {
        m_formName = formName;
        m_savedEntries = savedEntries;
        registerForms();
    }

    void SetUp() override
    {
        DemoScreen::SetUp();
        plenora::resetHensyuSlots();
        plenora::TorihoHandBack::reset();
        plenora::MousikomiWriters::reset();
    }
    void TearDown() override
    {
        platform::ui::Forms::destroyAll();
        plenora::HosyouForms::registerForm(m_formName, {});
        for (const QString &slot : std::as_const(m_savedEntries))
            plenora::HosyouForms::registerSavedEntries(slot, {});
        plenora::TorihoHandBack::reset();
        plenora::MousikomiWriters::reset();
        plenora::resetHensyuSlots();
        DemoScreen::TearDown();
    }

    // Presses "申込書作成" and, once the form is shown and active, runs `act`
    // on it; the form is then left with "戻る" unless `act` closed it, and the
    // coverage screen is active again. False when the form never showed.
    template <class Form>
    bool throughDoor(const std::function<void(Form &)> &act)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto &form = platform::ui::Forms::instance<Form>();
            seen = true;
            // A dialog counts as active while its owner is (shared activation):
            // wait for the form's own window.
            EXPECT_TRUE(QTest::qWaitFor([&form] { return QApplication::activeWindow() == &form; }));
            act(form);
            if (form.isLoaded())
                QTest::mouseClick(form.controls().btnEnd, Qt::LeftButton);
        });
        click(screen().controls().btnAppMake);
        // A desktop's window manager gives the activation back to the window
        // beneath a closed modal form; the offscreen platform has none and
        // leaves it with the hidden form, so that the screen would see no
        // focus change and no key (F8) of the operator's.
        screen().activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &screen(); }));
        return seen;
    }

    // Back on the coverage screen after a form closed: the operator types a
    // new sum for the main line and prices the design again with F8. The
    // edit marks the design changed, and the new total must differ.
    void repriceWith(const QString &mainSum)
    {
        plenora::frmHosyou &s = screen();
        const QString before = s.controls().lbHokenSum->text();
        typeInto(s.controls().txtHokenSum(0), mainSum);
        EXPECT_TRUE(plenora::hosyouGlobals().g_SekkeiHenkoFlag);
        pressF8();
        EXPECT_EQ(messages.count(), 0) << (messages.count() ? messages.last().text.toStdString() : "");
        EXPECT_NE(s.controls().lbHokenSum->text(), QStringLiteral("0"));
        EXPECT_NE(s.controls().lbHokenSum->text(), before);
    }

    // Runs `act` on the print control that the form's "申込書印刷" opens, then
    // closes it.
    template <class Form>
    static void throughPrintControl(Form &form, const std::function<void(plenora::frmMousikomi_PrintCtrl &)> &act)
    {
        QTimer::singleShot(0, [act] {
            auto &control = platform::ui::Forms::instance<plenora::frmMousikomi_PrintCtrl>();
            act(control);
            control.unload();
        });
        QTest::mouseClick(form.controls().chkOutput, Qt::LeftButton);
    }

private:
    QString m_formName;
    QStringList m_savedEntries;
};
