// A form shown at once from its picture of an earlier run and loaded behind it
// (Form::showBeforeLoad).
#define QTEST_QPA_MOUSE_HANDLING
#include "SeamHelper.h"
#include "frmExample.h"

#include "platform/ui/KeptPicture.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace platform::ui;

namespace {

// The paints and hides of a form's own window.
class WindowEvents : public QObject
{
public:
    explicit WindowEvents(QWidget &window)
        : m_window(window)
    {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint)
            painted << static_cast<QPaintEvent *>(event)->rect();
        if (watched == &m_window && event->type() == QEvent::Hide)
            ++hides;
        return false;
    }
    int paints() const { return int(painted.size()); }
    QList<QRect> painted;
    int hides = 0;

private:
    QWidget &m_window;
};

// How often each named control of a form was painted while it watched.
class ControlPaints : public QObject
{
public:
    explicit ControlPaints(QWidget &form)
        : m_form(form)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && watched != &m_form
            && m_form.isAncestorOf(static_cast<QWidget *>(watched)) && !watched->objectName().isEmpty())
            ++counts[watched->objectName()];
        return false;
    }
    QHash<QString, int> counts;

private:
    QWidget &m_form;
};

// Every named control with whether it shows, in the order of creation.
QStringList shownControls(QWidget &form)
{
    QStringList shown;
    for (QWidget *w : form.findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            shown << w->objectName() + (w->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
    }
    return shown;
}

// The form shown as always, active, painted: what its picture would be.
struct PlainShow
{
    QImage pixels;
    QString focus;
    QStringList shown;
    QString title;
    // Where the controls lie in the window, by name (their centres).
    QHash<QString, QPoint> centres;
    // How often each control was painted up to the pixels above.
    QHash<QString, int> paints;
};

PlainShow showPlainly()
{
    frmExample form;
    WindowEvents events(form);
    const ControlPaints controlPaints(form);
    form.showModeless();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.paints() > 0; }));
    QTest::qWait(20);
    PlainShow plain{paintedPixels(&form),
                    QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                    shownControls(form),
                    form.windowTitle(),
                    {},
                    controlPaints.counts};
    for (QWidget *w : form.findChildren<QWidget *>())
        plain.centres.insert(w->objectName(), w->mapTo(&form, w->rect().center()));
    form.unload();
    return plain;
}

class frmAskingAtLoad : public frmExample
{
public:
    using frmExample::frmExample;

protected:
    void Form_Load() override
    {
        frmExample::Form_Load();
        msgBox(QStringLiteral("設定を確認してください。"));
    }
};

} // namespace

// The picture paints exactly what the form's own paint did; the form loads
// behind it once it is painted, into the shown window (never hidden), paints
// nothing while it loads and then once, the whole window, the same pixels
// again; its controls show and its focus sits as after a plain show.
TEST(FormPicture, loadsBehindItsPictureAndPaintsWhatAPlainShowPaints)
{
    const PlainShow plain = showPlainly();
    ASSERT_FALSE(plain.pixels.isNull());
    ASSERT_FALSE(plain.focus.isEmpty());

    frmExample form;
    WindowEvents events(form);
    form.showBeforeLoad(plain.pixels, plain.title);
    EXPECT_TRUE(form.showsPicture());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.windowTitle(), plain.title);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.paints() > 0; }));
    EXPECT_TRUE(samePixels(paintedPixels(&form), plain.pixels)) << "the picture is painted byte for byte";
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_FALSE(form.isLoaded()) << "nothing loads before it is asked for";

    const int paintsBefore = events.paints();
    const ControlPaints controlPaints(form);
    form.showModeless();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_FALSE(form.showsPicture());
    EXPECT_EQ(form.loads, 1);
    EXPECT_EQ(events.paints(), paintsBefore) << "the load paints nothing of itself";
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.paints() > paintsBefore; }));
    EXPECT_EQ(events.painted.at(paintsBefore), form.rect()) << "the controls are painted at once, the whole window";
    QTest::qWait(20);
    EXPECT_TRUE(samePixels(paintedPixels(&form), plain.pixels));
    // Each control is painted no more often than a plain show paints it:
    // the paint in place of the picture draws each once.
    ASSERT_FALSE(plain.paints.isEmpty());
    for (auto it = plain.paints.cbegin(); it != plain.paints.cend(); ++it)
        EXPECT_LE(controlPaints.counts.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(controlPaints.counts.size(), plain.paints.size());
    EXPECT_EQ(events.hides, 0) << "the window was never hidden";
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "",
              plain.focus.toStdString());
    EXPECT_EQ(shownControls(form).join(u',').toStdString(), plain.shown.join(u',').toStdString());
    EXPECT_TRUE(form.log.contains(QStringLiteral("GotFocus:") + plain.focus)) << form.log.join(u',').toStdString();
}

// A load asked for before the picture is painted waits for that paint.
TEST(FormPicture, aLoadAskedForBeforeThePaintWaitsForIt)
{
    const PlainShow plain = showPlainly();
    frmExample form;
    WindowEvents events(form);
    form.showBeforeLoad(plain.pixels, plain.title);
    form.showModeless();
    EXPECT_FALSE(form.isLoaded());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isLoaded(); }));
    EXPECT_GE(events.paints(), 1) << "the picture was painted before the load";
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.paints() >= 2; }));
    QTest::qWait(20);
    EXPECT_TRUE(samePixels(paintedPixels(&form), plain.pixels));
}

// A box of the load withdraws the picture before it shows (no box sits above
// a picture that may be stale); the form shows once it is loaded.
TEST(FormPicture, aBoxWithdrawsThePictureFirst)
{
    const PlainShow plain = showPlainly();
    doubles::ScriptedMessageBox boxes;
    ScopedSeam<MessageBox> guard(boxes);
    frmAskingAtLoad form;
    bool shownUnderTheBox = true;
    bool pictureUnderTheBox = true;
    boxes.onShow([&](const MessageRequest &) {
        shownUnderTheBox = form.isVisible();
        pictureUnderTheBox = form.showsPicture();
    });
    form.showBeforeLoad(plain.pixels, plain.title);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(20);
    form.showModeless();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isLoaded(); }));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_FALSE(shownUnderTheBox);
    EXPECT_FALSE(pictureUnderTheBox);
    EXPECT_TRUE(form.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(shownControls(form).join(u',').toStdString(), plain.shown.join(u',').toStdString());
}

// The fixed dialog border set on a shown window leaves it shown.
TEST(FormPicture, theFixedDialogBorderOfAShownWindowKeepsItShown)
{
    frmExample form;
    form.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    WindowEvents events(form);
    form.setFixedDialogBorder(form.size());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(events.hides, 0);
}

// What waits for the first paint waits for the form's real paint, not its
// picture's (in a process of its own: the first paint is the process's).
TEST(FormPicture, theFirstPaintIsTheRealOne)
{
    int exitCode = -1;
    const QStringList lines = platform::ui::testing::helperLines({QStringLiteral("picture-first-paint")}, exitCode);
    EXPECT_EQ(lines.join(u'|').toStdString(), "picture painted|after the first paint: loaded");
    EXPECT_EQ(exitCode, 0);
}

namespace {

// Shows `form` from its picture, makes `input` on the picture's window, then
// loads the form behind it and lets the loop run well past the moment the
// kept input is delivered.
void inputOnThePictureThenLoad(frmExample &form, const PlainShow &plain, const std::function<void(QWindow *)> &input)
{
    WindowEvents events(form);
    form.showBeforeLoad(plain.pixels, plain.title);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.paints() > 0; }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    input(form.windowHandle());
    EXPECT_FALSE(form.isLoaded());
    form.showModeless();
    ASSERT_TRUE(form.isLoaded());
    EXPECT_EQ(form.log.join(u',').toStdString(), ("Load,GotFocus:" + plain.focus).toStdString())
        << "nothing reaches the controls before their paint";
    // The delivery's fallback, for a window that paints nothing, is 100 ms
    // after the load: nothing may come twice.
    QTest::qWait(300);
}

QString textOf(frmExample &form, const char *box)
{
    auto *line = form.findChild<QLineEdit *>(QString::fromLatin1(box));
    return line ? line->text() : QStringLiteral("<no box>");
}

} // namespace

// Clicks and keys made on the picture before the controls exist reach the
// controls under them once these are painted, in the order they were made,
// as the window system would have delivered them: a click moves the focus as
// a click does and runs the box's check first, keys go to the focused box.
TEST(FormPicture, inputMadeOnThePictureReachesTheControlsOnce)
{
    const PlainShow plain = showPlainly();
    ASSERT_EQ(plain.focus, QStringLiteral("txtYubin"));
    const auto click = [&plain](const char *control) {
        return [&plain, control](QWindow *window) {
            ASSERT_TRUE(plain.centres.contains(QString::fromLatin1(control)));
            QTest::mouseClick(window, Qt::LeftButton, {}, plain.centres.value(QString::fromLatin1(control)));
        };
    };
    const auto type = [](const char *text) {
        return [text](QWindow *window) {
            for (const char *c = text; *c; ++c)
                QTest::keyClick(window, *c);
        };
    };
    struct Case
    {
        const char *what;
        std::vector<std::function<void(QWindow *)>> input;
        int buttonClicks;
        const char *focus;
        const char *yubin;
        const char *name;
    };
    const Case cases[] = {
        {"a click on a button acts once", {click("btnNext")}, 1, "btnNext", "", ""},
        {"keys go to the box the focus goes to", {type("123")}, 0, "txtYubin", "123", ""},
        {"a click into a box, then keys", {click("txtName"), type("ab")}, 0, "txtName", "", "ab"},
        {"keys, then a click that the box's check refuses", {type("12"), click("btnNext")}, 0, "txtYubin", "", ""},
        {"keys, then a click that the check lets through", {type("123"), click("btnNext")}, 1, "btnNext", "123", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        frmExample form;
        inputOnThePictureThenLoad(form, plain, [&](QWindow *window) {
            for (const auto &made : c.input)
                made(window);
        });
        EXPECT_EQ(form.log.count(QStringLiteral("Click:btnNext")), c.buttonClicks) << form.log.join(u',').toStdString();
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "", c.focus);
        EXPECT_EQ(textOf(form, "txtYubin").toStdString(), c.yubin);
        EXPECT_EQ(textOf(form, "txtName").toStdString(), c.name);
    }
}

// A box that withdraws the picture drops what was made on it: the user made
// it on a window the box then took away.
TEST(FormPicture, inputOnAPictureABoxWithdrewIsDropped)
{
    const PlainShow plain = showPlainly();
    doubles::ScriptedMessageBox boxes;
    ScopedSeam<MessageBox> guard(boxes);
    frmAskingAtLoad form;
    form.showBeforeLoad(plain.pixels, plain.title);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, plain.centres.value(QStringLiteral("btnNext")));
    form.showModeless();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isLoaded() && form.isVisible(); }));
    ASSERT_EQ(boxes.count(), 1);
    QTest::qWait(300);
    EXPECT_EQ(form.log.count(QStringLiteral("Click:btnNext")), 0) << form.log.join(u',').toStdString();
}
