/*
 * Copies a bitmap into a QImage and paints it into the rectangle FitPicture gives. That rectangle
 * is kept between paints and worked out again when the picture's size or the widget's size
 * changes.
 */
#include "PictureView.h"

#include <QPainter>

#include <cstring>

namespace tessaly::tools {

QImage ImageOf(const engine::Bitmap24& bitmap)
{
    if (bitmap.empty())
        return {};
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_BGR888);
    // Rows are copied one by one because QImage pads each to a multiple of four bytes: 5 pixels
    // take 15 bytes in a 16-byte row.
    const auto rowBytes = static_cast<std::size_t>(bitmap.width()) * 3;
    for (int y = 0; y < bitmap.height(); ++y)
        std::memcpy(image.scanLine(y), bitmap.pictureRow(y), rowBytes);
    return image;
}

PictureView::PictureView(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::SetPicture(const engine::Bitmap24& picture)
{
    const bool sizeChanged = picture.width() != picture_.width() || picture.height() != picture_.height();
    picture_ = ImageOf(picture);
    if (sizeChanged)
        Refit();
    update();
}

void PictureView::Refit()
{
    display_ = FitPicture(picture_.width(), picture_.height(), width(), height());
}

void PictureView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Refit();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!picture_.isNull())
        painter.drawImage(
            QRect(display_.Left, display_.Top, display_.Width(), display_.Height()), picture_, picture_.rect());
    PaintOverlay(painter);
}

} // namespace tessaly::tools
