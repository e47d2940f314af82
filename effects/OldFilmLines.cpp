#include "OldFilmLines.h"

#include <cmath>

namespace tessaly::tools {

int TOLDLine::DrawColumn(int width) const
{
    // The default rounding mode rounds halves to even.
    const double column = std::nearbyint(X);
    return column >= 0.0 && column < width ? static_cast<int>(column) : -1;
}

void TOLDLine::Draw(Bitmap24& bitmap)
{
    if (const int column = DrawColumn(bitmap.width()); column >= 0) {
        const int offset = column * 3;
        const auto blue = static_cast<std::uint8_t>(Color >> 16);
        const auto green = static_cast<std::uint8_t>(Color >> 8);
        const auto red = static_cast<std::uint8_t>(Color);
        for (int row = 0; row < bitmap.height(); ++row) {
            std::uint8_t* pixel = bitmap.storageRow(row) + offset;
            pixel[0] = blue;
            pixel[1] = green;
            pixel[2] = red;
        }
    }
    X += Drift;
    --Life;
    if (Life <= 0)
        Dead = true;
}

TOLDLine MakeOldFilmLine(int width, RandomSource& random)
{
    const int life = random.Random(90) + 10;
    const int drift = random.Random(10);
    const int column = random.Random(width);
    return TOLDLine {
        .X = static_cast<double>(column), .Drift = (drift - 5) / 5.0, .Life = life, .Color = 0, .Dead = false
    };
}

void RebuildOldFilmLines(OldFilmLineList& lines, int oldFilm, int width, RandomSource& random)
{
    lines.ReleaseAll();
    for (int i = 0; i < oldFilm / 5 + 1; ++i)
        lines.Append(MakeOldFilmLine(width, random));
}

void DrawOldFilmLines(OldFilmLineList& lines, Bitmap24& bitmap, RandomSource& random)
{
    // Replacing a dead line keeps the count, and its replacement goes to the
    // end, so as many steps as lines at the start reach every old line once.
    const std::size_t steps = lines.size();
    std::size_t index = 0;
    for (std::size_t step = 0; step < steps; ++step) {
        lines[index].Draw(bitmap);
        if (lines[index].Dead) {
            lines.Release(index);
            lines.Append(MakeOldFilmLine(bitmap.width(), random));
        } else {
            ++index;
        }
    }
}

} // namespace tessaly::tools
