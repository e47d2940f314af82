#pragma once
// A whole-number edit of the editing windows with a drop-down track bar:
// the arrow at its right opens a slider over the edit's range that moves
// the value as it is dragged.

#include <QSpinBox>

class QFrame;
class QSlider;
class QToolButton;

namespace tessaly::tools {

class TrackBarEdit : public QSpinBox {
    Q_OBJECT

public:
    explicit TrackBarEdit(QWidget* parent = nullptr);

    // Drops the track bar down under the edit.
    void DropDown();
    QSlider& TrackBar() { return *trackBar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Enter takes the typed number and stays in the edit instead of pressing
    // the window's default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* arrow_ = nullptr;
    QFrame* popup_ = nullptr;
    QSlider* trackBar_ = nullptr;
};

} // namespace tessaly::tools
