/*
 * Paints a picture into whatever Dest holds at the moment, so a subclass animates by changing Dest
 * alone. The engine, list and target pointers are borrowed, and Draw uses the painter it is given.
 */
#include "TSprite.h"

#include <QPainter>

// The size is read before the picture is moved away because W and H are declared before picture;
// keep that order.
TSprite::TSprite(QImage picture_, int x, int y)
    : X(x)
    , Y(y)
    , W(picture_.width())
    , H(picture_.height())
    , picture(std::move(picture_))
{
    Source = { 0, 0, W, H };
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
        onTarget.drawImage(QPoint(Dest.Left, Dest.Top),
            picture.scaled(Dest.Width(), Dest.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return;
    }
    // The painter is shared between sprites, so its hint is put back afterwards.
    const bool smooth = onTarget.testRenderHint(QPainter::SmoothPixmapTransform);
    onTarget.setRenderHint(QPainter::SmoothPixmapTransform, false);
    onTarget.drawImage(QRect(Dest.Left, Dest.Top, Dest.Width(), Dest.Height()), picture,
        QRect(Source.Left, Source.Top, Source.Width(), Source.Height()));
    onTarget.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}
