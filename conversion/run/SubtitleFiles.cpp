#include "SubtitleFiles.h"

#include "tessaly/common/TextCase.h"

#include <unicode/ucsdet.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>
#include <system_error>

namespace tessaly::run {

namespace {

namespace fs = std::filesystem;

// Larger files are not subtitles of one film; reading them whole would
// cost the task's memory.
constexpr std::uintmax_t kMaxSubtitleBytes = 16 * 1024 * 1024;
// Text that is not UTF-8 and that ICU cannot place is read as the most
// common legacy encoding of subtitle files, where every byte is a letter,
// rather than left out.
constexpr const char* kFallbackEncoding = "windows-1252";

struct SubtitleKind {
    std::string_view extension;
    std::string_view codec;
};

constexpr std::array<SubtitleKind, 4> kKinds { {
    { ".srt", "subrip" },
    { ".ass", "ass" },
    { ".ssa", "ass" },
    { ".vtt", "webvtt" },
} };

std::string_view CodecOfExtension(const std::string& extension)
{
    for (const SubtitleKind& kind : kKinds) {
        if (kind.extension == extension)
            return kind.codec;
    }
    return {};
}

bool IsUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1
            : (lead & 0xE0) == 0xC0            ? 2
            : (lead & 0xF0) == 0xE0            ? 3
            : (lead & 0xF8) == 0xF0            ? 4
                                               : 0;
        if (length == 0 || at + length > text.size() || (length == 2 && lead < 0xC2))
            return false;
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
                return false;
        }
        at += length;
    }
    return true;
}

struct DetectorCloser {
    void operator()(UCharsetDetector* detector) const { ucsdet_close(detector); }
};

// The legacy encoding ICU takes the text to be in.
std::string GuessEncoding(const std::string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&status));
    if (U_FAILURE(status))
        return {};
    ucsdet_setText(detector.get(), text.data(), static_cast<std::int32_t>(text.size()), &status);
    const UCharsetMatch* match = ucsdet_detect(detector.get(), &status);
    if (U_FAILURE(status) || !match)
        return kFallbackEncoding;
    const char* name = ucsdet_getName(match, &status);
    // ICU names text it takes for UTF-8 or plain ASCII by those names even
    // where a byte is not; the fallback reads such text.
    if (U_FAILURE(status) || !name || std::string_view(name) == "UTF-8")
        return kFallbackEncoding;
    return name;
}

// The text begins as its format's files do: SRT with a cue number, WebVTT
// with its signature, ASS and SSA with their script section. The burn-in
// filter opens the file by name and lets the libraries guess its format,
// so a file that reads as a list of other files (a playlist saved as .srt)
// must never reach it.
bool StartsLikeItsFormat(std::string_view text, std::string_view codec)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    while (!text.empty() && (text.front() == '\r' || text.front() == '\n' || text.front() == ' '))
        text.remove_prefix(1);
    if (codec == "subrip")
        return !text.empty() && text.front() >= '0' && text.front() <= '9';
    if (codec == "webvtt")
        return text.substr(0, 6) == "WEBVTT";
    return text.substr(0, 13) == "[Script Info]";
}

// "film.eng.srt" beside "film.mkv" names English.
std::string LanguageOfName(const std::string& stem, const std::string& sourceStem)
{
    // "showcase.srt" is no subtitle of "show.mkv": the language follows a dot.
    if (stem.size() <= sourceStem.size() + 1 || stem[sourceStem.size()] != '.')
        return {};
    const std::string middle = stem.substr(sourceStem.size() + 1);
    const bool letters = std::all_of(middle.begin(), middle.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return letters && (middle.size() == 2 || middle.size() == 3) ? middle : std::string();
}

} // namespace

TSourceTrack SubtitleFileTrack(const std::string& path)
{
    TSourceTrack track;
    track.FilePath = path;
    track.Codec = std::string(CodecOfExtension(AsciiLower(fs::path(path).extension().string())));
    if (track.Codec.empty()) {
        track.Problem = "not a subtitle file (.srt, .ass, .ssa or .vtt)";
        return track;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || !fs::is_regular_file(path, error)) {
        track.Problem = error ? error.message() : "not a regular file";
        return track;
    }
    if (size > kMaxSubtitleBytes) {
        track.Problem = "larger than 16 MB";
        return track;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        track.Problem = "cannot be read";
        return track;
    }
    if (text.find('\0') != std::string::npos) {
        track.Problem = "not text (it holds binary data)";
        return track;
    }
    if (!StartsLikeItsFormat(text, track.Codec)) {
        track.Problem = "it does not begin as " + AsciiLower(fs::path(path).extension().string()) + " files do";
        return track;
    }
    if (!IsUtf8(text))
        track.Encoding = GuessEncoding(text);
    return track;
}

const std::vector<fs::path>& SubtitleFolders::FilesIn(const fs::path& folder)
{
    const auto [at, fresh] = listed_.try_emplace(folder);
    if (!fresh)
        return at->second;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error)
        return at->second;
    for (const fs::directory_entry& entry : entries)
        if (!CodecOfExtension(AsciiLower(entry.path().extension().string())).empty())
            at->second.push_back(entry.path());
    std::sort(at->second.begin(), at->second.end());
    return at->second;
}

std::vector<TSourceTrack> SubtitleFilesBeside(const std::string& sourcePath, SubtitleFolders* folders)
{
    SubtitleFolders alone;
    const fs::path source(sourcePath);
    const std::string sourceStem = source.stem().string();
    std::vector<TSourceTrack> tracks;
    for (const fs::path& file :
        (folders ? *folders : alone).FilesIn(source.has_parent_path() ? source.parent_path() : fs::path("."))) {
        const std::string stem = file.stem().string();
        if (stem.compare(0, sourceStem.size(), sourceStem) != 0)
            continue;
        if (stem.size() != sourceStem.size() && LanguageOfName(stem, sourceStem).empty())
            continue;
        TSourceTrack track = SubtitleFileTrack(file.string());
        track.Language = LanguageOfName(stem, sourceStem);
        tracks.push_back(std::move(track));
    }
    return tracks;
}

} // namespace tessaly::run
