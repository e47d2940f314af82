#include "MemoryBudget.h"

extern "C" {
#include <libavutil/cpu.h>
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <array>
#include <utility>

namespace tessaly::engine::av {

namespace {

// Codecs that keep long lists of reference pictures; the others hold a few.
constexpr std::array<std::pair<AVCodecID, int>, 6> kHeldPictures { {
    { AV_CODEC_ID_H264, 18 },
    { AV_CODEC_ID_HEVC, 18 },
    { AV_CODEC_ID_VVC, 18 },
    { AV_CODEC_ID_AV1, 10 },
    { AV_CODEC_ID_VP9, 10 },
    { AV_CODEC_ID_VP8, 6 },
} };
constexpr int kOtherHeldPictures = 4;

// Pictures between decoder and encoder: the filter graph's and the frame
// being converted.
constexpr int kFilterPictures = 2;
// Measured on the H.264 encoder, which keeps four planes of luma per
// picture for sub-pixel search: with one thread and no look-ahead it holds
// about as much as 26 decoded pictures (its references, B-frames and the
// reconstruction); with its default forty frames of look-ahead about 70,
// and each further thread adds a frame of its own.
constexpr int kLeanEncoderPictures = 26;
constexpr int kDefaultEncoderPictures = 70;
constexpr int kPicturesPerEncoderThread = 3;

std::string megabytes(std::int64_t bytes)
{
    return std::to_string((bytes + 999'999) / 1'000'000) + " MB";
}

} // namespace

std::int64_t pictureBytes(int width, int height, AVPixelFormat format)
{
    if (width <= 0 || height <= 0)
        return 0;
    const int size = format == AV_PIX_FMT_NONE ? -1 : av_image_get_buffer_size(format, width, height, 1);
    return size > 0 ? size : static_cast<std::int64_t>(width) * height * 4;
}

int decoderHeldPictures(AVCodecID codec)
{
    for (const auto& [id, held] : kHeldPictures) {
        if (id == codec)
            return held;
    }
    return kOtherHeldPictures;
}

DecoderBudget decoderBudget(const AVCodecParameters& parameters, std::string& errorText)
{
    DecoderBudget budget;
    if (parameters.codec_type != AVMEDIA_TYPE_VIDEO)
        return { true, 0 };
    const std::int64_t picture
        = pictureBytes(parameters.width, parameters.height, static_cast<AVPixelFormat>(parameters.format));
    const int held = decoderHeldPictures(parameters.codec_id);
    // The output may keep the picture size, so the filters and the encoder
    // are counted at it too.
    const std::int64_t leanest = picture * (held + 1 + kFilterPictures + kLeanEncoderPictures);
    if (leanest > kTaskMemoryBytes) {
        errorText = "the picture size " + std::to_string(parameters.width) + "x" + std::to_string(parameters.height)
            + " needs at least " + megabytes(leanest) + " of memory to convert, more than the limit of "
            + megabytes(kTaskMemoryBytes) + " per task";
        return budget;
    }
    budget.fits = true;
    // Automatic decoder threads run one more than the processors.
    const std::int64_t pictures = picture > 0 ? kTaskMemoryBytes / 4 / picture : held + av_cpu_count() + 1;
    if (pictures < held + av_cpu_count() + 1)
        budget.maxThreads = static_cast<int>(std::max<std::int64_t>(1, pictures - held));
    return budget;
}

EncoderBudget encoderBudget(int width, int height, AVPixelFormat format)
{
    const std::int64_t picture = pictureBytes(width, height, format);
    if (picture <= 0)
        return {};
    const std::int64_t pictures = kTaskMemoryBytes / 4 * 3 / picture;
    // Automatic encoder threads run about one and a half per processor.
    const int automaticThreads = av_cpu_count() * 3 / 2;
    if (pictures >= kDefaultEncoderPictures + std::int64_t { kPicturesPerEncoderThread } * automaticThreads)
        return {};
    if (pictures >= kDefaultEncoderPictures + kPicturesPerEncoderThread)
        return { static_cast<int>((pictures - kDefaultEncoderPictures) / kPicturesPerEncoderThread), true };
    return { 1, false };
}

} // namespace tessaly::engine::av
