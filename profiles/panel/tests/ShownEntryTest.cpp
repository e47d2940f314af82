// How box entries are shown: which entries have words to translate, which
// of their parts are numbers that stay as they are, and that every fixed
// entry with words has a form.

#include "ShownEntry.h"
#include "FitSizeEntry.h"
#include "PanelRules.h"

#include <gtest/gtest.h>

#include <cctype>

namespace tessaly::panel {
namespace {

TEST(ShownEntry, FormsAndTheirNumbers)
{
    const struct {
        const char* entry;
        const char* form;
        std::vector<std::string> places;
    } cases[] = {
        { "Keep original", "Keep original", {} },
        { "keep ORIGINAL", "Keep original", {} },
        { "Smart Fit", "Smart Fit", {} },
        { "2 Channels Stereo", "%1 Channels Stereo", { "2" } },
        { "1 Channel Mono", "%1 Channel Mono", { "1" } },
        { "6 Channels", "%1 Channels", { "6" } },
        { "Quality: Good (CRF 22)", "Quality: Good (CRF %1)", { "22" } },
        { "Quality: CRF 30", "Quality: CRF %1", { "30" } },
        { "Fit to size\xE2\x80\xA6", "Fit to size\xE2\x80\xA6", {} },
        // The size is a value, unit and all, whatever number it holds.
        { "Fit to size: 700 MB", "Fit to size: %1", { "700 MB" } },
        { "Fit to size:  1.5 GB", "Fit to size: %1", { "1.5 GB" } },
        // Numbers, sizes, codes and norm names are shown as they are.
        { "1500 kbps", "", {} },
        { "22.5 kbps", "", {} },
        { "44100 Hz", "", {} },
        { "29.97 fps", "", {} },
        { "1280*720", "", {} },
        { "16:9", "", {} },
        { "H264", "", {} },
        { "LIBVPX", "", {} },
        { "Pal", "", {} },
        { "255", "", {} },
        { "", "", {} },
        // Words around a number only when the whole entry is a known form.
        { "2 Channels Surround", "", {} },
        { "Keep original 2", "", {} },
    };
    for (const auto& c : cases) {
        const ShownEntry shown = ShownFormOf(c.entry);
        EXPECT_EQ(shown.form, c.form) << c.entry;
        EXPECT_EQ(shown.places, c.places) << c.entry;
    }
}

TEST(ShownEntry, EveryFixedEntryWithWordsHasAForm)
{
    std::vector<std::string> entries { std::string(kKeepFrameRate), std::string(kFitToSizeEntry),
        FitSizeEntryText(25 * 1024 * 1024), QualityEntryText(25) };
    for (const auto& table : { std::vector<std::string_view>(kAspectRatioEntries.begin(), kAspectRatioEntries.end()),
             std::vector<std::string_view>(kVolumeEntries.begin(), kVolumeEntries.end()),
             std::vector<std::string_view>(kSubtitleEntries.begin(), kSubtitleEntries.end()),
             std::vector<std::string_view>(kVbrEntries.begin(), kVbrEntries.end()),
             std::vector<std::string_view>(kQualityEntries.begin(), kQualityEntries.end()) })
        entries.insert(entries.end(), table.begin(), table.end());
    for (const std::int32_t channels : { 1, 2, 6 })
        entries.push_back(ChannelsEntryText(channels));
    for (const std::string& entry : entries) {
        const bool hasWords = std::any_of(
            entry.begin(), entry.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        EXPECT_EQ(!ShownFormOf(entry).form.empty(), hasWords) << entry;
    }
}

} // namespace
} // namespace tessaly::panel
