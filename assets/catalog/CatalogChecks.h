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

// The items of a comma-separated choice list, as the settings panel splits
// them (blanks before an item dropped). An empty list has no items.
std::vector<std::string> choiceItems(std::string_view list);

// One text per broken rule, naming the profile; empty when all hold.
std::vector<std::string> profileProblems(const TFormat& format);
std::vector<std::string> catalogProblems(const std::vector<TFormat>& catalog);

// Extensions the option builder gives rules of their own; each must be
// offered by at least one shipped profile.
const std::vector<std::string_view>& specialVideoExtensions();
const std::vector<std::string_view>& specialAudioExtensions();

} // namespace tessaly::assets
