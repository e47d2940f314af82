#pragma once
// The chooser's sprite: a profile picture that unfolds from its centre line
// when its page is shown and grows by five pixels a side under the pointer.

#include "TSprite.h"

#include <QString>

class TPlayer : public TSprite {
public:
    // Starts as a zero-width line at the picture's horizontal centre, growing
    // at once.
    TPlayer(QImage picture, int x, int y, int profileIndex, QString name);

    // Pixels a side by which the hovered picture is enlarged.
    static constexpr int kHoverGrowth = 5;
    // Pixels a side the picture widens per tick while growing.
    static constexpr int kGrowStep = 2;

    void Move() override;
    void Kill() override { Dead = true; }
    // Hovered only strictly inside the home rectangle: a pointer on its
    // border, or on the enlarged margin around it, does not hover.
    void MouseAt(int mx, int my) override;

    // Back to the centre line, waiting delayTicks ticks before growing.
    void StartGrowing(int delayTicks);
    SpriteRect CentreLine() const;
    SpriteRect Home() const { return { X, Y, X + W, Y + H }; }

    bool Growing = true;
    // Negative while waiting; counts up to 0, then the growth starts.
    int Delay = 0;
    int ProfileIndex = -1;
    bool Hovered = false;
    QString Name;
    // The words painted under the picture.
    QString Caption;

protected:
    bool DrawsEnlarged() const override { return Hovered; }
};
