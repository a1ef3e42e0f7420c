#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The operator's Tab key through a form: the focus starts on `from`, Tab is
// pressed until it reaches `until` (at most `most` times), and the names of
// the controls it stopped on are returned in order, `until` included.
inline QStringList tabStops(QWidget *from, QWidget *until, int most = 60)
{
    QStringList stops;
    from->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < most; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : from, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (!focus)
            break;
        stops << focus->objectName();
        if (focus == until)
            break;
    }
    return stops;
}
