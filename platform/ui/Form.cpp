#include "platform/ui/Form.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/PaintAhead.h"
#include "platform/ui/Seams.h"

#include "platform/boundary/FailedOperation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QElapsedTimer>

#include <exception>
#include <stdexcept>
#include <utility>

namespace platform::ui {

// One filter for the whole program sees the events of every form's controls
// before the controls do: focus moves to check, keys to preview, buttons to
// keep from being default buttons.
class FormEventFilter : public QObject
{
public:
    using QObject::QObject;

    static void ensureInstalled()
    {
        static FormEventFilter *filter = nullptr;
        if (!filter && qApp) {
            filter = new FormEventFilter(qApp);
            qApp->installEventFilter(filter);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Input made on a form's picture comes to its window, which has no
        // control to take it yet: the form keeps it for its controls.
        if (formsShowingPictures > 0 && watched->isWindowType() && isKeptInput(event->type())) {
            Form *form = formOf(static_cast<QWindow *>(watched));
            if (form && form->showsPicture()) {
                form->keepInput(*event);
                return true;
            }
        }
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: break;
        default: return false;
        }
        if (!watched->isWidgetType()) {
            // A click comes to the window first, before Qt hands the focus to
            // the control under the pointer: the check must run here.
            if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
                && watched->isWindowType())
                return windowMousePress(static_cast<QWindow *>(watched), static_cast<QMouseEvent *>(event));
            return false;
        }
        auto *widget = static_cast<QWidget *>(watched);
        auto *form = qobject_cast<Form *>(widget->window());
        if (!form || !form->isLoaded())
            return false;
        return form->filterEvent(widget, event);
    }

    // How many forms show their picture now (none but at a program's start).
    static inline int formsShowingPictures = 0;

private:
    static bool isKeptInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return true;
        default: return false;
        }
    }

    // The form whose window `window` is, if any.
    static Form *formOf(QWindow *window)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<Form *>(top);
            if (form && form->windowHandle() == window)
                return form;
        }
        return nullptr;
    }

    static bool windowMousePress(QWindow *window, QMouseEvent *event)
    {
        Form *form = formOf(window);
        if (!form || !form->isLoaded())
            return false;
        QWidget *under = form->childAt(event->position().toPoint());
        return form->windowPress(under ? under : form);
    }
};

namespace {

Q_LOGGING_CATEGORY(lcForm, "platform.ui.form")

// How long the load behind a shown picture waits for the picture's paint: a
// window that the window system does not expose by then is loaded all the same.
constexpr int LoadWithoutPaintAfterMs = 100;

// Runs a form's handler so that no exception reaches the event loop; a
// failure is logged with the handler's name ("Form_Load failed: …").
template <class F>
void guarded(const char *what, F &&call)
{
    try {
        call();
    } catch (const std::exception &e) {
        platform::boundary::failedOperation(lcForm, e, what, "failed:");
    } catch (...) {
        platform::boundary::failedOperation(lcForm, std::runtime_error("an exception of no standard type"), what,
                                            "failed:");
    }
}

QWidget *resolveProxy(QWidget *w)
{
    while (w && w->focusProxy())
        w = w->focusProxy();
    return w;
}

// The control a mouse press on `w` gives the focus to, as Qt decides it: the
// first enabled widget from `w` up that takes the focus by click.
QWidget *focusTargetOfPress(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (p->isEnabled() && (p->focusPolicy() & Qt::ClickFocus))
            return resolveProxy(p);
        if (p->isWindow())
            break;
    }
    return nullptr;
}

bool isFocusMoveKey(QWidget *target, const QKeyEvent *key)
{
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Boxes that take Tab as a character move no focus.
    if (auto *plain = qobject_cast<QPlainTextEdit *>(target))
        return plain->tabChangesFocus();
    if (auto *rich = qobject_cast<QTextEdit *>(target))
        return rich->tabChangesFocus();
    return true;
}

} // namespace

Form::Form(QWidget *owner)
    : QDialog(owner)
{
    FormEventFilter::ensureInstalled();
    installFontSubstitutions();
    // A fixed dialog frame without the context-help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ownChildren = children();
}

Form::~Form()
{
    setPicture(QImage());
    // The controls outlive this part of the form (QWidget deletes them
    // later): they must not call back into it.
    for (auto it = m_hooks.cbegin(); it != m_hooks.cend(); ++it)
        disconnect(it.key(), &QObject::destroyed, this, nullptr);
    m_hooks.clear();
}

void Form::load()
{
    if (m_loaded || m_loading)
        return;
    m_loading = true;
    // The fonts' configuration a program started loading ahead is ready
    // before the controls ask for their first font (a form shown from its
    // picture before its load needs none).
    waitForFontConfiguration();
    guarded("createControls", [this] { createControls(); });
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    m_loaded = true;
    m_placed = false;
    guarded("Form_Load", [this] { Form_Load(); });
    m_loading = false;
}

void Form::placeOnFirstShow()
{
    if (m_placed)
        return;
    m_placed = true;
    // Centred on the owner, or on the screen.
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid()) {
        QRect mine(QPoint(), size());
        mine.moveCenter(area.center());
        move(mine.topLeft());
    }
}

int Form::showModal()
{
    load();
    if (!m_loaded)
        return QDialog::Rejected;
    placeOnFirstShow();
    return exec();
}

void Form::showModeless()
{
    // Shown with its picture: loaded behind it.
    if (!m_loaded && !m_loading && (showsPicture() || m_pictureWithdrawn)) {
        if (!m_loadBehindPicture)
            loadBehindPictureOncePainted();
        return;
    }
    load();
    if (!m_loaded)
        return;
    placeOnFirstShow();
    show();
    raise();
    activateWindow();
}

void Form::showBeforeLoad(const QImage &picture, const QString &title)
{
    if (m_loaded || m_loading || picture.isNull() || isVisible()) {
        showModeless();
        return;
    }
    setPicture(picture);
    m_picturePainted = false;
    m_loadBehindPicture = false;
    m_pictureWithdrawn = false;
    m_keptInput.clear();
    setWindowTitle(title);
    setFixedDialogBorder(picture.deviceIndependentSize().toSize());
    m_placed = false;
    placeOnFirstShow();
    show();
    raise();
    activateWindow();
}

void Form::setPicture(const QImage &picture)
{
    FormEventFilter::formsShowingPictures += int(!picture.isNull()) - int(!m_picture.isNull());
    m_picture = picture;
}

void Form::paintEvent(QPaintEvent *event)
{
    if (m_picture.isNull()) {
        QDialog::paintEvent(event);
        // The controls are on the screen in place of the picture: what the
        // user did on it goes to them from the next pass on.
        if (std::exchange(m_deliverInputAfterPaint, false))
            QMetaObject::invokeMethod(
                this, [this] { deliverKeptInput(); }, Qt::QueuedConnection);
        return;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), m_picture);
    m_picturePainted = true;
    // A load asked for before this paint starts once the paint is on the
    // screen: at the next pass of the event loop.
    if (m_loadBehindPicture)
        QMetaObject::invokeMethod(
            this, [this] { loadBehindPicture(); }, Qt::QueuedConnection);
}

void Form::loadBehindPictureOncePainted()
{
    m_loadBehindPicture = true;
    if (m_picturePainted) {
        loadBehindPicture();
        return;
    }
    QTimer::singleShot(LoadWithoutPaintAfterMs, this, [this] { loadBehindPicture(); });
}

void Form::loadBehindPicture()
{
    if (!m_loadBehindPicture)
        return;
    m_loadBehindPicture = false;
    // Nothing of the load is painted before it is done: the picture stays on
    // the screen until the controls are painted in its place, at once.
    setUpdatesEnabled(false);
    load();
    const bool withdrawn = m_pictureWithdrawn;
    setPicture(QImage());
    m_pictureWithdrawn = false;
    m_placed = true;
    if (!m_loaded) {
        // The load closed the form again.
        setUpdatesEnabled(true);
        hide();
        return;
    }
    showControlsMadeWhileShown();
    if (withdrawn) {
        setUpdatesEnabled(true);
        showModeless();
        return;
    }
    setUpdatesEnabled(true);
    askForOneWholePaint();
    focusAsActivationDoes();
    if (!m_keptInput.empty()) {
        // Delivered after the controls' paint, or a moment later when the
        // window system paints nothing.
        m_deliverInputAfterPaint = true;
        QTimer::singleShot(LoadWithoutPaintAfterMs, this, [this] { deliverKeptInputOnce(); });
    }
}

void Form::askForOneWholePaint()
{
    // Updates switched on ask the window and then each of its controls to
    // paint. Qt paints a window that asks first with everything in it, and
    // then the areas of the controls that asked after it once more: the
    // whole paint done twice. A control's area made to paint again by the
    // window itself is taken into the window's own paint instead, and a
    // control over the whole window, hidden, makes the whole window such an
    // area: every ask is then answered by one paint.
    QWidget cover(this);
    cover.setGeometry(rect());
    cover.show();
    cover.hide();
}

void Form::keepInput(const QEvent &event) { m_keptInput.emplace_back(event.clone()); }

void Form::deliverKeptInputOnce()
{
    if (std::exchange(m_deliverInputAfterPaint, false))
        deliverKeptInput();
}

void Form::deliverKeptInput()
{
    if (m_keptInput.empty())
        return;
    // A window that an event delivered before opened (a modal screen, a
    // list's popup) was not on the screen when the rest were made.
    const QWidget *modal = QApplication::activeModalWidget();
    QWindow *window = windowHandle();
    if (!m_loaded || !isVisible() || !window || (modal && modal != this) || QApplication::activePopupWidget()) {
        m_keptInput.clear();
        return;
    }
    std::unique_ptr<QEvent> next = std::move(m_keptInput.front());
    m_keptInput.erase(m_keptInput.begin());
    // The next one is asked for first: it comes at the next pass of
    // whichever loop runs, a modal screen's that this one opens too.
    if (!m_keptInput.empty())
        QMetaObject::invokeMethod(
            this, [this] { deliverKeptInput(); }, Qt::QueuedConnection);
    // To the window, as the window system hands input over: the window finds
    // the control under a click and gives it the focus the click gives.
    QCoreApplication::sendEvent(window, next.get());
}

void Form::showControlsMadeWhileShown()
{
    // A control made in a shown window or frame stays hidden until it is
    // shown, where one made in a hidden one shows with it: those that no code
    // showed or hid are shown as the window's showing would have shown them,
    // each frame before what it holds.
    for (QWidget *widget : findChildren<QWidget *>()) {
        if (!widget->isWindow() && widget->isHidden() && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            widget->show();
    }
}

void Form::focusAsActivationDoes()
{
    // A window activated while it had no controls has no focus: it goes where
    // Qt's activation puts it, the first control of the tab order that takes
    // it. An activation still to come gives it itself.
    if (!isActiveWindow())
        return;
    QWidget *from = focusWidget();
    if (from && from != this && from->isVisible()) {
        if (!from->hasFocus())
            from->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    if (!from)
        from = this;
    const Qt::FocusPolicy wanted =
        QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls ? Qt::TabFocus : Qt::StrongFocus;
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & wanted) == wanted && !w->focusProxy() && w->isVisibleTo(this) && w->isEnabled()
            && isAncestorOf(w)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

void Form::withdrawPictures()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<Form *>(top);
        if (!form || form->m_picture.isNull())
            continue;
        form->setPicture(QImage());
        form->m_pictureWithdrawn = true;
        // Made on a picture that a box took away before it was answered.
        form->m_keptInput.clear();
        form->hide();
    }
}

bool Form::unload()
{
    if (!m_loaded)
        return false;
    m_closingByCode = true;
    const bool closed = close();
    m_closingByCode = false;
    return closed && !m_loaded;
}

void Form::done(int result)
{
    setResult(result);
    unload();
}

void Form::closeEvent(QCloseEvent *event)
{
    if (!m_loaded) {
        event->accept();
        return;
    }
    // A close from the window system is the user's close box; every other
    // close is the program's.
    const UnloadMode mode = (!m_closingByCode && event->spontaneous()) ? UnloadMode::ControlMenu : UnloadMode::Code;
    bool cancel = false;
    guarded("Form_QueryUnload", [&] { Form_QueryUnload(cancel, mode); });
    if (!cancel)
        guarded("Form_Unload", [&] { Form_Unload(cancel); });
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    tearDown();
}

void Form::tearDown()
{
    m_loaded = false;
    m_current = nullptr;
    m_hooks.clear();
    m_defaultButton = nullptr;
    m_cancelButton = nullptr;
    // The controls go now; they are deleted once the running handler is done
    // with them (the button that unloaded the form is still on the stack).
    auto *grave = new QWidget;
    delete layout();
    const QList<QObject *> kids = children();
    for (QObject *child : kids) {
        if (m_ownChildren.contains(child))
            continue;
        if (child->isWidgetType()) {
            auto *w = static_cast<QWidget *>(child);
            if (w->isWindow())
                continue;
            w->hide();
            w->setParent(grave);
        } else {
            child->setParent(grave);
        }
    }
    grave->deleteLater();
    emit unloaded();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const bool plain = event->modifiers() == Qt::NoModifier
                       || (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (plain && event->key() == Qt::Key_Escape) {
        if (m_cancelButton && m_cancelButton->isVisible() && m_cancelButton->isEnabled())
            m_cancelButton->click();
        event->accept();
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (m_defaultButton && m_defaultButton->isVisible() && m_defaultButton->isEnabled()) {
            m_defaultButton->click();
        } else if (auto *button = qobject_cast<QPushButton *>(focusWidget())) {
            // A focused button is pressed by Enter as by Space.
            if (button->isEnabled())
                button->click();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

Form::Hooks &Form::hooksFor(QWidget *control)
{
    if (!m_hooks.contains(control))
        connect(control, &QObject::destroyed, this, [this, control] { m_hooks.remove(control); });
    return m_hooks[control];
}

Form::Hooks *Form::hooksOf(QWidget *control)
{
    for (QWidget *w = control; w && w != this; w = w->parentWidget()) {
        const auto it = m_hooks.find(w);
        if (it != m_hooks.end())
            return &it.value();
    }
    return nullptr;
}

void Form::onValidate(QWidget *control, std::function<void(bool &)> check)
{
    if (control)
        hooksFor(control).validate = std::move(check);
}

void Form::onGotFocus(QWidget *control, std::function<void()> handler)
{
    if (control)
        hooksFor(control).gotFocus = std::move(handler);
}

void Form::onLostFocus(QWidget *control, std::function<void()> handler)
{
    if (control)
        hooksFor(control).lostFocus = std::move(handler);
}

void Form::onKeyDown(QWidget *control, std::function<bool(QKeyEvent &)> handler)
{
    if (control)
        hooksFor(control).keyDown = std::move(handler);
}

void Form::onKeyUp(QWidget *control, std::function<bool(QKeyEvent &)> handler)
{
    if (control)
        hooksFor(control).keyUp = std::move(handler);
}

void Form::selectAllOnFocus(QWidget *box)
{
    if (box)
        hooksFor(box).selectAll = true;
}

void Form::setHandCursor(const QStringList &controls)
{
    for (const QString &name : controls) {
        if (QWidget *w = findControl(this, name))
            seams().cursors().setHandCursor(w);
    }
}

void Form::setFixedDialogBorder(const QSize &clientSize)
{
    if (!isVisible())
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                       | Qt::CustomizeWindowHint);
    setFixedSize(clientSize);
}

bool Form::checkBeforeFocusMove(QWidget *newFocus)
{
    QWidget *current = focusWidget();
    if (!current || current == this || m_checking)
        return true;
    if (newFocus) {
        newFocus = resolveProxy(newFocus);
        if (newFocus == current || newFocus->window() != this)
            return true;
    }
    Hooks *hooks = hooksOf(current);
    if (!hooks || !hooks->validate)
        return true;
    bool cancel = false;
    m_checking = true;
    // Copy: the check may replace the form's hooks.
    const auto check = hooks->validate;
    guarded("Validate", [&] { check(cancel); });
    m_checking = false;
    // The check moved the focus itself: the move asked for is done with.
    if (focusWidget() != current || !m_loaded)
        return false;
    return !cancel;
}

void Form::focusArrived(QWidget *control)
{
    if (control == this || control == m_current)
        return;
    if (QWidget *previous = m_current) {
        m_current = nullptr;
        focusLeft(previous);
    }
    m_current = control;
    Hooks *hooks = hooksOf(control);
    if (!hooks)
        return;
    if (hooks->selectAll) {
        if (auto *line = qobject_cast<QLineEdit *>(control))
            line->selectAll();
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
            plain->selectAll();
    }
    if (hooks->gotFocus) {
        const auto handler = hooks->gotFocus;
        guarded("GotFocus", handler);
    }
}

void Form::focusLeft(QWidget *control)
{
    if (control == m_current)
        m_current = nullptr;
    Hooks *hooks = hooksOf(control);
    if (hooks && hooks->lostFocus) {
        const auto handler = hooks->lostFocus;
        guarded("LostFocus", handler);
    }
}

bool Form::windowPress(QWidget *under)
{
    QWidget *newFocus = focusTargetOfPress(under);
    if (!newFocus)
        return false;
    return !checkBeforeFocusMove(newFocus);
}

bool Form::filterEvent(QWidget *target, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        if (auto *button = qobject_cast<QPushButton *>(target)) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
        return false;

    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        if (target == this)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool in = event->type() == QEvent::FocusIn;
        // Focus lost to another window, a message box or a popup, and found
        // again when it closes, is no focus change of the form.
        if (!in && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason))
            return false;
        // The control takes or gives up the focus first (through its own
        // event filters too); then the handlers.
        if (event == m_redelivering)
            return false;
        QEvent *outer = m_redelivering;
        m_redelivering = event;
        QCoreApplication::sendEvent(target, event);
        m_redelivering = outer;
        if (!m_loaded)
            return true;
        if (in)
            focusArrived(target);
        else if (target == m_current)
            focusLeft(target);
        return true;
    }

    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        QWidget *focus = focusWidget();
        // A key that a control passes on to its parents comes by again.
        if (target != (focus ? focus : this))
            return false;
        const bool press = event->type() == QEvent::KeyPress;
        if (press && isFocusMoveKey(target, key))
            return !checkBeforeFocusMove(nullptr);
        if (m_keyPreview) {
            bool swallowed = false;
            guarded("Form_Key", [&] { swallowed = press ? Form_KeyDown(*key) : Form_KeyUp(*key); });
            if (swallowed || !m_loaded)
                return true;
        }
        if (Hooks *hooks = hooksOf(target)) {
            const auto handler = press ? hooks->keyDown : hooks->keyUp;
            if (handler) {
                bool swallowed = false;
                guarded("Key", [&] { swallowed = handler(*key); });
                if (swallowed)
                    return true;
            }
        }
        return false;
    }

    case QEvent::ShortcutOverride: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_keyPreview && previewsShortcut(*key)) {
            key->accept();
            return true;
        }
        return false;
    }

    case QEvent::Shortcut: {
        // A mnemonic: it gives the focus to its control (a label's to the
        // label's partner) like a click.
        QWidget *newFocus = target;
        if (auto *label = qobject_cast<QLabel *>(target))
            newFocus = label->buddy();
        if (!newFocus || !newFocus->isEnabled() || newFocus->focusPolicy() == Qt::NoFocus)
            return false;
        if (!checkBeforeFocusMove(newFocus))
            return true;
        // Qt presses a button by its mnemonic without moving the focus; the
        // original moved it to the button first (LostFocus, GotFocus, Click).
        if (qobject_cast<QAbstractButton *>(newFocus) && focusWidget() != newFocus)
            newFocus->setFocus(Qt::ShortcutFocusReason);
        return false;
    }

    default: return false;
    }
}

} // namespace platform::ui
