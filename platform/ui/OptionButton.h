#pragma once

#include <QRadioButton>

namespace platform::ui {

// An option button; the buttons with the same parent (frame, page, form)
// form one group. Click runs when the user presses the button (also the one
// already chosen) and, at once and nested, when code sets it to True.
class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent = nullptr);
    explicit OptionButton(const QString &caption, QWidget *parent = nullptr);

    bool value() const { return isChecked(); }
    // True chooses this button (the others of its group lose the choice) and
    // runs Click; False takes the choice away without a Click, which can
    // leave a group with no button chosen.
    void setValue(bool value);

signals:
    void Click();
};

} // namespace platform::ui
