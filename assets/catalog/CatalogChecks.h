#pragma once
// The rules a shipped catalog keeps, so that every profile shows sensibly in
// the settings panel: each default is one of its list's choices, list items
// carry their units, every picture exists, every category has profiles and
// every container the option builder treats specially is offered. The
// catalog generator refuses to write a catalog that breaks them, and the
// tests apply them to the file the build ships.

#include "TFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessaly::assets {

// One text per broken rule, naming the profile; empty when all hold.
std::vector<std::string> profileProblems(const TFormat& format);
std::vector<std::string> catalogProblems(const std::vector<TFormat>& catalog);

// Extensions the option builder gives rules of their own; each must be
// offered by at least one shipped profile.
const std::vector<std::string_view>& specialVideoExtensions();
const std::vector<std::string_view>& specialAudioExtensions();

} // namespace tessaly::assets
