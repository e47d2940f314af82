/*
 * Plays files through a Player made on first Open, and carries its position and state events from
 * player threads to the main thread. Callbacks put events into a shared EventQueue, whose
 * dispatcher posts one call that ends in RunQueuedEvents; pictures skip the queue and go straight
 * to the present function of the current window. The queue is held by shared_ptr because a posted
 * call may still be waiting after the component has gone.
 */
#include "TFFPlayer.h"

#include <deque>
#include <mutex>
#include <utility>
#include <variant>

namespace tessaly::engine {

namespace {

constexpr const char* kEngineNotLoaded = "media engine not loaded.";

// A type of its own, so that RunQueuedEvents can tell a position from a state by the variant's
// alternative.
struct PositionEvent {
    std::int64_t pts;
};
using PlayerEvent = std::variant<PositionEvent, TPlayState>;

} // namespace

// Events raised on player threads wait here for the main thread. The
// dispatcher gets one call per batch of events; a call that finds the
// component gone or the queue empty does nothing.
struct TFFPlayer::EventQueue {
    std::mutex mutex;
    std::deque<PlayerEvent> events;
    bool runPosted = false;
    EventDispatcher dispatcher;
    // Main thread only: cleared when the component goes.
    TFFPlayer* owner = nullptr;
    // Where pictures go; replaced by each Open.
    std::function<void(PlayerPicture)> present;

    // With three events before the main thread gets its turn, the first posts a call and the other
    // two only append; that one call then takes all three. Without a dispatcher events just
    // collect until a later raise posts or Stop(true) drains them.
    void raise(PlayerEvent event, const std::shared_ptr<EventQueue>& self)
    {
        EventDispatcher post;
        {
            std::lock_guard lock(mutex);
            events.push_back(event);
            if (runPosted || !dispatcher)
                return;
            runPosted = true;
            post = dispatcher;
        }
        // Posted after the mutex is released, since a dispatcher that ran the callback on the spot
        // would reach take() and lock the same mutex again.
        post([self] {
            if (self->owner)
                self->owner->RunQueuedEvents();
        });
    }

    // Clears runPosted under the same lock that empties the queue, so an event arriving just
    // afterwards posts a new call and is not left stranded.
    std::deque<PlayerEvent> take()
    {
        std::lock_guard lock(mutex);
        runPosted = false;
        return std::exchange(events, {});
    }
};

TFFPlayer::TFFPlayer()
    : events_(std::make_shared<EventQueue>())
{
    events_->owner = this;
}

TFFPlayer::~TFFPlayer()
{
    // The player goes first, which ends its threads; calls already posted then find no owner, so
    // events still queued are dropped.
    player_.reset();
    events_->owner = nullptr;
}

void TFFPlayer::SetEventDispatcher(EventDispatcher dispatcher)
{
    std::lock_guard lock(events_->mutex);
    events_->dispatcher = std::move(dispatcher);
}

void TFFPlayer::UsePlayerFactory(PlayerFactory factory)
{
    // Dropping the current player makes the next player() call build one from the new factory; an
    // empty factory means the engine's own again.
    player_.reset();
    factory_ = std::move(factory);
}

Player* TFFPlayer::player()
{
    if (player_)
        return player_.get();
    PlayerFactory factory = factory_;
    if (!factory) {
        const EngineApi* api = EngineLibrary::instance().api();
        if (!api || !api->createPlayer)
            return nullptr;
        factory = api->createPlayer;
    }
    std::weak_ptr<EventQueue> queue = events_;
    PlayerCallbacks callbacks;
    // May hold this because it runs inside Open on the calling thread; the callbacks below run on
    // player threads and hold only a weak reference to the queue.
    callbacks.fileOpen = [this](const TFileOpenInfo& info, int& screenWidth, int& screenHeight) {
        if (OnFileOpen)
            OnFileOpen(info.durationUs, info.frameWidth, info.frameHeight, screenWidth, screenHeight);
    };
    callbacks.position = [queue](std::int64_t pts) {
        if (auto events = queue.lock())
            events->raise(PositionEvent { pts }, events);
    };
    callbacks.state = [queue](TPlayState state) {
        if (auto events = queue.lock())
            events->raise(state, events);
    };
    callbacks.picture = [queue](PlayerPicture picture) {
        auto events = queue.lock();
        if (!events)
            return;
        std::function<void(PlayerPicture)> present;
        {
            std::lock_guard lock(events->mutex);
            // Copied under the lock and called outside it, so a receiver never runs with the queue
            // locked.
            present = events->present;
        }
        if (present)
            present(std::move(picture));
    };
    player_ = factory(std::move(callbacks));
    if (player_) {
        // Volume and mute may have been set before there was a player, so they are applied here.
        player_->setAudioVolume(audioVolume_);
        player_->setMute(mute_);
    }
    return player_.get();
}

void TFFPlayer::RunQueuedEvents()
{
    // The batch is taken out first, so handlers run without the mutex and may call Open or Stop;
    // events raised meanwhile wait for a later call.
    for (const PlayerEvent& event : events_->take()) {
        if (const auto* position = std::get_if<PositionEvent>(&event)) {
            if (OnPosition)
                OnPosition(position->pts);
        } else if (OnState) {
            OnState(std::get<TPlayState>(event));
        }
    }
}

bool TFFPlayer::Open(const std::string& fileName, const TPlayerWindow& window, bool startPaused)
{
    // Comes before the name and window change, so the old file's last events still see its
    // FileName() and its pictures cannot reach the new window.
    Stop(true);
    fileName_ = fileName;
    Player* playing = player();
    if (!playing) {
        lastError_ = kEngineNotLoaded;
        return false;
    }
    {
        std::lock_guard lock(events_->mutex);
        events_->present = window.present;
    }
    PlayerOpenRequest request;
    request.path = fileName;
    request.startPaused = startPaused;
    // Both sizes must be positive to count: 640 by 0 with an 800 by 600 client area gives 800 by
    // 600, not 640 by 600.
    const bool screenGiven = screenWidth_ > 0 && screenHeight_ > 0;
    request.screenWidth = screenGiven ? screenWidth_ : window.clientWidth;
    request.screenHeight = screenGiven ? screenHeight_ : window.clientHeight;
    lastError_.clear();
    return playing->open(request, lastError_);
}

void TFFPlayer::Stop(bool wait)
{
    if (!player_)
        return;
    player_->stop(wait);
    // The player's threads have ended by now, so this drain delivers the last events, psStop among
    // them, before Stop returns.
    if (wait)
        RunQueuedEvents();
}

void TFFPlayer::Pause()
{
    if (player_)
        player_->pause();
}

void TFFPlayer::Resume()
{
    if (player_)
        player_->resume();
}

void TFFPlayer::Seek(std::int64_t positionUs)
{
    if (player_)
        player_->seek(positionUs);
}

const Bitmap24& TFFPlayer::CurrentFrame()
{
    // Resizing to 0 by 0 keeps an earlier picture from being returned as the current one.
    if (!player_ || !player_->currentFrame(currentFrame_))
        currentFrame_.resize(0, 0);
    return currentFrame_;
}

bool TFFPlayer::Paused() const
{
    return !player_ || player_->paused();
}

int TFFPlayer::VideoStreamIndex() const
{
    return player_ ? player_->videoStreamIndex() : -1;
}

int TFFPlayer::AudioStreamIndex() const
{
    return player_ ? player_->audioStreamIndex() : -1;
}

std::string TFFPlayer::FileName() const
{
    return fileName_;
}

std::int64_t TFFPlayer::Position() const
{
    return player_ ? player_->position() : 0;
}

void TFFPlayer::SetAudioVolume(int volume)
{
    // Clamped to 0 .. 128 before storing, so 200 becomes 128 and AudioVolume() reports what the
    // player was given.
    audioVolume_ = volume < 0 ? 0 : (volume > 128 ? 128 : volume);
    if (player_)
        player_->setAudioVolume(audioVolume_);
}

void TFFPlayer::SetMute(bool mute)
{
    mute_ = mute;
    if (player_)
        player_->setMute(mute_);
}

} // namespace tessaly::engine
