/*
 * Takes one task from opening its inputs to keeping or discarding its output. convert() goes in a
 * fixed order: inputs are opened, the output is prepared, streams are mapped to pipes, tags and
 * chapters are set, the file is opened, packets are pumped, then the pipes are drained and the
 * output is finished. Mapping fills index tables that tell the pump loops which entry of pipes_ a
 * packet goes to, so the order of pipes_ must not change afterwards. Times are microseconds on one
 * joined line, on which the next input of a join starts where the last one ended. A step that
 * fails returns false with a text, which run() turns into a typed message.
 */
#include "Transcoder.h"

#include "AudioTranscodeStream.h"
#include "CopyStream.h"
#include "DiscTargets.h"
#include "EncoderSetup.h"
#include "SubtitleTranscodeStream.h"
#include "VideoTranscodeStream.h"

#include "av/ProbedInputHandOver.h"

namespace tessaly::engine::convert {

namespace {

// The unit FFmpeg uses for a container's start time and duration, and for a seek that names no
// stream (index -1).
constexpr AVRational kMicroseconds { 1, 1000000 };

// The stream the ffmpeg program would pick: the largest picture, the most
// channels; a default stream first; the first one on a tie. A container
// that takes pictures only as cover art (MP3) gets no moving video, and
// cover art is never taken for a video.
const AVStream* bestStream(const AVFormatContext& format, const AVOutputFormat& container, AVMediaType type)
{
    // FFmpeg's MP3 muxer answers this query with the APIC tag instead of a plain yes. Audio skips
    // the question, so such a container still gets its sound.
    if (type == AVMEDIA_TYPE_VIDEO
        && avformat_query_codec(&container, container.video_codec, 0) == MKTAG('A', 'P', 'I', 'C'))
        return nullptr;
    const AVStream* best = nullptr;
    // Starting below zero lets a stream that scores 0, such as a video of unknown size, still be
    // chosen. The strict comparison further down is what keeps the first of two equal streams.
    std::int64_t bestScore = -1;
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        const AVStream* stream = format.streams[i];
        if (stream->codecpar->codec_type != type || (stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            continue;
        // The width is widened first so that the product is computed in 64 bits. With the default
        // bonus, a 1280x720 default stream scores 5921600 and beats a plain 1920x1080 one at
        // 2073600, while a plain 3840x2160 stream at 8294400 still beats both. For audio the bonus
        // outweighs any usual channel count.
        std::int64_t score = type == AVMEDIA_TYPE_VIDEO
            ? static_cast<std::int64_t>(stream->codecpar->width) * stream->codecpar->height
            : stream->codecpar->ch_layout.nb_channels;
        if (stream->disposition & AV_DISPOSITION_DEFAULT)
            score += 5000000;
        if (score > bestScore) {
            best = stream;
            bestScore = score;
        }
    }
    return best;
}

AVMediaType mediaTypeOf(MappedKind kind)
{
    switch (kind) {
    case MappedKind::Video:
        return AVMEDIA_TYPE_VIDEO;
    case MappedKind::Audio:
        return AVMEDIA_TYPE_AUDIO;
    case MappedKind::Subtitle:
        break;
    }
    return AVMEDIA_TYPE_SUBTITLE;
}

std::string mapText(const StreamMap& map)
{
    // Indexed by the enum's value, so the letters must stay in the order of MappedKind. Input 0,
    // audio, ordinal 1 gives "0:a:1"; a negative ordinal stands for all streams of the kind and
    // gives "0:a".
    static constexpr char kKinds[] = { 'v', 'a', 's' };
    std::string text = std::to_string(map.input) + ":" + kKinds[static_cast<int>(map.kind)];
    if (map.ordinal >= 0)
        text += ":" + std::to_string(map.ordinal);
    return text;
}

// The streams one -map names, in the input's order; cover art counts as
// video, as the ffmpeg program counts it.
std::vector<const AVStream*> mappedStreams(const AVFormatContext& format, const StreamMap& map)
{
    std::vector<const AVStream*> streams;
    // Counts streams of the wanted kind alone, not container indexes: in a file with one video and
    // two audio streams, audio ordinal 1 is the stream at index 2. An ordinal past the last one
    // gives an empty list, which mapChosenStreams refuses unless the map is optional.
    int ordinal = 0;
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        const AVStream* stream = format.streams[i];
        if (stream->codecpar->codec_type != mediaTypeOf(map.kind))
            continue;
        if (map.ordinal < 0 || ordinal == map.ordinal)
            streams.push_back(stream);
        ++ordinal;
    }
    return streams;
}

// Takes both arguments non-const, as FFmpeg's function does. A caller that holds a const stream
// goes back through format.streams with its index to get one it can pass.
AVRational guessFrameRate(AVFormatContext& format, AVStream& stream)
{
    return av_guess_frame_rate(&format, &stream, nullptr);
}

// -fps_mode asks for a method; left to the container, it is chosen as the
// ffmpeg program chooses it.
VideoSyncMethod videoSyncFor(FpsMode asked, const AVOutputFormat& container, bool inputHasOneStream)
{
    switch (asked) {
    case FpsMode::Passthrough:
        return VideoSyncMethod::Passthrough;
    case FpsMode::Cfr:
        return VideoSyncMethod::Cfr;
    case FpsMode::Vfr:
        return VideoSyncMethod::Vfr;
    default:
        return chooseVideoSync(container, inputHasOneStream);
    }
}

} // namespace

// The task and the control are held by reference and must outlive this object. The output settings
// are copied, because readOutputOptions passes them to the option parser once the first input is
// open.
Transcoder::Transcoder(const TaskSpec& task, JobControl& control)
    : task_(task)
    , control_(control)
    , settings_(task.outputSettings)
{
}

// Needs the first input open, and must come before output_.prepare, which is given
// settings_.format. Option text without a target leaves the settings as they were copied.
bool Transcoder::readOutputOptions(std::string& errorText)
{
    // A disc target without a norm takes the one of the first input's
    // frame rate, known only now.
    if (task_.output.OptionText.find("-target") == std::string::npos)
        return true;
    AVFormatContext& format = *inputs_.front()->get();
    // A negative result means the input has no usable video stream; the norm is then chosen for 25
    // frames per second.
    const int video = av_find_best_stream(&format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const double rate = video < 0 ? 25.0 : av_q2d(guessFrameRate(format, *format.streams[video]));
    return parseOutputOptions(task_.output.OptionText, settings_, errorText, normForFrameRate(rate));
}

JobOutcome Transcoder::run()
{
    JobOutcome outcome = convert();
    // A failed task leaves nothing behind; a finished or stopped one keeps
    // what it wrote, under its final name.
    if (outcome.failed) {
        output_.discard();
        outcome.message = failureMessage(outcome.failureText);
        return outcome;
    }
    std::string keepText;
    // Reached by stopped tasks as well as finished ones. If the file can't be kept, the outcome
    // convert() built is dropped and the task counts as failed.
    if (!output_.keep(keepText)) {
        JobOutcome failed = JobOutcome::failure(keepText);
        failed.message = failureMessage(keepText);
        return failed;
    }
    outcome.outputFile = output_.path();
    outcome.writtenUs = positionUs();
    outcome.totalUs = totalUs_;
    return outcome;
}

// Steps report failure as plain text, while the typed details stay in notes held by the output, by
// this object and by each pipe. All the notes are collected here for the lookup by text. They are
// pointers into live objects, so the list must not outlast this call.
EngineMessage Transcoder::failureMessage(const std::string& failureText) const
{
    std::vector<const av::FailureNote*> notes = output_.failures();
    notes.push_back(&failure_);
    for (const auto& pipe : pipes_)
        notes.push_back(pipe->failure());
    return av::MessageOfText(failureText, notes);
}

JobOutcome Transcoder::convert()
{
    std::string errorText;
    // A stop while an input opens ends the task as stopped, nothing written.
    if (!openInputs(errorText))
        return control_.stopRequested() ? JobOutcome {} : JobOutcome::failure(errorText);
    output_.replaceExisting(task_.output.ReplaceTarget);
    // The order counts: the options settle the format, prepare() makes the output that mapStreams
    // asks for its container, and mapping adds the output streams. The chain stops at the first
    // failure, so errorText keeps the text of that step.
    if (!readOutputOptions(errorText) || !output_.prepare(task_.output.TargetFile, settings_.format, errorText)
        || !mapStreams(0, 0, errorText))
        return JobOutcome::failure(errorText);
    if (!settings_.noTags)
        carryFileTags(inputs_.front()->get()->metadata, output_.tags(), settings_.durationUs.has_value());
    // A join gets one chapter per part once their lengths are known.
    if (!settings_.noChapters && !task_.output.JoinInputs
        && !carryChapters(*inputs_.front()->get(), inputStartUs_.front(), settings_.startUs.value_or(0),
            settings_.durationUs, !settings_.noTags, output_.muxer(), errorText))
        return JobOutcome::failure(errorText);
    // By now the streams, tags and chapters are in place. An FFmpeg muxer takes no new streams
    // once its header is written, which is why later inputs of a join are fed into existing pipes
    // instead of adding their own.
    if (!output_.open(settings_.formatOptions, errorText))
        return JobOutcome::failure(errorText);

    bool stopped = false;
    bool pumped = true;
    std::int64_t joinedUs = 0;
    const std::size_t pumpedInputs = task_.output.JoinInputs ? inputs_.size() : 1;
    pumped = pumpSideInputs(errorText);
    std::vector<PartChapter> parts;
    // The first input was mapped before the output was opened, so the loop maps from the second
    // one on. It also ends early once all pipes are done, for instance when the output window
    // closes inside the first part; the remaining inputs are then not read.
    for (std::size_t k = 0; k < pumpedInputs && pumped && !stopped && !allDone(); ++k) {
        if (k > 0) {
            // The next input continues where the longest stream of the
            // ones before it ended.
            for (auto& pipe : pipes_)
                pumped = pumped && pipe->endInput(errorText);
            pumped = pumped && mapStreams(k, joinedUs, errorText);
        }
        // Taken before pump() moves joinedUs on, so that the two values bracket the part. Parts of
        // 60 s and 30 s become 0 to 60000000 and 60000000 to 90000000, named "Part 1" and "Part 2"
        // where the inputs carry no title. After a stop, the last part ends where reading stopped.
        const std::int64_t partStartUs = joinedUs;
        pumped = pumped && pump(k, joinedUs, stopped, errorText);
        const AVDictionaryEntry* title = av_dict_get(inputs_[k]->get()->metadata, "title", nullptr, 0);
        parts.push_back(
            { partStartUs, joinedUs, title && title->value ? title->value : "Part " + std::to_string(k + 1) });
    }
    // Has to come before output_.finish(), which closes the output. A join that ended within its
    // first part gets no chapters.
    if (pumped && task_.output.JoinInputs && !settings_.noChapters && parts.size() > 1)
        pumped = addPartChapters(parts, output_.muxer(), errorText);
    // Whatever happened, the pipes are drained and the trailer written so
    // that what was converted stays playable.
    std::string finishText;
    bool finished = true;
    // No early exit here: one pipe that fails to finish must not keep the others from writing what
    // they still hold.
    for (auto& pipe : pipes_) {
        if (!pipe->finish(finishText))
            finished = false;
    }
    std::string closeText;
    const bool closed = output_.finish(closeText);
    control_.reportProgress(positionUs(), totalUs_);

    // Failures are reported in the order they arose, since an error while pumping can bring on
    // later ones while draining or closing. All three checks wait until the output has been
    // finished.
    if (!pumped)
        return JobOutcome::failure(errorText);
    if (!finished)
        return JobOutcome::failure(finishText);
    if (!closed)
        return JobOutcome::failure(closeText);
    // Damage is added up over all pipes, and a single damaged packet fails the task. This also
    // holds for a stopped task, whose output run() then discards.
    int damaged = 0;
    for (const auto& pipe : pipes_)
        damaged += pipe->damagedPackets();
    if (damaged > 0) {
        return JobOutcome::failure(failure_.say({ .kind = EngineMessageKind::InputDamaged,
            .file = task_.inputs.front().options.FileName,
            .count = damaged }));
    }
    // A header and a trailer alone play as nothing (a damaged source whose
    // window held no decodable frame).
    // A first pass keeps statistics, and may hand on no packet at all.
    const bool firstPass = settings_.pass == 1;
    // A stopped task is exempt, as the stop may have come before the first packet was written.
    if (!stopped && !firstPass && output_.packetsWritten() == 0)
        return JobOutcome::failure(failure_.say({ .kind = EngineMessageKind::NothingWritten, .file = output_.path() }));
    // A file without the video it was made for (every picture of the source
    // failed to come through) is no conversion either.
    if (!stopped && !firstPass && videoPipe_ >= 0 && output_.videoPacketsWritten() == 0)
        return JobOutcome::failure(failure_.say({ .kind = EngineMessageKind::NoVideoWritten, .file = output_.path() }));
    JobOutcome outcome { !stopped, false, {}, {} };
    // A stopped task did not try to reach the end of its source, so how far it was read says
    // nothing about a missing part.
    if (!stopped && !firstPass)
        outcome.sourceCutShort = cutShortSource();
    return outcome;
}

// Fills inputs_, inputStartUs_ and reach_ in step, one entry each per input, so that one index
// fits all three. An entry is added only after its input has opened and, where asked, been sought.
bool Transcoder::openInputs(std::string& errorText)
{
    if (task_.inputs.empty() || !task_.hasOutput) {
        errorText = "The task has no input or no output";
        return false;
    }
    // Without a join, the inputs after the first are side inputs: they are
    // opened for their mapped streams (a subtitle file) and add no length.
    for (std::size_t k = 0; k < task_.inputs.size(); ++k) {
        const InputSpec& in = task_.inputs[k];
        auto input = std::make_unique<av::SecureInput>();
        // A source the prober has just opened and analysed, unchanged since,
        // is taken as it is rather than opened and analysed again.
        const bool taken = av::probed_input::take(in.options.FileName, in.settings.format, task_.inputLimits, *input);
        // A stop also ends an open or a read that is waiting inside the
        // demuxer.
        input->watchStop([this] { return control_.stopRequested(); });
        if (!taken && !input->open(in.options.FileName, in.settings.format, task_.inputLimits, errorText)) {
            // The note is taken over before the local input is destroyed on return; failureMessage
            // needs it later.
            failure_ = input->failure();
            return false;
        }
        AVFormatContext& format = *input->get();
        // An unknown start counts as 0. The asked position is relative to the container's own
        // start: in a file that begins at 1.4 s, a seek to 10 s goes to 11400000. Giving that
        // value as the upper limit too makes the seek land at or before the cut, so the data
        // needed at the cut is not jumped over.
        std::int64_t startUs = format.start_time != AV_NOPTS_VALUE ? format.start_time : 0;
        if (in.settings.startUs) {
            startUs += *in.settings.startUs;
            const int result = avformat_seek_file(&format, -1, INT64_MIN, startUs, startUs, 0);
            if (result < 0) {
                errorText = failure_.say({ .kind = EngineMessageKind::SeekFailed,
                    .file = in.options.FileName,
                    .detail = av::errorText(result) });
                return false;
            }
        }
        // The lengths of joined inputs add up, less what each input's own seek skips: a 100 s file
        // sought to 30 s adds 70 s. An input of unknown length adds nothing.
        if ((k == 0 || task_.output.JoinInputs) && format.duration != AV_NOPTS_VALUE && format.duration > 0)
            totalUs_ += std::max<std::int64_t>(0, format.duration - in.settings.startUs.value_or(0));
        inputStartUs_.push_back(startUs);
        reach_.emplace_back(format);
        inputs_.push_back(std::move(input));
    }
    const OutputSettings& out = settings_;
    // Applies the output window to the sum. From 70 s, an output start of 20 s leaves 50 s, and a
    // duration of 15 s then cuts it to 15 s. When no length is known, the asked duration alone
    // becomes the total.
    totalUs_ = std::max<std::int64_t>(0, totalUs_ - out.startUs.value_or(0));
    if (out.durationUs)
        totalUs_ = totalUs_ > 0 ? std::min(totalUs_, *out.durationUs) : *out.durationUs;
    return true;
}

// The result is subtracted, so the input's start lands on joinedUs: with a start of 0 and 60 s
// already joined it is -60000000, and timestamp 0 becomes 60 s. For the rounding, take a time base
// of 1152/44100: a start of 1000000 is 38.28 ticks, becomes 38, and comes back as 992653.
std::int64_t Transcoder::inputOffsetUs(std::size_t input, std::int64_t joinedUs, AVRational timeBase) const
{
    // As the ffmpeg program does, the input's start moves the timestamps in
    // the stream's own time base: where that counts whole audio frames
    // (MP3 in AVI), a seek starts the sound on the frame edge nearest the
    // cut rather than inside a frame.
    const std::int64_t startUs
        = av_rescale_q(av_rescale_q(inputStartUs_[input], kMicroseconds, timeBase), timeBase, kMicroseconds);
    return startUs - joinedUs;
}

StreamTiming Transcoder::timingFor(std::size_t input, std::int64_t joinedUs, const AVStream& stream) const
{
    StreamTiming timing;
    timing.inputOffsetUs = inputOffsetUs(input, joinedUs, stream.time_base);
    // The output window is the same for each input because it lies on the joined line, not in the
    // input.
    timing.startUs = settings_.startUs.value_or(0);
    timing.durationUs = settings_.durationUs;
    timing.sought = task_.inputs[input].settings.startUs.has_value();
    // A seek can land before the cut. The cut itself falls on joinedUs, so that is the point from
    // which a sought input's data counts.
    timing.keepFromUs = timing.sought ? joinedUs : 0;
    return timing;
}

bool Transcoder::mapStreams(std::size_t input, std::int64_t joinedUs, std::string& errorText)
{
    const InputSpec& in = task_.inputs[input];
    const OutputSettings& out = settings_;
    AVFormatContext& format = *inputs_[input]->get();
    const AVOutputFormat& container = *output_.format();
    // Stream indexes belong to one input, so the table is rebuilt for each. A stream that no
    // branch below connects stays at -1, and the pump drops its packets.
    pipeOfStream_.assign(format.nb_streams, -1);

    if (input == 0 && !out.streamMaps.empty())
        return mapChosenStreams(errorText);
    // The input's own switches hide a stream before the output's settings are looked at, and they
    // apply to each part of a join separately.
    const AVStream* video = in.settings.noVideo ? nullptr : bestStream(format, container, AVMEDIA_TYPE_VIDEO);
    const AVStream* audio = in.settings.noAudio ? nullptr : bestStream(format, container, AVMEDIA_TYPE_AUDIO);
    if (input == 0) {
        // Naming a codec overrides the question whether the container takes this kind of stream.
        // Video, audio and subtitles are added in this order, which sets the order of the output
        // streams.
        if (video && !out.noVideo
            && (!out.videoCodec.empty() || containerTakes(container, task_.output.TargetFile, AVMEDIA_TYPE_VIDEO))
            && !addVideo(*video, timingFor(input, joinedUs, *video), errorText))
            return false;
        if (audio && !out.noAudio
            && (!out.audioCodec.empty() || containerTakes(container, task_.output.TargetFile, AVMEDIA_TYPE_AUDIO))
            && !addAudio(*audio, timingFor(input, joinedUs, *audio), errorText))
            return false;
        return addSubtitles(input, joinedUs, errorText);
    }
    // Later parts feed just the pipes the first input made. A part without sound leaves the audio
    // pipe without packets for its length, and a kind of stream the first part lacked is ignored.
    const std::pair<const AVStream*, int> streams[] = { { video, videoPipe_ }, { audio, audioPipe_ } };
    for (const auto& [stream, pipe] : streams) {
        if (!stream || pipe < 0)
            continue;
        if (!pipes_[static_cast<std::size_t>(pipe)]->switchInput(
                *stream, timingFor(input, joinedUs, *stream), errorText))
            return false;
        pipeOfStream_[static_cast<std::size_t>(stream->index)] = pipe;
    }
    return true;
}

bool Transcoder::mapChosenStreams(std::string& errorText)
{
    const InputSettings& in = task_.inputs.front().settings;
    const OutputSettings& out = settings_;
    // Numbers the subtitle streams over all maps and inputs, to find each one's codec and tags.
    // With two subtitles mapped from input 0, the first one from input 1 has number 2.
    int subtitles = 0;
    sidePipeOfStream_.assign(inputs_.size(), {});
    for (std::size_t k = 1; k < inputs_.size(); ++k)
        sidePipeOfStream_[k].assign(inputs_[k]->get()->nb_streams, -1);
    for (const StreamMap& map : out.streamMaps) {
        const std::size_t input = static_cast<std::size_t>(map.input);
        if (input >= inputs_.size() || (input > 0 && task_.output.JoinInputs)) {
            errorText = "Stream map '" + mapText(map) + "' names no input of the task";
            return false;
        }
        if (input > 0 && map.kind != MappedKind::Subtitle) {
            errorText = "Stream map '" + mapText(map) + "': only subtitles are taken from a further input";
            return false;
        }
        std::vector<int>& pipeOf = input == 0 ? pipeOfStream_ : sidePipeOfStream_[input];
        const std::vector<const AVStream*> streams = mappedStreams(*inputs_[input]->get(), map);
        if (streams.empty() && !map.optional) {
            errorText
                = "Stream map '" + mapText(map) + "' matches no streams in " + task_.inputs[input].options.FileName;
            return false;
        }
        for (const AVStream* stream : streams) {
            // One output stream per input stream; a second map of the same
            // stream adds nothing.
            if (pipeOf[static_cast<std::size_t>(stream->index)] >= 0)
                continue;
            const StreamTiming timing = timingFor(input, 0, *stream);
            bool added = true;
            switch (map.kind) {
            case MappedKind::Video:
                // The continue goes on to the next stream of the map, not out of the switch alone:
                // a kind that is switched off is passed over without an error, and its table entry
                // stays -1.
                if (in.noVideo || out.noVideo)
                    continue;
                if (videoPipe_ >= 0) {
                    errorText = "Only one video stream can be written";
                    return false;
                }
                added = addVideo(*stream, timing, errorText);
                break;
            case MappedKind::Audio:
                if (in.noAudio || out.noAudio)
                    continue;
                added = addAudio(*stream, timing, errorText);
                break;
            case MappedKind::Subtitle:
                if (out.noSubtitles)
                    continue;
                // addVideo and addAudio enter their pipe in the table themselves; addSubtitle
                // can't, because the table depends on the input. The size of pipes_ is the index
                // keepPipe will give the new pipe, so it must be read before the call.
                pipeOf[static_cast<std::size_t>(stream->index)] = static_cast<int>(pipes_.size());
                added = addSubtitle(*stream, timing, subtitleCodecFor(out, subtitles),
                    task_.inputs[input].settings.subtitleEncoding, errorText);
                if (added) {
                    // Runs after keepPipe has carried over the input's tags, so a value given for
                    // this subtitle replaces the carried one with the same key.
                    if (const auto tags = out.subtitleTagsOf.find(subtitles); tags != out.subtitleTagsOf.end()) {
                        for (const auto& [key, value] : tags->second)
                            av_dict_set(&output_.lastStream()->metadata, key.c_str(), value.c_str(), 0);
                    }
                }
                ++subtitles;
                break;
            }
            if (!added)
                return false;
        }
    }
    return true;
}

bool Transcoder::pumpSideInputs(std::string& errorText)
{
    // A side input holds few packets (subtitle events): all of them go to
    // the muxer first, which interleaves them with the source's.
    av::PacketPtr packet = av::makePacket();
    // The table is filled by mapChosenStreams alone. Without stream maps it is empty and no
    // further input is read here.
    for (std::size_t k = 1; k < sidePipeOfStream_.size(); ++k) {
        AVFormatContext& format = *inputs_[k]->get();
        for (;;) {
            const int result = av_read_frame(&format, packet.get());
            if (result == AVERROR_EOF)
                break;
            if (result < 0) {
                errorText = failure_.say({ .kind = EngineMessageKind::ReadFailed,
                    .file = task_.inputs[k].options.FileName,
                    .detail = av::errorText(result) });
                return false;
            }
            const std::size_t index = static_cast<std::size_t>(packet->stream_index);
            // A demuxer may find new streams while reading, with indexes past the table's size at
            // mapping time. These count as unused.
            const int pipe = index < sidePipeOfStream_[k].size() ? sidePipeOfStream_[k][index] : -1;
            const bool ok = pipe < 0 || pipes_[static_cast<std::size_t>(pipe)]->send(*packet, errorText);
            av_packet_unref(packet.get());
            if (!ok)
                return false;
        }
    }
    return true;
}

bool Transcoder::addSubtitle(const AVStream& input, const StreamTiming& timing, const std::string& codec,
    const std::string& sourceEncoding, std::string& errorText)
{
    // For a subtitle an empty codec means a copy, whereas addVideo and addAudio leave an empty
    // name to chooseEncoder.
    if (codec.empty() || codec == "copy") {
        auto pipe = std::make_unique<CopyStream>(input, output_, timing);
        if (!pipe->setUp(errorText))
            return false;
        keepPipe(std::move(pipe), input, StreamCoding::Copied);
        return true;
    }
    auto pipe = std::make_unique<SubtitleTranscodeStream>(input, output_, timing);
    if (!pipe->setUp(codec, sourceEncoding, errorText))
        return false;
    keepPipe(std::move(pipe), input, StreamCoding::Encoded);
    return true;
}

bool Transcoder::addVideo(const AVStream& input, const StreamTiming& timing, std::string& errorText)
{
    const OutputSettings& out = settings_;
    // The pipe's index is noted before the pipe exists. If setting it up fails, the index points
    // at nothing, which does no harm because the whole task then fails.
    videoPipe_ = static_cast<int>(pipes_.size());
    pipeOfStream_[static_cast<std::size_t>(input.index)] = videoPipe_;
    if (out.videoCodec == "copy") {
        auto pipe = std::make_unique<CopyStream>(input, output_, timing);
        if (!pipe->setUp(errorText))
            return false;
        if (!out.videoTag.empty())
            pipe->setCodecTag(fourCC(out.videoTag));
        keepPipe(std::move(pipe), input, StreamCoding::Copied);
        return true;
    }
    const AVCodec* encoder
        = chooseEncoder(out.videoCodec, *output_.format(), task_.output.TargetFile, AVMEDIA_TYPE_VIDEO, errorText);
    if (!encoder)
        return false;
    AVFormatContext& format = *inputs_.front()->get();
    VideoTranscodeStream::VideoTiming videoTiming;
    videoTiming.sourceRate = guessFrameRate(format, *format.streams[input.index]);
    videoTiming.upright = !task_.inputs.front().settings.noAutorotate;
    videoTiming.sync
        = videoSyncFor(settings_.fpsMode, *output_.format(), format.nb_streams == 1 && inputs_.size() == 1);
    // The index the new stream will get, so it must be read before setUp adds that stream. A
    // copied video leaves videoOutputStream_ at -1.
    videoOutputStream_ = output_.streamCount();
    auto pipe = std::make_unique<VideoTranscodeStream>(input, output_, timing, videoTiming);
    if (task_.output.HookVideoOutput) {
        // The hook keeps a pointer to this object, so the pipe may not outlive it.
        pipe->setFrameHook([this](const AVFrame& frame, AVFrame& painted, std::int64_t timeUs, std::string& text) {
            return hookFrame(frame, painted, timeUs, text);
        });
    }
    if (!pipe->setUp(*encoder, out, errorText)) {
        failure_ = *pipe->failure();
        return false;
    }
    keepPipe(std::move(pipe), input, StreamCoding::Encoded);
    return true;
}

bool Transcoder::addAudio(const AVStream& input, const StreamTiming& timing, std::string& errorText)
{
    const OutputSettings& out = settings_;
    const int pipeIndex = static_cast<int>(pipes_.size());
    // Several audio streams can be mapped, but the first one is remembered, and it is the one that
    // later parts of a join go on feeding.
    if (audioPipe_ < 0)
        audioPipe_ = pipeIndex;
    pipeOfStream_[static_cast<std::size_t>(input.index)] = pipeIndex;
    if (out.audioCodec == "copy") {
        if (out.volume != 256) {
            errorText = "-acodec copy and -vol are incompatible: a copied audio stream is not decoded, so its volume "
                        "cannot change";
            return false;
        }
        auto pipe = std::make_unique<CopyStream>(input, output_, timing);
        if (!pipe->setUp(errorText))
            return false;
        keepPipe(std::move(pipe), input, StreamCoding::Copied);
        return true;
    }
    const AVCodec* encoder
        = chooseEncoder(out.audioCodec, *output_.format(), task_.output.TargetFile, AVMEDIA_TYPE_AUDIO, errorText);
    if (!encoder)
        return false;
    auto pipe = std::make_unique<AudioTranscodeStream>(input, output_, timing);
    if (!pipe->setUp(*encoder, out, errorText)) {
        failure_ = *pipe->failure();
        return false;
    }
    keepPipe(std::move(pipe), input, StreamCoding::Encoded);
    return true;
}

// Works on the stream added last, so it must run right after the pipe's setUp and before another
// stream is added. Without tags the disposition is still carried over, so a default stream stays
// the default.
void Transcoder::keepPipe(std::unique_ptr<StreamPipe> pipe, const AVStream& input, StreamCoding coding)
{
    if (settings_.noTags)
        output_.lastStream()->disposition = input.disposition;
    else
        carryStreamTags(input, *output_.lastStream(), coding);
    pipes_.push_back(std::move(pipe));
}

bool Transcoder::addSubtitles(std::size_t input, std::int64_t joinedUs, std::string& errorText)
{
    const AVFormatContext& format = *inputs_[input]->get();
    // Without stream maps, subtitles are written only when a codec was named, and then the first
    // subtitle stream alone. An explicit map takes them even without a codec and copies them.
    if (settings_.noSubtitles || settings_.subtitleCodec.empty())
        return true;
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        const AVStream& stream = *format.streams[i];
        if (stream.codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE) {
            pipeOfStream_[i] = static_cast<int>(pipes_.size());
            return addSubtitle(stream, timingFor(input, joinedUs, stream), subtitleCodecFor(settings_, 0),
                task_.inputs[input].settings.subtitleEncoding, errorText);
        }
    }
    return true;
}

bool Transcoder::pump(std::size_t input, std::int64_t& joinedUs, bool& stopped, std::string& errorText)
{
    AVFormatContext& format = *inputs_[input]->get();
    // Starts at the current position, so an input whose packets carry no usable timestamps leaves
    // the joined line where it was.
    std::int64_t endUs = joinedUs;
    av::PacketPtr packet = av::makePacket();
    while (!allDone()) {
        if (!control_.proceed()) {
            stopped = true;
            break;
        }
        av::InputGuard& guard = *inputs_[input]->guard();
        // The limit is armed around the read alone; time spent converting or waiting in the job
        // control doesn't count as a stalled input.
        guard.arm(task_.inputLimits.stallLimit);
        const int result = av_read_frame(&format, packet.get());
        guard.disarm();
        // An interrupted read may come back as the end of the input.
        if (result < 0 && control_.stopRequested()) {
            stopped = true;
            break;
        }
        if (result < 0 && guard.timedOut()) {
            errorText = failure_.say(
                { .kind = EngineMessageKind::ReadStalled, .file = task_.inputs[input].options.FileName });
            return false;
        }
        if (result == AVERROR_EOF) {
            reach_[input].noteEndOfData();
            break;
        }
        if (result < 0) {
            errorText = failure_.say({ .kind = EngineMessageKind::ReadFailed,
                .file = task_.inputs[input].options.FileName,
                .detail = av::errorText(result) });
            return false;
        }
        // The last packet of a file broken off inside it holds only its
        // first bytes: it decodes as damage, though nothing before the break
        // is damaged, so it goes the way of the rest of its missing data.
        // (The whole of a small file is read while it is opened, so the end
        // of the data is where the packet ends, not where the reading is.)
        if ((packet->flags & AV_PKT_FLAG_CORRUPT) && format.pb && packet->pos >= 0
            && packet->pos + packet->size >= avio_size(format.pb)) {
            av_packet_unref(packet.get());
            continue;
        }
        // Notes packets of unused streams too, so how far the input was read doesn't depend on
        // which streams were mapped.
        reach_[input].note(*packet);
        const int pipe = packet->stream_index < static_cast<int>(pipeOfStream_.size())
            ? pipeOfStream_[static_cast<std::size_t>(packet->stream_index)]
            : -1;
        if (pipe >= 0 && packet->pts != AV_NOPTS_VALUE) {
            const AVRational base = format.streams[packet->stream_index]->time_base;
            // With a time base of 1/90000, pts 90000 and duration 3600 end at 1040000. The maximum
            // is needed because timestamps can step back, both between streams and within video
            // stored in decoding order.
            endUs = std::max(endUs,
                av_rescale_q(packet->pts + packet->duration, base, kMicroseconds)
                    - inputOffsetUs(input, joinedUs, base));
        }
        const bool ok = pipe < 0 || pipes_[static_cast<std::size_t>(pipe)]->send(*packet, errorText);
        av_packet_unref(packet.get());
        if (!ok)
            return false;
        control_.reportProgress(positionUs(), totalUs_);
    }
    // Moved only now, because inputOffsetUs needs the part's starting point for every packet
    // above. After a failed read or send it keeps its old value.
    joinedUs = endUs;
    return true;
}

// Also true without any pipes: nothing is read then, and convert() reports that nothing was
// written unless it is a first pass.
bool Transcoder::allDone() const
{
    for (const auto& pipe : pipes_) {
        if (!pipe->done())
            return false;
    }
    return true;
}

std::optional<TSourceCutShort> Transcoder::cutShortSource() const
{
    const bool joined = task_.output.JoinInputs;
    // A window on the joined time line says nothing of where it lies in
    // one part.
    if (joined && (settings_.startUs || settings_.durationUs))
        return std::nullopt;
    const std::size_t pumpedInputs = joined ? inputs_.size() : 1;
    for (std::size_t k = 0; k < pumpedInputs && k < reach_.size(); ++k) {
        const std::optional<std::int64_t> statedUs = statedLengthUs(*inputs_[k]->get());
        // An input left before its end, because the window closed, can't be judged, nor can one
        // that states no length.
        if (!reach_[k].metEndOfData() || !statedUs)
            continue;
        // Where the task began and would have ended in this source.
        std::int64_t fromUs = task_.inputs[k].settings.startUs.value_or(0);
        // With a stated length of 100 s, an input seek of 10 s, an output start of 5 s and a
        // duration of 20 s, the task runs from 15 s and should end at 35 s, so data missing after
        // that doesn't matter. In a join, the input's own seek alone moves the start.
        std::int64_t expectedEndUs = *statedUs;
        if (!joined) {
            fromUs += settings_.startUs.value_or(0);
            if (settings_.durationUs)
                expectedEndUs = std::min(expectedEndUs, fromUs + *settings_.durationUs);
        }
        const std::int64_t reachedUs = reach_[k].reachedUs();
        if (endedShort(fromUs, reachedUs, expectedEndUs))
            return TSourceCutShort { task_.inputs[k].options.FileName, reachedUs, *statedUs };
    }
    return std::nullopt;
}

// The pipe that is furthest ahead gives the position; without pipes it is 0.
std::int64_t Transcoder::positionUs() const
{
    std::int64_t position = 0;
    for (const auto& pipe : pipes_)
        position = std::max(position, pipe->positionUs());
    return position;
}

// The hook gets a pointer to the one shared bitmap, and what it leaves there is converted into the
// painted frame. The next frame overwrites the bitmap, so the pointer holds for this call alone,
// and calls must not overlap.
bool Transcoder::hookFrame(const AVFrame& frame, AVFrame& painted, std::int64_t timeUs, std::string& errorText)
{
    if (!toHookBitmap_.toBitmap(frame, hookBitmap_, errorText))
        return false;
    THookInfo info;
    info.FrameBitmap = &hookBitmap_;
    info.FrameTime = timeUs;
    control_.runVideoHook(info);
    return fromHookBitmap_.fromBitmap(hookBitmap_, painted, errorText);
}

} // namespace tessaly::engine::convert
