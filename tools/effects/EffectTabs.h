#pragma once
// The twelve effects as the effect window and the task list show them: one
// row per effect, in the order of the window's tabs and of the value rows
// under a task's "Effect" row, with the amount it sets in the task record
// and in the pipeline's amounts.

#include "EffectSettings.h"
#include "TTree.h"
#include "tessaly/common/Translatable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::effect {

struct EffectTab {
    const char* caption; // the tab's, and the value row's before " = "
    std::int32_t tools::EffectAmounts::*amount;
    std::int32_t TTree::*field;
    tools::EffectAmountRange range; // the slider's
};

using tools::EffectAmountRanges;

inline constexpr std::array<EffectTab, 12> kEffectTabs { {
    { TESSALY_TR_NOOP("EffectTabs", "Brightness"), &tools::EffectAmounts::Brightness, &TTree::Brightness,
        EffectAmountRanges::Brightness },
    { TESSALY_TR_NOOP("EffectTabs", "Contrast"), &tools::EffectAmounts::Contrast, &TTree::Contrast,
        EffectAmountRanges::Contrast },
    { TESSALY_TR_NOOP("EffectTabs", "Saturation"), &tools::EffectAmounts::Saturation, &TTree::Saturation,
        EffectAmountRanges::Saturation },
    { TESSALY_TR_NOOP("EffectTabs", "Mosaic"), &tools::EffectAmounts::Mosaic, &TTree::Mosaic,
        EffectAmountRanges::Mosaic },
    { TESSALY_TR_NOOP("EffectTabs", "Blur"), &tools::EffectAmounts::Blur, &TTree::Blur, EffectAmountRanges::Blur },
    { TESSALY_TR_NOOP("EffectTabs", "Sharpen"), &tools::EffectAmounts::Sharpen, &TTree::Sharpen,
        EffectAmountRanges::Sharpen },
    { TESSALY_TR_NOOP("EffectTabs", "Emboss"), &tools::EffectAmounts::Emboss, &TTree::Emboss,
        EffectAmountRanges::Emboss },
    { TESSALY_TR_NOOP("EffectTabs", "Noise"), &tools::EffectAmounts::Noise, &TTree::Noise, EffectAmountRanges::Noise },
    { TESSALY_TR_NOOP("EffectTabs", "Old Film"), &tools::EffectAmounts::OldFilm, &TTree::OldFilm,
        EffectAmountRanges::OldFilm },
    { TESSALY_TR_NOOP("EffectTabs", "Red"), &tools::EffectAmounts::Red, &TTree::Red, EffectAmountRanges::Red },
    { TESSALY_TR_NOOP("EffectTabs", "Green"), &tools::EffectAmounts::Green, &TTree::Green, EffectAmountRanges::Green },
    { TESSALY_TR_NOOP("EffectTabs", "Blue"), &tools::EffectAmounts::Blue, &TTree::Blue, EffectAmountRanges::Blue },
} };

// The tab of the Old Film effect, whose slider also refills the scratch
// lines.
inline constexpr std::size_t kOldFilmTab = 8;

// The label on a tab: its caption and a full-width colon.
std::string TabLabel(const EffectTab& tab);
// The same for a caption in the windows' language.
std::string TabLabel(std::string_view caption);

tools::EffectAmounts AmountsOf(const TTree& task);
void StoreAmounts(TTree& task, const tools::EffectAmounts& amounts);

// The value rows under a task's "Effect" row: "<caption> = <amount>" for
// every amount that is not 0, in the order of the tabs.
std::vector<std::string> EffectRowTexts(const TTree& task);

} // namespace tessaly::effect
