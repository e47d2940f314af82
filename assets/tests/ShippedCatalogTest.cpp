// The catalog the build ships, read back with the program's own reader.

#include "ShippedCatalog.h"
#include "CatalogChecks.h"
#include "EncoderCheck.h"
#include "PanelRules.h"
#include "ProfileCatalog.h"
#include "tessaly/common/AssetPaths.h"
#include "tessaly/common/ProfilePictureCaptions.h"

#include "EncoderLookup.h"
#include "TFFDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

// Loads the catalog file from the program folder and compares it with the profiles authored in
// code, then checks the loaded profiles against the panel's rules, the picture files on disk and
// the encoders the engine offers. Two further tests break the authored profiles on purpose, to
// show that the rule checks do report faults. The tests share no state: those on the file load it
// afresh through loadShipped(), the others work on the authored list in memory.
// TESSALY_PROGRAM_DIR must name the program folder, as the catalog, the pictures and the engine's
// LibAV folder are found below it.
fs::path programDir()
{
    return fs::path(std::getenv("TESSALY_PROGRAM_DIR"));
}

// Hands back the whole result, so each caller asserts ok() and prints the error before it touches
// the profiles.
tessaly::profiles::CatalogResult loadShipped()
{
    return tessaly::profiles::LoadCatalog(programDir() / std::string(tessaly::assets::kCatalogFile));
}

// One problem a line: comparing the text with "" both tests for no problems and prints all of them
// on failure.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(ShippedCatalog, ReadsBackExactlyAsAuthored)
{
    const auto result = loadShipped();
    ASSERT_TRUE(result.ok()) << result.error.describe();
    const std::vector<TFormat> authored = tessaly::assets::shippedCatalog();
    // Must stop the test on a mismatch, since the loop indexes the loaded profiles by the authored
    // positions.
    ASSERT_EQ(result.profiles.size(), authored.size());
    // Order counts as well: two swapped profiles fail at both places.
    for (std::size_t i = 0; i < authored.size(); ++i)
        EXPECT_EQ(result.profiles[i], authored[i]) << "profile " << i << " " << authored[i].Name;
}

TEST(ShippedCatalog, KeepsEveryRuleOfTheSettingsPanel)
{
    const auto result = loadShipped();
    ASSERT_TRUE(result.ok()) << result.error.describe();
    EXPECT_EQ(joined(tessaly::assets::catalogProblems(result.profiles)), "");
}

// Profiles of any rate keep the source's by default; device and disc
// profiles keep their fixed rates; every device and web profile of a fixed
// size names the picture format its players take, and a 10-bit profile its
// depth.
TEST(ShippedCatalog, FrameRatesAndPictureFormatsFitTheTargets)
{
    const auto result = loadShipped();
    ASSERT_TRUE(result.ok()) << result.error.describe();
    // Targets of fixed rates among the Video and web pages.
    const std::set<std::string> fixedRate { ".3gp", ".3g2", ".dv", ".rm", ".rm10" };
    for (const TFormat& f : result.profiles) {
        // A width of 0 marks an audio profile, which has no picture to check. A negative width
        // stays in and is told apart by Width > 0 below.
        if (f.Width == 0)
            continue;
        // A category 1 profile with ".mp4" may have any rate, one with ".rm" may not; in category
        // 6 the answer is false whatever the extension.
        const bool anyRate
            = (f.categoryid == 1 || f.categoryid == 3 || f.categoryid == 5) && !fixedRate.count(f.Extension);
        // rfind from position 0 can match at the start alone, so this is a prefix test. The comma
        // demands a further choice: "Keep original,25 fps" passes, "Keep original" by itself does
        // not.
        const bool keeps = f.FrameRates.rfind("Keep original,", 0) == 0;
        EXPECT_EQ(keeps, anyRate) << f.Name;
        // A negative default rate goes with "Keep original", so the list and the default have to
        // agree.
        EXPECT_EQ(f.Frame_Rate < 0, anyRate) << f.Name;
        const bool playerTarget = f.categoryid >= 5 && f.Width > 0; // of a size its players take
        // The 10-bit profiles name their depth.
        const bool tenBit = f.Name.find("10-bit") != std::string::npos;
        // The equality works both ways: a missing picture format fails, and so does one set where
        // neither condition calls for it. An 8-bit profile of category 1 must therefore have 0.
        EXPECT_EQ(f.Formate != 0, playerTarget || tenBit) << f.Name << ": picture format " << f.Formate;
    }
}

TEST(ShippedCatalog, EveryIconIsAPictureFileOfTheProgram)
{
    const auto result = loadShipped();
    ASSERT_TRUE(result.ok()) << result.error.describe();
    for (const TFormat& format : result.profiles)
        EXPECT_TRUE(fs::is_regular_file(programDir() / tessaly::assets::profilePicturePath(format.Icon)))
            << format.Name << ": " << format.Icon;
}

// The rules are the oracle of the tests above, so they must see each fault.
TEST(CatalogRules, CatchBrokenProfiles)
{
    // The cases below lean on this first profile: it has to be a video profile whose lists do not
    // already offer the values they set, such as 1000*500, 50 fps or 6 channels. Look through them
    // again when another profile moves to the front.
    const TFormat good = tessaly::assets::shippedCatalog().front();
    // Without this, a fault already in the profile would make each case below pass for the wrong
    // reason.
    ASSERT_TRUE(tessaly::assets::profileProblems(good).empty());
    struct Case {
        const char* fault;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*breakIt)(TFormat&);
    };
    const Case cases[] = {
        { "default size not offered", [](TFormat& f) { f.Width = 1000, f.Height = 500; } },
        { "Smart Fit not first", [](TFormat& f) { f.Resolutions = "320*240,Smart Fit"; } },
        { "frame rate without unit", [](TFormat& f) { f.FrameRates = "25,29.97 fps"; } },
        { "default frame rate not offered", [](TFormat& f) { f.Frame_Rate = 50; } },
        { "video rate without unit", [](TFormat& f) { f.VideoBitrates = "1500 kbps,2000"; } },
        { "audio rate not offered", [](TFormat& f) { f.Audio_Bitrate = 100000; } },
        { "sample rate without unit", [](TFormat& f) { f.SampleRates = "44100,48000 Hz"; } },
        { "channels not offered", [](TFormat& f) { f.Channels = 6; } },
        // Units in place, but the panel's box could not read the number.
        { "video rate in parts of a kbps", [](TFormat& f) { f.VideoBitrates += ",1.5 kbps"; } },
        { "channels without a count", [](TFormat& f) { f.ChannelList += ",Stereo"; } },
        { "encoder not offered", [](TFormat& f) { f.VideoEncoder = "WMV2"; } },
        { "unknown picture", [](TFormat& f) { f.Icon = "NOPE"; } },
        { "no category page", [](TFormat& f) { f.categoryid = 13; } },
        { "quote in a text", [](TFormat& f) { f.Name = "A \"quoted\" name"; } },
        { "disc without norm", [](TFormat& f) { f.Extension = ".dvd", f.Norm = 0; } },
        { "audio profile with video lists", [](TFormat& f) { f.Width = 0, f.Height = 0; } },
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the faults from adding up.
        TFormat broken = good;
        c.breakIt(broken);
        // Asks for some problem, not for a particular one; the fault text serves the failure
        // message.
        EXPECT_FALSE(tessaly::assets::profileProblems(broken).empty()) << c.fault;
    }
}

TEST(CatalogRules, CatchGapsOfTheWholeCatalog)
{
    std::vector<TFormat> catalog = tessaly::assets::shippedCatalog();
    // One removal empties a category page and takes away an extension; between them they also
    // leave the picture BOLD without a profile.
    std::erase_if(catalog, [](const TFormat& f) { return f.categoryid == 9 || f.Extension == ".rm10"; });
    const std::string problems = joined(tessaly::assets::catalogProblems(catalog));
    // Searches for single phrases, because the same removals may bring up more problems than these
    // three.
    EXPECT_NE(problems.find("category 9 has no profile"), std::string::npos) << problems;
    EXPECT_NE(problems.find("picture BOLD"), std::string::npos) << problems;
    EXPECT_NE(problems.find(".rm10"), std::string::npos) << problems;
}

// The file name the engine finally writes for a profile's extension.
std::string outputFileName(const std::string& extension)
{
    // ".psp" gives "a_psp.mp4".
    if (extension == ".psp" || extension == ".ipod")
        return "a_" + extension.substr(1) + ".mp4";
    if (extension == ".rm" || extension == ".rm10")
        return "a.rm";
    // ".dvd" gives "a_paldvd.mpg"; the PAL name stands in for both norms here.
    if (extension == ".vcd" || extension == ".svcd" || extension == ".dvd")
        return "a_pal" + extension.substr(1) + ".mpg";
    return "a" + extension;
}

// Debian's FFmpeg lacks some encoders (AMR among them); no shipped choice
// may depend on one.
TEST(ShippedCatalog, EveryEncoderChoiceExistsInTheEngine)
{
    // The engine is loaded before the lookups below ask it about encoders.
    tessaly::engine::TFFDecoder loader;
    ASSERT_TRUE(loader.LoadEngine(programDir() / "LibAV")) << loader.LastLoadError();
    const auto result = loadShipped();
    ASSERT_TRUE(result.ok()) << result.error.describe();

    // Engine names already asked about, over all profiles: a missing encoder is reported once,
    // with the first profile that offers it.
    std::set<std::string> checked;
    for (const TFormat& format : result.profiles) {
        const std::string file = outputFileName(format.Extension);
        const auto container = tessaly::engine::LookupDefaultEncoder(file, tessaly::engine::EncoderKind::Container);
        EXPECT_TRUE(container.success) << format.Name << ": " << container.failureText;
        const auto lists = { std::pair { format.VideoEnclist, tessaly::engine::EncoderKind::Video },
            std::pair { format.AudioEnclist, tessaly::engine::EncoderKind::Audio } };
        for (const auto& [list, kind] : lists) {
            for (const std::string& entry : tessaly::panel::SplitProfileList(list)) {
                // "Smart Fit" is no encoder but leaves the choice to the container, so the default
                // for this file name is looked up and must be available. That depends on the
                // extension, so it is not remembered in checked.
                if (entry == "Smart Fit") {
                    const auto fallback = tessaly::engine::LookupDefaultEncoder(file, kind);
                    EXPECT_TRUE(fallback.success && tessaly::engine::EncoderAvailable(fallback.name))
                        << format.Name << ": no default encoder for " << file << " " << fallback.failureText;
                    continue;
                }
                // Entries are the panel's texts. Two that map to one engine name count as the same
                // encoder.
                const std::string name = tessaly::EngineEncoderName(entry);
                if (checked.insert(name).second) {
                    EXPECT_TRUE(tessaly::engine::EncoderAvailable(name)) << format.Name << ": " << name;
                }
            }
        }
    }
}

// The chooser shows a category's profiles by their pictures and the
// captions under them: every picture has one, and no two of one category
// read alike.
TEST(ShippedCatalog, CaptionsAreUniqueInEachCategory)
{
    // Keyed by category and caption together, so one caption may appear in two categories.
    std::map<std::pair<int, std::string>, std::string> seen;
    for (const TFormat& format : tessaly::assets::shippedCatalog()) {
        const std::string caption(tessaly::assets::profilePictureCaption(format.Icon));
        ASSERT_FALSE(caption.empty()) << format.Name << ": picture " << format.Icon;
        // try_emplace leaves an existing entry alone, so at->second still names the first profile
        // when a second one brings the same caption.
        const auto [at, fresh] = seen.try_emplace({ format.categoryid, caption }, format.Name);
        EXPECT_TRUE(fresh) << "\"" << caption << "\" shows both " << at->second << " and " << format.Name;
    }
}

} // namespace
