#pragma once
// Which files are offered as sources: the open-file dialog's filter entries
// and the extension test of the folder scan.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::sources {

struct OpenFilterEntry {
    std::string_view description;
    std::string_view patterns; // ";"-separated
};

inline constexpr std::string_view kAudioPatterns = "*.MP3;*.AAC;*.WAV;*.WMA;*.CDA;*.FLAC;*.M4A;*.MID;*.MKA;*.MP2;"
                                                   "*.MPA;*.MPC;*.APE;*.OFR;*.OGG;*.RA;*.WV;*.TTA;*.AC3;*.DTS";
inline constexpr std::string_view kVideoPatterns = "*.AVI;*.AVM;*.ASF;*.WMV;*.AVS;*.FLV;*.SWF;*.MKV;*.MOV;*.3GP;*.MP4;"
                                                   "*.MPG;*.MPEG;*.DAT;*.OGM;*.VOB;*.RM;*.RMVB;*.TS;*.TP;*.IFO;*.NSV;"
                                                   "*.M2TS;*.MTS";

// The open-file dialog's entries in order, after its first entry "Video and
// audio files", on which it opens.
inline constexpr std::array<OpenFilterEntry, 13> kOpenFilters { {
    { "AVI *.avi;*.avm;*.avs", "*.avi;*.avm;*.avs" },
    { "MPEG *.mpg;*.mpeg;*.m1v;*.mp2;*.DAT", "*.mpg;*.mpeg;*.m1v;*.mp2;*.DAT" },
    { "Windows Media *.wmv;*.wm;*.asf", "*.wmv;*.wm;*.asf" },
    { "DVD *.vob", "*.vob" },
    { "MicroSoft TV *.dvr-ms", "*.dvr-ms" },
    { "RealMedia *.rm;*.rmvb", "*.rm;*.rmvb" },
    { "Flash Video *.flv;*.swf", "*.flv;*.swf" },
    { "QuickTime *.mov", "*.mov" },
    { "Other Video Files *.mp4;*.3gp;*.mkv;*.ogm;*.ts;*.tp;*.ifo;*.nsv;*.m2ts;*.mts",
        "*.mp4;*.3gp;*.mkv;*.ogm;*.ts;*.tp;*.ifo;*.nsv;*.m2ts;*.mts" },
    { "All Supported Audio Files  *.MP3;*.AAC;*.WAV;*.WMA;*.CDA;*.FLAC;*.M4A;*.MID;*.MKA;*.MP2;*.MPA;*.MPC;*.APE;"
      "*.OFR;*.OGG;*.RA;*.WV;*.TTA;*.AC3;*.DTS",
        kAudioPatterns },
    { "All Supported Video Files  *.AVI;*.AVM;*.ASF;*.WMV;*.AVS;*.FLV;*.SWF;*.MKV;*.MOV;*.3GP;*.MP4;*.MPG;*.MPEG;"
      "*.DAT;*.OGM;*.VOB;*.RM;*.RMVB;*.TS;*.TP;*.IFO;*.NSV;*.M2TS;*.MTS",
        kVideoPatterns },
    { "All Supported Audio/Video Files", "" }, // kVideoPatterns then kAudioPatterns, see OpenFilterPatterns
    { "All Files *.*", "*.*" },
} };

// The pattern list of entry i, with entry 12 joined from the video and audio
// lists.
std::string OpenFilterPatterns(std::size_t index);

// Whether the folder scan takes a file of this name: its extension,
// lower-cased, with its dot, must occur anywhere in the scan's extension
// text (so a partial extension such as ".mp" is taken; no extension is not).
bool FolderScanTakes(std::string_view fileName);

enum class FolderScan { Flat, WithSubfolders };

// The entries of the folder that the scan takes, sorted by name without
// regard to case; with subfolders, each folder's files come before its
// subfolders' (in name order, links to folders not followed, hidden ones
// left out). Unreadable folders give none.
std::vector<std::filesystem::path> ScanFolderSources(
    const std::filesystem::path& folder, FolderScan scan = FolderScan::Flat);

} // namespace tessaly::sources
