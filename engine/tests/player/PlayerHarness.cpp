/*
 * Connects a player component to a posted-event loop and records what it reports, so that a test
 * can wait for something and then check it. Position and state events go into one list in order of
 * arrival, and each also re-evaluates the condition runUntil is waiting on. Pictures come
 * separately, through the window's present callback, and are kept under a mutex. Clips are
 * generated once and shared by name.
 */
#include "PlayerHarness.h"

#include "MediaFixtures.h"
#include "tessaly/engine/EngineApi.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

namespace tessaly::engine::player_tests {

PlayerHarness::PlayerHarness()
    : player_(std::make_unique<TFFPlayer>())
{
    // Tests never need a sound card: SDL's dummy driver takes the samples
    // at the real rate.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    player_->UsePlayerFactory(TessalyEngineApi()->createPlayer);
    player_->SetEventDispatcher(loop_.Dispatcher());
    player_->OnFileOpen = [this](std::int64_t duration, int width, int height, int&, int&) {
        ++fileOpenCalls;
        openedDurationUs = duration;
        openedWidth = width;
        openedHeight = height;
    };
    // The event is recorded before the condition runs, so the condition already sees the event
    // that triggered it.
    const auto seen = [this](SeenEvent event) {
        events_.push_back(event);
        if (condition_)
            conditionMet_ = condition_();
    };
    player_->OnPosition = [seen](std::int64_t pts) { seen(PositionSeen { pts }); };
    player_->OnState = [seen](TPlayState state) { seen(state); };
}

PlayerHarness::~PlayerHarness()
{
    // The player goes while the loop, the event list and the picture mutex used by its callbacks
    // still exist.
    player_.reset();
}

bool PlayerHarness::open(const std::filesystem::path& file, bool startPaused, int boxWidth, int boxHeight)
{
    TPlayerWindow window;
    window.clientWidth = boxWidth;
    window.clientHeight = boxHeight;
    // The count rises after the picture is stored, so a caller that sees a new count gets that
    // picture or a later one from lastPicture().
    window.present = [this](PlayerPicture picture) {
        std::lock_guard lock(pictureMutex_);
        lastPicture_ = std::move(picture);
        ++pictures_;
    };
    return player_->Open(file.string(), window, startPaused);
}

bool PlayerHarness::runUntil(const std::function<bool()>& condition, std::chrono::seconds limit)
{
    condition_ = condition;
    // Tried once before the loop runs, for a condition that earlier events already satisfied.
    conditionMet_ = condition();
    const bool met = loop_.RunUntil(conditionMet_, limit);
    // Conditions may capture the caller's locals by reference; one left here would be called by
    // later events after those locals are gone.
    condition_ = nullptr;
    return met;
}

bool PlayerHarness::runUntilState(TPlayState state, std::chrono::seconds limit)
{
    // Searches everything since the last clearEvents(), so an earlier occurrence of the state
    // counts too.
    return runUntil(
        [this, state] {
            const std::vector<TPlayState> seen = states();
            return std::find(seen.begin(), seen.end(), state) != seen.end();
        },
        limit);
}

std::vector<TPlayState> PlayerHarness::states() const
{
    std::vector<TPlayState> states;
    for (const SeenEvent& event : events_) {
        if (const auto* state = std::get_if<TPlayState>(&event))
            states.push_back(*state);
    }
    return states;
}

std::vector<std::int64_t> PlayerHarness::positions() const
{
    std::vector<std::int64_t> positions;
    for (const SeenEvent& event : events_) {
        if (const auto* position = std::get_if<PositionSeen>(&event))
            positions.push_back(position->ptsUs);
    }
    return positions;
}

PlayerPicture PlayerHarness::lastPicture() const
{
    std::lock_guard lock(pictureMutex_);
    return lastPicture_;
}

std::filesystem::path playerClip(const std::string& name)
{
    static const std::filesystem::path folder = testing::freshTestFolder("player-clips");
    static std::map<std::string, std::filesystem::path> written;
    if (auto found = written.find(name); found != written.end())
        return found->second;
    testing::FixtureSpec spec;
    if (name == "long") {
        spec = testing::standardFixture("mp4");
        spec.name = "long";
        spec.durationSeconds = 6.0;
    } else {
        spec = testing::standardFixture(name);
    }
    const std::filesystem::path file = folder / (spec.name + spec.extension);
    std::string error;
    // Only a clip that was written enters the map; after a failure the next call tries again.
    if (!testing::writeFixture(spec, file, error))
        throw std::runtime_error("clip " + name + ": " + error);
    written[name] = file;
    return file;
}

} // namespace tessaly::engine::player_tests
