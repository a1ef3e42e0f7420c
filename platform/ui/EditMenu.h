#pragma once

#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace platform::ui {

// The context menu of the kit's text boxes, with the entries of a Japanese
// desktop's edit menu: 元に戻す(U), 切り取り(T), コピー(C), 貼り付け(P),
// 削除(D), すべて選択(A). Cut, copy and paste go through the clipboard seam,
// so tests script them; the paste inserts as the box's own Ctrl+V does (cut
// to its maximum length). The actions carry the object names "edit-undo",
// "edit-cut", "edit-copy", "edit-paste", "edit-delete" and "select-all".
struct EditMenuTarget
{
    bool readOnly = false;
    bool canUndo = false;
    bool hasSelection = false;
    bool hasText = false;
    bool allowCopy = true; // false for a password box: its text never leaves it
    QString selectedText;
    std::function<void()> undo;
    std::function<void()> removeSelection;
    std::function<void(const QString &)> typeText; // the box's limited insertion
    std::function<void()> selectAll;
};

// A menu for `owner` (deleted when it closes); the caller pops it up.
QMenu *createEditMenu(QWidget *owner, const EditMenuTarget &target);

} // namespace platform::ui
