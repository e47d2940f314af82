#pragma once
// The muxer side of a task: the output container, its streams, and writing
// packets, header and trailer, with every error turned into a text.

#include "av/AvPointers.h"

#include <map>
#include <string>

namespace tessaly::engine::convert {

class OutputFile {
public:
    // Chooses the container from the forced format name or from the file
    // name; nothing is written yet.
    bool prepare(const std::string& path, const std::string& format, std::string& errorText);

    const AVOutputFormat* format() const { return context_ ? context_->oformat : nullptr; }
    AVStream* addStream(std::string& errorText);
    int streamCount() const { return context_ ? static_cast<int>(context_->nb_streams) : 0; }

    // Creates the file and writes the header; options go to the muxer.
    bool open(const std::map<std::string, std::string>& options, std::string& errorText);
    bool opened() const { return headerWritten_; }
    // Takes the packet's reference; timestamps in the stream's time base.
    bool write(AVPacket* packet, std::string& errorText);
    // Writes the trailer and closes the file; a failed flush (a full disk)
    // is reported.
    bool finish(std::string& errorText);

private:
    std::string path_;
    av::OutputFormatPtr context_;
    bool headerWritten_ = false;
};

// The container the output file name or forced format selects, or null.
const AVOutputFormat* guessOutputFormat(const std::string& path, const std::string& format);

} // namespace tessaly::engine::convert
