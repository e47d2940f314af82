#pragma once
// The muxer side of a task: the output container, its streams, and writing
// packets, header and trailer, with every error turned into a text. The
// file is written under a temporary name and takes its final one only when
// the task keeps it.

#include "ClaimedName.h"
#include "PartFileIo.h"
#include "av/AvPointers.h"

#include <map>
#include <string>
#include <vector>

namespace tessaly::engine::convert {

class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    // Chooses the container from the forced format name or from the file
    // name; nothing is written yet.
    bool prepare(const std::string& path, const std::string& format, std::string& errorText);
    // A file of the final name is replaced when the output is kept.
    void replaceExisting(bool replace) { replace_ = replace; }

    const AVOutputFormat* format() const { return context_ ? context_->oformat : nullptr; }
    AVStream* addStream(std::string& errorText);
    int streamCount() const { return context_ ? static_cast<int>(context_->nb_streams) : 0; }
    // The stream added last, or null.
    AVStream* lastStream() const { return streamCount() > 0 ? context_->streams[context_->nb_streams - 1] : nullptr; }
    // The container's tags, written with the header.
    AVDictionary** tags() { return &context_->metadata; }
    // The muxer's context, for what is written with the header (chapters).
    AVFormatContext& muxer() { return *context_; }

    // Claims the final name, creates the temporary file and writes the
    // header; options go to the muxer.
    bool open(const std::map<std::string, std::string>& options, std::string& errorText);
    bool opened() const { return headerWritten_; }
    // Takes the packet's reference; timestamps in the stream's time base.
    bool write(AVPacket* packet, std::string& errorText);
    // Packets of any stream written so far, and of video streams.
    std::int64_t packetsWritten() const { return packetsWritten_; }
    std::int64_t videoPacketsWritten() const { return videoPacketsWritten_; }
    // Writes the trailer and closes the file; a failed flush (a full disk)
    // is reported.
    bool finish(std::string& errorText);

    // After finish(): the file takes its final name, or is removed. An
    // output neither kept nor discarded is removed with this object.
    bool keep(std::string& errorText);
    void discard() { claim_.discard(); }
    // The final name: the one asked for, or the numbered one taken because
    // that had appeared meanwhile.
    const std::string& path() const { return path_; }
    // Why the last open, write, finish or keep failed.
    std::vector<const av::FailureNote*> failures() const { return { &failure_, &claim_.failure() }; }

private:
    std::string path_;
    // Declared before the context so the file is closed before its
    // temporary name is removed.
    ClaimedName claim_;
    // The writer over the claim's ".part"; the context's pb while open.
    PartFileIo io_;
    av::OutputFormatPtr context_;
    av::FailureNote failure_;
    bool headerWritten_ = false;
    bool replace_ = false;
    std::int64_t packetsWritten_ = 0;
    std::int64_t videoPacketsWritten_ = 0;
};

// The container the output file name or forced format selects, or null.
const AVOutputFormat* guessOutputFormat(const std::string& path, const std::string& format);

} // namespace tessaly::engine::convert
