/*
 * Keeps a length limit on user input while leaving texts set by code uncut. Pastes and keys that
 * would overflow go through typeText, which trims to what room() allows; input-method commits are
 * trimmed in their own handler, and everything else falls through to QLineEdit. Text with an
 * unpaired surrogate is refused on all three routes.
 */
#include "platform/ui/TextBox.h"

#include "platform/ui/EditMenu.h"
#include "platform/ui/Seams.h"

#include "platform/text/StringRules.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include <climits>
#include <limits>

namespace platform::ui {

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAcceptDrops(false);
    // Qt's own limit (32,767 by default) would cut texts set by code; the
    // box's maximum length is checked on typing and pasting instead.
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
}

// Negative counts are stored as 0, which means no limit.
void TextBox::setMaxLength(int characters) { m_maxLength = characters > 0 ? characters : 0; }

void TextBox::setImeMode(ImeMode mode) { platform::ui::setImeMode(this, mode); }

ImeMode TextBox::imeMode() const { return platform::ui::imeMode(this); }

int TextBox::room() const
{
    if (m_maxLength == 0)
        return INT_MAX;
    // Selected text counts as free, since inserting replaces it: with a limit of 5 and "abcde"
    // with two characters selected, 3 are kept and 2 fit. A text already over the limit gives 0,
    // not a negative number.
    const int kept = static_cast<int>(text().size() - selectedText().size());
    return m_maxLength > kept ? m_maxLength - kept : 0;
}

void TextBox::typeText(const QString &typed)
{
    if (isReadOnly())
        return;
    // Half of a surrogate pair cannot be stored as it was typed: such a text
    // is refused whole rather than changed.
    if (platform::text::hasUnpairedSurrogate(typed))
        return;
    // A single-line box takes the first line of a pasted text.
    QString line = typed.section(QLatin1Char('\n'), 0, 0);
    line.remove(QLatin1Char('\r'));
    const int fits = room();
    // With a selection the insert goes on even when nothing fits: at limit 3, "abcdefgh" with two
    // characters selected keeps 6, so the line is cut to nothing and insert() just deletes the
    // selection.
    if (fits <= 0 && !hasSelectedText())
        return;
    line.truncate(fits);
    // A cut at the limit never leaves half of a pair.
    if (!line.isEmpty() && line.back().isHighSurrogate())
        line.chop(1);
    insert(line);
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Answering false here tells the input method not to engage; other queries keep Qt's answers.
    if (query == Qt::ImEnabled && imeMode() == ImeMode::Off)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (platform::text::hasUnpairedSurrogate(event->text())) {
        event->accept();
        return;
    }
    // Caught before the base class, whose own paste would not stop at m_maxLength.
    if (event->matches(QKeySequence::Paste)) {
        typeText(seams().clipboard().text());
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable =
        !typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    // Only a key that would overflow is diverted to typeText; Control and Meta combinations are
    // excluded, so shortcuts still reach QLineEdit.
    if (printable && m_maxLength > 0 && static_cast<int>(typed.size()) > room()) {
        typeText(typed);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (platform::text::hasUnpairedSurrogate(event->commitString())) {
        // The commit text is dropped, but the preedit text is passed on so that QLineEdit's
        // composition state stays current.
        QInputMethodEvent refused(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&refused);
        return;
    }
    if (m_maxLength > 0 && static_cast<int>(event->commitString().size()) > room()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(event->commitString().left(room()), event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&cut);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    EditMenuTarget target;
    // The flags are a snapshot taken now, while the callbacks below act on the box when they are
    // called.
    target.readOnly = isReadOnly();
    target.canUndo = isUndoAvailable();
    target.hasSelection = hasSelectedText();
    target.hasText = !text().isEmpty();
    target.allowCopy = echoMode() == QLineEdit::Normal;
    target.selectedText = selectedText();
    target.undo = [this] { undo(); };
    target.removeSelection = [this] { del(); };
    target.typeText = [this](const QString &pasted) { typeText(pasted); };
    target.selectAll = [this] { selectAll(); };
    createEditMenu(this, target)->popup(event->globalPos());
    event->accept();
}

} // namespace platform::ui
