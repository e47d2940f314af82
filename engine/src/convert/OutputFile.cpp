#include "OutputFile.h"

namespace tessaly::engine::convert {

namespace {

constexpr int kMuxDelayUs = 700000;

} // namespace

const AVOutputFormat* guessOutputFormat(const std::string& path, const std::string& format)
{
    // A forced format must exist by its own name; the file name alone would
    // otherwise make up for a misspelt one.
    if (!format.empty())
        return av_guess_format(format.c_str(), nullptr, nullptr);
    return av_guess_format(nullptr, path.c_str(), nullptr);
}

OutputFile::~OutputFile()
{
    // The context's pb is io_'s, never one for the context to close.
    if (context_ && context_->pb == io_.context())
        context_->pb = nullptr;
}

bool OutputFile::prepare(const std::string& path, const std::string& format, std::string& errorText)
{
    path_ = path;
    const AVOutputFormat* container = guessOutputFormat(path, format);
    if (!container) {
        errorText = format.empty() ? "Unable to find a suitable output format for '" + path + "'"
                                   : "Requested output format '" + format + "' is not a suitable output format";
        return false;
    }
    AVFormatContext* raw = nullptr;
    const int result = avformat_alloc_output_context2(&raw, container, nullptr, path.c_str());
    if (result < 0 || !raw) {
        errorText = path + ": " + av::errorText(result < 0 ? result : AVERROR(ENOMEM));
        return false;
    }
    context_.reset(raw);
    // The ffmpeg program's default muxing delay: the transport stream
    // muxer offsets its time stamps by it and the program stream muxer
    // sizes its buffers with it, leaving decoders their buffering time.
    context_->max_delay = kMuxDelayUs;
    return true;
}

AVStream* OutputFile::addStream(std::string& errorText)
{
    AVStream* stream = avformat_new_stream(context_.get(), nullptr);
    if (!stream)
        errorText = av::errorText(AVERROR(ENOMEM));
    return stream;
}

bool OutputFile::open(const std::map<std::string, std::string>& options, std::string& errorText)
{
    if (context_->nb_streams == 0) {
        errorText = "Output file " + path_ + " does not contain any stream";
        return false;
    }
    if (!(context_->oformat->flags & AVFMT_NOFILE)) {
        if (!claim_.claim(path_, replace_, errorText))
            return false;
        path_ = claim_.finalPath();
        if (claim_.partDescriptor() >= 0) {
            std::string ioError;
            if (!io_.open(claim_.partDescriptor(), ioError)) {
                errorText = failure_.say({ .kind = EngineMessageKind::CreateFailed, .file = path_, .detail = ioError });
                return false;
            }
            context_->pb = io_.context();
            // A muxer that reads its output back opens it by this name: the
            // part, and the prefix keeps a colon from selecting a protocol.
            av_freep(&context_->url);
            context_->url = av_strdup(("file:" + claim_.writePath()).c_str());
        } else {
            av::Dictionary ioOptions;
            ioOptions.set("protocol_whitelist", "file");
            const std::string url = "file:" + claim_.writePath();
            const int result = avio_open2(&context_->pb, url.c_str(), AVIO_FLAG_WRITE, nullptr, ioOptions.address());
            if (result < 0) {
                errorText = failure_.say(
                    { .kind = EngineMessageKind::CreateFailed, .file = path_, .detail = av::errorText(result) });
                return false;
            }
        }
    }
    // Else the muxer hands the file every packet on its own, a system call
    // each (hundreds for a small audio task); the output's buffer takes
    // them and the file gets them a buffer at a time, the same bytes.
    context_->flush_packets = 0;
    av::Dictionary muxerOptions;
    for (const auto& [key, value] : options)
        muxerOptions.set(key.c_str(), value);
    const int result = avformat_write_header(context_.get(), muxerOptions.address());
    if (result < 0) {
        errorText
            = failure_.say({ .kind = EngineMessageKind::HeaderFailed, .file = path_, .detail = av::errorText(result) });
        return false;
    }
    headerWritten_ = true;
    return true;
}

bool OutputFile::write(AVPacket* packet, std::string& errorText)
{
    const bool video = packet->stream_index >= 0 && packet->stream_index < streamCount()
        && context_->streams[packet->stream_index]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
    const int result = av_interleaved_write_frame(context_.get(), packet);
    if (result < 0) {
        errorText
            = failure_.say({ .kind = EngineMessageKind::WriteFailed, .file = path_, .detail = av::errorText(result) });
        return false;
    }
    ++packetsWritten_;
    if (video)
        ++videoPacketsWritten_;
    return true;
}

bool OutputFile::finish(std::string& errorText)
{
    if (!context_)
        return true;
    bool ok = true;
    if (headerWritten_) {
        const int result = av_write_trailer(context_.get());
        if (result < 0) {
            errorText = failure_.say(
                { .kind = EngineMessageKind::FinishFailed, .file = path_, .detail = av::errorText(result) });
            ok = false;
        }
        headerWritten_ = false;
    }
    if (context_->pb && !(context_->oformat->flags & AVFMT_NOFILE)) {
        const int error = context_->pb->error;
        int result = 0;
        if (context_->pb == io_.context()) {
            context_->pb = nullptr;
            result = io_.close();
        } else {
            result = avio_closep(&context_->pb);
        }
        if (ok && (result < 0 || error < 0)) {
            errorText = failure_.say({ .kind = EngineMessageKind::WriteFailed,
                .file = path_,
                .detail = av::errorText(result < 0 ? result : error) });
            ok = false;
        }
    }
    context_.reset();
    return ok;
}

bool OutputFile::keep(std::string& errorText)
{
    return claim_.keep(errorText);
}

} // namespace tessaly::engine::convert
