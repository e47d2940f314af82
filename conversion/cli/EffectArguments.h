#pragma once
// Effect amounts and their region on the command line, named as the effect
// window's tabs: "--effect Brightness=60 --effect "Old Film=10"", and
// "--effect-region LEFT,TOP,RIGHT,BOTTOM" in output pixels (right and
// bottom exclusive; without it the whole frame).

#include "EffectSettings.h"
#include "TTree.h"

#include <optional>
#include <string>

namespace tessaly::cli {

// Sets one amount from "Name=N"; the error text when the name is not a tab
// or the amount is out of the tab's range.
std::optional<std::string> ParseEffect(const std::string& text, tools::EffectAmounts& amounts);
std::optional<std::string> ParseEffectRegion(const std::string& text, tools::PixelRect& region);

// Stores the amounts in the task as the effect window's OK does.
void StoreEffects(TTree& task, const tools::EffectAmounts& amounts, const std::optional<tools::PixelRect>& region);

} // namespace tessaly::cli
