// The frame hook works from the rows' effect settings as they were when the
// batch was queued, and only on the frames of tasks with effects on.

#include "FrameEffects.h"

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

TEST(BatchFrameEffects, OnlyTheFramesOfTasksWithEffectsChange)
{
    std::vector<TTree> rows(2);
    rows[0].TaskId = 7;
    rows[0].EffectOn = true;
    rows[0].EffectWholeFrame = true;
    rows[0].Brightness = 40;
    rows[1].TaskId = 8;
    rows[1].Brightness = 40; // amounts without EffectOn do nothing
    run::QueueResult queued;
    queued.outputs.resize(3);
    queued.outputs[0].OwnerTag = 8;
    queued.outputs[1].OwnerTag = 7;
    queued.outputs[2].OwnerTag = 99; // its row was removed
    const auto find = [&rows](std::int32_t id) -> TTree* {
        for (TTree& row : rows)
            if (row.TaskId == id)
                return &row;
        return nullptr;
    };
    run::BatchFrameEffects effects(queued, find);
    EXPECT_TRUE(effects.Any());
    EXPECT_FALSE(effects.AnyOldFilm());
    // Later changes to the row do not reach a running batch.
    rows[0].Brightness = 0;

    tools::OldFilmLineList lines;
    tools::FastRandom random(1);
    tools::EffectEnvironment environment { lines, random, nullptr, {} };
    const engine::Bitmap24 grey = [] {
        engine::Bitmap24 picture(4, 2);
        std::fill(picture.data(), picture.data() + picture.byteSize(), 100);
        return picture;
    }();
    for (int task : { -1, 0, 1, 2, 3 }) {
        engine::Bitmap24 frame = grey;
        engine::THookInfo info { task, &frame, 0 };
        effects.Apply(info, environment);
        EXPECT_EQ(frame != grey, task == 1) << "engine task " << task;
    }
    engine::THookInfo noFrame { 1, nullptr, 0 };
    effects.Apply(noFrame, environment);
}

} // namespace
