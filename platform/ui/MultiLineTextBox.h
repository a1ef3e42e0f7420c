#pragma once

#include "platform/ui/ImeMode.h"

#include <QPlainTextEdit>

namespace platform::ui {

// A multi-line text box that wraps its text. Tab moves the focus (it does
// not insert a tab); Enter starts a new line. Its maximum length (a line
// break counts as one character) limits typing, input-method entry, pastes
// and drops only; code may set a longer text. The context menu is the kit's
// (EditMenu.h): Japanese, its paste through the clipboard seam.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString &text) { setPlainText(text); }

    void setMaxLength(int characters);
    int maxLength() const { return m_maxLength; }

    void setImeMode(ImeMode mode);
    ImeMode imeMode() const;

    // Inserts `text` at the cursor as typing would: cut to what fits.
    void typeText(const QString &text);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    // The kit's edit menu (EditMenu.h).
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int room() const;

    int m_maxLength = 0;
};

} // namespace platform::ui
