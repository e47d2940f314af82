#pragma once
// The statistics of a two-pass video encode, kept as the ffmpeg program
// keeps them: the first pass appends what the encoder reports after each
// packet to "<prefix>-<stream>.log", the second pass hands that file back
// to the encoder when it opens. x264 reads and writes the file itself, by
// the name given as its "stats" option.

#include "ConvertOptions.h"
#include "TemporaryOutputs.h"
#include "av/AvPointers.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessaly::engine::convert {

class PassLog {
public:
    // "<prefix>-<streamIndex>.log"
    static std::string fileName(const std::string& prefix, int streamIndex);
    // The log and what the encoder libraries write beside it (x264's
    // macroblock tree, x265's cutree, the temporary names they write first).
    static std::vector<std::string> filesOf(const std::string& prefix, int streamIndex);

    // Before the encoder opens: the pass flags, and the statistics of the
    // first pass for the second; encoderOptions gets x264's file name.
    // Nothing happens for a settings' pass of 0.
    bool prepare(AVCodecContext& context, const AVCodec& encoder, const OutputSettings& settings, int streamIndex,
        std::map<std::string, std::string>& encoderOptions, std::string& errorText);
    // After a packet, and at the end of the stream: appends what the encoder
    // reports, in the first pass.
    bool record(const AVCodecContext& context, std::string& errorText);
    // Closes the log the first pass writes; false when it could not be
    // written whole.
    bool close(std::string& errorText);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::string path_;
    // An abrupt end of the program removes the statistics while they are
    // written or read.
    temporary_outputs::PassLogEntry abruptEndRemoval_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    // The second pass's statistics; the encoder reads them through its
    // context for as long as it is open.
    std::string statsIn_;
};

} // namespace tessaly::engine::convert
