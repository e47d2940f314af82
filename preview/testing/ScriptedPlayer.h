#pragma once
// A player for tests of the program's side: it plays nothing, answers the
// operations as the engine's player does (the events it raises, clamping,
// the paused flag) and records every call, and the test raises the events
// of playback itself (positions, pictures, the end). Deterministic: every
// event is raised on the calling thread, and the program's component queues
// it to the main thread as it does the engine's.

#include "tessaly/engine/Player.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tessaly::testing {

class ScriptedPlayer : public engine::Player {
public:
    explicit ScriptedPlayer(engine::PlayerCallbacks callbacks)
        : callbacks_(std::move(callbacks))
    {
    }

    // What every file opened reports.
    std::int64_t durationUs = 10'000'000;
    int frameWidth = 64;
    int frameHeight = 48;
    // The colour (blue, green, red) of every picture.
    std::uint8_t frameColour[3] = { 40, 80, 160 };
    // Paths open() refuses.
    std::set<std::string> unplayable;
    // The calls of the program, in order: "open <path>", "stop wait",
    // "stop", "pause", "resume", "seek <us>".
    std::vector<std::string> calls;
    // The output size the last open asked for.
    int openedScreenWidth = 0;
    int openedScreenHeight = 0;

    // Playback reached ptsUs: a picture of the output size is presented,
    // then the position is reported.
    void PlayTo(std::int64_t ptsUs)
    {
        position_ = ptsUs;
        if (callbacks_.picture)
            callbacks_.picture(Picture(openedScreenWidth, openedScreenHeight));
        callbacks_.position(ptsUs);
    }
    void Raise(engine::TPlayState state) { callbacks_.state(state); }

    std::size_t Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

    bool open(const engine::PlayerOpenRequest& request, std::string& errorText) override
    {
        stop(true);
        calls.push_back("open " + request.path);
        if (unplayable.contains(request.path)) {
            errorText = "no stream that can be played";
            return false;
        }
        open_ = true;
        paused_ = request.startPaused;
        fileName_ = request.path;
        position_ = 0;
        openedScreenWidth = request.screenWidth;
        openedScreenHeight = request.screenHeight;
        int screenWidth = request.screenWidth;
        int screenHeight = request.screenHeight;
        callbacks_.fileOpen({ durationUs, frameWidth, frameHeight }, screenWidth, screenHeight);
        callbacks_.state(engine::psPlay);
        return true;
    }
    void stop(bool wait) override
    {
        if (!open_)
            return;
        calls.push_back(wait ? "stop wait" : "stop");
        open_ = false;
        callbacks_.state(engine::psStop);
    }
    void pause() override
    {
        calls.push_back("pause");
        if (!open_ || paused_)
            return;
        paused_ = true;
        callbacks_.state(engine::psPause);
    }
    void resume() override
    {
        calls.push_back("resume");
        if (!open_ || !paused_)
            return;
        paused_ = false;
        callbacks_.state(engine::psResume);
    }
    void seek(std::int64_t positionUs) override
    {
        calls.push_back("seek " + std::to_string(positionUs));
        if (open_)
            PlayTo(std::clamp<std::int64_t>(positionUs, 0, durationUs));
    }
    bool currentFrame(engine::Bitmap24& target) override
    {
        if (!open_) {
            target.resize(0, 0);
            return false;
        }
        target = *Picture(frameWidth, frameHeight);
        return true;
    }
    bool paused() const override { return !open_ || paused_; }
    int videoStreamIndex() const override { return open_ ? 0 : -1; }
    int audioStreamIndex() const override { return open_ ? 1 : -1; }
    std::string fileName() const override { return fileName_; }
    std::int64_t position() const override { return position_; }
    void setAudioVolume(int volume) override { volume_ = volume; }
    int audioVolume() const override { return volume_; }
    void setMute(bool mute) override { mute_ = mute; }
    bool mute() const override { return mute_; }

private:
    engine::PlayerPicture Picture(int width, int height) const
    {
        auto picture = std::make_shared<engine::Bitmap24>(width, height);
        for (int y = 0; y < picture->height(); ++y) {
            std::uint8_t* row = picture->storageRow(y);
            for (int x = 0; x < picture->width(); ++x)
                std::copy(frameColour, frameColour + 3, row + 3 * x);
        }
        return picture;
    }

    engine::PlayerCallbacks callbacks_;
    bool open_ = false;
    bool paused_ = false;
    std::string fileName_;
    std::int64_t position_ = 0;
    int volume_ = 128;
    bool mute_ = false;
};

} // namespace tessaly::testing
