#pragma once
// The picture's way to the output: an optional crop, black bars that bring
// it to the output's aspect ratio without distorting it, and the scaling to
// the output size, as entries of one video filter chain; plus the "-aspect"
// value whenever the size changes.

#include "TTree.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

struct PictureGeometry {
    std::int32_t PictureWidth = 0; // the picture entering the filters
    std::int32_t PictureHeight = 0;
    std::int32_t OutWidth = 0; // the size aimed at
    std::int32_t OutHeight = 0;
    std::int32_t StdWidth = 0; // standard frame of a disc target
    std::int32_t StdHeight = 0;
    bool ForceGeometry = false; // pad even when the sizes already match
    bool FitStandardFrame = false; // size the bars within the standard frame
    std::string ScaleText; // "<width>x<height>" or empty
    std::string AspectOut; // value of "-aspect", or empty
    std::vector<std::string> Filters; // in order: crop, pad, scale

    // The entries joined by ",".
    std::string FilterChain() const;
};

// Rounds to the nearest integer, halves to even; saturates far outside the
// range of picture sizes and gives 0 for a value that is not a number.
std::int64_t RoundHalfEven(double value);

// Adds "crop=w:h:x:y" unless the edges keep the whole picture; the picture
// then has the kept size and the padding step is forced. Edges reaching past
// the picture are clamped to it, and edges that keep nothing (or a source
// without a picture) leave the geometry unchanged.
void AddCropFilter(const TTree& task, PictureGeometry& geometry);

// Before the bars and the scaling, a picture of non-square pixels (the
// task's SourceSarNum:SourceSarDen, an anamorphic DVD's 64:45) is scaled to
// its shown width in square pixels, so that the bars and the aspect are
// worked out on what a player shows. Nothing when the pixels are square or
// the padding step will not run: an output of the stored size keeps the
// stored pixel shape.
void AddSquarePixels(const TTree& task, PictureGeometry& geometry);

// The step an encoder's picture width and height must be a multiple of:
// 2 for the 4:2:0 pictures of nearly every encoder, more for the few that
// code whole blocks. An encoder left to the container counts by its default.
std::int32_t EncoderSizeStep(const std::string& encoder);

// Rounds the output size (and ScaleText when set) down to multiples of step,
// never below one step, so that an encoder that refuses other sizes gets a
// size it takes; padding and aspect are then worked out for that size.
void RoundOutputSizeDown(PictureGeometry& geometry, std::int32_t step);

// Adds "pad=w:h:x:y:black" when bars are needed, sets AspectOut to the
// output's aspect and ScaleText to the output size. Does nothing without
// video output (TargetWidth + TargetHeight = 0), when the sizes already
// match and nothing forces it, or when a size it divides by is not positive.
// For a disc target the bars are sized on the standard frame, so for a
// picture larger than that frame the pad entry is smaller than the picture.
void AddPadding(const TTree& task, PictureGeometry& geometry);

// Adds "scale=w:h" when ScaleText is set and the picture is not yet at the
// output size; a source without a picture gets no entry.
void AddScaleFilter(PictureGeometry& geometry);

} // namespace tessaly
