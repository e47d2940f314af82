/*
 * Forwards the player's operations to one PlaybackSession and reports psPause and psResume when
 * the session's state really changed. open() first ends the old session and waits for its threads.
 * After stop(false) the session stays in session_, hidden by playing() from pause, resume, seek
 * and the stream indexes, while position() and currentFrame() still read it.
 */
#include "MediaPlayer.h"

#include "av/DisplayRotation.h"

#include <algorithm>

namespace tessaly::engine::player {

MediaPlayer::MediaPlayer(PlayerCallbacks callbacks, PresentationObserver observer)
    : callbacks_(std::move(callbacks))
    , observer_(std::move(observer))
{
}

MediaPlayer::~MediaPlayer()
{
    stop(true);
}

bool MediaPlayer::open(const PlayerOpenRequest& request, std::string& errorText)
{
    stop(true);
    fileName_ = request.path;
    std::unique_ptr<PlaybackSession> session = PlaybackSession::open(request, callbacks_, level_, observer_, errorText);
    if (!session)
        return false;
    int boxWidth = request.screenWidth;
    int boxHeight = request.screenHeight;
    // session_ is still null while fileOpen runs, so paused() answers true and position() 0 from
    // inside it. The play thread exists only from start() on.
    if (callbacks_.fileOpen)
        callbacks_.fileOpen(session->info(), boxWidth, boxHeight);
    session->start(boxWidth, boxHeight);
    session_ = std::move(session);
    return true;
}

// Without wait the session is kept until the next open, a stop(true) or the destructor. With wait
// its destructor joins the threads, so a callback running on one of them must not pass true: it
// would wait for itself.
void MediaPlayer::stop(bool wait)
{
    if (!session_)
        return;
    session_->stop();
    if (wait)
        session_.reset();
}

void MediaPlayer::pause()
{
    if (PlaybackSession* session = playing(); session && session->pause() && callbacks_.state)
        callbacks_.state(psPause);
}

void MediaPlayer::resume()
{
    if (PlaybackSession* session = playing(); session && session->resume() && callbacks_.state)
        callbacks_.state(psResume);
}

void MediaPlayer::seek(std::int64_t positionUs)
{
    if (PlaybackSession* session = playing())
        session->seek(positionUs);
}

bool MediaPlayer::currentFrame(Bitmap24& target)
{
    // A clone of its own, so the presenter can move on to the next picture during the conversion.
    const av::FramePtr frame = session_ ? session_->shownFrame() : nullptr;
    std::string errorText;
    if (!frame || !converter_.toBitmap(*frame, target, errorText)) {
        target.resize(0, 0);
        return false;
    }
    // Snapshots show the picture as the preview does.
    if (const int turn = session_->uprightTurn(); turn != 0)
        target = av::turned(target, turn);
    return true;
}

bool MediaPlayer::paused() const
{
    const PlaybackSession* session = playing();
    return !session || session->paused();
}

int MediaPlayer::videoStreamIndex() const
{
    const PlaybackSession* session = playing();
    return session ? session->videoStreamIndex() : -1;
}

int MediaPlayer::audioStreamIndex() const
{
    const PlaybackSession* session = playing();
    return session ? session->audioStreamIndex() : -1;
}

std::int64_t MediaPlayer::position() const
{
    return session_ ? session_->positionUs() : 0;
}

void MediaPlayer::setAudioVolume(int volume)
{
    level_.volume = std::clamp(volume, 0, kMaxAudioVolume);
}

PlaybackSession* MediaPlayer::playing() const
{
    return session_ && !session_->stopping() ? session_.get() : nullptr;
}

} // namespace tessaly::engine::player
