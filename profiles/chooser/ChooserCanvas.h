#pragma once
// The chooser's drawing surface (Menu_Canvas): shows the off-screen image
// in one copy and hands the mouse to the chooser.

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// One thing drawn on the canvas that a user can pick, for assistive
// technology.
struct ChooserItem {
    enum class Kind { Tab, Profile };
    Kind kind = Kind::Profile;
    QString name;
    QString description;
    // On the canvas.
    QRect rect;
    bool selected = false;
    bool focused = false;
};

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
    // A key pressed while the canvas has the focus; true when it was used.
    std::function<bool(int key)> OnKey;
    // The tabs, then the shown page's profiles, as they are now.
    std::function<std::vector<ChooserItem>()> Items;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const QImage* bitmap_ = nullptr;
};
