#pragma once
// What each special container or device target changes in an output: forced
// encoders, picture size, rates, a format option, and the file-name ending.

#include "OutputWork.h"

#include <cstdint>

namespace tessaly {

enum class DiscNorm { Pal, Ntsc };

// The norm of a disc made from the source when the user left the norm on
// "Auto": a source of 25 (or 50) frames per second is PAL, every other
// source (29.97, 23.976, 30, unknown ...) NTSC, as a player of the disc
// would expect from its frame rate.
DiscNorm GuessDiscNorm(double sourceFrameRate);

// Applies the first container rule matching work.Ext.
void ApplyContainerRules(OutputWork& work);

// True when the extension names a disc target (".vcd", ".svcd", ".dvd" and
// the pieces of them a profile might carry), but not ".dv".
bool IsDiscExtension(const std::string& ext);

} // namespace tessaly
