#include "TSprite.h"

#include <QPainter>

TSprite::TSprite(QImage picture_, int x, int y)
    : X(x)
    , Y(y)
    , W(qRound(picture_.width() / picture_.devicePixelRatio()))
    , H(qRound(picture_.height() / picture_.devicePixelRatio()))
    , picture(std::move(picture_))
{
    // In the picture's own pixels: twice W x H for a picture drawn for a
    // screen scaled by 2.
    Source = { 0, 0, picture.width(), picture.height() };
    Dest = { X, Y, X + W, Y + H };
}

void TSprite::AttachTo(TSpriteEngine* owner, TSpriteList* ownerList, QImage* targetImage)
{
    engine = owner;
    list = ownerList;
    target = targetImage;
}

void TSprite::Draw(QPainter& onTarget) const
{
    if (Dest.Width() <= 0 || Dest.Height() <= 0 || picture.isNull())
        return;
    if (DrawsEnlarged()) {
        // Only the one sprite under the pointer pays for the smooth scaling.
        const qreal ratio = picture.devicePixelRatio();
        QImage enlarged = picture.scaled(qRound(Dest.Width() * ratio), qRound(Dest.Height() * ratio),
            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        enlarged.setDevicePixelRatio(ratio);
        onTarget.drawImage(QPoint(Dest.Left, Dest.Top), enlarged);
        return;
    }
    const bool smooth = onTarget.testRenderHint(QPainter::SmoothPixmapTransform);
    onTarget.setRenderHint(QPainter::SmoothPixmapTransform, false);
    onTarget.drawImage(QRect(Dest.Left, Dest.Top, Dest.Width(), Dest.Height()), picture,
        QRect(Source.Left, Source.Top, Source.Width(), Source.Height()));
    onTarget.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}
