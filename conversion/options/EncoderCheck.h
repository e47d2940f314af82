#pragma once
// The encoder texts of a task as the engine names its encoders, and the
// check that refuses an encoder before anything is converted: one the
// engine lacks, one for the other kind of stream, or one the profile's
// container cannot store. An encoder is never swapped for another unseen.

#include "MediaLookup.h"
#include "TTree.h"
#include "tessaly/common/ShownMessage.h"

#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// The engine's name of an encoder box text, in any case: "H264" is
// "libx264", "H265" "libx265", "VP9" "libvpx-vp9", "AV1" "libsvtav1",
// "OPUS" "libopus", "MP3" "libmp3lame", "XVID" "libxvid", "DIVX" the MPEG-4
// encoder (written with the DivX tag); any other text in lower case. Empty
// for the texts that leave the choice to the container: "", "Smart Fit",
// "-1".
std::string EngineEncoderName(std::string_view boxText);

// Why the task's video or audio encoder cannot write its output, naming the
// encoder and the container; nothing when both can (or are left to the
// container, or copy the stream).
std::optional<ShownMessage> EncoderRefusalMessage(const TTree& task, const MediaLookup& media);
// The same in English, as the command line says it.
std::optional<std::string> EncoderRefusal(const TTree& task, const MediaLookup& media);

} // namespace tessaly
