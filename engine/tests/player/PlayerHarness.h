#pragma once
// The engine's player driven the way the program drives it: through the
// player component, its events queued to a posted-event loop that stands
// in for the main thread, and a window that keeps the pictures.

#include "PostedEventLoop.h"
#include "TFFPlayer.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace tessaly::engine::player_tests {

struct PositionSeen {
    std::int64_t ptsUs;
};
using SeenEvent = std::variant<PositionSeen, TPlayState>;

class PlayerHarness {
public:
    PlayerHarness();
    ~PlayerHarness();

    bool open(const std::filesystem::path& file, bool startPaused, int boxWidth = 160, int boxHeight = 120);
    // Runs queued events until the condition holds; false when no event
    // came for the limit before that.
    bool runUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(20));
    bool runUntilState(TPlayState state, std::chrono::seconds limit = std::chrono::seconds(20));

    std::vector<TPlayState> states() const;
    std::vector<std::int64_t> positions() const;
    std::size_t eventCount() const { return events_.size(); }
    int picturesPresented() const { return pictures_; }
    PlayerPicture lastPicture() const;
    void clearEvents() { events_.clear(); }

    TFFPlayer& player() { return *player_; }
    std::int64_t openedDurationUs = 0;
    int openedWidth = 0;
    int openedHeight = 0;
    int fileOpenCalls = 0;

private:
    PostedEventLoop loop_;
    std::vector<SeenEvent> events_;
    std::function<bool()> condition_;
    bool conditionMet_ = false;
    std::atomic<int> pictures_ { 0 };
    mutable std::mutex pictureMutex_;
    PlayerPicture lastPicture_;
    std::unique_ptr<TFFPlayer> player_;
};

// Test clips, generated on first use into the test folder: "mp4" (2 s
// 320x240 H.264 + AAC), "video-only", "audio-only" of the standard
// fixtures, and "long" (6 s 320x240 H.264 + AAC, a key frame every 12 pictures).
std::filesystem::path playerClip(const std::string& name);

} // namespace tessaly::engine::player_tests
