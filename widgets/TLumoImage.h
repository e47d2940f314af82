#pragma once
// A picture control that reports clicks and the mouse entering and leaving
// it.

#include <QLabel>

class TLumoImage : public QLabel {
    Q_OBJECT

public:
    explicit TLumoImage(QWidget* parent = nullptr);

    // A press from the keyboard (when the picture takes the focus) or from
    // assistive technology: raises OnClick as a click does.
    void Press();

signals:
    void OnClick();
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
