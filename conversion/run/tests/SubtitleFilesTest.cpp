// Subtitle files found beside a source, and what makes one unusable.

#include "SubtitleFiles.h"
#include "SourceDate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps test programs running at the same time apart. A variable that
// is set but empty counts as unset, since an empty path would put the folder under the working
// directory.
fs::path FreshFolder(const std::string& label)
{
    const char* root = std::getenv("TESSALY_TEST_TMP");
    fs::path folder = (root && *root ? fs::path(root) : fs::temp_directory_path()) / (label + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Binary mode and a std::string let zero bytes, a byte order mark and bare line ends reach the
// file unchanged.
void Write(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// The number and timing lines of one SubRip cue; the tests append the text line.
const std::string kCue = "1\n00:00:00,500 --> 00:00:01,500\n";

TEST(SubtitleFiles, BesideTheSourceWithTheLanguageOfTheirName)
{
    const fs::path folder = FreshFolder("subtitle-files");
    Write(folder / "film.mkv", "");
    Write(folder / "film.srt", kCue + "Hello\n");
    Write(folder / "film.eng.ass", "[Script Info]\n");
    Write(folder / "film.fre.vtt", "WEBVTT\n");
    // "director" is no language, so the file is left out altogether rather than listed without a
    // language.
    Write(folder / "film.director.srt", kCue + "not a language\n");
    // Sharing the first letters is not enough: after "film" there must be a dot, which filmeng.srt
    // lacks as well, though it ends in a language code.
    Write(folder / "filmstrip.srt", kCue + "another film\n");
    Write(folder / "filmeng.srt", kCue + "another film whose name ends in letters\n");
    Write(folder / "film.txt", "notes\n");
    const auto tracks = tessaly::run::SubtitleFilesBeside((folder / "film.mkv").string());
    ASSERT_EQ(tracks.size(), 3u);
    // Compared by position, so the order counts too: by file name, with film.srt last. Without a
    // language in the name the field stays empty.
    const struct {
        const char* file;
        const char* codec;
        const char* language;
    } expected[] = {
        { "film.eng.ass", "ass", "eng" },
        { "film.fre.vtt", "webvtt", "fre" },
        { "film.srt", "subrip", "" },
    };
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        EXPECT_EQ(fs::path(tracks[i].FilePath).filename(), expected[i].file);
        EXPECT_EQ(tracks[i].Codec, expected[i].codec);
        EXPECT_EQ(tracks[i].Language, expected[i].language);
        EXPECT_TRUE(tracks[i].Problem.empty()) << tracks[i].Problem;
    }
}

// One add of many sources lists their folder once: each source finds what
// it would find alone, and a file written after the listing belongs to the
// next add.
TEST(SubtitleFiles, OneAddListsEachFolderOnce)
{
    const fs::path folder = FreshFolder("subtitle-files-one-listing");
    for (const char* name : { "a.mkv", "b.mkv", "a.srt", "a.eng.srt", "b.fre.vtt" })
        Write(folder / name, std::string(name).ends_with(".vtt") ? "WEBVTT\n" : kCue + "Hello\n");
    // Turns each track into "file/language" so that lists compare in one step and print readably;
    // a.srt without a language becomes "a.srt/".
    const auto names = [](const std::vector<TSourceTrack>& tracks) {
        std::vector<std::string> files;
        for (const TSourceTrack& track : tracks)
            files.push_back(fs::path(track.FilePath).filename().string() + "/" + track.Language);
        return files;
    };
    // Keeps the folder's listing between calls. The first call in the loop fills it, and every
    // later call given this object answers from it.
    tessaly::run::SubtitleFolders oneAdd;
    for (const char* source : { "a.mkv", "b.mkv" }) {
        const std::string path = (folder / source).string();
        // Without the second argument the folder is read anew, which gives the answer to compare
        // with.
        EXPECT_EQ(
            names(tessaly::run::SubtitleFilesBeside(path, &oneAdd)), names(tessaly::run::SubtitleFilesBeside(path)))
            << source;
    }
    // Spelled out, because the comparison above would also pass if both sides were wrong in the
    // same way, such as both empty.
    EXPECT_EQ(names(tessaly::run::SubtitleFilesBeside((folder / "a.mkv").string(), &oneAdd)),
        (std::vector<std::string> { "a.eng.srt/eng", "a.srt/" }));

    // Comes after the folder was listed through oneAdd, so that object must not see b.srt, while
    // the new one below must.
    Write(folder / "b.srt", kCue + "written after the listing\n");
    EXPECT_EQ(names(tessaly::run::SubtitleFilesBeside((folder / "b.mkv").string(), &oneAdd)),
        (std::vector<std::string> { "b.fre.vtt/fre" }));
    tessaly::run::SubtitleFolders nextAdd;
    EXPECT_EQ(names(tessaly::run::SubtitleFilesBeside((folder / "b.mkv").string(), &nextAdd)),
        (std::vector<std::string> { "b.fre.vtt/fre", "b.srt/" }));
}

TEST(SubtitleFiles, BinaryIsRefusedAndALegacyEncodingIsRead)
{
    const fs::path folder = FreshFolder("subtitle-file-checks");
    // The length 5 for binary.srt is needed because the string holds a zero byte, at which it
    // would otherwise end. film.mp4 has a proper cue inside, so only its name can be the ground
    // for refusal. The two playlists are plain text under a subtitle name and fail on their first
    // line, whereas a byte order mark and a blank line ahead of the cue are accepted.
    const struct {
        const char* file;
        std::string bytes;
        // Only a part of the message is looked for, so its wording around it may change.
        const char* problem; // empty: usable
        const char* encoding; // empty: UTF-8; "latin": ISO-8859-1 or its superset windows-1252
    } cases[] = {
        { "utf8.srt", kCue + "Caf\xc3\xa9\n", "", "" },
        // \351 is the é before an "e", which a hex escape would run into.
        { "latin1.srt", kCue + "Caf\xe9 cr\xe8me br\xfbl\351e, tr\xe8s d\xe9licieux, \xe0 bient\xf4t\n", "", "latin" },
        { "binary.srt", std::string("1\n\0\x01\x02", 5), "binary", "" },
        { "film.mp4", kCue, "not a subtitle file", "" },
        { "bom.srt", "\xEF\xBB\xBF\r\n" + kCue + "Hello\n", "", "" },
        { "playlist.srt", "#EXTM3U\n#EXTINF:2.0,\npart.mp4\n", "does not begin as .srt files do", "" },
        { "list.vtt", "ffconcat version 1.0\nfile 'a.mp4'\n", "does not begin as .vtt files do", "" },
        { "script.ass", "[Script Info]\nScriptType: v4.00+\n", "", "" },
        { "missing.srt", "", "No such file", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The folder starts empty, so leaving this one unwritten is enough to make it missing.
        if (std::string(c.file) != "missing.srt")
            Write(folder / c.file, c.bytes);
        // A file named directly always yields a track here, and what is wrong with it is told in
        // Problem.
        const TSourceTrack track = tessaly::run::SubtitleFileTrack((folder / c.file).string());
        if (*c.problem == '\0')
            EXPECT_TRUE(track.Problem.empty()) << track.Problem;
        else
            EXPECT_NE(track.Problem.find(c.problem), std::string::npos) << track.Problem;
        // Either name will do: the accented bytes used here mean the same letters in both
        // encodings. The other rows, refused files included, must leave Encoding empty.
        if (std::string(c.encoding) == "latin")
            EXPECT_TRUE(track.Encoding == "ISO-8859-1" || track.Encoding == "windows-1252") << track.Encoding;
        else
            EXPECT_EQ(track.Encoding, c.encoding);
    }
}

TEST(SourceDate, TheOutputTakesTheNewestSourcesDate)
{
    const fs::path folder = FreshFolder("source-date");
    // The file clock may count from another epoch than the system clock, so Unix seconds have to
    // be converted before they are set or compared.
    const auto day = [](int seconds) {
        return fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
    };
    Write(folder / "a.mkv", "a");
    Write(folder / "b.mkv", "b");
    Write(folder / "out.mkv", "out");
    // Set after all the writing, which would itself move the times to now.
    fs::last_write_time(folder / "a.mkv", day(1577880000)); // 2020-01-01
    fs::last_write_time(folder / "b.mkv", day(1590969600)); // 2020-06-01
    std::string error;
    ASSERT_TRUE(tessaly::run::KeepSourceDate(
        (folder / "out.mkv").string(), { (folder / "a.mkv").string(), (folder / "b.mkv").string() }, error))
        << error;
    // June, from b.mkv, and not January from a.mkv, although a.mkv is named first.
    EXPECT_EQ(fs::last_write_time(folder / "out.mkv"), day(1590969600));

    // The link leads to a.mkv, dated January, and the source offered is b.mkv, dated June.
    // Following the link would move a.mkv to June, which the check of its date would show.
    fs::create_symlink(folder / "a.mkv", folder / "link.mkv");
    EXPECT_FALSE(tessaly::run::KeepSourceDate((folder / "link.mkv").string(), { (folder / "b.mkv").string() }, error));
    EXPECT_NE(error.find("link.mkv"), std::string::npos) << error;
    EXPECT_EQ(fs::last_write_time(folder / "a.mkv"), day(1577880000)) << "a link is not followed";
    // A source that cannot be read makes the call fail, and the error names that source rather
    // than the output.
    EXPECT_FALSE(
        tessaly::run::KeepSourceDate((folder / "out.mkv").string(), { (folder / "gone.mkv").string() }, error));
    EXPECT_NE(error.find("gone.mkv"), std::string::npos) << error;
}

} // namespace
