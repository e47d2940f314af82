/*
 * Turns a task's output settings into an encoder that is ready to run. The encoder is chosen
 * first, because the filter chain texts end in a format filter listing what that encoder takes.
 * Once a graph has been configured from such a chain, its sink reports the size, format and rate
 * actually agreed, and the open functions copy these into the codec context. Context fields are
 * filled before the shared opening step, which adds the option dictionary and thread count.
 * Failures come back as null or false with errorText set.
 */
#include "EncoderSetup.h"

#include "av/EncoderCapabilities.h"
#include "av/MemoryBudget.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace tessaly::engine::convert {

namespace {

// Microseconds as decimal seconds for filter arguments. Six decimals keep every microsecond:
// 1500000 gives "1.500000".
std::string seconds(std::int64_t us)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(us) / 1e6);
    return text;
}

// Empty entries are skipped and the comma goes in only between two entries, since libavfilter
// would not parse a chain with an empty filter in it.
void append(std::string& chain, const std::string& entry)
{
    if (entry.empty())
        return;
    if (!chain.empty())
        chain += ',';
    chain += entry;
}

// The cut at the start of a chain: trim to the window, then move the window
// start to zero.
std::string cutFilters(const StreamTiming& timing, const char* trim, const char* setpts)
{
    // With no cut the text stays empty, and the first entry appended later starts the chain
    // without a comma.
    if (!timing.cuts())
        return {};
    // Both ends are source times, because trim runs before setpts moves the clock. With startUs
    // 2000000, keepFromUs 3000000 and durationUs 5000000 the video text is
    // "trim=start=3.000000:end=7.000000,setpts=PTS-2.000000/TB".
    std::string text = std::string(trim) + "=start=" + seconds(std::max(timing.startUs, timing.keepFromUs));
    // The end counts from startUs, not from keepFromUs, so a later keepFromUs shortens the piece
    // instead of shifting its end.
    if (timing.durationUs)
        text += ":end=" + seconds(timing.startUs + *timing.durationUs);
    // The shift is startUs even when keepFromUs is later; in the example above the first frame
    // kept lands at one second, not at zero.
    if (timing.startUs > 0)
        text += std::string(",") + setpts + "=PTS-" + seconds(timing.startUs) + "/TB";
    return text;
}

// Joins a list that ends with a terminator value, using the "|" that the format filters expect
// between alternatives. A null list gives an empty text, which the callers read as no restriction.
template <typename Item, typename Name> std::string joinList(const Item* items, Item terminator, Name name)
{
    std::string text;
    for (const Item* item = items; item && *item != terminator; ++item) {
        if (!text.empty())
            text += '|';
        text += name(*item);
    }
    return text;
}

std::string layoutName(const AVChannelLayout& layout)
{
    char name[128] = {};
    return av_channel_layout_describe(&layout, name, sizeof name) < 0 ? std::string() : std::string(name);
}

std::string layoutList(const AVCodec& encoder)
{
    std::string text;
    // Channel layouts are structs without a comparison operator, so joinList cannot walk them; the
    // list ends at an entry with zero channels.
    for (const AVChannelLayout* layout = av::supportedChannelLayouts(encoder); layout && layout->nb_channels;
         ++layout) {
        if (!text.empty())
            text += '|';
        text += layoutName(*layout);
    }
    return text;
}

} // namespace

// The first character lands in the lowest byte, the order FFmpeg's codec tags use: "DIVX" gives
// 0x58564944. Characters after the fourth are ignored.
unsigned int fourCC(const std::string& tag)
{
    unsigned int code = 0;
    // The cast to unsigned char keeps a character above 0x7F from being sign-extended over the
    // other bytes.
    for (std::size_t i = 0; i < 4; ++i)
        code |= static_cast<unsigned int>(static_cast<unsigned char>(i < tag.size() ? tag[i] : ' ')) << (8 * i);
    return code;
}

// A given name must match an encoder of the wanted media type and has no fallback. Without a name
// the container decides, with the path taking part because some muxers choose the codec by file
// name.
const AVCodec* chooseEncoder(const std::string& name, const AVOutputFormat& format, const std::string& path,
    AVMediaType type, std::string& errorText)
{
    const char* kind = type == AVMEDIA_TYPE_VIDEO ? "video" : "audio";
    if (!name.empty()) {
        const AVCodec* encoder = avcodec_find_encoder_by_name(name.c_str());
        if (!encoder) {
            errorText = "Unknown encoder '" + name + "'";
            return nullptr;
        }
        if (encoder->type != type) {
            errorText = "Encoder '" + name + "' is not a " + kind + " encoder";
            return nullptr;
        }
        return encoder;
    }
    // Null has two causes here: the container has no default codec for this type, or the linked
    // libavcodec has no encoder for that codec.
    const AVCodecID id = av_guess_codec(&format, nullptr, path.c_str(), nullptr, type);
    const AVCodec* encoder = id == AV_CODEC_ID_NONE ? nullptr : avcodec_find_encoder(id);
    if (!encoder)
        errorText = std::string("No ") + kind + " encoder for the container " + format.name;
    return encoder;
}

// Asks only for a default codec, not for an encoder, so it can be true where chooseEncoder still
// fails.
bool containerTakes(const AVOutputFormat& format, const std::string& path, AVMediaType type)
{
    return av_guess_codec(&format, nullptr, path.c_str(), nullptr, type) != AV_CODEC_ID_NONE;
}

// The order matters: the cut comes first so the user's filters see only the window, already on the
// output's clock. Scaling follows them, so the requested size holds whatever they do, and the
// pixel format comes last.
std::string videoChain(const OutputSettings& settings, const StreamTiming& timing, const AVCodec& encoder)
{
    std::string chain = cutFilters(timing, "trim", "setpts");
    append(chain, settings.videoFilter);
    if (settings.width > 0 && settings.height > 0)
        append(chain, "scale=" + std::to_string(settings.width) + ":" + std::to_string(settings.height));
    // A requested pixel format replaces the encoder's list and is not compared with it. Otherwise
    // the whole list goes in and libavfilter picks one that suits the frames.
    const std::string formats = !settings.pixelFormat.empty()
        ? settings.pixelFormat
        : joinList(av::supportedPixelFormats(encoder), AV_PIX_FMT_NONE,
            [](AVPixelFormat format) { return std::string(av_get_pix_fmt_name(format)); });
    if (!formats.empty())
        append(chain, "format=pix_fmts=" + formats);
    return chain;
}

std::string audioChain(const OutputSettings& settings, const StreamTiming& timing, const AVCodec& encoder)
{
    std::string chain = cutFilters(timing, "atrim", "asetpts");
    // 256 is unchanged loudness, so the filter is left out there; 128 gives "volume=0.500000".
    if (settings.volume != 256) {
        char volume[64];
        std::snprintf(volume, sizeof volume, "volume=%f", settings.volume / 256.0);
        append(chain, volume);
    }
    append(chain, settings.audioFilter);
    std::string format;
    const std::string sampleFormats = joinList(av::supportedSampleFormats(encoder), AV_SAMPLE_FMT_NONE,
        [](AVSampleFormat sampleFormat) { return std::string(av_get_sample_fmt_name(sampleFormat)); });
    if (!sampleFormats.empty())
        format += "sample_fmts=" + sampleFormats;
    // One requested rate, or the encoder's zero-terminated list; an encoder without a list leaves
    // the rate open.
    std::string rates = settings.sampleRate > 0
        ? std::to_string(settings.sampleRate)
        : joinList(av::supportedSampleRates(encoder), 0, [](int rate) { return std::to_string(rate); });
    if (!rates.empty())
        format += (format.empty() ? "" : ":") + std::string("sample_rates=") + rates;
    std::string layouts;
    if (settings.channels > 0) {
        // A bare channel count becomes FFmpeg's default layout for it, so 2 gives "stereo".
        AVChannelLayout layout {};
        av_channel_layout_default(&layout, settings.channels);
        layouts = layoutName(layout);
        av_channel_layout_uninit(&layout);
    } else {
        layouts = layoutList(encoder);
    }
    if (!layouts.empty())
        format += (format.empty() ? "" : ":") + std::string("channel_layouts=") + layouts;
    // Parts are joined by colons and alternatives by bars, for example
    // "aformat=sample_fmts=s16:sample_rates=44100:channel_layouts=stereo". With no restriction at
    // all the filter is left out.
    if (!format.empty())
        append(chain, "aformat=" + format);
    return chain;
}

namespace {

// Whether the encoder takes the option, by its own name or as a generic
// option for its media type.
bool encoderTakes(const AVCodec& encoder, const std::string& name, int mediaFlag)
{
    // The fake-object search needs only the address of a class pointer, so options can be looked
    // up without a codec context. An option must carry both flags to be found.
    const int flags = AV_OPT_FLAG_ENCODING_PARAM | mediaFlag;
    const AVClass* generic = avcodec_get_class();
    const AVClass* own = encoder.priv_class;
    return av_opt_find(&generic, name.c_str(), nullptr, flags, AV_OPT_SEARCH_FAKE_OBJ)
        || (own && av_opt_find(&own, name.c_str(), nullptr, flags, AV_OPT_SEARCH_FAKE_OBJ));
}

// extraOptions go to the encoder where it takes them; like the ffmpeg
// program, a target's option another encoder would take (the SVCD scan
// offset with a replaced encoder) is left out rather than refused.
// The encoders' options for frames held back to look ahead.
constexpr std::array<const char*, 2> kLookAheadOptions { "rc-lookahead", "lag-in-frames" };

bool openEncoder(AVCodecContext& context, const AVCodec& encoder, const OutputSettings& settings,
    const std::map<std::string, std::string>& extraOptions, int mediaFlag, std::string& errorText,
    av::FailureNote& failure)
{
    av::Dictionary options;
    for (const auto& [name, value] : extraOptions) {
        if (encoderTakes(encoder, name, mediaFlag))
            options.set(name.c_str(), value);
    }
    // As the ffmpeg program: encoders run with an automatic thread count
    // unless the options ask for a number. A large picture gets fewer: every
    // thread and every frame of look-ahead holds pictures of its own.
    const av::EncoderBudget budget = mediaFlag == AV_OPT_FLAG_VIDEO_PARAM
        ? av::encoderBudget(context.width, context.height, context.pix_fmt)
        : av::EncoderBudget {};
    // Zero or unset means automatic. With a budget of 4 threads, a request for 16 becomes 4, a
    // request for 2 stays 2, and no request becomes 4.
    int threads = settings.threads.value_or(0);
    if (budget.maxThreads > 0)
        threads = threads > 0 ? std::min(threads, budget.maxThreads) : budget.maxThreads;
    options.set("threads", threads > 0 ? std::to_string(threads) : std::string("auto"));
    // Comes after the caller's options, which may name the same keys. Each name is checked because
    // only some encoders know it.
    if (!budget.lookAhead) {
        for (const char* name : kLookAheadOptions) {
            if (encoderTakes(encoder, name, mediaFlag))
                options.set(name, "0");
        }
    }
    const int result = avcodec_open2(&context, &encoder, options.address());
    if (result < 0) {
        errorText = failure.say(
            { .kind = EngineMessageKind::EncoderUnopened, .detail = av::errorText(result), .name = encoder.name });
        return false;
    }
    return true;
}

} // namespace

// The sink must belong to a configured graph, as size, pixel format and fallback rate are read
// from it.
av::CodecContextPtr openVideoEncoder(const AVCodec& encoder, AVFilterContext& sink, const OutputSettings& settings,
    AVRational frameRate, bool globalHeader, PassLog& passLog, int streamIndex, std::string& errorText,
    av::FailureNote& failure)
{
    av::CodecContextPtr context(avcodec_alloc_context3(&encoder));
    if (!context) {
        errorText = av::errorText(AVERROR(ENOMEM));
        return nullptr;
    }
    context->width = av_buffersink_get_w(&sink);
    context->height = av_buffersink_get_h(&sink);
    context->pix_fmt = static_cast<AVPixelFormat>(av_buffersink_get_format(&sink));
    if (settings.aspect) {
        // The display aspect asked for, turned into the pixel shape of the
        // encoded size.
        const AVRational display { settings.aspect->num, settings.aspect->den };
        // Pixel aspect is display aspect times height over width: 16:9 at 720x576 gives 64:45.
        context->sample_aspect_ratio = av_mul_q(display, AVRational { context->height, context->width });
    } else {
        context->sample_aspect_ratio = av_buffersink_get_sample_aspect_ratio(&sink);
    }
    // The caller's rate wins, then the sink's, then 25; a rate with a zero part could not be
    // inverted into a time base below.
    if (frameRate.num <= 0 || frameRate.den <= 0)
        frameRate = av_buffersink_get_frame_rate(&sink);
    if (frameRate.num <= 0 || frameRate.den <= 0)
        frameRate = AVRational { 25, 1 };
    // Encoders limited to a few rates (MPEG-1/2) get the nearest one.
    if (const AVRational* rates = av::supportedFrameRates(encoder))
        frameRate = rates[av_find_nearest_q_idx(frameRate, rates)];
    context->framerate = frameRate;
    // One tick per frame: 30000/1001 frames per second gives a time base of 1001/30000.
    context->time_base = av_inv_q(frameRate);
    // MPEG-4 part 2 stores the time base in 16 bits.
    if (encoder.id == AV_CODEC_ID_MPEG4)
        av_reduce(
            &context->time_base.num, &context->time_base.den, context->time_base.num, context->time_base.den, 65535);
    if (settings.videoBitRate)
        context->bit_rate = *settings.videoBitRate;
    // A fixed quantiser, as the ffmpeg program sets one.
    if (settings.qscale) {
        context->flags |= AV_CODEC_FLAG_QSCALE;
        // The flag makes the encoder use this value, which is in lambda units of 118 per quantiser
        // step: a qscale of 5 gives 590.
        context->global_quality = static_cast<int>(std::lround(FF_QP2LAMBDA * *settings.qscale));
    }
    if (settings.videoStrict)
        context->strict_std_compliance = *settings.videoStrict;
    if (!settings.videoTag.empty())
        context->codec_tag = fourCC(settings.videoTag);
    // Puts the codec headers into extradata instead of the packets, for containers that store them
    // once.
    if (globalHeader)
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // A copy, so that what the pass log does with the options leaves the settings alone. It must
    // be prepared before the encoder opens.
    std::map<std::string, std::string> options = settings.videoOptions;
    if (!passLog.prepare(*context, encoder, settings, streamIndex, options, errorText)
        || !openEncoder(*context, encoder, settings, options, AV_OPT_FLAG_VIDEO_PARAM, errorText, failure))
        return nullptr;
    return context;
}

av::CodecContextPtr openAudioEncoder(const AVCodec& encoder, AVFilterContext& sink, const OutputSettings& settings,
    bool globalHeader, std::string& errorText, av::FailureNote& failure)
{
    av::CodecContextPtr context(avcodec_alloc_context3(&encoder));
    if (!context) {
        errorText = av::errorText(AVERROR(ENOMEM));
        return nullptr;
    }
    context->sample_rate = av_buffersink_get_sample_rate(&sink);
    context->sample_fmt = static_cast<AVSampleFormat>(av_buffersink_get_format(&sink));
    // Copying a layout can allocate memory and so can fail, unlike the plain values above.
    const int result = av_buffersink_get_ch_layout(&sink, &context->ch_layout);
    if (result < 0) {
        errorText = av::errorText(result);
        return nullptr;
    }
    // One tick per sample, so timestamps count samples.
    context->time_base = AVRational { 1, context->sample_rate };
    if (settings.audioBitRate)
        context->bit_rate = *settings.audioBitRate;
    if (settings.audioStrict)
        context->strict_std_compliance = *settings.audioStrict;
    if (globalHeader)
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Audio has no option map of its own; beyond the fields set above the encoder gets only the
    // thread count and any look-ahead limit.
    if (!openEncoder(*context, encoder, settings, {}, AV_OPT_FLAG_AUDIO_PARAM, errorText, failure))
        return nullptr;
    return context;
}

} // namespace tessaly::engine::convert
