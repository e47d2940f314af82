#pragma once
// A rectangle in whole pixels, with edges as painting code counts them:
// Right and Bottom lie one past the last pixel, so an empty rectangle has
// Left == Right.

namespace tessaly {

struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const PixelRect&) const = default;
};

} // namespace tessaly
