#pragma once
// A view of an editing window: a picture scaled to fit with its proportions
// kept, centred on black, sampled nearest-neighbour so that single pixels
// stay sharp.

#include "PictureFit.h"
#include "tessaly/engine/Bitmap24.h"

#include <QImage>
#include <QWidget>

namespace tessaly::tools {

// The bitmap as a Qt picture (top row first), sharing nothing with it.
QImage ImageOf(const engine::Bitmap24& bitmap);

class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    void SetPicture(const engine::Bitmap24& picture);
    bool HasPicture() const { return !picture_.isNull(); }
    const QImage& Picture() const { return picture_; }
    // The part of the view the picture covers; empty without a picture.
    ViewRect DisplayRect() const { return display_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Drawn over the picture by views that carry more.
    virtual void PaintOverlay(QPainter&) { }

private:
    void Refit();

    QImage picture_;
    ViewRect display_;
};

} // namespace tessaly::tools
