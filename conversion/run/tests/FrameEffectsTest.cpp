// The frame hook works from the rows' effect settings as they were when the
// batch was queued, and only on the frames of tasks with effects on.

#include "FrameEffects.h"

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

// An output's position in the queue result is the engine's task number, and its OwnerTag is the id
// of the row it came from. Here engine task 1 leads to row 7, the one row with EffectOn, so its
// frame alone may change.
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
    // Returns null for id 99, so building the effects has to cope with an output that has no row.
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
    // -1 and 3 lie outside the three outputs, and Apply must leave their frames as they are.
    for (int task : { -1, 0, 1, 2, 3 }) {
        engine::Bitmap24 frame = grey;
        engine::THookInfo info { task, &frame, 0 };
        effects.Apply(info, environment);
        EXPECT_EQ(frame != grey, task == 1) << "engine task " << task;
    }
    // Task 1 has effects on, so this call would reach for the picture. Returning without touching
    // the null frame is all that is checked.
    engine::THookInfo noFrame { 1, nullptr, 0 };
    effects.Apply(noFrame, environment);
}

// TCropEdges lists left, right, top, bottom, while the expected area lists left, top, right,
// bottom: { 100, 1500, 40, 1000 } becomes { 100, 40, 1500, 1000 }. Edges beyond the 1920 by 1080
// picture are held to it, so -5 becomes 0 and 4000 becomes 1920, and a crop of no width counts as
// no crop.
TEST(BatchFrameEffects, RegionIsTakenFromThePartOfTheSourceTheFramesShow)
{
    struct Case {
        const char* name;
        bool cropOn;
        TCropEdges crop; // Left, Right, Top, Bottom
        tools::PixelRect sourceArea;
    };
    const Case cases[] = {
        { "whole picture", false, { 10, 20, 10, 20 }, { 0, 0, 1920, 1080 } },
        { "cropped", true, { 100, 1500, 40, 1000 }, { 100, 40, 1500, 1000 } },
        { "crop held to the picture", true, { -5, 4000, 0, 1080 }, { 0, 0, 1920, 1080 } },
        { "crop without area", true, { 300, 300, 0, 1080 }, { 0, 0, 1920, 1080 } },
    };
    for (const Case& c : cases) {
        TTree task;
        task.SourceWidth = 1920;
        task.SourceHeight = 1080;
        task.CropOn = c.cropOn;
        task.CropEdge = c.crop;
        task.EffectRect = { 0, 0, 960, 1080 };
        const tools::EffectSettings settings = run::EffectSettingsOf(task);
        EXPECT_EQ(settings.SourceArea, c.sourceArea) << c.name;
        // The effect's own rectangle passes through unchanged, whatever the crop.
        EXPECT_EQ(settings.EffectRect, (tools::PixelRect { 0, 0, 960, 1080 })) << c.name;
    }
    TTree audioOnly;
    audioOnly.SourceWidth = -1;
    EXPECT_EQ(run::EffectSettingsOf(audioOnly).SourceArea, tools::PixelRect {});
}

} // namespace
