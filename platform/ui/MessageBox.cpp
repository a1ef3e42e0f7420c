/*
 * Shows a message request as a QMessageBox and turns the pressed button back into an answer.
 * msgBox withdraws the windows' kept pictures, then asks the message box that the seams hold.
 * DesktopMessageBox takes one list of buttons from buttonsOf and uses it to add them, to find the
 * default and to translate the click.
 */
#include "platform/ui/MessageBox.h"

#include "platform/ui/Form.h"
#include "platform/ui/Seams.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace platform::ui {

namespace {

// Pairs Qt's button with the answer it stands for; its position in the list is what MsgDefault
// indexes.
struct ButtonSpec
{
    QMessageBox::StandardButton qt;
    MsgAnswer answer;
};

std::vector<ButtonSpec> buttonsOf(MsgButtons buttons)
{
    using B = QMessageBox;
    switch (buttons) {
    case MsgButtons::OK: return {{B::Ok, MsgAnswer::OK}};
    case MsgButtons::OKCancel: return {{B::Ok, MsgAnswer::OK}, {B::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::AbortRetryIgnore:
        return {{B::Abort, MsgAnswer::Abort}, {B::Retry, MsgAnswer::Retry}, {B::Ignore, MsgAnswer::Ignore}};
    case MsgButtons::YesNoCancel:
        return {{B::Yes, MsgAnswer::Yes}, {B::No, MsgAnswer::No}, {B::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::YesNo: return {{B::Yes, MsgAnswer::Yes}, {B::No, MsgAnswer::No}};
    case MsgButtons::RetryCancel: return {{B::Retry, MsgAnswer::Retry}, {B::Cancel, MsgAnswer::Cancel}};
    }
    // Reached only by a value outside the enum. The list is thus never empty, which show() needs
    // for specs.front().
    return {{B::Ok, MsgAnswer::OK}};
}

QMessageBox::Icon iconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Swallows Esc on a box without a Cancel button: Qt would otherwise answer
// No or Abort, which the original never did.
class SwallowEscape : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt offers a key as ShortcutOverride before the key press itself, so Esc is stopped in
        // both forms.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape) {
                event->accept();
                return true;
            }
        }
        return false;
    }
};

} // namespace

MsgAnswer DesktopMessageBox::show(const MessageRequest &request)
{
    const QString title = request.title.isEmpty() ? QApplication::applicationName() : request.title;
    // The active window becomes the parent, which keeps the box above it; with none active the box
    // has no parent.
    QMessageBox box(iconOf(request.icon), title, request.text, QMessageBox::NoButton, QApplication::activeWindow());
    // Left to itself Qt guesses the format, and a message holding something like <b> could be
    // drawn as markup.
    box.setTextFormat(Qt::PlainText);
    const std::vector<ButtonSpec> specs = buttonsOf(request.buttons);
    bool hasCancel = false;
    for (const ButtonSpec &spec : specs) {
        QPushButton *button = box.addButton(spec.qt);
        if (spec.answer == MsgAnswer::Cancel) {
            box.setEscapeButton(button);
            hasCancel = true;
        }
    }
    // On an OK box Esc answers OK. The filter below is therefore left for boxes of several buttons
    // without Cancel: YesNo and AbortRetryIgnore.
    if (specs.size() == 1)
        box.setEscapeButton(box.button(specs.front().qt));
    SwallowEscape swallow;
    if (!hasCancel && specs.size() > 1)
        box.installEventFilter(&swallow);
    // Third on a YesNo box is index 2 of two buttons, so the default falls back to the first, Yes.
    const auto defaultIndex = static_cast<std::size_t>(request.defaultButton);
    box.setDefaultButton(specs.at(defaultIndex < specs.size() ? defaultIndex : 0).qt);
    box.exec();
    // Without a clicked button this is NoButton, which matches no entry, and the loop falls
    // through.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonSpec &spec : specs) {
        if (spec.qt == clicked)
            return spec.answer;
    }
    // Closed without a button (only possible where Esc is allowed).
    return hasCancel ? MsgAnswer::Cancel : specs.front().answer;
}

MsgAnswer msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title, MsgDefault defaultButton)
{
    // No box sits above a window's picture of an earlier run, which may no
    // longer be what the window holds (Form::showBeforeLoad).
    Form::withdrawPictures();
    return seams().messageBox().show({text, title, icon, buttons, defaultButton});
}

} // namespace platform::ui
