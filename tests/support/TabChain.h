#pragma once

#include "applications/frame/ApplicationForm.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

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

// Page 1 of an application form whose paper asks for the contractor's sex and
// birth date before the relationship, opened with the relationship その他
// (its free text open): with an era chosen, Tab from the telephone runs
// through sex and birth date, then the relationship's text, the guardian and
// the insured's postal code.
inline void expectBirthDateBeforeRelationship(const plenora::ApplicationForm::Controls &ui)
{
    ASSERT_TRUE(ui.txtKankei->isEnabled());
    ui.cbBirthNengou->setListIndex(2);
    ASSERT_TRUE(ui.txtBirthYear->isEnabled());
    EXPECT_EQ(tabStops(ui.txtTel, ui.txtHihokensyaYubin1).join(u','),
              QStringLiteral("cbSeibetu,cbBirthNengou,txtBirthYear,txtBirthMonth,txtBirthDate,txtKankei,"
                             "cbKoukenninKankei,txtHihokensyaYubin1"));
}
