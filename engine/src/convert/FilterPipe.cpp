/*
 * Builds a libavfilter graph from a description of the incoming frames and a chain text, then
 * passes frames through it. The two configure functions only format the source arguments; a shared
 * build step creates the graph and stores it in the members once everything has succeeded.
 * Configuration must succeed before frames are pushed or pulled, since both use the stored filter
 * pointers unchecked. The graph owns those two filters, so they live exactly as long as it does.
 */
#include "FilterPipe.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/pixdesc.h>
}

#include <cstdio>

namespace tessaly::engine::convert {

bool FilterPipe::configureVideo(
    const VideoSourceFormat& source, const std::string& chain, int threads, std::string& errorText)
{
    // 0/1 is how libavfilter writes an unknown pixel shape.
    const AVRational sar = source.sampleAspect.num > 0 ? source.sampleAspect : AVRational { 0, 1 };
    char args[256];
    std::snprintf(args, sizeof args, "video_size=%dx%d:pix_fmt=%d:time_base=%d/%d:pixel_aspect=%d/%d", source.width,
        source.height, static_cast<int>(source.pixelFormat), source.timeBase.num, source.timeBase.den, sar.num,
        sar.den);
    std::string sourceArgs = args;
    // An unknown rate is left out, so the source keeps its own default instead of receiving an
    // invalid fraction.
    if (source.frameRate.num > 0 && source.frameRate.den > 0)
        sourceArgs
            += ":frame_rate=" + std::to_string(source.frameRate.num) + "/" + std::to_string(source.frameRate.den);
    return build("buffer", sourceArgs, "buffersink", chain, threads, errorText);
}

bool FilterPipe::configureAudio(
    const AudioSourceFormat& source, const std::string& chain, int threads, std::string& errorText)
{
    char layout[128] = {};
    if (av_channel_layout_describe(&source.layout, layout, sizeof layout) < 0) {
        errorText = "Unsupported channel layout";
        return false;
    }
    char args[384];
    std::snprintf(args, sizeof args, "time_base=%d/%d:sample_rate=%d:sample_fmt=%s:channel_layout=%s",
        source.timeBase.num, source.timeBase.den, source.sampleRate, av_get_sample_fmt_name(source.sampleFormat),
        layout);
    return build("abuffer", args, "abuffersink", chain, threads, errorText);
}

bool FilterPipe::build(const char* sourceName, const std::string& sourceArgs, const char* sinkName,
    const std::string& chain, int threads, std::string& errorText)
{
    // The old graph goes first and takes its filters with it, so the pointers are cleared too. If
    // a later step fails, the pipe is unconfigured and does not fall back to the earlier graph.
    graph_.reset();
    source_ = sink_ = nullptr;
    av::FilterGraphPtr graph(avfilter_graph_alloc());
    if (!graph) {
        errorText = av::errorText(AVERROR(ENOMEM));
        return false;
    }
    // libavfilter wants the thread count set before any filter is added to the graph.
    graph->nb_threads = threads;
    // The ffmpeg program scales with bicubic interpolation unless told
    // otherwise; pictures must look the same here.
    graph->scale_sws_opts = av_strdup("flags=bicubic");
    AVFilterContext* source = nullptr;
    AVFilterContext* sink = nullptr;
    int result = avfilter_graph_create_filter(
        &source, avfilter_get_by_name(sourceName), "in", sourceArgs.c_str(), nullptr, graph.get());
    if (result >= 0)
        result
            = avfilter_graph_create_filter(&sink, avfilter_get_by_name(sinkName), "out", nullptr, nullptr, graph.get());
    if (result < 0) {
        errorText = "Cannot set up the filters: " + av::errorText(result);
        return false;
    }

    av::FilterInOutPtr outputs(avfilter_inout_alloc());
    av::FilterInOutPtr inputs(avfilter_inout_alloc());
    if (!outputs || !inputs) {
        errorText = av::errorText(AVERROR(ENOMEM));
        return false;
    }
    // The names are seen from the chain: "in" is the source's open output, which feeds the chain's
    // first input, and "out" is the sink's open input, which takes the chain's last output.
    outputs->name = av_strdup("in");
    outputs->filter_ctx = source;
    inputs->name = av_strdup("out");
    inputs->filter_ctx = sink;
    // The parser rewrites both lists through the pointers passed to it, so the smart pointers give
    // them up here. What is left is freed right after the call, whether it worked or not.
    AVFilterInOut* openOutputs = outputs.release();
    AVFilterInOut* openInputs = inputs.release();
    // The parser needs at least one filter, so an empty chain becomes a pass-through one; the
    // first letter of "abuffer" tells audio from video.
    const std::string description = chain.empty() ? (sourceName[0] == 'a' ? "anull" : "null") : chain;
    result = avfilter_graph_parse_ptr(graph.get(), description.c_str(), &openInputs, &openOutputs, nullptr);
    avfilter_inout_free(&openInputs);
    avfilter_inout_free(&openOutputs);
    if (result < 0) {
        errorText = "Invalid filter chain \"" + chain + "\": " + av::errorText(result);
        return false;
    }
    // Sizes, formats and rates are negotiated here, so the sink's properties can be read only
    // after this succeeds.
    result = avfilter_graph_config(graph.get(), nullptr);
    if (result < 0) {
        errorText = "Cannot configure the filter chain \"" + chain + "\": " + av::errorText(result);
        return false;
    }
    graph_ = std::move(graph);
    source_ = source;
    sink_ = sink;
    return true;
}

int FilterPipe::push(AVFrame* frame)
{
    // The push flag runs the frame through the graph at once. One push can yield no frame or
    // several, so the caller pulls until told that more input is needed.
    return av_buffersrc_add_frame_flags(source_, frame, AV_BUFFERSRC_FLAG_PUSH);
}

int FilterPipe::pull(AVFrame* frame)
{
    return av_buffersink_get_frame(sink_, frame);
}

} // namespace tessaly::engine::convert
