/*
 * Animates a picture by recomputing Dest from its home rectangle on each Move: it widens from the
 * centre line first, then follows Hovered. MouseAt just sets that flag, so the enlargement appears
 * at the next Move.
 */
#include "TPlayer.h"

TPlayer::TPlayer(QImage picture, int x, int y, int profileIndex, QString name)
    : TSprite(std::move(picture), x, y)
    , ProfileIndex(profileIndex)
    , Name(std::move(name))
{
    Dest = CentreLine();
}

SpriteRect TPlayer::CentreLine() const
{
    const int centre = X + W / 2;
    return { centre, Y, centre, Y + H };
}

void TPlayer::StartGrowing(int delayTicks)
{
    Dest = CentreLine();
    Growing = true;
    Delay = -delayTicks;
}

void TPlayer::Move()
{
    if (Growing && Delay == 0) {
        if (Dest.Left > X)
            Dest.Left -= kGrowStep;
        if (Dest.Right < X + W)
            Dest.Right += kGrowStep;
        // Setting both edges evens out odd widths: with X 0 and W 101 both start at 50, and after
        // 25 ticks Right is still 100.
        if (Dest.Left <= X) {
            Growing = false;
            Dest.Left = X;
            Dest.Right = X + W;
        }
    }
    if (!Growing) {
        const int margin = Hovered ? kHoverGrowth : 0;
        Dest = { X - margin, Y - margin, X + W + margin, Y + H + margin };
    }
    if (Delay < 0)
        ++Delay;
}

void TPlayer::MouseAt(int mx, int my)
{
    Hovered = X < mx && mx < X + W && Y < my && my < Y + H;
}
