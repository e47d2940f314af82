/*
 * Converts between a profile's choice strings, the entry texts of the panel's boxes and the
 * numbers in a task. ApplyProfile copies a profile into a task; FillFor goes the other way,
 * splitting the profile's lists into entries and picking the one whose text equals the task's
 * value in its entry form. The ...EntryText functions write those forms and the ...OfText
 * functions read them, so a change to one wording has to be made on both sides. Apart from the
 * task or profile passed in, nothing is kept between calls.
 */
#include "PanelRules.h"

#include "FitSizeEntry.h"
#include "tessaly/common/FormatDecimal.h"
#include "tessaly/common/TextCase.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace tessaly::panel {

namespace {

// Matched with its exact case in WriteResolution and ShowsSmartFit, and also used as the only
// entry of an empty encoder list.
constexpr std::string_view kSmartFit = "Smart Fit";

// Drops control characters as well as blanks. The cast to unsigned char keeps bytes from 128 up
// from counting as negative and being cut off.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

// Reads a number only when it fills the whole trimmed text: "12" reads, "12x" and an empty text do
// not. std::from_chars ignores the locale, so "." is the decimal point on any system.
template <typename Number> std::optional<Number> ReadNumber(std::string_view text)
{
    text = Trim(text);
    // std::from_chars does not take a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    Number value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Without a blank, find gives npos and the whole text is kept. A text that starts with a blank
// gives an empty part, which then reads as no number.
std::string_view UpToFirstBlank(std::string_view text)
{
    return text.substr(0, text.find(' '));
}

// The leading digits and points of a text such as "29.97 fps".
std::string_view LeadingNumber(std::string_view text)
{
    const std::size_t other = text.find_first_not_of("0123456789.");
    return other == std::string_view::npos ? text : text.substr(0, other);
}

BoxFill Fill(const std::string& choices, const std::string& lookFor)
{
    BoxFill box;
    box.entries = SplitProfileList(choices);
    box.selected = FindEntry(box.entries, lookFor);
    return box;
}

} // namespace

// The list a, "b,c", with its trailing comma gives three entries: a, then b,c and an empty one. An
// unquoted entry keeps the blanks before its comma, and two commas in a row give an empty entry
// between them.
std::vector<std::string> SplitProfileList(std::string_view text)
{
    std::vector<std::string> entries;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ')
            ++at;
        // Only blanks were left, so a blank text has no entries and blanks after a last comma add
        // none.
        if (at >= text.size())
            break;
        std::string entry;
        if (text[at] == '"') {
            ++at;
            while (at < text.size()) {
                if (text[at] == '"') {
                    // A doubled quote adds one quote and the entry goes on; a single one ends it.
                    // If the closing quote is missing, the entry runs to the end of the text.
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        entry += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                entry += text[at++];
            }
            // Anything between the closing quote and the comma belongs to
            // no entry.
            at = std::min(text.find(',', at), text.size());
        } else {
            const std::size_t comma = std::min(text.find(',', at), text.size());
            entry = std::string(text.substr(at, comma - at));
            at = comma;
        }
        entries.push_back(std::move(entry));
        if (at < text.size() && text[at] == ',') {
            ++at;
            // The loop would end here without seeing the empty entry after a final comma, so it is
            // added now.
            if (at == text.size())
                entries.emplace_back();
        }
    }
    return entries;
}

// The first of several equal entries wins. Blanks are compared too, so an entry with a trailing
// blank does not equal the same text without one.
std::optional<int> EntryEqualTo(const std::vector<std::string>& entries, std::string_view text)
{
    const std::string wanted = AsciiLower(text);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (AsciiLower(entries[i]) == wanted)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

int FindEntry(const std::vector<std::string>& entries, std::string_view text)
{
    return EntryEqualTo(entries, text).value_or(entries.empty() ? -1 : 0);
}

std::string ResolutionEntryText(std::int32_t width, std::int32_t height)
{
    return std::to_string(width) + "*" + std::to_string(height);
}

// Whole kbps only, the rest is cut off: 1500999 gives "1500 kbps". The audio form keeps the
// fraction.
std::string VideoBitRateEntryText(std::int64_t bitRateBps)
{
    return std::to_string(bitRateBps / 1000) + " kbps";
}

std::string FrameRateEntryText(double framesPerSecond)
{
    if (framesPerSecond < 0)
        return std::string(kKeepFrameRate);
    return FormatDecimal(framesPerSecond) + " fps";
}

std::string AudioBitRateEntryText(std::int64_t bitRateBps)
{
    return FormatDecimal(static_cast<double>(bitRateBps) / 1000.0) + " kbps";
}

std::string SampleRateEntryText(std::int64_t sampleRateHz)
{
    return std::to_string(sampleRateHz) + " Hz";
}

// The words matter only for finding the entry; ChannelsOfText reads back the first character
// alone. Other counts become the bare number.
std::string ChannelsEntryText(std::int32_t channels)
{
    switch (channels) {
    case 1:
        return "1 Channel Mono";
    case 2:
        return "2 Channels Stereo";
    case 6:
        return "6 Channels";
    default:
        return std::to_string(channels);
    }
}

// Takes whole kbps only: "1500.5 kbps" gives nothing, because the integer read stops at the point.
std::optional<std::int64_t> VideoBitRateOfText(std::string_view text)
{
    const auto kbps = ReadNumber<std::int64_t>(UpToFirstBlank(text));
    return kbps ? std::optional(*kbps * 1000) : std::nullopt;
}

// For "Quality: Good (CRF 22)" the prefix is checked in lower case, then the digits after "crf "
// are collected up to the bracket, giving 22. "Quality: CRF 60" fails the range check, and a text
// without digits fails the number read.
std::optional<std::int32_t> QualityOfText(std::string_view text)
{
    const std::string lower = AsciiLower(Trim(text));
    if (lower.rfind("quality:", 0) != 0)
        return std::nullopt;
    const auto crf = lower.find("crf ");
    if (crf == std::string::npos)
        return std::nullopt;
    std::string digits;
    for (std::size_t i = crf + 4; i < lower.size() && std::isdigit(static_cast<unsigned char>(lower[i])); ++i)
        digits += lower[i];
    const auto quality = ReadNumber<std::int32_t>(digits);
    if (!quality || *quality < 0 || *quality > 51)
        return std::nullopt;
    return quality;
}

// Asks QualityOfText for the level of each listed entry, so the levels stand only in the entry
// texts. 22 gives "Quality: Good (CRF 22)"; 20 is not listed and gives "Quality: CRF 20".
std::string QualityEntryText(std::int32_t quality)
{
    for (std::string_view entry : kQualityEntries) {
        if (QualityOfText(entry) == quality)
            return std::string(entry);
    }
    return "Quality: CRF " + std::to_string(quality);
}

// Read as a fraction and rounded to whole bit/s, since the product with 1000 may fall just beside
// a whole number.
std::optional<std::int64_t> AudioBitRateOfText(std::string_view text)
{
    const auto kbps = ReadNumber<double>(UpToFirstBlank(text));
    return kbps ? std::optional(std::llround(*kbps * 1000.0)) : std::nullopt;
}

std::optional<double> FrameRateOfText(std::string_view text)
{
    if (AsciiLower(Trim(text)) == AsciiLower(kKeepFrameRate))
        return -1.0;
    // A text whose only other character is its last one is read whole, so
    // it is no number at all.
    if (const std::size_t other = text.find_first_not_of("0123456789."); other != text.size() - 1)
        text = LeadingNumber(text);
    return ReadNumber<double>(text);
}

// The point belongs to the leading number, so "44100.5 Hz" gives nothing instead of 44100.
std::optional<std::int64_t> SampleRateOfText(std::string_view text)
{
    return ReadNumber<std::int64_t>(LeadingNumber(text));
}

// One character is enough for the entries that ChannelsEntryText words: "6 Channels" gives 6. An
// empty text gives nothing.
std::optional<std::int32_t> ChannelsOfText(std::string_view text)
{
    return ReadNumber<std::int32_t>(text.substr(0, 1));
}

std::optional<std::int32_t> VolumeOfText(std::string_view text)
{
    return ReadNumber<std::int32_t>(text);
}

bool WriteResolution(TTree& task, std::string_view text)
{
    if (text.find(kSmartFit) != std::string_view::npos) {
        task.TargetWidth = task.SourceWidth;
        task.TargetHeight = task.SourceHeight;
        return true;
    }
    const std::size_t star = text.find('*');
    if (star == std::string_view::npos)
        return false;
    // Each side falls back by itself: "1280*x" sets the width to 1280 and leaves the height alone.
    task.TargetWidth = ReadNumber<std::int32_t>(text.substr(0, star)).value_or(task.TargetWidth);
    task.TargetHeight = ReadNumber<std::int32_t>(text.substr(star + 1)).value_or(task.TargetHeight);
    return true;
}

std::string EstimatedSizeText(const TTree& task, std::int64_t videoBitRateBps, std::int64_t audioBitRateBps)
{
    // A task fitted to a size lands on it, whatever the rates.
    if (task.FitSizeBytes > 0)
        return FitSizeEstimateText(task.FitSizeBytes);
    // Narrowed before the test for -1, so the test sees the low 32 bits as a signed number.
    std::int64_t video = static_cast<std::int32_t>(videoBitRateBps);
    std::int64_t audio = static_cast<std::int32_t>(audioBitRateBps);
    if (video == -1)
        video = task.SourceBitRate;
    if (audio == -1)
        audio = task.SourceAudioBitRate;
    // A clipped task writes only its range.
    const std::int64_t lengthUs
        = task.ClipOn && task.ClipEnd > task.ClipStart ? task.ClipEnd - task.ClipStart : task.Duration;
    // Microseconds become seconds, bit/s become kilobytes per second, and the last division gives
    // megabytes. One minute at 1000 kbps video and 128 kbps audio is 60 * (16 + 125) / 1000, shown
    // as "8.46 MB" where the separator is a point.
    const double megabytes = static_cast<double>(lengthUs) / 1000000.0
        * (static_cast<double>(audio) / 1000.0 / 8.0 + static_cast<double>(video) / 1000.0 / 8.0) / 1000.0;
    // Shown to the user only, so the system's decimal separator is right.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f MB", megabytes);
    return text;
}

bool ApplyProfile(TTree& task, const TFormat& profile, std::int32_t profileIndex)
{
    // A profile width of 0 stands for a profile without video. The test comes before the first
    // write, so a refused task is left untouched.
    if (!task.HasVideo && profile.Width != 0)
        return false;
    task.ProfileIndex = profileIndex;
    task.ProfileName = profile.Name;
    task.Extra = profile.Extra;
    task.OutputExt = profile.Extension;
    task.ProfileCategory = profile.categoryid;
    // A width of -1 asks for the source's size; the profile's height is then not used.
    if (profile.Width == -1) {
        task.TargetWidth = task.SourceWidth;
        task.TargetHeight = task.SourceHeight;
    } else {
        task.TargetWidth = profile.Width;
        task.TargetHeight = profile.Height;
    }
    task.VideoBitRate = profile.Video_Bitrate;
    task.VideoQuality = profile.Video_Quality;
    task.FitSizeBytes = profile.Fit_Size;
    task.FrameRate = profile.Frame_Rate;
    task.SampleRate = profile.Sample_Rate;
    task.AudioBitRate = profile.Audio_Bitrate;
    task.Channels = profile.Channels;
    task.Interpolation = profile.Interpolation;
    task.ResizeStyle = profile.ResizeStyle;
    task.Zoom = profile.Zoom;
    task.AudioEncoder = profile.AudioEncoder;
    task.VideoEncoder = profile.VideoEncoder;
    task.Formate = profile.Formate;
    task.NormIndex = profile.Norm;
    // Must come after FitSizeBytes is set, because the estimate takes a size to fit before it
    // looks at the rates.
    task.EstimatedSizeText = EstimatedSizeText(task, profile.Video_Bitrate, profile.Audio_Bitrate);
    task.State = TaskState::Ready;
    return true;
}

// The first entry must be exactly "Smart Fit", because FillFor then selects index 0 without a
// search.
bool ShowsSmartFit(const TFormat& profile, const TTree& task)
{
    const std::vector<std::string> entries = SplitProfileList(profile.Resolutions);
    return profile.Width != 0 && task.TargetWidth == task.SourceWidth && task.TargetHeight == task.SourceHeight
        && !entries.empty() && entries.front() == kSmartFit;
}

PanelFill FillFor(TFormat& profile, const TTree& task, ResolutionShown resolution)
{
    PanelFill fill;
    // Without video the four video boxes keep their defaults: no entries and -1 as the selection.
    if (profile.Width != 0) {
        fill.Video_size.entries = SplitProfileList(profile.Resolutions);
        if (resolution == ResolutionShown::ProfileSize) {
            // For a profile width of -1 the text begins with "-1*"; unless the list holds such an
            // entry, FindEntry falls back to the first one.
            fill.Video_size.selected
                = FindEntry(fill.Video_size.entries, ResolutionEntryText(profile.Width, profile.Height));
        } else if (ShowsSmartFit(profile, task)) {
            fill.Video_size.selected = 0;
        } else {
            fill.Video_size.selected
                = FindEntry(fill.Video_size.entries, ResolutionEntryText(task.TargetWidth, task.TargetHeight));
        }
        fill.video_quality.entries = SplitProfileList(profile.VideoBitrates);
        fill.video_quality.entries.insert(
            fill.video_quality.entries.end(), kQualityEntries.begin(), kQualityEntries.end());
        // The task's size to fit, then the entry that asks for another.
        if (task.FitSizeBytes > 0)
            fill.video_quality.entries.push_back(FitSizeEntryText(task.FitSizeBytes));
        fill.video_quality.entries.emplace_back(kFitToSizeEntry);
        // Searched after all entries are in, so the index fits the finished list. A size to fit
        // goes before a quality and a quality before the rate, and the size's own entry was added
        // above so that it can be found.
        fill.video_quality.selected = FindEntry(fill.video_quality.entries,
            task.FitSizeBytes > 0        ? FitSizeEntryText(task.FitSizeBytes)
                : task.VideoQuality >= 0 ? QualityEntryText(task.VideoQuality)
                                         : VideoBitRateEntryText(task.VideoBitRate));
        fill.Video_FrameRate = Fill(profile.FrameRates, FrameRateEntryText(task.FrameRate));
        if (profile.VideoEnclist.empty())
            profile.VideoEnclist = kSmartFit;
        fill.Video_Encoder = Fill(profile.VideoEnclist, task.VideoEncoder);
    }
    fill.audio_quality = Fill(profile.AudioBitrates, AudioBitRateEntryText(task.AudioBitRate));
    fill.Audio_SampleRate = Fill(profile.SampleRates, SampleRateEntryText(task.SampleRate));
    fill.Channels = Fill(profile.ChannelList, ChannelsEntryText(task.Channels));
    // Filled in before the split below, so that the box gets one entry instead of none.
    if (profile.AudioEnclist.empty())
        profile.AudioEnclist = kSmartFit;
    fill.Audio_Encoder = Fill(profile.AudioEnclist, task.AudioEncoder);
    fill.Norm = profile.Norm;
    return fill;
}

} // namespace tessaly::panel
