#pragma once

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
class QKeyEvent;

namespace platform::ui {

// Why a form is closing, as the QueryUnload of the original told it.
enum class UnloadMode {
    ControlMenu = 0, // the user closed the window by its close box or system menu
    Code = 1,        // the program unloaded the form
};

// The base of every form of the system: a dialog that behaves as the
// original toolkit's forms did.
//
// Life: a form is created once; load() builds its controls (createControls)
// and runs Form_Load. Showing a form that is not loaded loads it. A close,
// by code (unload) or by the close box, asks Form_QueryUnload and
// Form_Unload, either of which can cancel; a form that closes throws its
// controls away, and showing it again builds them anew and runs Form_Load
// again. The form's own members keep their values across a close, so an
// inner modal form can hand a value back to the form that showed it.
//
// Focus: a box's check (onValidate) runs when the focus is about to leave it
// for another control of the same form, by Tab, Shift+Tab, a click or a
// mnemonic. A failing check keeps the focus in the box and cancels what
// would have moved it: a clicked button does not act. It does not run when
// code sets a text, when code moves the focus (setFocus), when the window is
// closed, or when the focus goes to another window, a message box or a
// list's popup (that is no focus change: no LostFocus and no GotFocus
// either). A check that moves the focus itself ends the move it was asked
// about: the Tab, click or mnemonic then does nothing more. After a passed
// check LostFocus runs, then GotFocus of the control that got the focus
// (GotFocus also runs when code sets the focus).
//
// Keys: no button is a default button; Enter in a box only raises the box's
// key events, Enter on a focused button clicks it. Esc closes nothing. A
// form with key preview sees every key before the focused control.
class Form : public QDialog
{
    Q_OBJECT
public:
    explicit Form(QWidget *owner = nullptr);
    ~Form() override;

    // Builds the controls and runs Form_Load; nothing when loaded already.
    void load();
    bool isLoaded() const { return m_loaded; }

    // Loads the form if needed and shows it modally; returns once the form
    // has closed or been hidden. Forms shown from inside nest.
    int showModal();
    // Loads the form if needed and shows it without waiting.
    void showModeless();
    // Shows the form at once painting `picture` (its client area as an
    // earlier run's paint left it, KeptPicture.h) under `title`, with the
    // fixed dialog border of the picture's size, before the form is loaded;
    // the program goes on with its start meanwhile. The next showModeless
    // loads the form behind the picture: at once when the picture is painted,
    // else once it is (or a moment later when no paint comes); the controls
    // are made into the shown window and painted once, in place of the
    // picture, and the focus goes where the window's activation puts it after
    // a plain showModeless. A box shown in the meantime (msgBox) withdraws the
    // picture first: the window is then hidden until its load is done and
    // shown as by showModeless. A null picture or a loaded form: showModeless.
    //
    // A click or a key the user makes on the picture is kept, not lost: once
    // the controls have painted in its place, each is delivered in turn, in
    // the order it came, to the window as the window system would have
    // delivered it then (a click to the control under it, which takes the
    // focus as a click gives it; a key to the control with the focus). What a
    // delivered one opens (a modal screen, a list's popup) was not there when
    // the rest were made: they are dropped then, and so are all of them when
    // a box withdraws the picture.
    void showBeforeLoad(const QImage &picture, const QString &title);
    // Whether the form shows its picture in place of its controls (shown by
    // showBeforeLoad, not loaded yet).
    bool showsPicture() const { return !m_picture.isNull(); }
    // Withdraws the picture of every form that shows one (msgBox calls it).
    static void withdrawPictures();
    // Closes the form by code. False when Form_QueryUnload or Form_Unload
    // cancelled the close (or the form was not loaded).
    bool unload();

    // A check that runs before the focus leaves `control`; set `cancel` to
    // keep the focus there (the check empties the box itself where the form
    // says so).
    void onValidate(QWidget *control, std::function<void(bool &cancel)> check);
    void onGotFocus(QWidget *control, std::function<void()> handler);
    void onLostFocus(QWidget *control, std::function<void()> handler);
    // Key events of a control, before the control handles the key. Return
    // true to swallow the key (the control does not see it).
    void onKeyDown(QWidget *control, std::function<bool(QKeyEvent &)> handler);
    void onKeyUp(QWidget *control, std::function<bool(QKeyEvent &)> handler);
    // GotFocus that selects the box's whole text.
    void selectAllOnFocus(QWidget *box);

    // Key preview: Form_KeyDown and Form_KeyUp see every key first.
    void setKeyPreview(bool on) { m_keyPreview = on; }
    bool keyPreview() const { return m_keyPreview; }

    // Where a form asks for them: the button clicked by Enter anywhere in the
    // form, and the one clicked by Esc. Without them neither key acts.
    void setDefaultButton(QAbstractButton *button) { m_defaultButton = button; }
    void setCancelButton(QAbstractButton *button) { m_cancelButton = button; }

    // Shows the hand pointer over the named controls ("btnEnd", "Frame1(0)").
    void setHandCursor(const QStringList &controls);

    // The fixed dialog border of the designs: a title bar with the close box
    // only (no minimise, no maximise) and a client area of `clientSize`
    // pixels that the user cannot resize. The flags of a shown window are left
    // as they are (setting them again would hide it): showBeforeLoad sets them
    // before it shows the window.
    void setFixedDialogBorder(const QSize &clientSize);

signals:
    // After a close went through (the controls are gone).
    void unloaded();

protected:
    // Builds the form's controls, states and connections. Runs at every load.
    virtual void createControls() = 0;
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(bool &cancel, UnloadMode mode)
    {
        Q_UNUSED(cancel);
        Q_UNUSED(mode);
    }
    virtual void Form_Unload(bool &cancel) { Q_UNUSED(cancel); }
    // With key preview on. Return true to swallow the key.
    virtual bool Form_KeyDown(QKeyEvent &event)
    {
        Q_UNUSED(event);
        return false;
    }
    virtual bool Form_KeyUp(QKeyEvent &event)
    {
        Q_UNUSED(event);
        return false;
    }
    // With key preview on: keys the form wants before any mnemonic of its
    // controls takes them (Alt+E when a button's caption has an &E).
    virtual bool previewsShortcut(const QKeyEvent &event) const
    {
        Q_UNUSED(event);
        return false;
    }

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

public:
    // QDialog's accept() and reject() end up here: a close by code.
    void done(int result) override;

private:
    friend class FormEventFilter;

    struct Hooks
    {
        std::function<void(bool &)> validate;
        std::function<void()> gotFocus;
        std::function<void()> lostFocus;
        std::function<bool(QKeyEvent &)> keyDown;
        std::function<bool(QKeyEvent &)> keyUp;
        bool selectAll = false;
    };

    // Called by the program-wide event filter for events of this form.
    bool filterEvent(QWidget *target, QEvent *event);
    // A click on the form's window, before Qt hands out the focus; true
    // swallows it.
    bool windowPress(QWidget *under);
    // Runs the check of the control with the focus before a move; true when
    // the move may go on.
    bool checkBeforeFocusMove(QWidget *newFocus);
    void focusArrived(QWidget *control);
    void focusLeft(QWidget *control);
    Hooks *hooksOf(QWidget *control);
    Hooks &hooksFor(QWidget *control);
    void placeOnFirstShow();
    void tearDown();
    // The load behind the shown picture (showBeforeLoad), once.
    void loadBehindPictureOncePainted();
    void loadBehindPicture();
    void showControlsMadeWhileShown();
    // After the updates of a window shown while its controls were made are
    // switched on: its next paint draws the whole window once.
    void askForOneWholePaint();
    void focusAsActivationDoes();
    void setPicture(const QImage &picture);
    // The input made on the picture (showBeforeLoad): kept, then delivered
    // after the controls' first paint, one event at each pass of the loop.
    void keepInput(const QEvent &event);
    void deliverKeptInputOnce();
    void deliverKeptInput();

    bool m_loaded = false;
    bool m_loading = false;
    bool m_closingByCode = false;
    bool m_checking = false;
    bool m_keyPreview = false;
    bool m_placed = false;
    // The picture shown before the load, whether it is painted, whether the
    // load behind it is asked for and still to come, and whether a box
    // withdrew it.
    QImage m_picture;
    bool m_picturePainted = false;
    bool m_loadBehindPicture = false;
    bool m_pictureWithdrawn = false;
    std::vector<std::unique_ptr<QEvent>> m_keptInput;
    bool m_deliverInputAfterPaint = false;
    // The focus event being handed to its control right now.
    QEvent *m_redelivering = nullptr;
    QPointer<QWidget> m_current;
    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QAbstractButton> m_cancelButton;
    QHash<QWidget *, Hooks> m_hooks;
    QList<QObject *> m_ownChildren;
};

} // namespace platform::ui
