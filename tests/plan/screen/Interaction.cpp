#include "Interaction.h"
#include "tests/support/WindowMouse.h"

#include "platform/ui/ComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

bool pick(platform::ui::ComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    windowMouse::click(box, Qt::LeftButton, {}, box->rect().center());
    QAbstractItemView *view = box->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000))
        return false;
    // The highlight moves to the entry as under the mouse; Enter takes it.
    const QModelIndex item = box->model()->index(index, 0);
    view->scrollTo(item);
    view->setCurrentIndex(item);
    QTest::keyClick(view, Qt::Key_Return);
    if (!QTest::qWaitFor([view] { return !view->isVisible(); }, 2000))
        return false;
    return box->currentIndex() == index;
}

void typeInto(QWidget *box, const QString &text)
{
    windowMouse::click(box, Qt::LeftButton, {}, box->rect().center());
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->selectAll();
    // One key event per character; characters off the keyboard's ASCII keys
    // (万, kana) arrive as the input method hands them over: a key with a text.
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(box, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

void press(int key)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key(key));
}
