#include "SecureInput.h"

#include "HeaderPictureSize.h"
#include "MemoryBudget.h"

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavutil/avstring.h>
}

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include <sys/stat.h>

namespace tessaly::engine::av {

namespace {

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int interruptCallback(void* opaque)
{
    return static_cast<InputGuard*>(opaque)->interrupted() ? 1 : 0;
}

// Every open a demuxer makes goes through here: the input itself is
// allowed, anything it refers to (playlist entries, segment files, data
// references, image sequences) is refused.
int guardedIoOpen(AVFormatContext* context, AVIOContext** io, const char* url, int flags, AVDictionary** options)
{
    auto* guard = static_cast<InputGuard*>(context->opaque);
    if (!guard || !guard->defaultIoOpen || (flags & AVIO_FLAG_WRITE) || !guard->allows(url))
        return AVERROR(EPERM);
    return guard->defaultIoOpen(context, io, url, flags, options);
}

void registerDevices()
{
    static std::once_flag once;
    std::call_once(once, [] { avdevice_register_all(); });
}

bool isInputDevice(const AVInputFormat& format)
{
    return format.priv_class && AV_IS_INPUT_DEVICE(format.priv_class->category);
}

// Filters a test-pattern graph may use: synthetic sources and plain
// converters. Anything that reads a file, a device or the network is left
// out on purpose.
constexpr std::array<std::string_view, 32> kLavfiFilters {
    "testsrc",
    "testsrc2",
    "smptebars",
    "smptehdbars",
    "rgbtestsrc",
    "yuvtestsrc",
    "pal75bars",
    "pal100bars",
    "color",
    "nullsrc",
    "mandelbrot",
    "cellauto",
    "life",
    "sine",
    "anullsrc",
    "aevalsrc",
    "anoisesrc",
    "scale",
    "format",
    "fps",
    "setsar",
    "setdar",
    "trim",
    "atrim",
    "aformat",
    "aresample",
    "pad",
    "crop",
    "volume",
    "null",
    "anull",
    "setpts",
};

// Demuxers that open further inputs named inside the file (lists,
// playlists, manifests, scripts, session descriptions). Some of them open
// those inputs without passing through the guarded open, so they are kept
// off the list of usable demuxers altogether.
constexpr const char* kReferencingDemuxers
    = "concat,hls,dash,imf,webm_dash_manifest,avisynth,vapoursynth,sdp,rtsp,rtp,sap";

bool opensOtherInputs(const AVInputFormat& format)
{
    return av_match_list(format.name, kReferencingDemuxers, ',') > 0;
}

// Every file demuxer of the libraries except the referencing ones.
std::string allowedDemuxers()
{
    std::string list;
    void* iterator = nullptr;
    while (const AVInputFormat* format = av_demuxer_iterate(&iterator)) {
        if (isInputDevice(*format) || opensOtherInputs(*format))
            continue;
        if (!list.empty())
            list += ',';
        list += format->name;
    }
    return list;
}

// The demuxer that probing picks for the file, found before the demuxer
// opens it. The file stays open in file, its probed bytes kept, so that the
// demuxer reads it from there instead of opening and probing it again.
const AVInputFormat* detectFormat(const std::string& url, InputGuard& guard, IoContextPtr& file)
{
    const AVIOInterruptCB interrupt { &interruptCallback, &guard };
    Dictionary options;
    options.set("protocol_whitelist", "file");
    AVIOContext* raw = nullptr;
    if (avio_open2(&raw, url.c_str(), AVIO_FLAG_READ, &interrupt, options.address()) < 0)
        return nullptr;
    IoContextPtr io(raw);
    const AVInputFormat* format = nullptr;
    if (av_probe_input_buffer2(io.get(), &format, url.c_str(), nullptr, 0, 0) < 0)
        return nullptr;
    file = std::move(io);
    return format;
}

class StreamOptions {
public:
    explicit StreamOptions(unsigned count)
        : dicts_(count, nullptr)
    {
    }
    StreamOptions(const StreamOptions&) = delete;
    StreamOptions& operator=(const StreamOptions&) = delete;
    ~StreamOptions()
    {
        for (AVDictionary*& dict : dicts_)
            av_dict_free(&dict);
    }
    AVDictionary** data() { return dicts_.data(); }
    std::vector<AVDictionary*>& dicts() { return dicts_; }

private:
    std::vector<AVDictionary*> dicts_;
};

EngineMessage openFailure(const std::string& path, int result, const InputGuard& guard)
{
    if (guard.timedOut())
        return { .kind = EngineMessageKind::SourceOpenTooLong, .file = path };
    if (!guard.refusedUrl().empty())
        return { .kind = EngineMessageKind::SourceRefersToOther, .file = path, .name = guard.refusedUrl() };
    return { .kind = EngineMessageKind::SourceUnopened, .file = path, .detail = av::errorText(result) };
}

// Why a path that exists in part cannot be looked at. The library's text
// for these alone would be mistaken for a missing file.
EngineMessage unreachable(const std::string& path, const std::error_code& error)
{
    if (error == std::errc::too_many_symbolic_link_levels)
        return { .kind = EngineMessageKind::SourceLinkLoop, .file = path };
    if (error == std::errc::permission_denied)
        return { .kind = EngineMessageKind::SourceFolderDenied, .file = path };
    return { .kind = EngineMessageKind::SourceUnopened, .file = path, .detail = error.message() };
}

bool beyondCap(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width * height > kMaxPicturePixels;
}

// The first bytes of the input, where the headers of raw streams are.
std::vector<std::uint8_t> readStart(const std::string& url, InputGuard& guard)
{
    const AVIOInterruptCB interrupt { &interruptCallback, &guard };
    Dictionary options;
    options.set("protocol_whitelist", "file");
    AVIOContext* raw = nullptr;
    if (avio_open2(&raw, url.c_str(), AVIO_FLAG_READ, &interrupt, options.address()) < 0)
        return {};
    IoContextPtr io(raw);
    std::vector<std::uint8_t> start(64 * 1024);
    const int read = avio_read(io.get(), start.data(), static_cast<int>(start.size()));
    start.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return start;
}

std::string oversizeText(const std::optional<PictureSize>& size)
{
    if (!size || !beyondCap(size->width, size->height))
        return {};
    return pictureSizeRefusal(static_cast<int>(size->width), static_cast<int>(size->height));
}

// A raw picture stream left without a size because its decoder refused
// the one in its header (a PNG, a BMP, an H.264 stream): the header read
// here names it.
std::string refusedHeaderSize(const AVFormatContext& format, const std::string& url, InputGuard& guard)
{
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        const AVCodecParameters& parameters = *format.streams[i]->codecpar;
        if (parameters.codec_type != AVMEDIA_TYPE_VIDEO)
            continue;
        // The stream's own parameter sets, whatever size the container's
        // header gives.
        if (std::string text = oversizeText(extradataPictureSize(parameters)); !text.empty())
            return text;
        if (parameters.width > 0 && parameters.height > 0)
            continue;
        const std::vector<std::uint8_t> start = readStart(url, guard);
        if (std::string text = oversizeText(headerPictureSize(parameters.codec_id, start.data(), start.size()));
            !text.empty())
            return text;
    }
    return {};
}

} // namespace

void InputGuard::arm(std::chrono::milliseconds budget)
{
    timedOut_ = false;
    deadlineNs_ = nowNs() + std::chrono::duration_cast<std::chrono::nanoseconds>(budget).count();
}

void InputGuard::disarm()
{
    deadlineNs_ = INT64_MAX;
}

bool InputGuard::allows(const char* url)
{
    if (url && allowedUrl_ == url)
        return true;
    refusedUrl_ = url ? url : "";
    return false;
}

bool InputGuard::interrupted()
{
    if (abort_ || (stopRequested_ && stopRequested_()))
        return true;
    if (nowNs() > deadlineNs_) {
        timedOut_ = true;
        return true;
    }
    return false;
}

bool lavfiGraphIsSafe(const std::string& graph, std::string& rejected)
{
    // Walk the filter chain: a filter name starts a segment (after ',' or
    // ';' and any [label]s) and ends at '=', '[', ',' or ';'. Quoted
    // arguments may hold separators, so quotes are skipped whole.
    if (graph.find_first_not_of(" \t\n") == std::string::npos) {
        rejected.clear();
        return false;
    }
    std::size_t i = 0;
    const std::size_t n = graph.size();
    while (i < n) {
        while (i < n && (graph[i] == ' ' || graph[i] == '\n' || graph[i] == '\t'))
            ++i;
        while (i < n && graph[i] == '[') {
            const std::size_t close = graph.find(']', i);
            i = close == std::string::npos ? n : close + 1;
            while (i < n && graph[i] == ' ')
                ++i;
        }
        std::size_t start = i;
        while (i < n && graph[i] != '=' && graph[i] != '[' && graph[i] != ',' && graph[i] != ';' && graph[i] != ' ')
            ++i;
        std::string name = graph.substr(start, i - start);
        // A filter may carry an instance name: "scale@one".
        name = name.substr(0, name.find('@'));
        if (name.empty() || std::find(kLavfiFilters.begin(), kLavfiFilters.end(), name) == kLavfiFilters.end()) {
            rejected = name;
            return false;
        }
        // Skip the arguments and output labels up to the next separator.
        while (i < n && graph[i] != ',' && graph[i] != ';') {
            if (graph[i] == '\'') {
                const std::size_t close = graph.find('\'', i + 1);
                i = close == std::string::npos ? n : close + 1;
            } else if (graph[i] == '\\' && i + 1 < n) {
                i += 2;
            } else {
                ++i;
            }
        }
        if (i < n)
            ++i;
    }
    return true;
}

std::string pictureSizeRefusal(int width, int height)
{
    return "the picture size " + std::to_string(width) + "x" + std::to_string(height) + " is larger than the limit of "
        + std::to_string(kMaxPicturePixels) + " pixels (8192x8192)";
}

bool SecureInput::open(
    const std::string& path, const std::string& forcedFormat, const InputLimits& limits, std::string& errorText)
{
    close();
    const AVInputFormat* format = nullptr;
    std::string url;
    if (!forcedFormat.empty()) {
        registerDevices();
        format = av_find_input_format(forcedFormat.c_str());
        if (!format) {
            errorText = "Unknown input format: " + forcedFormat;
            return false;
        }
        if (opensOtherInputs(*format)) {
            errorText = "Input format " + forcedFormat + " is not allowed";
            return false;
        }
        if (isInputDevice(*format)) {
            std::string rejected;
            if (forcedFormat != "lavfi") {
                errorText = "Input device " + forcedFormat + " is not allowed";
                return false;
            }
            if (!lavfiGraphIsSafe(path, rejected)) {
                errorText = "Filter \"" + rejected + "\" is not allowed in a test pattern";
                return false;
            }
            url = path;
        }
    }
    if (url.empty()) {
        std::error_code error;
        const auto status = std::filesystem::status(path, error);
        if (error && status.type() == std::filesystem::file_type::none) {
            errorText = failure_.say(unreachable(path, error));
            return false;
        }
        if (!std::filesystem::exists(status)) {
            errorText = failure_.say(
                { .kind = EngineMessageKind::SourceUnopened, .file = path, .detail = av::errorText(AVERROR(ENOENT)) });
            return false;
        }
        if (std::filesystem::is_directory(status)) {
            errorText = failure_.say({ .kind = EngineMessageKind::SourceIsFolder, .file = path });
            return false;
        }
        // FIFOs and devices could block for ever or never end.
        if (!std::filesystem::is_regular_file(status)) {
            errorText = failure_.say({ .kind = EngineMessageKind::SourceNotRegular, .file = path });
            return false;
        }
        // The prefix keeps a colon in the name from selecting a protocol.
        url = "file:" + path;
    }
    // Taken before the open: a file changed while it is being opened then
    // no longer matches it.
    const std::optional<FileIdentity> identity = format ? std::nullopt : identityOf(path);

    auto guard = std::make_unique<InputGuard>(url);
    guard->watchStop(stopRequested_);
    guard->arm(limits.openBudget);
    // Lists of other inputs are refused here rather than by the demuxer
    // list, whose refusal logs the name of every allowed demuxer.
    IoContextPtr file;
    const AVInputFormat* detected = nullptr;
    if (!format) {
        detected = detectFormat(url, *guard, file);
        if (detected && opensOtherInputs(*detected)) {
            errorText = failure_.say({ .kind = EngineMessageKind::SourceIsList, .file = path, .name = detected->name });
            return false;
        }
    }
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) {
        errorText = av::errorText(AVERROR(ENOMEM));
        return false;
    }
    raw->interrupt_callback.callback = &interruptCallback;
    raw->interrupt_callback.opaque = guard.get();
    raw->opaque = guard.get();
    guard->defaultIoOpen = raw->io_open;
    raw->io_open = &guardedIoOpen;
    // The probed file, when there is one; the demuxer does not close it.
    raw->pb = file.get();

    Dictionary options;
    options.set("protocol_whitelist", "file");
    // The demuxer probes the same kept bytes again and so picks the detected
    // one: the list need not name every other.
    const AVInputFormat* only = format ? format : detected && !isInputDevice(*detected) ? detected : nullptr;
    options.set("format_whitelist", only ? std::string(only->name) : allowedDemuxers());
    options.set("probesize", std::to_string(limits.probeSizeBytes));
    options.set("analyzeduration", std::to_string(limits.analyzeDurationUs));
    // A name is a name: "pat%d.bmp" or "a*.png" is one picture file, never a
    // pattern of a numbered sequence.
    options.set("pattern_type", "none");
    // On failure avformat_open_input frees the context itself.
    int result = avformat_open_input(&raw, url.c_str(), format, options.address());
    if (result < 0) {
        // A YUV4MPEG header whose size the demuxer cannot hold fails before
        // any stream exists; its own header names the size.
        const std::vector<std::uint8_t> start = format ? std::vector<std::uint8_t> {} : readStart(url, *guard);
        const std::string oversize = oversizeText(y4mPictureSize(start.data(), start.size()));
        errorText = oversize.empty() ? failure_.say(openFailure(path, result, *guard)) : path + ": " + oversize;
        return false;
    }
    InputFormatPtr opened(raw);

    StreamOptions streamOptions(opened->nb_streams);
    for (AVDictionary*& dict : streamOptions.dicts())
        av_dict_set_int(&dict, "max_pixels", kMaxPicturePixels, 0);
    result = avformat_find_stream_info(opened.get(), streamOptions.data());
    if (const std::string oversize = refusedHeaderSize(*opened, url, *guard); !oversize.empty()) {
        errorText = path + ": " + oversize;
        return false;
    }
    guard->disarm();
    if (result < 0) {
        errorText = failure_.say({ .kind = EngineMessageKind::SourceWithoutParameters, .file = path });
        return false;
    }
    guard_ = std::move(guard);
    file_ = std::move(file);
    format_ = std::move(opened);
    if (identity) {
        openedPath_ = path;
        openedLimits_ = limits;
        openedIdentity_ = identity;
    }
    return true;
}

void SecureInput::close()
{
    format_.reset();
    file_.reset();
    guard_.reset();
    openedPath_.clear();
    openedIdentity_.reset();
}

void SecureInput::watchStop(std::function<bool()> stopRequested)
{
    stopRequested_ = std::move(stopRequested);
    if (guard_)
        guard_->watchStop(stopRequested_);
}

std::optional<SecureInput::FileIdentity> SecureInput::identityOf(const std::string& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const auto ns = [](const timespec& time) { return std::int64_t { time.tv_sec } * 1'000'000'000 + time.tv_nsec; };
    return FileIdentity { static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
        static_cast<std::int64_t>(status.st_size), ns(status.st_mtim), ns(status.st_ctim) };
}

bool SecureInput::isOpeningOf(const std::string& path, const std::string& forcedFormat, const InputLimits& limits) const
{
    if (!format_ || !openedIdentity_ || !forcedFormat.empty() || path != openedPath_)
        return false;
    if (limits.probeSizeBytes != openedLimits_.probeSizeBytes
        || limits.analyzeDurationUs != openedLimits_.analyzeDurationUs || limits.openBudget != openedLimits_.openBudget)
        return false;
    return identityOf(path) == openedIdentity_;
}

CodecContextPtr openStreamDecoder(const AVStream& stream, std::string& errorText, const std::string& subtitleEncoding)
{
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) {
        errorText = std::string("No decoder for codec ") + avcodec_get_name(stream.codecpar->codec_id);
        return nullptr;
    }
    const AVCodecParameters& parameters = *stream.codecpar;
    if (static_cast<std::int64_t>(parameters.width) * parameters.height > kMaxPicturePixels) {
        errorText = pictureSizeRefusal(parameters.width, parameters.height);
        return nullptr;
    }
    const DecoderBudget budget = decoderBudget(parameters, errorText);
    if (!budget.fits)
        return nullptr;
    CodecContextPtr context(avcodec_alloc_context3(codec));
    if (!context) {
        errorText = av::errorText(AVERROR(ENOMEM));
        return nullptr;
    }
    int result = avcodec_parameters_to_context(context.get(), stream.codecpar);
    if (result < 0) {
        errorText = av::errorText(result);
        return nullptr;
    }
    context->pkt_timebase = stream.time_base;
    Dictionary options;
    options.set("threads", budget.maxThreads > 0 ? std::to_string(budget.maxThreads) : std::string("auto"));
    options.set("max_pixels", std::to_string(kMaxPicturePixels));
    if (!subtitleEncoding.empty())
        options.set("sub_charenc", subtitleEncoding);
    result = avcodec_open2(context.get(), codec, options.address());
    if (result < 0) {
        errorText = std::string("Cannot open decoder ") + codec->name + ": " + av::errorText(result);
        return nullptr;
    }
    return context;
}

} // namespace tessaly::engine::av
