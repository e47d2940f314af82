#pragma once
// How much memory one task's pictures may take. A task holds pictures in
// the decoder (its reference frames and one per thread), in the filters and
// in the encoder (its look-ahead and references); the budget decides how
// many threads and how much look-ahead a large picture gets, and refuses a
// picture whose frames cannot fit at all.

#include "av/AvPointers.h"

#include <cstdint>
#include <string>

namespace tessaly::engine::av {

inline constexpr std::int64_t kTaskMemoryBytes = 1'500'000'000;

// Bytes of one picture of the format; 4 bytes a pixel when the format is
// not known yet.
std::int64_t pictureBytes(int width, int height, AVPixelFormat format);

// Pictures a decoder of the codec may hold besides one per thread: its
// reference frames, the picture being decoded and the one handed out.
int decoderHeldPictures(AVCodecID codec);

// The decoder's thread count for the picture: automatic while the decoder
// stays within a quarter of the budget, else as many as fit, at least one.
// fits is false, with errorText naming the size and the limit, when even
// the leanest task (one decoder thread, the filters, an encoder without
// look-ahead) cannot fit.
struct DecoderBudget {
    bool fits = false;
    // 0: automatic.
    int maxThreads = 0;
};
DecoderBudget decoderBudget(const AVCodecParameters& parameters, std::string& errorText);

// What the encoder of a picture of this size may use so that its pictures
// stay within three quarters of the budget: all threads, fewer threads, or
// one thread without look-ahead.
struct EncoderBudget {
    // 0: as many as asked for (or automatic).
    int maxThreads = 0;
    bool lookAhead = true;
};
EncoderBudget encoderBudget(int width, int height, AVPixelFormat format);

} // namespace tessaly::engine::av
