/*
 * Works out how far a stored picture must be turned to stand upright, and turns bitmaps or names
 * the filters that do it. The stream overloads copy the display matrix out of the stream's side
 * data and pass it, or null, to the matrix overloads, which reduce it to an angle. A matrix is
 * reported as a quarter turn, a tilt or neither, never as both.
 */
#include "DisplayRotation.h"

extern "C" {
#include <libavutil/display.h>
}

#include <cmath>
#include <cstring>

namespace tessaly::engine::av {

namespace {

// The clockwise angle the matrix asks for, in [-0.9, 359.1) degrees; 0
// without a matrix or for a broken one.
double clockwiseAngle(const std::int32_t* displayMatrix)
{
    if (!displayMatrix)
        return 0;
    // The matrix turns counter-clockwise; the picture is turned back.
    const double angle = av_display_rotation_get(displayMatrix);
    if (!std::isfinite(angle))
        return 0;
    // An angle of 90 gives theta -90; floor(-89.1 / 360) is -1, so the result is 270. An angle of
    // -90 gives 90 at once.
    double theta = -std::round(angle);
    theta -= 360 * std::floor(theta / 360 + 0.9 / 360);
    return theta;
}

// Returns the caller's own array once it is filled, or null without a whole matrix, so the result
// lives as long as that array and not as long as the side data.
const std::int32_t* displayMatrixOf(const AVStream& stream, std::int32_t (&matrix)[9])
{
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(60, 30, 100)
    const AVCodecParameters& codec = *stream.codecpar;
    const AVPacketSideData* side
        = av_packet_side_data_get(codec.coded_side_data, codec.nb_coded_side_data, AV_PKT_DATA_DISPLAYMATRIX);
    const std::uint8_t* data = side ? side->data : nullptr;
    const std::size_t size = side ? side->size : 0;
#else
    std::size_t size = 0;
    const std::uint8_t* data = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
#endif
    if (!data || size < sizeof matrix)
        return nullptr;
    std::memcpy(matrix, data, sizeof matrix);
    return matrix;
}

} // namespace

int uprightTurnDegrees(const std::int32_t* displayMatrix)
{
    const double theta = clockwiseAngle(displayMatrix);
    // theta is a whole number of degrees by now, so just an exact match passes: 89.6 was rounded
    // to 90 and counts, 88.7 became 89 and does not.
    for (const int quarter : { 90, 180, 270 }) {
        if (std::fabs(theta - quarter) < 1.0)
            return quarter;
    }
    return 0;
}

bool asksForTilt(const std::int32_t* displayMatrix)
{
    // uprightTurnDegrees gives 0 both for an upright picture and for an odd angle; the second test
    // tells 0 degrees from, say, 45.
    return uprightTurnDegrees(displayMatrix) == 0 && std::fabs(clockwiseAngle(displayMatrix)) > 1.0;
}

int uprightTurnDegrees(const AVStream& stream)
{
    std::int32_t matrix[9];
    return uprightTurnDegrees(displayMatrixOf(stream, matrix));
}

bool asksForTilt(const AVStream& stream)
{
    std::int32_t matrix[9];
    return asksForTilt(displayMatrixOf(stream, matrix));
}

void copyDisplayMatrix(const AVStream& source, AVStream& target)
{
    std::int32_t matrix[9];
    if (!displayMatrixOf(source, matrix))
        return;
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(60, 30, 100)
    AVCodecParameters& codec = *target.codecpar;
    AVPacketSideData* side = av_packet_side_data_new(
        &codec.coded_side_data, &codec.nb_coded_side_data, AV_PKT_DATA_DISPLAYMATRIX, sizeof matrix, 0);
    std::uint8_t* data = side ? side->data : nullptr;
#else
    std::uint8_t* data = av_stream_new_side_data(&target, AV_PKT_DATA_DISPLAYMATRIX, sizeof matrix);
#endif
    if (data)
        std::memcpy(data, matrix, sizeof matrix);
}

std::string uprightFilters(int turnDegrees)
{
    switch (turnDegrees) {
    case 90:
        return "transpose=clock";
    case 180:
        return "hflip,vflip";
    case 270:
        return "transpose=cclock";
    default:
        return {};
    }
}

void turnInto(const Bitmap24& bitmap, int turnDegrees, Bitmap24& result)
{
    if (turnDegrees != 90 && turnDegrees != 180 && turnDegrees != 270) {
        result = bitmap;
        return;
    }
    const int w = bitmap.width();
    const int h = bitmap.height();
    if (swapsSides(turnDegrees))
        result.resize(h, w);
    else
        result.resize(w, h);
    // Each source pixel (x, y) is written to (tx, ty), counted from the top left. In a 4 by 3
    // picture turned by 90, (0, 0) goes to (2, 0) and (3, 0) to (2, 3), the right-hand corners of
    // the 3 by 4 result.
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* from = bitmap.pictureRow(y);
        for (int x = 0; x < w; ++x) {
            int tx = x;
            int ty = y;
            if (turnDegrees == 90) {
                tx = h - 1 - y;
                ty = x;
            } else if (turnDegrees == 180) {
                tx = w - 1 - x;
                ty = h - 1 - y;
            } else {
                tx = y;
                ty = w - 1 - x;
            }
            std::memcpy(
                result.pictureRow(ty) + static_cast<std::size_t>(tx) * 3, from + static_cast<std::size_t>(x) * 3, 3);
        }
    }
}

Bitmap24 turned(const Bitmap24& bitmap, int turnDegrees)
{
    Bitmap24 result;
    turnInto(bitmap, turnDegrees, result);
    return result;
}

} // namespace tessaly::engine::av
