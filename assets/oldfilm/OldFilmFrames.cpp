/*
 * Paints one frame of the overlay as a grid of light factors and turns it into tinted RGB bytes.
 * renderOldFilmFrame starts from full light, and the vignette, flicker, grain and dust each
 * multiply the same Frame, so overlapping marks darken further. One generator seeded from the
 * frame index feeds the jitter, grain and dust in turn, so an added or moved draw changes what
 * follows it.
 */
#include "OldFilmFrames.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tessaly::assets {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The paper white of old prints.
constexpr double kTint[3] = { 1.0, 0.975, 0.93 };

class Frame {
public:
    explicit Frame(const OldFilmClipSize& size)
        : width_(size.width)
        , height_(size.height)
        , light_(static_cast<std::size_t>(size.width * size.height), 1.0)
    {
    }

    // Ignores points outside the picture, which lets speck draw over the edges without clipping
    // first.
    void multiply(int x, int y, double factor)
    {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            light_[static_cast<std::size_t>(y * width_ + x)] *= factor;
    }

    // A soft round speck of the given darkness (0 none, 1 black).
    void speck(double cx, double cy, double radius, double darkness)
    {
        const int reach = static_cast<int>(std::ceil(radius + 1));
        for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y) {
            for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                // Falls from 1 to 0 over one pixel around the rim: with radius 2, a pixel centre
                // 1.5 away is fully covered, one 2.2 away 0.3, one 2.5 away not at all.
                const double cover = std::clamp(radius + 0.5 - d, 0.0, 1.0);
                multiply(x, y, 1.0 - darkness * cover);
            }
        }
    }

    std::vector<std::uint8_t> toRgb() const
    {
        // Full light comes out as 255, 249, 237 through the tint.
        std::vector<std::uint8_t> rgb(light_.size() * 3);
        for (std::size_t i = 0; i < light_.size(); ++i) {
            for (int c = 0; c < 3; ++c)
                rgb[i * 3 + static_cast<std::size_t>(c)]
                    = static_cast<std::uint8_t>(std::lround(std::clamp(light_[i] * kTint[c], 0.0, 1.0) * 255.0));
        }
        return rgb;
    }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    std::vector<double> light_;
};

void addVignetteAndFlicker(Frame& frame, double flicker)
{
    const double cx = frame.width() / 2.0;
    const double cy = frame.height() / 2.0;
    // Distance from centre to corner, so r stays just under 1 and the corners keep about 0.68 of
    // the light.
    const double reach = std::hypot(cx, cy);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / reach;
            frame.multiply(x, y, flicker * (1.0 - 0.32 * std::pow(r, 2.4)));
        }
    }
}

void addGrain(Frame& frame, std::mt19937& random)
{
    // The sign is dropped below, so grain darkens; a deviation of 0.035 either way leaves 0.965 of
    // the light.
    std::normal_distribution<double> grain(0.0, 0.035);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            frame.multiply(x, y, std::clamp(1.0 - std::abs(grain(random)), 0.0, 1.0));
    }
}

void addDust(Frame& frame, std::mt19937& random)
{
    std::uniform_real_distribution<double> across(0.0, frame.width());
    std::uniform_real_distribution<double> down(0.0, frame.height());
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The draw is below 1, so this gives 4 to 13 specks.
    const int specks = 4 + static_cast<int>(unit(random) * 10);
    for (int i = 0; i < specks; ++i)
        frame.speck(across(random), down(random), 0.4 + unit(random) * 1.6, 0.35 + unit(random) * 0.5);
    // Now and then a hair caught in the gate: a short curved dark thread.
    if (unit(random) < 0.3) {
        double x = across(random);
        double y = down(random);
        double heading = unit(random) * 2 * kPi;
        const int length = 12 + static_cast<int>(unit(random) * 30);
        for (int step = 0; step < length; ++step) {
            frame.speck(x, y, 0.45, 0.55);
            // Turns at most a quarter radian per one-pixel step, which bends the thread without
            // sharp kinks.
            heading += (unit(random) - 0.5) * 0.5;
            x += std::cos(heading);
            y += std::sin(heading);
        }
    }
}

} // namespace

std::vector<std::uint8_t> renderOldFilmFrame(int frameIndex, const OldFilmClipSize& size)
{
    std::mt19937 random(0x5eed0000u + static_cast<unsigned>(frameIndex));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Two slow waves with whole cycles over the clip plus a random jitter.
    const double phase = 2 * kPi * frameIndex / size.frameCount;
    // Stays between 0.908 and 0.992, so flicker alone doesn't push the light above 1.
    const double flicker
        = 0.95 + 0.02 * std::sin(3 * phase) + 0.012 * std::sin(7 * phase) + 0.02 * (unit(random) - 0.5);

    Frame frame(size);
    addVignetteAndFlicker(frame, flicker);
    addGrain(frame, random);
    addDust(frame, random);
    return frame.toRgb();
}

} // namespace tessaly::assets
