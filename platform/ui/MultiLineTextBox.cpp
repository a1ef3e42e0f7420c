/*
 * Holds what the user enters to a maximum length and refuses text with half a surrogate pair,
 * while setText stays unlimited. Pastes, drops and typed characters that would overflow go through
 * typeText, which cuts them to room(); other keys are left to Qt. Input-method commits are handled
 * apart, because their event also carries the text still being composed.
 */
#include "platform/ui/MultiLineTextBox.h"

#include "platform/ui/EditMenu.h"
#include "platform/ui/Seams.h"

#include "platform/text/StringRules.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTextDocumentFragment>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <climits>

namespace platform::ui {

MultiLineTextBox::MultiLineTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// Zero means no limit, and negative lengths are stored as zero.
void MultiLineTextBox::setMaxLength(int characters) { m_maxLength = characters > 0 ? characters : 0; }

void MultiLineTextBox::setImeMode(ImeMode mode) { platform::ui::setImeMode(this, mode); }

ImeMode MultiLineTextBox::imeMode() const { return platform::ui::imeMode(this); }

int MultiLineTextBox::room() const
{
    if (m_maxLength == 0)
        return INT_MAX;
    const QTextCursor cursor = textCursor();
    // An insertion replaces the selection, so selected characters do not count: with a limit of
    // 10, nine characters and three of them selected, six are kept and four fit.
    const int kept = static_cast<int>(toPlainText().size()) - (cursor.selectionEnd() - cursor.selectionStart());
    return m_maxLength > kept ? m_maxLength - kept : 0;
}

void MultiLineTextBox::typeText(const QString &typed)
{
    if (isReadOnly())
        return;
    // Half of a surrogate pair cannot be stored as it was typed: such a text
    // is refused whole rather than changed.
    if (platform::text::hasUnpairedSurrogate(typed))
        return;
    QString text = typed;
    // A pasted CR LF becomes a single LF, so that a line break counts as one character.
    text.remove(QLatin1Char('\r'));
    const int fits = room();
    // With a selection the work goes on even without room, since the insertion also removes the
    // selected text.
    if (fits <= 0 && !textCursor().hasSelection())
        return;
    // Lengths are UTF-16 units: with room for three, "ab" and an emoji (four units) is cut to
    // three, then loses the leftover high half, leaving "ab".
    text.truncate(fits);
    // A cut at the limit never leaves half of a pair.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    insertPlainText(text);
}

QVariant MultiLineTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled && imeMode() == ImeMode::Off)
        return false;
    return QPlainTextEdit::inputMethodQuery(query);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    if (platform::text::hasUnpairedSurrogate(event->text())) {
        event->accept();
        return;
    }
    // Caught before Qt handles it, so that the text comes from the clipboard seam.
    if (event->matches(QKeySequence::Paste)) {
        typeText(seams().clipboard().text());
        event->accept();
        return;
    }
    QString typed = event->text();
    // Qt reports these keys as a carriage return, which would fail the printable test below and
    // slip past the limit.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = QStringLiteral("\n");
    const bool printable = !typed.isEmpty() && (typed.at(0).isPrint() || typed == QLatin1String("\n"))
                           && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (printable && m_maxLength > 0 && static_cast<int>(typed.size()) > room()) {
        typeText(typed);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (platform::text::hasUnpairedSurrogate(event->commitString())) {
        // The composition is passed on without its commit, so that the box still shows the current
        // preedit text.
        QInputMethodEvent refused(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&refused);
        return;
    }
    if (m_maxLength > 0 && static_cast<int>(event->commitString().size()) > room()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(event->commitString().left(room()), event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void MultiLineTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    // popup() returns at once: the flags and selectedText describe the moment of opening, while
    // the actions read the cursor when they are chosen.
    const QTextCursor cursor = textCursor();
    EditMenuTarget target;
    target.readOnly = isReadOnly();
    target.canUndo = document()->isUndoAvailable();
    target.hasSelection = cursor.hasSelection();
    target.hasText = !document()->isEmpty();
    target.selectedText = cursor.selection().toPlainText();
    target.undo = [this] { undo(); };
    target.removeSelection = [this] { textCursor().removeSelectedText(); };
    target.typeText = [this](const QString &pasted) { typeText(pasted); };
    target.selectAll = [this] { selectAll(); };
    createEditMenu(this, target)->popup(event->globalPos());
    event->accept();
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    // Keyboard paste, menu paste and drops all come through here.
    if (source && source->hasText())
        typeText(source->text());
}

} // namespace platform::ui
