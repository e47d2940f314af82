/*
 * Moves effect amounts between a task record and the pipeline and makes their texts by walking
 * kEffectTabs, whose member pointers pair the two fields of each effect.
 */
#include "EffectTabs.h"

namespace tessaly::effect {

std::string TabLabel(const EffectTab& tab)
{
    return TabLabel(tab.caption);
}

std::string TabLabel(std::string_view caption)
{
    return std::string(caption) + "\xEF\xBC\x9A"; // U+FF1A FULLWIDTH COLON
}

tools::EffectAmounts AmountsOf(const TTree& task)
{
    tools::EffectAmounts amounts;
    for (const EffectTab& tab : kEffectTabs)
        amounts.*tab.amount = task.*tab.field;
    return amounts;
}

void StoreAmounts(TTree& task, const tools::EffectAmounts& amounts)
{
    for (const EffectTab& tab : kEffectTabs)
        task.*tab.field = amounts.*tab.amount;
}

std::vector<std::string> EffectRowTexts(const TTree& task)
{
    std::vector<std::string> texts;
    for (const EffectTab& tab : kEffectTabs) {
        // Only 0 is left out: Brightness 0 with Contrast -5 gives the single text "Contrast = -5".
        if (const std::int32_t value = task.*tab.field; value != 0)
            texts.push_back(std::string(tab.caption) + " = " + std::to_string(value));
    }
    return texts;
}

} // namespace tessaly::effect
