/*
 * Steps a page and compares a copy of its sprites' motion state from before with one from after.
 */
#include "PageAnimation.h"

#include <vector>

namespace {

// What a step can change on a sprite.
struct SpriteMotion {
    SpriteRect Dest;
    bool Growing = false;
    int Delay = 0;
    bool operator==(const SpriteMotion&) const = default;
};

std::vector<SpriteMotion> MotionOf(const TSpriteEngine& engine)
{
    std::vector<SpriteMotion> motion;
    for (const auto& sprite : engine.List().items())
        motion.push_back({ sprite->Dest, sprite->Growing, sprite->Delay });
    return motion;
}

} // namespace

bool StepPage(TSpriteEngine& engine)
{
    // Copied by value before the step; a view of the live sprites would find no difference
    // afterwards.
    const std::vector<SpriteMotion> before = MotionOf(engine);
    engine.Step();
    return MotionOf(engine) != before;
}
