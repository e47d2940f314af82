#include "ShownEntry.h"

#include "FitSizeEntry.h"
#include "tessaly/common/TextCase.h"
#include "tessaly/common/Translatable.h"

#include <array>

namespace tessaly::panel {
namespace {

// Every entry with words that a box offers: the fixed boxes' entries, the
// words the catalog's lists use, and the bit-rate box's own entries. A
// number of an entry is "%1" here.
constexpr std::array<std::string_view, 17> kForms = {
    TESSALY_TR_NOOP("BoxEntries", "Smart Fit"),
    TESSALY_TR_NOOP("BoxEntries", "Keep original"),
    TESSALY_TR_NOOP("BoxEntries", "Auto"),
    TESSALY_TR_NOOP("BoxEntries", "Disable"),
    TESSALY_TR_NOOP("BoxEntries", "Burn in"),
    TESSALY_TR_NOOP("BoxEntries", "Highest"),
    TESSALY_TR_NOOP("BoxEntries", "Medium"),
    TESSALY_TR_NOOP("BoxEntries", "Lowest"),
    TESSALY_TR_NOOP("BoxEntries", "%1 Channel Mono"),
    TESSALY_TR_NOOP("BoxEntries", "%1 Channels Stereo"),
    TESSALY_TR_NOOP("BoxEntries", "%1 Channels"),
    TESSALY_TR_NOOP("BoxEntries", "Quality: High (CRF %1)"),
    TESSALY_TR_NOOP("BoxEntries", "Quality: Good (CRF %1)"),
    TESSALY_TR_NOOP("BoxEntries", "Quality: Small (CRF %1)"),
    TESSALY_TR_NOOP("BoxEntries", "Quality: CRF %1"),
    TESSALY_TR_NOOP("BoxEntries", "Fit to size\xE2\x80\xA6"),
    // The size after the colon is a value ("700 MB", "1.5 GB").
    TESSALY_TR_NOOP("BoxEntries", "Fit to size: %1"),
};

constexpr std::string_view kFitSizeForm = kForms.back();
static_assert(kForms[kForms.size() - 2] == kFitToSizeEntry);

std::string_view FormEqualTo(std::string_view text)
{
    const std::string wanted = AsciiLower(text);
    for (std::string_view form : kForms)
        if (AsciiLower(form) == wanted)
            return form;
    return {};
}

} // namespace

ShownEntry ShownFormOf(std::string_view entry)
{
    if (FitSizeOfText(entry)) {
        std::string_view size = entry.substr(entry.find(':') + 1);
        size.remove_prefix(std::min(size.find_first_not_of(' '), size.size()));
        return { kFitSizeForm, { std::string(size) } };
    }
    // An entry's one number is its place: the first run of digits and
    // points.
    const std::size_t start = entry.find_first_of("0123456789");
    if (start == std::string_view::npos)
        return { FormEqualTo(entry), {} };
    const std::size_t end = std::min(entry.find_first_not_of("0123456789.", start), entry.size());
    const std::string shape = std::string(entry.substr(0, start)) + "%1" + std::string(entry.substr(end));
    const std::string_view form = FormEqualTo(shape);
    if (form.empty())
        return {};
    return { form, { std::string(entry.substr(start, end - start)) } };
}

} // namespace tessaly::panel
