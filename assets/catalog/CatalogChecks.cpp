/*
 * Validates profiles, one at a time and as a whole catalog, and returns the problems as readable
 * sentences, so an empty vector means nothing was found. profileProblems gathers everything wrong
 * with one profile in a ProblemList, passing it to checkVideo unless the width is 0 and then to
 * checkAudio. catalogProblems runs that for each profile, then reports pictures, categories and
 * extensions that no profile covers. A failed check doesn't stop the later ones, so one run shows
 * all findings.
 */
#include "CatalogChecks.h"

#include "PanelBoxes.h"
#include "PanelRules.h"

#include "tessaly/common/ProfilePictureNames.h"

#include <algorithm>
#include <set>

namespace tessaly::assets {
namespace {

bool contains(const std::vector<std::string>& items, std::string_view wanted)
{
    return std::find(items.begin(), items.end(), wanted) != items.end();
}

// The tail must have something before it: " fps" alone does not end with " fps" here, while "25
// fps" does.
bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() > tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Accepts digits and points only, so an empty text, a sign or a space fails. "29.97" passes, "-1"
// does not.
bool isNumber(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos;
}

// Splits at the first star, so "1920*1080" gives "1920" and "1080". A second star stays in the
// right half and fails there, and "*1080" fails on its empty left half.
bool isResolution(std::string_view item)
{
    const auto star = item.find('*');
    return star != std::string_view::npos && isNumber(item.substr(0, star)) && isNumber(item.substr(star + 1));
}

bool isKnownPicture(std::string_view icon)
{
    // The lambda is generic so that the two picture lists may have different types.
    const auto in = [icon](const auto& names) { return std::find(names.begin(), names.end(), icon) != names.end(); };
    return in(kRequiredProfilePictures) || in(kExtraProfilePictures);
}

// Collects the failed checks of one profile, each prefixed with its name and extension so that
// messages remain distinct once a catalog's problems are joined.
class ProblemList {
public:
    explicit ProblemList(const TFormat& format)
        : who_("\"" + format.Name + "\" (" + format.Extension + "): ")
    {
    }
    void require(bool holds, const std::string& what)
    {
        if (!holds)
            problems.push_back(who_ + what);
    }
    // Every item of the list ends in unit and has a number before it.
    void requireUnits(const std::vector<std::string>& items, std::string_view unit, std::string_view listName)
    {
        // The order of the two tests matters: endsWith proves the item longer than the unit, so
        // the subtraction cannot wrap around. For "25 fps" and " fps" it is 6 - 4 = 2, leaving
        // "25" for isNumber; "25fps" already fails the first test.
        for (const std::string& item : items)
            require(endsWith(item, unit) && isNumber(std::string_view(item).substr(0, item.size() - unit.size())),
                std::string(listName) + " item \"" + item + "\" lacks its unit \"" + std::string(unit) + "\"");
    }
    // Every item of the list reads as the panel's box reads its text.
    void requireReadable(const std::vector<std::string>& items, panel::PanelBox box)
    {
        const panel::PanelBoxRow& row = panel::RowOf(box);
        for (const std::string& item : items)
            require(row.read(item).has_value(),
                std::string(row.label) + " item \"" + item + "\" does not read as the panel's box reads it");
    }
    // The comparison is exact text, so a default has to be spelled just as its list entry is, unit
    // and spacing included. An empty list fails for any default.
    void requireChoice(const std::vector<std::string>& items, const std::string& value, std::string_view listName)
    {
        require(contains(items, value),
            "default \"" + value + "\" is not one of the " + std::string(listName) + " choices");
    }

    std::vector<std::string> problems;

private:
    std::string who_;
};

// Expects a profile whose width is not 0. A width of -1 keeps the source size; any other width is
// a fixed size.
void checkVideo(const TFormat& f, ProblemList& p)
{
    const auto resolutions = panel::SplitProfileList(f.Resolutions);
    const auto frameRates = panel::SplitProfileList(f.FrameRates);
    // "Keep original" may lead the frame rates; every other entry is a rate.
    const bool keepsRate = !frameRates.empty() && frameRates.front() == panel::kKeepFrameRate;
    // Only the unit check uses this shortened list, since the keep entry has no number. Reading
    // and choosing below use the full list, so that entry must be readable and can be the default.
    const std::vector<std::string> fixedRates(frameRates.begin() + (keepsRate ? 1 : 0), frameRates.end());
    const auto bitRates = panel::SplitProfileList(f.VideoBitrates);
    const auto encoders = panel::SplitProfileList(f.VideoEnclist);

    for (std::size_t i = 0; i < resolutions.size(); ++i) {
        // "Smart Fit" counts only at index 0; further down it is reported like any malformed size.
        const bool smartFitFirst = i == 0 && resolutions[i] == "Smart Fit";
        p.require(smartFitFirst || isResolution(resolutions[i]),
            "resolution item \"" + resolutions[i] + "\" is neither width*height nor a leading \"Smart Fit\"");
    }
    p.requireUnits(fixedRates, " fps", "frame-rate");
    p.requireUnits(bitRates, " kbps", "video bit-rate");
    p.requireReadable(resolutions, panel::PanelBox::Resolution);
    p.requireReadable(frameRates, panel::PanelBox::FrameRate);
    p.requireReadable(bitRates, panel::PanelBox::VideoBitRate);

    if (f.Width == -1) {
        p.require(!resolutions.empty() && resolutions.front() == "Smart Fit",
            "keeps the source size but \"Smart Fit\" is not the first resolution");
    } else {
        // Other negative widths, such as -2, also arrive here and are reported.
        p.require(f.Width > 0 && f.Height > 0, "video size must be positive or -1");
        p.requireChoice(resolutions, panel::ResolutionEntryText(f.Width, f.Height), "resolution");
    }
    p.requireChoice(frameRates, panel::FrameRateEntryText(f.Frame_Rate), "frame-rate");
    p.requireChoice(bitRates, panel::VideoBitRateEntryText(f.Video_Bitrate), "video bit-rate");
    p.requireChoice(encoders, f.VideoEncoder, "video encoder");
}

// Runs for video profiles too, so each profile needs audio lists that contain its defaults.
void checkAudio(const TFormat& f, ProblemList& p)
{
    const auto bitRates = panel::SplitProfileList(f.AudioBitrates);
    const auto sampleRates = panel::SplitProfileList(f.SampleRates);
    const auto channels = panel::SplitProfileList(f.ChannelList);
    const auto encoders = panel::SplitProfileList(f.AudioEnclist);

    p.requireUnits(bitRates, " kbps", "audio bit-rate");
    p.requireUnits(sampleRates, " Hz", "sample-rate");
    p.requireReadable(bitRates, panel::PanelBox::AudioBitRate);
    p.requireReadable(sampleRates, panel::PanelBox::SampleRate);
    p.requireReadable(channels, panel::PanelBox::Channels);
    p.requireChoice(bitRates, panel::AudioBitRateEntryText(f.Audio_Bitrate), "audio bit-rate");
    p.requireChoice(sampleRates, panel::SampleRateEntryText(f.Sample_Rate), "sample-rate");
    p.requireChoice(channels, panel::ChannelsEntryText(f.Channels), "channel");
    p.requireChoice(encoders, f.AudioEncoder, "audio encoder");
}

} // namespace

std::vector<std::string> profileProblems(const TFormat& f)
{
    ProblemList p(f);
    // The size test comes first, so front() is never called on an empty text; a lone "." is
    // rejected as well.
    p.require(f.Extension.size() > 1 && f.Extension.front() == '.', "extension must start with a dot");
    p.require(isKnownPicture(f.Icon), "picture \"" + f.Icon + "\" does not exist");
    p.require(f.categoryid >= 1 && f.categoryid <= 12, "category must be one of the pages 1 to 12");
    p.require(!f.Name.empty() && !f.Description.empty(), "needs a name and a description");
    // The limit counts bytes, so a character that takes several in UTF-8 uses up more of the 200.
    p.require(f.Description.size() <= 200, "description is too long for the popup menu");
    for (const std::string* text : { &f.Extension, &f.Extra, &f.Icon, &f.Name, &f.Description })
        p.require(text->find_first_of("<>\"") == std::string::npos, "texts must not hold <, > or quotes");
    p.require(f.Norm >= 0 && f.Norm <= 2, "norm must be 0, 1 or 2");
    // Disc targets without a norm have no standard frame to fit the picture to.
    for (std::string_view disc : { ".vcd", ".svcd", ".dvd", ".vob" })
        p.require(f.Extension != disc || f.Norm != 0, "disc targets need the Pal or Ntsc norm");

    // Width 0 marks an audio profile, here and in catalogProblems. Its video lists must be empty
    // texts, or they would offer choices that don't apply.
    if (f.Width == 0) {
        p.require(f.Height == 0 && f.Resolutions.empty() && f.FrameRates.empty() && f.VideoBitrates.empty()
                && f.VideoEnclist.empty(),
            "an audio profile offers no video choices");
    } else {
        checkVideo(f, p);
    }
    checkAudio(f, p);
    return p.problems;
}

// The views point at string literals and the vector is static, so callers may keep the reference.
// An extension added here makes catalogProblems demand a video profile for it, except for ".wma".
const std::vector<std::string_view>& specialVideoExtensions()
{
    static const std::vector<std::string_view> extensions
        = { ".psp", ".ipod", ".rm", ".rm10", ".webm", ".vcd", ".svcd", ".dvd", ".vob", ".dv", ".3gp", ".3g2", ".wma",
              ".mkv", ".mov", ".m4v", ".mp4", ".flv", ".swf", ".ogg", ".wmv", ".mpg", ".avi" };
    return extensions;
}

// ".ogg" is in both lists, so the catalog needs a video and an audio profile that write it.
const std::vector<std::string_view>& specialAudioExtensions()
{
    static const std::vector<std::string_view> extensions
        = { ".mp3", ".aac", ".ac3", ".wav", ".m4a", ".mka", ".flac", ".aiff", ".au", ".wma", ".ogg" };
    return extensions;
}

// Problems of single profiles come first, in catalog order, followed by the gaps in coverage. An
// empty catalog still reports each gap.
std::vector<std::string> catalogProblems(const std::vector<TFormat>& catalog)
{
    std::vector<std::string> problems;
    std::set<std::string> icons;
    std::set<int> categories;
    std::set<std::string> videoExtensions;
    std::set<std::string> audioExtensions;
    for (const TFormat& format : catalog) {
        // profileProblems returns a temporary that lives until the loop ends, so its strings can
        // be moved out.
        for (std::string& problem : profileProblems(format))
            problems.push_back(std::move(problem));
        // A profile with problems still counts towards coverage, so one mistake in it does not
        // also appear as a missing picture or category.
        icons.insert(format.Icon);
        categories.insert(format.categoryid);
        (format.Width == 0 ? audioExtensions : videoExtensions).insert(format.Extension);
    }
    // Only the required pictures need a profile; the extra ones are allowed but may go unused.
    for (std::string_view name : kRequiredProfilePictures) {
        if (!icons.contains(std::string(name)))
            problems.push_back("no profile shows the picture " + std::string(name));
    }
    for (int category = 1; category <= 12; ++category) {
        if (!categories.contains(category))
            problems.push_back("category " + std::to_string(category) + " has no profile");
    }
    for (std::string_view ext : specialVideoExtensions()) {
        // ".wma" is exempt here because an audio profile is enough for it; the audio loop below
        // still demands one.
        if (ext != ".wma" && !videoExtensions.contains(std::string(ext)))
            problems.push_back("no video profile writes " + std::string(ext));
    }
    for (std::string_view ext : specialAudioExtensions()) {
        if (!audioExtensions.contains(std::string(ext)))
            problems.push_back("no audio profile writes " + std::string(ext));
    }
    return problems;
}

} // namespace tessaly::assets
