#pragma once
// A picture control that reports clicks and the mouse entering and leaving
// it.

#include <QLabel>

class TLumoImage : public QLabel {
    Q_OBJECT

public:
    explicit TLumoImage(QWidget* parent = nullptr);

signals:
    void OnClick();
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
