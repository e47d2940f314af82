/*
 * Opens a file and plays it through bounded queues: the demuxer fills the packet queues, the
 * decoders turn packets into pictures and sound, and the presenter and the audio device take
 * those, timed by one clock. openStreams() builds the parts, start() adds the presenter and the
 * play thread, and play() runs the demuxer and joins the rest. Each seek gets a new serial, by
 * which stale data is told from new. stop() only signals; the destructor waits.
 */
#include "PlaybackSession.h"

#include "av/DisplayRotation.h"

#include <algorithm>

namespace tessaly::engine::player {

namespace {

// Enough packets to keep both decoders busy across the interleaving of a
// typical file; pictures and sound a few tenths of a second ahead. Bounded
// so a long file or a paused one never grows memory.
constexpr std::size_t kPacketCapacity = 96;
constexpr std::size_t kFrameCapacity = 3;
constexpr std::size_t kAudioChunkCapacity = 16;

bool isCoverPicture(const AVStream& stream)
{
    return (stream.disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
}

} // namespace

PlaybackSession::PlaybackSession(const PlayerOpenRequest& request, const PlayerCallbacks& callbacks,
    const AudioLevel& level, PresentationObserver observer)
    : request_(request)
    , callbacks_(callbacks)
    , level_(level)
    , observer_(std::move(observer))
    , sync_(request.startPaused)
    , videoPackets_(kPacketCapacity)
    , audioPackets_(kPacketCapacity)
    , frames_(kFrameCapacity)
    , audioChunks_(kAudioChunkCapacity)
{
    // The clock has its own freeze beside the pause flag in sync_. Both must begin alike: pause()
    // returns early when the flag is already set and would leave the clock running.
    if (request.startPaused)
        clock_.pause();
}

std::unique_ptr<PlaybackSession> PlaybackSession::open(const PlayerOpenRequest& request,
    const PlayerCallbacks& callbacks, const AudioLevel& level, PresentationObserver observer, std::string& errorText)
{
    std::unique_ptr<PlaybackSession> session(new PlaybackSession(request, callbacks, level, std::move(observer)));
    // On failure the half-built session is destroyed here, so stop() and the destructor have to
    // cope with parts that were never made.
    if (!session->openStreams(errorText))
        return nullptr;
    return session;
}

bool PlaybackSession::openStreams(std::string& errorText)
{
    // Set before the open, so a stop can be noticed during it. The lambda reads sync_, which is
    // declared before input_ and so outlives it.
    input_.watchStop([this] { return sync_.aborted(); });
    if (!input_.open(request_.path, {}, av::InputLimits {}, errorText))
        return false;
    AVFormatContext* format = input_.get();
    // Both are in microseconds. With a start_time of 1,400,000, a seek to 2,000,000 becomes
    // timestamp 3,400,000 in the demuxer.
    startUs_ = format->start_time != AV_NOPTS_VALUE ? format->start_time : 0;
    durationUs_ = format->duration != AV_NOPTS_VALUE ? format->duration : -1;

    std::string videoError;
    std::string audioError;
    const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // A cover picture of a music file is not a video to play.
    if (video >= 0 && !isCoverPicture(*format->streams[video])) {
        const AVStream& stream = *format->streams[video];
        if (av::CodecContextPtr codec = av::openStreamDecoder(stream, videoError)) {
            videoStream_ = video;
            videoDecoder_
                = std::make_unique<VideoDecoder>(std::move(codec), stream, startUs_, videoPackets_, frames_, sync_);
        }
    }
    // videoStream_ is passed as the related stream, so audio of the same program is preferred; -1
    // means no relation.
    const int audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, videoStream_, nullptr, 0);
    if (audio >= 0) {
        const AVStream& stream = *format->streams[audio];
        av::CodecContextPtr codec = av::openStreamDecoder(stream, audioError);
        // The device is opened before the decoder is made, because the decoder needs its format.
        // If either the codec or the device fails, audioStream_ stays -1 and the audio packets are
        // discarded below.
        auto output = codec ? std::make_unique<AudioOutput>(audioChunks_, clock_, level_) : nullptr;
        if (output && output->open(stream.codecpar->sample_rate, stream.codecpar->ch_layout.nb_channels, audioError)) {
            audioStream_ = audio;
            audioDecoder_ = std::make_unique<AudioDecoder>(
                std::move(codec), stream, startUs_, output->format(), audioPackets_, audioChunks_, sync_);
            audioOutput_ = std::move(output);
        }
    }
    if (!videoDecoder_ && !audioDecoder_) {
        const std::string& reason = !videoError.empty() ? videoError : audioError;
        errorText = request_.path + ": no stream that can be played" + (reason.empty() ? "" : " (" + reason + ")");
        return false;
    }
    // The demuxer skips the streams nobody plays.
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const int index = static_cast<int>(i);
        if (index != videoStream_ && index != audioStream_)
            format->streams[i]->discard = AVDISCARD_ALL;
    }
    DemuxTargets targets;
    targets.videoStream = videoStream_;
    targets.videoPackets = videoDecoder_ ? &videoPackets_ : nullptr;
    targets.audioStream = audioStream_;
    targets.audioPackets = audioDecoder_ ? &audioPackets_ : nullptr;
    demuxer_ = std::make_unique<Demuxer>(input_, startUs_, targets, sync_);
    return true;
}

PlaybackSession::~PlaybackSession()
{
    stop();
    // Joined before any member is destroyed, since the threads use the queues, decoders and
    // presenter. play() joins the others before it returns, so this one join covers them all.
    if (playThread_.joinable())
        playThread_.join();
}

TFileOpenInfo PlaybackSession::info() const
{
    TFileOpenInfo info;
    info.durationUs = durationUs_;
    if (videoStream_ >= 0) {
        const AVCodecParameters& parameters = *input_.get()->streams[videoStream_]->codecpar;
        const bool swapped = av::swapsSides(uprightTurn());
        // A stored 1920x1080 video that needs a quarter turn is reported as 1080x1920.
        info.frameWidth = swapped ? parameters.height : parameters.width;
        info.frameHeight = swapped ? parameters.width : parameters.height;
    }
    return info;
}

int PlaybackSession::uprightTurn() const
{
    return videoStream_ >= 0 ? av::uprightTurnDegrees(*input_.get()->streams[videoStream_]) : 0;
}

void PlaybackSession::start(int boxWidth, int boxHeight)
{
    PresenterSetup setup;
    setup.frames = videoDecoder_ ? &frames_ : nullptr;
    if (videoStream_ >= 0) {
        AVStream* stream = input_.get()->streams[videoStream_];
        setup.sampleAspect = av_guess_sample_aspect_ratio(input_.get(), stream, nullptr);
        setup.turnDegrees = uprightTurn();
    }
    setup.outputBox = { boxWidth, boxHeight };
    setup.audioChunks = audioOutput_ ? &audioChunks_ : nullptr;
    setup.audioOutput = audioOutput_.get();
    setup.startPaused = request_.startPaused;
    setup.observer = observer_;
    presenter_ = std::make_unique<Presenter>(std::move(setup), sync_, clock_, callbacks_);
    if (audioOutput_ && !request_.startPaused)
        audioOutput_->setPlaying(true);
    playThread_ = std::thread([this] { play(); });
}

void PlaybackSession::play()
{
    // Reported before the decode and present threads start, as psStop is after they are joined, so
    // the presenter's callbacks all fall between the two.
    if (callbacks_.state)
        callbacks_.state(psPlay);
    std::thread videoThread;
    std::thread audioThread;
    if (videoDecoder_)
        videoThread = std::thread([this] { videoDecoder_->run(); });
    if (audioDecoder_)
        audioThread = std::thread([this] { audioDecoder_->run(); });
    std::thread presentThread([this] { presenter_->run(); });
    demuxer_->run();
    // The demuxer returns only once stop() has let every queue go, so the
    // other threads are ending too.
    for (std::thread* thread : { &videoThread, &audioThread, &presentThread }) {
        if (thread->joinable())
            thread->join();
    }
    if (callbacks_.state)
        callbacks_.state(psStop);
}

void PlaybackSession::stop()
{
    // The flag goes first, so a presenter or demuxer woken by an aborted queue finds aborted()
    // true and leaves its loop. The destructor calls stop() again, so every step must bear
    // repeating.
    sync_.abort();
    videoPackets_.abort();
    audioPackets_.abort();
    frames_.abort();
    audioChunks_.abort();
    if (input_.guard())
        input_.guard()->requestAbort();
    if (audioOutput_)
        audioOutput_->setPlaying(false);
}

bool PlaybackSession::pause()
{
    if (sync_.paused())
        return false;
    sync_.setPaused(true);
    clock_.pause();
    if (audioOutput_)
        audioOutput_->setPlaying(false);
    return true;
}

bool PlaybackSession::resume()
{
    if (!sync_.paused())
        return false;
    // The clock runs again before the flag clears. The other way round, the presenter could wake
    // and measure a picture's wait against a frozen clock.
    clock_.resume();
    sync_.setPaused(false);
    if (audioOutput_)
        audioOutput_->setPlaying(true);
    return true;
}

void PlaybackSession::seek(std::int64_t positionUs)
{
    // With a duration of 60,000,000 a request for 75,000,000 becomes 60,000,000; an unknown
    // duration (-1) leaves the upper end open.
    positionUs = std::max<std::int64_t>(positionUs, 0);
    if (durationUs_ > 0)
        positionUs = std::min(positionUs, durationUs_);
    // The queues first: nothing of the new serial may reach a queue still
    // on the old one.
    const int serial = ++lastSerial_;
    // Until publishSeek the demuxer still pushes with the old serial, which the flushed queues
    // refuse, and the presenter holds back a picture whose serial is not the published one.
    videoPackets_.flush(serial);
    audioPackets_.flush(serial);
    frames_.flush(serial);
    audioChunks_.flush(serial);
    sync_.publishSeek(serial, positionUs);
}

} // namespace tessaly::engine::player
