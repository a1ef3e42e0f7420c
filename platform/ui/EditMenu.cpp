/*
 * Builds a text box's context menu from a snapshot of its state and callbacks into it. Which
 * entries are enabled is settled once, while the menu is built; choosing one later runs a callback
 * or goes through the clipboard seam. A callback whose entry can be enabled must be set, since
 * calling an empty std::function throws.
 */
#include "platform/ui/EditMenu.h"

#include "platform/ui/Seams.h"

#include <QAction>
#include <QMenu>

namespace platform::ui {

QMenu *createEditMenu(QWidget *owner, const EditMenuTarget &target)
{
    auto *menu = new QMenu(owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The reactions hold copies, as `target` may be gone when an entry is chosen; with the menu as
    // context, the connections end with it.
    const auto add = [menu](const char *name, const QString &caption, bool enabled, auto reaction) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, menu, reaction);
    };
    const bool editable = !target.readOnly;
    const bool copyable = target.hasSelection && target.allowCopy;

    add("edit-undo", QStringLiteral("元に戻す(&U)"), editable && target.canUndo, [undo = target.undo] { undo(); });
    menu->addSeparator();
    // A read-only box with a selection therefore offers copy but not cut.
    add("edit-cut", QStringLiteral("切り取り(&T)"), editable && copyable,
        [text = target.selectedText, remove = target.removeSelection] {
            seams().clipboard().setText(text);
            remove();
        });
    add("edit-copy", QStringLiteral("コピー(&C)"), copyable,
        [text = target.selectedText] { seams().clipboard().setText(text); });
    // The clipboard is read when the paste is chosen, not when the menu opens.
    add("edit-paste", QStringLiteral("貼り付け(&P)"), editable && !seams().clipboard().text().isEmpty(),
        [type = target.typeText] { type(seams().clipboard().text()); });
    add("edit-delete", QStringLiteral("削除(&D)"), editable && target.hasSelection,
        [remove = target.removeSelection] { remove(); });
    menu->addSeparator();
    add("select-all", QStringLiteral("すべて選択(&A)"), target.hasText, [all = target.selectAll] { all(); });
    return menu;
}

} // namespace platform::ui
