#pragma once

#include <QListView>
#include <QStringList>

namespace platform::ui {

// A list box: lines of text, one selected at a time. The lines are held in
// one string list and drawn as they scroll into view, every line as tall
// and as wide as the first (one line of text in the list's font: the lines
// of a list of columns in a fixed-pitch font), so that a list of
// 100,000 lines is filled and shown in the time of the lines in view: no
// object is made for a line, and no line is measured.
//
//   list->setLines(lines);
//   list->setCurrentRow(0);            // selected, made current, scrolled to
//   connect(list, &ListBox::lineDoubleClicked, ...);
class ListBox : public QListView
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);
    ~ListBox() override;

    // Puts `lines` in place of the list's lines; nothing is selected after.
    void setLines(const QStringList &lines);
    // Appends `lines` after the list's lines: the selected line, the current
    // line and the scroll position stay as they were.
    void addLines(const QStringList &lines);
    // Empties the list.
    void clear() { setLines({}); }
    const QStringList &lines() const;
    int count() const { return int(lines().size()); }
    // The text of line `row`; empty outside the list.
    QString line(int row) const;
    // The selected line, -1 when none is.
    int selectedRow() const;
    // The current line (the one the keys move from), -1 when none is.
    int currentRow() const;
    // Selects line `row`, makes it current and scrolls it into view; a row
    // outside the list takes the selection and the current line away.
    void setCurrentRow(int row);
    // Where line `row` is drawn in the viewport (empty outside the list).
    QRect lineRect(int row) const;

signals:
    // The current line changed (-1: none is current).
    void currentRowChanged(int row);
    // A line was clicked, or double-clicked.
    void lineClicked(int row);
    void lineDoubleClicked(int row);

private:
    class Lines;
    Lines *m_lines;
};

} // namespace platform::ui
