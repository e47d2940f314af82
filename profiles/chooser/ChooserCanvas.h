#pragma once
// The chooser's drawing surface (Menu_Canvas): shows the off-screen image
// in one copy and hands the mouse to the chooser.

#include <QWidget>

#include <functional>

class ChooserCanvas : public QWidget {
    Q_OBJECT

public:
    explicit ChooserCanvas(QWidget* parent = nullptr);

    // The image copied to the screen at every paint; it must outlive the
    // canvas or be replaced.
    void SetBitmap(const QImage* bitmap) { bitmap_ = bitmap; }

    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(int x, int y)> OnMouseDown;
    std::function<void()> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage* bitmap_ = nullptr;
};
