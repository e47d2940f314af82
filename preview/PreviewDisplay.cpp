#include "PreviewDisplay.h"

#include <QImage>
#include <QPainter>

#include <mutex>

namespace tessaly::preview {

// Shared with the presenter callback, which may outlive the widget: the
// widget clears display under the lock before it goes.
struct PreviewDisplay::LatestPicture {
    std::mutex mutex;
    engine::PlayerPicture picture;
    PreviewDisplay* display = nullptr;
    // One repaint waits at most; pictures arriving meanwhile replace the
    // stored one.
    bool repaintPosted = false;

    void store(engine::PlayerPicture next, const std::shared_ptr<LatestPicture>& self)
    {
        std::lock_guard lock(mutex);
        picture = std::move(next);
        if (!display || repaintPosted)
            return;
        repaintPosted = true;
        QMetaObject::invokeMethod(
            display,
            [self] {
                PreviewDisplay* target = nullptr;
                {
                    std::lock_guard relock(self->mutex);
                    self->repaintPosted = false;
                    target = self->display;
                }
                if (target)
                    target->update();
            },
            Qt::QueuedConnection);
    }
};

PreviewDisplay::PreviewDisplay(QWidget* parent)
    : QFrame(parent)
    , latest_(std::make_shared<LatestPicture>())
{
    latest_->display = this;
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PreviewDisplay::~PreviewDisplay()
{
    std::lock_guard lock(latest_->mutex);
    latest_->display = nullptr;
}

std::function<void(engine::PlayerPicture)> PreviewDisplay::Presenter() const
{
    return [latest = latest_](engine::PlayerPicture picture) { latest->store(std::move(picture), latest); };
}

void PreviewDisplay::Erase()
{
    {
        std::lock_guard lock(latest_->mutex);
        latest_->picture.reset();
    }
    repaint();
}

engine::PlayerPicture PreviewDisplay::Latest() const
{
    std::lock_guard lock(latest_->mutex);
    return latest_->picture;
}

void PreviewDisplay::paintEvent(QPaintEvent* event)
{
    // The frame's own border first; the picture goes inside it.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.fillRect(area, Qt::black);
    const engine::PlayerPicture picture = Latest();
    if (!picture || picture->empty())
        return;
    // The bitmap's rows run bottom to top; drawing through a flipped
    // transform spares a copy.
    const QImage rows(picture->data(), picture->width(), picture->height(), picture->stride(), QImage::Format_BGR888);
    const QSize fitted = rows.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target(
        area.topLeft() + QPoint((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(target.left(), target.top() + target.height());
    painter.scale(1.0, -1.0);
    painter.drawImage(QRect(0, 0, target.width(), target.height()), rows);
}

} // namespace tessaly::preview
