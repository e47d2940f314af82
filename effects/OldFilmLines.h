#pragma once
// The drifting scratch lines of the Old Film effect. One list lives as long
// as the program (the main window holds it): the effect window refills it
// when the Old Film amount changes, and every frame of the preview and of a
// conversion draws and ages its lines, so they keep their state from frame
// to frame and from task to task.

#include "RandomSource.h"

#include <tessaly/engine/Bitmap24.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessaly::tools {

using Bitmap24 = engine::Bitmap24;

struct TOLDLine {
    double X = 0.0; // column in pixels of the region
    double Drift = 0.0; // added to X after each frame
    std::int32_t Life = 0; // frames left
    std::uint32_t Color = 0; // 0x00BBGGRR; lines are black
    bool Dead = false; // set once Life reaches 0

    // Draws a one-pixel vertical line over the full height at the column of
    // DrawColumn, then moves the line by Drift and takes one frame off its
    // life.
    void Draw(Bitmap24& bitmap);

    // round(X), halves to even; -1 when that column lies outside the width.
    int DrawColumn(int width) const;

    bool operator==(const TOLDLine&) const = default;
};

// A new line for a region of the given width: life 10..99 frames, drift
// -1.0..0.8 pixels per frame in steps of 0.2, at a random column. Draws
// Random(90), Random(10) and Random(width) in this order.
TOLDLine MakeOldFilmLine(int width, RandomSource& random);

class OldFilmLineList {
public:
    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    TOLDLine& operator[](std::size_t index) { return lines_[index]; }
    const TOLDLine& operator[](std::size_t index) const { return lines_[index]; }

    void Append(const TOLDLine& line) { lines_.push_back(line); }
    // Frees the line at index; the lines after it move up by one.
    void Release(std::size_t index) { lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index)); }
    void ReleaseAll() { lines_.clear(); }

private:
    std::vector<TOLDLine> lines_;
};

// What the effect window does when the Old Film amount changes: every line
// released, then oldFilm / 5 + 1 new lines for the selection's width.
void RebuildOldFilmLines(OldFilmLineList& lines, int oldFilm, int width, RandomSource& random);

// Draws every line of the list once on the bitmap, in list order. A line
// that dies is released and a new line for the bitmap's width is appended;
// it is drawn from the next frame on.
void DrawOldFilmLines(OldFilmLineList& lines, Bitmap24& bitmap, RandomSource& random);

} // namespace tessaly::tools
