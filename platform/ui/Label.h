#pragma once

#include <QLabel>

namespace platform::ui {

// A label or image that reacts to a click, as the designs' labels and
// images do (a settings icon, a help link, a column title). It takes no
// focus, so a click on it runs no box's check and moves no focus.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QString &caption, QWidget *parent = nullptr);

signals:
    // The left button was pressed and released over the label.
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace platform::ui
