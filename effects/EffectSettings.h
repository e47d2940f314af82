#pragma once
// The effect settings of one task as the conversion reads them: the twelve
// amounts and the region they act on. The task record carries the same
// fields under the same names; it fills this value before a run.

#include "tessaly/common/PixelRect.h"

#include <cstdint>

namespace tessaly::tools {

// 0 switches an effect off. The effect window limits each amount to its
// range (see EffectAmountRange); the pipeline clamps values that arrive from
// elsewhere so that a damaged record cannot make it misbehave.
struct EffectAmounts {
    std::int32_t Brightness = 0; // -255..255
    std::int32_t Mosaic = 0; // 0..30, block size in pixels
    std::int32_t Contrast = 0; // -255..255
    std::int32_t Saturation = 0; // -255..255
    std::int32_t Blur = 0; // 0..10, number of passes
    std::int32_t Sharpen = 0; // 0..10, sample distance in pixels
    std::int32_t Emboss = 0; // 0..10, sample distance in pixels
    std::int32_t Noise = 0; // 0..255
    std::int32_t OldFilm = 0; // 0..30
    std::int32_t Red = 0; // -255..255
    std::int32_t Green = 0; // -255..255
    std::int32_t Blue = 0; // -255..255

    bool operator==(const EffectAmounts&) const = default;
};

struct EffectAmountRange {
    std::int32_t minimum;
    std::int32_t maximum;
};

// The ranges the effect window allows, one per amount.
struct EffectAmountRanges {
    static constexpr EffectAmountRange Brightness { -255, 255 };
    static constexpr EffectAmountRange Mosaic { 0, 30 };
    static constexpr EffectAmountRange Contrast { -255, 255 };
    static constexpr EffectAmountRange Saturation { -255, 255 };
    static constexpr EffectAmountRange Blur { 0, 10 };
    static constexpr EffectAmountRange Sharpen { 0, 10 };
    static constexpr EffectAmountRange Emboss { 0, 10 };
    static constexpr EffectAmountRange Noise { 0, 255 };
    static constexpr EffectAmountRange OldFilm { 0, 30 };
    static constexpr EffectAmountRange Red { -255, 255 };
    static constexpr EffectAmountRange Green { -255, 255 };
    static constexpr EffectAmountRange Blue { -255, 255 };
};

// Every amount limited to its range.
EffectAmounts ClampedToRanges(const EffectAmounts& amounts);

// Left, Top, Right, Bottom in picture pixels, top row 0; Right and Bottom
// are exclusive.
using PixelRect = ::tessaly::PixelRect;

struct EffectSettings : EffectAmounts {
    bool EffectOn = false;
    bool EffectWholeFrame = false;
    // In pixels of the source picture.
    PixelRect EffectRect;
    // The part of the source picture, in its pixels, that the output frames
    // show (the whole picture, or what the crop keeps). EffectRect is taken
    // from it to the frame's size; empty when EffectRect is already in frame
    // pixels.
    PixelRect SourceArea;

    bool operator==(const EffectSettings&) const = default;
};

} // namespace tessaly::tools
