#include "SourcePicture.h"

#include <numeric>
#include <utility>

namespace tessaly::sources {
namespace {

// Real pixel shapes lie between 1:2 and 2:1 (anamorphic 2.35 film on a
// 4:3 frame is about 1.8:1); beyond 4:1 a header is broken.
constexpr double kWidestSar = 4.0;

bool PlausibleSar(std::int32_t num, std::int32_t den)
{
    if (num <= 0 || den <= 0)
        return false;
    const double sar = static_cast<double>(num) / den;
    return sar <= kWidestSar && sar >= 1.0 / kWidestSar;
}

} // namespace

void TakeSourcePicture(TTree& task, const engine::TVideoStreamInfo& video)
{
    task.SourceTilted = video.tilted;
    task.SourceWidth = video.displayWidth;
    task.SourceHeight = video.displayHeight;
    std::int32_t num = video.sampleAspectRatio.num;
    std::int32_t den = video.sampleAspectRatio.den;
    // A quarter turn turns the pixels too.
    if (video.rotation == 90 || video.rotation == 270)
        std::swap(num, den);
    if (PlausibleSar(num, den) && num != den) {
        const std::int32_t divisor = std::gcd(num, den);
        task.SourceSarNum = num / divisor;
        task.SourceSarDen = den / divisor;
    } else {
        task.SourceSarNum = 0;
        task.SourceSarDen = 0;
    }
    switch (video.scanType) {
    case engine::TScanType::Progressive:
        task.SourceScanType = SourceScan::Progressive;
        break;
    case engine::TScanType::Interlaced:
        task.SourceScanType = SourceScan::Interlaced;
        break;
    default:
        task.SourceScanType = SourceScan::Unknown;
    }
}

} // namespace tessaly::sources
