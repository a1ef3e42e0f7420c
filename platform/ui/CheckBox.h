#pragma once

#include <QCheckBox>

namespace platform::ui {

// A check box whose Click runs when the user changes it and, at once and
// nested, when code changes its value; setting the value it already has runs
// nothing. Values: 0 unticked, 1 ticked, 2 grey (set by code only).
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);
    explicit CheckBox(const QString &caption, QWidget *parent = nullptr);

    int value() const;
    // Values outside 0..2 are ignored.
    void setValue(int value);

signals:
    void Click();

protected:
    // A user's click ticks an unticked or grey box and unticks a ticked one.
    void nextCheckState() override;
};

} // namespace platform::ui
