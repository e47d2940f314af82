/*
 * Turns the text of effect options into amounts and a pixel region, then copies both into a task.
 * Both parsers return nothing on success and an error sentence otherwise, and they write their
 * output argument only after the checks have passed, so a failed call leaves the caller's value as
 * it was. One table drives the name match, the range check and the range quoted in the error.
 * Calls for different names build up in the same amounts object, and a repeated name overwrites
 * its earlier value.
 */
#include "EffectArguments.h"

#include "tessaly/common/TextCase.h"

#include <charconv>

namespace tessaly::cli {
namespace {

using Amount = std::int32_t tools::EffectAmounts::*;
using Ranges = tools::EffectAmountRanges;

struct EffectTab {
    const char* name;
    Amount amount;
    tools::EffectAmountRange range;
};
// The member pointer lets one loop write whichever field the name selects. A new row also needs
// its name in the last message of ParseEffect and an assignment in StoreEffects, since neither is
// derived from this table.
constexpr EffectTab kTabs[] = {
    { "Brightness", &tools::EffectAmounts::Brightness, Ranges::Brightness },
    { "Contrast", &tools::EffectAmounts::Contrast, Ranges::Contrast },
    { "Saturation", &tools::EffectAmounts::Saturation, Ranges::Saturation },
    { "Mosaic", &tools::EffectAmounts::Mosaic, Ranges::Mosaic },
    { "Blur", &tools::EffectAmounts::Blur, Ranges::Blur },
    { "Sharpen", &tools::EffectAmounts::Sharpen, Ranges::Sharpen },
    { "Emboss", &tools::EffectAmounts::Emboss, Ranges::Emboss },
    { "Noise", &tools::EffectAmounts::Noise, Ranges::Noise },
    { "Old Film", &tools::EffectAmounts::OldFilm, Ranges::OldFilm },
    { "Red", &tools::EffectAmounts::Red, Ranges::Red },
    { "Green", &tools::EffectAmounts::Green, Ranges::Green },
    { "Blue", &tools::EffectAmounts::Blue, Ranges::Blue },
};

// Applied to both the typed name and the table's name, so "OldFilm" matches "Old Film". Only the
// space character is dropped; a tab stays and prevents a match.
std::string WithoutBlanks(std::string_view text)
{
    std::string result;
    for (const char c : text)
        if (c != ' ')
            result += c;
    return AsciiLower(result);
}

std::optional<std::int32_t> ReadInteger(std::string_view text)
{
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it can't use, so the end pointer check is
    // what refuses "60x". A number too large for 32 bits is refused through the error code.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::string> ParseEffect(const std::string& text, tools::EffectAmounts& amounts)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        return "an effect is given as Name=N, not \"" + text + "\"";
    const std::string name = WithoutBlanks(std::string_view(text).substr(0, equals));
    const auto value = ReadInteger(std::string_view(text).substr(equals + 1));
    for (const EffectTab& tab : kTabs) {
        if (WithoutBlanks(tab.name) != name)
            continue;
        if (!value || *value < tab.range.minimum || *value > tab.range.maximum)
            return std::string(tab.name) + " takes " + std::to_string(tab.range.minimum) + " ... "
                + std::to_string(tab.range.maximum) + ", not \"" + text.substr(equals + 1) + "\"";
        amounts.*tab.amount = *value;
        return std::nullopt;
    }
    return "no effect \"" + text.substr(0, equals)
        + "\" (Brightness, Contrast, Saturation, Mosaic, Blur, Sharpen, Emboss, Noise, Old Film, Red, Green, Blue)";
}

std::optional<std::string> ParseEffectRegion(const std::string& text, tools::PixelRect& region)
{
    std::int32_t values[4] = {};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        // The last field runs to the end of the text, so a fifth value is refused: "0,0,320,240,5"
        // leaves "240,5" as the last field.
        const std::size_t comma = i < 3 ? text.find(',', at) : text.size();
        const auto value
            = comma == std::string::npos ? std::nullopt : ReadInteger(std::string_view(text).substr(at, comma - at));
        if (!value || *value < 0)
            return "the effect region is LEFT,TOP,RIGHT,BOTTOM in pixels, not \"" + text + "\"";
        values[i] = *value;
        at = comma + 1;
    }
    // Right and bottom are exclusive, so equal edges enclose nothing: "10,0,10,50" is refused.
    if (values[2] <= values[0] || values[3] <= values[1])
        return "the effect region \"" + text + "\" has no area";
    region = { values[0], values[1], values[2], values[3] };
    return std::nullopt;
}

void StoreEffects(TTree& task, const tools::EffectAmounts& amounts, const std::optional<tools::PixelRect>& region)
{
    // A region alone does not switch effects on; at least one amount must differ from its default.
    task.EffectOn = amounts != tools::EffectAmounts {};
    task.EffectWholeFrame = !region.has_value();
    if (region)
        task.EffectRect = { region->Left, region->Top, region->Right, region->Bottom };
    task.Brightness = amounts.Brightness;
    task.Mosaic = amounts.Mosaic;
    task.Contrast = amounts.Contrast;
    task.Saturation = amounts.Saturation;
    task.Blur = amounts.Blur;
    task.Sharpen = amounts.Sharpen;
    task.Emboss = amounts.Emboss;
    task.Noise = amounts.Noise;
    task.OldFilm = amounts.OldFilm;
    task.Red = amounts.Red;
    task.Green = amounts.Green;
    task.Blue = amounts.Blue;
}

} // namespace tessaly::cli
