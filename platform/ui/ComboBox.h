#pragma once

#include <QComboBox>

namespace platform::ui {

// A drop-down list that takes no typing, with the reactions of the original
// list control:
// - Click runs when the user picks an entry (mouse, arrow keys, first letter)
//   and, at once and nested, when code sets the position or the text;
// - clear(), addItem() and removeItem() run no Click;
// - the list can stand at position -1 (nothing chosen), and filling an empty
//   list chooses nothing;
// - the wheel does nothing unless the list has the focus.
class ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);

    int listIndex() const { return currentIndex(); }
    // Moves to `index` (-1: nothing chosen) and runs Click. False, with no
    // change and no Click, when the index is outside -1 .. listCount()-1.
    bool setListIndex(int index);

    // The chosen entry's text; empty at position -1.
    QString text() const { return currentText(); }
    // Chooses the first entry equal to `text` and runs Click. False, with no
    // change and no Click, when no entry has that text.
    bool setText(const QString &text);

    int listCount() const { return count(); }
    QString list(int index) const { return itemText(index); }

    // Hide the QComboBox members of the same names, which would choose an
    // entry by themselves; call them through a ComboBox.
    void addItem(const QString &text, const QVariant &userData = {});
    void addItems(const QStringList &texts);
    void removeItem(int index);
    void clear();

signals:
    void Click();

protected:
    void wheelEvent(QWheelEvent *event) override;
    // The face is drawn with a palette shared by every list of the same
    // colours (see ComboBox.cpp): the same pixels, drawn once for all.
    void initStyleOption(QStyleOptionComboBox *option) const override;
};

} // namespace platform::ui
