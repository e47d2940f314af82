#pragma once
// What each special container or device target changes in an output: forced
// encoders, picture size, rates, a format option, and the file-name ending.

#include "OutputWork.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tessaly {

enum class DiscNorm { Pal, Ntsc };

// The norm of a disc made from the source when the user left the norm on
// "Auto": a source of 25 (or 50) frames per second is PAL, every other
// source (29.97, 23.976, 30, unknown ...) NTSC, as a player of the disc
// would expect from its frame rate.
DiscNorm GuessDiscNorm(double sourceFrameRate);

struct PictureSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const PictureSize&) const = default;
};

// The picture size a target writes whatever size the task asks for: the
// device targets their screen's, the disc and DV targets their norm's
// standard frame (the norm box's item, else the norm guessed from the
// source's rate).
// Nothing for targets that take the task's size.
std::optional<PictureSize> FixedPictureSize(
    const std::string& outputExt, std::int32_t normIndex, double sourceFrameRate);

// Applies the first container rule matching work.Ext.
void ApplyContainerRules(OutputWork& work);

// True when the extension names a disc target (".vcd", ".svcd", ".dvd" and
// the pieces of them a profile might carry), but not ".dv".
bool IsDiscExtension(const std::string& ext);

} // namespace tessaly
