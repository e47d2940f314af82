#pragma once
// The base sprite of the chooser's pictures: a picture with a home position
// and the rectangle it is drawn into now. Sprites draw on an off-screen
// image shared by every engine of the chooser, which the caller copies to
// the screen once per tick.

#include "tessaly/common/PixelRect.h"

#include <QImage>

class QPainter;
class TSpriteEngine;
class TSpriteList;

// Edges as the painting code counts them.
using SpriteRect = tessaly::PixelRect;

class TSprite {
public:
    // Takes the picture; W and H come from its size.
    TSprite(QImage picture, int x, int y);
    virtual ~TSprite() = default;
    TSprite(const TSprite&) = delete;
    TSprite& operator=(const TSprite&) = delete;

    // Draws the picture into Dest through a painter open on the target: an
    // enlarged sprite is scaled smoothly, any other is stretch-copied, which
    // squeezes it sideways while it grows.
    virtual void Draw(QPainter& onTarget) const;
    // One animation tick.
    virtual void Move() { }
    // Marks the sprite for removal at the engine's next Step.
    virtual void Kill() { }
    // Updates the hover state for a pointer at (mx, my).
    virtual void MouseAt(int mx, int my)
    {
        (void)mx;
        (void)my;
    }

    // Set by TSpriteEngine::Add.
    void AttachTo(TSpriteEngine* owner, TSpriteList* ownerList, QImage* targetImage);
    void SetTarget(QImage* targetImage) { target = targetImage; }
    QImage* Target() const { return target; }
    TSpriteEngine* Engine() const { return engine; }
    TSpriteList* List() const { return list; }
    const QImage& Picture() const { return picture; }

    SpriteRect Dest;
    bool Dead = false;
    SpriteRect Source;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;

protected:
    // Whether Draw scales the picture smoothly instead of stretch-copying it.
    virtual bool DrawsEnlarged() const { return false; }

private:
    TSpriteEngine* engine = nullptr;
    TSpriteList* list = nullptr;
    QImage* target = nullptr;
    QImage picture;
};
