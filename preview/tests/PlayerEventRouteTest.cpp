// The player's events reach the main view, or a window that borrows the
// player for as long as it holds it, and nobody once detached.

#include "PlayerEventRoute.h"

#include "ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tessaly;

// Turning events into text in arrival order lets one vector comparison check which events came,
// with what values and in what sequence.
class RecordingView : public preview::PlayerEventTarget {
public:
    void FFPlayerFileOpen(std::int64_t ADuration, int, int, int&, int&) override
    {
        seen.push_back("open " + std::to_string(ADuration));
    }
    void FFPlayerPosition(std::int64_t APTS) override { seen.push_back("position " + std::to_string(APTS)); }
    void FFPlayerState(engine::TPlayState APlayState) override
    {
        seen.push_back("state " + std::to_string(APlayState));
    }
    std::vector<std::string> seen;
};

TEST(PlayerEventRoute, EventsGoToTheMainViewOrTheBorrowerAndStopAtDetach)
{
    engine::TFFPlayer player;
    std::vector<engine::EngineCallback> queued;
    // Callbacks handed to the dispatcher wait in queued until runQueued calls them, so the test
    // chooses the moment of delivery.
    player.SetEventDispatcher([&](engine::EngineCallback callback) { queued.push_back(std::move(callback)); });
    tessaly::testing::ScriptedPlayer* fake = nullptr;
    player.UsePlayerFactory([&](engine::PlayerCallbacks callbacks) {
        auto scripted = std::make_unique<tessaly::testing::ScriptedPlayer>(std::move(callbacks));
        // The pointer is taken before the return gives the object away; fake owns nothing and
        // stays null until the factory has run.
        fake = scripted.get();
        return scripted;
    });
    const auto runQueued = [&] {
        // The exchange empties queued before the loop starts, so a callback that queues another
        // one does not grow the vector being iterated.
        for (auto& callback : std::exchange(queued, {}))
            callback();
    };

    RecordingView mainView;
    RecordingView clipView;
    preview::PlayerEventRoute route(player, mainView);
    ASSERT_TRUE(player.Open("/clips/a.mp4", {}, false));
    runQueued();
    {
        // The borrowing lasts as long as this object, so the queue is run before the block ends.
        const auto borrowed = route.Borrow(clipView);
        fake->PlayTo(1'000);
        runQueued();
    }
    fake->PlayTo(2'000);
    runQueued();
    route.Detach();
    fake->PlayTo(3'000);
    runQueued();

    // Position 3000 is in neither list because it was played after Detach.
    EXPECT_EQ(mainView.seen, (std::vector<std::string> { "open 10000000", "state 0", "position 2000" }));
    EXPECT_EQ(clipView.seen, (std::vector<std::string> { "position 1000" }));
}

} // namespace
