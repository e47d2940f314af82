#pragma once
// The opened input a prober leaves to the conversion that follows it. A
// program that probes a source and converts it at once would otherwise
// open and analyse the same file twice. At most one input is kept, and
// only while the program asks for it; the next probe, the next conversion
// or switching the hand-over off closes it, so no file stays open behind
// a window program's back.

#include "SecureInput.h"

#include <string>

namespace tessaly::engine::av::probed_input {

// Off (the default) closes a kept input and keeps none after it.
void setHandOver(bool on);

// Keeps the input when the hand-over is on and the input is a local file;
// closes the one kept before. The input must be as its open left it:
// nothing read from it, no position moved, no stream discarded.
void keep(SecureInput&& input);

// Closes the kept input, if any.
void release();

// Moves the kept input into target (closed first) when it is the opening
// of path with that forced format and those limits (see
// SecureInput::isOpeningOf); any other kept input is closed. True when
// target now holds it.
bool take(const std::string& path, const std::string& forcedFormat, const InputLimits& limits, SecureInput& target);

} // namespace tessaly::engine::av::probed_input
