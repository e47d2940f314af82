#pragma once
// The engine's Player: one playback session at a time, the volume and mute
// kept across them, the last shown picture converted on request.

#include "AudioMixer.h"
#include "PlaybackSession.h"
#include "Presenter.h"
#include "av/FrameBitmapConverter.h"
#include "tessaly/engine/Player.h"

#include <memory>
#include <string>

namespace tessaly::engine::player {

class MediaPlayer final : public Player {
public:
    explicit MediaPlayer(PlayerCallbacks callbacks, PresentationObserver observer = {});
    ~MediaPlayer() override;
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    bool open(const PlayerOpenRequest& request, std::string& errorText) override;
    void stop(bool wait) override;
    void pause() override;
    void resume() override;
    void seek(std::int64_t positionUs) override;

    bool currentFrame(Bitmap24& target) override;
    bool paused() const override;
    int videoStreamIndex() const override;
    int audioStreamIndex() const override;
    std::string fileName() const override { return fileName_; }
    std::int64_t position() const override;

    void setAudioVolume(int volume) override;
    int audioVolume() const override { return level_.volume; }
    void setMute(bool mute) override { level_.mute = mute; }
    bool mute() const override { return level_.mute; }

private:
    // A session that is open and not stopping.
    PlaybackSession* playing() const;

    PlayerCallbacks callbacks_;
    PresentationObserver observer_;
    AudioLevel level_;
    std::string fileName_;
    av::FrameBitmapConverter converter_;
    // Declared last: its threads read the members above until it is gone.
    std::unique_ptr<PlaybackSession> session_;
};

} // namespace tessaly::engine::player
