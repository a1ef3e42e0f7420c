#pragma once

#include "platform/ui/ImeMode.h"

#include <QLineEdit>

namespace platform::ui {

// A single-line text box. Its maximum length limits typing only: code may
// set a longer text of any length (restored entries, design values, pasted
// records), and typing, input-method entry and keyboard or menu pastes then
// stop at the limit (a paste is cut to what fits). Drops are not accepted.
// The context menu is the kit's (EditMenu.h): Japanese entries, cut, copy and
// paste through the clipboard seam.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    // 0: no limit. Hides QLineEdit::setMaxLength, which would cut texts set
    // by code; call it through a TextBox.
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
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // How many characters may still be inserted over the current selection.
    int room() const;

    int m_maxLength = 0;
};

} // namespace platform::ui
