#pragma once
// The program's player component (the main window's FFPlayer; the clip
// window borrows it). Operations are called from the main thread only.
//
// Events: OnFileOpen runs inside Open, before it returns. OnPosition and
// OnState are queued to the main thread through the dispatcher given with
// SetEventDispatcher and run there in the order the player raised them;
// Stop(true) runs the ones still queued before it returns. Pictures go to
// the window given to Open, on a player thread.

#include "EngineComponent.h"
#include "tessaly/engine/EventDispatcher.h"
#include "tessaly/engine/Player.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tessaly::engine {

// Where Open presents: the display's client size (the output size when
// ScreenWidth or ScreenHeight is 0) and the receiver of its pictures.
struct TPlayerWindow {
    int clientWidth = 0;
    int clientHeight = 0;
    // Runs on a player thread with each picture presented; must return at
    // once and must not call the player.
    std::function<void(PlayerPicture picture)> present;
};

class TFFPlayer : public EngineComponent {
public:
    using PlayerFactory = std::function<std::unique_ptr<Player>(PlayerCallbacks callbacks)>;

    TFFPlayer();
    ~TFFPlayer() override;
    TFFPlayer(const TFFPlayer&) = delete;
    TFFPlayer& operator=(const TFFPlayer&) = delete;

    // Loads the engine library; with withSdl the player also needs SDL, which
    // LoadSdl() brings in, and EngineLoaded() reports both.
    bool LoadEngine(const std::filesystem::path& folder, bool withSdl)
    {
        sdlRequested_ = withSdl;
        return EngineComponent::LoadEngine(folder);
    }
    bool EngineLoaded() const { return EngineComponent::EngineLoaded() && (!sdlRequested_ || SdlLoaded()); }
    bool SdlLoaded() const { return EngineLibrary::instance().sdlLoaded(); }
    bool LoadSdl(const std::filesystem::path& folder, const std::string& fileName)
    {
        return EngineLibrary::instance().loadSdl(folder, fileName, loadError_);
    }

    // AScreenWidth / AScreenHeight may be changed by the handler.
    std::function<void(
        std::int64_t ADuration, int AFrameWidth, int AFrameHeight, int& AScreenWidth, int& AScreenHeight)>
        OnFileOpen;
    std::function<void(std::int64_t APTS)> OnPosition;
    std::function<void(TPlayState APlayState)> OnState;

    void SetEventDispatcher(EventDispatcher dispatcher);
    // Tests play through a player of their own instead of the engine's.
    void UsePlayerFactory(PlayerFactory factory);

    // fileName is UTF-8. Stops what plays first (as Stop(true)). False when
    // the file cannot be played or the engine is not loaded; LastError()
    // then says why.
    bool Open(const std::string& fileName, const TPlayerWindow& window, bool startPaused);
    void Stop(bool wait);
    void Pause();
    void Resume();
    void Seek(std::int64_t positionUs);

    // The last decoded picture at the video's own size; empty when there is
    // none. Valid until the next call; the caller copies it.
    const Bitmap24& CurrentFrame();
    bool Paused() const;
    int VideoStreamIndex() const;
    int AudioStreamIndex() const;
    // The file last opened.
    std::string FileName() const;
    std::int64_t Position() const;

    int AudioVolume() const { return audioVolume_; }
    void SetAudioVolume(int volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    int ScreenWidth() const { return screenWidth_; }
    void SetScreenWidth(int width) { screenWidth_ = width; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenHeight(int height) { screenHeight_ = height; }

    const std::string& LastError() const { return lastError_; }

private:
    struct EventQueue;

    Player* player();
    void RunQueuedEvents();

    bool sdlRequested_ = false;
    int audioVolume_ = 128;
    bool mute_ = false;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::string fileName_;
    std::string lastError_;
    Bitmap24 currentFrame_;
    PlayerFactory factory_;
    std::shared_ptr<EventQueue> events_;
    // Declared last: destroyed first, so no player thread outlives the queue.
    std::unique_ptr<Player> player_;
};

} // namespace tessaly::engine
